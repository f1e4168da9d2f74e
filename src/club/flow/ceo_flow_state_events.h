#pragma once

// The flow events of the manager's flow machine: actor events handed to the manager's controller
// and the few bus events of the flow. The lighter ones live in ceo_flow_events.h.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/club/ceo_flow_events.h"
#include "base/club/ceo_types.h"
#include "base/events/base_event.h"
#include "base/events/game_event.h"
#include "base/ui/gui_type.h"
#include "base/util/enum_util.h"
#include "club/flow/ceo_people_waiting_event.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/events/screen_events.h"
#include "core/screens/held_screen_request.h"
#include "data/catalogs/negotiation_types.h"
#include "data/club/ceo_history_events.h"
#include "data/hub/table_fwd.h"
#include "match/match_enums.h"

namespace house {
class CEOTeamMember;
class SocialNPCController;
}  // namespace house

namespace DB {
class CCeo_Sponsor_State;
}

namespace club {

// The visiting character of the house.
using house::SocialNPCController;

// Play a match: a league, story or tournament match, or a friendly.
class CEOPlayMatchEvent : public core::BaseEvent {
  public:
    CEOPlayMatchEvent(DB::Ckyn_league_match_dataPtr match, match::CEOMatchType matchType)
        : match(std::move(match)), matchType(matchType) {}
    explicit CEOPlayMatchEvent(DB::Ckyn_friendly_match_dataPtr friendlyMatch)
        : friendlyMatch(std::move(friendlyMatch)), matchType(match::CEOMatchType::FRIENDLY_MATCH) {}
    DB::Ckyn_league_match_dataPtr match;
    DB::Ckyn_friendly_match_dataPtr friendlyMatch;
    match::CEOMatchType matchType = match::CEOMatchType::LEAGUE_MATCH;
};

// The match result screen has finished closing.
class CEOCloseMatchResultEvent : public core::GameEvent {};

// Negotiate with (or renew) a gamer waiting at the door.
class CEONegotiationEvent : public core::BaseEvent {
  public:
    CEONegotiationEvent(int gamerID, bool isRenewing) : gamerID(gamerID), isRenewing(isRenewing) {}
    int gamerID;
    bool isRenewing;
};

// Send a waiting gamer away.
class CEONegotiationKickEvent : public core::BaseEvent {
  public:
    explicit CEONegotiationKickEvent(int gamerID) : gamerID(gamerID) {}
    int gamerID;
};

// Talk to a waiting special character; none when the manager's own staff character is meant.
class CEOSpecialCharacterTalkEvent : public core::BaseEvent {
  public:
    explicit CEOSpecialCharacterTalkEvent(SocialNPCController* socialNPC = nullptr)
        : socialNPC(socialNPC) {}
    SocialNPCController* socialNPC;
};

// A meeting in the office with one member, or with two in conflict.
class CEOStartMettingEvent : public core::BaseEvent {
  public:
    CEOStartMettingEvent(house::CEOTeamMember* teamMember, CEOMeetingType type)
        : teamMember(teamMember), type(type) {}
    CEOStartMettingEvent(house::CEOTeamMember* teamMember, house::CEOTeamMember* otherTeamMember,
                         CEOMeetingType type)
        : teamMember(teamMember), otherTeamMember(otherTeamMember), type(type) {}
    house::CEOTeamMember* teamMember = nullptr;
    house::CEOTeamMember* otherTeamMember = nullptr;
    CEOMeetingType type;
};

// A club alert to show as a flow state; `callback` may be empty.
class CEOShowAlertEvent : public core::BaseEvent {
  public:
    using Callback = std::function<void(bool ok)>;
    CEOShowAlertEvent(std::string title, std::string desc, bool has_cancel, Callback callback)
        : title(std::move(title)),
          desc(std::move(desc)),
          has_cancel(has_cancel),
          callback(std::move(callback)) {}
    std::string title;
    std::string desc;
    bool has_cancel;
    Callback callback;
};
using CEOShowAlertEventPtr = std::shared_ptr<CEOShowAlertEvent>;

// Show a screen as a flow state, with the screen to show when it closes (`NONE` for none): a
// plain screen by its type, or one that takes data by its typed request.
class CEOShowGenericGUIEvent : public core::BaseEvent {
  public:
    explicit CEOShowGenericGUIEvent(core::HeldScreenRequest request,
                                    ui::GUIType returnGuiType = ui::GUIType::NONE)
        : guiType(request.screen()), returnGuiType(returnGuiType), request(std::move(request)) {}
    ui::GUIType guiType;
    ui::GUIType returnGuiType;
    core::HeldScreenRequest request;
};

// Show the staff hiring screen for a kind of staff.
class CEOShowGUIHireStaffEvent : public core::BaseEvent {
  public:
    explicit CEOShowGUIHireStaffEvent(CEOStaffType staffType) : staffType(staffType) {}
    CEOStaffType staffType;
};

// The day summary closed: show the start-of-competition alert when there is one.
class CEOAlertStartCompetitionEvent : public core::BaseEvent {};

// The generic screen state was left.
class CEOExitGenericGUIStateEvent : public core::GameEvent {};

// Show the information of a team task.
class ScreenTeamTaskInfoEvent : public core::BaseEvent {
  public:
    explicit ScreenTeamTaskInfoEvent(DB::CCeo_List_Team_TasksPtr teamTask)
        : teamTask(std::move(teamTask)) {}
    DB::CCeo_List_Team_TasksPtr teamTask;
};

// Whether the team goes to a sponsor event.
class CEOQuestionGoToSponorEvent : public core::BaseEvent {
  public:
    CEOQuestionGoToSponorEvent(bool answer, DB::CCeo_Sponsor_EventPtr eventState,
                               std::shared_ptr<DB::CCeo_Sponsor_State> sponsorState)
        : answer(answer),
          eventState(std::move(eventState)),
          sponsorState(std::move(sponsorState)) {}
    bool answer;
    DB::CCeo_Sponsor_EventPtr eventState;
    std::shared_ptr<DB::CCeo_Sponsor_State> sponsorState;
};

// A sponsor event starts.
class CEOStartSponsorEvent : public core::BaseEvent {};

// The summary screens' schedule button.
class CEODaySummaryShowSchedule : public core::BaseEvent {};

// The night passed: a new day starts.
class CEONewDayEvent : public core::GameEvent {};

// Leave the tournament venue for home.
class CEOLeaveTournamentEvent : public core::BaseEvent {};

// The game is over: show its screen.
class CEOForceGameOverScreenEvent : public core::BaseEvent {};

// The game-over screen's team offers.
class CEOSeasonEnd_ShowTeamOffersEvent : public core::BaseEvent {};

// The season cycle: end of season, start of season, start of pre-season, a skipped pre-season day.
class CEOShowEndSeasonEvent : public core::BaseEvent {};
class CEOShowStartSeasonEvent : public core::BaseEvent {};
class CEOShowStartPreseasonEvent : public core::BaseEvent {};
class CEOPreseasonSkipDayEvent : public core::BaseEvent {};

// Next or Continue on a season-flow screen.
class CEOGUIClickNextEvent : public core::BaseEvent {
  public:
    explicit CEOGUIClickNextEvent(ui::GUIType gui) : gui(gui) {}
    ui::GUIType gui;
};

// The inter-season HUD's time button.
class CEOInterSeasonTimeEvent : public core::GameEvent {
  public:
    explicit CEOInterSeasonTimeEvent(bool enableTime) : enableTime(enableTime) {}
    bool enableTime;
};

// The new-game wizard's steps.
class CEONewGame_NextStep : public core::BaseEvent {};
class CEONewGame_PreviousStep : public core::BaseEvent {};

// Continue on the end-of-season and the objectives screens.
class CEOCloseEndSeasonEvent : public core::BaseEvent {};
class CEOCloseObjectivesEvent : public core::BaseEvent {};

// Start a team task.
class TeamTaskEvent : public core::BaseEvent {
  public:
    explicit TeamTaskEvent(DB::CCeo_List_Team_TasksPtr teamTask) : teamTask(std::move(teamTask)) {}
    DB::CCeo_List_Team_TasksPtr teamTask;
};

// A tactic was chosen for training, with the hero each member trains it with (same order).
class CEOTrainTacticSelectedEvent : public core::BaseEvent {
  public:
    CEOTrainTacticSelectedEvent() = default;
    CEOTrainTacticSelectedEvent(DB::CCeo_Tactics_QorPtr tacticQor,
                                std::vector<DB::CCeo_List_HeroesPtr> heroesSelected,
                                std::vector<house::CEOTeamMember*> members)
        : tacticQor(std::move(tacticQor)),
          heroesSelected(std::move(heroesSelected)),
          members(std::move(members)) {}
    DB::CCeo_Tactics_QorPtr tacticQor;
    std::vector<DB::CCeo_List_HeroesPtr> heroesSelected;
    std::vector<house::CEOTeamMember*> members;
};

// Renew a gamer's contract.
class CEOStartRenewGamerEvent : public core::BaseEvent {
  public:
    explicit CEOStartRenewGamerEvent(int gamerID = 0) : gamerID(gamerID) {}
    int gamerID;
};

// The night's summary closed; `idLeague` the league to view, 0 for none.
class CEOTeamSleepFinishEvent : public core::BaseEvent {
  public:
    explicit CEOTeamSleepFinishEvent(int idLeague) : idLeague(idLeague) {}
    int idLeague;
};

// The salary negotiation screen closed; `contract` is none unless it succeeded.
class SalaryNegotiationFinishedEvent : public core::BaseEvent {
  public:
    SalaryNegotiationFinishedEvent(bool isSuccessful, std::optional<DB::ContractInfo> contract)
        : isSuccessful(isSuccessful), contract(std::move(contract)) {}
    bool isSuccessful;
    std::optional<DB::ContractInfo> contract;
};

// Talk to a character.
class ClickedNPCTalkEvent : public core::BaseEvent {};

// The house cameras hold still (the camera manager below the club listens to it).
using LockCameraEvent = core::LockCameraEvent;

}  // namespace club
