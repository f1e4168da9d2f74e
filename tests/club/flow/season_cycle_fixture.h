#pragma once

// A club in its house with the manager's controller, screens that keep what is open and the
// alerts asked for, a season port that keeps its time-lapse calls, and the club as the league
// organisation sees it.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "club/club_team_fixture.h"
#include "club/flow/ceo_flow_states.h"
#include "club/flow/flow_ports.h"
#include "club/flow/player_controller_ceo.h"
#include "club/flow/recording_screens.h"
#include "club/flow/screens_under_test.h"
#include "club/flow/season_flow_port.h"
#include "core/time/schedule_manager.h"
#include "data/league/league_fixture.h"
#include "data/league/league_ports.h"
#include "support/stand_in.h"

using SeasonScreens = RecordingScreens;

class RecordingSeasonPort : public club::NotBuiltSeasonFlowPort {
  public:
    void showTimeLapseSeason(float duration, float from, float to) override {
        seasonLapses.push_back({duration, from, to});
    }
    struct Lapse {
        float duration, from, to;
    };
    std::vector<Lapse> seasonLapses;
};

template <class Base>
class SeasonCycleFixture : public Base {
  protected:
    void SetUp() override {
        Base::SetUp();
        screens = std::make_shared<SeasonScreens>();
        installScreens(screens);
        seasonPort = std::make_shared<RecordingSeasonPort>();
        standIn<club::SeasonFlowPort>(seasonPort);
        // The club as the league organisation asks for it, with a fixed team.
        leagueClub = std::make_shared<ClubStandIn>();
        leagueClub->teamId = ClubTeamTest::kClub;
        standIn<DB::LeagueClubPort>(leagueClub);
    }
    void TearDown() override {
        uninstallScreens();
        Base::TearDown();
    }

    // The club mode with its managers and the manager's controller, the clock at `date`.
    void startFlow(const core::GameDate& date) {
        clock = this->startClockAt(0);
        clock->setCurrentDate(date);
        this->startClub();
        controller =
            engine::GameObject::create("Manager")->addComponent<club::PlayerControllerCEO>();
        controller->InitPlayer(1);
    }

    void send(const core::BaseEventPtr& e) { controller->ManageEvent(e); }
    void next(ui::GUIType screen) { send(std::make_shared<club::CEOGUIClickNextEvent>(screen)); }
    std::string current() const { return controller->CurrentStateName(); }
    template <class State>
    State* state() {
        return static_cast<State*>(controller->stateMachine()->GetState(State::Name));
    }
    // Frames at the fixed delta until the state is left (at most `frames`).
    void runWhileIn(const std::string& name, int frames = 200) {
        for (int i = 0; i < frames && current() == name; ++i)
            engine::Runtime::get().frame();
    }

    std::shared_ptr<SeasonScreens> screens;
    std::shared_ptr<RecordingSeasonPort> seasonPort;
    std::shared_ptr<ClubStandIn> leagueClub;
    core::ScheduleManager* clock = nullptr;
    club::PlayerControllerCEO* controller = nullptr;
};
