// SPDX-License-Identifier: MIT
// The table of keys and commands that docs/playing.md and the manual page
// show, written from the tables the window and the page bind their keys
// from: the slots' keys, the operations' (core/operation.h), the toolbar's
// (core/layout.h), the solution's and the commands' with their menu items
// (core/keys.h, core/texts.h).
//
//   key_table_tool --check DOC MAN   fails where either file's table is not the one written here
//   key_table_tool --write DOC MAN   writes the table into both files, between their marks
//
// A command added to its enumeration fails this tool's build until it is
// described below (the switch names every command); a key added to a table
// fails the check until the documents are written again.
#include "core/keys.h"
#include "core/layout.h"
#include "core/operation.h"
#include "core/settings.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace zivoka;

// One row: the keys, what they do, the menu item that does it too (or none).
struct Row {
    std::string keys;
    std::string what;
    std::string item;
};

// What each command does, for a reader of the documents.
std::string describe(Command command)
{
    switch (command) {
    case Command::Undo: return "Take back the last merge; on the example after a loss, left untouched, bring the lost one back";
    case Command::Redo: return "Make again the merge taken back";
    case Command::ReturnLostExample: return "Bring back the example last lost, as it stood just before the merge that lost it";
    case Command::Hint: return "The next step from the board as it is, or after which merge the answer was lost";
    case Command::CopyExample: return "Copy the example as a line with its code";
    case Command::ShareResult: return "Once a day's example is finished: copy the day's result, with no number of any board";
    case Command::OpenExample: return "Open an example from its code, or a day's from its date (\"31.12.2026\")";
    case Command::PasteExample: return "Open the example whose code is on the clipboard, else ask for one";
    case Command::ExampleOfTheDay: return "Deal the first of today's three examples not yet solved";
    case Command::DayEasy: return "Deal today's easy example";
    case Command::DayMedium: return "Deal today's middle example";
    case Command::DayHard: return "Deal today's hard example";
    case Command::Statistics: return "The statistics for each count of numbers, the day's run and the second tries";
    case Command::ShowSolvable: return "Turn on or off the mark under the answer that says whether it can still be reached";
    case Command::SayAnswer: return "Say the answer, for a player who does not see it";
    case Command::LevelAsSettings: return "Deal examples as the settings deal them (the default)";
    case Command::LevelEasy: return "Deal the easiest quarter of what the settings deal";
    case Command::LevelMedium: return "Deal the middle half of what the settings deal";
    case Command::LevelHard: return "Deal the hardest quarter of what the settings deal";
    case Command::Count: break;
    }
    return "";
}

std::string joined(const std::vector<std::string>& keys)
{
    std::string text;
    for (const std::string& key : keys) {
        if (key.empty())
            continue;
        if (!text.empty())
            text += ", ";
        text += key;
    }
    return text;
}

std::vector<Row> keyRows()
{
    std::vector<Row> rows;
    std::vector<std::string> slotKeys;
    for (int slot = 0; slot < kMaxNumberCount; ++slot)
        slotKeys.emplace_back(1, keys::slotKey(slot));
    rows.push_back({joined(slotKeys), "Pick the number of slot 1 to " + std::to_string(kMaxNumberCount) +
                                          " (on the keypad too); a number picked again drops the picks", ""});
    for (const OperationInfo& info : kOperations)
        rows.push_back({std::string(info.key), "Merge A and B by \"" + std::string(info.name) + "\"" +
                                                   (info.onKeypad ? " (on the keypad too)" : ""), ""});
    for (const layout::ToolbarButton& button : layout::kToolbarButtons)
        if (!button.key.empty())
            rows.push_back({std::string(button.key),
                            "The toolbar's \"" + std::string(button.caption) + "\": " + std::string(button.tip), ""});
    rows.push_back({std::string(keys::kSolution), "How the example was built (a right click on the answer too)", ""});
    for (const keys::CommandKeys& entry : keys::kCommands) {
        std::string item(entry.menuText);
        if (!entry.submenu.empty())
            item = std::string(entry.submenu) + " › " + item;
        rows.push_back({joined({std::string(entry.keys[0]), std::string(entry.keys[1])}), describe(entry.command), item});
    }
    // The keys the surfaces handle themselves (ui/keyboard.cpp, ui/game_menu.cpp, web/page_keys.js).
    rows.push_back({"Shift+F10, Menu", "Open the game panel's menu at its first item (a right click on the game panel too)", ""});
    rows.push_back({"Esc", "Drop the picks, or a hint being searched", ""});
    rows.push_back({"Return, Enter, Space", "Press the button the keyboard is on", ""});
    rows.push_back({"Tab, Shift+Tab, Left, Right", "Go from control to control: the numbers, the operations, the answer, the toolbar", ""});
    return rows;
}

std::string markdownKey(const std::string& keys)
{
    std::string text;
    std::istringstream parts(keys);
    std::string key;
    while (std::getline(parts, key, ',')) {
        if (key.front() == ' ')
            key.erase(0, 1);
        text += (text.empty() ? "" : ", ") + ("`" + key + "`");
    }
    return text;
}

std::string markdownTable()
{
    std::string text = "| Keys | What they do | Menu item |\n|---|---|---|\n";
    for (const Row& row : keyRows())
        text += "| " + markdownKey(row.keys) + " | " + row.what + " | " + (row.item.empty() ? "" : "\"" + row.item + "\"") + " |\n";
    return text;
}

// Roff's hyphen is "\-" where a minus is meant, and a line must not begin with a dot.
std::string roff(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '-')
            out += "\\-";
        else if (c == '\\')
            out += "\\e";
        else
            out += c;
    }
    if (!out.empty() && (out.front() == '.' || out.front() == '\''))
        out.insert(0, "\\&");
    return out;
}

std::string manTable()
{
    std::string text = ".SH KEYS\n";
    for (const Row& row : keyRows()) {
        text += ".TP\n.B " + roff(row.keys) + "\n" + roff(row.what) + ".\n";
        if (!row.item.empty())
            text += "In the menu: \"" + roff(row.item) + "\".\n";
    }
    return text;
}

struct Marks {
    std::string begin;
    std::string end;
};
const Marks kDocMarks{"<!-- The table below is written by tools/key_table_tool from the key tables; do not edit it by hand. -->\n",
                      "<!-- End of the key table. -->\n"};
const Marks kManMarks{".\\\" The section below is written by tools/key_table_tool from the key tables; do not edit it by hand.\n",
                      ".\\\" End of the key table.\n"};

std::string contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The file with its table replaced; empty where the file lacks the marks.
std::string withTable(const std::string& file, const Marks& marks, const std::string& table)
{
    const std::size_t begin = file.find(marks.begin);
    const std::size_t end = file.find(marks.end);
    if (begin == std::string::npos || end == std::string::npos || end < begin)
        return "";
    const std::size_t from = begin + marks.begin.size();
    return file.substr(0, from) + table + file.substr(end);
}

// Whether the file holds the table, or after writing it, holds it now.
bool keep(const std::string& path, const Marks& marks, const std::string& table, bool write)
{
    const std::string file = contents(path);
    const std::string wanted = withTable(file, marks, table);
    if (wanted.empty()) {
        std::cerr << path << ": no marks of the key table (" << marks.begin.substr(0, marks.begin.size() - 1) << ")\n";
        return false;
    }
    if (wanted == file)
        return true;
    if (write) {
        std::ofstream(path, std::ios::binary) << wanted;
        std::cout << path << ": key table written\n";
        return true;
    }
    std::cerr << path << ": the key table is not the one the tables make; run key_table_tool --write\n";
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() != 3 || (args[0] != "--check" && args[0] != "--write")) {
        std::cerr << "usage: key_table_tool --check|--write DOC.md MAN.6\n";
        return 2;
    }
    const bool write = args[0] == "--write";
    const bool doc = keep(args[1], kDocMarks, markdownTable(), write);
    const bool man = keep(args[2], kManMarks, manTable(), write);
    return doc && man ? 0 : 1;
}
