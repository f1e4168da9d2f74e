/*
 * Collects the match's log events and turns them into one line of localized text. While the
 * component is enabled, its handlers copy incoming events into queues; nothing is shown at that
 * point. processLogsOfType later takes out the events of one phase and passes them to process,
 * which picks the text by event type and ends in show. Init supplies the team names used in the
 * texts, and Clear empties the line and the queues.
 */
#include "ui/club/match/simulator/match_game_log.h"

#include <algorithm>

#include "base/events/event_manager.h"
#include "base/util/enum_util.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/heroes.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "match/match_events.h"
#include "ui/framework/widget_setters.h"

namespace ui {

using core::GameMode_EventManager;
using core::LocaleManager;
using match::CEOMatchLogPhaseType;
using match::LaneFight;
using Log = UICEOMatchSimulatorGameLog;

namespace {

std::string heroName(const DB::CCeo_List_HeroesPtr& hero) {
    // A missing hero gives an empty name, so callers need no check of their own.
    return hero ? LocaleManager::getLiteral(hero->loca_name.str()) : std::string();
}

// The first two heroes' names, joined by ", ".
std::string firstTwoNames(const match::HeroList& heroes) {
    std::string names;
    // Further heroes are left out: A, B and C give "A, B". The separator is added from the second
    // name on.
    for (size_t i = 0; i < heroes.size() && i < 2; ++i)
        names += (i ? ", " : "") + heroName(heroes[i]);
    return names;
}

}  // namespace

// Must list the same events as onDisable; one missing there would leave a registration to a
// disabled log. Events sent while the log is disabled are not queued.
void Log::onEnable() {
    GameMode_EventManager::AddListener<match::CEOMatchLogIniciativeEvent>(this,
                                                                          &Log::OnIniciativeEvent);
    GameMode_EventManager::AddListener<match::CEOMatchLogLaneChosenEvent>(this,
                                                                          &Log::OnLaneChosenEvent);
    GameMode_EventManager::AddListener<match::CEOMatchLogLaneAttackEvent>(this,
                                                                          &Log::OnLaneAttackEvent);
    GameMode_EventManager::AddListener<match::CEOMatchLogAttackResultEvent>(
        this, &Log::OnAttackResultEvent);
    GameMode_EventManager::AddListener<match::CEOMatchLogGamerDeadEvent>(this,
                                                                         &Log::OnGamerDeadEvent);
    GameMode_EventManager::AddListener<match::CEOMatchLogLaneDamageEvent>(this,
                                                                          &Log::OnLaneDamageEvent);
    GameMode_EventManager::AddListener<match::CEOMatchLogBuildingDamageEvent>(
        this, &Log::OnBuildingDamageEvent);
    GameMode_EventManager::AddListener<match::CEOMatchHeroSkillUsedEvent>(this,
                                                                          &Log::OnSkillUsedEvent);
    GameMode_EventManager::AddListener<match::CEOMatchTacticSkillUsedEvent>(
        this, &Log::OnTacticSkillUsedEvent);
}

void Log::onDisable() {
    GameMode_EventManager::RemoveListener<match::CEOMatchLogIniciativeEvent>(
        this, &Log::OnIniciativeEvent);
    GameMode_EventManager::RemoveListener<match::CEOMatchLogLaneChosenEvent>(
        this, &Log::OnLaneChosenEvent);
    GameMode_EventManager::RemoveListener<match::CEOMatchLogLaneAttackEvent>(
        this, &Log::OnLaneAttackEvent);
    GameMode_EventManager::RemoveListener<match::CEOMatchLogAttackResultEvent>(
        this, &Log::OnAttackResultEvent);
    GameMode_EventManager::RemoveListener<match::CEOMatchLogGamerDeadEvent>(this,
                                                                            &Log::OnGamerDeadEvent);
    GameMode_EventManager::RemoveListener<match::CEOMatchLogLaneDamageEvent>(
        this, &Log::OnLaneDamageEvent);
    GameMode_EventManager::RemoveListener<match::CEOMatchLogBuildingDamageEvent>(
        this, &Log::OnBuildingDamageEvent);
    GameMode_EventManager::RemoveListener<match::CEOMatchHeroSkillUsedEvent>(
        this, &Log::OnSkillUsedEvent);
    GameMode_EventManager::RemoveListener<match::CEOMatchTacticSkillUsedEvent>(
        this, &Log::OnTacticSkillUsedEvent);
}

void Log::Init(DB::Ckyn_team_dataPtr _myteam, DB::Ckyn_team_dataPtr _rivalTeam) {
    myTeam = std::move(_myteam);
    rivalTeam = std::move(_rivalTeam);
    // The player's own team is looked up in the club table under the team's id, because the club's
    // name takes precedence over the name in the team data.
    DB::CCeo_Team_DataPtr club =
        myTeam ? DB::DAO::Ceo_Team_Data->getByid(myTeam->id.get()) : nullptr;
    // Falls back in steps: the club's name, then the team's name, then an empty string when there
    // is no team at all.
    myTeamName = club ? club->name.str() : myTeam ? myTeam->name.str() : std::string();
    rivalTeamName = rivalTeam ? rivalTeam->name.str() : std::string();
}

void Log::Clear() {
    // No line stands empty before the match's first event.
    if (logText1) logText1->setText("");
    setShown(logText1.get(), false);
    if (logText2) logText2->setText("");
    // Events left over from before would otherwise be released when their phase comes up again.
    // The teams and their names stay as Init set them.
    remainingEvents.clear();
    remainingHeroSkills.clear();
    remainingTacticSkills.clear();
}

void Log::OnIniciativeEvent(match::CEOMatchLogIniciativeEvent& e) {
    // The event is copied under its concrete type, which process needs later to tell the events
    // apart. The copy also frees the log from the lifetime of the sender's event.
    queue(e);
}
void Log::OnLaneChosenEvent(match::CEOMatchLogLaneChosenEvent& e) {
    queue(e);
}
void Log::OnLaneAttackEvent(match::CEOMatchLogLaneAttackEvent& e) {
    queue(e);
}
void Log::OnAttackResultEvent(match::CEOMatchLogAttackResultEvent& e) {
    queue(e);
}
void Log::OnLaneDamageEvent(match::CEOMatchLogLaneDamageEvent& e) {
    queue(e);
}
void Log::OnBuildingDamageEvent(match::CEOMatchLogBuildingDamageEvent& e) {
    queue(e);
}
void Log::OnSkillUsedEvent(match::CEOMatchHeroSkillUsedEvent& e) {
    // Skill events get a queue of their own, so they never pass through process and leave the line
    // alone.
    remainingHeroSkills.push_back(std::make_shared<match::CEOMatchHeroSkillUsedEvent>(e));
}
void Log::OnTacticSkillUsedEvent(match::CEOMatchTacticSkillUsedEvent& e) {
    remainingTacticSkills.push_back(std::make_shared<match::CEOMatchTacticSkillUsedEvent>(e));
}

// Gathers several deaths of one fight into one line. With nothing queued for the defense result
// the event is queued as usual; otherwise its first dead hero is added to the death event already
// waiting. Two events with the dead heroes A and B thus leave one event listing both, and the line
// reads "A, B".
void Log::OnGamerDeadEvent(match::CEOMatchLogGamerDeadEvent& e) {
    auto queued = std::find_if(remainingEvents.begin(), remainingEvents.end(), [](const auto& q) {
        return q->phase == CEOMatchLogPhaseType::LANE_DEFENSE_RESULT;
    });
    if (queued == remainingEvents.end()) return queue(e);
    auto* first = dynamic_cast<match::CEOMatchLogGamerDeadEvent*>(queued->get());
    // This changes the queued copy, not the event the other listeners receive. An event without
    // dead heroes adds nothing, and its defending heroes are not carried over.
    if (first && !e.deadHeroes.empty()) first->deadHeroes.push_back(e.deadHeroes.front());
}

// Works in two passes: first the phase's events are moved out of the queue, then they are
// processed in order of arrival. With queued phases X, Y, X a call for X releases the first and
// third and leaves Y waiting. Calling it for a phase with no events changes nothing.
void Log::processLogsOfType(CEOMatchLogPhaseType type) {
    std::vector<LogEventPtr> released;
    for (auto it = remainingEvents.begin(); it != remainingEvents.end();) {
        if ((*it)->phase == type) {
            released.push_back(*it);
            // erase returns the next element, so the iterator advances either here or in the other
            // branch, never in both.
            it = remainingEvents.erase(it);
        } else {
            ++it;
        }
    }
    // Each text replaces the one before it, so after several released events the line shows the
    // last one that produced a text.
    for (const LogEventPtr& e : released)
        process(*e);
    // Skill events of the phase are dropped without a text; without this they would pile up until
    // the next Clear.
    std::erase_if(remainingHeroSkills, [type](const auto& e) { return e->phase == type; });
    std::erase_if(remainingTacticSkills, [type](const auto& e) { return e->phase == type; });
}

// The concrete type decides the text; the phase has already done its part in choosing when to
// release. A new event type needs a branch here, or it ends in the error log and leaves the line
// as it was.
void Log::process(const match::CEOMatchLogEvent& e) {
    if (auto* initiative = dynamic_cast<const match::CEOMatchLogIniciativeEvent*>(&e))
        processIniciativeEvent(*initiative);
    else if (auto* chosen = dynamic_cast<const match::CEOMatchLogLaneChosenEvent*>(&e))
        processLaneChosenEvent(*chosen);
    else if (auto* fight = dynamic_cast<const match::CEOMatchLogLaneAttackEvent*>(&e))
        processLaneFightEvent(*fight);
    else if (auto* result = dynamic_cast<const match::CEOMatchLogAttackResultEvent*>(&e))
        processAttackResultEvent(*result);
    else if (auto* dead = dynamic_cast<const match::CEOMatchLogGamerDeadEvent*>(&e))
        processLaneDeadsEvent(*dead);
    else if (auto* damage = dynamic_cast<const match::CEOMatchLogLaneDamageEvent*>(&e))
        processLaneDamageEvent(*damage);
    else if (auto* building = dynamic_cast<const match::CEOMatchLogBuildingDamageEvent*>(&e))
        processBuildingDamageEvent(*building);
    else
        engine::Log::error("Nose que tipo de evento es: " + std::string(enumName(e.phase)));
}

void Log::show(const std::string& line) {
    if (logText1) logText1->setText(line);
    // An empty text hides the label as well, and the next text brings it back.
    setShown(logText1.get(), !line.empty());
}

void Log::processIniciativeEvent(const match::CEOMatchLogIniciativeEvent& e) {
    // The club's name is the player's own typing: shown as it is, never as mark-up.
    const std::string& team = e.iWon ? myTeamName : rivalTeamName;
    show(LocaleManager::getLiteral("_ui_match_log_iniciative_result",
                                   {{"equipo", engine::ui::escapeRichText(team)}}));
}

void Log::processLaneChosenEvent(const match::CEOMatchLogLaneChosenEvent& e) {
    // The dragon has a sentence of its own without a lane name, so it is handled before a lane key
    // is chosen.
    if (e.lane == LaneFight::DRAGON_LANE)
        return show(LocaleManager::getLiteral("_ui_match_log_dragon_turn"));
    // Whatever is neither top nor middle is named as the bottom lane; a further lane value would
    // need its own case.
    const char* laneKey = e.lane == LaneFight::TOP_LANE   ? "_ui_common_lane_top_short"
                          : e.lane == LaneFight::MID_LANE ? "_ui_common_lane_mid_short"
                                                          : "_ui_common_lane_bot_short";
    show(LocaleManager::getLiteral("_ui_match_log_lane_attack",
                                   {{"linea", LocaleManager::getLiteral(laneKey)}}));
}

void Log::processLaneDeadsEvent(const match::CEOMatchLogGamerDeadEvent& e) {
    // Deaths take precedence: defenders are named as having survived only if nobody died. If both
    // lists are empty, the previous line stays.
    if (!e.deadHeroes.empty()) {
        // The wording follows the full count while the names stop at two: three dead heroes use
        // the text for several and name the first two.
        bool one = e.deadHeroes.size() == 1;
        show(LocaleManager::getLiteral(
            one ? "_ui_match_log_heroe_attack_kill" : "_ui_match_log_heroe_attack_kill_bot",
            {{"heroe", firstTwoNames(e.deadHeroes)}}));
    } else if (!e.defendingHeroes.empty()) {
        bool one = e.defendingHeroes.size() == 1;
        show(LocaleManager::getLiteral(
            one ? "_ui_match_log_heroe_attack_miss" : "_ui_match_log_heroe_attack_miss_bot",
            {{"heroe", firstTwoNames(e.defendingHeroes)}}));
    }
}

void Log::processBuildingDamageEvent(const match::CEOMatchLogBuildingDamageEvent& e) {
    DB::CCeo_List_HeroesPtr hero;
    // The line names the first attacker alone. With no attacker, or a null one, the hero stays
    // null and the sentence is shown with an empty name.
    if (!e.attackingGamers.empty() && e.attackingGamers.front())
        hero = DB::DAO::Ceo_List_Heroes->getByid(e.attackingGamers.front()->heroId);
    show(LocaleManager::getLiteral(e.lane == LaneFight::DRAGON_LANE ? "_ui_match_log_dragon_attack"
                                                                    : "_ui_match_log_Tower_attack",
                                   {{"heroe", heroName(hero)}}));
}

}  // namespace ui
