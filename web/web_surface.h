// SPDX-License-Identifier: MIT
// The control surface of the browser page: each control is the page element
// of the same name, written from the layout table. The page's script raises
// the player's clicks and keys back in through the exported functions.
#pragma once

#include "core/control_surface.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace zivoka::web {

// "Command2_3" for element 3 of an array, "Label11" for a single control.
std::string elementId(Control control, int index);
// The control an element stands for; empty for an element the logic does not address.
std::optional<std::pair<Control, int>> controlOfElement(std::string_view id);

class WebSurface : public ControlSurface {
public:
    void setCaption(Control control, int index, std::string_view text) override;
    std::string caption(Control control, int index) const override;
    void setVisible(Control control, int index, bool visible) override;
    void setEnabled(Control control, int index, bool enabled) override;
    void setValue(Control control, int index, int value) override;
    int value(Control control, int index) const override;
    void showWindow() override;
    int messageBox(std::string_view text, std::string_view title, int style) override;
    void endProgram() override;
    std::optional<std::string> askText(std::string_view prompt, std::string_view title) override;
    void setClipboardText(std::string_view text) override;
    std::string clipboardText() const override;

    // Every control's name and description for a screen reader, before the first event.
    void describeForScreenReaders();

    // The player pressed the element; ignored where the logic does not address it.
    void press(std::string_view id);
    // The player's key or menu command; the game panel's own only while it is shown.
    void give(Command command);

private:
    void name(Control control, int index, const std::string& text);
    void describe(Control control, int index);

    std::map<std::string, std::string> captions_;
};

}  // namespace zivoka::web
