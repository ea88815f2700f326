// SPDX-License-Identifier: MIT
// A hint: the next step from the board as it is, found by the solver.
#pragma once

#include "core/program.h"
#include "solver.h"

#include <optional>
#include <string>
#include <vector>

namespace zivoka {

// The numbers still on the board, slot by slot.
std::vector<float> liveNumbers(const Program& program);

// The rest of the example's own chain, where the board is still one of its
// stages: the running result and the numbers not yet folded in, however the
// player arranged them. Found at once; empty where the player went another way.
std::optional<std::vector<SolverStep>> chainFromHere(const Program& program);

// The way on from the board as it is: the example's own chain where it
// still fits, else the solver's search.
SolverResult solveBoard(const Program& program);

// What the solver makes of the board, in the player's words.
std::string hintText(const SolverResult& result);

// The player's merge after which the answer could no longer be reached: its
// place in the example's merges, counted from 0. None while it still can be
// reached, or where it never could.
std::optional<std::size_t> moveThatLostIt(const Program& program);

// What a hint needs of the game, copied out of it.
HintQuestion hintQuestion(const Program& program);
// The hint for the question: pure, and so safe to find away from the interface.
HintAnswer answerHint(const HintQuestion& question);

// The player asks for a hint: the search for it is in the state until its
// answer comes, or until a new board makes it unwanted. Nothing before the first example.
void askForHint(Program& program);
// The answer of that search, shown in the hint's box; nothing where the
// search is no longer the one wanted.
void showHintAnswer(Program& program, std::uint32_t search, const HintAnswer& answer);

// With the indicator on and a board on the game panel whose answer is not
// yet known to be reachable or not: the search for that, like a hint's.
void askWhetherSolvable(Program& program);
// That search's answer, shown by the answer; nothing where it is no longer wanted.
void showWhetherSolvable(Program& program, std::uint32_t search, const HintAnswer& answer);

// Asks for the hint and answers it at once, here: in a box titled "Подсказка". Where the answer
// is out of reach and a merge of the player's lost it, the box says which
// and offers to take the merges back to just before it; otherwise the board
// is left as it is. Nothing before the first example.
void showHint(Program& program);
// The offer taken: every merge from the one that lost the answer taken back,
// so that kept merges stay.
void takeBackMovesTo(Program& program, std::size_t kept);

}  // namespace zivoka
