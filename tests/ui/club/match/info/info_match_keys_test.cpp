// The match information screen's controls by keyboard and, with gamepad control on, by pad: the
// lane zoom buttons, the zoom pop-up's close button and the club panel's tabs.

#include "../../../console/pad_keys_fixture.h"
#include "base/ui/gui_type.h"
#include "data/catalogs/gamer_data.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/fixtures.h"
#include "data/league/teams.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "match/ceo_match_data.h"
#include "ui/club/match/info/info_match.h"
#include "ui/club/match/info_match_tactic.h"

namespace {

// Simulated key and pad presses drive the match information screen, and each test then reads the
// state of the control it pressed. The set-up shows the screen through the manager, keeps a
// pointer to it and fills it with a friendly match between two teams made up for the test. The
// tests then bring the focus to a control, by Tab or through the manager, and press it. Frames are
// run between the steps, because the input and the screen are worked on frame by frame.
class InfoMatchKeysTest : public PadKeysTest {
  protected:
    void SetUp() override {
        PadKeysTest::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it has to be
        // checked here before the manager is used.
        if (HasFatalFailure()) return;
        for (int teamId : {901, 902}) {
            auto team = std::make_shared<DB::Ckyn_team_data>();
            team->id = teamId;
            team->name = DB::DbString("Team " + std::to_string(teamId));
            // Both teams are in the table before the match that names them by id reaches the
            // screen.
            DB::DAO::kyn_team_data->save(team, false);
        }
        auto fixture = std::make_shared<DB::Ckyn_league_match_data>();
        fixture->idTeam1 = 901;
        fixture->idTeam2 = 902;
        manager->ShowGUI(ui::GUIType::CEO_INFO_MATCH);
        frames(3);
        screen = dynamic_cast<ui::UICEOInfoMatch*>(
            screenOf(manager->GetGUI(ui::GUIType::CEO_INFO_MATCH)));
        // A GUI of another type makes the cast null; the fatal failure here also keeps the test
        // body from running.
        ASSERT_NE(screen, nullptr);
        screen->SetMatchData(
            std::make_shared<match::CEOMatchData>(fixture, match::CEOMatchType::FRIENDLY_MATCH));
        frames(1);
    }

    ui::UICEOInfoMatch* screen = nullptr;
};

TEST_F(InfoMatchKeysTest, TabReachesTheZoomsTheCloseAndTheTabsAndReturnPressesThem) {
    // EXPECT lets the loop go on, so one control out of reach does not hide the result of the
    // others.
    for (engine::Component* control :
         {static_cast<engine::Component*>(screen->topZoomButton.get()),
          static_cast<engine::Component*>(screen->midZoomButton.get()),
          static_cast<engine::Component*>(screen->leftGamersBox[0]->nextHero.get()),
          static_cast<engine::Component*>(screen->leftTactic->changeTacticToggle.get()),
          static_cast<engine::Component*>(screen->leftTactic->analysisTabToggle.get())})
        EXPECT_TRUE(tabTo(*control)) << control->gameObject().name();

    // Return goes to whatever has the focus, so from here a missed control ends the test.
    ASSERT_TRUE(tabTo(*screen->botZoomButton));
    press(engine::KeyCode::Return);
    ASSERT_TRUE(screen->zoomPopup->gameObject().activeSelf());
    // The close button is looked for while the pop-up is open, which the check above has made sure
    // of.
    ASSERT_TRUE(tabTo(*screen->zoomPopup->closeButton));
    press(engine::KeyCode::Return);
    EXPECT_FALSE(screen->zoomPopup->gameObject().activeSelf());

    ASSERT_TRUE(tabTo(*screen->leftTactic->changeTacticToggle));
    press(engine::KeyCode::Return);
    EXPECT_TRUE(screen->leftTactic->changeTacticToggle->isOn());
    EXPECT_FALSE(screen->leftTactic->analysisPanelGO->activeSelf());
}

TEST_F(InfoMatchKeysTest, WithGamepadControlThePadOpensTheFocusedZoom) {
    gamepad(true);
    frames(1);
    manager->SetFocus(&screen->midZoomButton->gameObject());
    frames(1);
    // Button down and button up get a frame each, so that the press and the release are both seen.
    engine::inject::padButton(engine::PadButton::A, true);
    frames(1);
    engine::inject::padButton(engine::PadButton::A, false);
    frames(1);
    ASSERT_TRUE(screen->zoomPopup->gameObject().activeSelf());
    EXPECT_TRUE(screen->zoomPopup->midLaneGO->activeSelf());
}

}  // namespace
