// SPDX-License-Identifier: MIT
// Which values each part of a board can be merged into: for every subset of
// the live numbers, the set of 16-bit values that merging all of them can end
// on, under exactly the rules the board offers. Neither which slot keeps a
// result nor the order of independent merges changes which values a set of
// numbers can make, so a board of ten numbers has 1,023 parts to know, and
// the answer is within reach exactly when some split of the whole board into
// two parts gives it. Complete where a search with a budget is not.
#pragma once

#include "core/settings.h"
#include "solver_step.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

namespace zivoka {

class ReachTable {
public:
    // At most ten numbers. With largestPart below their count only the parts
    // of at most that many numbers are known: a table that is quick to build
    // and finds most ways, but proves nothing.
    ReachTable(const std::vector<std::int16_t>& numbers, const Settings& settings, int largestPart = kMaxNumberCount);

    // Whether the table knows every part, the whole board included.
    bool complete() const { return largestPart_ >= size_; }

    // Whether merging all the numbers can end on the value; for a table
    // that is not complete, whether it can in a way the table knows.
    bool reaches(std::int16_t value) const { return wayTo(value).has_value(); }

    // One way to end on the value, merge by merge from the numbers, each
    // merge of two numbers on the board at its turn; none when the table
    // knows of none.
    std::optional<std::vector<SolverStep>> wayTo(std::int16_t value) const;

    // The values a part can end on (by the mask of its numbers' places), for the tests.
    std::vector<std::int16_t> valuesOf(unsigned part) const;

private:
    // The first and last words of a bit set that hold a value.
    struct Words {
        int low = 0;
        int high = -1;
    };
    struct Part {
        Words words;
        Words negatedWords;
        int count = 0;
        bool hasEven = false;
        bool hasOdd = false;
        bool hasPositive = false;
    };

    std::uint64_t* bits(unsigned part) { return &bits_[static_cast<std::size_t>(part) * kWords]; }
    const std::uint64_t* bits(unsigned part) const { return &bits_[static_cast<std::size_t>(part) * kWords]; }
    std::uint64_t* negated(unsigned part) { return &negated_[static_cast<std::size_t>(part) * kWords]; }
    const std::uint64_t* negated(unsigned part) const { return &negated_[static_cast<std::size_t>(part) * kWords]; }
    bool has(unsigned part, int value) const;
    bool holdsAll(unsigned part, int low, int high) const;
    template <class Visit>
    void forEachIn(unsigned part, int low, int high, Visit visit) const;
    template <class Holds>
    std::optional<int> firstIn(unsigned part, int low, int high, Holds holds) const;

    void build(unsigned part);
    void finish(unsigned part);
    void addSums(unsigned into, unsigned x, unsigned y);
    void addDifferences(unsigned into, unsigned x, unsigned y);
    void addProducts(unsigned into, unsigned x, unsigned y);
    void addQuotients(unsigned into, unsigned x, unsigned y);
    void addPowers(unsigned into, unsigned x, unsigned y);
    void addRoots(unsigned into, unsigned x, unsigned y);
    void orShifted(unsigned into, const std::uint64_t* source, Words from, int shift, int low, int high);
    void set(unsigned part, int value);

    // The merge of a value of x with a value of y that gives the value, if any.
    bool findMerge(unsigned x, unsigned y, int value, SolverStep& step) const;
    bool secondFor(unsigned y, int a, Operation operation, int value, int& b) const;
    bool firstFor(unsigned x, int b, Operation operation, int value, int& a) const;
    bool known(unsigned part) const { return std::popcount(part) <= largestPart_; }
    void appendSteps(unsigned part, int value, std::vector<SolverStep>& steps) const;

    static constexpr int kOffset = 32768;
    static constexpr int kWords = 65536 / 64;
    static constexpr int kLargestRootDegree = 15;
    // Sums and differences see this often whether their whole range is filled already.
    static constexpr int kShiftsBetweenChecks = 16;  // 2^15 is past 16 bits: beyond it only 0 and 1 have roots

    int size_ = 0;
    int largestPart_ = 0;
    unsigned whole_ = 0;
    Settings settings_;
    bool mulDiv_ = false;
    bool rootPow_ = false;
    std::vector<std::uint64_t> bits_;
    std::vector<std::uint64_t> negated_;
    std::vector<Part> parts_;
    // rootOf_[degree][t]: what the board's root of t^degree gives, -1 where none.
    std::vector<std::vector<int>> rootOf_;
};

}  // namespace zivoka
