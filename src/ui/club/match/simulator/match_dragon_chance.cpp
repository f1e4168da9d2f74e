/*
 * Drives two widgets of the match view. The dragon widget is told about a hit by its caller and
 * turns it into a slider position, texts, a sound and, at zero life, the switch to the dead
 * picture. The lane widget pulls its numbers from the stats manager, once in Init and again
 * whenever the stats are recalculated. Both need Init before they show anything meaningful.
 */
#include "ui/club/match/simulator/match_dragon_chance.h"

#include <algorithm>

#include "base/events/event_manager.h"
#include "core/localization/locale_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "match/kyn_match_stats_manager.h"
#include "match/match_events.h"
#include "match/match_tables.h"
#include "ui/club/match/match_view_time.h"
#include "ui/club/match/simulator/match_team_panel.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/widget_icons.h"

namespace ui {

using core::GameMode_EventManager;
using core::LocaleManager;
using widgets::setLabel;
using Dragon = UICEOMatchSimulatorExtendedDragon;
using Chance = UICEOMatchSimulatorExtendedLaneChance;

void Dragon::Init() {
    // The dragon has half the maximum tower life, with the fraction cut off: a tower life of 5001
    // gives 2500.
    maxHP = static_cast<int>(
        0.5f * match_tables::value(&DB::CCeo_GameBalance_MatchDAO::gb_Match_Towers_Life_Max));
    if (dragonSlider) {
        // The range is set before the value, so that the full life lies within the slider's
        // bounds.
        dragonSlider->setRange(0, static_cast<float>(maxHP));
        dragonSlider->setValue(static_cast<float>(maxHP));
    }
    setLabel(currentHPText.get(), std::to_string(maxHP));
    setShown(dragonImage.get(), true);
    setShown(deadImage.get(), false);
    if (dragonDmgEffect) dragonDmgEffect->setActive(false);
}

void Dragon::receiveDamage(int damage, int previousHP, bool) {
    // Life stops at zero, while the damage text keeps the full hit: 450 damage on 300 life shows
    // "-450" and a life of 0.
    int life = std::max(0, previousHP - damage);
    if (dragonSlider) dragonSlider->setValue(static_cast<float>(life));
    if (dragonDmgEffect) {
        // Switching off and on again restarts an effect that is still active from the previous
        // hit.
        dragonDmgEffect->setActive(false);
        dragonDmgEffect->setActive(true);
    }
    setLabel(damageText.get(), "-" + std::to_string(damage));
    setLabel(currentHPText.get(), std::to_string(life));
    playRandomMatchSound(dragonDamage);
    if (life > 0) return;
    startRoutine(slowMotion(0, match_sounds::kDragonKill));
    setShown(deadImage.get(), true);
    setShown(dragonImage.get(), false);
}

void Chance::Init(match::LaneFight _lane) {
    lane = _lane;
    // Removing first keeps a single registration when Init runs again, for example for another
    // lane.
    GameMode_EventManager::RemoveListener<match::CEOMatchStatsRecalculedEvent>(
        this, &Chance::OnStatsRecalculed);
    GameMode_EventManager::AddListener<match::CEOMatchStatsRecalculedEvent>(
        this, &Chance::OnStatsRecalculed);
    refresh();
}

void Chance::refresh() {
    match::KYNMatchStatsManager* manager = match::KYNMatchStatsManager::Instance();
    match::TeamGlobalStatsPtr stats = manager ? manager->getCurrentLaneStats(lane) : nullptr;
    // Without a manager or stats for the lane the labels keep their former text.
    if (!stats) return;
    setLabel(chanceText.get(), LocaleManager::formatNumber(stats->HeroAttack) + "%");
    setLabel(dodgeText.get(), LocaleManager::formatNumber(stats->HeroDefense) + "%");
    setLabel(damageText.get(), LocaleManager::formatNumber(stats->CoreAttack));
    setLabel(rivalDamageText.get(), LocaleManager::formatNumber(stats->CoreDefense));
}

void Chance::OnStatsRecalculed(match::CEOMatchStatsRecalculedEvent&) {
    refresh();
}

void Chance::onDestroy() {
    // The registration refers to this object, so it must not outlive it.
    GameMode_EventManager::RemoveListener<match::CEOMatchStatsRecalculedEvent>(
        this, &Chance::OnStatsRecalculed);
}

}  // namespace ui
