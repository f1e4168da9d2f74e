#pragma once

// The parts of the developer screens that carry their own work, so a screen with no class of its
// own still acts: a button that runs one command of the game mode's cheats and a label that
// shows one reading of the running game.

#include <string>

#include "engine/core/object.h"

namespace ui {

class CheatCommandButton : public engine::Component {
  public:
    enum class Command { AddMoney, RemoveMoney, ShowFps, HideFps };
    Command command = Command::AddMoney;

    // The button on the same object runs the command; bound once however often it is enabled.
    void onEnable() override;
    void onDisable() override;
    // Through the game mode's cheats; nothing without them.
    void Run();
};

class CheatValueLabel : public engine::Component {
  public:
    enum class Reading { Version, Money, GameType, Scene, GameId, Player };
    Reading reading = Reading::Version;

    void onEnable() override { refresh(); }
    // Every frame, so a command's effect shows at once.
    void update() override { refresh(); }
    void refresh();
    // The reading as shown; "-" where the game has none (no data manager, no saved game).
    static std::string textOf(Reading reading);

  private:
    std::string shown_;
    bool filled_ = false;
};

}  // namespace ui
