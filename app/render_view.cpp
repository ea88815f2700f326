// SPDX-License-Identifier: MIT
// Rendering the program's state into the view: panel by panel, then the
// question, the keyboard's place and what to announce.
#include "render_view.h"

#include "screen_reader_names.h"

#include "core/layout.h"
#include "core/number_text.h"
#include "core/texts.h"
#include "engine/board.h"

namespace zivoka {

namespace {

// Until the first example is dealt the board has no numbers, and the functions below show the
// layout's own captions and all slots and operations.
bool dealt(const Program& program)
{
    return program.state.boardCount > 0;
}

// Sets the flags of the panels themselves, not of the controls on them. acceptsIntent also reads
// the game panel's flag to decide whether a command is allowed.
void renderPanels(const Program& program, View& view)
{
    view.at(Control::GamePanel).visible = program.panel == Panel::Game;
    view.at(Control::SettingsPanel).visible = program.panel == Panel::Settings;
    view.at(Control::HelpPanel).visible = program.panel == Panel::Help;
}

std::string markOf(const GameState& state, int slot)
{
    if (pickedAsA(state, slot))
        return texts::kMarkA;
    if (pickedAsB(state, slot))
        return texts::kMarkB;
    return texts::kFreeMark;
}

// Before the first example the board shows the layout's own captions.
void renderSlot(const Program& program, View& view, int slot)
{
    const GameState& state = program.state;
    // Slots from boardCount up have no value of their own to show and keep the layout's caption.
    const bool onBoard = slot < state.boardCount;
    ElementView& button = view.at(Control::SlotButton, slot);
    ElementView& number = view.at(Control::NumberLabel, slot);
    button.caption = onBoard ? markOf(state, slot) : startingCaption(Control::SlotButton, slot);
    number.caption = onBoard ? numberText(state.values[static_cast<std::size_t>(slot)])
                             : startingCaption(Control::NumberLabel, slot);
    // A slot that is no longer live disappears together with its label; before the deal liveSlots
    // is not consulted.
    const bool shown = !dealt(program) || program.progress.liveSlots[static_cast<std::size_t>(slot)];
    button.visible = number.visible = shown;
    // The names are built from the captions, so they come after them.
    button.name = slotName(slot, number.caption, button.caption);
    number.name = numberName(slot, number.caption);
}

std::string previewCaption(const Program& program, int row)
{
    const GameState& state = program.state;
    if (!dealt(program))
        return startingCaption(Control::Preview, row);
    // Previews mean something only for a complete pair. With no or one number picked the caption
    // is empty, and with both it is the result, or "X" where the operation is not offered.
    if (state.pickState != PickState::BothPicked)
        return "";
    const OperationPreview& preview = state.previews[static_cast<std::size_t>(row)];
    return preview.offered ? numberText(preview.result) : "X";
}

// The row the keyboard goes to after the second pick: the first offered.
std::optional<int> firstOfferedRow(const Program& program)
{
    const GameState& state = program.state;
    if (state.pickState != PickState::BothPicked)
        return std::nullopt;
    for (const OperationInfo& info : kOperations)
        if (state.previews[static_cast<std::size_t>(indexOf(info.operation))].offered)
            return indexOf(info.operation);
    return std::nullopt;
}

void renderOperation(const Program& program, View& view, const OperationInfo& info, std::optional<int> keyboardRow)
{
    const int row = indexOf(info.operation);
    const GameState& state = program.state;
    ElementView& button = view.at(Control::OperationButton, row);
    ElementView& preview = view.at(Control::Preview, row);
    preview.caption = previewCaption(program, row);
    button.visible = preview.visible = !dealt(program) || operationAllowed(program.settings, info.operation);
    button.enabled = state.pickState == PickState::BothPicked && state.previews[static_cast<std::size_t>(row)].offered;
    const OperationNames names = operationNames(row, preview.caption);
    button.name = names.button;
    preview.name = names.preview;
    // The picks are told once, on the operation the keyboard goes to, not
    // again at every operation the player moves on to.
    button.description =
        operationDescription(row, keyboardRow == row
                                      ? std::optional(std::pair(numberText(state.operandA), numberText(state.operandB)))
                                      : std::nullopt);
}

// Off by default: hidden, so the game panel looks as it always did.
void renderSolvable(const Program& program, ElementView& mark)
{
    mark.visible = program.showSolvable && dealt(program);
    // Tests whether there is an answer, not what it is: a stored false is an answer and shows as
    // "no", an empty value as "unknown".
    if (!program.solvable) {
        mark.caption = texts::kSolvableUnknown;
        mark.name = texts::kSolvableUnknownName;
        return;
    }
    mark.caption = *program.solvable ? texts::kSolvableYes : texts::kSolvableNo;
    mark.name = *program.solvable ? texts::kSolvableYesName : texts::kSolvableNoName;
}

// Hidden but while a day's example is in play, so that every other board looks as it always did.
void renderDayLabel(const Program& program, ElementView& label)
{
    label.visible = program.progress.dayExample.has_value() && dealt(program);
    if (program.progress.dayExample)
        label.caption = dayExampleWords(*program.progress.dayExample);
}

// Hidden but while the example in play was dealt by a level of its own, so
// that "Как в настройках" looks as it always did.
void renderLevelLabel(const Program& program, ElementView& label)
{
    const Level level = program.progress.level;
    label.visible = level != Level::AsSettings && dealt(program);
    if (label.visible)
        label.caption = texts::fill(texts::kLevelLabel, {std::string(levelInfo(level).name)});
}

// After a loss, on the example dealt next until its first merge: F9 still brings the lost one back.
void renderSecondTryLabel(const Program& program, ElementView& label)
{
    const std::optional<LostExample>& lost = program.lostExample;
    label.visible = lost && program.examplesDealt == lost->examplesDealt + 1 && program.progress.undo.empty() &&
                    program.progress.redo.empty() && dealt(program);
    if (label.visible)
        label.caption = texts::kSecondTryLabel;
}

void renderGamePanel(const Program& program, View& view)
{
    for (int slot = 0; slot < kMaxNumberCount; ++slot)
        renderSlot(program, view, slot);
    const std::optional<int> keyboardRow = firstOfferedRow(program);
    for (const OperationInfo& info : kOperations)
        renderOperation(program, view, info, keyboardRow);
    ElementView& answer = view.at(Control::Answer);
    answer.caption = dealt(program) ? numberText(program.state.answer) : startingCaption(Control::Answer, 0);
    answer.name = answerName(answer.caption);
    answer.description = texts::kAnswerDescription;
    view.at(Control::AnotherExample).name = texts::kAnotherExampleName;
    renderSolvable(program, view.at(Control::Solvable));
    renderDayLabel(program, view.at(Control::DayLabel));
    renderLevelLabel(program, view.at(Control::LevelLabel));
    renderSecondTryLabel(program, view.at(Control::SecondTryLabel));
}

void renderSettingsPanel(const Program& program, View& view)
{
    const Settings& settings = program.settings;
    // All values come from program.settings, so a change the program did not take over is put back
    // by the next view.
    view.at(Control::CountScroll).value = settings.numberCount;
    view.at(Control::CountScroll).name = texts::kCountScrollName;
    view.at(Control::CountLabel).caption = texts::countText(settings.numberCount);
    // Boxes and range options hold 1 for on and 0 for off, as the router reads them when the
    // player changes one.
    view.at(Control::GroupBox, 0).value = groupEnabled(settings, OperationGroup::MulDiv) ? 1 : 0;
    view.at(Control::GroupBox, 1).value = groupEnabled(settings, OperationGroup::RootPow) ? 1 : 0;
    for (int option = 0; option < kRangeCount; ++option) {
        ElementView& element = view.at(Control::RangeOption, option);
        element.value = option == settings.rangeIndex ? 1 : 0;
        // The caption is already there: it comes from the starting view that renderView copies.
        element.name = rangeName(element.caption);
    }
    view.at(Control::Save).enabled = program.saveOffered;
    view.at(Control::Save).name = texts::kSaveName;
}

// Where the keyboard goes when nothing nearer is in reach: the first control in reach of these.
std::optional<ElementRef> fallbackFocus(const View& view)
{
    // Another example comes first, then the lowest slot in reach, then the toolbar's first button
    // in reach. With none of them the view names no place for the keyboard.
    if (reachable(view, Control::AnotherExample))
        return ElementRef{Control::AnotherExample, 0};
    for (int slot = 0; slot < kMaxNumberCount; ++slot)
        if (reachable(view, Control::SlotButton, slot))
            return ElementRef{Control::SlotButton, slot};
    for (int button = 1; button < kToolbarElements; ++button)
        if (reachable(view, Control::Toolbar, button))
            return ElementRef{Control::Toolbar, button};
    return std::nullopt;
}

// The control the game sent the keyboard to, or where it is gone, the
// nearest of its kind after it, or before it.
std::optional<ElementRef> focusTarget(const View& view, ElementRef wanted)
{
    const int elements = infoOf(wanted.control).elements;
    // Begins with the wanted control itself, so it wins whenever it is in reach. With slot 2
    // wanted and slots 0, 1 and 4 in reach, the search finds 4; without slot 4 it goes back and
    // finds 1.
    for (int i = wanted.index; i < elements; ++i)
        if (reachable(view, wanted.control, i))
            return ElementRef{wanted.control, i};
    // The toolbar's element 0 is the bar, not a button.
    const int first = wanted.control == Control::Toolbar ? 1 : 0;
    for (int i = wanted.index - 1; i >= first; --i)
        if (reachable(view, wanted.control, i))
            return ElementRef{wanted.control, i};
    return fallbackFocus(view);
}

}  // namespace

std::string startingCaption(Control control, int index)
{
    // Toolbar buttons count from 1 and the layout's array from 0, so button 1 takes entry 0. The
    // bar itself has no caption.
    if (control == Control::Toolbar)
        return index >= 1 ? std::string(layout::kToolbarButtons[static_cast<std::size_t>(index - 1)].caption) : "";
    const ControlInfo& info = infoOf(control);
    // -1 stands for a control that is not an array and is looked up by its bare name. A name the
    // layout does not place gives an empty caption.
    const auto place = layout::placeOf(layout::controlName(info.name, info.array ? index : -1));
    return place ? std::string(place->text) : std::string();
}

View startingView()
{
    View view;
    for (const ControlInfo& info : kControls)
        for (int i = 0; i < info.elements; ++i)
            view.at(info.control, i).caption = startingCaption(info.control, i);
    // The layout's states carry names, so each is compared with the name of every element. One
    // that matches no element has no effect.
    for (const layout::StartingState& state : layout::kStartingStates)
        for (const ControlInfo& info : kControls)
            for (int i = 0; i < info.elements; ++i)
                if (layout::controlName(info.name, info.array ? i : -1) == state.name) {
                    view.at(info.control, i).value = state.checked ? 1 : 0;
                    view.at(info.control, i).enabled = state.enabled;
                }
    // Set after the loops, which write 0 or 1 into value and could otherwise overwrite the bar's
    // position.
    view.at(Control::CountScroll).value = kMinNumberCount;  // where the bar starts
    return view;
}

// Said on the control the keyboard goes to once a new example is dealt: its
// own words, then the answer, in one announcement for every surface.
Announcement newExampleWords(const Program& program, const View& view)
{
    if (program.examplesDealt == 0 || !view.focus.target)
        return {program.examplesDealt, {}};
    const ElementView& target = view.at(view.focus.target->control, view.focus.target->index);
    return {program.examplesDealt, newExampleAnnouncement(target.name.empty() ? target.caption : target.name,
                                                          numberText(program.state.answer), program.progress.secondTry)};
}

View renderView(const Program& program)
{
    static const View starting = startingView();
    View view = starting;
    renderPanels(program, view);
    renderGamePanel(program, view);
    renderSettingsPanel(program, view);
    if (program.prompt)
        view.prompt = program.prompt->prompt;
    view.focus = {program.focus.id, focusTarget(view, program.focus.target)};
    view.announcement = newExampleWords(program, view);
    view.clipboard = {program.clipboard.id, program.clipboard.text, program.clipboard.share};
    view.spoken = {program.spoken.id, program.spoken.text};
    view.busy = program.hintSearch.has_value();
    view.windowShown = program.windowShown;
    view.level = program.level;
    view.resultToShare = program.lastDayFinished.has_value();
    view.ended = program.ended;
    return view;
}

}  // namespace zivoka
