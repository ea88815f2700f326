// SPDX-License-Identifier: MIT
// The reach table: each part's values as a bit set over the 16-bit range,
// built from the parts beneath it, the two sides of every split combined by
// each operation in the way that costs least for that operation.
#include "reach_table.h"

#include "game_limits.h"
#include "operation_previews.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

namespace zivoka {

namespace {

constexpr int kMin = -32768;
constexpr int kMax = 32767;

int floorDiv(int a, int b)
{
    const int q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

int ceilDiv(int a, int b)
{
    return -floorDiv(-a, b);
}

// x to the power y, y from 1, or a value past 16 bits.
long long smallPower(int x, int y)
{
    long long p = 1;
    for (int i = 0; i < y; ++i) {
        p *= x;
        if (std::llabs(p) > kMax)
            return kMax + 1LL;
    }
    return p;
}

// The lowest place of a part's mask, and the parts of a split that hold it:
// each unordered split of a part is met once.
unsigned lowestPlace(unsigned part)
{
    return part & (~part + 1);
}

}  // namespace

ReachTable::ReachTable(const std::vector<std::int16_t>& numbers, const Settings& settings, int largestPart)
    : size_(static_cast<int>(std::min<std::size_t>(numbers.size(), kMaxNumberCount))),
      largestPart_(std::max(largestPart, 1)),
      whole_((1u << size_) - 1),
      settings_(settings),
      mulDiv_(operationAllowed(settings, Operation::Multiply)),
      rootPow_(operationAllowed(settings, Operation::Power)),
      bits_(static_cast<std::size_t>(whole_ + 1) * kWords),
      negated_(static_cast<std::size_t>(whole_ + 1) * kWords),
      parts_(whole_ + 1)
{
    if (rootPow_) {
        // The board's own root decides, not arithmetic: a root the platform's
        // pow does not give exactly whole is not offered.
        rootOf_.assign(kLargestRootDegree + 1, {});
        for (int degree = 2; degree <= kLargestRootDegree; ++degree)
            for (int t = 0; smallPower(t, degree) <= kMax; ++t) {
                const auto a = static_cast<std::int16_t>(smallPower(t, degree));
                const OperationPreview p =
                    previewOf(previewOperations(a, static_cast<std::int16_t>(degree), settings), Operation::Root);
                rootOf_[static_cast<std::size_t>(degree)].push_back(p.offered ? static_cast<int>(p.result) : -1);
            }
    }
    for (int i = 0; i < size_; ++i) {
        set(1u << i, numbers[static_cast<std::size_t>(i)]);
        finish(1u << i);
    }
    // Every part is built after all of its own parts: they are smaller masks.
    for (unsigned part = 1; part <= whole_; ++part)
        if (std::popcount(part) > 1 && known(part)) {
            build(part);
            finish(part);
        }
}

bool ReachTable::has(unsigned part, int value) const
{
    if (value < kMin || value > kMax)
        return false;
    const int index = value + kOffset;
    return (bits(part)[index >> 6] >> (index & 63) & 1u) != 0;
}

void ReachTable::set(unsigned part, int value)
{
    const int index = value + kOffset;
    bits(part)[index >> 6] |= std::uint64_t{1} << (index & 63);
}

template <class Holds>
std::optional<int> ReachTable::firstIn(unsigned part, int low, int high, Holds holds) const
{
    low = std::max(low, kMin);
    high = std::min(high, kMax);
    if (low > high)
        return std::nullopt;
    const Part& p = parts_[part];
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

template <class Visit>
void ReachTable::forEachIn(unsigned part, int low, int high, Visit visit) const
{
    firstIn(part, low, high, [&](int value) {
        visit(value);
        return false;
    });
}

namespace {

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

// The part's word range, count and kinds of values, and its negated set:
// the place of -v is 65536 minus the place of v, so the words are reversed
// and moved up by one place (-32768, at place 0, has no negative in 16 bits).
void ReachTable::finish(unsigned part)
{
    Part& p = parts_[part];
    const std::uint64_t* words = bits(part);
    std::uint64_t* negative = negated(part);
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
    p.hasPositive = p.count > 0 && p.words.high * 64 + 63 - std::countl_zero(words[p.words.high]) > kOffset;
    p.negatedWords = {kWords, -1};
    for (int w = p.words.low; w <= p.words.high && p.count > 0; ++w) {
        // Place j goes to 65535 - j by the reversal, then one up.
        const std::uint64_t reversed = reversedBits(words[w]);
        const int to = kWords - 1 - w;
        negative[to] |= reversed << 1;
        if (to + 1 < kWords)
            negative[to + 1] |= reversed >> 63;
    }
    for (int w = 0; w < kWords; ++w)
        if (negative[w] != 0) {
            p.negatedWords.low = std::min(p.negatedWords.low, w);
            p.negatedWords.high = w;
        }
}

void ReachTable::build(unsigned part)
{
    const unsigned low = lowestPlace(part);
    for (unsigned x = (part - 1) & part; x != 0; x = (x - 1) & part) {
        if ((x & low) == 0)
            continue;
        // A part that holds every value has nothing left to gain.
        if (holdsAll(part, kMin, kMax))
            break;
        const unsigned y = part ^ x;
        addSums(part, x, y);
        if (mulDiv_)
            addProducts(part, x, y);
        for (const auto& [first, second] : {std::pair{x, y}, std::pair{y, x}}) {
            addDifferences(part, first, second);
            if (mulDiv_)
                addQuotients(part, first, second);
            if (rootPow_) {
                addPowers(part, first, second);
                addRoots(part, first, second);
            }
        }
    }
}

bool ReachTable::holdsAll(unsigned part, int low, int high) const
{
    const std::uint64_t* words = bits(part);
    const int lowIndex = low + kOffset;
    const int highIndex = high + kOffset;
    for (int w = lowIndex >> 6; w <= highIndex >> 6; ++w) {
        std::uint64_t wanted = ~std::uint64_t{0};
        if (w == lowIndex >> 6)
            wanted &= ~std::uint64_t{0} << (lowIndex & 63);
        if (w == highIndex >> 6 && (highIndex & 63) != 63)
            wanted &= (std::uint64_t{1} << ((highIndex & 63) + 1)) - 1;
        if ((words[w] & wanted) != wanted)
            return false;
    }
    return true;
}

// Sets value + shift for every value of the source whose result lies within [low, high].
void ReachTable::orShifted(unsigned into, const std::uint64_t* source, Words from, int shift, int low, int high)
{
    const int lowIndex = std::max(low - shift, kMin) + kOffset;
    const int highIndex = std::min(high - shift, kMax) + kOffset;
    if (lowIndex > highIndex)
        return;
    std::uint64_t* target = bits(into);
    const int first = std::max(lowIndex >> 6, from.low);
    const int last = std::min(highIndex >> 6, from.high);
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
        if (bitShift != 0 && to + 1 >= 0 && to + 1 < kWords)
            target[to + 1] |= word >> (64 - bitShift);
    }
}

// a + b, at most the limit: the smaller side's values each shift the other side.
void ReachTable::addSums(unsigned into, unsigned x, unsigned y)
{
    if (parts_[x].count > parts_[y].count)
        std::swap(x, y);
    int shifts = 0;
    firstIn(x, kMin, kMax, [&](int a) {
        orShifted(into, bits(y), parts_[y].words, a, kMin, kResultLimit);
        return ++shifts % kShiftsBetweenChecks == 0 && holdsAll(into, kMin, kResultLimit);
    });
}

// a - b, at least minus the limit.
void ReachTable::addDifferences(unsigned into, unsigned x, unsigned y)
{
    int shifts = 0;
    const auto filled = [&] { return ++shifts % kShiftsBetweenChecks == 0 && holdsAll(into, -kResultLimit, kMax); };
    if (parts_[x].count <= parts_[y].count) {
        // a + (-b); -(-32768) is past 16 bits, so that one b is shifted on its own.
        if (has(y, kMin))
            orShifted(into, bits(x), parts_[x].words, -kMin, -kResultLimit, kMax);
        firstIn(x, kMin, kMax, [&](int a) {
            orShifted(into, negated(y), parts_[y].negatedWords, a, -kResultLimit, kMax);
            return filled();
        });
    } else {
        firstIn(y, kMin, kMax, [&](int b) {
            orShifted(into, bits(x), parts_[x].words, -b, -kResultLimit, kMax);
            return filled();
        });
    }
}

// a * b, at most the limit: each value of the smaller side meets only the
// values of the other whose products stay within 16 bits.
void ReachTable::addProducts(unsigned into, unsigned x, unsigned y)
{
    if (parts_[x].count > parts_[y].count)
        std::swap(x, y);
    int factors = 0;
    firstIn(x, kMin, kMax, [&](int a) {
        if (++factors % kShiftsBetweenChecks == 0 && holdsAll(into, kMin, kResultLimit))
            return true;
        if (a == 0) {
            set(into, 0);
        } else if (a == 1) {
            orShifted(into, bits(y), parts_[y].words, 0, kMin, kResultLimit);
        } else if (a == -1) {
            orShifted(into, negated(y), parts_[y].negatedWords, 0, kMin, kResultLimit);
        } else {
            const int low = a > 0 ? ceilDiv(kMin, a) : ceilDiv(kResultLimit, a);
            const int high = a > 0 ? floorDiv(kResultLimit, a) : floorDiv(kMin, a);
            forEachIn(y, low, high, [&](int b) { set(into, a * b); });
        }
        return false;
    });
}

// a / b where it is whole. Few dividends: each meets its own divisors;
// otherwise each b meets its multiples on the other side.
void ReachTable::addQuotients(unsigned into, unsigned x, unsigned y)
{
    const Part& dividends = parts_[x];
    if (dividends.count <= 16) {
        forEachIn(x, kMin, kMax, [&](int a) {
            if (a == 0) {
                if (parts_[y].count > (has(y, 0) ? 1 : 0))
                    set(into, 0);
                return;
            }
            const int magnitude = std::abs(a);
            for (int d = 1; d * d <= magnitude; ++d) {
                if (magnitude % d != 0)
                    continue;
                for (const int divisor : {d, magnitude / d})
                    for (const int b : {divisor, -divisor})
                        if (has(y, b) && a / b >= kMin && a / b <= kMax)
                            set(into, a / b);
            }
        });
        return;
    }
    // Dividing by 1 and -1 gives the most; often all there is to give.
    if (has(y, 1))
        orShifted(into, bits(x), dividends.words, 0, kMin, kMax);
    if (has(y, -1))
        orShifted(into, negated(x), dividends.negatedWords, 0, kMin, kMax);
    int divisors = 0;
    firstIn(y, kMin, kMax, [&](int b) {
        if (std::abs(b) <= 1)
            return false;
        if (++divisors % kShiftsBetweenChecks == 0 && holdsAll(into, kMin, kMax))
            return true;
        if (dividends.count <= 65536 / std::abs(b)) {
            forEachIn(x, kMin, kMax, [&](int a) {
                if (a % b == 0)
                    set(into, a / b);
            });
        } else {
            for (int q = ceilDiv(kMin, std::abs(b)); q <= floorDiv(kMax, std::abs(b)); ++q)
                if (has(x, q * std::abs(b)))
                    set(into, b > 0 ? q : -q);
        }
        return false;
    });
}

// a to the power b: any exponent for a base of 1 or -1, any positive one for
// 0, otherwise exponents 1 to 5; the result within the limit either way.
void ReachTable::addPowers(unsigned into, unsigned x, unsigned y)
{
    const Part& exponents = parts_[y];
    if (has(x, 1))
        set(into, 1);
    if (has(x, -1)) {
        if (exponents.hasEven)
            set(into, 1);
        if (exponents.hasOdd)
            set(into, -1);
    }
    if (has(x, 0) && exponents.hasPositive)
        set(into, 0);
    forEachIn(y, 1, kPowerExponentCap, [&](int b) {
        if (b == 1) {
            orShifted(into, bits(x), parts_[x].words, 0, -kResultLimit, kResultLimit);
            return;
        }
        forEachIn(x, -100, 100, [&](int a) {
            const long long p = smallPower(a, b);
            if (std::llabs(p) <= kResultLimit)
                set(into, static_cast<int>(p));
        });
    });
}

// The b-th root of a, where the board gives it whole.
void ReachTable::addRoots(unsigned into, unsigned x, unsigned y)
{
    if (has(y, 1))
        orShifted(into, bits(x), parts_[x].words, 0, 0, kMax);
    forEachIn(y, 2, kLargestRootDegree, [&](int b) {
        const std::vector<int>& roots = rootOf_[static_cast<std::size_t>(b)];
        for (std::size_t t = 0; t < roots.size(); ++t)
            if (roots[t] >= 0 && has(x, static_cast<int>(smallPower(static_cast<int>(t), b))))
                set(into, roots[t]);
    });
    bool highDegree = false;
    forEachIn(y, kLargestRootDegree + 1, kMax, [&](int) { highDegree = true; });
    if (highDegree) {
        if (has(x, 0))
            set(into, 0);
        if (has(x, 1))
            set(into, 1);
    }
}

std::vector<std::int16_t> ReachTable::valuesOf(unsigned part) const
{
    std::vector<std::int16_t> values;
    forEachIn(part, kMin, kMax, [&](int v) { values.push_back(static_cast<std::int16_t>(v)); });
    return values;
}

// ---------------------------------------------------------------------------
// The way to a value: a split and a merge that give it, then the same for
// each side, the merges within the sides first.

namespace {

bool gives(int a, int b, Operation operation, int value, const Settings& settings)
{
    if (a < kMin || a > kMax || b < kMin || b > kMax)
        return false;
    const OperationPreview p =
        previewOf(previewOperations(static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), settings), operation);
    return p.offered && p.result == value;
}

}  // namespace

// A second operand from part y that the operation takes from a to the value.
bool ReachTable::secondFor(unsigned y, int a, Operation operation, int value, int& b) const
{
    const auto tryOne = [&](long long candidate) {
        if (candidate < kMin || candidate > kMax || !has(y, static_cast<int>(candidate)) ||
            !gives(a, static_cast<int>(candidate), operation, value, settings_))
            return false;
        b = static_cast<int>(candidate);
        return true;
    };
    // The first b in the range that the cheap test lets through and the board confirms.
    const auto tryAnyIn = [&](int low, int high, auto cheap) {
        const auto found =
            firstIn(y, low, high, [&](int c) { return cheap(c) && gives(a, c, operation, value, settings_); });
        b = found.value_or(0);
        return found.has_value();
    };
    const auto any = [](int) { return true; };
    switch (operation) {
    case Operation::Add: return tryOne(static_cast<long long>(value) - a);
    case Operation::Subtract: return tryOne(static_cast<long long>(a) - value);
    case Operation::Multiply: return a == 0 ? value == 0 && tryAnyIn(kMin, kMax, any) : value % a == 0 && tryOne(value / a);
    case Operation::Divide:
        return value == 0 ? a == 0 && tryAnyIn(kMin, kMax, [](int c) { return c != 0; }) : a % value == 0 && tryOne(a / value);
    case Operation::Power:
        // Bases of 1, -1 and 0 take exponents of any size; the others 1 to 5.
        if (a == 1)
            return value == 1 && tryAnyIn(kMin, kMax, any);
        if (a == -1)
            return std::abs(value) == 1 && tryAnyIn(kMin, kMax, [&](int c) { return (c % 2 == 0) == (value == 1); });
        if (a == 0)
            return value == 0 && tryAnyIn(1, kMax, any);
        return tryAnyIn(1, kPowerExponentCap, any);
    case Operation::Root:
        return a >= 0 && (tryAnyIn(1, kLargestRootDegree, any) ||
                          (a <= 1 && value == a && tryAnyIn(kLargestRootDegree + 1, kMax, any)));
    }
    return false;
}

// A first operand from part x that the operation takes with b to the value.
bool ReachTable::firstFor(unsigned x, int b, Operation operation, int value, int& a) const
{
    const auto tryOne = [&](long long candidate) {
        if (candidate < kMin || candidate > kMax || !has(x, static_cast<int>(candidate)) ||
            !gives(static_cast<int>(candidate), b, operation, value, settings_))
            return false;
        a = static_cast<int>(candidate);
        return true;
    };
    switch (operation) {
    case Operation::Add: return tryOne(static_cast<long long>(value) - b);
    case Operation::Subtract: return tryOne(static_cast<long long>(value) + b);
    case Operation::Multiply:
        if (b != 0)
            return value % b == 0 && tryOne(value / b);
        if (value != 0)
            return false;
        if (const auto found = firstIn(x, kMin, kMax, [&](int c) { return gives(c, b, operation, value, settings_); })) {
            a = *found;
            return true;
        }
        return false;
    case Operation::Divide: return b != 0 && tryOne(static_cast<long long>(value) * b);
    case Operation::Power: {
        if (tryOne(1) || tryOne(-1) || tryOne(0))
            return true;
        if (b < 2 || b > kPowerExponentCap)
            return b == 1 && tryOne(value);
        // The whole b-th roots of the value, found near the real one.
        const long long near = std::llround(std::pow(std::fabs(static_cast<double>(value)), 1.0 / b));
        for (long long r = std::max(0LL, near - 1); r <= near + 1; ++r)
            if (tryOne(r) || tryOne(-r))
                return true;
        return false;
    }
    case Operation::Root:
        if (b < 1 || value < 0)
            return false;
        if (b == 1)
            return tryOne(value);
        return b <= kLargestRootDegree ? tryOne(smallPower(value, b)) : value <= 1 && tryOne(value);
    }
    return false;
}

// A merge of a value of x, picked first, with a value of y that gives the
// value, found from whichever side holds fewer values.
bool ReachTable::findMerge(unsigned x, unsigned y, int value, SolverStep& step) const
{
    const bool fromFirst = parts_[x].count <= parts_[y].count;
    const auto merges = [&](int given) {
        for (const OperationInfo& info : kOperations) {
            if (!operationAllowed(settings_, info.operation))
                continue;
            int other = 0;
            if (fromFirst ? secondFor(y, given, info.operation, value, other)
                          : firstFor(x, given, info.operation, value, other)) {
                const int a = fromFirst ? given : other;
                const int b = fromFirst ? other : given;
                step = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), info.operation,
                        static_cast<std::int16_t>(value)};
                return true;
            }
        }
        return false;
    };
    return firstIn(fromFirst ? x : y, kMin, kMax, merges).has_value();
}

void ReachTable::appendSteps(unsigned part, int value, std::vector<SolverStep>& steps) const
{
    if (std::popcount(part) == 1)
        return;
    for (unsigned x = (part - 1) & part; x != 0; x = (x - 1) & part) {
        const unsigned y = part ^ x;
        SolverStep step{};
        if (known(x) && known(y) && findMerge(x, y, value, step)) {
            appendSteps(x, step.a, steps);
            appendSteps(y, step.b, steps);
            steps.push_back(step);
            return;
        }
    }
}

std::optional<std::vector<SolverStep>> ReachTable::wayTo(std::int16_t value) const
{
    if (size_ == 0 || (complete() && !has(whole_, value)))
        return std::nullopt;
    std::vector<SolverStep> steps;
    appendSteps(whole_, value, steps);
    if (size_ > 1 && steps.empty())
        return std::nullopt;
    if (size_ == 1 && !has(whole_, value))
        return std::nullopt;
    return steps;
}

}  // namespace zivoka
