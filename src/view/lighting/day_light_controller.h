#pragma once

// Keeps the scene's day-cycle animation on the clock's time of day: the animator never plays
// by itself (speed 0); each tick snaps to where the previous tick aimed and glides towards the
// new aim at the clock's own pace, across the end of the day without running back.

#include <string>

#include "core/events/time_events.h"
#include "core/platform/module_base.h"
#include "engine/core/object.h"

namespace core {
class SceneLoadedEvent;
}

namespace engine {
class Animator;
}

namespace view {

class DayLightController : public core::ModuleBase {
  public:
    static constexpr const char* kHouseAnimation = "Day Night House inicial";
    static constexpr const char* kTeamHouseAnimation = "Day_cycle_house_team";

    engine::Ref<engine::Animator> dayanimator;
    float currentAnimation = 0;
    float animationDestiny = 0;
    float previousAnimationDestiny = 0;
    std::string animationName;

    engine::Routine Init() override;
    void update() override;
    void onDestroy() override;

    // Where the clock's time of day falls in the animation: 0 at 12:00, 0.25 at 18:00, 0.5 at
    // 00:00, 0.75 at 06:00; 0 before the game has loaded.
    static float DayTimeToAnimation();
    // Shows the clock's time at once.
    void ForceFastUpdate();

    void OnSceneLoadedEvent(core::SceneLoadedEvent& e);
    void OnTimeTickEvent(core::TimeTickEvent& e);
    void OnTimeHardJumpEvent(core::TimeHardJumpEvent& e);

  private:
    void showAt(float position);
    bool listening_ = false;
};

}  // namespace view
