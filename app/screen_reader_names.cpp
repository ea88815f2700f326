// SPDX-License-Identifier: MIT
// The names and descriptions a screen reader hears, made from what the controls show.
#include "screen_reader_names.h"

#include "core/operation.h"
#include "core/texts.h"

namespace zivoka {

namespace {

// Builds the phrases a screen reader speaks by putting the text a control shows into fixed
// templates. Callers pass a zero-based slot or row and the displayed strings. Marks go through
// markInWords and rows through operationName, so symbols and indexes become words before a
// template is filled. Nothing is kept between calls, so they may come in any order.
constexpr const char* kSlotName = "Ячейка %1: %2, %3";
constexpr const char* kMarkAWords = "выбрано первым, A";
constexpr const char* kMarkBWords = "выбрано вторым, B";
constexpr const char* kMarkFree = "свободно";
constexpr const char* kMarkNone = "пусто";
constexpr const char* kNumberValueName = "Число %1: %2";
constexpr const char* kAnswerValueName = "Ответ: %1";
constexpr const char* kPreviewValueName = "%1: %2";
constexpr const char* kOperationGivesName = "%1, получится %2";
constexpr const char* kOperationRefusedName = "%1, нельзя";
constexpr const char* kNotAllowed = "нельзя";
constexpr const char* kNewExampleAnnouncement = "%1. Новый пример, ответ %2";
constexpr const char* kOperationDescription = "Применить действие «%1» к числам A и B";
constexpr const char* kPicksDescription = ": A = %1, выбрано первым, B = %2, выбрано вторым";
constexpr const char* kRangeName = "Исходные числа от %1";

// A mark that matches none of the three is heard as "пусто", so a new kind of mark needs its own
// branch here.
std::string markInWords(std::string_view mark)
{
    if (mark == texts::kMarkA)
        return kMarkAWords;
    if (mark == texts::kMarkB)
        return kMarkBWords;
    if (mark == texts::kFreeMark)
        return kMarkFree;
    return kMarkNone;
}

std::string operationName(int row)
{
    // A row with no operation gives an empty name, which keeps the empty optional from being
    // dereferenced.
    const auto operation = operationAt(row);
    return operation ? std::string(infoOf(*operation).name) : std::string();
}

}  // namespace

std::string slotName(int slot, std::string_view number, std::string_view mark)
{
    // Slots count from 0 in the code and from 1 in speech: slot 0 is heard as "Ячейка 1".
    return texts::fill(kSlotName, {std::to_string(slot + 1), std::string(number), markInWords(mark)});
}

std::string numberName(int slot, std::string_view number)
{
    return texts::fill(kNumberValueName, {std::to_string(slot + 1), std::string(number)});
}

std::string answerName(std::string_view answer)
{
    return texts::fill(kAnswerValueName, {std::string(answer)});
}

OperationNames operationNames(int row, std::string_view preview)
{
    const std::string operation = operationName(row);
    // Without a result both names are the bare operation, so no phrase ends in a dangling colon.
    if (preview.empty())
        return {operation, operation};
    // This test must come before the general case, which would read the mark out as a result,
    // "получится X".
    if (preview == "X")
        return {texts::fill(kPreviewValueName, {operation, kNotAllowed}), texts::fill(kOperationRefusedName, {operation})};
    return {texts::fill(kPreviewValueName, {operation, std::string(preview)}),
            texts::fill(kOperationGivesName, {operation, std::string(preview)})};
}

std::string operationDescription(int row, std::optional<std::pair<std::string, std::string>> picks)
{
    std::string words = texts::fill(kOperationDescription, {operationName(row)});
    // The template opens with its own colon and space, so it joins the sentence with no separator
    // added.
    if (picks)
        words += texts::fill(kPicksDescription, {picks->first, picks->second});
    return words;
}

std::string newExampleAnnouncement(std::string_view plainName, std::string_view answer)
{
    return texts::fill(kNewExampleAnnouncement, {std::string(plainName), std::string(answer)});
}

std::string rangeName(std::string_view option)
{
    return texts::fill(kRangeName, {std::string(option)});
}

}  // namespace zivoka
