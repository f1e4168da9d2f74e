// The club screen: the tab it opens on, the week's money, the gamer cards, the staff posts it may
// hire, the sponsor places that marketing staff and the house unlock, the house panel, the
// relations list and the refill another screen asks for.

#include <string>

#include "base/club/ceo_events.h"
#include "club/ceo_timer_events.h"
#include "club/flow/ceo_flow_state_events.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/missions.h"
#include "data/club/ceo_history_events.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "team_screen_fixture.h"
#include "ui/club/players/players_member.h"
#include "ui/framework/ui_ceo_dropdown.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/gamer_contract_box.h"
#include "ui/framework/widgets/gamer_info_boxes.h"
#include "ui/framework/widgets/gamer_skill_boxes.h"

namespace {

using core::GameDate;
using core::LocaleManager;
using ui::CEOTeamTabs;

// Checks the club screen tab by tab against prepared club data. A test normally calls openClub,
// adds staff, contracts, money or house limits, and only then opens the screen, because the panels
// read that data when they are filled. It then presses widgets or triggers events and reads back
// panels, labels and the events recorded for the player. Table-driven tests that open the screen
// call freshCase before each row, so one row's club does not leak into the next. The relations
// tests share a SetUp that leaves the screen open on its list.
class TeamScreenTabsTest : public TeamScreenTest {};

TEST_F(TeamScreenTabsTest, TheScreenOpensOnItsDirectTabAndKeepsItForTheNextOpening) {
    struct Case {
        CEOTeamTabs tab;
        // An index into both arrays below, which keep the same order. HOUSE and FINANCES have no
        // panel or toggle among the five, so -1 matches no k and the test expects everything
        // hidden and off.
        int shownPanel;  // overview, gamers, staff, sponsors, relations; -1 for none
    };
    const Case cases[] = {{CEOTeamTabs::OVERVIEW, 0},  {CEOTeamTabs::PLAYERS, 1},
                          {CEOTeamTabs::STAFF, 2},     {CEOTeamTabs::SPONSORS, 3},
                          {CEOTeamTabs::RELATIONS, 4}, {CEOTeamTabs::HOUSE, -1},
                          {CEOTeamTabs::FINANCES, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(enumName(c.tab));
        freshCase();
        openClub();
        ui::UICEOTeam* screen = open(c.tab);
        ASSERT_NE(screen, nullptr);
        const engine::Component* panels[] = {
            screen->overviewPanel.get(), screen->playersPanel.get(), screen->staffPanel.get(),
            screen->sponsorsPanel.get(), screen->relationsPanel.get()};
        const engine::ui::Toggle* toggles[] = {
            screen->resumenButton.get(), screen->playersButton.get(), screen->staffButton.get(),
            screen->sponsorsButton.get(), screen->relationsButton.get()};
        // For STAFF, shownPanel is 2: panels[2] must show and toggles[2] must be on, while the
        // other four of each must not. Checking all five catches a panel left open beside the
        // right one.
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(shown(panels[k]), k == c.shownPanel);
            EXPECT_EQ(toggles[k]->isOn(), k == c.shownPanel);
        }
        // directTab is static, so the tab outlives the screen object and can serve the next
        // opening.
        EXPECT_EQ(ui::UICEOTeam::directTab(), c.tab);
    }
}

TEST_F(TeamScreenTabsTest, ATabShowsItsPanelAndOnlyTheStoryOpensTheRelations) {
    openClub();
    // The recorder stands before the screen opens, so the later count of one also shows that
    // opening on the overview raised no story event of its own.
    EventRecorder<club::CEOHistoryActionEvent> story;
    ui::UICEOTeam* screen = open();
    ASSERT_NE(screen, nullptr);
    // No story block has been loaded yet, so the relations tab cannot be selected.
    EXPECT_FALSE(screen->relationsButton->interactable());
    screen->staffButton->setIsOn(true);
    EXPECT_TRUE(shown(screen->staffPanel.get()));
    EXPECT_FALSE(shown(screen->overviewPanel.get()));
    EXPECT_FALSE(screen->resumenButton->isOn());
    ASSERT_EQ(story.events.size(), 1u);
    EXPECT_EQ(story.events[0].objective, DB::CEOMissionObjective::EVENT_BUTTON_TAB_SELECTED);
    // Turning a tab off shows nothing else.
    screen->playersButton->setIsOn(true);
    screen->playersButton->setIsOn(false);
    EXPECT_TRUE(shown(screen->playersPanel.get()));

    // The first screen is closed and given a frame before the tables change, so that the next open
    // works out again whether the relations tab is allowed.
    gui->DisableGUI(ui::GUIType::CEO_TEAM);
    engine::Runtime::get().frame();
    load(tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, {{"1", "RELATIONS_TEAMS"}}) +
         tableSection("Ceo_List_Missions", {"id", "mission_type"},
                      {{"TASK_RELATION_TEAMS_TAB", "MISSION"}}));
    // The mission has to be active before the tab is pressed, because pressing the tab is what
    // completes it. The check that follows shows it was not complete beforehand.
    club::GameMode_CEOHistory::Get()->activateNewMission(
        DB::DAO::Ceo_List_Missions->getByid(DB::DbString("TASK_RELATION_TEAMS_TAB")));
    ASSERT_FALSE(
        club::GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::TASK_RELATION_TEAMS_TAB));
    screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->relationsButton->interactable());
    screen->relationsButton->setIsOn(true);
    EXPECT_TRUE(shown(screen->relationsPanel.get()));
    EXPECT_TRUE(
        club::GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::TASK_RELATION_TEAMS_TAB));
}

TEST_F(TeamScreenTabsTest, OpeningAndClosingTellsTheHud) {
    openClub();
    // The recorder must exist before the opening, or the first event would be missed.
    EventRecorder<club::CEOHUDScreenOpenedClosed> hud;
    ASSERT_NE(open(), nullptr);
    gui->DisableGUI(ui::GUIType::CEO_TEAM);
    engine::Runtime::get().frame();
    // At least two, not exactly two: further notices in between are allowed, as long as the first
    // says opened, the last says closed and each names this screen.
    ASSERT_GE(hud.events.size(), 2u);
    for (const auto& e : hud.events)
        EXPECT_EQ(e.gui, ui::GUIType::CEO_TEAM);
    EXPECT_TRUE(hud.events.front().opened);
    EXPECT_FALSE(hud.events.back().opened);
}

class TeamOverviewTest : public TeamScreenTest {};

// weekSpan is static and depends on the date alone, so this table needs neither a club nor a
// screen.
TEST_F(TeamOverviewTest, TheWeekRunsFromMondayAndFromTomorrowOnASunday) {
    struct Case {
        const char* day;
        // The hour is carried over: 15:00 now gives a start at 15:00. Sunday the 7th moves on to
        // Monday the 8th, Monday stays where it is, and Wednesday the 10th goes back seven days to
        // the 3rd.
        GameDate now, start;
    };
    // 7 January 2018 is a Sunday.
    const Case cases[] = {
        {"Sunday", GameDate(2018, 1, 7, 15), GameDate(2018, 1, 8, 15)},
        {"Monday", GameDate(2018, 1, 8, 15), GameDate(2018, 1, 8, 15)},
        {"Wednesday", GameDate(2018, 1, 10, 15), GameDate(2018, 1, 3, 15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        const ui::TeamWeekSpan week = ui::UICEOTeam_Overview::weekSpan(c.now);
        EXPECT_EQ(week.start, c.start);
        // 6.999 days is 6 days, 23 hours, 58 minutes and about 34 seconds, so the span ends some
        // 86 seconds short of a full week.
        EXPECT_EQ(week.end, c.start.addDays(6.999));
    }
}

TEST_F(TeamOverviewTest, TheWeeksIncomeAndSignedOutlayBesideTheMoney) {
    // A Wednesday: the week shown started seven days ago.
    openClub(GameDate(2018, 1, 10, 12));
    movement(GameDate(2018, 1, 3, 11), 900);       // before the week
    movement(GameDate(2018, 1, 3, 13), 1200);      // its first hours
    movement(GameDate(2018, 1, 8, 9), 300);        // inside
    movement(GameDate(2018, 1, 6, 10), -450);      // inside
    movement(GameDate(2018, 1, 10, 11), -250);     // its last hour
    movement(GameDate(2018, 1, 10, 11, 59), -80);  // after the 6.999 days
    ui::UICEOTeam* screen = open();
    ASSERT_NE(screen, nullptr);
    ui::UICEOTeam_Overview& overview = *screen->overviewPanel;
    // Income is 1200 + 300 = 1500 and outlay is -450 - 250 = -700. The 900 booked an hour before
    // the start and the -80 booked after the end are left out; counting either would change one of
    // the sums.
    EXPECT_EQ(text(overview.incomeText), LocaleManager::formatMoney(1500, 0));
    EXPECT_EQ(text(overview.outlayText), LocaleManager::formatMoney(-700, 0));
    // The line before compares two results of the same formatter, so it would still pass if
    // formatMoney dropped the sign. This one makes sure the minus is really shown.
    EXPECT_NE(text(overview.outlayText).find('-'), std::string::npos);
    EXPECT_EQ(text(overview.balanceText), LocaleManager::formatMoney(25000, 0));
}

TEST_F(TeamOverviewTest, CardsShowTheGamersByPositionAndTheStaffAndSponsorsInPlace) {
    openClub();
    // The coach and the contract are added before the screen opens, as the cards are filled from
    // them on opening.
    hire("Coach", 70);
    contract(2, true);
    ui::UICEOTeam* screen = open();
    ASSERT_NE(screen, nullptr);
    ui::UICEOTeam_Overview& overview = *screen->overviewPanel;
    // Positions 1 to 7 hold gamers 5, 4, 3, 2, 1, 7, 6; the eighth card has no gamer.
    const int expected[] = {5, 4, 3, 2, 1, 7, 6};
    ASSERT_EQ(overview.memberBox.size(), 8u);
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(overview.memberBox[i]->GamerDataCEO);
        EXPECT_EQ(overview.memberBox[i]->GamerDataCEO->id.get(), expected[i]);
        EXPECT_TRUE(shown(overview.memberBox[i].get()));
    }
    EXPECT_FALSE(overview.memberBox[7]->gameObject().activeSelf());

    ASSERT_EQ(overview.staffBox.size(), 3u);
    EXPECT_TRUE(overview.staffBox[0]->staffState);
    // Only a coach was hired, so the marketing card is there but holds no staff.
    EXPECT_FALSE(overview.staffBox[1]->staffState);
    // The overview hires nobody.
    for (const auto& box : overview.staffBox)
        EXPECT_FALSE(box->hireWithoutStaffButton->gameObject().activeSelf());

    ASSERT_EQ(overview.sponsorBox.size(), 3u);
    ASSERT_TRUE(overview.sponsorBox[0]->sponsorState);
    // Sponsor 2 is the only contract and sits in the first place, so the sponsor's id does not
    // decide the place.
    EXPECT_EQ(overview.sponsorBox[0]->sponsorState->id_sponsor, 2);
    EXPECT_FALSE(overview.sponsorBox[1]->sponsorState);
}

TEST_F(TeamOverviewTest, TheGamersTabSwitchesEveryCardBetweenItsViews) {
    openClub();
    ui::UICEOTeam* screen = open(CEOTeamTabs::PLAYERS);
    ASSERT_NE(screen, nullptr);
    ui::UICEOTeam_Players& players = *screen->playersPanel;
    // Gives one letter for each view that shows, so \"C\" means the contract view and nothing
    // else. If a switch left the old view open, the result would be \"CS\" and the comparison
    // would fail.
    auto views = [&](const ui::UICEOPlayersMember& card) {
        return std::string(shown(card.contractBox.get()) ? "C" : "") +
               (shown(card.statsBox.get()) ? "S" : "") + (shown(card.dataBox.get()) ? "D" : "");
    };
    EXPECT_EQ(views(*players.memberBox[0]), "C");
    players.statsButton->press();
    EXPECT_EQ(views(*players.memberBox[0]), "S");
    // The first and the last filled card are both checked, since one button has to switch the
    // whole row and not just the card in front.
    EXPECT_EQ(views(*players.memberBox[6]), "S");
    players.dataButton->press();
    EXPECT_EQ(views(*players.memberBox[3]), "D");
    players.contractButton->press();
    EXPECT_EQ(views(*players.memberBox[3]), "C");
    EXPECT_FALSE(players.memberBox[7]->gameObject().activeSelf());
}

TEST_F(TeamOverviewTest, AnotherScreensRefreshFillsTheCardsAgain) {
    openClub();
    ui::UICEOTeam* screen = open();
    ASSERT_NE(screen, nullptr);
    // Gamer 6 holds position 7, which is card 6. Freeing him changes the team but not the open
    // screen, which waits for a refresh event.
    team->FreeGamerFromTeam(gamer(6));
    core::GameMode_EventManager::TriggerEvent(club::CEORefreshGUIEvent(ui::GUIType::HUD_CEO));
    // A refresh addressed to another screen is ignored, so the card still shows the gamer who has
    // left.
    EXPECT_TRUE(shown(screen->overviewPanel->memberBox[6].get()));
    core::GameMode_EventManager::TriggerEvent(club::CEORefreshGUIEvent(ui::GUIType::CEO_TEAM));
    EXPECT_FALSE(shown(screen->overviewPanel->memberBox[6].get()));
    // Gamer 7 stays on card 5: the refill empties the freed place and leaves the one before it as
    // it was.
    EXPECT_EQ(screen->overviewPanel->memberBox[5]->GamerDataCEO->id.get(), 7);
}

class TeamStaffTest : public TeamScreenTest {};

TEST_F(TeamStaffTest, EachPostHiresOnlyWhereTheHouseOrTheStoryAllowsIt) {
    struct Case {
        const char* name;
        int coachLimit;
        const char* blocks;  // unlocked story blocks
        bool coach, marketing, psychologist;
    };
    // The coach's button follows the house limit, while the other two follow their story blocks.
    // The last row loads HIRE_PSYCHOLOGIST alone, so marketing has no button there.
    const Case cases[] = {
        {"a house without a coach's room", 0, "", false, false, false},
        {"the first house", 1, "", true, false, false},
        {"marketing unlocked", 1, "HIRE_MKT", true, true, false},
        {"everything unlocked", 1, "HIRE_PSYCHOLOGIST", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCase();
        std::vector<std::vector<std::string>> blocks;
        if (*c.blocks) blocks.push_back({"1", c.blocks});
        openClub(GameDate(2018, 1, 10, 12),
                 tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, blocks));
        // The limit is written to the catalog row after openClub has set up the club and before
        // the screen opens and reads it.
        DB::CCeo_List_HousesTeamsDAO::GetHouseByLevel(0)->coach_max_level = c.coachLimit;
        ui::UICEOTeam* screen = open(CEOTeamTabs::STAFF);
        ASSERT_NE(screen, nullptr);
        const auto& boxes = screen->staffPanel->staffBoxes;
        ASSERT_EQ(boxes.size(), 3u);
        EXPECT_EQ(boxes[0]->hireWithoutStaffButton->gameObject().activeSelf(), c.coach);
        EXPECT_EQ(boxes[1]->hireWithoutStaffButton->gameObject().activeSelf(), c.marketing);
        EXPECT_EQ(boxes[2]->hireWithoutStaffButton->gameObject().activeSelf(), c.psychologist);
    }
}

TEST_F(TeamStaffTest, AfterARefillAPostAsksToHireOnce) {
    openClub();
    ui::UICEOTeam* screen = open(CEOTeamTabs::STAFF);
    ASSERT_NE(screen, nullptr);
    // The refill runs over cards that are already filled, and the tab is then switched on again.
    // If either step added another listener to the button, the single press below would send
    // several events.
    core::GameMode_EventManager::TriggerEvent(club::CEORefreshGUIEvent(ui::GUIType::CEO_TEAM));
    screen->staffButton->setIsOn(true);
    screen->staffPanel->staffBoxes[0]->hireWithoutStaffButton->press();
    int asked = 0;
    // The cast gives null for other kinds of event, so each hire request adds 1 and the rest add
    // 0.
    for (const auto& e : player->events)
        asked += dynamic_cast<club::CEOShowGUIHireStaffEvent*>(e.get()) != nullptr;
    EXPECT_EQ(asked, 1);
}

TEST_F(TeamStaffTest, TheHousePanelShowsTheHouseAndLeadsToTheStructures) {
    openClub();
    ui::UICEOTeam* screen = open(CEOTeamTabs::STAFF);
    ASSERT_NE(screen, nullptr);
    // The house panel is looked up among the screen's children, and the test expects it to show
    // while the staff tab is open.
    auto* house = screen->gameObject().getComponentInChildren<ui::UICEOTeam_House>(true);
    ASSERT_NE(house, nullptr);
    EXPECT_TRUE(shown(house));
    EXPECT_EQ(text(house->houseName), LocaleManager::getLiteral("_ui_house_name_level_1"));
    EXPECT_EQ(text(house->alquilerText), LocaleManager::formatMoney(500, 0));
    EXPECT_EQ(text(house->internetText), LocaleManager::getLiteral("ceo_house_internet_level_1"));
    EXPECT_EQ(text(house->levelComponentsText), "2");
    EXPECT_EQ(text(house->initiativeIncreaseText), "5");
    // The cap the club's followers stop at, as the move-house screen gives it.
    EXPECT_EQ(text(house->maxfollowersText), LocaleManager::formatNumber(1000));
    // The price of moving into the house.
    EXPECT_EQ(text(house->costeMudanzaText), LocaleManager::formatMoney(1000, 0));
    // The first house takes a coach only.
    ASSERT_EQ(house->staff_texts.size(), 3u);
    // Full alpha marks a post the house has room for and 0.4 one it has not, in the order coach,
    // marketing, psychologist.
    EXPECT_FLOAT_EQ(house->staff_texts[0]->alpha, 1.0f);
    EXPECT_FLOAT_EQ(house->staff_texts[1]->alpha, 0.4f);
    EXPECT_FLOAT_EQ(house->staff_texts[2]->alpha, 0.4f);

    house->allHousesButton->press();
    ASSERT_EQ(player->events.size(), 1u);
    auto asked = std::dynamic_pointer_cast<club::CEOShowGenericGUIEvent>(player->events[0]);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->guiType, ui::GUIType::CEO_STRUCTURES);
    // The structures screen is told where to go back to, so closing it can lead to the club screen
    // again.
    EXPECT_EQ(asked->returnGuiType, ui::GUIType::CEO_TEAM);
    EXPECT_TRUE(asked->request.plain());
}

class TeamSponsorsTest : public TeamScreenTest {};

// A place can hold a sponsor, be open but empty, or be locked for want of marketing staff. The
// table gives the text expected on places 2 and 3 and whether each offers a hire button.
TEST_F(TeamSponsorsTest, ThePlacesPastTheSponsorsAreLockedByTheMarketingLevel) {
    struct Case {
        const char* name;
        int sponsors;
        // The row names give the stars: 45 stands for two and 60 for three. At 45 the second place
        // is open and the third still asks for better staff; at 60 the third is open as well.
        float marketingQuality;  // 0: no marketing staff
        int houseMarketing;
        const char* second;  // blocked text of place 2; none while it holds a sponsor
        bool secondHires;
        const char* third;
        bool thirdHires;
    };
    const char* two = "ceo_sponsor_no_mkt_2_stars";
    const char* four = "ceo_sponsor_no_mkt_4_stars";
    const char* unavailable = "_ui_matchresult_sponsor_unavailable";
    // A hire button needs both a locked place and a house with room for the right employee. With a
    // house level of 1 only place 2 offers it, and with 3 both places do. An open place without a
    // sponsor shows the unavailable text and no button.
    const Case cases[] = {
        {"no sponsor, no marketing, no room for it", 0, 0, 0, two, false, four, false},
        {"no sponsor, the house takes marketing", 0, 0, 1, two, true, four, false},
        {"the house takes a four-star employee", 0, 0, 3, two, true, four, true},
        {"one sponsor, two-star marketing", 1, 45, 3, unavailable, false, four, true},
        {"two sponsors, three-star marketing", 2, 60, 3, nullptr, false, unavailable, false},
        {"three sponsors", 3, 60, 3, nullptr, false, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCase();
        openClub();
        // The house limit, the employee and the contracts must all be in place before the screen
        // opens, because the locks are worked out from them together.
        DB::CCeo_List_HousesTeamsDAO::GetHouseByLevel(0)->marketing_max_level = c.houseMarketing;
        if (c.marketingQuality > 0) hire("Marketing", c.marketingQuality);
        for (int s = 1; s <= c.sponsors; ++s)
            contract(s, s == 1);
        ui::UICEOTeam* screen = open(CEOTeamTabs::SPONSORS);
        ASSERT_NE(screen, nullptr);
        const auto& boxes = screen->sponsorsPanel->sponsorBox;
        ASSERT_EQ(boxes.size(), 3u);
        EXPECT_EQ(boxes[0]->sponsorState != nullptr, c.sponsors > 0);
        EXPECT_EQ(shown(boxes[0]->disabledPanel), c.sponsors == 0);
        auto expectPlace = [&](const ui::UICEOCommonSponsor& box, const char* blocked, bool hires) {
            EXPECT_EQ(shown(box.disabledPanel), blocked != nullptr);
            // A place with a sponsor has its disabled panel hidden, so the text and button inside
            // that panel are not compared.
            if (!blocked) return;
            EXPECT_EQ(text(box.blockedByStaffText), LocaleManager::getLiteral(blocked));
            EXPECT_EQ(box.hireButton->gameObject().activeSelf(), hires);
        };
        {
            // Failures inside the lambda point to the same lines for both places; the trace, which
            // ends with its block, tells which place was meant.
            SCOPED_TRACE("second place");
            expectPlace(*boxes[1], c.second, c.secondHires);
        }
        {
            SCOPED_TRACE("third place");
            expectPlace(*boxes[2], c.third, c.thirdHires);
        }
    }
}

TEST_F(TeamSponsorsTest, ALockedPlacesHireButtonShowsTheStaffTab) {
    openClub();
    // Without room for marketing the second place would have no active hire button to press.
    DB::CCeo_List_HousesTeamsDAO::GetHouseByLevel(0)->marketing_max_level = 1;
    ui::UICEOTeam* screen = open(CEOTeamTabs::SPONSORS);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->sponsorsPanel->HireSecondSponsorButton);
    // The panel's own reference and the card's button must be the same object, since the keyboard
    // test reaches the button through the first and this test presses it through the second.
    EXPECT_EQ(screen->sponsorsPanel->HireSecondSponsorButton.get(),
              &screen->sponsorsPanel->sponsorBox[1]->hireButton->gameObject());
    screen->sponsorsPanel->sponsorBox[1]->hireButton->press();
    // The toggle is checked along with the panel, so the tab bar has to agree with what is shown.
    EXPECT_TRUE(screen->staffButton->isOn());
    EXPECT_TRUE(shown(screen->staffPanel.get()));
    EXPECT_FALSE(shown(screen->sponsorsPanel.get()));
}

TEST_F(TeamSponsorsTest, AContractOfASponsorMissingFromTheCatalogShowsAnEmptyPlace) {
    openClub();
    // The contract itself exists; it is the catalog entry for sponsor 9 that is missing. The place
    // must fall back to its disabled panel and not show an active one without data.
    contract(9, true);
    ui::UICEOTeam* screen = open(CEOTeamTabs::SPONSORS);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(shown(screen->sponsorsPanel->sponsorBox[0]->disabledPanel));
    EXPECT_FALSE(shown(screen->sponsorsPanel->sponsorBox[0]->activePanel));
}

// Opens the relations tab on six teams chosen to cover sorting, ties, filtering and the two kinds
// of team that are left out. SetUp loads the unlocking block, then the teams, then opens the
// screen, in that order because the rows are built from the teams on opening.
class TeamRelationsTest : public TeamScreenTest {
  protected:
    void SetUp() override {
        TeamScreenTest::SetUp();
        openClub(GameDate(2018, 1, 10, 12),
                 tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, {{"1", "RELATIONS_TEAMS"}}));
        // The club's own team has the best relation of all; 9 and 10 tie; 12 plays in no
        // division.
        leagueTeams({{kClub, "west_europe", "LeagueGold", 99},
                     {10, "west_europe", "LeagueGold", 60},
                     {8, "east_europe", "LeagueSilver", 40},
                     {9, "west_europe", "LeagueBronze", 60},
                     {11, "america", "LeagueDiamond", 85},
                     {12, "west_europe", "", 70}});
        screen = open(CEOTeamTabs::RELATIONS);
        ASSERT_NE(screen, nullptr);
    }

    // The teams of the rows shown, top to bottom.
    std::vector<int> listed() const {
        std::vector<int> ids;
        for (const auto& row : screen->relationsPanel->teamBoxes)
            if (row && row->gameObject().activeSelf() && row->team)
                ids.push_back(row->team->id.get());
        return ids;
    }

    ui::UICEOTeam* screen = nullptr;
};

TEST_F(TeamRelationsTest, TeamsGoByRelationThenIdWithoutTheClubOrADivisionlessTeam) {
    ui::UICEOWebTeamRelations& relations = *screen->relationsPanel;
    EXPECT_EQ(relations.currentFilter, DB::KYNConferences::Global);
    // One row per other team; the divisionless team's row hides itself.
    EXPECT_EQ(relations.teamBoxes.size(), 5u);
    EXPECT_EQ(listed(), (std::vector<int>{11, 9, 10, 8}));

    const ui::UICEOWebTeamRelationsBox& first = *relations.teamBoxes[0];
    EXPECT_EQ(text(first.teamName), "Team 11");
    EXPECT_FLOAT_EQ(first.relationSlider->value(), 85);
    EXPECT_EQ(text(first.relationText),
              LocaleManager::getLiteral("_ui_relation_team_npc_excelent"));
    EXPECT_EQ(text(first.friendlyText), "2");
    EXPECT_EQ(text(first.leagueNameText),
              LocaleManager::getLiteral("_ui_common_league_leaguediamond"));
    // Row colours alternate from the first.
    EXPECT_EQ(first.getComponent<engine::ui::Image>()->color,
              ui::UICEOWebTeamRelations::kFirstRowColor);
    EXPECT_EQ(relations.teamBoxes[1]->getComponent<engine::ui::Image>()->color,
              ui::UICEOWebTeamRelations::kSecondRowColor);
}

TEST_F(TeamRelationsTest, TheConferenceSelectorFiltersAndAnUnknownValueFallsBackToTheFirst) {
    ui::UICEOWebTeamRelations& relations = *screen->relationsPanel;
    // The value is given in capitals while the data uses small letters, so the match must ignore
    // case.
    relations.filterSelected("EAST_EUROPE");
    EXPECT_EQ(listed(), std::vector<int>{8});
    relations.filterSelected("mars");
    // An unknown value does not go back to Global, the filter the screen opened with, but to
    // west_europe. That leaves 9 and 10, as the club's own team and the divisionless team 12 stay
    // out of this list too.
    EXPECT_EQ(relations.currentFilter, DB::KYNConferences::west_europe);
    EXPECT_EQ(listed(), (std::vector<int>{9, 10}));
    // Through the selector as a player chooses.
    ui::UICEODropdown& selector = *relations.conferenceFilterDropdown;
    // The first press opens the list. Pressing an item then has to do three things: set the
    // filter, close the list and show the chosen name on the selector.
    selector.mybutton->press();
    ASSERT_TRUE(selector.listObject->activeSelf());
    for (const auto& item : selector.allItems)
        if (item->itemValue == "america") item->mybutton->press();
    EXPECT_FALSE(selector.listObject->activeSelf());
    EXPECT_EQ(relations.currentFilter, DB::KYNConferences::america);
    EXPECT_EQ(listed(), std::vector<int>{11});
    EXPECT_EQ(text(selector.selectedText),
              LocaleManager::getLiteral("_ui_common_conference_america"));
}

TEST_F(TeamRelationsTest, ARowOpensThatTeamsScreen) {
    // The first row is team 11, the best relation, which is why the rival's screen is looked up
    // under the id \"11\" below.
    screen->relationsPanel->teamBoxes[0]->rowbutton->press();
    // The screen is looked up one frame after the press, which gives the manager time to open it.
    engine::Runtime::get().frame();
    // Screens of this type can be stacked, so the type alone does not name one; the team's id is
    // part of the key.
    ui::CanvasLoader* rival = gui->GetGUI(
        ui::GUIType::CEO_NPC_TEAM, gui->GetStackableScreenId(ui::GUIType::CEO_NPC_TEAM, "11"));
    ASSERT_NE(rival, nullptr);
    ASSERT_NE(rival->screen.get(), nullptr);
    EXPECT_TRUE(rival->screen->IsOpen());
}

}  // namespace
