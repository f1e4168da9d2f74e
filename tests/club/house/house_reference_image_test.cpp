#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "characters/photocall.h"
#include "club/house/ceo_team_member.h"
#include "club/house/tm_state_team_task.h"
#include "core/time/schedule_manager.h"
#include "engine/core/file_io.h"
#include "engine/platform/sdl_backend.h"
#include "engine/render/image_codec.h"
#include "engine/render/texture.h"
#include "first_house_fixture.h"
#include "support/headless_drawing.h"
#include "support/reference_image.h"

// The first house of a new game with its members at their morning task, against
// tests/ui/reference/house_morning.png:
//   VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='HouseReferenceImage*'
// The window back end draws the same scene on a virtual display (tests/app/house_window_test.sh).
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 270;

std::filesystem::path reference(const std::string& name = "house_morning") {
    return std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / (name + ".png");
}

class HouseMorningTest : public FirstHouseTest {
  protected:
    void SetUp() override {
        FirstHouseTest::SetUp();
        playsItsDays = true;
    }
    void TearDown() override { rt().setBackend(nullptr); }

    static bool everyMemberSeated() {
        int seated = 0;
        for (auto* member : engine::Runtime::get().findObjectsOfType<house::CEOTeamMember>()) {
            if (!member->GamerDataCEO) continue;
            auto* task = dynamic_cast<house::TMState_TeamTask*>(member->GetState("TeamTask"));
            if (member->GetCurrentStateName() != "TeamTask" || !task || !task->started)
                return false;
            ++seated;
        }
        return seated == 5;
    }

    // The house entered, the season's start answered and the five members at their task.
    void reachTheMorningTask() {
        ASSERT_NO_FATAL_FAILURE(enterFirstHouse());
        ASSERT_TRUE(runUntil([&] {
            first_house::answerHoldingScreens();
            auto* player = first_house::player();
            return player && player->CurrentStateName() == "CEO_Idle" && everyMemberSeated();
        }));
        for (int i = 0; i < 30; ++i)
            rt().frame();
    }

    // The day lived on from its morning task until the clock shows that hour.
    void liveUntilHour(int hour) {
        core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
        ASSERT_TRUE(clock);
        ASSERT_TRUE(runUntil(
            [&] {
                first_house::answerHoldingScreens();
                return clock->CurrentDate().hour() == hour;
            },
            40000));
        for (int i = 0; i < 30; ++i)
            rt().frame();
    }
};

using HouseReferenceImage = HouseMorningTest;

TEST_F(HouseReferenceImage, TheFirstHouseWithItsMembersAtTheirMorningTask) {
    HeadlessDrawing drawing;
    ASSERT_NO_FATAL_FAILURE(drawing.attach(kWidth, kHeight));
    ASSERT_NO_FATAL_FAILURE(reachTheMorningTask());
    expectMatchesReference(drawing.frame(), reference());
    drawing.detach();
}

// The same house as the day goes on: the low sun of the evening, then the lamps of the night.
TEST_F(HouseReferenceImage, TheFirstHouseInTheEveningAndAtNight) {
    HeadlessDrawing drawing;
    ASSERT_NO_FATAL_FAILURE(drawing.attach(kWidth, kHeight));
    ASSERT_NO_FATAL_FAILURE(reachTheMorningTask());
    ASSERT_NO_FATAL_FAILURE(liveUntilHour(18));
    expectMatchesReference(drawing.frame(), reference("house_evening"));
    ASSERT_NO_FATAL_FAILURE(liveUntilHour(1));
    expectMatchesReference(drawing.frame(), reference("house_night"));
    drawing.detach();
}

// A gamer of the club as the portrait rig photographs him for the screens.
TEST_F(HouseReferenceImage, AClubGamersPortrait) {
    HeadlessDrawing drawing;
    ASSERT_NO_FATAL_FAILURE(drawing.attach(kWidth, kHeight));
    ASSERT_NO_FATAL_FAILURE(reachTheMorningTask());
    int gamerId = 0;
    for (auto* member : rt().findObjectsOfType<house::CEOTeamMember>())
        if (member->GamerDataCEO && (!gamerId || member->GetId() < gamerId))
            gamerId = member->GetId();
    ASSERT_NE(gamerId, 0);
    std::shared_ptr<const engine::ui::Sprite> portrait;
    characters::Photocall::GetPhoto(
        gamerId, [&](std::shared_ptr<const engine::ui::Sprite> sprite) { portrait = sprite; },
        true);
    for (int i = 0; i < 600 && !portrait; ++i)
        rt().frame();
    ASSERT_TRUE(portrait && portrait->texture) << "no portrait of gamer " << gamerId;
    expectMatchesReference(*portrait->texture, reference("gamer_portrait"));
    drawing.detach();
}

using HouseWindow = HouseMorningTest;

// Only where a display is offered for it; elsewhere the window cannot open.
TEST_F(HouseWindow, TheWindowBackEndDrawsTheSameMorning) {
    if (!std::getenv("VANTARO_WINDOW_TESTS")) GTEST_SKIP() << "needs a display";
    auto backend = engine::WindowBackend::create("First house", kWidth, kHeight);
    ASSERT_TRUE(backend) << "no window on " << std::getenv("DISPLAY");
    ASSERT_TRUE(backend->drawing()) << "no OpenGL context in the window";
    rt().setBackend(backend.get());
    ASSERT_NO_FATAL_FAILURE(reachTheMorningTask());
    const auto shot = std::filesystem::temp_directory_path() / "vantaro_house_window.png";
    ASSERT_TRUE(backend->saveScreenshot(shot.string()));
    auto bytes = engine::readFile(shot);
    std::filesystem::remove(shot);
    ASSERT_TRUE(bytes);
    engine::Texture frame;
    ASSERT_TRUE(engine::decodeImage(*bytes, frame).ok);
    ASSERT_FALSE(std::getenv("VANTARO_UPDATE_REFERENCES")) << "the headless test writes it";
    // The window's driver rasterises a few edge pixels otherwise (up to one in a thousand).
    expectMatchesReference(frame, reference(), 12, kWidth * kHeight / 1000);
}

}  // namespace
