// A new career played in a real window at the display's size, from the first start through its
// first match day: the same presses as off-screen, laid out and hit-tested at 1920x1080. Only
// where a display is offered for it (tests/app/window_play_through_test.sh starts one).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/runtime.h"
#include "play_through/harness/career_steps.h"
#include "play_through/judged_play_through.h"

namespace {

// The career's steps up to the first match's result left, the window's size checked first.
std::vector<play_through::Step> firstMatchDayInAFullWindow() {
    const auto& career = play_through::careerSteps();
    const auto last = std::find_if(career.begin(), career.end(), [](const auto& step) {
        return step.name == "Next leaves the result";
    });
    std::vector<play_through::Step> steps;
    steps.push_back({"the window fills the 1920x1080 display", play_through::nothing(),
                     [](const play_through::PlayDriver&) {
                         const engine::Backend* backend = engine::Runtime::get().backend();
                         return backend && backend->width() == 1920 && backend->height() == 1080;
                     },
                     120});
    if (last != career.end()) steps.insert(steps.end(), career.begin(), last + 1);
    return steps;
}

TEST(WindowPlayThroughTest, ANewCareerIsPlayedInAWindowThroughItsFirstMatchDay) {
    if (!std::getenv("VANTARO_WINDOW_TESTS")) GTEST_SKIP() << "needs a display";
    const auto steps = firstMatchDayInAFullWindow();
    ASSERT_GT(steps.size(), 50u) << "the career has no step that leaves the first result";
    play_through::playAndJudge(steps, 1, {}, play_through::PlayedIn::Window);
}

}  // namespace
