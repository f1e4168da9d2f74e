#pragma once

// The ports of the game core: what it needs of the input layer, the screens, the club mode, the
// next league match, the story mode's player and the display.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ports/port_slot.h"
#include "core/options/game_options.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
}
namespace ui {
class GameMode_GUIManager;
}  // namespace ui

namespace core {

// The input layer's registries and its Start (pause) button.
class InputPort {
  public:
    virtual ~InputPort() = default;
    // First-time control and input configuration.
    virtual void Init() = 0;
    // Empties the registries of clicks, keys and input buttons.
    virtual void CleanRegisters() = 0;
    // One Start-button handler per owner.
    virtual void AddOnStart(const void* owner, std::function<void()> handler) = 0;
    virtual void RemoveOnStart(const void* owner) = 0;
};

// The loading screen and the curtain.
class ScreenPort {
  public:
    virtual ~ScreenPort() = default;
    virtual void LoadingShow() = 0;
    virtual void LoadingSetProgress(float percent, const std::string& textKey) = 0;
    virtual void LoadingHide() = 0;
    virtual void CurtainHide() = 0;
    // Shows the transition curtain and calls `onClosed` once it is closed.
    virtual void CurtainShow(std::function<void()> onClosed) = 0;
    // Whether the loading screen or the curtain is up; neither without screens.
    virtual bool LoadingIsOpen() { return false; }
    virtual bool CurtainIsOpen() { return false; }
    // The screen manager on the game-mode object, or none.
    virtual ui::GameMode_GUIManager* FindScreenManager(engine::GameObject& modeObject) = 0;
    // The manager's start-up, which the game mode waits for.
    virtual engine::Routine InitScreenManager(ui::GameMode_GUIManager& manager) = 0;
};

// The club mode: its manager, missions, day timer and team.
class ClubStatePort {
  public:
    virtual ~ClubStatePort() = default;
    // The club game mode is the current mode.
    virtual bool clubModeActive() = 0;
    // The name of the club manager's current flow state; empty without one (and without a
    // club mode).
    virtual std::string managerStateName() = 0;
    // The manager character allows saving; not without a manager.
    virtual bool managerCanSave() = 0;
    // An active club mission blocks time.
    virtual bool missionBlocksTime() = 0;
    virtual bool isMissionCompleted(const std::string& mission) = 0;
    // The day timer's current task is TeamSleep or TeamEat.
    virtual bool teamSleepingOrEating() = 0;
    // The club team's followers; setting them applies the limits and raises their events.
    virtual int teamFollowers() = 0;
    virtual void setTeamFollowers(int followers) = 0;
};

// The club's next league match.
class NextMatchPort {
  public:
    virtual ~NextMatchPort() = default;
    // Game time of the club's next league match without a winner; none without one.
    virtual std::optional<float> nextMatchTime() = 0;
};

// The story mode's player.
class StoryPlayerPort {
  public:
    virtual ~StoryPlayerPort() = default;
    // When the scene's player is the story-mode controller, its pending prop becomes its
    // interacting prop.
    virtual void AutorizeInteractingPropChange() = 0;
};

// The club HUD's time controls.
class HudTimeControlsPort {
  public:
    virtual ~HudTimeControlsPort() = default;
    // The play control: game time runs again; the pause control: it stops.
    virtual void OnTimeControlPlay() = 0;
    virtual void OnTimeControlPause() = 0;
};

// The display back end: a window applies the graphics options, headless stores them.
class DisplayPort {
  public:
    virtual ~DisplayPort() = default;
    // Applies the graphics part; it may write back the values the back end settled on.
    virtual void applyGraphics(GameOptions::Graphics& options) = 0;
    // The device's best near-16:9 resolution (the default of a new record).
    virtual GameOptions::Resolution defaultResolution() = 0;
    // The screen's supported modes, in the display's order.
    virtual std::vector<GameOptions::Resolution> displayModes() { return {}; }
};

// No back end (headless runs and tests): the options are kept, nothing is applied, and the
// default resolution is 1920x1080 at 60 Hz.
class NoDisplayPort : public DisplayPort {
  public:
    void applyGraphics(GameOptions::Graphics& options) override;
    GameOptions::Resolution defaultResolution() override;
};

}  // namespace core
