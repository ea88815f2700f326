// SPDX-License-Identifier: MIT
// The view as JSON.
#include "view_json.h"

#include "core/json_text.h"

namespace zivoka {

// Objects follow the order of kControls, then the index within a control; hidden and disabled
// elements are written too, marked by their flags.
std::string viewJson(const View& view)
{
    std::string json = "[";
    for (const ControlInfo& info : kControls)
        for (int i = 0; i < info.elements; ++i) {
            const ElementView& e = view.at(info.control, i);
            // A length of 1 means only "[" is written, so the first object gets no comma before
            // it. The std::string makes + join text, as two plain literals can't be added.
            json += (json.size() > 1 ? ",\n" : "\n") + std::string("{\"id\":") + jsonString(elementId(info.control, i)) +
                    ",\"caption\":" + jsonString(e.caption) + ",\"name\":" + jsonString(e.name) +
                    ",\"description\":" + jsonString(e.description) + ",\"value\":" + std::to_string(e.value) +
                    ",\"visible\":" + (e.visible ? "true" : "false") + ",\"enabled\":" + (e.enabled ? "true" : "false") +
                    "}";
        }
    return json + "]";
}

}  // namespace zivoka
