#pragma once

// The ports of the game core: what it needs of the input layer, the screens, the club mode, the
// story mode's player and the display. Each holds the installed implementation, or its NotBuilt
// one; never none.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/options/game_options.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
}
class GameMode_GUIManager;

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

class NotBuiltInputPort : public InputPort {
  public:
    void Init() override;
    void CleanRegisters() override;
    void AddOnStart(const void* owner, std::function<void()> handler) override;
    void RemoveOnStart(const void* owner) override;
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
    // The screen of that name is open.
    virtual bool IsScreenOpen(const std::string& screen) = 0;
    virtual void ShowScreen(const std::string& screen) = 0;
    // The screen manager on the game-mode object, or none.
    virtual GameMode_GUIManager* FindScreenManager(engine::GameObject& modeObject) = 0;
    // The manager's start-up, which the game mode waits for.
    virtual engine::Routine InitScreenManager(GameMode_GUIManager& manager) = 0;
};

class NotBuiltScreenPort : public ScreenPort {
  public:
    void LoadingShow() override;
    void LoadingSetProgress(float percent, const std::string& textKey) override;
    void LoadingHide() override;
    void CurtainHide() override;
    // Without a curtain `onClosed` runs at once.
    void CurtainShow(std::function<void()> onClosed) override;
    bool IsScreenOpen(const std::string& screen) override;
    void ShowScreen(const std::string& screen) override;
    GameMode_GUIManager* FindScreenManager(engine::GameObject& modeObject) override;
    engine::Routine InitScreenManager(GameMode_GUIManager& manager) override;
};

// The club mode: its manager, missions, day timer, team and next league match.
class ClubStatePort {
  public:
    virtual ~ClubStatePort() = default;
    // The club game mode is the current mode.
    virtual bool clubModeActive() = 0;
    // The name of the club manager's current flow state; empty without one (and without a
    // club mode).
    virtual std::string managerStateName() { return {}; }
    // The manager character allows saving; not without a manager.
    virtual bool managerCanSave() { return false; }
    // An active club mission blocks time.
    virtual bool missionBlocksTime() = 0;
    virtual bool isMissionCompleted(const std::string& mission) = 0;
    // The day timer's current task is TeamSleep or TeamEat.
    virtual bool teamSleepingOrEating() = 0;
    // The club team's followers; setting them applies the limits and raises their events.
    virtual int teamFollowers() = 0;
    virtual void setTeamFollowers(int followers) = 0;
    // Game time of the club's next league match without a winner; none without one.
    virtual std::optional<float> nextMatchTime() = 0;
};

class NotBuiltClubStatePort : public ClubStatePort {
  public:
    bool clubModeActive() override;
    bool missionBlocksTime() override;
    bool isMissionCompleted(const std::string& mission) override;
    bool teamSleepingOrEating() override;
    int teamFollowers() override;
    void setTeamFollowers(int followers) override;
    std::optional<float> nextMatchTime() override;
};

// The story mode's player.
class StoryPlayerPort {
  public:
    virtual ~StoryPlayerPort() = default;
    // When the scene's player is the story-mode controller, its pending prop becomes its
    // interacting prop.
    virtual void AutorizeInteractingPropChange() = 0;
};

class NotBuiltStoryPlayerPort : public StoryPlayerPort {
  public:
    void AutorizeInteractingPropChange() override;
};

// The display back end: a window applies the graphics options, headless stores them.
class DisplayPort {
  public:
    virtual ~DisplayPort() = default;
    // Applies the graphics part; it may write back the values the back end settled on.
    virtual void applyGraphics(GameOptions::Graphics& options) = 0;
    // The device's best near-16:9 resolution (the default of a new record).
    virtual GameOptions::Resolution defaultResolution() = 0;
};

// No back end (tests, or before the back end exists): the options are kept, nothing is applied,
// and the default resolution is 1920x1080 at 60 Hz.
class NoDisplayPort : public DisplayPort {
  public:
    void applyGraphics(GameOptions::Graphics& options) override;
    GameOptions::Resolution defaultResolution() override;
};

class CorePorts {
  public:
    CorePorts();

    InputPort& input() { return *input_; }
    ScreenPort& screens() { return *screens_; }
    ClubStatePort& club() { return *club_; }
    StoryPlayerPort& storyPlayer() { return *storyPlayer_; }
    DisplayPort& display() { return *display_; }

    // None puts the NotBuilt implementation back (for the display: no back end).
    void install(std::shared_ptr<InputPort> port);
    void install(std::shared_ptr<ScreenPort> port);
    void install(std::shared_ptr<ClubStatePort> port);
    void install(std::shared_ptr<StoryPlayerPort> port);
    void install(std::shared_ptr<DisplayPort> port);
    // Every port back to NotBuilt.
    void clear();

  private:
    std::shared_ptr<InputPort> input_;
    std::shared_ptr<ScreenPort> screens_;
    std::shared_ptr<ClubStatePort> club_;
    std::shared_ptr<StoryPlayerPort> storyPlayer_;
    std::shared_ptr<DisplayPort> display_;
};

CorePorts& corePorts();

}  // namespace core
