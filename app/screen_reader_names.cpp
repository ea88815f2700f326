// SPDX-License-Identifier: MIT
// The names and descriptions a screen reader hears, made from what the controls show.
#include "screen_reader_names.h"

#include "core/operation.h"
#include "core/texts.h"

namespace zivoka {

namespace {

// Compares with the same constants markOf puts in the caption, so a mark added there needs a
// branch here. A caption that matches none, as a layout's starting caption may, is told as
// kMarkNone.
std::string markInWords(std::string_view mark)
{
    if (mark == texts::kMarkA)
        return texts::kMarkAWords;
    if (mark == texts::kMarkB)
        return texts::kMarkBWords;
    if (mark == texts::kFreeMark)
        return texts::kMarkFree;
    return texts::kMarkNone;
}

// A row that is no operation gives an empty name, which the callers put into their phrases as it
// is.
std::string operationName(int row)
{
    const auto operation = operationAt(row);
    return operation ? std::string(infoOf(*operation).name) : std::string();
}

}  // namespace

std::string slotName(int slot, std::string_view number, std::string_view mark)
{
    return texts::fill(texts::kSlotName, {std::to_string(slot + 1), std::string(number), markInWords(mark)});
}

std::string numberName(int slot, std::string_view number)
{
    return texts::fill(texts::kNumberValueName, {std::to_string(slot + 1), std::string(number)});
}

std::string answerName(std::string_view answer)
{
    return texts::fill(texts::kAnswerValueName, {std::string(answer)});
}

// The preview's name comes first in each pair and the button's second, in the order of the
// struct's fields. Before two numbers are picked previewCaption gives an empty caption, so both
// are named by the operation alone.
OperationNames operationNames(int row, std::string_view preview)
{
    const std::string operation = operationName(row);
    if (preview.empty())
        return {operation, operation};
    // This literal must stay the one previewCaption writes for a refused operation; otherwise the
    // button would be heard as giving the result "X".
    if (preview == "X")
        return {texts::fill(texts::kPreviewValueName, {operation, texts::kNotAllowed}), texts::fill(texts::kOperationRefusedName, {operation})};
    return {texts::fill(texts::kPreviewValueName, {operation, std::string(preview)}),
            texts::fill(texts::kOperationGivesName, {operation, std::string(preview)})};
}

std::string operationDescription(int row, std::optional<std::pair<std::string, std::string>> picks)
{
    std::string words = texts::fill(texts::kOperationDescription, {operationName(row)});
    // Appended with nothing between, so kPicksDescription has to bring its own punctuation.
    if (picks)
        words += texts::fill(texts::kPicksDescription, {picks->first, picks->second});
    return words;
}

// lostBefore changes only the template, so both templates must take the control's name first and
// the answer second.
std::string newExampleAnnouncement(std::string_view plainName, std::string_view answer, bool lostBefore)
{
    return texts::fill(lostBefore ? texts::kLostExampleAnnouncement : texts::kNewExampleAnnouncement,
                       {std::string(plainName), std::string(answer)});
}

std::string rangeName(std::string_view option)
{
    return texts::fill(texts::kRangeName, {std::string(option)});
}

}  // namespace zivoka
