// SPDX-License-Identifier: MIT
// The value sets of a board's parts.
#include "value_sets.h"

#include <bit>
#include <new>

namespace zivoka {

namespace {

// Swaps neighbouring bits, then pairs, fours, bytes and 16-bit groups, and last the two halves, so
// bit k ends at 63 - k: bit 3 goes to bit 60.
std::uint64_t reversedBits(std::uint64_t w)
{
    w = (w >> 1 & 0x5555555555555555ULL) | (w & 0x5555555555555555ULL) << 1;
    w = (w >> 2 & 0x3333333333333333ULL) | (w & 0x3333333333333333ULL) << 2;
    w = (w >> 4 & 0x0F0F0F0F0F0F0F0FULL) | (w & 0x0F0F0F0F0F0F0F0FULL) << 4;
    w = (w >> 8 & 0x00FF00FF00FF00FFULL) | (w & 0x00FF00FF00FF00FFULL) << 8;
    w = (w >> 16 & 0x0000FFFF0000FFFFULL) | (w & 0x0000FFFF0000FFFFULL) << 16;
    return w >> 32 | w << 32;
}

}  // namespace

// The block must come from calloc, since the pointer's deleter hands it to std::free.
ValueSets::Words64 ValueSets::zeroedWords(std::size_t count)
{
    auto* words = static_cast<std::uint64_t*>(std::calloc(count, sizeof(std::uint64_t)));
    if (words == nullptr)
        throw std::bad_alloc();
    return Words64(words);
}

// A part's facts begin with the empty word range 0 to -1, so firstIn finds nothing in a part until
// finish has run, even where bits are set.
ValueSets::ValueSets(unsigned parts)
    : bits_(zeroedWords(kLead + static_cast<std::size_t>(parts) * kWords)),
      negated_(zeroedWords(kLead + static_cast<std::size_t>(parts) * kWords)), facts_(parts)
{
}

// Reads the bits themselves, not the facts, so it also works on a part still being filled. Both
// ends must lie within kMin and kMax, as nothing clamps them here. From -3 to 2 it wants places
// 32765 to 32770: bits 61 to 63 of word 511 and bits 0 to 2 of word 512.
bool ValueSets::holdsAll(unsigned part, int low, int high) const
{
    const std::uint64_t* words = bits(part);
    const int lowIndex = low + kOffset;
    const int highIndex = high + kOffset;
    for (int w = lowIndex >> 6; w <= highIndex >> 6; ++w) {
        std::uint64_t wanted = ~std::uint64_t{0};
        if (w == lowIndex >> 6)
            wanted &= ~std::uint64_t{0} << (lowIndex & 63);
        // At bit 63 the whole upper part is wanted already, and the mask would need a shift by 64,
        // which is undefined.
        if (w == highIndex >> 6 && (highIndex & 63) != 63)
            wanted &= (std::uint64_t{1} << ((highIndex & 63) + 1)) - 1;
        if ((words[w] & wanted) != wanted)
            return false;
    }
    return true;
}

void ValueSets::orShifted(unsigned into, const std::uint64_t* source, Words from, int shift, int low, int high)
{
    // The wanted results are turned back into source values: for results 0 to 10 and a shift of 3,
    // the source values -3 to 7.
    const int lowIndex = std::max(low - shift, kMin) + kOffset;
    const int highIndex = std::min(high - shift, kMax) + kOffset;
    if (lowIndex > highIndex)
        return;
    std::uint64_t* target = bits(into);
    const int first = std::max(lowIndex >> 6, from.low);
    const int last = std::min(highIndex >> 6, from.high);
    // Rounded down, also for negative shifts, so that bitShift stays within 0 to 63: a shift of
    // -70 is two words down and 58 bits up.
    const int wordShift = shift >= 0 ? shift >> 6 : -((-shift + 63) >> 6);
    const int bitShift = shift - wordShift * 64;
    for (int w = first; w <= last; ++w) {
        std::uint64_t word = source[w];
        if (w == lowIndex >> 6)
            word &= ~std::uint64_t{0} << (lowIndex & 63);
        if (w == highIndex >> 6 && (highIndex & 63) != 63)
            word &= (std::uint64_t{1} << ((highIndex & 63) + 1)) - 1;
        if (word == 0)
            continue;
        const int to = w + wordShift;
        if (to >= 0 && to < kWords)
            target[to] |= word << bitShift;
        // The bits pushed out of the top go to the next word, which can be inside the set even
        // when to is -1.
        if (bitShift != 0 && to + 1 >= 0 && to + 1 < kWords)
            target[to + 1] |= word >> (64 - bitShift);
    }
}

// The place of -v is 65536 minus the place of v, so the negated set is the
// words reversed and moved up by one place (-32768, at place 0, has no
// negative in 16 bits).
void ValueSets::finish(unsigned part)
{
    // The count adds to what is there, so a part is finished only once.
    Facts& p = facts_[part];
    const std::uint64_t* words = bits(part);
    std::uint64_t* negative = negatedToWrite(part);
    constexpr std::uint64_t kEvenPlaces = 0x5555555555555555ULL;  // places and values share parity
    for (int w = 0; w < kWords; ++w) {
        if (words[w] == 0)
            continue;
        if (p.count == 0)
            p.words.low = w;
        p.words.high = w;
        p.count += std::popcount(words[w]);
        p.hasEven = p.hasEven || (words[w] & kEvenPlaces) != 0;
        p.hasOdd = p.hasOdd || (words[w] & ~kEvenPlaces) != 0;
    }
    // Zero stands at place kOffset, so a highest place above it means a positive value. The count
    // is tested first because an empty part's high is -1, no valid index.
    p.hasPositive = p.count > 0 && p.words.high * 64 + 63 - std::countl_zero(words[p.words.high]) > kOffset;
    p.negatedWords = {kWords, -1};
    for (int w = p.words.low; w <= p.words.high && p.count > 0; ++w) {
        // Place j goes to 65535 - j by the reversal, then one up.
        const std::uint64_t reversed = reversedBits(words[w]);
        const int to = kWords - 1 - w;
        // Value 3 is bit 3 of word 512; reversed it is bit 60 of word 511, and one up makes bit
        // 61, the place of -3.
        negative[to] |= reversed << 1;
        if (to + 1 < kWords)
            negative[to + 1] |= reversed >> 63;
    }
    // The range is looked up, not mirrored, because the move by one place can cross a word: zero
    // alone stays in word 512, where mirroring gives 511.
    for (int w = 0; w < kWords; ++w)
        if (negative[w] != 0) {
            p.negatedWords.low = std::min(p.negatedWords.low, w);
            p.negatedWords.high = w;
        }
}

}  // namespace zivoka
