/*
 * Checks how the clock's time of day becomes a position in the looping day animation, and how the
 * controller moves there. The position is the elapsed fraction of the day shifted by a half, so
 * noon is 0 and midnight 0.5. Tests set the date on the shared clock and then send an event: a
 * tick gives the controller a new aim to glide to over the next frames, while a scene load or a
 * hard jump puts it there at once.
 */
#include <gtest/gtest.h>

#include <memory>

#include "base/events/event_manager.h"
#include "base/game_type.h"
#include "core/scene/scene_loaded_event.h"
#include "core/time/schedule_manager.h"
#include "engine/core/runtime.h"
#include "engine/world/animator.h"
#include "support/running_game.h"
#include "view/lighting/day_light_controller.h"

using core::GameDate;
using core::GameMode_EventManager;
using core::ScheduleManager;
using view::DayLightController;

namespace {

// A loaded game with a stopped clock and a day-cycle object: an animator with the cycle state
// and the controller beside it, initialised.
class DayLightTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Runtime::get().setFixedDelta(1.0f / 60);
        ASSERT_NE(startRunningGame(), nullptr);
        // The clock may already exist after the game has started; if not, it is made here, and one
        // frame is run for its Init routine.
        if (!ScheduleManager::Instance) {
            auto* made = ScheduleManager::CreatePersistent();
            made->startRoutine(made->Init());
            engine::Runtime::get().frame();
        }
        clock = ScheduleManager::Instance.get();
        ASSERT_NE(clock, nullptr);
        auto* object = engine::GameObject::create("Day_Cycle");
        animator = object->addComponent<engine::Animator>();
        engine::AnimatorState state;
        state.name = DayLightController::kHouseAnimation;
        state.length = 24;
        state.loop = true;
        animator->addState(state);
        controller = object->addComponent<DayLightController>();
        controller->startRoutine(controller->Init());
        engine::Runtime::get().frame();
    }

    // Counts minutes from the same base day in each call, so 18:00 is 1080 minutes, and going from
    // 23:55 to 0:00 sets the date back instead of on to the next day.
    void setTime(int hour, int minute) {
        clock->setCurrentDate(GameDate::startDate().addDays(3).addMinutes(hour * 60 + minute));
    }
    // The date is set first because the event carries the clock's current date.
    void tick(int hour, int minute) {
        setTime(hour, minute);
        core::TimeTickEvent event(clock->CurrentDate());
        GameMode_EventManager::TriggerEvent(event);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine::Runtime::get().frame();
    }

    ScheduleManager* clock = nullptr;
    engine::Animator* animator = nullptr;
    DayLightController* controller = nullptr;
};

TEST_F(DayLightTest, TheTimeOfDayMapsOntoTheCycleWithNoonAtZero) {
    struct Case {
        int hour, minute;
        float position;
    };
    // Worked for 6:00: 360 / 1440 + 0.5 = 0.75. For 18:00 the sum is 1.25 and the whole part drops
    // out, which leaves 0.25.
    for (const Case& c : {Case{0, 0, 0.5f}, Case{12, 0, 0}, Case{18, 0, 0.25f}, Case{6, 0, 0.75f},
                          Case{23, 55, 0.5f - 5.0f / 1440}}) {
        setTime(c.hour, c.minute);
        EXPECT_NEAR(DayLightController::DayTimeToAnimation(), c.position, 1e-4)
            << c.hour << ":" << c.minute;
    }
}

TEST_F(DayLightTest, TheClubAndProModesPlayTheTeamHouseCycle) {
    struct Case {
        core::GameType type;
        const char* animation;
    };
    for (const Case& c : {Case{core::GameType::HISTORY, DayLightController::kHouseAnimation},
                          Case{core::GameType::CEO_MODE, DayLightController::kTeamHouseAnimation},
                          Case{core::GameType::PRO_MODE, DayLightController::kTeamHouseAnimation},
                          Case{core::GameType::CEO_MATCH, DayLightController::kHouseAnimation}}) {
        core::CurrentGameType::set(c.type);
        auto* other = engine::GameObject::create("Other_Cycle")->addComponent<DayLightController>();
        // No frame runs before the check, so the name must be chosen in the first step of Init;
        // this object also has no animator beside the controller.
        other->startRoutine(other->Init());
        EXPECT_EQ(other->animationName, c.animation) << static_cast<int>(c.type);
    }
    EXPECT_EQ(animator->speed, 0);
}

TEST_F(DayLightTest, ASceneLoadAndAHardJumpShowTheClockAtOnce) {
    setTime(18, 0);
    core::SceneLoadedEvent loaded;
    GameMode_EventManager::TriggerEvent(loaded);
    EXPECT_NEAR(controller->currentAnimation, 0.25f, 1e-4);
    EXPECT_NEAR(animator->normalizedTime(), 0.25f, 1e-3);
    EXPECT_EQ(animator->currentState(), DayLightController::kHouseAnimation);

    // 18:00 plus six hours is midnight, position 0.5. Position, aim and previous aim must agree
    // afterwards, or the next frames would still glide.
    clock->AddHoursHard(6, true);
    EXPECT_NEAR(controller->currentAnimation, 0.5f, 1e-4);
    EXPECT_NEAR(controller->animationDestiny, 0.5f, 1e-4);
    EXPECT_NEAR(controller->previousAnimationDestiny, 0.5f, 1e-4);
    EXPECT_EQ(animator->speed, 0);
}

TEST_F(DayLightTest, ATickSnapsToTheOldAimAndGlidesAtTheClocksPace) {
    clock->resetTimeMultiplier(1);
    // Five game minutes pass in each half second, so the glide's pace is 5 / 1440 / 0.5, about
    // 0.0069 of the cycle per second.
    ScheduleManager::TickTimeInMinutesBase = 5;
    ScheduleManager::TimeToTickInSeconds = 0.5f;
    tick(13, 0);
    // Puts the animation at 13:00, which is 1/24. The tick to 19:00 then starts from this old aim,
    // hence the expected start of 1/24.
    controller->ForceFastUpdate();
    tick(19, 0);  // far ahead, so the glide runs the whole second
    const float start = controller->currentAnimation;
    EXPECT_NEAR(start, 1.0f / 24, 1e-4);
    frames(60);
    EXPECT_NEAR(controller->currentAnimation - start, 5.0f / 1440 / 0.5f, 2e-4);
    EXPECT_NEAR(animator->normalizedTime(), controller->currentAnimation, 2e-3);

    // The next tick snaps to where this one aimed, not to where the glide got.
    tick(19, 5);
    // 19:00 lies at 0.25 + 1/24, about 0.292, while the glide had only reached about 0.049 after
    // its second.
    EXPECT_NEAR(controller->currentAnimation, 0.25f + 1.0f / 24, 1e-4);
}

TEST_F(DayLightTest, TheGlideCrossesNoonFromJustBelowZeroInsteadOfRunningBack) {
    tick(11, 55);
    controller->ForceFastUpdate();
    tick(12, 0);
    EXPECT_NEAR(controller->animationDestiny, 0, 1e-4);
    frames(1);
    // 11:55 lies at about 0.9965 and noon at 0. The position is taken down by one whole cycle to
    // about -0.0035, so the glide runs the short way forward.
    EXPECT_LT(controller->currentAnimation, 0);
    EXPECT_GT(controller->currentAnimation, -0.01f);
    EXPECT_EQ(controller->previousAnimationDestiny, controller->animationDestiny);
    const float afterWrap = controller->currentAnimation;
    frames(5);
    EXPECT_GT(controller->currentAnimation, afterWrap);

    // Midnight is no wrap: the aim only grows.
    tick(23, 55);
    controller->ForceFastUpdate();
    tick(0, 0);
    frames(1);
    EXPECT_GT(controller->currentAnimation, 0.49f);
}

// Uses no fixture, so no game is started here; the fallback 0 is the same value that noon gives.
TEST(DayLightPosition, IsZeroBeforeTheGameHasLoaded) {
    EXPECT_EQ(DayLightController::DayTimeToAnimation(), 0);
}

}  // namespace
