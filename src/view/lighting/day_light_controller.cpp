/*
 * Turns the clock's time into a position within a day-long animation and poses the animator there
 * by hand. Init picks the state name and the animator, then subscribes to the scene, tick and jump
 * events. A tick sets a new aim and update moves the shown position towards it frame by frame,
 * while a scene load or a time jump sets position and aims together, with no glide.
 */
#include "view/lighting/day_light_controller.h"

#include <cmath>

#include "base/events/event_manager.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/scene/scene_loaded_event.h"
#include "core/time/schedule_manager.h"
#include "engine/core/time.h"
#include "engine/world/animator.h"

namespace view {

using core::GameMode_EventManager;

engine::Routine DayLightController::Init() {
    const core::GameType type = core::GameMode_DataManager::getGameType();
    animationName = (type == core::GameType::CEO_MODE || type == core::GameType::PRO_MODE)
                        ? kTeamHouseAnimation
                        : kHouseAnimation;
    dayanimator = engine::Ref<engine::Animator>(getComponent<engine::Animator>());
    if (dayanimator) dayanimator->speed = 0;
    GameMode_EventManager::AddListener<core::SceneLoadedEvent>(
        this, &DayLightController::OnSceneLoadedEvent);
    GameMode_EventManager::AddListener<core::TimeTickEvent>(this,
                                                            &DayLightController::OnTimeTickEvent);
    GameMode_EventManager::AddListener<core::TimeHardJumpEvent>(
        this, &DayLightController::OnTimeHardJumpEvent);
    listening_ = true;
    co_return;
}

float DayLightController::DayTimeToAnimation() {
    core::GameMode_Base* mode = core::GM::Get();
    if (!mode || !mode->GameLoaded()) return 0;
    const core::GameDate& start = core::ScheduleManager::startDate;
    // Counts in days, keeps the fraction and shifts it by half a day so that noon lands on 0. A
    // 06:00 start with CurrentTime 2.25 gives x = 2.5 and fraction 0.5; adding 0.5 makes 1.0,
    // which fmod brings to 0.
    const double x = start.hour() / 24.0 + start.minute() / 1440.0 +
                     static_cast<double>(core::ScheduleManager::CurrentTime());
    return static_cast<float>(std::fmod(x - std::floor(x) + 0.5, 1.0));
}

void DayLightController::showAt(float position) {
    if (!dayanimator) return;
    dayanimator->play(animationName, 0, position);
    dayanimator->speed = 0;
}

void DayLightController::ForceFastUpdate() {
    // The previous aim is set too, so the next update does not take a jump backwards for the end
    // of the day.
    currentAnimation = animationDestiny = previousAnimationDestiny = DayTimeToAnimation();
    showAt(currentAnimation);
}

void DayLightController::OnSceneLoadedEvent(core::SceneLoadedEvent&) {
    currentAnimation = animationDestiny = DayTimeToAnimation();
    showAt(currentAnimation);
    ForceFastUpdate();
}

void DayLightController::OnTimeTickEvent(core::TimeTickEvent&) {
    previousAnimationDestiny = currentAnimation = animationDestiny;
    animationDestiny = DayTimeToAnimation();
}

void DayLightController::OnTimeHardJumpEvent(core::TimeHardJumpEvent&) {
    ForceFastUpdate();
}

void DayLightController::update() {
    if (animationDestiny < previousAnimationDestiny) {
        // The aim wrapped past the end of the day: glide on from just below 0.
        previousAnimationDestiny = animationDestiny;
        // From 0.99 with a new aim of 0.01 this gives -0.01, so the glide still runs upwards.
        // Making the two aims equal first keeps it to one subtraction per tick.
        currentAnimation -= 1.0f;
    }
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    if (animationDestiny > currentAnimation && clock) {
        showAt(currentAnimation);
        // The share of a day in one tick, divided by the seconds a tick lasts: 14.4 minutes over 2
        // seconds gives 0.01 / 2 = 0.005 of a day per second.
        const float perSecond = (clock->getCurrentTickTimeInMinutes() / 1440.0f) /
                                core::ScheduleManager::TimeToTickInSeconds;
        currentAnimation += engine::Time::deltaTime() * perSecond;
    }
}

void DayLightController::onDestroy() {
    // The object can go before Init has run, and then there is nothing to remove.
    if (!listening_) return;
    GameMode_EventManager::RemoveListener<core::SceneLoadedEvent>(
        this, &DayLightController::OnSceneLoadedEvent);
    GameMode_EventManager::RemoveListener<core::TimeTickEvent>(
        this, &DayLightController::OnTimeTickEvent);
    GameMode_EventManager::RemoveListener<core::TimeHardJumpEvent>(
        this, &DayLightController::OnTimeHardJumpEvent);
}

}  // namespace view
