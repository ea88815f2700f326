// SPDX-License-Identifier: MIT
// The view as JSON.
#include "view_json.h"

namespace zivoka {

namespace {

// Writes the view as one JSON array, going through kControls in table order and each control's
// elements by index. Texts pass through jsonText, which adds the quotes and escapes.
std::string jsonText(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
            continue;
        }
        out += c;
    }
    return out + "\"";
}

}  // namespace

std::string viewJson(const View& view)
{
    std::string json = "[";
    for (const ControlInfo& info : kControls)
        for (int i = 0; i < info.elements; ++i) {
            const ElementView& e = view.at(info.control, i);
            // A size above 1 means an object already follows the opening bracket, so the first
            // gets no comma.
            json += (json.size() > 1 ? ",\n" : "\n") + std::string("{\"id\":") + jsonText(elementId(info.control, i)) +
                    ",\"caption\":" + jsonText(e.caption) + ",\"name\":" + jsonText(e.name) +
                    ",\"description\":" + jsonText(e.description) + ",\"value\":" + std::to_string(e.value) +
                    ",\"visible\":" + (e.visible ? "true" : "false") + ",\"enabled\":" + (e.enabled ? "true" : "false") +
                    "}";
        }
    return json + "]";
}

}  // namespace zivoka
