/*
 * Runs the match cheat panel: buttons change a side's win power through the simulator found in the
 * scene, and a log shows what the match reports. On filling and on enabling, rebuildLog looks up
 * the simulator and the controller and redraws the log from the controller's stored lines; after
 * that, each CEOTEST_MatchLog event appends its text. A button press ends in such an event, so its
 * line takes the same path as the others and appears only while the screen is listening.
 */
#include "ui/debug/match/ui_cheat_screen_ceo_match.h"

#include <cmath>

#include "base/events/event_manager.h"
#include "core/localization/locale_manager.h"
#include "core/scene/world_info_game_mode.h"
#include "debug/match/ceo_match_mode_controller.h"
#include "engine/core/runtime.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "ui/club/match/simulator/match_round_view.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/locale_text.h"

namespace ui {

namespace {

void bindClick(const engine::Ref<engine::ui::Button>& button, UICheatScreenCEOMatch* screen,
               void (UICheatScreenCEOMatch::*handler)()) {
    if (!button) return;
    // Without the clearing, a second FillData would leave two listeners and one click would step
    // the win power twice. The lambda holds a Ref and tests it on each click before calling the
    // handler.
    button->onClick.removeAllListeners();
    button->onClick.addListener([self = engine::Ref<UICheatScreenCEOMatch>(screen), handler] {
        if (self) (self.get()->*handler)();
    });
}

}  // namespace

std::string UICheatScreenCEOMatch::logTextOf(const std::vector<std::string>& lines) {
    std::string text;
    // Each line gets a leading break, just as refreshLog adds one, so a rebuilt log reads the same
    // as one grown by events. No lines give an empty text.
    for (const std::string& line : lines)
        text += "\n" + line;
    return text;
}

void UICheatScreenCEOMatch::FillData() {
    if (ApplicationVersion)
        ApplicationVersion->setText(core::World_Info_GameMode::GetBuildVersion());
    // The newest lines stay in view at the bottom; the oldest are cut at the top.
    if (scrollTextZanth) scrollTextZanth->verticalAlignment = engine::ui::VerticalAlign::Bottom;
    bindClick(addMyIniciativaButton, this, &UICheatScreenCEOMatch::OnAddMyIniciativa);
    bindClick(removeMyIniciativaButton, this, &UICheatScreenCEOMatch::OnRemoveMyIniciativa);
    bindClick(addRivalIniciativaButton, this, &UICheatScreenCEOMatch::OnAddRivalIniciativa);
    bindClick(removeRivalIniciativaButton, this, &UICheatScreenCEOMatch::OnRemoveRivalIniciativa);
    rebuildLog();
    listen(true);
}

void UICheatScreenCEOMatch::AfterOpen() {
    if (GameMode_GUIManager* manager = UI::Get(); manager && addMyIniciativaButton)
        manager->SetFocus(&addMyIniciativaButton->gameObject());
}

void UICheatScreenCEOMatch::onEnable() {
    rebuildLog();
    listen(true);
}

// The layout binds the log after the screen object is first switched on, so the open rebuilds it
// too.
void UICheatScreenCEOMatch::rebuildLog() {
    engine::Runtime& runtime = engine::Runtime::get();
    // Either lookup may find nothing: without a simulator the buttons do nothing, and without a
    // controller the log starts empty. Repeating both on each rebuild replaces references kept
    // from an earlier opening.
    simulator = runtime.findObjectOfType<UICEOMatchSimulatorExtendedSet>();
    controller = runtime.findObjectOfType<debug::CEOMatchModeController>();
    if (scrollTextZanth) scrollTextZanth->setText(controller ? logTextOf(controller->logs) : "");
}

void UICheatScreenCEOMatch::onDisable() {
    listen(false);
}

void UICheatScreenCEOMatch::onDestroy() {
    // The bus was given this screen's pointer, so the screen must leave it before it goes. After a
    // normal disable this call changes nothing.
    listen(false);
    UIScreenBase::onDestroy();
}

void UICheatScreenCEOMatch::listen(bool on) {
    // FillData and onEnable both ask to listen, in either order; the flag keeps the screen
    // registered once, so that a line is not appended twice.
    if (on == listening_) return;
    if (on)
        core::GameMode_EventManager::AddListener<debug::CEOTEST_MatchLog>(
            this, &UICheatScreenCEOMatch::refreshLog);
    else
        core::GameMode_EventManager::RemoveListener<debug::CEOTEST_MatchLog>(
            this, &UICheatScreenCEOMatch::refreshLog);
    listening_ = on;
}

void UICheatScreenCEOMatch::refreshLog(debug::CEOTEST_MatchLog& e) {
    appendLog("\n" + e.logText);
}

void UICheatScreenCEOMatch::appendLog(const std::string& text) {
    // Only the widget's text grows here. The controller's list is read in rebuildLog and never
    // written by this screen.
    if (scrollTextZanth) scrollTextZanth->setText(scrollTextZanth->text() + text);
}

void UICheatScreenCEOMatch::OnAddMyIniciativa() {
    // Leaving early also skips the report, so no line claims a change that did not happen.
    if (!simulator) return;
    simulator->TEST_IncreaseMyWP(kWinPowerStep);
    reportWinPowers();
}

void UICheatScreenCEOMatch::OnRemoveMyIniciativa() {
    if (!simulator) return;
    // The simulator is called through one method per side; a negative step lowers the power.
    simulator->TEST_IncreaseMyWP(-kWinPowerStep);
    reportWinPowers();
}

void UICheatScreenCEOMatch::OnAddRivalIniciativa() {
    if (!simulator) return;
    simulator->TEST_IncreaseRivalWP(kWinPowerStep);
    reportWinPowers();
}

void UICheatScreenCEOMatch::OnRemoveRivalIniciativa() {
    if (!simulator) return;
    simulator->TEST_IncreaseRivalWP(-kWinPowerStep);
    reportWinPowers();
}

// Through the bus, so the scene's test module keeps the line for the next opening too.
void UICheatScreenCEOMatch::reportWinPowers() {
    if (!simulator) return;
    // The values are read after the step was applied, so the line shows the result and not the
    // state before the click.
    core::GameMode_EventManager::TriggerEvent(debug::CEOTEST_MatchLog(
        winPowerLine(simulator->myWP, simulator->rivalWP, simulator->myIniciativaChance)));
}

std::string UICheatScreenCEOMatch::winPowerLine(int myWP, int rivalWP, float myChance) {
    // The chance is rounded to the nearest whole number, with halves away from zero: 52.5 reads 53
    // and 52.4 reads 52. It is not scaled here, so it must already be in the unit the text shows.
    return core::LocaleManager::getLiteral(
        "_ui_cheats_match_log_win_powers",
        {{"mine", std::to_string(myWP)},
         {"rival", std::to_string(rivalWP)},
         {"chance", std::to_string(static_cast<int>(std::lround(myChance)))}});
}

}  // namespace ui
