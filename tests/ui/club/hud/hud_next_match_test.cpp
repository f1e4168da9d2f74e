/*
 * Checks the next-match box of the club HUD, with its scouting and training panels, against one
 * league fixture between the club and a rival. A test picks how far ahead the match lies and calls
 * start, which loads the tables, starts the club, swaps in a recording controller and builds the
 * box. After that the tests change the clock, points or tables and raise the matching event, since
 * that is when the panels look again. The reveal order stored with the match decides which rival
 * fact each scouting level opens.
 */
#include <memory>
#include <string>
#include <vector>

#include "../../../support/ui_input.h"
#include "base/club/ceo_team_events.h"
#include "base/util/enum_util.h"
#include "club/club_team_fixture.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/player_controller_ceo.h"
#include "core/events/time_events.h"
#include "core/localization/locale_manager.h"
#include "core/time/schedule_manager.h"
#include "data/club/ceo_history_events.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/teams.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "hud_test_time.h"
#include "match/ceo_game_info.h"
#include "match/kyn_next_match_info.h"
#include "support/stand_in.h"
#include "ui/club/hud/hud_match_screen_ports.h"
#include "ui/club/hud/hud_next_match_layouts.h"
#include "ui/club/hud/hud_team_info_layouts.h"
#include "ui/framework/interface_colors.h"
#include "ui/framework/widgets/card_controls.h"

namespace {

using Events = core::GameMode_EventManager;
using Grade = match::CEOGameInfo::MatchPreparationType;

// Takes the player controller's place and only stores the events it is given, so a test can see
// which screen was asked for without one being opened.
class RecordingManager : public club::PlayerControllerCEO {
  public:
    void ManageEvent(const core::BaseEventPtr& e) override { events.push_back(e); }
    std::vector<core::BaseEventPtr> events;
};

// Counts the requests for the match screen instead of showing it.
class NotedMatchInfo : public ui::MatchInfoScreenPort {
  public:
    void showNextLeagueMatch() override { ++shown; }
    int shown = 0;
};

// A missing object counts as hidden, so a false result alone does not prove that the object
// exists; the tests also expect most of them shown at some point.
bool shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

// The club (team 7) meets the rivals (team 8) in a league match `daysAhead` from the clock's
// start; the rival's preparation reveals training first, then the initiative, then the tactic.
class HudNextMatchTest : public ClubTeamTest {
  protected:
    void SetUp() override {
        ClubTeamTest::SetUp();
        // Only the clock is started here. The club waits for start, because the fixture's date
        // depends on the test and is counted from this clock.
        clock = startClockAt(0);
    }
    // With clubFirst false the two teams swap columns in the fixture row, while the rival stays
    // team 8. The extra text is appended to the tables, for instance to unlock the leagues.
    void start(float daysAhead, bool clubFirst = true, const std::string& extra = {}) {
        // Time is counted in days, so 2.5 ahead means two days and twelve hours.
        const float date = clock->GetTime() + daysAhead;
        const std::string one = clubFirst ? "7" : "8", two = clubFirst ? "8" : "7";
        loadClub({{1, kClub, 1}, {2, kClub, 2}, {3, kClub, 3}, {4, kClub, 4}, {5, kClub, 5}},
                 tableSection("kyn_league_data", {"id", "type", "edition", "conference", "groupp"},
                              {{"1", "ProLeague2ndDivision", "0", "Global", "1"}}) +
                     tableSection("kyn_league_team", {"id", "idLeague", "idTeam", "ranking_score"},
                                  {{"1", "1", "7", "3"}, {"2", "1", "8", "9"}}) +
                     tableSection(
                         "kyn_league_match_data",
                         {"id", "idLeague", "idTeam1", "idTeam2", "idTeamWinner", "round", "date"},
                         {{"1", "1", one, two, "0", "4", std::to_string(date)}}) +
                     tableSection("Ceo_Next_Match_Info",
                                  {"id", "id_league", "id_match", "id_rival", "rival_iniciative",
                                   "rival_training_level", "rival_tactic_id", "first_reveal",
                                   "second_reveal", "third_reveal", "fourth_reveal"},
                                  {{"1", "1", "1", "8", "24", "9", "1", "TRAINING", "INICIATIVE",
                                    "TACTICS", "TACTICS"}}) +
                     extra);
        startClub();
        // The standings of this season, in the club's own division.
        DB::DAO::kyn_league_data->getByid(1)->edition = data->getCurrentSeason();
        DB::DAO::kyn_team_data->getByid(kClub)->current_division =
            DB::DbString("ProLeague2ndDivision");
        // The recorder is in place before the box exists, so it receives whatever the panels send.
        controller = mode->gameObject().addComponent<RecordingManager>();
        mode->setPlayer(controller);
        box = cards::build<ui::UICEOHUDNextMatchInfo>(layout::nextMatchInfoLayout());
        box->Init();
    }
    // Builds the expected text from the localized pieces, so the checks hold in whatever language
    // is loaded.
    static std::string countdown(int days, int hours) {
        return core::LocaleManager::getLiteral(
            "ui_date_next_match_time",
            {{"days", std::to_string(days)},
             {"time_dia_short", core::LocaleManager::getLiteral("_time_dia_short")},
             {"hour", std::to_string(hours)},
             {"time_hours_short", core::LocaleManager::getLiteral("_time_hours_short")}});
    }
    void scouting(int level) {
        // A level is worth 100 points, so level 2 sets 200. The points are set before the event so
        // that both agree when the listeners run.
        team->setScoutingPoints(static_cast<float>(level * 100));
        Events::TriggerEvent(club::CEOScoutingLvlChangeEvent(level));
    }

    core::ScheduleManager* clock = nullptr;
    RecordingManager* controller = nullptr;
    ui::UICEOHUDNextMatchInfo* box = nullptr;
};

TEST_F(HudNextMatchTest, TheCountdownShowsWholeDaysAndHours) {
    struct Case {
        float daysAhead;
        int days, hours;
    };
    // The half day becomes 0.5 * 24 = 12 hours. In the second case 0.99 * 24 = 23.76 gives 23, as
    // a started hour is dropped and not rounded up.
    for (const Case& c : std::vector<Case>{{2.5f, 2, 12}, {0.99f, 0, 23}}) {
        SCOPED_TRACE(c.daysAhead);
        // Clears the previous round, because start loads a whole club each time.
        freshCase();
        start(c.daysAhead);
        ASSERT_TRUE(box->match);
        EXPECT_EQ(box->remainingTimeNumber->text(), countdown(c.days, c.hours));
    }
    // Each tick counts down.
    clock->setCurrentDate(clock->CurrentDate().addDays(0.5));
    Events::TriggerEvent(core::TimeTickEvent(clock->CurrentDate()));
    EXPECT_EQ(box->remainingTimeNumber->text(), countdown(0, 11));
}

TEST_F(HudNextMatchTest, TheWinChanceIsGradedWithItsColour) {
    start(2);
    struct Case {
        float chance;
        Grade grade;
    };
    // The value 70 still belongs to the easy grade and 70.5 is already very easy, so the upper
    // limit is included in the lower grade.
    for (const Case& c : std::vector<Case>{{30, Grade::VERY_DIFFICULT_MATCH},
                                           {70, Grade::EASY_MATCH},
                                           {70.5f, Grade::VERY_EASY_MATCH}}) {
        SCOPED_TRACE(c.chance);
        box->showPreparation(c.chance);
        EXPECT_EQ(box->matchPreparationText->text(),
                  match::CEOGameInfo::getMatchPreparationLocale(c.grade));
        // The colour is looked up by the grade's enum name, so renaming a grade means renaming its
        // colour entry too.
        EXPECT_EQ(box->matchPreparationText->color,
                  ui::ColorHolderAsset::interfaceColors()->GetColor(enumName(c.grade)));
    }
}

TEST_F(HudNextMatchTest, AfterTheFirstMatchAnUnscoutedTacticShowsTheMarker) {
    // Before the first match ends the rating shows without scouting.
    start(2);
    EXPECT_TRUE(box->matchPreparationText->gameObject().activeSelf());
    EXPECT_FALSE(shown(box->matchPreparationNoScoutingGO));

    // A completed MATCH_END mission is what counts as the first match having been played. The club
    // has no scouting points yet, so the tactic is still unknown.
    load(tableSection("Ceo_Missions", {"id", "id_mission", "completed"},
                      {{"1", "MATCH_END", "True"}}));
    // This event only serves to make the box work out its rating again after the table has
    // changed.
    Events::TriggerEvent(club::CEOIniciativeLvlChangedEvent(1));
    EXPECT_FALSE(box->matchPreparationText->gameObject().activeSelf());
    EXPECT_TRUE(shown(box->matchPreparationNoScoutingGO));

    // Scouting level 3 reveals the tactic: the rating is back.
    team->setScoutingPoints(300);
    Events::TriggerEvent(club::CEOScoutingLvlChangeEvent(3));
    EXPECT_TRUE(box->matchPreparationText->gameObject().activeSelf());
    EXPECT_FALSE(shown(box->matchPreparationNoScoutingGO));
}

TEST_F(HudNextMatchTest, TheRivalIsTheOtherTeamOfTheFixture) {
    // Tries both column orders, because a box that always took the second team would pass with the
    // club in the first.
    for (bool clubFirst : {true, false}) {
        SCOPED_TRACE(clubFirst);
        freshCase();
        start(2, clubFirst,
              tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, {{"1", "LEAGUES"}}));
        // The rivals lead the standings, the club is second.
        EXPECT_EQ(box->rivalPosInLeague->text(), "1");
        // The rival has 9 points and the club 3, so showing the wrong team would give 3 here and
        // place 2 above.
        EXPECT_EQ(box->rivalPointsInLeague->text(), "9");
        EXPECT_TRUE(shown(box->leagueInfoGO));
        EXPECT_EQ(box->jornadaText->text(),
                  core::LocaleManager::getLiteral("_ui_ceo_jornada") + " 4");
    }
}

TEST_F(HudNextMatchTest, LockedLeaguesHideTheCompetitionButNotTheCountdown) {
    // No LEAGUES row is passed this time, so the competition part must stay hidden while the rest
    // works.
    start(2.5f);
    EXPECT_FALSE(shown(box->leagueInfoGO));
    EXPECT_FALSE(box->seasonText->gameObject().activeSelf());
    EXPECT_FALSE(box->jornadaText->gameObject().activeSelf());
    EXPECT_EQ(box->remainingTimeNumber->text(), countdown(2, 12));
    EXPECT_TRUE(box->matchPreparationText->gameObject().activeSelf());
}

TEST_F(HudNextMatchTest, ANewDayKeepsTheShownMatchUntilAnotherComes) {
    start(2);
    auto first = box->match;
    // A marker text: if the box wrote its countdown again, this word would be gone.
    box->remainingTimeNumber->setPlainText("kept");
    Events::TriggerEvent(core::TimeNewDayEvent(clock->CurrentDate()));
    EXPECT_EQ(box->remainingTimeNumber->text(), "kept");

    // Without a next match the old one stays on screen.
    DB::DAO::kyn_league_match_data->clear();
    Events::TriggerEvent(core::TimeNewDayEvent(clock->CurrentDate()));
    EXPECT_EQ(box->match, first);
    EXPECT_EQ(box->remainingTimeNumber->text(), "kept");
}

TEST_F(HudNextMatchTest, AScoutingRiseAnimatesOnlyTheNewlyRevealedFact) {
    start(2);
    auto* panel = box->scoutingInfo.get();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(shown(panel->trainingEmpty));
    EXPECT_FALSE(shown(panel->trainingFilled));

    // Level 1 reveals the first fact of the order, the training.
    scouting(1);
    // The training comes first only because first_reveal says so; with another order in the row,
    // level 1 would open another fact.
    EXPECT_TRUE(panel->canSeeTraining);
    EXPECT_FALSE(panel->canSeeIniciative);
    // The training's reveal plays on heroesAnimationGO, despite its name; the other two facts have
    // animations named after them.
    EXPECT_TRUE(shown(panel->heroesAnimationGO));
    EXPECT_FALSE(shown(panel->iniciativeAnimationGO));
    EXPECT_FALSE(shown(panel->tacticAnimationGO));
    // The value is in place as soon as the animation starts, not when it ends.
    EXPECT_TRUE(shown(panel->trainingFilled));
    EXPECT_FALSE(shown(panel->trainingEmpty));
    EXPECT_EQ(panel->trainingLevel->text(), "9");
    // A quarter of a second past the reveal's length, so the animation must have been switched off
    // by then.
    hud_test::seconds(ui::UICEOHUDNextMatchScoutingInfo::kRevealSeconds + 0.25f);
    EXPECT_FALSE(shown(panel->heroesAnimationGO));

    // Level 2 adds the initiative; the training is not animated again.
    scouting(2);
    // Only what is new since the last level may move: the training was already visible at level 1,
    // so its animation stays off.
    EXPECT_TRUE(shown(panel->iniciativeAnimationGO));
    EXPECT_FALSE(shown(panel->heroesAnimationGO));
    EXPECT_EQ(panel->iniciativeLevel->text(), "24");

    // Back to none: both show empty at once.
    scouting(0);
    EXPECT_TRUE(shown(panel->iniciativeEmpty));
    EXPECT_FALSE(shown(panel->iniciativeFilled));
    EXPECT_TRUE(shown(panel->trainingEmpty));
    EXPECT_FALSE(panel->canSeeTraining);
}

TEST_F(HudNextMatchTest, ScoutingUnlockShowsTheRevealsWithoutAnimation) {
    start(2);
    auto* panel = box->scoutingInfo.get();
    // A repeated Init keeps one registration; the unlock shows level 1 at once.
    panel->Init();
    // The points are set without the scouting event, so the unlock below is the first thing to
    // tell the panel about level 1.
    team->setScoutingPoints(100);
    Events::TriggerEvent(
        club::CEOHistoryBlockUnlockedEvent(DB::CEOHistoryBlock::HUD_PRESSET_SCOUTING));
    EXPECT_TRUE(shown(panel->trainingFilled));
    // The training is newly visible here too, yet it must not animate as it does after a change of
    // level.
    EXPECT_FALSE(shown(panel->heroesAnimationGO));
}

TEST_F(HudNextMatchTest, BothPanelsOpenTheMatchInformation) {
    start(2);
    // Replaces the port to the match screen, and the returned pointer lets the test read the count
    // afterwards.
    auto* noted = standIn<ui::MatchInfoScreenPort>(std::make_shared<NotedMatchInfo>());
    auto* training =
        cards::build<ui::UICEOHUDNextMatchTrainingInfo>(layout::nextMatchTrainingLayout());
    training->Init();
    // At first the panel shows the rival's training level, the 9 from the next-match row.
    EXPECT_EQ(training->trainingLevelText->text(), "9");

    engine::GameObject::create("Events")->addComponent<engine::ui::EventSystem>();
    cards::useKeyboard();
    // The keyboard press goes to the control found by this name, and the gamepad press below to
    // the training panel's own button.
    ASSERT_TRUE(cards::tabTo("Match Info"));
    cards::press(engine::KeyCode::Return);
    cards::useGamepad(true);
    training->matchInfoButton->select();
    ui_input::pressPad(engine::PadButton::A);

    // Two presses must give two calls of the port and two events to the controller, one of each
    // for a press.
    EXPECT_EQ(noted->shown, 2);
    // Stops the test if an event is missing, as the first one is read by index next.
    ASSERT_EQ(controller->events.size(), 2u);
    auto open = std::dynamic_pointer_cast<club::CEOShowGenericGUIEvent>(controller->events[0]);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->guiType, ui::GUIType::CEO_INFO_MATCH);
    // NONE as the return screen: the request names no other screen to go back to.
    EXPECT_EQ(open->returnGuiType, ui::GUIType::NONE);

    // A rise of the club's own training shows the club's level.
    team->setTrainingPoints(300);
    // The number changes sides here, from the rival's 9 to the club's own level, 300 / 100 = 3.
    Events::TriggerEvent(club::CEOTrainingLvlChangeEvent(3));
    EXPECT_EQ(training->trainingLevelText->text(), "3");
}

}  // namespace
