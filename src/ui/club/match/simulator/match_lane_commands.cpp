/*
 * Ties the lane sliders and focus buttons to the match stats manager and mirrors the rival's lane
 * settings on a second board. Widgets are looked up by slot, 0 to 3 for top, middle, bottom and
 * dragon. On the player's board a slider move writes an aggressivity to the manager and then
 * redraws the lane from the manager's preview. The rival's board runs the other way: a refresh
 * event makes it read the manager and place its sliders. Init must come first on both, since it
 * loads the size of a slider step.
 */
#include "ui/club/match/simulator/match_lane_commands.h"

#include <algorithm>
#include <cmath>

#include "base/events/event_manager.h"
#include "core/localization/locale_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "input/input_event_manager.h"
#include "match/kyn_match_stats_manager.h"
#include "match/match_events.h"
#include "match/match_tables.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/widget_icons.h"

namespace ui {

using core::GameMode_EventManager;
using match::LaneFight;
using Board = UICEOMatchSimulatorGameButtons;
using Rival = UICEOMatchSimulatorRivalCommands;

namespace {

constexpr const char* kBalancedKey = "_ui_match_tactic_agres_balanced";

// The balance table holds the step as a percentage: a value of 15 there becomes 0.15 of
// aggressivity for each slider step.
float stepOfLineup() {
    return match_tables::value(&DB::CCeo_GameBalance_MatchDAO::gb_Match_attack_lineup) / 100;
}

// A slot beyond the end of the list gives null just as an empty reference does, so one null test
// covers a board with fewer widgets than lanes.
template <class T>
T* at(const std::vector<engine::Ref<T>>& list, int slot) {
    return slot >= 0 && static_cast<size_t>(slot) < list.size() ? list[slot].get() : nullptr;
}

std::string percent(int value) {
    return core::LocaleManager::formatNumber(value) + "%";
}

}  // namespace

// The widget lists and the handler arrays in Init follow this same order. Slot 3 and every number
// outside 0 to 2 fall to the dragon lane.
LaneFight Board::laneOfSlot(int slot) {
    switch (slot) {
        case 0:
            return LaneFight::TOP_LANE;
        case 1:
            return LaneFight::MID_LANE;
        case 2:
            return LaneFight::BOTTOM_LANE;
        default:
            return LaneFight::DRAGON_LANE;
    }
}

void Board::Init(engine::Component* _uiParent) {
    uiParent = engine::Ref<engine::Component>(_uiParent);
    aggresivityMaxValue = stepOfLineup();
    using Handler = void (Board::*)(float);
    const Handler handlers[kLanes] = {&Board::onChangeTopValue, &Board::onChangeMidValue,
                                      &Board::onChangeBotValue, &Board::onChangeJungValue};
    for (int slot = 0; slot < kLanes; ++slot) {
        engine::ui::Slider* slider = at(laneSliders, slot);
        if (!slider) continue;
        // Init may run again on the same board; without the clearing, one slider move would call
        // the handler once per Init.
        slider->onValueChanged.removeAllListeners();
        slider->onValueChanged.addListener(
            [self = engine::Ref<Board>(this), handler = handlers[slot]](float value) {
                if (self) ((*self).*handler)(value);
            });
    }
    // Every lane starts balanced, its chances shown before the player moves its slider.
    for (int slot = 0; slot < kLanes; ++slot) {
        if (engine::ui::Slider* slider = at(laneSliders, slot)) slider->setValue(0);
        showLane(0, slot, laneOfSlot(slot));
    }
    // This resets the markers alone; the focus kept by the manager is not touched.
    disableAllfocus();
    using Focus = void (Board::*)();
    const Focus focusHandlers[kFocusLanes] = {&Board::onTopFocus, &Board::onMidFocus,
                                              &Board::onBotFocus};
    for (int slot = 0; slot < kFocusLanes; ++slot) {
        engine::ui::Button* button = at(laneFocusButtons, slot);
        if (!button) continue;
        button->onClick.removeAllListeners();
        button->onClick.addListener(
            [self = engine::Ref<Board>(this), handler = focusHandlers[slot]] {
                if (self) ((*self).*handler)();
            });
    }
    // Undoes the dimming that slider moves have left on the texts, so it has to follow the slider
    // reset above.
    restoreAlphaTexts();
    if (input::InputEventManager::IsGamePadControlled()) {
        if (gameObject().activeInHierarchy())
            startRoutine(selectFirstSliderAtEndOfFrame());
        else if (GameMode_GUIManager* gui = UI::Get(); gui && at(laneSliders, 0))
            gui->SetFocus(&at(laneSliders, 0)->gameObject());
    }
}

engine::Routine Board::selectFirstSliderAtEndOfFrame() {
    co_await engine::endOfFrame();
    // Looked up after the wait, because the manager or the slider may have gone by the end of the
    // frame.
    GameMode_GUIManager* gui = UI::Get();
    if (gui && at(laneSliders, 0)) gui->SetFocus(&at(laneSliders, 0)->gameObject());
}

void Board::setAlpha(int slot, float alpha) {
    for (engine::ui::CanvasGroup* group :
         {at(laneAgresiveTextsAlpha, slot), at(laneAttackTextsAlpha, slot),
          at(laneDefenseTextsAlpha, slot)})
        if (group) group->alpha = alpha;
}

void Board::restoreAlphaTexts() {
    for (int slot = 0; slot < kLanes; ++slot)
        setAlpha(slot, 1);
}

// Turns a slider step into a factor around 1. With a step of 0.15, +2 gives 1.3, 0 gives 1 and -2
// gives 0.7. With a step of 0.5, -2 would give 0, which kLeastAggresivity lifts to 0.2.
void Board::onChangeLaneValue(float vaalue, int laneIndex, LaneFight lane) {
    match::KYNMatchStatsManager* manager = match::KYNMatchStatsManager::Instance();
    float aggresivity = std::max(aggresivityMaxValue * vaalue + 1, kLeastAggresivity);
    // Stored before showLane, which asks this same manager for the lane's preview.
    if (manager) manager->setLaneAggresivity(lane, aggresivity);
    showLane(vaalue, laneIndex, lane);
    // The changed lane stays dimmed until restoreAlphaTexts is called.
    setAlpha(laneIndex, kPendingAlpha);
}

// Colours follow the stance: attacking marks the kill chance as good and survival as bad,
// defending the reverse. Steps +1 and +2 share one text and differ only in the percentages. The
// half-step limits keep a value such as 0.4 balanced.
void Board::showLane(float value, int laneIndex, match::LaneFight lane) {
    const char* key = kBalancedKey;
    const char* killColor = "ceo_highlight_yellow";
    const char* surviveColor = "ceo_highlight_yellow";
    if (value > 0.5f) {
        key = "_ui_match_tactic_agres_attack";
        killColor = "positive_result";
        surviveColor = "negative_result";
    } else if (value < -0.5f) {
        key = "_ui_match_tactic_agres_defensive";
        killColor = "negative_result";
        surviveColor = "positive_result";
    }
    widgets::setLabel(at(laneAgresiveTexts, laneIndex), core::LocaleManager::getLiteral(key));
    engine::ui::Text* attack = at(laneAttackTexts, laneIndex);
    engine::ui::Text* defense = at(laneDefenseTexts, laneIndex);
    if (attack) attack->color = widgets::interfaceColor(killColor);
    if (defense) defense->color = widgets::interfaceColor(surviveColor);

    // Without a manager the stance still changes, but the percentages keep their last text.
    if (match::KYNMatchStatsManager* manager = match::KYNMatchStatsManager::Instance()) {
        match::TeamGlobalStats preview = manager->calculeLaneStats(lane, true, true, true);
        widgets::setLabel(attack, percent(preview.HeroAttack));
        widgets::setLabel(defense, percent(preview.HeroDefense));
    }
}

void Board::showFocus(int slot, bool selected) {
    setShown(at(laneFocusSelectedGOs, slot), selected);
    setShown(at(laneFocusUnselectedGOs, slot), !selected);
}

void Board::disableAllfocus() {
    for (int slot = 0; slot < kFocusLanes; ++slot)
        showFocus(slot, false);
}

// Acts as a toggle: a second click on the focused lane removes its focus. All markers are cleared
// first, so at most one lane is marked afterwards, and none when there is no manager.
void Board::onLaneFocus(int slot) {
    disableAllfocus();
    match::KYNMatchStatsManager* manager = match::KYNMatchStatsManager::Instance();
    if (!manager) return;
    LaneFight lane = laneOfSlot(slot);
    // The old state comes from the manager because the markers have just been cleared.
    bool focus = !manager->getLaneFocus(lane);
    manager->setLaneFocus(lane, focus);
    showFocus(slot, focus);
}

// --- The rival's board ---

void Rival::Init(engine::Component* _uiParent) {
    uiParent = engine::Ref<engine::Component>(_uiParent);
    for (const auto& slider : laneSliders)
        if (slider) slider->setValue(0);
    disableAllfocus();
    aggresivityMaxValue = stepOfLineup();
    // Removing before adding leaves a single registration when Init runs again.
    GameMode_EventManager::RemoveListener<match::CEOMatchRefreshIACommands>(
        this, &Rival::RefreshCommands);
    GameMode_EventManager::AddListener<match::CEOMatchRefreshIACommands>(this,
                                                                         &Rival::RefreshCommands);
}

void Rival::RefreshCommands(match::CEOMatchRefreshIACommands&) {
    match::KYNMatchStatsManager* manager = match::KYNMatchStatsManager::Instance();
    // The step is a divisor below, so nothing is drawn while it is zero, as it is before Init.
    if (!manager || aggresivityMaxValue <= 0) return;
    // Reverses the player's formula for the tower lanes: with a step of 0.15, an aggressivity of
    // 1.3 gives 0.3 / 0.15 = 2. Rounding removes the float remainder so that the slider lands on a
    // whole step.
    for (int slot = 0; slot < Board::kFocusLanes; ++slot) {
        LaneFight lane = Board::laneOfSlot(slot);
        if (engine::ui::Slider* slider = at(laneSliders, slot))
            slider->setValue(
                std::nearbyint((manager->getRivalLaneAggresivity(lane) - 1) / aggresivityMaxValue));
        bool focused = manager->getRivalLaneFocus(lane);
        setShown(at(laneFocusSelectedGOs, slot), focused);
        setShown(at(laneFocusUnselectedGOs, slot), !focused);
    }
}

void Rival::disableAllfocus() {
    for (int slot = 0; slot < Board::kFocusLanes; ++slot) {
        setShown(at(laneFocusSelectedGOs, slot), false);
        setShown(at(laneFocusUnselectedGOs, slot), true);
    }
}

// Only Init registers the listener again; enabling the board by itself does not.
void Rival::onDisable() {
    GameMode_EventManager::RemoveListener<match::CEOMatchRefreshIACommands>(
        this, &Rival::RefreshCommands);
}

}  // namespace ui
