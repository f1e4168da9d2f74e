#pragma once

// A club in its house with the manager's controller, screens that keep what is open, the alerts
// and the season time lapses asked for, and the club as the league organisation sees it.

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
#include "core/time/schedule_manager.h"
#include "data/league/league_fixture.h"
#include "data/league/league_ports.h"
#include "support/stand_in.h"

// The screens, and the season time lapses they were asked to show.
class SeasonScreens : public RecordingScreens {
  public:
    void fill(const core::ScreenRequest& request) override {
        if (auto* lapse = request.as<core::SeasonTimeLapseRequest>())
            seasonLapses.push_back(*lapse);
    }
    std::vector<core::SeasonTimeLapseRequest> seasonLapses;
};

template <class Base>
class SeasonCycleFixture : public Base {
  protected:
    void SetUp() override {
        Base::SetUp();
        screens = std::make_shared<SeasonScreens>();
        installScreens(screens);
        // The club as the league organisation asks for it, with a fixed team.
        standIn<DB::LeagueClubPort>(leagueClub);
        leagueClub->teamId = ClubTeamTest::kClub;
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
    std::shared_ptr<ClubStandIn> leagueClub = std::make_shared<ClubStandIn>();
    core::ScheduleManager* clock = nullptr;
    club::PlayerControllerCEO* controller = nullptr;
};
