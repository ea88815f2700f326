// SPDX-License-Identifier: MIT
// The player's commands on a whole program: codes that rebuild an example on
// another program, the example of the day, the statistics kept after a verdict.
#include "app/commands.h"
#include "app/local_date.h"

#include "engine/day_examples.h"

#include "app/event_router.h"
#include "app/navigation.h"
#include "app/start_program.h"
#include "app/user_directories.h"
#include "core/memory_surface.h"
#include "core/number_text.h"
#include "core/texts.h"
#include "settings/statistics_file.h"
#include "settings/statistics_text.h"
#include "support/printers.h"
#include "support/replay.h"
#include "support/seeded_random.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace zivoka {
namespace {

// A program in a fresh directory, with its statistics kept there too.
struct Game {
    // The state directory is set before start(), because start() reads the statistics kept there;
    // set later, the program would begin with figures from elsewhere. The process stands in the
    // game's own directory while start() runs, so values.dat is looked for there. The seed fixes
    // the random source, and two games with different seeds share a board only when something
    // other than chance gives it to them.
    explicit Game(std::uint64_t seed) : program{std::make_unique<SeededRandomSource>(seed)}
    {
        program.stateDir = (dir.path() / "state").string();
        test::CurrentDirectory here(dir.path());
        router.start();
    }
    // Takes the first numberCount values, by the settings in force at the moment of the call. A
    // code or an example of the day brings its own settings, so the length follows the example in
    // play and not the player's choice.
    std::vector<float> board() const
    {
        return {program.state.values.begin(), program.state.values.begin() + program.settings.numberCount};
    }

    // The order of the members matters. The directory is made first and removed last, after all
    // that may still use it, and the router comes after the program and the surface because it is
    // built from both.
    test::TempDir dir;
    MemorySurface surface;
    Program program;
    EventRouter router{program, surface};
};

TEST(ExampleCodes, ACopiedExampleOpensTheSameOnAnotherProgramForEverySetting)
{
    // Different seeds: equal boards below can come only from the code carried over the clipboard.
    Game mine(1);
    Game friends(2);
    // Eight counts, four pairs of flags and three ranges make 96 rounds on the same two programs,
    // so each paste also has to replace what the round before left behind.
    for (std::uint8_t count = 3; count <= 10; ++count)
        for (std::uint8_t flags = 0; flags < 4; ++flags)
            for (std::uint8_t range = 0; range < 3; ++range) {
                // The two low bits of flags become the second and third settings: 0 gives 0 and 0,
                // 1 gives 1 and 0, 2 gives 0 and 1, 3 gives 1 and 1.
                mine.program.settings = {count, static_cast<std::uint8_t>(flags & 1), static_cast<std::uint8_t>(flags >> 1), range};
                SCOPED_TRACE(testing::PrintToString(mine.program.settings));
                ASSERT_TRUE(mine.surface.click(Control::Toolbar, indexOf(ToolbarButton::Start)));
                ASSERT_TRUE(mine.surface.give(Command::CopyExample));
                const std::string line = mine.surface.clipboardText();
                ASSERT_NE(line.find(codeText(*mine.program.progress.code)), std::string::npos) << line;
                // The whole copied sentence goes on the clipboard, not the bare code, so pasting
                // has to find the code among the words around it.
                friends.surface.setClipboardText(line);
                ASSERT_TRUE(friends.surface.give(Command::PasteExample));
                EXPECT_EQ(friends.board(), mine.board());
                EXPECT_EQ(friends.program.state.answer, mine.program.state.answer);
                EXPECT_EQ(friends.program.settings, mine.program.settings) << "it plays by the code's settings";
                EXPECT_TRUE(friends.surface.questions().empty()) << "a code on the clipboard opens at once";
            }
}

TEST(ExampleCodes, TheCopiedLineNamesTheNumbersAsDealtAndTheAnswer)
{
    Game game(3);
    game.surface.click(Control::Toolbar, indexOf(ToolbarButton::Start));
    // Taken before the merge below, which changes the values on the board. The copied line has to
    // name these numbers and not what is left of them.
    const std::vector<float> dealt = game.board();
    // Two picks and an operation merge the first two slots, so by the time of the copy the board
    // no longer holds the numbers dealt.
    game.surface.click(Control::SlotButton, 0);
    game.surface.click(Control::SlotButton, 1);
    game.surface.click(Control::OperationButton, 0);
    game.surface.give(Command::CopyExample);
    std::string numbers;
    // The cast to int matters: std::to_string on a float writes six decimals, "5.000000" where the
    // line says "5".
    for (float n : dealt)
        numbers += (numbers.empty() ? "" : ", ") + std::to_string(static_cast<int>(n));
    EXPECT_EQ(game.surface.clipboardText(),
              "Зивока, пример " + codeText(*game.program.progress.code) + ": числа " + numbers + "; ответ " +
                  std::to_string(static_cast<int>(game.program.state.answer)) + ".");
}

TEST(ExampleCodes, PlayingACodeNeitherChangesNorSavesThePlayersSettings)
{
    Game game(4);
    // The settings file as start() left it. The last check compares bytes, so even a save that
    // wrote equal settings in another form would show.
    const auto file = test::readBytes(game.dir.file("values.dat"));
    const Settings own = game.program.settings;
    // The code's settings differ from the player's in play only: nine numbers are dealt while
    // `own` waits aside. The call goes to the program and not through the surface, hence the
    // redraw before the next click.
    openExampleFromText(game.program, codeText({{9, 1, 1, 2}, 77}));
    game.router.redraw();
    EXPECT_EQ(game.program.state.remaining, 9);
    game.surface.click(Control::AnotherExample);  // "Другой пример!"
    EXPECT_EQ(game.program.settings, own) << "the next example is the player's own again";
    EXPECT_EQ(game.program.state.remaining, own.numberCount);
    openExampleFromText(game.program, codeText({{9, 1, 1, 2}, 77}));
    game.router.redraw();
    // The panel is opened while the code's example is still in play, the moment when the borrowed
    // settings could be taken for the player's and shown, or saved, as theirs.
    game.surface.click(Control::Toolbar, indexOf(ToolbarButton::Settings));
    EXPECT_EQ(game.surface.value(Control::CountScroll, 0), own.numberCount) << "the panel shows the player's settings";
    EXPECT_EQ(test::readBytes(game.dir.file("values.dat")), file);
}

TEST(ExampleCodes, ATextThatIsNotACodeSaysSoAndChangesNothing)
{
    Game game(5);
    game.surface.click(Control::Toolbar, indexOf(ToolbarButton::Start));
    // Copies made before the first refusal. Every text in the loop is compared with this same
    // state, so a small change left by one of them would be seen at the next as well.
    const GameState state = game.program.state;
    const Settings settings = game.program.settings;
    const auto lines = game.surface.controlLines();
    for (const char* text : {"", "Z5A1", "hello", "Z2111-00000000-0", "Z5O1-ZZZZZZZZ-Z"}) {
        game.surface.clearMessages();
        // The answer is scripted before the command is given, because the command asks for the
        // text while it runs.
        game.surface.scriptTextAnswers({std::string(text)});
        ASSERT_TRUE(game.surface.give(Command::OpenExample));
        ASSERT_EQ(game.surface.messages().size(), 1u) << text;
        EXPECT_EQ(game.surface.messages()[0].title, texts::kOpenTitle);
        EXPECT_NE(game.surface.messages()[0].text.find(text), std::string::npos);
        EXPECT_EQ(game.program.state.values, state.values);
        EXPECT_EQ(game.program.settings, settings);
        // The controls are compared too: a refusal may open its message but must not redraw the
        // game panel differently.
        EXPECT_EQ(game.surface.controlLines(), lines);
    }
    // With no answer scripted the box is cancelled, which is not the same as a wrong code: no
    // message follows.
    game.surface.clearMessages();
    game.surface.give(Command::OpenExample);  // cancelled
    EXPECT_TRUE(game.surface.messages().empty());
    game.surface.setClipboardText("not a code");
    game.surface.give(Command::PasteExample);
    EXPECT_EQ(game.surface.questions().back(), texts::kOpenPrompt) << "without a code to paste, it asks";
}

// The code a text offers as its example: the word after "например".
std::string codeOffered(std::string_view text)
{
    // Offsets here are bytes, not letters. The eight Cyrillic letters take sixteen bytes in UTF-8,
    // so adding size() lands just behind the word.
    const std::size_t at = text.find("например");
    if (at == std::string_view::npos)
        return "";
    const std::size_t from = text.find_first_not_of(", ", at + std::string_view("например").size());
    const std::size_t end = text.find_first_of(" .,;)", from);
    // If nothing ends the code, `end` is npos and substr takes the rest of the text. If the word
    // is not there at all, the empty result fails the caller's check of the length.
    return std::string(text.substr(from, end - from));
}

// The example the Ctrl+O box offers, and the one its refusal offers again,
// typed as they stand: each opens its example.
TEST(ExampleCodes, TheCodeTheBoxOffersOpens)
{
    for (const char* text : {texts::kOpenPrompt, texts::kBadCode}) {
        SCOPED_TRACE(text);
        const std::string code = codeOffered(text);
        // Checked before a game is set up, so a prompt whose wording no longer fits codeOffered
        // fails here, with the piece it cut out, and not later as a refused code.
        ASSERT_EQ(code.size(), 15u) << "a code of the form the game writes: " << code;
        // A new game for each text, so the second code cannot pass on an example the first one
        // opened.
        Game game(21);
        game.surface.click(Control::Toolbar, indexOf(ToolbarButton::Start));
        game.surface.clearMessages();
        game.surface.scriptTextAnswers({code});
        ASSERT_TRUE(game.surface.give(Command::OpenExample));
        ASSERT_EQ(game.surface.questions().back(), texts::kOpenPrompt);
        EXPECT_EQ(game.surface.messages().size(), 0u)
            << (game.surface.messages().empty() ? "" : game.surface.messages()[0].text);
        ASSERT_TRUE(game.program.progress.code) << code;
        // The code is read and written again, and must come back letter for letter. A code
        // accepted with a letter read as another one would open an example but fail here.
        EXPECT_EQ(codeText(*game.program.progress.code), code) << "written back as it was offered";
        EXPECT_EQ(game.program.settings, game.program.progress.code->settings);
        EXPECT_EQ(game.program.state.remaining, game.program.settings.numberCount);
    }
}

TEST(ExampleOfTheDay, IsTheSameForEveryoneOnADateWhateverTheirSettings)
{
    // The two differ in seed and in settings, the two things that must not reach the example of
    // the day.
    Game one(6);
    Game two(7);
    one.program.settings = {9, 0, 0, 2};
    two.program.settings = {3, 1, 1, 0};
    const auto day = std::chrono::year{2026} / 12 / 22;
    for (const DayGradeInfo& grade : kDayGrades) {
        SCOPED_TRACE(grade.word);
        openDayOfGrade(one.program, {day, grade.grade});
        openDayOfGrade(two.program, {day, grade.grade});
        EXPECT_EQ(one.board(), two.board());
        EXPECT_EQ(one.program.state.answer, two.program.state.answer);
        EXPECT_EQ(one.program.settings, grade.settings) << "played by the grade's own settings";
        EXPECT_EQ(one.program.progress.dayExample, (DayExample{day, grade.grade}));
    }
    // The board of `one` is still that of the last grade in the loop; `two` moves on a day.
    // Without this a generator that ignored the date would pass everything above.
    openDayOfGrade(two.program, {std::chrono::year{2026} / 12 / 23, DayGrade::Hard});
    EXPECT_NE(one.board(), two.board()) << "another date, another example";
    // An ordinary deal ends the day's example: the settings borrowed from the grade go and
    // dayExample is emptied, so a later win is not taken for the day's.
    one.surface.click(Control::Toolbar, indexOf(ToolbarButton::Start));
    EXPECT_EQ(one.program.settings, (Settings{9, 0, 0, 2})) << "the player's own settings come back with the next example";
    EXPECT_FALSE(one.program.progress.dayExample);
}

TEST(ExampleOfTheDay, CtrlDDealsTheFirstNotYetSolvedAndTheLabelSaysWhich)
{
    Game game(8);
    const auto day = std::chrono::year{2027} / 1 / 1;
    // Reads the router's last view, so the program's own functions need a redraw before this tells
    // the truth.
    const auto labelShown = [&] { return game.router.view().at(Control::DayLabel).visible; };
    EXPECT_FALSE(labelShown()) << "hidden on the intro";
    // The date is passed in, so the clock plays no part in which example is dealt.
    openExampleOfTheDay(game.program, day);
    game.router.redraw();
    EXPECT_EQ(game.program.progress.dayExample->grade, DayGrade::Easy);
    EXPECT_TRUE(labelShown());
    EXPECT_EQ(game.router.view().at(Control::DayLabel).caption, "Пример дня, 1 января 2027, лёгкий (1 из 3)");
    // The replay gets its clicks from outside and plays through the surface, so picks and
    // operations take the same way through the router as a player's.
    const test::ReplayClicks clicks{[&](int slot) { return game.surface.click(Control::SlotButton, slot); },
                                    [&](int k) { return game.surface.click(Control::OperationButton, k); }};
    // An empty problem means the example was won. The win also deals the next example, which is
    // why the label is expected to be gone right after it.
    ASSERT_EQ(test::replayExample(game.program, clicks).problem, "");
    EXPECT_FALSE(labelShown()) << "the next example is the player's own";
    openExampleOfTheDay(game.program, day);
    EXPECT_EQ(game.program.progress.dayExample->grade, DayGrade::Medium) << "the easy one is solved";
    // Progress is kept by date: the easy example solved on 1 January does not move 31 December on
    // to its medium one.
    openExampleOfTheDay(game.program, std::chrono::year{2026} / 12 / 31);
    EXPECT_EQ(game.program.progress.dayExample->grade, DayGrade::Easy) << "another day has its own";
}

TEST(ExampleOfTheDay, TodaysThreeWonMakeADayOfTheRunAndAPastDayNeverChangesIt)
{
    Game game(10);
    // Asked of the program once and kept, so the expected records and the date of the first deals
    // come from the same source.
    const auto thisDay = today(game.program);
    const auto win = [&] {
        const test::ReplayClicks clicks{[&](int slot) { return game.surface.click(Control::SlotButton, slot); },
                                        [&](int k) { return game.surface.click(Control::OperationButton, k); }};
        return test::replayExample(game.program, clicks).problem;
    };
    std::uint32_t moves = 0;
    // No grade is named to the program. Ctrl+D has to move on by itself, because each win marks
    // its grade as solved before the next command.
    for (const DayGradeInfo& grade : kDayGrades) {
        game.surface.give(Command::ExampleOfTheDay);
        ASSERT_EQ(game.program.progress.dayExample, (DayExample{thisDay, grade.grade})) << "the first not yet solved";
        // A merge turns two numbers into one, so an example of n numbers is won in n - 1 moves.
        moves += static_cast<std::uint32_t>(grade.settings.numberCount - 1);
        ASSERT_EQ(win(), "");
    }
    // A single record for the three wins: all three bits set, no hint, and the moves of the three
    // examples added together.
    const std::vector<DayRecord> oneDay{{dayNumber(thisDay), kAllThreeSolved, false, moves}};
    EXPECT_EQ(game.program.statistics.days, oneDay);
    EXPECT_EQ(loadStatistics(game.program.stateDir).days, oneDay) << "kept on disk";
    game.surface.clearMessages();
    game.surface.give(Command::Statistics);
    ASSERT_EQ(game.surface.messages().size(), 1u);
    EXPECT_NE(game.surface.messages()[0].text.find("\nДней подряд: 1, лучшая серия дней: 1"), std::string::npos)
        << game.surface.messages()[0].text;

    // A past date opened by its text deals a real example of the day, and the win leaves the
    // records exactly as they were. Otherwise a run of days could be filled in afterwards.
    openExampleFromText(game.program, "01.01.2020");
    ASSERT_TRUE(game.program.progress.dayExample);
    ASSERT_EQ(win(), "");
    EXPECT_EQ(game.program.statistics.days, oneDay) << "a past day is played, never counted";

    // Dealt just before midnight, won just after: it counts for the day it was dealt on.
    const auto yesterday = dateOfDay(dayNumber(thisDay) - 1);
    // The last argument marks the example as one that counts, which the past date typed above did
    // not get. Dealt so, it keeps its own date even though today is already a day later.
    openDayExample(game.program, {yesterday, DayGrade::Hard}, true);
    // Set by hand instead of asking for a hint, since only its way into the record matters here.
    game.program.progress.hinted = true;
    ASSERT_EQ(win(), "");
    ASSERT_EQ(game.program.statistics.days.size(), 2u);
    // Yesterday's record was added last and stands first, so the records are ordered by day and
    // not by the time of the win. Only the third bit, that of the hard grade, is set, and its four
    // moves are those of five numbers.
    EXPECT_EQ(game.program.statistics.days.front(), (DayRecord{dayNumber(yesterday), 0b100, true, 4}));
}

TEST(ExampleOfTheDay, TheResultSharedHoldsNoNumberOfTheBoard)
{
    Game game(11);
    // Nothing of the day is solved yet. The refusal is spoken and the clipboard's id stays 0, so
    // what the player had copied elsewhere is not replaced.
    game.surface.give(Command::ShareResult);
    game.router.redraw();
    EXPECT_EQ(game.router.view().spoken.text, texts::kNothingToShare);
    EXPECT_EQ(game.router.view().clipboard.id, 0u) << "nothing put on the clipboard";

    const auto thisDay = today(game.program);
    // The command names its grade and deals it at once, with the easy and medium ones still
    // unsolved. Hence "1 из 3" in the line although the third grade was won.
    game.surface.give(Command::DayHard);
    // The answer and the code are read before the replay: the win deals another example and both
    // are replaced.
    const float answer = game.program.state.answer;
    const std::string code = codeText(*game.program.progress.code);
    const test::ReplayClicks clicks{[&](int slot) { return game.surface.click(Control::SlotButton, slot); },
                                    [&](int k) { return game.surface.click(Control::OperationButton, k); }};
    ASSERT_EQ(test::replayExample(game.program, clicks).problem, "");
    game.surface.give(Command::ShareResult);
    game.router.redraw();
    const std::string line = game.router.view().clipboard.text;
    // One grade of three does not make the day whole, so there is no run and the line ends at the
    // moves.
    EXPECT_EQ(line, "Зивока, " + dateWords(thisDay) + ": 1 из 3, без подсказок, 4 хода") << "no run of no days";
    EXPECT_TRUE(game.router.view().clipboard.share) << "offered to the system's sharing";
    EXPECT_EQ(line.find(code), std::string::npos);
    EXPECT_EQ(line.find(numberText(answer)), std::string::npos) << line;
    EXPECT_EQ(game.router.view().spoken.text, "Результат скопирован: " + line) << "what was copied is said";
}

TEST(Texts, ACountTakesTheFormOfItsNoun)
{
    // The last two digits decide before the last one does. 21 and 101 end in 1 and take "ход", but
    // 11 and 111 end in 11 and take "ходов"; likewise 2 and 22 take "хода" while 12 takes "ходов".
    const struct {
        std::uint64_t n;
        const char* words;
    } cases[] = {{0, "0 ходов"}, {1, "1 ход"}, {2, "2 хода"}, {4, "4 хода"}, {5, "5 ходов"}, {11, "11 ходов"},
                 {12, "12 ходов"}, {14, "14 ходов"}, {21, "21 ход"}, {22, "22 хода"}, {111, "111 ходов"}, {101, "101 ход"}};
    for (const auto& c : cases)
        EXPECT_EQ(texts::countWithNoun(c.n, "ход", "хода", "ходов"), c.words);
}

TEST(ExampleOfTheDay, ADateTypedForACodeOpensThatDaysExample)
{
    Game game(9);
    // A day after each date below: none of them is still to come.
    game.program.now = [] { return std::chrono::sys_days{std::chrono::year{2028} / 3 / 1} + std::chrono::hours{12}; };
    // Days and months may have one digit and blanks around the date are dropped, but the year
    // needs four digits and nothing may follow it, not even a dot. The calendar is checked as
    // well: 29 February passes for 2028, a leap year, and fails for 2027.
    const struct {
        const char* typed;
        std::optional<std::chrono::year_month_day> date;
    } cases[] = {
        {"31.12.2026", std::chrono::year{2026} / 12 / 31},
        {" 1.1.2027\n", std::chrono::year{2027} / 1 / 1},
        {"29.02.2028", std::chrono::year{2028} / 2 / 29},
        {"29.02.2027", std::nullopt},
        {"32.12.2026", std::nullopt},
        {"31.12.26", std::nullopt},
        {"31-12-2026", std::nullopt},
        {"31.12.2026.", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(parseDate(c.typed), c.date);
        // The example from the row before is forgotten, or a refused date would be judged by what
        // an accepted one left behind.
        game.program.progress.dayExample.reset();
        game.surface.clearMessages();
        openExampleFromText(game.program, c.typed);
        game.router.redraw();
        if (c.date) {
            ASSERT_TRUE(game.program.progress.dayExample);
            EXPECT_EQ(game.program.progress.dayExample->date, *c.date);
        } else {
            EXPECT_FALSE(game.program.progress.dayExample);
            ASSERT_EQ(game.surface.messages().size(), 1u) << "said not to be a code";
        }
    }
}

TEST(Statistics, AVerdictIsRecordedAndKeptAtOnce)
{
    Game game(8);
    game.program.settings.numberCount = 4;
    game.surface.click(Control::Toolbar, indexOf(ToolbarButton::Start));
    const test::ReplayClicks clicks{[&](int slot) { return game.surface.click(Control::SlotButton, slot); },
                                    [&](int k) { return game.surface.click(Control::OperationButton, k); }};
    ASSERT_EQ(test::replayExample(game.program, clicks).problem, "");
    // One example won at the first try gives a single entry under 4, with the run and the best run
    // both at 1. The box further down shows the same figures in words.
    EXPECT_EQ(game.program.statistics.byCount[4], (CountStatistics{1, 1, 0, 1, 1}));
    EXPECT_EQ(loadStatistics(game.program.stateDir), game.program.statistics) << "kept on disk at once";
    game.surface.clearMessages();
    game.surface.give(Command::Statistics);
    ASSERT_EQ(game.surface.messages().size(), 1u);
    EXPECT_EQ(game.surface.messages()[0].text, "4 числа: решено 1 из 1, ошибок 0, серия 1, лучшая серия 1");

    // The second program has already started once on its own directory. It is pointed at the first
    // one's and started again, so the figures it shows can only have come from the disk.
    Game next(9);
    next.program.stateDir = game.program.stateDir;
    test::CurrentDirectory here(next.dir.path());
    next.router.start();
    EXPECT_EQ(next.program.statistics, game.program.statistics) << "read back at the next start";
}

// Plays the example on the board to its end by the moves it was built with:
// "" once it is won, else what went wrong.
std::string finishExampleProblem(Game& game)
{
    // Returns the problem instead of asserting, since a failed ASSERT leaves only the function it
    // stands in. Callers that must stop on a failure assert on the result in their own body.
    const test::ReplayClicks clicks{[&](int slot) { return game.surface.click(Control::SlotButton, slot); },
                                    [&](int k) { return game.surface.click(Control::OperationButton, k); }};
    return test::replayExample(game.program, clicks).problem;
}

// For tests that can go on to their later checks after a failure: the ASSERT ends this function
// and marks the test as failed, but the caller continues.
void finishExample(Game& game)
{
    ASSERT_EQ(finishExampleProblem(game), "");
}

// The statistics' box, as F6 opens it now.
std::string statisticsBox(Game& game)
{
    // Older messages are dropped first, so the last one is the box just opened and not a verdict
    // from before.
    game.surface.clearMessages();
    game.surface.give(Command::Statistics);
    // back() on an empty list is undefined, so a box that did not open gives a text no comparison
    // expects.
    return game.surface.messages().empty() ? "no box" : game.surface.messages().back().text;
}

TEST(Statistics, TwoGamesOpenAtOnceBothCount)
{
    Game one(11);
    Game two(12);
    // The directory is shared only after both have started, and both examples are dealt before
    // either is finished. So the second program has no verdict of the first in memory when it
    // saves.
    two.program.stateDir = one.program.stateDir;
    for (Game* game : {&one, &two}) {
        game->program.settings.numberCount = 3;
        game->surface.click(Control::Toolbar, indexOf(ToolbarButton::Start));
    }
    finishExample(one);
    finishExample(two);
    // Had the second game written its own totals, the file would say 1. It has to add its verdict
    // to what the file holds at that moment, which carries the run to 2 as well.
    EXPECT_EQ(loadStatistics(one.program.stateDir).byCount[3], (CountStatistics{2, 2, 0, 2, 2}))
        << "the second game added its verdict to the first one's";
    EXPECT_EQ(two.program.statistics.byCount[3].finished, 2u) << "and its box shows both";
}

TEST(Statistics, ASaveThatFailsIsToldInTheBoxAndTheVerdictsWaitForTheNext)
{
    Game game(13);
    game.program.settings.numberCount = 3;
    const std::string state = game.program.stateDir;
    // The path of the state directory is taken by a file, so the directory cannot be made and the
    // save fails while the game itself goes on.
    test::writeBytes(state, {'x'});  // a file where the directory should be
    game.surface.click(Control::Toolbar, indexOf(ToolbarButton::Start));
    finishExample(game);
    // The verdict is counted in memory before the save is known to work, so the figures are right
    // and the reason for the failure follows after an empty line.
    EXPECT_EQ(statisticsBox(game), "3 числа: решено 1 из 1, ошибок 0, серия 1, лучшая серия 1\n\n"
                                                "Статистика не сохраняется: на пути файл, а не каталог (" +
                                                    state + ").")
        << "this run's figures stay, and the player learns they are not kept";

    // With the file gone the directory can be made. The next win saves two verdicts, its own and
    // the one that waited, which is why 2 is read back and not 1.
    std::filesystem::remove(state);
    finishExample(game);
    EXPECT_EQ(loadStatistics(state).byCount[3].finished, 2u) << "the verdict that could not be kept, kept now";
    // A save that works clears the earlier problem, so the box is back to its one line.
    EXPECT_EQ(statisticsBox(game), "3 числа: решено 2 из 2, ошибок 0, серия 2, лучшая серия 2");
}

TEST(Statistics, AVerdictWhileAnotherProgramHoldsTheLockIsShownAtOnceAndKeptOnceItIsFree)
{
    Game game(15);
    game.program.settings.numberCount = 3;
    const std::string state = game.program.stateDir;
    // The lock is taken on the directory itself, so it has to exist before the game would have
    // made it.
    std::filesystem::create_directories(state);
    const int holder = ::open(state.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    // flock locks belong to the open file, not to the process. A second open of the same directory
    // conflicts with this one, which lets one process play both programs.
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    game.surface.click(Control::Toolbar, indexOf(ToolbarButton::Start));
    game.surface.clearMessages();
    ::alarm(30);  // a game that waits on the lock never shows its verdict
    finishExample(game);
    ::alarm(0);
    // The alarm has not ended the process, so the win came through while the lock was held. The
    // first message must be the victory, not a complaint about the file.
    ASSERT_FALSE(game.surface.messages().empty());
    EXPECT_EQ(game.surface.messages()[0].title, texts::kVictoryTitle) << "the verdict, at once";
    EXPECT_EQ(statisticsBox(game),
              "3 числа: решено 1 из 1, ошибок 0, серия 1, лучшая серия 1\n\n"
              "Статистика не сохраняется: каталог занят другой программой (" + state + ").");
    EXPECT_EQ(loadStatistics(state).byCount[3].finished, 0u);

    ::close(holder);
    // Closing the descriptor gave the lock up. Opening the box is the next event, and the waiting
    // verdict is saved before the text is made, so the problem is no longer mentioned.
    EXPECT_EQ(statisticsBox(game), "3 числа: решено 1 из 1, ошибок 0, серия 1, лучшая серия 1");
    // Exactly 1: the failed attempts before must not have left the verdict to be added twice.
    EXPECT_EQ(loadStatistics(state).byCount[3].finished, 1u) << "kept at the next event";
}

TEST(Statistics, ADamagedFileIsKeptAsideAndTheBoxSaysWhere)
{
    Game game(16);
    game.program.settings.numberCount = 3;
    const std::string state = game.program.stateDir;
    std::filesystem::create_directories(state);
    Statistics before;
    recordVerdicts(before, std::vector<Verdict>(7, {3, true}));
    // A readable record with 5000 zero bytes after it: the lines in front can still be read, while
    // the file as a whole is not what the game writes.
    const std::string damaged = statisticsText(before) + std::string(5000, '\0');
    test::writeBytes(state + "/statistics", std::vector<unsigned char>(damaged.begin(), damaged.end()));
    game.surface.click(Control::Toolbar, indexOf(ToolbarButton::Start));
    finishExample(game);
    // 7 from the readable part and 1 just won make 8. Starting again from zero would give 1 and
    // lose the seven.
    EXPECT_EQ(loadStatistics(state).byCount[3].finished, 8u) << "the seven examples the file held, and this one";
    // The notice follows the figures and names the copy kept aside, because the new file takes the
    // place of the damaged one.
    EXPECT_EQ(statisticsBox(game),
              "3 числа: решено 8 из 8, ошибок 0, серия 8, лучшая серия 8\n\n"
              "Файл статистики был повреждён: в счёт взято всё, что в нём читалось, а сам он сохранён как " +
                  state + "/statistics.damaged.");
}

TEST(Statistics, ACountThatCanGrowNoFurtherSaysSo)
{
    Statistics full;
    // 4294967295 is the largest value of 32 unsigned bits; one more would wrap round to 0. The
    // report says that the limit is reached, so a count that stands still has its explanation.
    full.byCount[6] = {4294967295u, 4294967295u, 0, 0, 0};
    EXPECT_EQ(statisticsReport(full, 0), "6 чисел: решено 4294967295 из 4294967295, ошибок 0, серия 0, лучшая серия 0"
                                      " (предел счёта: новые примеры не прибавляются)");
}

TEST(Statistics, WithNoDirectoryToKeepThemInTheBoxSaysSo)
{
    Game game(14);
    // Neither variable is given, so there is no directory at all. The win is still counted for
    // this run, and the box names the variables that would help.
    keepStatisticsInStateDirectory(game.program, nullptr, nullptr);
    EXPECT_EQ(game.program.stateDir, "");
    game.program.settings.numberCount = 3;
    game.surface.click(Control::Toolbar, indexOf(ToolbarButton::Start));
    finishExample(game);
    EXPECT_EQ(statisticsBox(game),
              "3 числа: решено 1 из 1, ошибок 0, серия 1, лучшая серия 1\n\n"
              "Статистика не сохраняется: не задан ни XDG_STATE_HOME, ни HOME ($XDG_STATE_HOME/zivoka).");
    // With XDG_STATE_HOME given, the directory is zivoka below it, and HOME is not needed.
    keepStatisticsInStateDirectory(game.program, "/x/state", nullptr);
    EXPECT_EQ(game.program.stateDir, "/x/state/zivoka");
}

// The process's time zone, as TZ gives it, for one test.
class TimeZone {
public:
    // Sets TZ for the life of the object. Tests declare it before the game, so the zone is in
    // force when the game starts and is given back after the game is gone.
    explicit TimeZone(const char* zone)
    {
        // The old value is copied into a string before setenv, since the pointer from getenv may
        // not hold after the variable is changed.
        if (const char* old = std::getenv("TZ"))
            old_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~TimeZone()
    {
        // A variable that was not set is removed again, not left as an empty one, and tzset makes
        // the C library read the change.
        if (old_)
            ::setenv("TZ", old_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    // A copy would put the old zone back when it ended, while the first object still stands for
    // the new one.
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    // Empty when TZ was not set before, which is a different thing from TZ set to an empty text.
    std::optional<std::string> old_;
};

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;
using std::chrono::sys_days;
using std::chrono::year;

// The day is the player's own: by the time zone, not by the clock's UTC.
TEST(ExampleOfTheDay, TodayIsTheDateInThePlayersTimeZone)
{
    const auto newYear = sys_days{year{2027} / 1 / 1};
    // In TZ the sign is turned round: "ZIV-9" is nine hours ahead of UTC and "ZIV+5" five hours
    // behind. In the last row 22:00 UTC on 28 February is 01:00 on the 29th three hours to the
    // east, a date that exists in 2028 because it is a leap year.
    const struct {
        const char* zone;
        std::chrono::sys_seconds moment;
        std::chrono::year_month_day date;
    } cases[] = {
        {"UTC0", newYear - seconds(1), year{2026} / 12 / 31},
        {"UTC0", newYear, year{2027} / 1 / 1},
        // Nine hours east of UTC: its new year comes at 15:00 UTC.
        {"ZIV-9", newYear - hours(9) - seconds(1), year{2026} / 12 / 31},
        {"ZIV-9", newYear - hours(9), year{2027} / 1 / 1},
        {"ZIV-9", newYear + hours(20), year{2027} / 1 / 2},
        // Five hours west: still the old year at 02:00 UTC.
        {"ZIV+5", newYear + hours(2), year{2026} / 12 / 31},
        {"ZIV+5", newYear + hours(5), year{2027} / 1 / 1},
        {"ZIV-3", sys_days{year{2028} / 2 / 28} + hours(22), year{2028} / 2 / 29},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.zone << ", " << c.moment.time_since_epoch().count() << " s");
        const TimeZone zone(c.zone);
        // The function is checked alone first, then through the command with the program's clock
        // set to the same moment. A failure of the second check alone points to the command.
        EXPECT_EQ(localDate(c.moment), c.date);
        Game game(19);
        game.program.now = [&] { return c.moment; };
        game.surface.give(Command::ExampleOfTheDay);
        ASSERT_TRUE(game.program.progress.dayExample);
        EXPECT_EQ(game.program.progress.dayExample->date, c.date) << "Ctrl+D deals the player's today";
    }
}

// A game left open over midnight: Ctrl+D after it deals the new day's first
// example, and its win counts for the new day, as the old day's did for its.
TEST(ExampleOfTheDay, AGameLeftOpenOverMidnightPlaysAndCountsTheNewDay)
{
    const TimeZone zone("ZIV-9");
    Game game(17);
    const auto newYear = year{2027} / 1 / 1;
    const auto oldYear = year{2026} / 12 / 31;
    // Midnight there is 15:00 UTC on 31 December; thirty seconds less gives 14:59:30 UTC. The
    // program's clock holds a reference to this variable, so adding to it moves the game's time
    // without a wait.
    std::chrono::sys_seconds clock = sys_days{newYear} - hours(9) - seconds(30);  // 23:59:30 there
    game.program.now = [&] { return clock; };
    // Taken from the grade's own settings, so the records below still fit if the count of its
    // numbers changes.
    const auto easyMoves = static_cast<std::uint32_t>(dayGradeInfo(DayGrade::Easy).settings.numberCount - 1);

    game.surface.give(Command::ExampleOfTheDay);
    ASSERT_EQ(game.program.progress.dayExample, (DayExample{oldYear, DayGrade::Easy}));
    ASSERT_EQ(finishExampleProblem(game), "");
    clock += minutes(1);  // 00:00:30 on the new day
    game.surface.give(Command::ExampleOfTheDay);
    ASSERT_EQ(game.program.progress.dayExample, (DayExample{newYear, DayGrade::Easy}))
        << "the new day's first, not the old day's second";
    EXPECT_EQ(game.router.view().at(Control::DayLabel).caption, "Пример дня, 1 января 2027, лёгкий (1 из 3)");
    ASSERT_EQ(finishExampleProblem(game), "");
    // Two records of one easy win each. Counted by the day the program was started, they would
    // have become one record with the moves of both.
    const std::vector<DayRecord> both{{dayNumber(oldYear), 0b001, false, easyMoves},
                                      {dayNumber(newYear), 0b001, false, easyMoves}};
    EXPECT_EQ(game.program.statistics.days, both) << "each win counts for its own day";
    EXPECT_EQ(loadStatistics(game.program.stateDir).days, both);

    // Now 01:00:30 on 1 January. The medium example is asked for by its own key, so this command
    // has to look at the clock as well.
    clock += hours(1);
    game.surface.give(Command::DayMedium);
    EXPECT_EQ(game.program.progress.dayExample, (DayExample{newYear, DayGrade::Medium})) << "the grades' keys follow it too";
}

// The day's three, the first solved after a hint: the day stays marked as
// hinted whatever the later ones were, and the line shared once it is whole
// says so and carries no number and no code of any of its boards.
TEST(ExampleOfTheDay, AWholeDayIsSharedWithItsHintAndNothingOfItsBoards)
{
    const TimeZone zone("UTC0");
    Game game(20);
    const auto day = year{2027} / 3 / 14;
    game.program.now = [&] { return sys_days{day} + hours(12); };
    std::vector<std::string> codes;
    std::uint32_t moves = 0;
    for (const DayGradeInfo& grade : kDayGrades) {
        SCOPED_TRACE(grade.word);
        game.surface.give(Command::ExampleOfTheDay);
        ASSERT_EQ(game.program.progress.dayExample, (DayExample{day, grade.grade}));
        // Noted before the win replaces the example, for the search through the shared line at the
        // end.
        codes.push_back(codeText(*game.program.progress.code));
        // Only the easy example gets a hint; the two after it are won without any. The record must
        // still say hinted, so a later win may not clear the mark.
        if (grade.grade == DayGrade::Easy) {
            game.surface.clearMessages();
            ASSERT_TRUE(game.surface.give(Command::Hint));
            ASSERT_EQ(game.surface.messages().size(), 1u);
            ASSERT_EQ(game.surface.messages()[0].title, texts::kHintTitle);
        }
        moves += static_cast<std::uint32_t>(grade.settings.numberCount - 1);
        ASSERT_EQ(finishExampleProblem(game), "");
    }
    const std::vector<DayRecord> whole{{dayNumber(day), kAllThreeSolved, true, moves}};
    EXPECT_EQ(game.program.statistics.days, whole) << "the hint on the first stays the day's";
    EXPECT_EQ(loadStatistics(game.program.stateDir).days, whole);
    // Written out as a number because the shared line is compared whole and says "11 ходов".
    EXPECT_EQ(moves, 11u);

    ASSERT_TRUE(game.surface.give(Command::ShareResult));
    const std::string line = game.surface.clipboardText();
    // All three are solved, so the day is a run of one and the line gains "1 день подряд", which a
    // day only partly solved does not get.
    EXPECT_EQ(line, "Зивока, 14 марта 2027: 3 из 3, с подсказками, 11 ходов, 1 день подряд");
    for (const std::string& code : codes) {
        EXPECT_EQ(line.find(code), std::string::npos) << code;
        // The first four characters are looked for on their own too, because a code cut short
        // would pass the check for the whole one.
        EXPECT_EQ(line.find(code.substr(0, 4)), std::string::npos) << "not even a code's settings: " << code;
    }
    // The box counts the hinted day in the run and notes it in brackets: a hint does not break a
    // run, it is only told.
    EXPECT_NE(statisticsBox(game).find("Дней подряд: 1, лучшая серия дней: 1 (с подсказкой: 1)"), std::string::npos);
}

// A day still to come, by the player's own calendar, is no spoiler: Ctrl+O
// with its date says so and deals nothing; once the day has come it opens.
TEST(ExampleOfTheDay, ADayAfterTodayHasNotComeAndDealsNothing)
{
    const TimeZone zone("ZIV-9");
    Game game(23);
    std::chrono::sys_seconds clock = sys_days{year{2027} / 1 / 1} - hours(9) - seconds(30);  // 23:59:30 on 31 December there
    game.program.now = [&] { return clock; };
    game.surface.click(Control::Toolbar, indexOf(ToolbarButton::Start));
    const std::vector<float> board = game.board();
    // The count of deals is compared beside the board, so a new deal would be noticed even if its
    // numbers were the same.
    const std::uint32_t dealt = game.program.examplesDealt;
    const struct {
        const char* typed;
        // The dates still to come stand first in the table. Their checks need the board and the
        // count untouched, and an accepted date deals a new example.
        bool comes;
    } cases[] = {{"1.1.2027", false}, {"31.12.2027", false}, {"1.1.2028", false}, {"31.12.2026", true}, {"30.12.2026", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        game.surface.clearMessages();
        // The date goes in through the Ctrl+O box, the same place as a code, so the refusal
        // carries that box's title.
        game.surface.scriptTextAnswers({c.typed});
        ASSERT_TRUE(game.surface.give(Command::OpenExample));
        if (c.comes) {
            ASSERT_TRUE(game.program.progress.dayExample);
            EXPECT_TRUE(game.surface.messages().empty());
            // An accepted date has replaced the example, so the checks that nothing changed are
            // passed over.
            continue;
        }
        ASSERT_EQ(game.surface.messages().size(), 1u);
        EXPECT_EQ(game.surface.messages()[0].text,
                  texts::fill(texts::kDayNotYet, {dateWords(*parseDate(c.typed))}));
        EXPECT_EQ(game.surface.messages()[0].title, texts::kOpenTitle);
        EXPECT_EQ(game.board(), board) << "the example in play stays";
        EXPECT_EQ(game.program.examplesDealt, dealt);
        EXPECT_FALSE(game.program.progress.dayExample);
    }
    // One minute more and the date refused first in the table is today. The same text is typed
    // again, so only the clock can make the difference.
    clock += minutes(1);  // 00:00:30 on 1 January there
    game.surface.clearMessages();
    game.surface.scriptTextAnswers({"1.1.2027"});
    ASSERT_TRUE(game.surface.give(Command::OpenExample));
    EXPECT_TRUE(game.surface.messages().empty());
    EXPECT_EQ(game.program.progress.dayExample, (DayExample{year{2027} / 1 / 1, DayGrade::Easy})) << "today has come";
}

// Today's three solved, Ctrl+D deals none of them again: a box says the day
// is done, with its run, and when the next come; after midnight it deals them.
TEST(ExampleOfTheDay, CtrlDOnADayWhoseThreeAreSolvedSaysSoAndDealsNothing)
{
    const TimeZone zone("UTC0");
    Game game(24);
    const auto day = year{2027} / 5 / 9;
    // Noon, so that twelve hours later it is exactly midnight.
    std::chrono::sys_seconds clock = sys_days{day} + hours(12);
    game.program.now = [&] { return clock; };
    for (const DayGradeInfo& grade : kDayGrades) {
        SCOPED_TRACE(grade.word);
        game.surface.clearMessages();
        ASSERT_TRUE(game.surface.give(Command::ExampleOfTheDay));
        EXPECT_TRUE(game.surface.messages().empty()) << "a grade still to solve is dealt without a word";
        ASSERT_EQ(game.program.progress.dayExample, (DayExample{day, grade.grade}));
        ASSERT_EQ(finishExampleProblem(game), "");
    }
    // Taken after the third win, which has already dealt the player's next example. It is that
    // example which has to stay when Ctrl+D finds nothing left.
    const std::vector<float> board = game.board();
    const std::uint32_t dealt = game.program.examplesDealt;
    game.surface.clearMessages();
    ASSERT_TRUE(game.surface.give(Command::ExampleOfTheDay));
    ASSERT_EQ(game.surface.messages().size(), 1u);
    // The run counts today already, since its third example was won before the box was asked for.
    EXPECT_EQ(game.surface.messages()[0].text,
              "Все три примера дня на 9 мая 2027 решены. Следующие появятся в полночь. Дней подряд: 1.");
    EXPECT_EQ(game.surface.messages()[0].title, texts::kExampleOfTheDayItem);
    EXPECT_EQ(game.program.examplesDealt, dealt) << "nothing dealt";
    EXPECT_EQ(game.board(), board);

    // Exactly 00:00 on 10 May, the first moment of the new day, so midnight itself has to belong
    // to the day it begins.
    clock += hours(12);  // midnight
    game.surface.clearMessages();
    ASSERT_TRUE(game.surface.give(Command::ExampleOfTheDay));
    EXPECT_TRUE(game.surface.messages().empty());
    EXPECT_EQ(game.program.progress.dayExample, (DayExample{year{2027} / 5 / 10, DayGrade::Easy}));
}

// The level in use is shown, with its keys, on every example it dealt and on
// no other: "Как в настройках", a code's example and a day's show nothing.
TEST(Labels, TheLevelInUseIsShownOnlyOnTheExamplesItDealt)
{
    Game game(26);
    // Redraws first, since the label is read from the router's view. "hidden" stands for a label
    // not shown, whatever caption it may still hold.
    const auto label = [&] {
        game.router.redraw();
        const ElementView& shown = game.router.view().at(Control::LevelLabel);
        return shown.visible ? shown.caption : std::string("hidden");
    };
    game.surface.click(Control::Toolbar, indexOf(ToolbarButton::Start));
    EXPECT_EQ(label(), "hidden") << "as in the settings: the board as it always was";
    // Choosing a level changes the deals to come. The board in play was dealt before it, so the
    // label waits for the next Start.
    ASSERT_TRUE(game.surface.give(Command::LevelHard));
    EXPECT_EQ(label(), "hidden") << "the example in play was not dealt by it";
    game.surface.click(Control::Toolbar, indexOf(ToolbarButton::Start));
    EXPECT_EQ(label(), "Сложность «Трудный»: Ctrl+Alt+0…3");
    ASSERT_TRUE(game.surface.give(Command::LevelEasy));
    game.surface.click(Control::AnotherExample);
    EXPECT_EQ(label(), "Сложность «Лёгкий»: Ctrl+Alt+0…3");
    // The code of an example the level dealt, opened again as text. It is the same example with
    // the same settings and the label is gone, so the label goes by how the example came and not
    // by what it is.
    const std::string code = codeText(*game.program.progress.code);
    openExampleFromText(game.program, code);
    EXPECT_EQ(label(), "hidden") << "a code names its example, whatever the level";
    ASSERT_TRUE(game.surface.give(Command::DayEasy));
    EXPECT_EQ(label(), "hidden") << "a day's example is the same for everyone";
    // Neither the code nor the day's example switched the level off: the next ordinary deal uses
    // it again and names it.
    game.surface.click(Control::Toolbar, indexOf(ToolbarButton::Start));
    EXPECT_EQ(label(), "Сложность «Лёгкий»: Ctrl+Alt+0…3");
    ASSERT_TRUE(game.surface.give(Command::LevelAsSettings));
    game.surface.click(Control::Toolbar, indexOf(ToolbarButton::Start));
    EXPECT_EQ(label(), "hidden");
}

// After "ОШИБКА" the next example names F9 for the second try, until its
// first merge, the next example, or the lost one brought back.
TEST(Labels, AfterALossTheNextExampleNamesTheSecondTryUntilItIsPlayedOn)
{
    Game game(27);
    // The caption is checked each time the label is visible, so the steps below need to ask only
    // whether it is shown.
    const auto shown = [&] {
        game.router.redraw();
        const ElementView& label = game.router.view().at(Control::SecondTryLabel);
        EXPECT_TRUE(!label.visible || label.caption == "Вторая попытка: F9") << label.caption;
        return label.visible;
    };
    const auto lose = [&] {
        const test::ReplayClicks clicks{[&](int slot) { return game.surface.click(Control::SlotButton, slot); },
                                        [&](int k) { return game.surface.click(Control::OperationButton, k); }};
        // The replay goes right up to its last step and misses there, which ends the example with
        // a loss.
        return test::replayExample(game.program, clicks, test::LastStep::Wrong).problem;
    };
    // Two picks and an operation; && stops at the first click refused, so true means the merge was
    // really made.
    const auto merge = [&] {
        return game.surface.click(Control::SlotButton, 0) && game.surface.click(Control::SlotButton, 1) &&
               game.surface.click(Control::OperationButton, 0);
    };
    game.surface.click(Control::Toolbar, indexOf(ToolbarButton::Start));
    EXPECT_FALSE(shown()) << "no loss yet";
    ASSERT_EQ(finishExampleProblem(game), "");
    EXPECT_FALSE(shown()) << "after a win";

    ASSERT_EQ(lose(), "");
    // The lost example is kept apart from the one now on the board. F9 depends on it, while the
    // label depends on what was done since.
    ASSERT_TRUE(game.program.lostExample);
    EXPECT_TRUE(shown()) << "on the next example, untouched";
    ASSERT_TRUE(game.surface.click(Control::SlotButton, 0));
    EXPECT_TRUE(shown()) << "a pick is no merge";
    // Drops the pick, so that merge() begins with no slot chosen.
    game.surface.escape();
    ASSERT_TRUE(merge());
    EXPECT_FALSE(shown()) << "played on";
    // After the undo the board looks untouched again. The label stays away, so it cannot go by the
    // look of the board or by an empty list of moves.
    ASSERT_TRUE(game.surface.give(Command::Undo));
    EXPECT_FALSE(shown()) << "the merge taken back: the example was played on all the same";

    game.surface.click(Control::AnotherExample);
    EXPECT_FALSE(shown()) << "another example";
    // The label and F9 end at different times: a further example hides the name but does not throw
    // the lost one away.
    ASSERT_TRUE(game.program.lostExample) << "F9 still works";

    ASSERT_EQ(lose(), "");
    EXPECT_TRUE(shown());
    ASSERT_TRUE(game.surface.give(Command::ReturnLostExample));
    EXPECT_FALSE(shown()) << "the lost example is back";
}

// Whether a text holds only letters, digits, spaces and punctuation, Latin
// or Cyrillic: nothing a screen reader spells out as a picture's name.
bool plainWords(const std::string& text)
{
    for (std::size_t at = 0; at < text.size(); ++at) {
        // char may be signed, and then the bytes of Cyrillic letters would be negative and fail
        // every comparison with 0xd0.
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x20 && byte < 0x7f)
            continue;
        // Two bytes from U+0400 to U+04FF: D0 or D1, then a continuation byte.
        if ((byte == 0xd0 || byte == 0xd1) && at + 1 < text.size() && (static_cast<unsigned char>(text[at + 1]) & 0xc0) == 0x80) {
            // Steps over the second byte, which alone would be refused. "х" is D1 85 and passes as
            // a pair; "«" is C2 AB and is refused at its first byte, as an emoji or a line break
            // is.
            ++at;
            continue;
        }
        return false;
    }
    return true;
}

// The line shared says what help the day's examples took: a hint, a
// solution shown before the win, a win on a second try; "без подсказок"
// only where there was neither hint nor solution; no run of no days.
TEST(ExampleOfTheDay, TheSharedLineSaysEveryHelpTakenAndNoRunOfNoDays)
{
    const TimeZone zone("UTC0");
    const auto day = year{2027} / 5 / 9;
    enum class Help { None, Hint, Solution, SecondTry, SolutionThenSecondTry };
    const struct {
        const char* name;
        Help help;
        // A hint and a solution shown are told apart, and "без подсказок" stays out as soon as
        // either was used. A second try alone does not remove it, since it tells how the win came
        // and not what was shown.
        const char* words;  // between "1 из 3, " and the merges
    } cases[] = {
        {"none", Help::None, "без подсказок"},
        {"a hint", Help::Hint, "с подсказками"},
        {"the solution shown", Help::Solution, "с показом решения: 1"},
        {"a second try", Help::SecondTry, "без подсказок, со второй попытки: 1"},
        {"the solution shown, then lost and won again", Help::SolutionThenSecondTry,
         "с показом решения: 1, со второй попытки: 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game game(25);
        game.program.now = [&] { return sys_days{day} + hours(12); };
        ASSERT_TRUE(game.surface.give(Command::DayEasy));
        if (c.help == Help::Hint) {
            ASSERT_TRUE(game.surface.give(Command::Hint));
        }
        // The solution is shown before the loss, so in the last case it belongs to the example
        // that F9 brings back and has to survive the loss.
        if (c.help == Help::Solution || c.help == Help::SolutionThenSecondTry) {
            game.surface.clearMessages();
            game.surface.pressKey(Control::Answer);
            ASSERT_EQ(game.surface.messages().size(), 1u);
            ASSERT_EQ(game.surface.messages()[0].title, texts::kSolutionTitle);
        }
        if (c.help == Help::SecondTry || c.help == Help::SolutionThenSecondTry) {
            const test::ReplayClicks clicks{[&](int slot) { return game.surface.click(Control::SlotButton, slot); },
                                            [&](int k) { return game.surface.click(Control::OperationButton, k); }};
            ASSERT_EQ(test::replayExample(game.program, clicks, test::LastStep::Wrong).problem, "");
            ASSERT_TRUE(game.surface.give(Command::ReturnLostExample));
            // The lost example comes back with its merges made. They are undone to the start,
            // because the replay plays an example from the beginning. Should an undo be refused,
            // the ASSERT leaves the test, so the loop cannot run for ever.
            while (!game.program.progress.undo.empty()) {
                ASSERT_TRUE(game.surface.give(Command::Undo));
            }
            ASSERT_TRUE(game.program.progress.secondTry);
        }
        ASSERT_EQ(finishExampleProblem(game), "");
        const std::optional<DayRecord> record = dayRecordOf(game.program, day);
        ASSERT_TRUE(record);
        ASSERT_TRUE(game.surface.give(Command::ShareResult));
        const std::string line = game.surface.clipboardText();
        // The moves are taken from the record, so the line has to agree with what was counted, and
        // the noun with its number.
        EXPECT_EQ(line, "Зивока, 9 мая 2027: 1 из 3, " + std::string(c.words) + ", " +
                            texts::countWithNoun(record->moves, "ход", "хода", "ходов"));
        EXPECT_TRUE(plainWords(line)) << line;
        // The record read from disk must equal the one in memory, with the solutions shown and the
        // second tries among its fields.
        EXPECT_EQ(loadStatistics(game.program.stateDir).days, std::vector<DayRecord>{*record}) << "kept as it was played";
    }
}

// Once a save has failed, the next ones try without waiting: a lock held for
// good costs an event nothing more, and once it is free the verdict is kept.
TEST(Statistics, OnceASaveFailedTheNextOnesDoNotWaitOnTheLock)
{
    using Clock = std::chrono::steady_clock;
    Game game(18);
    const std::string state = game.program.stateDir;
    std::filesystem::create_directories(state);
    const int holder = ::open(state.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    // The verdict is put in by hand: only the saving is tested, and no example has to be played
    // for it.
    game.program.unsavedVerdicts = {{3, true}};
    ::alarm(30);  // a save that blocks on the lock would wait for ever
    // A steady clock, so a change of the system's time during the test cannot make the wait look
    // shorter or longer.
    const Clock::time_point start = Clock::now();
    keepStatistics(game.program);
    // With no earlier failure the save is worth a short wait, since another game usually holds the
    // lock only for a moment.
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(50)) << "the first save waits the game's patience";
    ASSERT_FALSE(game.program.statisticsProblem.empty());

    // The lock freed half a second after the next save begins: a save that
    // waited on it, with all the patience it is given, would take it.
    std::thread release([holder] {
        // Half a second is far less than the minute allowed below. A save that waited would get
        // the lock and succeed, so its failure shows that it did not wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ::close(holder);
    });
    keepStatistics(game.program, minutes(1));
    // Noted before the join and checked after it: the thread is joined whatever the result,
    // because destroying one still running ends the process.
    const bool keptByWaiting = game.program.statisticsProblem.empty();
    release.join();
    ::alarm(0);
    EXPECT_FALSE(keptByWaiting) << "after a failed save, the next one tries once, without waiting";
    // The verdict is still there, and there once: a failed save neither drops it nor adds it
    // again.
    EXPECT_EQ(game.program.unsavedVerdicts.size(), 1u) << "and keeps the verdict for later";

    // The thread has been joined, so the lock is certainly free. The single try is enough now, and
    // the verdict is written once although this was its third attempt.
    keepStatistics(game.program, minutes(1));
    EXPECT_EQ(game.program.statisticsProblem, "");
    EXPECT_EQ(loadStatistics(state).byCount[3].finished, 1u) << "kept, once, as soon as the lock is free";
}

TEST(Commands, ThoseOfTheGamePanelWaitForIt)
{
    Game game(10);
    // give() returns false for a command that cannot be used now. These four need an example in
    // play, and a game just started shows the intro.
    for (Command command : {Command::Undo, Command::Redo, Command::Hint, Command::CopyExample})
        EXPECT_FALSE(game.surface.give(command));
    EXPECT_TRUE(game.surface.give(Command::Statistics));
    // With nothing played yet the box still opens and says so, where it would otherwise list the
    // counts.
    EXPECT_EQ(game.surface.messages().back().text, texts::kNoStatistics);
    game.surface.scriptTextAnswers({});
    EXPECT_TRUE(game.surface.give(Command::ExampleOfTheDay)) << "the example of the day starts from anywhere";
    // The command has to open the game panel itself, as no Start was pressed before it.
    EXPECT_TRUE(game.surface.visible(Control::GamePanel));
}

}  // namespace
}  // namespace zivoka
