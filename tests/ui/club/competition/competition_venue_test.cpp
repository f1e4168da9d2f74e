// The competition venue over the card tests' club with a next match in its Gold league: the tab
// it opens on, the tab switches, the bracket of a knock-out type, the top bar and the way home.

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "../../framework/widgets/club_cards_fixture.h"
#include "../team/team_screens_fixture.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/player_controller_ceo.h"
#include "data/league/fixtures.h"
#include "engine/ui/selectable.h"
#include "ui/club/competition/competition_layouts.h"
#include "ui/club/competition/ui_ceo_competition.h"
#include "ui/framework/widgets/league_playoff.h"
#include "ui/framework/widgets/league_results.h"

namespace {

using ui::UICEOCompetition;
using Tab = UICEOCompetition::CompetitionTabType;

// Keeps each event it is handed instead of acting on it, so that pressing play or going home
// changes nothing but this list.
class RecordingManager : public club::PlayerControllerCEO {
  public:
    void ManageEvent(const core::BaseEventPtr& e) override { events.push_back(e); }
    std::vector<core::BaseEventPtr> events;
};

class CompetitionVenueTest : public TeamScreensTest {
  protected:
    void SetUp() override {
        TeamScreensTest::SetUp();
        // The recorder replaces the player before any screen is built, so it receives the events
        // of all the screens in the test.
        manager = mode->gameObject().addComponent<RecordingManager>();
        mode->setPlayer(manager);
        at(1, 10);
        auto rival = std::make_shared<DB::Ckyn_team_data>();
        rival->id = 101;
        rival->name = DB::DbString("North Wolves");
        rival->current_division = DB::DbString("LeagueGold");
        DB::DAO::kyn_team_data->save(rival, false);
        placeClub(2);
        auto match = std::make_shared<DB::Ckyn_league_match_data>();
        match->id = 1;
        // The match belongs to league 50, the one whose type the bracket test changes, and is the
        // only match saved here. That makes it the next match and the whole stage at once.
        match->idLeague = 50;
        match->idTeam1 = kClub;
        match->idTeam2 = 101;
        match->round = 1;
        match->date = core::ScheduleManager::GetDateToTime(core::GameDate(2018, 1, 12, 18));
        DB::DAO::kyn_league_match_data->save(match, false);
    }
    // Builds a new screen from the layout and opens it on the given tab. The tab is chosen by
    // Init, so the data a test changes must be in place before this call.
    UICEOCompetition* open(Tab tab) {
        auto* screen = build<UICEOCompetition>(layout::competitionLayout());
        screen->Init(tab);
        return screen;
    }
    RecordingManager* manager = nullptr;
    static bool shown(engine::Component* panel) {
        return panel && panel->gameObject().activeSelf();
    }
};

TEST_F(CompetitionVenueTest, OpensOnTheAskedTabAndATabShowsOnlyItsPanelAndMarker) {
    struct Case {
        Tab tab;
        bool overview, results;
    };
    // For each tab the panel, the marker and the button must agree: the panel and marker of the
    // open tab are shown, and its button cannot be pressed again.
    for (const Case& c : {Case{Tab::OVERVIEW, true, false}, Case{Tab::RESULTS, false, true}}) {
        SCOPED_TRACE(enumName(c.tab));
        auto* screen = open(c.tab);
        EXPECT_EQ(shown(screen->overviewPanel.get()), c.overview);
        EXPECT_EQ(shown(screen->resultsPanel.get()), c.results);
        EXPECT_EQ(screen->overviewSelected->gameObject().activeSelf(), c.overview);
        EXPECT_EQ(screen->resultsSelected->gameObject().activeSelf(), c.results);
        EXPECT_EQ(screen->overviewButton->interactable(), !c.overview);
        EXPECT_EQ(screen->resultsButton->interactable(), !c.results);
        // The finish panel belongs to the end of a stage and stays hidden on both tabs.
        EXPECT_FALSE(shown(screen->finishPanel.get()));
    }
}

TEST_F(CompetitionVenueTest, TheStandingsOfAGroupLeagueShowItsTeamsInTheFirstGroup) {
    auto* screen = open(Tab::OVERVIEW);
    // The screen opened on the overview, so this also checks that a click on the tab hides the
    // panel shown before.
    screen->tournamentButton->onClick.invoke();
    EXPECT_TRUE(shown(screen->groupsPanel.get()));
    EXPECT_FALSE(shown(screen->playoffPanel.get()));
    EXPECT_FALSE(shown(screen->overviewPanel.get()));
    // Both teams are in the first group, so the second has none and its title is hidden.
    EXPECT_EQ(screen->groupsPanel->teamBoxes1.size(), 2u);
    EXPECT_FALSE(screen->groupsPanel->groupBTitle->activeSelf());
}

TEST_F(CompetitionVenueTest, TheTopBarShowsTheNextRivalAndPlayButNotFinish) {
    auto* screen = open(Tab::OVERVIEW);
    EXPECT_TRUE(screen->nextMatchGO->activeSelf());
    // Asks for the state through the parents, because the button may be hidden by the part of the
    // bar it sits in.
    EXPECT_TRUE(screen->playButton->gameObject().activeInHierarchy());
    EXPECT_FALSE(screen->finishButton->gameObject().activeInHierarchy());
    EXPECT_EQ(screen->rivalnameText->text(), "North Wolves");
    EXPECT_FALSE(screen->dateText->text().empty());
}

TEST_F(CompetitionVenueTest, PlayStartsTheNextMatchOncePerScreen) {
    auto* screen = open(Tab::OVERVIEW);
    // Two presses with no frame between them. The screen must remember the first by itself, since
    // nothing else has had time to close it.
    screen->playButton->press();
    screen->playButton->press();
    size_t plays = 0;
    for (const auto& e : manager->events)
        if (auto play = std::dynamic_pointer_cast<club::CEOPlayMatchEvent>(e)) {
            // Counts every play event and checks its match, so a second event fails the count
            // below even if its match is right.
            ++plays;
            ASSERT_NE(play->match, nullptr);
            EXPECT_EQ(play->match->id, 1);
        }
    EXPECT_EQ(plays, 1u);
}

TEST_F(CompetitionVenueTest, AKnockOutTypeShowsTheBracketOnTheStandingsTab) {
    auto league = DB::DAO::kyn_league_data->getByid(50);
    ASSERT_TRUE(league);
    // The type decides between groups and bracket. It is changed before the screen is built,
    // because open calls Init at once.
    league->type = DB::DbString("CorvelCup");
    auto* screen = open(Tab::STANDING);
    // The standings tab is the same one as in the group test, with the same marker. Only the panel
    // behind it differs.
    EXPECT_TRUE(shown(screen->playoffPanel.get()));
    EXPECT_FALSE(shown(screen->groupsPanel.get()));
    EXPECT_TRUE(screen->tournamentSelected->gameObject().activeSelf());
}

TEST_F(CompetitionVenueTest, WithTheStageOverTheTopBarOffersOnlyTheWayHome) {
    // The only match is played and none is due.
    auto match = DB::DAO::kyn_league_match_data->getByid(1);
    ASSERT_TRUE(match);
    // A winner marks the match as played. The date also moves from the 12th to the 9th, so no
    // match is left to come.
    match->idTeamWinner = 101;
    match->date = core::ScheduleManager::GetDateToTime(core::GameDate(2018, 1, 9, 18));
    auto* screen = open(Tab::RESULTS);
    EXPECT_FALSE(screen->nextMatchGO->activeSelf());
    EXPECT_FALSE(screen->playButton->gameObject().activeInHierarchy());
    // Fatal, because the finish button is pressed next. With no match to play it takes the place
    // of the play button in the bar.
    ASSERT_TRUE(screen->finishButton->gameObject().activeInHierarchy());
    screen->finishButton->onClick.invoke();
    // The finish button only opens its panel. The club leaves through the home button on that
    // panel.
    EXPECT_TRUE(shown(screen->finishPanel.get()));
    EXPECT_TRUE(screen->finishSelected->gameObject().activeSelf());
    screen->finishPanel->goHomeButton->onClick.invoke();
    // Needed before back(), which must not be called on an empty list.
    ASSERT_FALSE(manager->events.empty());
    // Compares the exact type of the last event, so leaving must be the final thing sent and a
    // derived event would not pass.
    EXPECT_EQ(typeid(*manager->events.back()), typeid(club::CEOLeaveTournamentEvent));
}

}  // namespace
