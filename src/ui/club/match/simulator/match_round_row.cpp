/*
 * Presents one round as upcoming, current or finished, with the club's side on the left. Each
 * state method shows its own state object through look, and setRoundResults also fills both sides
 * from the result. The refresh methods change single widgets, and those for nexus life do so in
 * short timed routines. Within this class only setRoundResults loads the maximum life that the
 * nexus labels print.
 */
#include "ui/club/match/simulator/match_round_row.h"

#include <algorithm>

#include "core/localization/locale_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "match/match_records.h"
#include "match/match_tables.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/tactic_box.h"
#include "ui/framework/widgets/widget_icons.h"

namespace ui {

using Row = UICEOMatchSimulatorRound;
using widgets::setLabel;

namespace {

constexpr engine::Color kGrey{0.45f, 0.45f, 0.45f, 1};

}  // namespace

// States are told apart by address, so the argument must be one of the three members themselves; a
// copy of the reference would match none and hide them all.
void Row::look(const engine::Ref<engine::GameObject>& state) {
    for (const auto* each : {&nextState, &currentState, &finishedState})
        setShown(*each, each == &state);
}

void Row::setNextRound() {
    for (Side* side : {&left, &right})
        if (side->tactic) side->tactic->gameObject().setActive(false);
    look(nextState);
}

void Row::setCurrent(std::function<void()> _showTactic) {
    showTactic = std::move(_showTactic);
    look(currentState);
    if (selectTacticButton) {
        // The row can become current more than once; clearing keeps one click from opening the
        // choice several times.
        selectTacticButton->onClick.removeAllListeners();
        selectTacticButton->onClick.addListener([self = engine::Ref<Row>(this)] {
            if (self) self->onShowTactic();
        });
    }
}

void Row::onShowTactic() {
    if (showTactic) showTactic();
}

void Row::setRoundResults(const match::MatchRoundResult& result) {
    look(finishedState);
    if (result.myTeamWin)
        setMyWinner();
    else
        setMyDefeat();
    // Loaded before the loop because the slider ranges and the labels both use it.
    maxLife = static_cast<int>(
        match_tables::value(&DB::CCeo_GameBalance_MatchDAO::gb_Match_Damage_Nexus_Life));
    for (auto [side, life] : {std::pair{&left, result.myNexusHP}, {&right, result.rivalNexusHP}}) {
        if (side->nexusSlider) {
            // The range goes first so that the value is set against the right limits.
            side->nexusSlider->setRange(0, static_cast<float>(maxLife));
            side->nexusSlider->setValue(static_cast<float>(life));
        }
        // The label stops at zero: a life of -3 out of 100 reads "0/100".
        setLabel(side->nexusHealthText.get(),
                 std::to_string(std::max(0, life)) + "/" + std::to_string(maxLife));
    }
    setLabel(left.killsText.get(), std::to_string(result.myKills));
    setLabel(right.killsText.get(), std::to_string(result.rivalKills));
    // A side without stats keeps its tactic box as it was.
    for (auto [side, stats] : {std::pair{&left, result.myStats}, {&right, result.rivalStats}})
        if (side->tactic && stats) {
            side->tactic->gameObject().setActive(true);
            side->tactic->InitAsPreview(stats->tactic, nullptr);
        }
}

void Row::setMyWinner() {
    setLabel(statusRoundText.get(), core::LocaleManager::getLiteral("_ui_common_victory"));
    if (statusRoundText) statusRoundText->color = widgets::interfaceColor("positive_result");
    // The loser's nexus is greyed: the rival's here, the club's in setMyDefeat.
    if (right.nexusImage) right.nexusImage->color = kGrey;
}

void Row::setMyDefeat() {
    setLabel(statusRoundText.get(), core::LocaleManager::getLiteral("_ui_common_defeat"));
    if (statusRoundText) statusRoundText->color = widgets::interfaceColor("negative_result");
    if (left.nexusImage) left.nexusImage->color = kGrey;
}

void Row::refreshKills(Side& side, int kills) {
    setLabel(side.killsText.get(), std::to_string(kills));
    if (side.killEffectAnim) side.killEffectAnim->setTrigger("Kill");
}

void Row::refreshMyKills(int kills) {
    refreshKills(left, kills);
}
void Row::refreshRivalKills(int kills) {
    refreshKills(right, kills);
}

// The damage label changes at once, while the life follows in the routine. The cast drops the
// fraction, so a damage of 12.7 reads "-12".
void Row::refreshMyNexusHP(float hp, float damage) {
    setLabel(left.damageText.get(), std::to_string(static_cast<int>(-damage)));
    startRoutine(nexusHP(&left, hp));
}
void Row::refreshRivalNexusHP(float hp, float damage) {
    setLabel(right.damageText.get(), std::to_string(static_cast<int>(-damage)));
    startRoutine(nexusHP(&right, hp));
}

// Staggers the hit: label and effect after 0.1 seconds, the slider 0.1 seconds later. The label
// cuts fractions, so 0.6 reads as 0, while the slider receives hp unchanged. The side pointer
// refers to a member of this row and is valid only as long as the row.
engine::Routine Row::nexusHP(Side* side, float hp) {
    co_await engine::seconds(0.1);
    setLabel(side->nexusHealthText.get(),
             std::to_string(static_cast<int>(std::max(0.0f, hp))) + "/" + std::to_string(maxLife));
    setShown(side->attackEffect, true);
    co_await engine::seconds(0.1);
    if (side->nexusSlider) side->nexusSlider->setValue(hp);
}

void Row::disableDmgGOs() {
    startRoutine(hideAttackEffects());
}

engine::Routine Row::hideAttackEffects() {
    // Longer than the 0.1 seconds nexusHP waits before showing the effect, so a hit started
    // together with this routine is seen before it is hidden.
    co_await engine::seconds(1.6);
    setShown(left.attackEffect, false);
    setShown(right.attackEffect, false);
}

}  // namespace ui
