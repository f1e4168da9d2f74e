// The rival team screen: the friendly-match button by relation, the meeting button by the CEO's
// return, the meeting panel's price and hours, the meeting paid once, and the flow-state copy
// that ends its state on close.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../team/team_screen_fixture.h"
#include "base/events/base_event.h"
#include "club/house/ceo_staff_member.h"
#include "core/screens/match_requests.h"
#include "core/screens/screen_service.h"
#include "data/club/member_transform.h"
#include "data/hub/player_history_sheet.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "ui/club/rival/ui_ceo_rival_team.h"
#include "ui/club/web/ui_ceo_web.h"
#include "ui/toolkit/bind_check.h"

namespace {

using ui::UICEORivalTeam;

constexpr int kNear = 8;   // same conference as the club
constexpr int kFar = 9;    // another conference
constexpr int kLow = 10;   // relation 50
constexpr int kGood = 11;  // relation 51

// The tests share a league whose teams differ in conference and relation, with the season running
// and no CEO hired yet, so a case changes just the condition it checks.
class RivalTeamTest : public TeamScreenTest {
  protected:
    void SetUp() override {
        TeamScreenTest::SetUp();
        // The game balance gives each conference case its own price and duration; 2.5 hours is
        // there to show that the panel drops the fraction.
        openClub(core::GameDate(2018, 1, 10, 12),
                 tableSection("Ceo_HistoryBlocks", {"id", "id_block"},
                              {{"1", "RELATIONS_TEAMS"}, {"2", "SALARIES"}}) +
                     tableSection("Ceo_GameBalance", {"id", "value"},
                                  {{"gb_meeting_relation_same_conference_price", "1000"},
                                   {"gb_meeting_relation_same_conference_duration", "2.5"},
                                   {"gb_meeting_relation_different_conference_price", "3000"},
                                   {"gb_meeting_relation_different_conference_duration", "60"}}));
        // A fatal failure in openClub ends that function alone, so SetUp has to stop by itself
        // before it uses a club that was not opened.
        if (HasFatalFailure()) return;
        // Each row is team, conference, division and relation. kLow and kGood sit on either side
        // of the limit for a friendly match.
        leagueTeams({{kClub, "west_europe", "LeagueGold", 50},
                     {kNear, "west_europe", "LeagueGold", 70},
                     {kFar, "america", "LeagueGold", 70},
                     {kLow, "west_europe", "LeagueGold", 50},
                     {kGood, "west_europe", "LeagueGold", 51}});
        // The meeting button is hidden out of season, so the cases start in season.
        data->setSeasonActive(true);
    }

    // The stacked copy of that team's screen, opened as the web and the mails open it.
    UICEORivalTeam* open(int teamId) {
        core::screens().open(core::StackedRivalTeamRequest{teamId});
        // The two frames let the requested screen load before it is looked up.
        engine::Runtime::get().runFrames(2);
        // Stacked copies are looked up by type plus team id, so the id has to be built from the
        // same teamId as the request. Null comes back when no copy was loaded or it holds another
        // screen type.
        ui::CanvasLoader* loader = gui->GetGUI(
            ui::GUIType::CEO_NPC_TEAM,
            gui->GetStackableScreenId(ui::GUIType::CEO_NPC_TEAM, std::to_string(teamId)));
        return dynamic_cast<UICEORivalTeam*>(loader ? loader->screen.get() : nullptr);
    }

    house::CEOStaffMember* hireCeo() {
        hire("CEO", 50);
        return team->GetStaffByType(club::CEOStaffType::CEO, false);
    }

    static float money() { return sheet("money")->Value; }
};

TEST_F(RivalTeamTest, ItsLayoutLandsEveryBind) {
    // The check is created before the screen, so that it sees the binds made while the layout is
    // built. The count above zero keeps an empty list of failures from passing when nothing was
    // recorded.
    toolkit::BindCheck binds;
    UICEORivalTeam* screen = open(kNear);
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(binds.size(), 0u);
    EXPECT_EQ(binds.unlanded(), std::vector<std::string>{});
    EXPECT_EQ(screen->gamers.size(), 8u);
    EXPECT_EQ(text(screen->teamName), DB::DAO::kyn_team_data->getByid(kNear)->name.str());
    EXPECT_EQ(text(screen->relationText),
              core::LocaleManager::getLiteral("_ui_relation_team_npc_good"));
    EXPECT_FALSE(shown(screen->meetingPanel));
}

TEST_F(RivalTeamTest, TheFriendlyButtonWantsAGoodRelation) {
    // The limit lies between the two: a relation of 50 is refused and 51 is enough.
    EXPECT_FALSE(open(kLow)->friendlyMatchButton->interactable());
    EXPECT_TRUE(open(kGood)->friendlyMatchButton->interactable());
}

TEST_F(RivalTeamTest, TheClubsOwnTeamShowsNoRelation) {
    UICEORivalTeam* screen = open(kClub);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(shown(screen->relationBoxGO));
}

TEST_F(RivalTeamTest, TheMeetingWaitsForTheCeoToBeBack) {
    // Nobody to send: the button stays off.
    EXPECT_FALSE(open(kNear)->meetingButton->interactable());
    house::CEOStaffMember* ceo = hireCeo();
    ASSERT_NE(ceo, nullptr);
    ASSERT_TRUE(ceo->transformSaveState);
    const float now = clock->GetTime();
    struct Case {
        float returnTime;
        bool enabled;
    };
    // The return time itself already counts as back: at now + 0.01 the CEO is still away, at now
    // and now - 1 no longer.
    for (const Case& c : {Case{now + 0.01f, false}, Case{now, true}, Case{now - 1, true}}) {
        SCOPED_TRACE(c.returnTime - now);
        ceo->transformSaveState->ReturnTime = c.returnTime;
        // Closing the earlier copy makes the next open work the button out again from the new
        // ReturnTime.
        gui->DisableGUI(ui::GUIType::CEO_NPC_TEAM);
        EXPECT_EQ(open(kNear)->meetingButton->interactable(), c.enabled);
    }
}

TEST_F(RivalTeamTest, TheMeetingIsHiddenOutOfSeason) {
    hireCeo();
    data->setSeasonActive(false);
    EXPECT_FALSE(shown(open(kNear)->meetingButton.get()));
}

TEST_F(RivalTeamTest, ThePanelNamesThePriceAndTheWholeHoursOfTheTeamsConference) {
    hireCeo();
    struct Case {
        int team;
        float price;
        const char* hours;
    };
    // kNear shares west_europe with the club: 1000 and 2.5 hours, shown as 2. kFar is in america:
    // 3000 and 60 hours.
    for (const Case& c : {Case{kNear, 1000, "2"}, Case{kFar, 3000, "60"}}) {
        SCOPED_TRACE(c.team);
        gui->DisableGUI(ui::GUIType::CEO_NPC_TEAM);
        UICEORivalTeam* screen = open(c.team);
        screen->meetingButton->onClick.invoke();
        EXPECT_TRUE(shown(screen->meetingPanel));
        EXPECT_EQ(
            text(screen->meetingDescText),
            core::LocaleManager::getLiteral(
                "_ui_relation_team_npc_meeting_confer_desc",
                {{"money", core::LocaleManager::formatMoney(c.price, 0)}, {"hour", c.hours}}));
        screen->cancelMeetingButton->onClick.invoke();
        EXPECT_FALSE(shown(screen->meetingPanel));
    }
}

TEST_F(RivalTeamTest, WithoutTheMoneyTheMeetingCannotBeAccepted) {
    hireCeo();
    // One short of the 1000 that a meeting with kNear costs. The panel can still be opened; it is
    // the accept button that stays off.
    sheet("money")->Value = 999;
    UICEORivalTeam* screen = open(kNear);
    screen->meetingButton->onClick.invoke();
    EXPECT_FALSE(screen->acceptMeetingButton->interactable());
}

TEST_F(RivalTeamTest, AcceptingPaysOnceAndClosesTheScreenAndTheWeb) {
    house::CEOStaffMember* ceo = hireCeo();
    gui->ShowGUI(ui::GUIType::CEO_WEB);
    engine::Runtime::get().runFrames(2);
    ASSERT_TRUE(gui->IsScreenOpen(ui::GUIType::CEO_WEB));
    UICEORivalTeam* screen = open(kNear);
    ASSERT_NE(screen, nullptr);
    // The Ref can be tested after the screen is destroyed, which the raw pointer cannot, so the
    // check below holds whether closing destroys the screen or just hides it.
    const engine::Ref<UICEORivalTeam> kept(screen);
    const float before = money();
    screen->meetingButton->onClick.invoke();
    screen->acceptMeetingButton->onClick.invoke();
    // A second press while the screen closes pays nothing more.
    screen->acceptMeetingButton->onClick.invoke();
    engine::Runtime::get().runFrames(2);
    // Paying on both presses would leave before - 2000.
    EXPECT_FLOAT_EQ(money(), before - 1000);
    EXPECT_TRUE(!kept || !kept->IsOpen());
    EXPECT_FALSE(gui->IsScreenOpen(ui::GUIType::CEO_WEB));
    EXPECT_FLOAT_EQ(sheet("ceo_current_team_metting_id")->Value, kNear);
    ASSERT_NE(dynamic_cast<RecordingStaff*>(ceo), nullptr);
}

TEST_F(RivalTeamTest, TheFlowsCopyEndsItsStateOnClose) {
    core::screens().open(core::RivalTeamRequest{kNear, true});
    engine::Runtime::get().runFrames(2);
    // The flow's copy is found by type alone, with no stacked id.
    ui::CanvasLoader* loader = gui->GetGUI(ui::GUIType::CEO_NPC_TEAM);
    auto* screen = dynamic_cast<UICEORivalTeam*>(loader ? loader->screen.get() : nullptr);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(screen->teamName), DB::DAO::kyn_team_data->getByid(kNear)->name.str());
    // Opening may have posted events too; after clearing, the last one in the list comes from
    // CloseScreen.
    player->events.clear();
    screen->CloseScreen();
    ASSERT_FALSE(player->events.empty());
    EXPECT_TRUE(std::dynamic_pointer_cast<core::StopTaskEvent>(player->events.back()));
    EXPECT_FALSE(gui->IsScreenOpen(ui::GUIType::CEO_NPC_TEAM));
}

}  // namespace
