// SPDX-License-Identifier: MIT
// Build-time helper: writes the browser page from the layout table, so that
// the page's controls stand where the desktop window's do, and lists each
// control's rectangle in pixels for the test that compares the two.
//   page_tool TEMPLATE PAGE LAYOUT_JSON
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
        std::fprintf(stderr, "usage: page_tool TEMPLATE PAGE LAYOUT_JSON [PICTURE_DRAWN_AHEAD...]\n");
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
    const std::vector<std::string> drawnAhead(argv + 4, argv + argc);
    return writeAll(argv[2], zivoka::web::showDrawnAhead(*page, drawnAhead)) &&
                   writeAll(argv[3], zivoka::web::layoutJson())
               ? 0
               : 1;
}
