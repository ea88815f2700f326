// SPDX-License-Identifier: MIT
// Build-time helper: writes the browser page from the layout table, so that
// the page's controls stand where the desktop window's do, and lists each
// control's rectangle in pixels for the test that compares the two.
//   page_tool TEMPLATE PAGE LAYOUT_JSON [PICTURE_DRAWN_AHEAD | TOOLBAR_PICTURE.svg]...
#include "page_data.h"
#include "page_markup.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string readAll(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return in ? text.str() : std::string();
}

bool writeAll(const char* path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: page_tool TEMPLATE PAGE LAYOUT_JSON [PICTURE_DRAWN_AHEAD | TOOLBAR_PICTURE.svg]...\n");
        return 2;
    }
    const std::string pageTemplate = readAll(argv[1]);
    if (pageTemplate.empty()) {
        std::fprintf(stderr, "page_tool: cannot read %s\n", argv[1]);
        return 1;
    }
    const auto page = zivoka::web::fillPage(pageTemplate);
    if (!page) {
        std::fprintf(stderr, "page_tool: %s lacks a mark the page is written into\n", argv[1]);
        return 1;
    }
    std::vector<std::string> drawnAhead;
    std::string written = *page;
    for (int i = 4; i < argc; ++i) {
        const std::string argument = argv[i];
        if (!argument.ends_with(".svg")) {
            drawnAhead.push_back(argument);
            continue;
        }
        const std::string svg = readAll(argv[i]);
        if (svg.empty()) {
            std::fprintf(stderr, "page_tool: cannot read %s\n", argv[i]);
            return 1;
        }
        const auto name = argument.find_last_of('/') + 1;  // 0 where there is no folder
        written = zivoka::web::inlineVector(written, argument.substr(name, argument.size() - name - 4), svg);
    }
    return writeAll(argv[2], zivoka::web::showDrawnAhead(written, drawnAhead)) &&
                   writeAll(argv[3], zivoka::web::layoutJson())
               ? 0
               : 1;
}
