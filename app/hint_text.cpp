// SPDX-License-Identifier: MIT
// A hint's question and answer as text: numbers written whole (every number
// of a board is), counts before lists, words on lines of their own.
#include "hint_text.h"

#include <algorithm>
#include <charconv>

namespace zivoka {

namespace {

// The lines of a text, read in order; a read past the end or of a line that
// is not what was wanted leaves the reader failed.
class Lines {
public:
    // Only a view is kept, so the text has to outlive the reader and the lines it hands out.
    explicit Lines(std::string_view text) : text_(text) {}

    std::string_view line()
    {
        // A position equal to the size still gives one empty line: "5\n" reads as "5", then as an
        // empty line, and only the third read fails.
        if (at_ > text_.size()) {
            failed_ = true;
            return {};
        }
        // Without a further newline find gives npos, the largest size_t, so min ends the last line
        // at the end of the text.
        const std::size_t end = std::min(text_.find('\n', at_), text_.size());
        const std::string_view line = text_.substr(at_, end - at_);
        at_ = end + 1;
        return line;
    }

    long long number(long long low, long long high)
    {
        const std::string_view text = line();
        long long value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole line has to be the number: "12x", " 12" and an empty line all fail. The
        // failure is only noted here, and callers ask failed() before they use what was read.
        if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
            failed_ = true;
        return value;
    }

    // A float holds every whole number of this size exactly, so the conversion rounds nothing.
    float boardNumber() { return static_cast<float>(number(-1000000, 1000000)); }
    std::size_t count(std::size_t most) { return static_cast<std::size_t>(number(0, static_cast<long long>(most))); }
    bool failed() const { return failed_; }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

// The longest list the readers accept, and the highest count of merges to keep in an answer.
constexpr std::size_t kMostItems = 64;

void write(std::string& out, long long value)
{
    out += std::to_string(value);
    out += '\n';
}

void writeNumbers(std::string& out, const std::vector<float>& numbers)
{
    // The count goes first, so that readNumbers knows how many lines to take: 7 and 5 become
    // "2\n7\n5\n".
    write(out, static_cast<long long>(numbers.size()));
    for (const float n : numbers)
        write(out, static_cast<long long>(n));
}

std::vector<float> readNumbers(Lines& lines)
{
    std::vector<float> numbers(lines.count(kMostItems));
    for (float& n : numbers)
        n = lines.boardNumber();
    return numbers;
}

}  // namespace

std::string questionText(const HintQuestion& q)
{
    std::string out;
    // The lines carry no names, only their order: a field added or moved here needs the same
    // change in questionFromText.
    for (const int value : {int(q.settings.numberCount), int(q.settings.mulDivEnabled), int(q.settings.rootPowEnabled),
                            int(q.settings.rangeIndex)})
        write(out, value);
    write(out, static_cast<long long>(q.answer));
    write(out, static_cast<long long>(q.chain.size()));
    for (const ChainStep& step : q.chain) {
        write(out, static_cast<long long>(step.number));
        // -1 marks a step without an operation; the reader takes it back as an empty optional.
        write(out, step.operation ? indexOf(*step.operation) : -1);
        write(out, static_cast<long long>(step.result));
    }
    writeNumbers(out, q.live);
    write(out, static_cast<long long>(q.before.size()));
    for (std::size_t k = 0; k < q.before.size(); ++k) {
        writeNumbers(out, q.before[k]);
        // Each board is followed by exactly one line for its merge, empty where merges is shorter,
        // or the reader would take the next count for words. A merge must therefore hold no
        // newline itself.
        out += (k < q.merges.size() ? q.merges[k] : std::string()) + '\n';
    }
    return out;
}

std::optional<HintQuestion> questionFromText(std::string_view text)
{
    Lines lines(text);
    HintQuestion q;
    q.settings.numberCount = static_cast<std::uint8_t>(lines.number(kMinNumberCount, kMaxNumberCount));
    q.settings.mulDivEnabled = static_cast<std::uint8_t>(lines.number(0, 1));
    q.settings.rootPowEnabled = static_cast<std::uint8_t>(lines.number(0, 1));
    q.settings.rangeIndex = static_cast<std::uint8_t>(lines.number(0, kRangeCount - 1));
    q.answer = lines.boardNumber();
    q.chain.resize(lines.count(kMostItems));
    for (ChainStep& step : q.chain) {
        step.number = lines.boardNumber();
        const long long operation = lines.number(-1, kOperationCount - 1);
        if (operation >= 0)
            step.operation = static_cast<Operation>(operation);
        step.result = lines.boardNumber();
    }
    q.live = readNumbers(lines);
    const std::size_t moves = lines.count(kMostItems);
    // Stops at the first failed read instead of adding boards up to the count.
    for (std::size_t k = 0; k < moves && !lines.failed(); ++k) {
        q.before.push_back(readNumbers(lines));
        q.merges.emplace_back(lines.line());
    }
    // One check covers every read above, because a failure is never cleared. Lines left over are
    // not looked at, such as the empty one after the final newline.
    if (lines.failed())
        return std::nullopt;
    return q;
}

// The merges to keep (-1: none), whether the board still reaches the
// answer (1) or not (0), then the words, which may run over many lines.
std::string answerText(const HintAnswer& answer)
{
    std::string out;
    // Keeping 0 merges is an answer of its own, so none is written as -1.
    write(out, answer.keepMoves ? static_cast<long long>(*answer.keepMoves) : -1);
    write(out, answer.reachable ? 1 : 0);
    return out + answer.text;
}

std::optional<HintAnswer> answerFromText(std::string_view text)
{
    // The first two newlines end the two numbers, and all that follows is the words with their own
    // newlines: "2\n1\na\nb" keeps 2 merges, is reachable and says "a\nb". The words may be empty,
    // but the second newline must be there.
    const std::size_t first = text.find('\n');
    const std::size_t second = first == std::string_view::npos ? first : text.find('\n', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    Lines lines(text.substr(0, second));
    const long long keep = lines.number(-1, static_cast<long long>(kMostItems));
    const bool reachable = lines.number(0, 1) == 1;
    if (lines.failed())
        return std::nullopt;
    // The words are copied, so the answer does not depend on the text it was read from.
    HintAnswer answer{std::string(text.substr(second + 1)), std::nullopt, reachable};
    if (keep >= 0)
        answer.keepMoves = static_cast<std::size_t>(keep);
    return answer;
}

}  // namespace zivoka
