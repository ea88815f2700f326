// SPDX-License-Identifier: MIT
// The web surface: each control the page element of its name, and the page's events back to the game.
#include "web_surface.h"

#include "app/screen_reader_names.h"
#include "core/layout.h"
#include "core/operation.h"
#include "core/settings.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

namespace zivoka::web {

namespace {

// The page's script, window.zivokaPage, does the drawing; these are its doors.
EM_JS(void, pageSetCaption, (const char* id, const char* text), {
    zivokaPage.setCaption(UTF8ToString(id), UTF8ToString(text));
});
EM_JS(void, pageSetVisible, (const char* id, int visible), { zivokaPage.setVisible(UTF8ToString(id), visible); });
EM_JS(void, pageSetEnabled, (const char* id, int enabled), { zivokaPage.setEnabled(UTF8ToString(id), enabled); });
EM_JS(void, pageSetValue, (const char* id, int value), { zivokaPage.setValue(UTF8ToString(id), value); });
EM_JS(int, pageValue, (const char* id), { return zivokaPage.value(UTF8ToString(id)); });
EM_JS(int, pageVisible, (const char* id), { return zivokaPage.visible(UTF8ToString(id)); });
EM_JS(void, pageShow, (), { zivokaPage.show(); });
EM_JS(void, pageSetName, (const char* id, const char* name), {
    zivokaPage.setName(UTF8ToString(id), UTF8ToString(name));
});
EM_JS(void, pageSetDescription, (const char* id, const char* description), {
    zivokaPage.setDescription(UTF8ToString(id), UTF8ToString(description));
});
EM_JS(void, pageEnd, (), { zivokaPage.end(); });
EM_JS(void, pageSetClipboard, (const char* text), { zivokaPage.setClipboard(UTF8ToString(text)); });
EM_JS(char*, pageClipboard, (), { return zivokaPage.newString(zivokaPage.clipboard()); });
// Modal: the game waits, without blocking the page, until the player answers.
EM_ASYNC_JS(int, pageMessageBox, (const char* text, const char* title, int style), {
    return await zivokaPage.messageBox(UTF8ToString(text), UTF8ToString(title), style);
});
// The answer, or a null pointer where the player cancelled; the caller frees it.
EM_ASYNC_JS(char*, pageAskText, (const char* prompt, const char* title), {
    const answer = await zivokaPage.askText(UTF8ToString(prompt), UTF8ToString(title));
    return answer === null ? 0 : zivokaPage.newString(answer);
});

std::string takeString(char* text)
{
    std::string taken = text != nullptr ? text : "";
    std::free(text);
    return taken;
}

bool isArray(Control control)
{
    switch (control) {
    case Control::SlotButton:
    case Control::NumberLabel:
    case Control::OperationButton:
    case Control::Preview:
    case Control::GroupBox:
    case Control::RangeOption:
    case Control::Toolbar: return true;
    default: return false;
    }
}

}  // namespace

std::string elementId(Control control, int index)
{
    const std::string_view base = layout::kControlNames[static_cast<std::size_t>(control)];
    return layout::controlName(base, isArray(control) ? index : -1);
}

std::optional<std::pair<Control, int>> controlOfElement(std::string_view id)
{
    const auto mark = id.find('_');
    const std::string_view base = id.substr(0, mark);
    int index = 0;
    if (mark != std::string_view::npos) {
        const std::string digits(id.substr(mark + 1));
        if (digits.empty() || digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        index = std::stoi(digits);
    }
    for (std::size_t c = 0; c < layout::kControlNames.size(); ++c) {
        const auto control = static_cast<Control>(c);
        if (layout::kControlNames[c] == base && isArray(control) == (mark != std::string_view::npos) &&
            elementId(control, index) == id)
            return std::pair{control, index};
    }
    return std::nullopt;
}

void WebSurface::setCaption(Control control, int index, std::string_view text)
{
    const std::string id = elementId(control, index);
    const std::string& kept = captions_[id] = std::string(text);
    pageSetCaption(id.c_str(), kept.c_str());
    describe(control, index);
}

void WebSurface::name(Control control, int index, const std::string& text)
{
    pageSetName(elementId(control, index).c_str(), text.c_str());
}

// The names that carry a caption follow it.
void WebSurface::describe(Control control, int index)
{
    switch (control) {
    case Control::SlotButton:
    case Control::NumberLabel: {
        const std::string number = caption(Control::NumberLabel, index);
        name(Control::SlotButton, index, slotName(index, number, caption(Control::SlotButton, index)));
        name(Control::NumberLabel, index, numberName(index, number));
        break;
    }
    case Control::Preview: {
        const OperationNames names = operationNames(index, caption(Control::Preview, index));
        name(Control::Preview, index, names.preview);
        name(Control::OperationButton, index, names.button);
        break;
    }
    case Control::Answer: name(Control::Answer, 0, answerName(caption(Control::Answer, 0))); break;
    default: break;
    }
}

void WebSurface::describeForScreenReaders()
{
    for (int slot = 0; slot < kMaxNumberCount; ++slot)
        describe(Control::SlotButton, slot);
    for (int row = 0; row < kOperationCount; ++row) {
        describe(Control::Preview, row);
        pageSetDescription(elementId(Control::OperationButton, row).c_str(), operationDescription(row).c_str());
    }
    describe(Control::Answer, 0);
    pageSetDescription(elementId(Control::Answer, 0).c_str(), texts::kAnswerDescription);
    name(Control::AnotherExample, 0, texts::kAnotherExampleName);
    name(Control::CountScroll, 0, texts::kCountScrollName);
    name(Control::Save, 0, texts::kSaveName);
    for (int option = 0; option < kRangeCount; ++option)
        if (const auto place = layout::placeOf(elementId(Control::RangeOption, option)))
            name(Control::RangeOption, option, rangeName(place->text));
}

std::string WebSurface::caption(Control control, int index) const
{
    const std::string id = elementId(control, index);
    if (const auto found = captions_.find(id); found != captions_.end())
        return found->second;
    const auto place = layout::placeOf(id);
    return place ? std::string(place->text) : std::string();
}

void WebSurface::setVisible(Control control, int index, bool visible)
{
    pageSetVisible(elementId(control, index).c_str(), visible ? 1 : 0);
}

void WebSurface::setEnabled(Control control, int index, bool enabled)
{
    pageSetEnabled(elementId(control, index).c_str(), enabled ? 1 : 0);
}

void WebSurface::setValue(Control control, int index, int value)
{
    pageSetValue(elementId(control, index).c_str(), value);
}

int WebSurface::value(Control control, int index) const
{
    return pageValue(elementId(control, index).c_str());
}

void WebSurface::showWindow()
{
    pageShow();
}

int WebSurface::messageBox(std::string_view text, std::string_view title, int style)
{
    return pageMessageBox(std::string(text).c_str(), std::string(title).c_str(), style);
}

void WebSurface::endProgram()
{
    pageEnd();
}

std::optional<std::string> WebSurface::askText(std::string_view prompt, std::string_view title)
{
    char* answer = pageAskText(std::string(prompt).c_str(), std::string(title).c_str());
    if (answer == nullptr)
        return std::nullopt;
    return takeString(answer);
}

void WebSurface::setClipboardText(std::string_view text)
{
    pageSetClipboard(std::string(text).c_str());
}

std::string WebSurface::clipboardText() const
{
    return takeString(pageClipboard());
}

void WebSurface::press(std::string_view id)
{
    if (const auto control = controlOfElement(id))
        raiseEvent(control->first, control->second);
}

void WebSurface::give(Command command)
{
    if (commandNeedsTheGamePanel(command) && !pageVisible(elementId(Control::GamePanel, 0).c_str()))
        return;
    raiseCommand(command);
}

}  // namespace zivoka::web
