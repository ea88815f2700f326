// SPDX-License-Identifier: MIT
// The game's command line.
#include "command_line.h"

#include <string_view>

#ifndef ZIVOKA_VERSION
// Stands in where the build defines no version of its own. It has to be a string, because
// versionText appends it to one.
#define ZIVOKA_VERSION "1.0"
#endif

namespace zivoka {

namespace {

constexpr const char* kConfigOption = "--config-dir";

// The length of the well-formed UTF-8 character at the start of text, 0 where there is none.
std::size_t utf8Length(std::string_view text)
{
    // Bytes are compared as unsigned: plain char may be signed, and 0xC3 would then be negative
    // and pass for ASCII. text must not be empty, which the loop in printableArgument ensures.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    // Continuation bytes (0x80 to 0xBF) cannot start a character, 0xC0 and 0xC1 would only start
    // overlong forms, and 0xF5 and up would lie beyond U+10FFFF, so all of these give 0.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5                  ? 4
                                                                              : 0;
    // Checked before the following bytes are read: a text that ends in a lone 0xD0 gives 0 instead
    // of a read past its end.
    if (length == 0 || length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    return length;
}

// Goes from the highest digit down and keeps leading zeros: 0x9b with 4 digits is shifted by 12,
// 8, 4 and 0 and gives 009b after the prefix.
std::string hexEscape(unsigned value, int digits, const char* prefix)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += kHex[(value >> shift) & 0xF];
    return out;
}

}  // namespace

std::string printableArgument(std::string_view argument)
{
    std::string out;
    while (!argument.empty()) {
        const std::size_t length = utf8Length(argument);
        const auto lead = static_cast<unsigned char>(argument[0]);
        if (length == 0) {
            out += hexEscape(lead, 2, "\\x");  // not UTF-8: the byte itself
            // One byte only, so that a character right after a stray byte is still recognised:
            // 0xFF followed by "a" becomes "\xffa".
            argument.remove_prefix(1);
            continue;
        }
        // A terminal acts on C0 and C1 controls and DEL: they are shown, never sent.
        const bool c1 = length == 2 && lead == 0xC2 && static_cast<unsigned char>(argument[1]) < 0xA0;
        // A lead below 0x80 is a whole character. For C1 the second byte equals the code point
        // (U+009B is C2 9B), so it can be printed as it is.
        if (lead < 0x20 || lead == 0x7F)
            out += lead == '\x1b' ? std::string("\\e") : hexEscape(lead, 2, "\\x");
        else if (c1)
            out += hexEscape(static_cast<unsigned char>(argument[1]), 4, "\\u");
        else
            out.append(argument.substr(0, length));
        argument.remove_prefix(length);
    }
    return out;
}

// Reads from left to right and stops at the first argument that settles the action: "--config-dir
// --help" shows the help, while "--oops --help" refuses "--oops".
CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine result;
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            result.action = CommandLine::Action::ShowHelp;
            return result;
        }
        if (argument == "--version") {
            result.action = CommandLine::Action::ShowVersion;
            return result;
        }
        // The option takes no value, so a path written after it is refused as an unknown argument.
        // Giving it twice changes nothing.
        if (argument == kConfigOption) {
            result.inConfigDirectory = true;
            continue;
        }
        result.action = CommandLine::Action::Refuse;
        result.refusal = argument;
        return result;
    }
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

// The argument is quoted through printableArgument, so that an escape sequence typed into it is
// displayed and not carried out by the terminal.
std::string refusalText(const CommandLine& commandLine)
{
    return "zivoka: неизвестный параметр «" + printableArgument(commandLine.refusal) + "»\nПодробнее: zivoka --help\n";
}

}  // namespace zivoka
