// The pre-match screen's header, levels and cards, the command bar's availability by the first
// story missions, and the scripted first match's line-up.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../match/match_view_fixture.h"
#include "base/events/event_manager.h"
#include "club/flow/ceo_state_play_match.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/missions.h"
#include "data/club/ceo_history_events.h"
#include "data/league/teams.h"
#include "engine/ui/selectable.h"
#include "match/ceo_match_data.h"
#include "ui/club/prematch/prematch_layouts.h"
#include "ui/club/prematch/prematch_scouting_info.h"
#include "ui/club/prematch/ui_ceo_prematch.h"
#include "ui/club/prematch/ui_ceo_prematch_buttons.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

using Prematch = ui::UICEOPrematch;
using Bar = ui::UICEOPrematchButtons;
using match::CEOMatchType;

// Sets up team 1 against team 2 with a league fixture and a stock of heroes, and records the
// mission events raised meanwhile. Tests call setUp() to choose the match type, adjust the teams
// if needed, and only then show a screen.
class PrematchTest : public MatchViewTest {
  protected:
    void SetUp() override {
        MatchViewTest::SetUp();
        // Stored in mixed case, while the header test expects capitals, so the change of case is
        // tested too.
        text("_ui_ceo_match_amistoso", "Friendly match");
        fixture = nextMatch(2);
        clubSide = side(1);
        rivalSide = side(2, 70);
        // Here k starts at 1, so position 2 gets heroes 121 to 123. The five positions have three
        // candidates each.
        for (int position = 1; position <= 5; ++position)
            for (int k = 1; k <= 3; ++k)
                hero(100 + position * 10 + k, position);
        // The list is static and keeps its entries from one test to the next, so it is emptied
        // before listening starts.
        raised().clear();
        core::GameMode_EventManager::AddListener<club::CEOMissionTriggerEvent>(&noteMission);
    }
    void TearDown() override {
        // The same function address that was added is removed, and before the base is torn down,
        // so no event from the teardown is recorded.
        core::GameMode_EventManager::RemoveListener<club::CEOMissionTriggerEvent>(&noteMission);
        MatchViewTest::TearDown();
    }

    // A static list, because the listener is a plain function without a test object to store into.
    // Being local to the function, it is created on first use.
    static std::vector<DB::CEOMissions>& raised() {
        static std::vector<DB::CEOMissions> missions;
        return missions;
    }
    static void noteMission(club::CEOMissionTriggerEvent& e) { raised().push_back(e.mission); }

    static void complete(const char* mission) {
        auto row = std::make_shared<DB::CCeo_Missions>();
        row->id_mission = DB::DbString(mission);
        row->completed = true;
        DB::DAO::Ceo_Missions->save(row, true);
    }

    // Publishes the match to the simulator and returns the same shared object. A test can
    // therefore still swap a team through the returned pointer, as long as it does so before the
    // screen is shown.
    match::CEOMatchDataPtr setUp(CEOMatchType type) {
        auto data = std::make_shared<match::CEOMatchData>(fixture, type);
        match::KYNMatchSimulator::matchData = data;
        return data;
    }

    // Builds a screen straight from its layout tree, without the GUI manager. The component goes
    // on the root before the tree is expanded onto it, since the tests then reach the widgets
    // through the component's fields. Each call makes a new root, so cases in a loop do not share
    // widgets.
    template <class Screen>
    Screen& built(toolkit::Node tree) {
        auto* root = engine::GameObject::create("Screen");
        root->transform().setParent(&canvas->transform(), false);
        auto* screen = root->addComponent<Screen>();
        toolkit::expandOnto(std::move(tree), *root);
        return *screen;
    }
    // ShowData runs at once, so setUp() and any change to the teams must come first.
    Prematch& shownPrematch() {
        Prematch& screen = built<Prematch>(layout::prematchLayout());
        screen.ShowData();
        return screen;
    }

    DB::Ckyn_league_match_dataPtr fixture;
};

TEST_F(PrematchTest, LeagueAndTournamentShowTheCompetitionOtherMatchesTheFriendlyLabel) {
    struct Case {
        CEOMatchType type;
        bool competition;
    };
    // League and tournament are the two types with a competition to name. The other three share
    // one label, whatever their own type.
    for (Case c : {Case{CEOMatchType::LEAGUE_MATCH, true},
                   {CEOMatchType::TOURNAMENT_MATCH, true},
                   {CEOMatchType::FRIENDLY_MATCH, false},
                   {CEOMatchType::CEO_MATCH, false},
                   {CEOMatchType::HISTORY_MATCH, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        setUp(c.type);
        Prematch& screen = shownPrematch();
        EXPECT_EQ(active(screen.leagueIcon.get()), c.competition);
        EXPECT_EQ(active(screen.infoCompetitionText.get()), c.competition);
        EXPECT_EQ(active(screen.infoCompetitionTextAmistoso.get()), !c.competition);
        if (c.competition) {
            // The competition's name is not pinned down here; it must merely not be blank.
            EXPECT_FALSE(shown(screen.infoCompetitionText).empty());
        } else {
            EXPECT_EQ(shown(screen.infoCompetitionTextAmistoso), "FRIENDLY MATCH");
            EXPECT_EQ(shown(screen.infoRoundText), "");
        }
        EXPECT_EQ(shown(screen.leftTeamText), "Team 1");
        EXPECT_EQ(shown(screen.rightTeamText), "Team 2");
    }
}

TEST_F(PrematchTest, TheRivalsLevelIsTheNextLeagueRivalsAlsoBeforeAFriendlyWithAnother) {
    addTeam(3, "LeagueGold");
    side(3, 10);
    auto data = setUp(CEOMatchType::FRIENDLY_MATCH);
    // The match is a friendly with team 3, while the league fixture still names team 2 as the next
    // rival. The two sources now disagree, which is what the test needs.
    data->rivalTeam = DB::DAO::kyn_team_data->getByid(3);
    Prematch& screen = shownPrematch();
    EXPECT_EQ(shown(screen.rightTeamText), "Team 3");
    // The expected level is worked out from team 2, although the header names team 3.
    auto next = DB::DAO::kyn_team_data->getByid(2);
    EXPECT_EQ(shown(screen.rightTeamAverage),
              core::LocaleManager::formatNumberShort(
                  DB::Ckyn_team_dataDAO::getTeamSkillsAvg(*next, true), 0));
    // Team 2 was built at 70 and team 3 at 10. This second check proves that the two levels really
    // differ, so the match above cannot come from equal numbers.
    EXPECT_NE(shown(screen.rightTeamAverage),
              core::LocaleManager::formatNumberShort(
                  DB::Ckyn_team_dataDAO::getTeamSkillsAvg(*data->rivalTeam, true), 0));
}

TEST_F(PrematchTest, TheClubsSideShowsTheLevelOfTheTeamOnIt) {
    addTeam(3, "LeagueGold");
    side(3, 10);
    struct Case {
        int team;
        const char* level;
    };
    // Unlike the rival's level, this one follows the team placed in the match: 50 for the club
    // itself, 10 once team 3 stands in its place.
    for (Case c : {Case{1, "50"}, {3, "10"}}) {
        SCOPED_TRACE(c.team);
        auto data = setUp(CEOMatchType::FRIENDLY_MATCH);
        data->myTeam = DB::DAO::kyn_team_data->getByid(c.team);
        Prematch& screen = shownPrematch();
        EXPECT_EQ(shown(screen.leftTeamAverage), c.level);
    }
}

TEST_F(PrematchTest, EachCardShowsTheStarterOfItsPositionOrStaysEmpty) {
    // The rival's mid sits on the bench: the second card has nobody.
    DB::DAO::Gamer_Data_Ceo->getByid(22)->current_position = 9;
    setUp(CEOMatchType::LEAGUE_MATCH);
    Prematch& screen = shownPrematch();
    // Both lists are indexed below, so their sizes are asserted first.
    ASSERT_EQ(screen.leftGamers.size(), 5u);
    ASSERT_EQ(screen.rightGamers.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(screen.leftGamers[i]->gamerDataCeo);
        EXPECT_EQ(screen.leftGamers[i]->gamerDataCeo->current_position, i + 1);
    }
    ASSERT_TRUE(screen.rightGamers[0]->gamerDataCeo);
    EXPECT_EQ(screen.rightGamers[0]->gamerDataCeo->current_position, 1);
    // Gamer 22 was moved from position 2 to 9, outside the five starting positions. Index 1 stands
    // for position 2, so this card stays empty and nobody moves up to fill it.
    EXPECT_FALSE(screen.rightGamers[1]->gamerDataCeo);
    EXPECT_TRUE(active(screen.rightGamers[1]->unavailableBox));
}

TEST_F(PrematchTest, TheFirstStoryMissionsDecideWhichCommandIsUsable) {
    struct Case {
        bool firstTournament, prematchPlay;
        bool autoResolve, play;
        size_t triggers;  // over two openings of the bar
    };
    // TASK_PRE_MATCH_PLAY changes nothing until FIRST_TOURNAMENT is done. In the third row
    // auto-resolve is locked and the event is due once per opening, so two openings give 2; after
    // the mission is completed it is no longer raised.
    for (Case c : {Case{false, false, true, false, 0},
                   {false, true, true, false, 0},
                   {true, false, false, true, 2},
                   {true, true, true, true, 0}}) {
        SCOPED_TRACE(std::to_string(c.firstTournament) + std::to_string(c.prematchPlay));
        DB::DAO::Ceo_Missions->clear();
        raised().clear();
        if (c.firstTournament) complete("FIRST_TOURNAMENT");
        if (c.prematchPlay) complete("TASK_PRE_MATCH_PLAY");
        Bar& bar = built<Bar>(layout::prematchButtonsLayout());
        auto data = setUp(CEOMatchType::FRIENDLY_MATCH);
        bar.setPrematch(data);
        // Setting the same match twice stands for opening the bar twice, which shows whether the
        // event is repeated.
        bar.setPrematch(data);
        EXPECT_EQ(bar.matchData, data);
        EXPECT_EQ(bar.autoResolveButton->interactable(), c.autoResolve);
        EXPECT_EQ(bar.playGameButton->interactable(), c.play);
        ASSERT_EQ(raised().size(), c.triggers);
        for (auto mission : raised())
            EXPECT_EQ(mission, DB::CEOMissions::TASK_PRE_MATCH_PLAY);
    }
}

// No match has a mission yet: no bar shows an empty mission box.
TEST_F(PrematchTest, NoMatchShowsAnEmptyMissionBox) {
    for (CEOMatchType type :
         {CEOMatchType::FRIENDLY_MATCH, CEOMatchType::LEAGUE_MATCH, CEOMatchType::HISTORY_MATCH}) {
        Bar& bar = built<Bar>(layout::prematchButtonsLayout());
        // The box is switched on beforehand, so finding it off proves that setPrematch hid it and
        // not that the layout began that way.
        bar.prematchMission->setActive(true);
        bar.setPrematch(setUp(type));
        EXPECT_FALSE(active(bar.prematchMission));
    }
}

TEST_F(PrematchTest, TheFirstMatchGivesEachStarterTheEnginesPickOfHisPosition) {
    auto data = setUp(CEOMatchType::LEAGUE_MATCH);
    club::CEOState_PlayMatch::bonusPoints.Iniciative = 7;
    // The bonus is static and back at its default before the line-up is built, so the initiatives
    // expected below are the teams' own, with nothing added.
    club::CEOState_PlayMatch::bonusPoints = match::MatchBonusPoints{};
    // The line-up comes from a static function of the bar, so no screen has to be built.
    ui::FirstMatchLineUp lineUp = Bar::firstMatchLineUp(data.get());
    for (const auto* side : {&lineUp.myGamers, &lineUp.rivalGamers}) {
        ASSERT_EQ(side->size(), 5u);
        for (size_t i = 0; i < side->size(); ++i)
            EXPECT_EQ((*side)[i]->current_position, static_cast<int>(i) + 1);
    }
    for (auto [gamers, heroes] : {std::pair{&lineUp.myGamers, &lineUp.myHeroes},
                                  {&lineUp.rivalGamers, &lineUp.rivalHeroes}}) {
        ASSERT_EQ(heroes->size(), gamers->size());
        for (size_t i = 0; i < heroes->size(); ++i) {
            // The lists run in parallel: the pick at an index must name the gamer at the same
            // index and fit his position.
            EXPECT_EQ((*heroes)[i].idGamer, (*gamers)[i]->id.get());
            ASSERT_TRUE((*heroes)[i].hero);
            EXPECT_EQ(DB::CCeo_List_HeroesDAO::getHeroPosition(*(*heroes)[i].hero),
                      (*gamers)[i]->current_position);
        }
    }
    // The cast drops any fraction of the team's initiative, to match the whole number kept in the
    // line-up.
    EXPECT_EQ(lineUp.myInitiative,
              static_cast<int>(DB::Ckyn_team_dataDAO::getIniciative(*data->myTeam)));
    EXPECT_EQ(lineUp.rivalInitiative,
              static_cast<int>(DB::Ckyn_team_dataDAO::getIniciative(*data->rivalTeam)));
}

TEST_F(PrematchTest, BeforeAnyScoutingTheRivalPanelShowsItsBareLevelAndHiddenMarkers) {
    // Two tactics with the same skill types but different names, so the text on the panel tells
    // which one was used.
    auto row = tactic(5, match::TacticSkillType(1), match::TacticSkillType(2));
    row->tactic_type_locale = DB::DbString("_tactic_press");
    text("_tactic_press", "Press");
    auto drawn = tactic(6, match::TacticSkillType(1), match::TacticSkillType(2));
    drawn->tactic_type_locale = DB::DbString("_tactic_wait");
    text("_tactic_wait", "Wait");
    // The world's draw of a favourite stays behind; the club plays the tactic it chose.
    DB::DAO::kyn_team_data->getByid(1)->favourite_tactic = 6;
    setUp(CEOMatchType::LEAGUE_MATCH);
    // Tactic 5 is the club's choice and 6 its favourite, so the panel must read Press; Wait would
    // mean the favourite was taken.
    DB::DAO::Ceo_Team_Data->getByid(1)->tacticId = 5;
    Prematch& screen = shownPrematch();
    ASSERT_TRUE(screen.rightScoutingInfo);
    const auto& rival = *screen.rightScoutingInfo;
    // With nothing scouted, the panel repeats the level from the header and shows a training bonus
    // of +0.
    EXPECT_EQ(shown(rival.teamLevelText), shown(screen.rightTeamAverage));
    EXPECT_EQ(shown(rival.TrainingBonusText), "+0");
    // The items come in pairs, a known object and a hidden marker. For an unscouted rival the
    // marker is on and the known one off in all three.
    EXPECT_FALSE(active(rival.trainingKnownGO));
    EXPECT_TRUE(active(rival.trainingBonusHiddenGO));
    EXPECT_FALSE(active(rival.iniciativeKnownGO));
    EXPECT_TRUE(active(rival.initiativeHiddenGO));
    EXPECT_FALSE(active(rival.tacticNameText.get()));
    EXPECT_TRUE(active(rival.tacticNameHiddenGO));

    // The club's own panel shows its items, but not the arrow block while the rival's is unseen.
    const auto& club = *screen.leftScoutingInfo;
    EXPECT_TRUE(active(club.trainingKnownGO));
    EXPECT_FALSE(active(club.trainingBonusHiddenGO));
    EXPECT_FALSE(active(club.iniciativeKnownGO));
    EXPECT_FALSE(active(club.initiativeHiddenGO));
    EXPECT_EQ(shown(club.tacticNameText), "Press");
    EXPECT_FALSE(active(club.tacticNameHiddenGO));
}

}  // namespace
