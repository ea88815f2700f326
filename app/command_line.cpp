// SPDX-License-Identifier: MIT
// The game's command line.
#include "command_line.h"

#include "printable_text.h"

#include <string_view>

#ifndef ZIVOKA_VERSION
// Used when the build defines no ZIVOKA_VERSION of its own. A value given there has to be a quoted
// string too, since versionText joins it to a std::string.
#define ZIVOKA_VERSION "1.0"
#endif

namespace zivoka {

namespace {

constexpr const char* kConfigOption = "--config-dir";

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine result;
    // Read left to right, and the first argument other than --config-dir decides: "--config-dir
    // --help" shows the help, while "-x --help" refuses "-x" and never gets to the help.
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            result.action = CommandLine::Action::ShowHelp;
            return result;
        }
        if (argument == "--version") {
            result.action = CommandLine::Action::ShowVersion;
            return result;
        }
        if (argument == kConfigOption) {
            // Chooses no action, so reading goes on; given twice, it changes nothing more.
            result.inConfigDirectory = true;
            continue;
        }
        result.action = CommandLine::Action::Refuse;
        // Kept as it was typed; refusalText passes it through printableText when it is shown.
        result.refusal = argument;
        return result;
    }
    // Reached with no arguments or with --config-dir alone, so the action is still Play.
    return result;
}

std::string helpText()
{
    return "Использование: zivoka [--config-dir]\n"
           "Зивока — арифметическая головоломка: из данных чисел получите ответ.\n"
           "\n"
           "Без параметров игра хранит настройки в файле values.dat в текущем каталоге.\n"
           "\n"
           "  --config-dir  хранить values.dat в каталоге настроек пользователя:\n"
           "                $XDG_CONFIG_HOME/zivoka/, иначе ~/.config/zivoka/\n"
           "  --help        показать эту справку и выйти\n"
           "  --version     показать версию и выйти\n";
}

std::string versionText()
{
    return std::string("zivoka ") + ZIVOKA_VERSION + "\n";
}

std::string refusalText(const CommandLine& commandLine)
{
    return "zivoka: неизвестный параметр «" + printableText(commandLine.refusal) + "»\nПодробнее: zivoka --help\n";
}

}  // namespace zivoka
