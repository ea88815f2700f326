// SPDX-License-Identifier: MIT
// Test helper: the examples the desktop build deals for a spread of codes,
// every count, operation group and range, and the day's examples of two
// dates, as JSON, so that the browser page's test can check that a code and
// a day open the same example there.
//   example_list_tool > examples.json
#include "core/example_code.h"
#include "core/json_text.h"
#include "app/render_view.h"
#include "core/program.h"
#include "core/random_source.h"
#include "engine/day_examples.h"
#include "engine/example_generator.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace zivoka;

std::string exampleJson(const ExampleCode& code, const std::string& more = "")
{
    Program program(std::make_unique<SeededRandomSource>(1));
    openExample(program, code);
    const View view = renderView(program);
    std::string numbers;
    for (int slot = 0; slot < code.settings.numberCount; ++slot)
        numbers += (slot == 0 ? "" : ",") + jsonString(view.at(Control::NumberLabel, slot).caption);
    return "{\"code\":" + jsonString(codeText(code)) + ",\"numbers\":[" + numbers +
           "],\"answer\":" + jsonString(view.at(Control::Answer).caption) + more + "}";
}

}  // namespace

int main()
{
    std::string json = "[";
    std::uint64_t seed = 0x9E3779B97Full;
    int made = 0;
    for (std::uint8_t count = 3; count <= 10; ++count) {
        for (std::uint8_t groups = 0; groups < 4; ++groups) {
            seed = (seed * 6364136223846793005ull + 1442695040888963407ull);
            const ExampleCode code{{count, static_cast<std::uint8_t>(groups & 1), static_cast<std::uint8_t>(groups >> 1),
                                    static_cast<std::uint8_t>(made % 3)},
                                   (seed >> 20) & ((std::uint64_t{1} << 40) - 1)};
            json += (made++ == 0 ? "\n" : ",\n") + exampleJson(code);
        }
    }
    for (const auto date : {std::chrono::year{2027} / 1 / 1, std::chrono::year{2026} / 12 / 31})
        for (const DayGradeInfo& grade : kDayGrades) {
            const DayExample day{date, grade.grade};
            char typed[16];
            std::snprintf(typed, sizeof typed, "%02u.%02u.%04d", static_cast<unsigned>(date.day()),
                          static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
            json += ",\n" + exampleJson(dayExampleCode(day), ",\"day\":" + jsonString(typed) + ",\"grade\":" +
                                                                 std::to_string(static_cast<int>(grade.grade)) +
                                                                 ",\"label\":" + jsonString(dayExampleWords(day)));
        }
    std::printf("%s\n]\n", json.c_str());
    return 0;
}
