// SPDX-License-Identifier: MIT
// The browser page as a surface: each element of the view is the page
// element of its layout name, drawn by the page's script; the player's
// clicks, keys and answers come back in through the exported functions.
#pragma once

#include "core/surface.h"

#include <optional>
#include <string>

namespace zivoka::web {

class WebSurface : public Surface {
public:
    void apply(const View& view) override;

    // The player pressed the element; ignored for an element that is no control.
    void press(std::string_view id);
    // A key of play for the element: the game presses it, or says why not.
    void pressKey(std::string_view id);
    // The player set a check box, an option or the scroll bar to value.
    void change(std::string_view id, int value);
    // The player's key or menu command, with the clipboard's text.
    void give(Command command, std::string clipboard);
    // Escape: the search asked for is no longer wanted.
    void cancel();
    // The player's answer to the question the page shows.
    void answer(std::uint32_t prompt, int button, std::optional<std::string> text);

private:
    void applyElement(Control control, int index, const ElementView& element, const ElementView* before);
    void moveFocus(const View& view, const View* before);
    // The menu's radio items checked as the game has chosen.
    void checkItems(Level level);
    void greyItems(const View& view);
    void coverIntro(const View& view);

    std::optional<View> shown_;
    std::string introCovered_;  // the ids the page hides now
    std::optional<std::string> greyed_;  // the names of the menu's items greyed now, once told

};

}  // namespace zivoka::web
