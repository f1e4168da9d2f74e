#pragma once

// The cheat panel of a standalone match: tilts the running match by the two sides' win power and
// shows the match log, rebuilt from the scene's test module on open and followed while open.

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace debug {
class CEOMatchModeController;
class CEOTEST_MatchLog;
}  // namespace debug

namespace ui {

class TextZanth;
class UICEOMatchSimulatorExtendedSet;

class UICheatScreenCEOMatch : public UIScreenBase {
  public:
    static constexpr int kWinPowerStep = 10;

    engine::Ref<engine::ui::Text> ApplicationVersion;
    engine::Ref<engine::ui::Button> addMyIniciativaButton;
    engine::Ref<engine::ui::Button> removeMyIniciativaButton;
    engine::Ref<engine::ui::Button> addRivalIniciativaButton;
    engine::Ref<engine::ui::Button> removeRivalIniciativaButton;
    engine::Ref<TextZanth> scrollTextZanth;
    engine::Ref<UICEOMatchSimulatorExtendedSet> simulator;
    engine::Ref<debug::CEOMatchModeController> controller;

    void FillData() override;
    void ShowData() override {}
    void AfterOpen() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void refreshLog(debug::CEOTEST_MatchLog& e);
    void OnAddMyIniciativa();
    void OnRemoveMyIniciativa();
    void OnAddRivalIniciativa();
    void OnRemoveRivalIniciativa();

    // The log as shown: a line break before every line.
    static std::string logTextOf(const std::vector<std::string>& lines);
    // The line a win-power command reports to the match log: both win powers and the club's
    // initiative chance in percent.
    static std::string winPowerLine(int myWP, int rivalWP, float myChance);

  private:
    void rebuildLog();
    void listen(bool on);
    void appendLog(const std::string& text);
    void reportWinPowers();

    bool listening_ = false;
};

// The empty panel of the any-time cheats; nothing opens it.
class UIAnyTimeCheats : public UIScreenBase {
  public:
    void FillData() override {}
    void ShowData() override {}
};

}  // namespace ui
