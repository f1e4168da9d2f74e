/*
 * The public handlers fill the queues and processLogsOfType empties them, so the moment an event
 * arrives and the moment it is shown are independent. Events that can change the line share one
 * queue through their common base, while the two kinds of skill events wait apart. The event
 * classes are merely declared here, since references and shared pointers need no more; the source
 * file brings in their definitions.
 */
#pragma once

// The one-line commentary of the live match view. The engine's log events are queued as they
// arrive and released phase by phase by the turn routine; each released event replaces the line.

#include <deque>
#include <memory>
#include <string>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "match/match_enums.h"

namespace engine::ui {
class Text;
}

namespace match {
class CEOMatchLogEvent;
class CEOMatchLogIniciativeEvent;
class CEOMatchLogLaneChosenEvent;
class CEOMatchLogLaneAttackEvent;
class CEOMatchLogAttackResultEvent;
class CEOMatchLogGamerDeadEvent;
class CEOMatchLogLaneDamageEvent;
class CEOMatchLogBuildingDamageEvent;
class CEOMatchHeroSkillUsedEvent;
class CEOMatchTacticSkillUsedEvent;
}  // namespace match

namespace ui {

class UICEOMatchSimulatorGameLog : public engine::Component {
  public:
    using LogEventPtr = std::shared_ptr<match::CEOMatchLogEvent>;

    engine::Ref<engine::ui::Text> logText1;
    engine::Ref<engine::ui::Text> logText2;

    // Holds different event types in order of arrival. That order is kept on release, so it
    // decides which text remains on the line.
    std::deque<LogEventPtr> remainingEvents;
    std::deque<std::shared_ptr<match::CEOMatchHeroSkillUsedEvent>> remainingHeroSkills;
    std::deque<std::shared_ptr<match::CEOMatchTacticSkillUsedEvent>> remainingTacticSkills;
    DB::Ckyn_team_dataPtr myTeam;
    DB::Ckyn_team_dataPtr rivalTeam;
    // Both names are worked out once in Init, so a later change of name shows after the next Init.
    std::string myTeamName;
    std::string rivalTeamName;

    void Init(DB::Ckyn_team_dataPtr _myteam, DB::Ckyn_team_dataPtr _rivalTeam);
    void Clear();
    // The turn routine has to call this for a phase to make its events visible; an event whose
    // phase is not called stays queued until Clear.
    void processLogsOfType(match::CEOMatchLogPhaseType type);

    void OnIniciativeEvent(match::CEOMatchLogIniciativeEvent& e);
    void OnLaneChosenEvent(match::CEOMatchLogLaneChosenEvent& e);
    void OnLaneAttackEvent(match::CEOMatchLogLaneAttackEvent& e);
    void OnAttackResultEvent(match::CEOMatchLogAttackResultEvent& e);
    void OnGamerDeadEvent(match::CEOMatchLogGamerDeadEvent& e);
    void OnLaneDamageEvent(match::CEOMatchLogLaneDamageEvent& e);
    void OnBuildingDamageEvent(match::CEOMatchLogBuildingDamageEvent& e);
    void OnSkillUsedEvent(match::CEOMatchHeroSkillUsedEvent& e);
    void OnTacticSkillUsedEvent(match::CEOMatchTacticSkillUsedEvent& e);

    void processIniciativeEvent(const match::CEOMatchLogIniciativeEvent& e);
    void processLaneChosenEvent(const match::CEOMatchLogLaneChosenEvent& e);
    // Empty on purpose of the dispatch: the event is recognized and leaves the queue, but the
    // current line stays.
    void processLaneFightEvent(const match::CEOMatchLogLaneAttackEvent&) {}
    void processAttackResultEvent(const match::CEOMatchLogAttackResultEvent&) {}
    void processLaneDeadsEvent(const match::CEOMatchLogGamerDeadEvent& e);
    void processLaneDamageEvent(const match::CEOMatchLogLaneDamageEvent&) {}
    void processBuildingDamageEvent(const match::CEOMatchLogBuildingDamageEvent& e);
    void processHeroSkill(const match::CEOMatchHeroSkillUsedEvent&) {}
    void processTacticSkill(const match::CEOMatchTacticSkillUsedEvent&) {}

    void onEnable() override;
    void onDisable() override;

  private:
    void process(const match::CEOMatchLogEvent& e);
    void show(const std::string& line);
    template <class E>
    void queue(const E& e) {
        // E is deduced from the handler's argument, so the copy is not cut down to the base class.
        // Passing a base reference here would lose the type that process looks for. E must be
        // fully defined where this is used.
        remainingEvents.push_back(std::make_shared<E>(e));
    }
};

}  // namespace ui
