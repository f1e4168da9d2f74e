/*
 * Builds a line per tactic skill for one side of a match and keeps its status in step with match
 * events. Setup is the entry point: it replaces the previous lines, decides the starting statuses
 * and, on its first run, subscribes the strip to the skill-used and turn-passed events. A used
 * skill then reaches its line through ShowSkill, while a passed turn is handed to the lines, which
 * judge their own tower conditions from the round result. The maps keyed by skill type tie events
 * to lines, icons and animators, so they hold nothing until Setup has run.
 */
#include "ui/club/match/simulator/match_tactic_strip.h"

#include <algorithm>

#include "base/events/event_manager.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/tactic_catalogs.h"
#include "data/store/cell_codec.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "match/match_events.h"
#include "match/match_records.h"
#include "match/match_tables.h"
#include "ui/framework/resource_sprite.h"

namespace ui {

using core::GameMode_EventManager;
using match::TacticSkillType;
using Item = UICEOMatchSimulatorExtendedSetTacticItem;
using Strip = UICEOMatchSimulatorExtendedSetTactic;

namespace {

// The side's own towers in the round: the rival's when the line belongs to the round's rival.
const match::LaneHitPoints& ownTowers(const match::MatchRoundResult& round, int teamId) {
    // Without rival stats the line counts as the player's own side and reads myTowersHP.
    bool rivalSide = round.rivalStats && round.rivalStats->teamId() == teamId;
    return rivalSide ? round.rivalTowersHP : round.myTowersHP;
}

// Adds one for each tower lane whose life is below 1, so lives of 120, 0 and 35 give 1.
int fallenTowers(const match::LaneHitPoints& towers) {
    int fallen = 0;
    for (match::LaneFight lane : match::kTowerLanes)
        fallen += match::towerLife(towers, lane) < 1;
    return fallen;
}

bool contains(const std::vector<TacticSkillType>& ids, TacticSkillType id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// --- A line ---

void Item::Show(int skill, Status shownStatus, bool activeNextTurn) {
    // The effect text has to be stored before ChangeStatus, because that call redraws the line
    // from effect_.
    skillId = skill;
    skillType = static_cast<TacticSkillType>(skill);
    isActiveNextTurn = activeNextTurn;
    gameObject().setActive(true);
    effect_ = DB::CCeo_List_Tacticals_SkillsDAO::GetSkillShortDesc(skill);
    ChangeStatus(shownStatus);
}

// Redraws even when the status stays the same, which Show relies on after it has swapped the
// effect text.
void Item::ChangeStatus(Status newStatus) {
    status = newStatus;
    applyLook();
}

void Item::applyLook() {
    engine::ui::Text* text = effectText.get();
    if (!text) return;
    // The text is escaped before the strike tags are added, so markup characters in the skill's
    // description show as plain text and the tags still work.
    std::string shown = engine::ui::escapeRichText(effect_);
    text->setText(status == Status::COUNTERED ? "<s>" + shown + "</s>" : shown);
    text->color = status == Status::ACTIVE     ? activeColor
                  : status == Status::INACTIVE ? inactiveColor
                                               : counteredColor;
}

void Item::Hide() {
    gameObject().setActive(false);
}

// Just the two skills that need a side without towers wake up this way; other skills turn active
// through a skill-used event.
bool Item::IsActivationConditionMet(const match::MatchRoundResult& round) const {
    switch (skillType) {
        case TacticSkillType::NO_TURRETS_DEF:
        case TacticSkillType::NO_TURRETS_ATT:
            return fallenTowers(ownTowers(round, teamId)) == 3;
        default:
            return false;
    }
}

// The thresholds differ: the skill tied to having all turrets ends with the first fallen tower,
// the other two last until the third one falls.
bool Item::IsDeactivationConditionMet(const match::MatchRoundResult& round) const {
    switch (skillType) {
        case TacticSkillType::DONT_RECEIVE_CONSECUTIVE_ATTACKS_WITH_ALL_TURRETS:
            return fallenTowers(ownTowers(round, teamId)) > 0;
        case TacticSkillType::NEXUS_REFLECT_TO_TURRETS:
        case TacticSkillType::SPIKED_TURRETS:
            return fallenTowers(ownTowers(round, teamId)) == 3;
        default:
            return false;
    }
}

// A countered line matches neither branch, so towers falling do not change it. The else keeps a
// line that has just become active from being tested for deactivation in the same turn.
void Item::OnTurnPassed(const match::MatchRoundResult& round) {
    if (status == Status::INACTIVE && IsActivationConditionMet(round))
        ChangeStatus(Status::ACTIVE);
    else if (status == Status::ACTIVE && IsDeactivationConditionMet(round))
        ChangeStatus(Status::INACTIVE);
    // Runs after the tower checks and overrides them: a skill reported as not active next turn
    // goes grey as soon as a turn passes, whatever its towers say.
    if (!isActiveNextTurn) ChangeStatus(Status::INACTIVE);
}

// --- The strip ---

bool Strip::CheckIfSkillIsInactiveByDefault(TacticSkillType skillId,
                                            const std::vector<TacticSkillType>&) {
    // These skills count from the start of the match; a type not listed here starts grey and waits
    // for its condition or its event.
    switch (skillId) {
        case TacticSkillType::INITIATIVE_UP:
        case TacticSkillType::TURRETS_HP_UP:
        case TacticSkillType::NEXUS_HP_UP:
        case TacticSkillType::SPIKED_TURRETS:
        case TacticSkillType::DONT_RECEIVE_CONSECUTIVE_ATTACKS:
        case TacticSkillType::NEXUS_REFLECT_TO_TURRETS:
        case TacticSkillType::DONT_RECEIVE_CONSECUTIVE_ATTACKS_WITH_ALL_TURRETS:
            return false;
        default:
            return true;
    }
}

bool Strip::CheckIfSkillIsCountered(TacticSkillType skillId,
                                    const std::vector<TacticSkillType>& rivalSkillIds) {
    // Pairs a skill with the rival skill that cancels it. Both revive variants share one counter,
    // and so do both quick attacks.
    switch (skillId) {
        case TacticSkillType::NEXUS_REVIVE:
        case TacticSkillType::NEXUS_REVIVE_2:
            return contains(rivalSkillIds, TacticSkillType::COUNTER_NEXUS_REVIVE);
        case TacticSkillType::SPIKED_TURRETS:
            return contains(rivalSkillIds, TacticSkillType::COUNTER_SPIKES);
        case TacticSkillType::QUICK_ATTACK_ON_JUNGLER_KILL:
        case TacticSkillType::QUICK_ATTACK_ON_TURRET_DEATH:
            return contains(rivalSkillIds, TacticSkillType::COUNTER_QUICK_ATTACK);
        case TacticSkillType::NEXUS_REFLECT_TO_TURRETS:
            return contains(rivalSkillIds, TacticSkillType::COUNTER_NEXUS_REFLECT_TO_TURRETS);
        default:
            return false;
    }
}

Item* Strip::item(TacticSkillType skillId) const {
    if (!tacticItemInstances) return nullptr;
    auto it = tacticItemInstances->find(skillId);
    return it == tacticItemInstances->end() ? nullptr : it->second.get();
}

void Strip::Setup(const std::vector<match::KYNTacticSkill>& skills,
                  const std::vector<match::KYNTacticSkill>& rivalSkills, int team) {
    teamId = team;
    // An engaged optional also means that the listeners are registered. Later calls therefore
    // destroy the old lines and empty the map but keep the optional, otherwise the strip would
    // subscribe twice and handle events twice.
    if (tacticItemInstances) {
        for (auto& [type, instance] : *tacticItemInstances)
            if (instance) engine::destroy(&instance->gameObject());
        tacticItemInstances->clear();
    } else {
        GameMode_EventManager::AddListener<match::CEOMatchTacticSkillUsedEvent>(
            this, &Strip::OnTacticSkillUsed);
        GameMode_EventManager::AddListener<match::CEOMatchTurnPassedEvent>(this,
                                                                           &Strip::OnTurnPassed);
        tacticItemInstances.emplace();
    }
    // Slots are handed out anew below, so entries of the former tactic must go or its skills would
    // still find an icon or animator.
    skillIdToImage.clear();
    skillIdToAnimator.clear();

    // A slot beyond the tactic's skills (none before a tactic is chosen) shows no empty icon.
    for (size_t i = 0; i < skillImages.size(); ++i)
        if (engine::ui::Image* icon = skillImages[i].get())
            icon->gameObject().setActive(i < skills.size());

    std::vector<TacticSkillType> rivalIds;
    for (const auto& skill : rivalSkills)
        rivalIds.push_back(skill.skillType);
    for (size_t i = 0; i < skills.size(); ++i) {
        TacticSkillType type = skills[i].skillType;
        // A skill beyond the icon slots gets no icon but still gets its line further down.
        if (i < skillImages.size()) {
            skillIdToImage[type] = skillImages[i];
            if (engine::ui::Image* icon = skillImages[i].get())
                icon->sprite =
                    namedSprite(DB::CCeo_List_Tacticals_SkillsDAO::GetTacticalSkillSprite(
                                    static_cast<int>(type))
                                    .path);
        }
        if (!skillAnimators.empty() && i < skillAnimators.size())
            skillIdToAnimator[type] = skillAnimators[i];
        engine::GameObject* copy =
            itemsParent ? itemTemplate.instantiate(itemsParent->transform()) : nullptr;
        Item* instance = copy ? copy->getComponent<Item>() : nullptr;
        if (!instance) continue;
        (*tacticItemInstances)[type] = engine::Ref<Item>(instance);
        // The line needs its side before the first turn passes, since the tower checks compare
        // this id with the rival's.
        instance->Setup(teamId);
        // Being countered wins over the default: SPIKED_TURRETS starts active, but against a rival
        // with COUNTER_SPIKES it starts countered.
        Item::Status status = CheckIfSkillIsCountered(type, rivalIds) ? Item::Status::COUNTERED
                              : CheckIfSkillIsInactiveByDefault(type, rivalIds)
                                  ? Item::Status::INACTIVE
                                  : Item::Status::ACTIVE;
        // ShowSkill finds the line through the map, so the instance must be stored there first.
        // Passing true keeps the starting status from being cleared when the first turn passes.
        ShowSkill(type, status, true);
    }

    // The tag starts hidden with its text already filled in, so that DragonBuff has nothing to do
    // later but switch it on.
    DragonBuff(false);
    // Turns the multiplier into a percentage bonus: 1.25 gives 25.
    float bonus =
        (match_tables::value(&DB::CCeo_GameBalance_MatchDAO::gb_Match_dragon_buff_multiplier) - 1) *
        100;
    if (engine::ui::Text* text = dragonText.get())
        text->setText(core::LocaleManager::getLiteral("_ui_ceo_match_team_has_dragon_buff",
                                                      {{"bono", DB::formatfloat(bonus)}}));
}

void Strip::DragonBuff(bool enable) {
    if (dragonImage) dragonImage->gameObject().setActive(enable);
    if (dragonText) dragonText->gameObject().setActive(enable);
}

void Strip::ShowSkill(TacticSkillType skillId, Item::Status status, bool isActiveNextTurn) {
    // The animation is looked up apart from the line, so a skill without an animator still has its
    // line updated.
    if (!skillIdToAnimator.empty()) {
        auto it = skillIdToAnimator.find(skillId);
        if (it != skillIdToAnimator.end() && it->second) it->second->setTrigger("Play");
    }
    if (Item* line = item(skillId)) line->Show(static_cast<int>(skillId), status, isActiveNextTurn);
}

// Tints the icon alone; the line's status is left as it is.
void Strip::SetUsedUpTactic(TacticSkillType skillId) {
    auto it = skillIdToImage.find(skillId);
    if (it != skillIdToImage.end() && it->second) it->second->color = greyscaleMaterial;
}

void Strip::OnTacticSkillUsed(match::CEOMatchTacticSkillUsedEvent& e) {
    // Both strips can hear the same event, so the team id filters it; a skill without a line here
    // is ignored too.
    if (e.idTeam != teamId || !item(e.skillType)) return;
    // Use in the match overrides what was shown before, even a grey or struck-through line.
    ShowSkill(e.skillType, Item::Status::ACTIVE, e.isActiveNextTurn);
    if (e.hasBeenUsedUp) SetUsedUpTactic(e.skillType);
}

void Strip::OnTurnPassed(match::CEOMatchTurnPassedEvent& e) {
    // The event is not filtered by team, because the round result carries the towers of both sides
    // and the line picks its own.
    if (!e.roundResult || !tacticItemInstances) return;
    for (auto& [type, line] : *tacticItemInstances)
        if (line) line->OnTurnPassed(*e.roundResult);
}

// Takes back the two listeners added by the first Setup, so that events do not reach a destroyed
// strip.
void Strip::onDestroy() {
    GameMode_EventManager::RemoveListener<match::CEOMatchTacticSkillUsedEvent>(
        this, &Strip::OnTacticSkillUsed);
    GameMode_EventManager::RemoveListener<match::CEOMatchTurnPassedEvent>(this,
                                                                          &Strip::OnTurnPassed);
}

}  // namespace ui
