// The new-day match information pop-up: the next match's competition and round, the rival's
// points in that competition; and its scouting button choosing the scouting preset.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../match_view_fixture.h"
#include "base/events/base_event.h"
#include "club/club_team_fixture.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo_timer.h"
#include "data/catalogs/missions.h"
#include "engine/ui/selectable.h"
#include "ui/club/match/new_day/new_day_match_info.h"
#include "ui/club/match/new_day/new_day_match_info_layouts.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

using Screen = ui::UICEONewDayMatchInfo;

// Adds the screen component first and then expands the layout onto the same object. FillData is
// left to the caller, so a test can prepare its data before the screen reads it. The returned
// reference points at a component of the new object and lasts only as long as that object.
Screen& built() {
    auto* root = engine::GameObject::create("GUI_CEO_New_Day_Match_Info");
    auto* screen = root->addComponent<Screen>();
    toolkit::expandOnto(layout::newDayMatchInfoLayout(), *root);
    return *screen;
}

class NewDayMatchInfoTest : public MatchViewTest {
  protected:
    void SetUp() override {
        MatchViewTest::SetUp();
        text("_ui_ceo_jornada", "Round");
        auto fixture = nextMatch(2);
        fixture->round = 4;
        // Team 2 gets 12 points here and 30 in the other league below, so a shown 30 would mean
        // that the competition was ignored.
        addStanding(7, 2, 12);
        // The rival's points in another competition are not the next match's.
        addLeague(8, "LeagueSilver");
        addStanding(8, 2, 30);
    }
    // Saves the history row whose block name is LEAGUES, which is what makes the round text
    // visible in the test's second pass.
    static void unlockLeagues() {
        auto row = std::make_shared<DB::CCeo_HistoryBlocks>();
        row->id = 1;
        row->id_block = DB::DbString("LEAGUES");
        DB::DAO::Ceo_HistoryBlocks->save(row, false);
    }
};

TEST_F(NewDayMatchInfoTest, TheRoundShowsOnlyOnceTheLeaguesAreUnlocked) {
    // The locked pass has to come first, since the saved row stays for the rest of the test. Each
    // pass builds and fills a new screen.
    for (bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked);
        if (unlocked) unlockLeagues();
        Screen& screen = built();
        screen.FillData();
        EXPECT_EQ(screen.jornadaText->gameObject().activeSelf(), unlocked);
        // The text is filled in both passes, even while its object is inactive, and the word set
        // as "Round" is shown in capitals.
        EXPECT_EQ(shown(screen.jornadaText), "ROUND 4");
        EXPECT_EQ(shown(screen.rivalPointsText), "12");
        EXPECT_EQ(shown(screen.myTeamName), "Team 1");
        EXPECT_EQ(shown(screen.rivalTeamName), "Team 2");
    }
}

// Keeps the events in order of arrival instead of handling them; the override does not call the
// base class.
class RecordingController : public club::PlayerControllerCEO {
  public:
    void ManageEvent(const core::BaseEventPtr& e) override { events.push_back(e); }
    std::vector<core::BaseEventPtr> events;
};

class NewDayScoutingTest : public ClubTeamTest {};

TEST_F(NewDayScoutingTest, ScoutingChoosesTheScoutingPresetAndStopsTheCurrentTask) {
    loadClub({{1, kClub, 1}, {2, kClub, 2}});
    startClub();
    auto* controller = mode->gameObject().addComponent<RecordingController>();
    // The recorder has to be the mode's player before the click, or the stop event would not be
    // recorded.
    mode->setPlayer(controller);
    Screen& screen = built();
    screen.FillData();
    ASSERT_TRUE(screen.startScoutingButton);
    screen.onClickScouting();
    EXPECT_EQ(timer->getSelectedPressetTask(), club::CEOTimerTask::TeamScouting);
    // Other events may be recorded too, so one stop event anywhere in the list is enough.
    bool stopped = false;
    for (const auto& e : controller->events)
        stopped = stopped || std::dynamic_pointer_cast<core::StopTaskEvent>(e) != nullptr;
    EXPECT_TRUE(stopped);
}

}  // namespace
