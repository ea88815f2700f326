// SPDX-License-Identifier: MIT
// A question the game puts to the player and waits on: a message box or a
// line of text to type. The surface shows it; the answer comes back as an
// intent, and nothing else reaches the game until it does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zivoka {

// Message box styles and answers, by their numbers.
inline constexpr int kStyleCritical = 16;       // OK, critical-stop icon
inline constexpr int kStyleQuestionYesNo = 36;  // Yes and No, question icon
inline constexpr int kStyleExclamation = 48;    // OK, exclamation icon
inline constexpr int kStyleInformation = 64;    // OK, information icon
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

// A style's buttons and icon, decoded once for every surface.
constexpr bool asksYesOrNo(int style)
{
    return (style & 0x0F) == 4;
}
constexpr int iconOf(int style)
{
    return style & 0x70;
}
// What Escape or the close box answers.
constexpr int cancelAnswerOf(int style)
{
    return asksYesOrNo(style) ? kAnswerNo : kAnswerOk;
}

enum class PromptKind { Message, Text };

struct Prompt {
    std::uint32_t id = 0;  // a new number for every question asked
    PromptKind kind = PromptKind::Message;
    std::string text;      // the message, or the text question's prompt
    std::string title;
    int style = 0;         // message boxes only

    bool operator==(const Prompt&) const = default;
};

// What the game does with the answer.
enum class PromptPurpose {
    Notice,        // nothing: the box only tells
    Verdict,       // the next example once the verdict is read
    Exit,          // "Да" ends the program
    TakeBackMoves, // "Да" takes the merges back to before the one that lost the answer
    OpenCode,      // the typed text names an example
    SecondTry,     // the lost example's board is said, as a new example's is, once the box is read
};

struct PendingPrompt {
    Prompt prompt;
    PromptPurpose purpose = PromptPurpose::Notice;
    std::size_t keepMoves = 0;  // TakeBackMoves: how many merges stay
};

// The player's answer: the button pressed and, for a text question, the text;
// no text where the player cancelled.
struct PromptAnswer {
    int button = kAnswerOk;
    std::optional<std::string> text;
};

}  // namespace zivoka
