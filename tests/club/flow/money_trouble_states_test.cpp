#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/events/event_manager.h"
#include "club/club_ledger_fixture.h"
#include "club/flow/ceo_flow_states.h"
#include "club/flow/flow_ports.h"
#include "club/flow/match_day_ports.h"
#include "club/flow/player_controller_ceo.h"
#include "club/flow/screens_under_test.h"
#include "core/events/screen_events.h"
#include "data/club/finances.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "support/stand_in.h"

using club::CEOEcheleonsFinancesEvent;
using club::CEOForceGameOverScreenEvent;
using club::CEOPeopleWaitingOutsideEvent;
using club::CEOSeasonEnd_ShowTeamOffersEvent;
using club::CEOShowGenericGUIEvent;
using club::CEOState_EchelonsFinances;
using club::CEOState_GameOver;
using club::CEOState_Idle;
using club::GameMode_Finances;
using club::LowMoneyAdvise;
using club::PlayerControllerCEO;

using namespace club;

namespace {

// The advice screen shows the amounts it is opened with, unless it is left not built.
class Screens : public QuietFlowPort, public ScreensUnderTest {
  public:
    bool isScreenOpen(ui::GUIType guiType) override { return open.count(guiType) > 0; }
    void showScreen(ui::GUIType guiType) override { open.insert(guiType); }
    void closeScreen(ui::GUIType guiType) override { open.erase(guiType); }
    // Calling shown() tells the sender that the amount reached a screen. With adviceBuilt off the
    // request is dropped without that answer, which is what makes the flow log its error.
    void fill(const core::ScreenRequest& request) override {
        auto* advice = request.as<core::BoardAdviceRequest>();
        if (!advice || !adviceBuilt) return;
        shownAmounts.push_back(advice->amount);
        advice->shown();
    }
    std::set<ui::GUIType> open;
    bool adviceBuilt = true;
    std::vector<float> shownAmounts;
};

class AdviceCamera : public club::MatchDayPort {
  public:
    void moveCameraTo(engine::GameObject& anchor) override { cameraTargets.push_back(&anchor); }
    std::vector<engine::GameObject*> cameraTargets;
};

// Global because the listener is a plain function that cannot reach the fixture. SetUp puts it
// back to zero so that one test's unlocks do not count in the next.
int g_unlocks = 0;
void onUnlock(core::UnlockCameraEvent&) {
    ++g_unlocks;
}

class MoneyTroubleTest : public ClubLedgerTest {
  protected:
    void SetUp() override {
        ClubLedgerTest::SetUp();
        g_unlocks = 0;
        core::GameMode_EventManager::AddListener<core::UnlockCameraEvent>(&onUnlock);
        screens = std::make_shared<Screens>();
        installScreens(screens);
        advice = std::make_shared<AdviceCamera>();
        standIn<club::MatchDayPort>(advice);
        data->setSeasonActive(true);
        controller = engine::GameObject::create("Manager")->addComponent<PlayerControllerCEO>();
        controller->InitPlayer(1);
        // The last argument forces the change, so the tests start from idle whatever state
        // InitPlayer left the controller in.
        controller->stateMachine()->ChangeState(CEOState_Idle::Name,
                                                core::StateChangeReason::ACTION, true);
    }
    void TearDown() override {
        // Has to name the same function that SetUp registered, so the two calls must change
        // together.
        core::GameMode_EventManager::RemoveListener<core::UnlockCameraEvent>(&onUnlock);
        uninstallScreens();
    }

    // The sheet row holds a float, so the enum travels as its numeric value. Write it before
    // sending the entry event, since the state picks it up from the sheet.
    void pendingAdvice(LowMoneyAdvise type) {
        sheet(GameMode_Finances::playerPendingAdviseType_sheetKey)->Value =
            static_cast<float>(type);
    }
    // Fills from the table again on every call, so a row booked a moment earlier by a rescue is
    // already counted.
    static std::vector<DB::CCeo_FinancesPtr> initialRows() {
        std::vector<DB::CCeo_FinancesPtr> rows;
        for (const auto& row : *DB::DAO::Ceo_Finances->fill())
            if (row->type.str() == "Initial") rows.push_back(row);
        return rows;
    }
    std::string current() const { return controller->CurrentStateName(); }
    void send(const core::BaseEventPtr& e) { controller->ManageEvent(e); }

    std::shared_ptr<Screens> screens;
    std::shared_ptr<AdviceCamera> advice;
    PlayerControllerCEO* controller = nullptr;
};

// The rescue is a third of team 1's wages: (900 + 600 + 300) / 3 = 600. The player of team 2 and
// the staff member with team 0 stay out of the bill. Debt comes on top, so a balance of -1000 is
// paid 1600 and ends at 600.
TEST_F(MoneyTroubleTest, BoardRescuesOnceOnExitAndAdviceBooksNothing) {
    unlock("SALARIES");
    load(
        tableSection("kyn_team_member", {"id", "id_gamer", "id_team", "salary"},
                     {{"1", "11", "1", "900"}, {"2", "12", "1", "600"}, {"3", "13", "2", "3000"}}) +
        tableSection("Ceo_Staff_State", {"id", "id_staff", "id_team", "salary"},
                     {{"1", "21", "1", "300"}, {"2", "22", "0", "1200"}}));
    // The state finds its camera anchor by this tag, not by the object's name. Without a tagged
    // object the camera is not moved and the count at the end of the test would be zero.
    engine::GameObject::create("Bedroom")->setTag(CEOState_EchelonsFinances::kAnchorTag);

    struct Visit {
        const char* name;
        float money;
        LowMoneyAdvise type;
        float shown;
        float moneyAfter;
        size_t initialRows;
    };
    // The order of the rows matters, because the visits share one club. The advice row pays
    // nothing yet shows the 600 of the rescue before it, and the rows booked as Initial add up
    // over the visits: 1, still 1, then 2.
    const std::vector<Visit> visits = {
        {"rescue with money left: a third of the wage bill", 2500, LowMoneyAdvise::GiveMoney, 600,
         3100, 1},
        {"advice shows the last amount and pays nothing", 100, LowMoneyAdvise::Advise, 600, 100, 1},
        {"rescue in debt covers the debt too", -1000, LowMoneyAdvise::GiveMoney, 1600, 600, 2},
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.name);
        setMoney(v.money);
        pendingAdvice(v.type);
        // Emptied for each visit so that exactly one amount, at index 0, belongs to the current
        // one.
        screens->shownAmounts.clear();
        send(std::make_shared<CEOEcheleonsFinancesEvent>());
        ASSERT_EQ(current(), CEOState_EchelonsFinances::Name);
        EXPECT_TRUE(screens->open.count(ui::GUIType::CEO_FINANCES_ADVISE));
        ASSERT_EQ(screens->shownAmounts.size(), 1u);
        EXPECT_FLOAT_EQ(screens->shownAmounts[0], v.shown);
        EXPECT_FLOAT_EQ(data->GetMoney(), v.money) << "nothing is paid before the exit";

        send(std::make_shared<core::ClickedCloseEvent>(false));
        EXPECT_EQ(current(), CEOState_Idle::Name);
        EXPECT_FALSE(screens->open.count(ui::GUIType::CEO_FINANCES_ADVISE));
        EXPECT_FLOAT_EQ(data->GetMoney(), v.moneyAfter);
        EXPECT_EQ(initialRows().size(), v.initialRows);
        // Leaving uses up the pending advice, so the same rescue cannot be paid again on a later
        // entry.
        EXPECT_EQ(finances->GetCurrentAdviseType(), LowMoneyAdvise::None);
    }
    EXPECT_EQ(advice->cameraTargets.size(), visits.size());
    EXPECT_EQ(g_unlocks, static_cast<int>(visits.size()));
}

TEST_F(MoneyTroubleTest, AnAdviceScreenThatDoesNotShowTheAmountIsReported) {
    const char* missing = "The board's advice screen is missing; the amount is not shown";
    for (bool built : {true, false}) {
        SCOPED_TRACE(built ? "shown" : "not built");
        screens->adviceBuilt = built;
        pendingAdvice(LowMoneyAdvise::Advise);
        // Created inside the loop and before the event, so each pass sees just its own log lines.
        engine::LogCapture log;
        send(std::make_shared<CEOEcheleonsFinancesEvent>());
        ASSERT_EQ(current(), CEOState_EchelonsFinances::Name);
        EXPECT_EQ(log.contains(engine::LogLevel::Error, missing), !built);
        // Brings the controller back to idle; the second pass then enters the state anew and sends
        // a new request.
        send(std::make_shared<core::ClickedCloseEvent>(false));
    }
}

// Nothing here carries the anchor tag, and the state must still be entered.
TEST_F(MoneyTroubleTest, WithoutTheBedroomAnchorTheCameraStays) {
    pendingAdvice(LowMoneyAdvise::Advise);
    send(std::make_shared<CEOEcheleonsFinancesEvent>());
    EXPECT_EQ(current(), CEOState_EchelonsFinances::Name);
    EXPECT_TRUE(advice->cameraTargets.empty());
}

TEST_F(MoneyTroubleTest, OnlyForcedChangesLeaveTheTroubleStates) {
    struct Case {
        const char* state;
        core::BaseEventPtr entry;
    };
    for (const Case& c :
         {Case{"CEO_GameOver", std::make_shared<CEOForceGameOverScreenEvent>()},
          Case{"CEO_EchelonsFinances", std::make_shared<CEOEcheleonsFinancesEvent>()}}) {
        SCOPED_TRACE(c.state);
        send(c.entry);
        ASSERT_EQ(current(), c.state);
        // Neither this event nor the popup request below may move the controller while the state
        // holds its lock. The close click afterwards does, and it has to release the lock as well.
        send(std::make_shared<CEOPeopleWaitingOutsideEvent>(
            core::CEOPeopleWaitingType::NEGOTIATION));
        send(std::make_shared<CEOShowGenericGUIEvent>(ui::GUIType::CEO_NEWS_POPUP));
        EXPECT_EQ(current(), c.state);
        send(std::make_shared<core::ClickedCloseEvent>(false));
        EXPECT_EQ(current(), CEOState_Idle::Name);
        EXPECT_FALSE(controller->stateMachine()->GetState(c.state)->Locked());
    }
}

// Both states are entered by the event that forces them; taking it over is no error.
TEST_F(MoneyTroubleTest, TheForcingEventsEnterTheTroubleStatesWithoutAnError) {
    engine::LogCapture log;
    pendingAdvice(LowMoneyAdvise::Advise);
    send(std::make_shared<CEOEcheleonsFinancesEvent>());
    EXPECT_EQ(current(), CEOState_EchelonsFinances::Name);
    // Arrives while the finances state is still current, with no close click in between, so the
    // change goes straight from one locked state to the other.
    send(std::make_shared<CEOForceGameOverScreenEvent>());
    EXPECT_EQ(current(), CEOState_GameOver::Name);
    for (const auto& line : log.lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// The team offers replace the game over screen, but the state machine stays in the same state.
TEST_F(MoneyTroubleTest, GameOverLeadsToTheTeamOffers) {
    send(std::make_shared<CEOForceGameOverScreenEvent>());
    EXPECT_TRUE(screens->open.count(ui::GUIType::CEO_GAMEOVER));
    send(std::make_shared<CEOSeasonEnd_ShowTeamOffersEvent>());
    EXPECT_FALSE(screens->open.count(ui::GUIType::CEO_GAMEOVER));
    EXPECT_TRUE(screens->open.count(ui::GUIType::CEO_TEAM_OFFER));
    EXPECT_EQ(current(), CEOState_GameOver::Name);
}

}  // namespace
