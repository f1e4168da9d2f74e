/*
 * Plays the presentation as a chain of timed routines, one page for each position in the match's
 * order. onEnable starts opening, which fills the first page; after that addStats, statsAnimation,
 * StatsFinishedEvent, leaving and entering follow one another until the last page closes the
 * screen. The stages share index, currentPosition and laneStats, which have to change together.
 * The support page shows only its gamers, and the carry page then adds its own gamers to them. The
 * end of a showing is reported through finish, which triggers the closed event once.
 */
#include "ui/club/match/presentation/match_presentation.h"

#include "base/events/event_manager.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "match/ceo_game_info.h"
#include "match/kyn_match_simulator.h"
#include "match/kyn_match_stats_manager.h"
#include "match/match_events.h"
#include "match/match_records.h"
#include "match/match_tables.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/hero_boxes.h"
#include "ui/framework/widgets/widget_icons.h"

namespace ui {

using core::LocaleManager;
using DB::CEOPosition;
using widgets::setLabel;
using Presentation = UICEOCombatLaneInfo;
using GamerBox = UICEOCombatLaneInfoGamer;
using LaneBox = UICEOCombatLaneInfoLane;

namespace {

void trigger(const engine::Ref<engine::Animator>& anim, const char* name) {
    if (anim) anim->setTrigger(name);
}

std::string number(int value) {
    return LocaleManager::formatNumber(value);
}

std::string wholeNumber(float value) {
    return LocaleManager::formatNumber(value, 0);
}

// Skills are scaled by the gamer's penalties before use: a multiplier of 0.8 turns a skill of 50
// into 40.
float penalisedSkill(const DB::CGamer_Data_Ceo& gamer, float skill) {
    return DB::CGamer_Data_CeoDAO::getPenaltiesMultiplier(gamer) * skill;
}

match::KYNMatchStatsManager* statsManager() {
    return match::KYNMatchStatsManager::Instance();
}

}  // namespace

// --- Gamer and hero box ---

void GamerBox::Init(DB::CGamer_Data_CeoPtr gamer, DB::CCeo_List_HeroesPtr hero, bool additive) {
    // Kept before the fields are overwritten, because the additive case below needs both the old
    // pair and the new one.
    DB::CGamer_Data_CeoPtr previousGamer = shownGamer;
    DB::CCeo_List_HeroesPtr previousHero = shownHero;
    shownGamer = gamer;
    shownHero = hero;
    if (gamerInfo) gamerInfo->Init(gamer);
    if (heroInfo) heroInfo->Init(hero, gamer);
    // Without a gamer on both sides of the sum, the boxes keep what their own Init calls have just
    // written, which is the new pair alone.
    if (!additive || !previousGamer || !gamer) return;

    if (gamerInfo) {
        const DB::CGamer_Data_Ceo& a = *previousGamer;
        const DB::CGamer_Data_Ceo& b = *gamer;
        // These labels overwrite the ones gamerInfo->Init wrote, so they must come after it. The
        // sum is made before formatting, so fractions of both gamers count: 40.4 and 30.4 are
        // formatted as 70.8.
        setLabel(gamerInfo->attackText.get(),
                 wholeNumber(penalisedSkill(a, a.Skill1) + penalisedSkill(b, b.Skill1)));
        setLabel(gamerInfo->dodgeText.get(),
                 wholeNumber(penalisedSkill(a, a.Skill2) + penalisedSkill(b, b.Skill2)));
        setLabel(gamerInfo->damageText.get(),
                 wholeNumber(penalisedSkill(a, a.Skill3) + penalisedSkill(b, b.Skill3)));
        setLabel(gamerInfo->defenseText.get(),
                 wholeNumber(penalisedSkill(a, a.Skill4) + penalisedSkill(b, b.Skill4)));
    }
    if (heroInfo && previousHero && hero) {
        match::TeamGlobalStats a =
            match::KYNMatchSimulator::calculeStatsForGamerHero(*previousHero, *previousGamer);
        match::TeamGlobalStats b =
            match::KYNMatchSimulator::calculeStatsForGamerHero(*hero, *gamer);
        // The hero box reuses the gamer's label names for other values: dodge shows HeroDefense,
        // damage shows CoreAttack and defense shows CoreDefense.
        setLabel(heroInfo->attackText.get(), number(a.HeroAttack + b.HeroAttack));
        setLabel(heroInfo->dodgeText.get(), number(a.HeroDefense + b.HeroDefense));
        setLabel(heroInfo->damageText.get(), number(a.CoreAttack + b.CoreAttack));
        setLabel(heroInfo->defenseText.get(), number(a.CoreDefense + b.CoreDefense));
    }
}

// --- Lane box ---

void LaneBox::InitEmpty(match::LaneFight lane) {
    setLabel(nameOfLane.get(), match::CEOGameInfo::GetLaneName(lane));
    for (auto* text : {attackOfLane.get(), dodgeOfLane.get(), leftTowerHealth.get(),
                       rightTowerHealth.get(), dragonHealth.get()})
        setLabel(text, number(0));
}

void LaneBox::setAttackAttribute(int value) {
    setLabel(attackOfLane.get(), number(value));
}
void LaneBox::setDodgeAttribute(int value) {
    setLabel(dodgeOfLane.get(), number(value));
}
// Expects tower life already converted by calculeTowerHP, not the raw CoreDefense; the core attack
// setter below expects the same.
void LaneBox::setCoreDefenseAttribute(int value) {
    setLabel(leftTowerHealth.get(), number(value));
}
void LaneBox::setCoreAttackAttribute(int value) {
    setLabel(rightTowerHealth.get(), number(value));
}
void LaneBox::setDragonAttribute(int value) {
    setLabel(dragonHealth.get(), number(value));
}

// --- Presentation screen ---

void Presentation::FillData() {
    // Both parts stay hidden until opening has filled them, so no stale or empty boxes appear
    // during its first wait.
    setShown(gamersAndHeroes, false);
    if (laneInfo) laneInfo->gameObject().setActive(false);
}

void Presentation::ShowData() {
    Init();
    showing = true;
}

// Goes back to the first page. The order must not be empty, since front() is taken without a
// check.
void Presentation::Init() {
    positionOrder = match::CEOGameInfo::getPositionOrder();
    index = 0;
    currentPosition = positionOrder.front();
}

void Presentation::onEnable() {
    if (GameMode_GUIManager* manager = UI::Get()) manager->ClearFocus();
    // Covers being enabled before ShowData has run, as opening reads currentPosition.
    if (positionOrder.empty()) Init();
    startRoutine(opening());
}

void Presentation::onDisable() {
    // The routines stop first, so that no pending stage turns a page after the close has been
    // reported.
    stopAllRoutines();
    finish();
}

void Presentation::finish() {
    if (!showing) return;
    // Cleared before the event goes out, so a listener that disables the screen cannot cause a
    // second event.
    showing = false;
    match::CEOMatchPresentationClosed closed;
    core::GameMode_EventManager::TriggerEvent(closed);
}

// Leaves laneStats null when there is no manager; the Animator events that read it check for that
// and keep the zeros of InitEmpty.
void Presentation::refreshLaneStats() {
    match::KYNMatchStatsManager* manager = statsManager();
    laneStats =
        manager ? manager->getCurrentLaneStats(match::CEOGameInfo::getPositionLane(currentPosition))
                : nullptr;
}

void Presentation::fillBoxes(CEOPosition position) {
    match::KYNMatchStatsManager* manager = statsManager();
    // The carry is added to whatever pair the boxes held last, so the support's page has to come
    // directly before the carry's.
    bool additive = position == CEOPosition::Bot_Carry;
    for (bool club : {true, false}) {
        GamerBox* box = (club ? leftInfo : rightInfo).get();
        auto atts = manager ? manager->getTeamPositionStats(position, club) : nullptr;
        // A side without stats is skipped and its box keeps the previous content.
        if (!box || !atts) continue;
        box->Init(DB::DAO::Gamer_Data_Ceo->getByid(atts->gamerId),
                  DB::DAO::Ceo_List_Heroes->getByid(atts->heroId), additive);
    }
    // The jungler's page shows the dragon in place of the two towers.
    bool dragon = position == CEOPosition::Jungler;
    if (animScreen) animScreen->setBool("isDragon", dragon);
    if (laneInfo) {
        setShown(laneInfo->dragonBox, dragon);
        setShown(laneInfo->leftTowerBox, !dragon);
        setShown(laneInfo->rightTowerBox, !dragon);
    }
}

void Presentation::addStats() {
    trigger(animScreen, "addStats");
    startRoutine(statsAnimation(currentPosition == CEOPosition::Jungler));
}

engine::Routine Presentation::opening() {
    co_await engine::seconds(0.5);
    fillBoxes(currentPosition);
    setShown(gamersAndHeroes, true);
    co_await engine::seconds(0.2);
    if (laneInfo) {
        laneInfo->InitEmpty(match::CEOGameInfo::getPositionLane(currentPosition));
        laneInfo->gameObject().setActive(true);
    }
    refreshLaneStats();
    if (currentPosition != CEOPosition::Bot_Support) addStats();
}

// Writes the values one interval apart. At 0.35 s a lane page gets attack at 0.35, dodge at 0.70,
// core defense at 1.05 and core attack at 1.40, and finishes at 1.75; the dragon page finishes at
// 0.70.
engine::Routine Presentation::statsAnimation(bool dragon) {
    co_await engine::seconds(statsInterval);
    if (dragon) {
        AnimatorDragonEvent();
    } else {
        AnimatorAttackEvent();
        co_await engine::seconds(statsInterval);
        AnimatorDodgeEvent();
        co_await engine::seconds(statsInterval);
        AnimatorCoreDefenseEvent();
        co_await engine::seconds(statsInterval);
        AnimatorCoreAttackEvent();
    }
    co_await engine::seconds(statsInterval);
    StatsFinishedEvent();
}

void Presentation::AnimatorAttackEvent() {
    if (laneInfo && laneStats) laneInfo->setAttackAttribute(laneStats->HeroAttack);
}
void Presentation::AnimatorDodgeEvent() {
    if (laneInfo && laneStats) laneInfo->setDodgeAttribute(laneStats->HeroDefense);
}
void Presentation::AnimatorCoreDefenseEvent() {
    if (laneInfo && laneStats)
        laneInfo->setCoreDefenseAttribute(
            match::KYNMatchSimulator::calculeTowerHP(laneStats->CoreDefense));
}
// The rival's tower life is taken from what the club's attack leaves of 100: a CoreAttack of 30
// passes 70 to calculeTowerHP.
void Presentation::AnimatorCoreAttackEvent() {
    if (laneInfo && laneStats)
        laneInfo->setCoreAttackAttribute(
            match::KYNMatchSimulator::calculeTowerHP(100 - laneStats->CoreAttack));
}
// Reads the balance table and not laneStats, so the value appears even without lane stats. The
// cast drops the fraction: a maximum of 75 gives 37.
void Presentation::AnimatorDragonEvent() {
    // The dragon's life at the start of a round.
    int life = static_cast<int>(
        0.5f * match_tables::value(&DB::CCeo_GameBalance_MatchDAO::gb_Match_Towers_Life_Max));
    if (laneInfo) laneInfo->setDragonAttribute(life);
}
void Presentation::StatsFinishedEvent() {
    startRoutine(leaving(0.5f));
}

engine::Routine Presentation::leaving(float wait) {
    co_await engine::seconds(wait);
    trigger(gamersAndHeroesAnim, "out");
    co_await engine::seconds(0.2);
    // Support and carry share the bottom lane's box, so it does not animate out after the support;
    // entering likewise skips its "in" for the carry.
    if (currentPosition != CEOPosition::Bot_Support) trigger(laneInfoAnim, "out");
    // index counts from 0, so the first test ends the show after the fifth page even if the order
    // is longer. The second ends a shorter one: with three positions it stops at index 2.
    if (index > 3 || index + 1 >= static_cast<int>(positionOrder.size())) {
        // Reports before closing; a later onDisable then finds showing cleared and sends nothing.
        finish();
        CloseScreen(false);
        co_return;
    }
    index += 1;
    currentPosition = positionOrder[index];
    refreshLaneStats();
    startRoutine(entering());
}

engine::Routine Presentation::entering() {
    fillBoxes(currentPosition);
    trigger(gamersAndHeroesAnim, "in");
    co_await engine::seconds(0.5);
    if (currentPosition != CEOPosition::Bot_Carry) {
        trigger(laneInfoAnim, "in");
        co_await engine::seconds(0.25);
    }
    // Sets the lane name and puts the values back to zero before the new page's numbers are
    // written.
    if (laneInfo) laneInfo->InitEmpty(match::CEOGameInfo::getPositionLane(currentPosition));
    // No values are written on the support's page, so it goes straight to leaving, with 2.5 s to
    // read it instead of the usual 0.5.
    if (currentPosition == CEOPosition::Bot_Support)
        startRoutine(leaving(2.5f));
    else
        addStats();
}

}  // namespace ui
