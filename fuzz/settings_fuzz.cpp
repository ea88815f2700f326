// SPDX-License-Identifier: MIT
// Arbitrary bytes as values.dat, then a game played with choices taken from
// the same bytes: loading keeps the settings in range and never changes the
// file, and no play can break the board.
#include "core/memory_surface.h"
#include "core/program.h"
#include "engine/apply_operation.h"
#include "engine/example_generator.h"
#include "engine/number_picking.h"
#include "settings/settings_file.h"
#include "support/invariants.h"
#include "support/settings_bytes.h"
#include "app/event_router.h"
#include "app/navigation.h"
#include "fuzz_check.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace zivoka;

// The same bytes always give the same game.
class BytesRandom : public RandomSource {
public:
    explicit BytesRandom(std::uint64_t seed) : state_(seed) {}
    void reseed() override { state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL; }
    float next() override
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return unitFloatFromBits(static_cast<std::uint32_t>(state_ >> 32));
    }

private:
    std::uint64_t state_;
};

using zivoka::fuzz::check;

const std::string& workDir()
{
    static const fuzz::WorkDir dir("zivoka-fuzz");
    static const std::string withSeparator = dir.path().string() + "/";
    return withSeparator;
}

std::vector<unsigned char> readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void checkBoard(const Program& program, const MemorySurface& surface)
{
    const std::string problem = test::disagreement(program, surface);
    check(problem.empty(), problem.c_str());
}

// What the input's last byte makes of values.dat once the game has started:
// the file as written, a directory in its place, no file, or a read-only file.
enum class Obstacle { None, Directory, Missing, ReadOnly };

Obstacle obstacleFor(const std::uint8_t* data, std::size_t size)
{
    return size == 0 ? Obstacle::None : static_cast<Obstacle>(data[size - 1] % 4);
}

void place(Obstacle obstacle, const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    switch (obstacle) {
    case Obstacle::Directory:
        fs::remove(path, error);
        fs::create_directory(path, error);
        break;
    case Obstacle::Missing: fs::remove(path, error); break;
    case Obstacle::ReadOnly: fs::permissions(path, fs::perms::owner_read, error); break;
    case Obstacle::None: break;
    }
}

void clear(const std::string& path)
{
    std::error_code error;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, error);
    std::filesystem::remove_all(path, error);
}

// A click on "Записать": the file holds exactly the settings afterwards, or,
// where the save failed and said so, exactly what it held before.
void saveAndCheck(Program& program, MemorySurface& surface, const std::string& path)
{
    const bool regular = std::filesystem::is_regular_file(path);
    const std::vector<unsigned char> before = regular ? readAll(path) : std::vector<unsigned char>{};
    const std::size_t messages = surface.messages().size();
    if (!surface.click(Control::Save))
        return;
    const bool failed = surface.messages().size() > messages;
    check(failed == surface.enabled(Control::Save), "the save button stays enabled exactly after a failure");
    if (failed)
        check(!regular || readAll(path) == before, "a failed save leaves the file as it was");
    else
        check(readAll(path) == test::savedOver(before, program.settings), "a save changes exactly the four settings");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = workDir() + "values.dat";
    clear(path);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const std::vector<unsigned char> before = readAll(path);

    MemorySurface surface;
    std::uint64_t seed = 1469598103934665603ULL;
    for (std::size_t i = 0; i < size; ++i)
        seed = (seed ^ data[i]) * 1099511628211ULL;
    Program program(std::make_unique<BytesRandom>(seed));
    EventRouter router(program, surface);
    program.dataDir = workDir();
    loadSettings(path, program.settings);
    router.redraw();
    check(readAll(path) == before, "loading leaves the file as it was");
    checkBoard(program, surface);
    place(obstacleFor(data, size), path);

    // Every later byte is one click of the player's, on whatever it names.
    // The first byte's top bit answers every message box yes, the exit
    // question included, which ends the game and this input.
    surface.scriptAnswers({});
    surface.setDefaultAnswer(size > 0 && (data[0] & 0x80) != 0 ? kAnswerYes : kAnswerNo);
    newExample(program);
    router.redraw();
    checkBoard(program, surface);
    for (std::size_t i = 0; i < size && i < 4096 && !surface.ended(); ++i) {
        const int choice = data[i];
        const int target = choice >> 3;
        switch (choice & 7) {
        case 0:
        case 1:
        case 2: surface.click(Control::SlotButton, target % kMaxNumberCount); break;
        case 3:
        case 4: surface.click(Control::OperationButton, target % kOperationCount); break;
        case 5: surface.click(Control::Toolbar, target % 6); break;
        case 6: surface.scrollTo(target % 12); break;
        default:
            switch (target % 4) {
            case 0: surface.click(Control::GroupBox, target / 4 % 2); break;
            case 1: surface.click(Control::RangeOption, target / 4 % 3); break;
            case 2: saveAndCheck(program, surface, path); break;
            default: surface.click(Control::AnotherExample); break;
            }
            break;
        }
        checkBoard(program, surface);
    }
    clear(path);
    return 0;
}
