// SPDX-License-Identifier: MIT
// The values each part of a board can end on: one bit set over the 16-bit
// range per part (a mask of the numbers' places), with its negation beside
// it, and the few facts about each set that the operations' rules ask for.
// The reach table fills them; each operation's rule adds to them.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace zivoka {

class ValueSets {
public:
    static constexpr int kMin = -32768;
    static constexpr int kMax = 32767;
    // How often a rule that fills a set a little at a time looks whether the range it fills is full.
    static constexpr int kStepsBetweenChecks = 16;

    // The first and last words of a bit set that hold a value.
    struct Words {
        int low = 0;
        int high = -1;
    };
    // What a finished part holds, beside its bits.
    struct Facts {
        Words words;
        Words negatedWords;
        int count = 0;
        bool hasEven = false;
        bool hasOdd = false;
        bool hasPositive = false;
    };

    explicit ValueSets(unsigned parts);

    const Facts& facts(unsigned part) const { return facts_[part]; }
    std::uint64_t* bits(unsigned part) { return &bits_.get()[kLead + static_cast<std::size_t>(part) * kWords]; }
    const std::uint64_t* bits(unsigned part) const { return &bits_.get()[kLead + static_cast<std::size_t>(part) * kWords]; }
    const std::uint64_t* negated(unsigned part) const { return &negated_.get()[kLead + static_cast<std::size_t>(part) * kWords]; }

    bool has(unsigned part, int value) const
    {
        if (value < kMin || value > kMax)
            return false;
        const int index = value + kOffset;
        return (bits(part)[index >> 6] >> (index & 63) & 1u) != 0;
    }
    void set(unsigned part, int value)
    {
        const int index = value + kOffset;
        bits(part)[index >> 6] |= std::uint64_t{1} << (index & 63);
    }
    bool holdsAll(unsigned part, int low, int high) const;
    // Sets value + shift for every value of the source whose result lies within [low, high].
    void orShifted(unsigned into, const std::uint64_t* source, Words from, int shift, int low, int high);
    // Works out the part's facts and its negated set, once its bits are all set.
    void finish(unsigned part);

    // The lowest value of the part within [low, high] that holds() accepts.
    template <class Holds>
    std::optional<int> firstIn(unsigned part, int low, int high, Holds holds) const;
    template <class Visit>
    void forEachIn(unsigned part, int low, int high, Visit visit) const
    {
        firstIn(part, low, high, [&](int value) {
            visit(value);
            return false;
        });
    }

private:
    static constexpr int kOffset = 32768;
    static constexpr int kWords = 65536 / 64;

    std::uint64_t* negatedToWrite(unsigned part) { return &negated_.get()[kLead + static_cast<std::size_t>(part) * kWords]; }

    // Zeroed by the allocator, not written: a page that is never written
    // takes no memory, and most parts' values lie near zero, so a complete
    // table of ten numbers holds far less than its 16 MiB. The sets begin a
    // quarter of their size into the block, so that zero, the middle of each
    // set, falls in the middle of a page (a large block starts on one), not
    // on the edge of two: a part of values within about ±16,000 writes one page.
    static constexpr std::size_t kLead = kWords / 4;
    struct Free {
        void operator()(std::uint64_t* words) const { std::free(words); }
    };
    using Words64 = std::unique_ptr<std::uint64_t[], Free>;
    static Words64 zeroedWords(std::size_t count);
    Words64 bits_;
    Words64 negated_;
    std::vector<Facts> facts_;
};

template <class Holds>
std::optional<int> ValueSets::firstIn(unsigned part, int low, int high, Holds holds) const
{
    low = std::max(low, kMin);
    high = std::min(high, kMax);
    if (low > high)
        return std::nullopt;
    const Facts& p = facts_[part];
    const int first = std::max((low + kOffset) >> 6, p.words.low);
    const int last = std::min((high + kOffset) >> 6, p.words.high);
    const std::uint64_t* words = bits(part);
    for (int w = first; w <= last; ++w) {
        std::uint64_t word = words[w];
        while (word != 0) {
            const int value = w * 64 + std::countr_zero(word) - kOffset;
            word &= word - 1;
            if (value >= low && value <= high && holds(value))
                return value;
        }
    }
    return std::nullopt;
}

}  // namespace zivoka
