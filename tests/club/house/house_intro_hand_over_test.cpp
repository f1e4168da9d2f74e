#include <memory>

#include "core/camera/game_mode_camera_manager.h"
#include "core/time/schedule_manager.h"
#include "engine/world/camera.h"
#include "first_house_fixture.h"

namespace {

// A new club's first house entered while its intro still flies over it.
class HouseIntroHandOverTest : public FirstHouseTest {
  protected:
    void SetUp() override {
        FirstHouseTest::SetUp();
        waitsOutTheIntro = false;
    }
    static core::GameMode_CameraManager* cameras() { return core::GM::Get()->CameraManager(); }
    static int hour() { return core::ScheduleManager::Instance->CurrentDate().hour(); }
};

// A screen closed over the flight brings the flow back to the house before the intro ends: the
// intro still jumps the clock to the morning and hands the camera over.
TEST_F(HouseIntroHandOverTest, AScreenClosedDuringTheFlightLeavesTheIntroItsSteps) {
    ASSERT_NO_FATAL_FAILURE(enterFirstHouse());
    ASSERT_TRUE(cameras()->IntroHouseStarted());
    ASSERT_EQ(hour(), 0);
    first_house::player()->ManageEvent(std::make_shared<core::StopTaskEvent>());
    for (int i = 0; i < 3; ++i)
        rt().frame();
    EXPECT_TRUE(cameras()->IntroHouseStarted()) << "the closed screen cut the intro short";

    ASSERT_TRUE(runUntil(first_house::introOver));
    EXPECT_EQ(hour(), 10);
    engine::Camera* house = cameras()->ActiveCamera()->myCamera.get();
    EXPECT_TRUE(house && house->isActiveAndEnabled());
}

}  // namespace
