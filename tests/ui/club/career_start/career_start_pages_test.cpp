// The career-start wizard pages over the season-end club: the objectives page's competition rows
// and its Continue by scene, and the competitions page's boxes and its details panel's team rows.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../season_end/end_league_fixture.h"
#include "club/flow/ceo_flow_state_events.h"
#include "core/localization/locale_manager.h"
#include "core/scene/scene_loader.h"
#include "data/hub/player_history_sheet.h"
#include "support/ui_input.h"
#include "ui/club/career_start/ui_ceo_start_season_competitions.h"
#include "ui/club/career_start/ui_ceo_start_season_objectives.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/gui_manager_screens.h"

namespace {

using ui::GUIType;
using ui::UICEOStartSeasonCompetitions;
using ui::UICEOStartSeasonObjectives;

// Ids given to the three league rows below. They have to match between the rows, the standings and
// the checks.
constexpr int kProLeague = 200;
constexpr int kCup = 201;
constexpr int kChampionship = 202;

class CareerStartPagesTest : public EndLeagueTest {
  protected:
    void SetUp() override {
        EndLeagueTest::SetUp();
        // A fatal failure in the base setup returns only from that function, so this one has to
        // stop by itself before it loads data.
        if (HasFatalFailure()) return;
        load(tableSection(
            "kyn_league_data", {"id", "type", "edition", "conference", "groupp"},
            {{std::to_string(kProLeague), "ProLeague1stDivision", std::to_string(kClubSeason),
              "Global", "1"},
             {std::to_string(kCup), "CorvelCup", std::to_string(kClubSeason), "Global", "1"},
             {std::to_string(kChampionship), "HalvrenGroup", std::to_string(kClubSeason), "Global",
              "1"}}));
        // Standings left by the base setup would put the club in other competitions. From here on
        // it takes part only in those a test enters.
        DB::DAO::kyn_league_team->clear();
    }
    // The club second of a competition of `teams` teams.
    void enter(int league, int teams) {
        // Rival ids start again at the same number on each call, so two competitions share teams.
        // With 8 and then 12 teams, the second call meets 7 known rivals and adds 4.
        int rival = kFirstRival;
        for (int at = 1; at <= teams; ++at) {
            // Place 2 goes to the club and takes no rival id: places 1, 2 and 3 are the first
            // rival, the club and the second rival.
            const int id = at == 2 ? kClub : rival++;
            // A team that is already there is left as it is, which keeps the club's own row and
            // name and avoids saving a shared rival twice.
            if (!DB::DAO::kyn_team_data->getByid(id)) {
                auto row = std::make_shared<DB::Ckyn_team_data>();
                row->id = id;
                row->name = DB::DbString("Rival " + std::to_string(id));
                DB::DAO::kyn_team_data->save(row, false);
            }
            auto standing = std::make_shared<DB::Ckyn_league_team>();
            standing->idLeague = league;
            standing->idTeam = id;
            // Falls by one with each place: 99 for the first, 98 for the club, 97 for the third.
            // This is what makes the club second.
            standing->ranking_score = 100 - at;
            DB::DAO::kyn_league_team->save(standing, true);
        }
    }
    template <class Screen>
    Screen* open(GUIType type) {
        gui->ShowGUI(type);
        // Lets the page run two frames after opening, so that its contents are in place before a
        // test reads them.
        frames(2);
        ui::CanvasLoader* loader = gui->GetGUI(type);
        return dynamic_cast<Screen*>(loader ? loader->screen.get() : nullptr);
    }
};

TEST_F(CareerStartPagesTest, ObjectivesFillOneRowPerCurrentCompetitionAndHideTheRest) {
    enter(kProLeague, 8);
    enter(kCup, 12);
    sheet(DB::SheetKey::money)->Value = 9875;
    auto* page = open<UICEOStartSeasonObjectives>(GUIType::CEO_SEASON_OBJECTIVES);
    ASSERT_TRUE(page);
    // The page has three fixed rows. The club is in two competitions, so the first two rows are
    // filled and the third is hidden, not removed.
    ASSERT_EQ(page->competitionsBox.size(), 3u);
    EXPECT_TRUE(page->competitionsBox[0]->gameObject().activeSelf());
    EXPECT_TRUE(page->competitionsBox[1]->gameObject().activeSelf());
    EXPECT_FALSE(page->competitionsBox[2]->gameObject().activeSelf());
    EXPECT_EQ(page->nameTeamText->text(), "Seven");
    // The budget is the club's money, as the other screens show it.
    EXPECT_EQ(page->budgetText->text(), core::LocaleManager::formatMoney(9875, 0));
}

TEST_F(CareerStartPagesTest, ContinueMovesTheWizardOnlyInTheManagerStartScene) {
    struct Case {
        core::SceneType scene;
        bool wizard;
    } cases[] = {{core::SceneType::CEO_MANAGER_START, true}, {core::SceneType::NONE, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wizard);
        // The list outlives a round, so without this the second round would count the events of
        // the first.
        player->events.clear();
        // The first round sets this to 1, so it is put back for the second round, which expects it
        // to stay 0.
        sheet(DB::SheetKey::ceo_HasCreatedTeam)->Value = 0;
        // Set before the page opens and before Continue is pressed, since the scene decides what
        // Continue does.
        core::SceneLoader::setActualSceneForTesting(c.scene);
        auto* page = open<UICEOStartSeasonObjectives>(GUIType::CEO_SEASON_OBJECTIVES);
        ASSERT_TRUE(page);
        page->backButton->onClick.invoke();
        // Back sends its event in both scenes and leaves the page open, so the same page can be
        // used for Continue below.
        EXPECT_EQ(eventsOf<club::CEONewGame_PreviousStep>(), 1);
        // By keyboard: Return on Continue.
        ASSERT_TRUE(ui_input::useKeyboard());
        ASSERT_TRUE(ui_input::tabTo(page->continueButton->gameObject()));
        ui_input::press(engine::KeyCode::Return);
        frames(2);
        // In the manager start scene, Continue asks for the next step, marks the team as created
        // and leaves the page open. In any other case tried here it sends the close event, leaves
        // the mark alone and closes the page.
        EXPECT_EQ(eventsOf<club::CEONewGame_NextStep>(), c.wizard ? 1 : 0);
        EXPECT_EQ(eventsOf<club::CEOCloseObjectivesEvent>(), c.wizard ? 0 : 1);
        EXPECT_EQ(sheet(DB::SheetKey::ceo_HasCreatedTeam)->Value, c.wizard ? 1 : 0);
        EXPECT_EQ(gui->IsScreenOpen(GUIType::CEO_SEASON_OBJECTIVES), c.wizard);
        // Closes the page the wizard round leaves open, so that the next round opens it under its
        // own scene.
        gui->DisableGUI(GUIType::CEO_SEASON_OBJECTIVES);
        frames(2);
    }
    // The scene is static and would otherwise carry over into later tests.
    core::SceneLoader::setActualSceneForTesting(core::SceneType::NONE);
}

TEST_F(CareerStartPagesTest, CompetitionsWithoutAChampionshipHideTheThirdBoxAndDetailTheFirst) {
    enter(kProLeague, 8);
    enter(kCup, 12);
    auto* page = open<UICEOStartSeasonCompetitions>(GUIType::CEO_START_SEASON_COMPETITIONS);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->competitionsBox.size(), 3u);
    // The boxes have a fixed order, first the league and then the cup. The third stays hidden
    // because the club was not entered in the championship.
    EXPECT_EQ(page->competitionsBox[0]->league->id, kProLeague);
    EXPECT_EQ(page->competitionsBox[1]->league->id, kCup);
    EXPECT_FALSE(page->competitionsBox[2]->gameObject().activeSelf());
    // The details panel opens on the first box's competition, the club marked in second place.
    auto& panel = *page->infoCompetitionsPanel;
    ASSERT_TRUE(panel.gameObject().activeSelf());
    ASSERT_TRUE(panel.league);
    EXPECT_EQ(panel.league->id, kProLeague);
    // One row for each team entered, 8 here, the club included. The two rows read below rely on
    // this size.
    ASSERT_EQ(panel.teamBoxesList.size(), 8u);
    // The row order follows the ranking score, so row 0 is a rival and row 1 is the club, the one
    // row of the two with the marker.
    EXPECT_FALSE(panel.teamBoxesList[0]->myTeamImage->gameObject().activeSelf());
    EXPECT_TRUE(panel.teamBoxesList[1]->myTeamImage->gameObject().activeSelf());
    // The name is built from the team's id, so it also shows that the first rival took first
    // place.
    EXPECT_EQ(panel.teamBoxesList[0]->teamNameText->text(), "Rival 501");
    EXPECT_EQ(panel.descriptionText->text(),
              core::LocaleManager::getLiteral("_ceo_competition_info_format_proleague1"));
    // The button closes the panel only. The page below it stays open.
    panel.closePanelButton->onClick.invoke();
    EXPECT_FALSE(panel.gameObject().activeSelf());
}

TEST_F(CareerStartPagesTest, ABiggerLeagueAddsRowsAndASmallerOneHidesThem) {
    enter(kProLeague, 8);
    enter(kCup, 12);
    enter(kChampionship, 4);
    auto* page = open<UICEOStartSeasonCompetitions>(GUIType::CEO_START_SEASON_COMPETITIONS);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->competitionsBox[2]->gameObject().activeSelf());
    auto& panel = *page->infoCompetitionsPanel;
    // Counts the rows in use. The size of the list is not enough, because rows that are no longer
    // needed stay in it, inactive.
    auto shownRows = [&panel] {
        int shown = 0;
        for (const auto& row : panel.teamBoxesList)
            if (row->gameObject().activeSelf()) ++shown;
        return shown;
    };
    // The starting point for the steps below: the panel opened on the league of 8.
    ASSERT_EQ(panel.teamBoxesList.size(), 8u);
    page->competitionsBox[1]->detailsButton->onClick.invoke();
    // Going from 8 to 12 teams adds 4 rows to the list.
    EXPECT_EQ(panel.teamBoxesList.size(), 12u);
    EXPECT_EQ(shownRows(), 12);
    EXPECT_EQ(panel.descriptionText->text(),
              core::LocaleManager::getLiteral("_ceo_competition_info_clas_corvelcup"));
    page->competitionsBox[0]->detailsButton->onClick.invoke();
    // Back at the league of 8, the list keeps its 12 rows and 4 of them are hidden, ready to be
    // used again.
    EXPECT_EQ(panel.teamBoxesList.size(), 12u);
    EXPECT_EQ(shownRows(), 8);
    page->competitionsBox[2]->detailsButton->onClick.invoke();
    // With 4 teams, 8 of the rows are hidden. A row left over from a larger competition would show
    // up in this count.
    EXPECT_EQ(shownRows(), 4);
}

// The wizard's objectives step opens the page through the screen service, as the flow does.
TEST_F(CareerStartPagesTest, TheScreenServiceShowsTheWizardPagesAndTheSeasonSummary) {
    ui::GUIManagerScreens screens;
    // All three pages are asked about without being opened. Only the objectives page is then
    // opened, and the manager, not the service, is asked whether it is open.
    for (GUIType type : {GUIType::CEO_END_SEASON, GUIType::CEO_SEASON_OBJECTIVES,
                         GUIType::CEO_START_SEASON_COMPETITIONS})
        EXPECT_TRUE(screens.canShow(type)) << enumName(type);
    screens.open(GUIType::CEO_SEASON_OBJECTIVES);
    frames(2);
    EXPECT_TRUE(gui->IsScreenOpen(GUIType::CEO_SEASON_OBJECTIVES));
}

}  // namespace
