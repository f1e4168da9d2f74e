/*
 * Runs a club against recorders in place of the house, the screens and the market world, so that
 * the manager's flow can be driven by events and what it asked for read back. SetUp installs the
 * recorders; a test then calls `start`, which loads the tables, starts the club and the clock and
 * creates the controller. `enterHub`, `send`, `current` and `state` work on that controller, so
 * they need `start` first. Calls that reach a port end up in the recorder's public fields, such as
 * `seated` or `cleaned`, for the test to compare.
 */
#pragma once

// A club in its house with the manager's controller, and a house that keeps what the door and
// the office ask of it: seats, visitors and their options, anchors.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "club/club_team_fixture.h"
#include "club/flow/ceo_flow_states.h"
#include "club/flow/flow_ports.h"
#include "club/flow/player_controller_ceo.h"
#include "club/flow/recording_screens.h"
#include "club/flow/screens_under_test.h"
#include "club/flow/visitor_ports.h"
#include "club/market_world_port.h"
#include "core/data_manager/data_events.h"
#include "data/catalogs/market.h"
#include "data/catalogs/special_characters.h"
#include "data/league/contracts.h"
#include "data/league/mail_templates.h"
#include "support/stand_in.h"

// Screens as a set of open screen types; alerts as "title|text" with their answers; what the
// negotiation and meeting screens were set up with.
class VisitScreens : public RecordingScreens {
  public:
    void defaultLocation() override {}
    void fill(const core::ScreenRequest& request) override {
        // An `as` that yields null leaves its field alone, so each field keeps the last request of
        // its kind while other screens are filled. A negotiation without a gamer is kept as id 0.
        if (auto* negotiation = request.as<core::NegotiationRequest>())
            negotiationScreen = {negotiation->gamer ? negotiation->gamer->id.get() : 0,
                                 negotiation->renewing};
        if (auto* story = request.as<core::StoryMeetingRequest>()) answerStory = story->answer;
        if (auto* meeting = request.as<core::MemberMeetingRequest>()) meetingGift = meeting->gift;
    }

    // Gamer id and renewal flag. {0, false} also stands for "no negotiation screen filled yet".
    std::pair<int, bool> negotiationScreen{0, false};
    // Lets a test give the story's answer itself by calling it with a number. It is empty until a
    // story meeting is filled, and calling an empty std::function throws.
    std::function<void(int)> answerStory;
    DB::CTemplate_KYN_Mails_Special_GifsPtr meetingGift;
};

// The house side of the door and the office.
class HouseVisitors : public club::VisitorsPort {
  public:
    static constexpr int kVisitorId = 900;

    void moveCameraToWaitingArea() override {}
    // Seats go out as 0, 1, 2 and so on without a limit, and none comes back.
    int takeFreeSeat() override { return nextSeat++; }
    bool spawnGamerOnSeat(int gamerId, int seat) override {
        // A refused gamer leaves no entry in `seated`, though a number already drawn from
        // `takeFreeSeat` stays used up.
        if (unspawnable.count(gamerId)) return false;
        seated.emplace_back(gamerId, seat);
        return true;
    }
    void setUpVisitor(int characterId, const std::vector<club::VisitorOption>& options, float,
                      const std::string& animatorController) override {
        // Setting up the same character again replaces its earlier options and animator; the float
        // is not kept.
        optionsOf[characterId] = options;
        animatorOf[characterId] = animatorController;
    }
    bool hasSpecialCharacterAnchors() override { return true; }
    int randomAnchorCount() override { return 4; }
    bool moveCameraToPlace(const club::VisitorPlace& place) override {
        cameraPlaces.push_back(place);
        return true;
    }
    int spawnSpecialCharacter(const DB::CCeo_List_Special_Characters&,
                              const club::VisitorPlace& place, int storyId) override {
        visitorPlaces.push_back(place);
        // There is one visitor at a time: a second spawn returns the same id and overwrites this
        // info, while `visitorPlaces` keeps both places.
        visitor = {kVisitorId, true, storyId};
        return kVisitorId;
    }
    club::VisitorInfo describe(club::SocialNPCController* npc) override {
        // The pointer is compared and never followed. Any pointer but the handle, null included,
        // gets a default VisitorInfo.
        return npc == visitorHandle() ? visitor : club::VisitorInfo{};
    }
    void moveCameraToOffice() override {}
    void seatVisitorInOffice(club::SocialNPCController*) override {}
    void defaultLocationAtOnce() override {}
    void moveCameraToDaysleepAnchor() override {}
    bool spawnAtManagerDesk(int gamerId, float) override {
        atDesk.insert(gamerId);
        return true;
    }
    void removeNPC(int gamerId) override { atDesk.erase(gamerId); }

    // The handle the house gives the special character it spawned.
    club::SocialNPCController* visitorHandle() {
        // The address of an int serves as a unique, non-null handle. No controller lies behind it,
        // so it may be passed on and compared but must not be dereferenced.
        return reinterpret_cast<club::SocialNPCController*>(&visitorToken);
    }

    int nextSeat = 0;
    std::set<int> unspawnable;
    std::vector<std::pair<int, int>> seated;
    std::map<int, std::vector<club::VisitorOption>> optionsOf;
    std::map<int, std::string> animatorOf;
    std::vector<club::VisitorPlace> cameraPlaces;
    std::vector<club::VisitorPlace> visitorPlaces;
    club::VisitorInfo visitor;
    std::set<int> atDesk;
    // Only its address matters; the value is not read.
    int visitorToken = 0;
};

// Keeps the characters taken out of the scene.
class VisitWorld : public club::MarketWorldPort {
  public:
    void CleanNPCFromScene(int gamerId) override { cleaned.push_back(gamerId); }
    std::vector<int> cleaned;
};

class VisitorsTest : public ClubTeamTest {
  protected:
    void SetUp() override {
        ClubTeamTest::SetUp();
        // New recorders on each SetUp keep one case's entries out of the next. The fixture holds
        // on to them so tests can read what was recorded.
        screens = std::make_shared<VisitScreens>();
        installScreens(screens);
        visitors = std::make_shared<HouseVisitors>();
        standIn<club::VisitorsPort>(visitors);
        world = std::make_shared<VisitWorld>();
        standIn<club::MarketWorldPort>(world);
    }
    void TearDown() override { uninstallScreens(); }
    // For tests that loop over cases. SetUp is virtual, so a derived fixture's set-up runs again
    // too. It does not renew `clock` and `controller`; they are stale until `start` has run.
    void freshCase() {
        engine::resetAll();
        SetUp();
    }

    // The club and its gamers on day 10 at noon, the manager's controller, the season running.
    void start(const std::vector<Gamer>& gamers, const std::string& extra = {}) {
        loadClub(gamers, extra);
        startClub();
        clock = startClockAt(10.5);
        data->setSeasonActive(true);
        controller =
            engine::GameObject::create("Manager")->addComponent<club::PlayerControllerCEO>();
        controller->InitPlayer(1);
    }
    // Negotiations due this morning, in this order.
    static std::string due(const std::vector<int>& gamerIds) {
        // Row ids count from 1 in the order given: `due({31, 21})` makes row 1 for gamer 31 and
        // row 2 for gamer 21. Time 10.25 is six in the morning of day 10, before the 10.5 at which
        // `start` sets the clock. The text goes into `start` as `extra`.
        std::vector<std::vector<std::string>> rows;
        for (size_t i = 0; i < gamerIds.size(); ++i)
            rows.push_back({std::to_string(i + 1), std::to_string(gamerIds[i]),
                            std::to_string(kClub), "Requested", "10.25"});
        return tableSection("Gamer_Market_Data",
                            {"id", "id_gamer", "claim_team", "state", "negotiation_time"}, rows);
    }
    static std::string blocks(const std::vector<std::string>& names) {
        std::vector<std::vector<std::string>> rows;
        for (size_t i = 0; i < names.size(); ++i)
            rows.push_back({std::to_string(i + 1), names[i]});
        return tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, rows);
    }

    // The controller need not stay in CEO_Idle: with visitors due it moves on to another state, so
    // check `current` afterwards.
    void enterHub() {
        controller->stateMachine()->ChangeState("CEO_Idle", core::StateChangeReason::ACTION, true);
    }
    void send(const core::BaseEventPtr& e) { controller->ManageEvent(e); }
    std::string current() const { return controller->CurrentStateName(); }
    // The cast is unchecked, so State must be the very class registered under State::Name.
    template <class State>
    State* state() {
        return static_cast<State*>(controller->stateMachine()->GetState(State::Name));
    }
    void giveMoney(float amount) { data->ChangeMoney(core::DataMoneyChangedEvent(amount)); }
    static DB::CGamer_Market_DataPtr marketRow(int gamerId) {
        return DB::DAO::Gamer_Market_Data->getByid_gamer(gamerId);
    }
    static DB::Ckyn_team_memberPtr contract(int gamerId) {
        return DB::DAO::kyn_team_member->getByid_gamer(gamerId);
    }

    std::shared_ptr<VisitScreens> screens;
    std::shared_ptr<HouseVisitors> visitors;
    std::shared_ptr<VisitWorld> world;
    core::ScheduleManager* clock = nullptr;
    club::PlayerControllerCEO* controller = nullptr;
};
