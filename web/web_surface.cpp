// SPDX-License-Identifier: MIT
// The web surface: each element of the view drawn on the page, and the page's events back to the game.
#include "web_surface.h"

#include "app/screen_reader_names.h"
#include "core/keys.h"

#include <emscripten.h>

#include <string>
#include <utility>

namespace zivoka::web {

namespace {

// The page's script, window.zivokaPage, does the drawing; these are its doors.
EM_JS(void, pageSetCaption, (const char* id, const char* text), {
    zivokaPage.setCaption(UTF8ToString(id), UTF8ToString(text));
});
EM_JS(void, pageSetVisible, (const char* id, int visible), { zivokaPage.setVisible(UTF8ToString(id), visible); });
EM_JS(void, pageSetEnabled, (const char* id, int enabled), { zivokaPage.setEnabled(UTF8ToString(id), enabled); });
EM_JS(void, pageSetValue, (const char* id, int value), { zivokaPage.setValue(UTF8ToString(id), value); });
EM_JS(void, pageShow, (), { zivokaPage.show(); });
EM_JS(void, pageSetName, (const char* id, const char* name), {
    zivokaPage.setName(UTF8ToString(id), UTF8ToString(name));
});
EM_JS(void, pageSetDescription, (const char* id, const char* description), {
    zivokaPage.setDescription(UTF8ToString(id), UTF8ToString(description));
});
EM_JS(void, pageEnd, (), { zivokaPage.end(); });
EM_JS(void, pageMoveFocus, (const char* id, int moved, const char* announcement, int again), {
    zivokaPage.moveFocus(UTF8ToString(id), moved !== 0, UTF8ToString(announcement), again !== 0);
});
EM_JS(void, pageBusy, (int busy), { zivokaPage.busy(busy !== 0); });
EM_JS(void, pageOfferShare, (int offered), { zivokaCommands.offerShare(offered !== 0); });
// The names of the menu's items greyed, joined with ",".
EM_JS(void, pageGreyItems, (const char* names), {
    const list = UTF8ToString(names);
    zivokaMenu.grey(list ? list.split(",") : []);
});
// The names of the menu's radio items that are checked, joined with ",".
EM_JS(void, pageCheckItems, (const char* names), {
    const list = UTF8ToString(names);
    zivokaMenu.check(list ? list.split(",") : []);
});
EM_JS(void, pageSetClipboard, (const char* text, int share), { zivokaPage.setClipboard(UTF8ToString(text), share !== 0); });
// Said after what the controls say of themselves in the same step, as the window does.
EM_JS(void, pageSay, (const char* words), {
    const text = UTF8ToString(words);
    queueMicrotask(() => zivokaPage.say(text));
});
// The intro screen's places the panel in front covers, by their ids joined with ",".
EM_JS(void, pageCoverIntro, (const char* ids), {
    const list = UTF8ToString(ids);
    zivokaPage.coverIntro(list ? list.split(",") : []);
});
// Shows the question and returns at once: its answer comes back through zivoka_answer.
EM_JS(void, pageAsk, (unsigned id, int text, const char* words, const char* title, int icon, int yesNo,
                      const char* focus), {
    zivokaPage.ask(id, text !== 0, UTF8ToString(words), UTF8ToString(title), icon, yesNo !== 0, UTF8ToString(focus));
});

}  // namespace

// An element the view gives no name is named by its own text in the page's markup.
void WebSurface::applyElement(Control control, int index, const ElementView& element, const ElementView* before)
{
    const std::string id = elementId(control, index);
    if (!before || before->caption != element.caption)
        pageSetCaption(id.c_str(), element.caption.c_str());
    if (!before || before->visible != element.visible)
        pageSetVisible(id.c_str(), element.visible ? 1 : 0);
    if (!before || before->enabled != element.enabled)
        pageSetEnabled(id.c_str(), element.enabled ? 1 : 0);
    // A box the player clicked shows its new value before the game takes it:
    // the value the game holds is always put back.
    if (infoOf(control).sends == Sends::Value)
        pageSetValue(id.c_str(), element.value);
    if (!element.name.empty() && (!before || before->name != element.name))
        pageSetName(id.c_str(), element.name.c_str());
    if (!element.description.empty() && (!before || before->description != element.description))
        pageSetDescription(id.c_str(), element.description.c_str());
}

void WebSurface::apply(const View& view)
{
    const std::optional<View> before = std::exchange(shown_, view);
    for (const ControlInfo& info : kControls)
        for (int i = 0; i < info.elements; ++i)
            applyElement(info.control, i, view.at(info.control, i), before ? &before->at(info.control, i) : nullptr);
    coverIntro(view);
    if (!before || before->level != view.level)
        checkItems(view.level);
    if (!before || before->resultToShare != view.resultToShare)
        pageOfferShare(view.resultToShare ? 1 : 0);
    greyItems(view);
    if (view.windowShown && !(before && before->windowShown))
        pageShow();
    if (view.clipboard.id != (before ? before->clipboard.id : 0))
        pageSetClipboard(view.clipboard.text.c_str(), view.clipboard.share ? 1 : 0);
    if (!before || before->busy != view.busy)
        pageBusy(view.busy ? 1 : 0);
    if (view.ended) {
        pageEnd();
        return;
    }
    moveFocus(view, before ? &*before : nullptr);
    if (view.spoken.id != (before ? before->spoken.id : 0))
        pageSay(view.spoken.text.c_str());
    if (view.prompt && (!before || before->prompt != view.prompt)) {
        const Prompt& p = *view.prompt;
        const std::string focus = view.focus.target ? elementId(view.focus.target->control, view.focus.target->index) : "";
        pageAsk(p.id, p.kind == PromptKind::Text ? 1 : 0, p.text.c_str(), p.title.c_str(), iconOf(p.style),
                asksYesOrNo(p.style) ? 1 : 0, focus.c_str());
    }
}

// What the panel in front covers of the intro screen leaves the accessibility
// tree, as on the window; the page draws it as before.
void WebSurface::coverIntro(const View& view)
{
    std::string ids;
    for (const std::string_view id : introCoveredIn(view))
        ids += (ids.empty() ? "" : ",") + std::string(id);
    if (ids != introCovered_) {
        introCovered_ = ids;
        pageCoverIntro(ids.c_str());
    }
}

// The menu's items of commands the view does not offer, greyed; their keys
// still reach the game. Told to the page as they change.
void WebSurface::greyItems(const View& view)
{
    std::string names;
    for (const keys::CommandKeys& item : keys::kCommands)
        if (!commandOffered(view, item.command))
            names += (names.empty() ? "" : ",") + std::string(item.name);
    if (greyed_ && *greyed_ == names)
        return;
    greyed_ = names;
    pageGreyItems(names.c_str());
}

void WebSurface::checkItems(Level level)
{
    std::string names;
    for (const keys::CommandKeys& item : keys::kCommands)
        if (keys::itemChecked(item, level))
            names += (names.empty() ? "" : ",") + std::string(item.name);
    pageCheckItems(names.c_str());
}

// A new example is said on the control the keyboard goes to, and words sent
// again are said again, as on the window.
void WebSurface::moveFocus(const View& view, const View* before)
{
    if (!view.focus.target)
        return;
    const ElementRef target = *view.focus.target;
    const std::string announcement = announcesNewExample(view, before) ? view.announcement.text : std::string();
    pageMoveFocus(elementId(target.control, target.index).c_str(), focusMoved(view, before) ? 1 : 0,
                  announcement.c_str(), repeatsTargetsWords(view, before) ? 1 : 0);
}

void WebSurface::press(std::string_view id)
{
    if (const auto element = elementOfId(id))
        send(Press{element->first, element->second});
}

void WebSurface::pressKey(std::string_view id)
{
    if (const auto element = elementOfId(id))
        send(Press{element->first, element->second, true});
}

void WebSurface::change(std::string_view id, int value)
{
    if (const auto element = elementOfId(id))
        send(ChangeValue{element->first, element->second, value});
}

void WebSurface::give(Command command, std::string clipboard)
{
    send(GiveCommand{command, std::move(clipboard)});
}

void WebSurface::cancel()
{
    send(CancelSearch{});
}

void WebSurface::answer(std::uint32_t prompt, int button, std::optional<std::string> text)
{
    send(AnswerPrompt{prompt, {button, std::move(text)}});
}

}  // namespace zivoka::web
