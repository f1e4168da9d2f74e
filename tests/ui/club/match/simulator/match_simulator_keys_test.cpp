// The live match screen's own controls by keyboard and, with gamepad control on, by pad.

#include <algorithm>
#include <string>
#include <vector>

#include "../../../console/pad_keys_fixture.h"
#include "base/ui/gui_type.h"
#include "engine/core/sorting_layers.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "ui/club/match/simulator/match_info_panels.h"
#include "ui/club/match/simulator/match_lane_commands.h"
#include "ui/club/match/simulator/match_round_view.h"
#include "ui/club/match/simulator/match_simulator.h"
#include "ui/club/match/simulator/match_team_panel.h"
#include "ui/framework/canvas_loader.h"

namespace {

class MatchSimulatorKeysTest : public PadKeysTest {
  protected:
    void SetUp() override {
        PadKeysTest::SetUp();
        if (HasFatalFailure()) return;
        manager->ShowGUI(ui::GUIType::CEO_MATCH_SIMULATOR);
        frames(3);
        screen = dynamic_cast<ui::UICEOMatchSimulator*>(
            screenOf(manager->GetGUI(ui::GUIType::CEO_MATCH_SIMULATOR)));
        ASSERT_NE(screen, nullptr);
        view = screen->extendedRoundPanel.get();
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override {
        engine::Time::setTimeScale(1);
        PadKeysTest::TearDown();
    }
    void padA() {
        engine::inject::padButton(engine::PadButton::A, true);
        frames(1);
        engine::inject::padButton(engine::PadButton::A, false);
        frames(1);
    }

    ui::UICEOMatchSimulator* screen = nullptr;
    ui::UICEOMatchSimulatorExtendedSet* view = nullptr;
};

TEST_F(MatchSimulatorKeysTest, TabReachesTheSpeedPlayAndSkipButtonsAndReturnPressesThem) {
    for (engine::ui::Button* button :
         {view->speedButtons[0].get(), view->speedButtons[1].get(), view->pauseButton.get(),
          view->playButton.get(), view->fastButton.get(), screen->skipButton.get()})
        EXPECT_TRUE(tabTo(*button)) << button->gameObject().name();

    ASSERT_TRUE(tabTo(*view->speedButtons[1]));
    press(engine::KeyCode::Return);
    EXPECT_EQ(view->currentSpeed, 3);
    ASSERT_TRUE(tabTo(*view->pauseButton));
    press(engine::KeyCode::Return);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    ASSERT_TRUE(tabTo(*view->playButton));
    press(engine::KeyCode::Return);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(MatchSimulatorKeysTest, WithGamepadControlThePadPressesTheFocusedPlayButton) {
    gamepad(true);
    frames(1);
    manager->SetFocus(&view->fastButton->gameObject());
    frames(1);
    padA();
    EXPECT_EQ(engine::Time::timeScale(), 2);
    manager->SetFocus(&view->speedButtons[1]->gameObject());
    frames(1);
    padA();
    EXPECT_EQ(view->currentSpeed, 3);
}

// Not a key, but the same screen: the analysis set-up knows the fastest speed button it hides.
TEST_F(MatchSimulatorKeysTest, TheAnalysisSetUpHidesTheFastestSpeedButton) {
    ui::UICEOMatchSimulatorInfoPanelController* info = screen->infoPanelController.get();
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(view->speedButtons.size(), 3u);
    engine::GameObject& fastest = view->speedButtons[2]->gameObject();
    EXPECT_EQ(info->x15SpeedButtonGO.get(), &fastest);
    fastest.setActive(true);
    info->Init();
    EXPECT_FALSE(fastest.activeSelf());
}

// The team panels' cards sort on their own (a card is brought in front when it attacks), yet
// over their own screen: else the panel's fill covers them.
TEST_F(MatchSimulatorKeysTest, TheTeamPanelsCardsAreDrawnOverTheirScreen) {
    auto heroes =
        screen->gameObject().getComponentsInChildren<ui::UICEOMatchSimulatorExtendedSetTeamHero>(
            true);
    ASSERT_EQ(heroes.size(), 10u);
    for (auto* hero : heroes) {
        ASSERT_TRUE(hero->canvas);
        engine::ui::Canvas* root = hero->canvas->rootCanvas();
        ASSERT_NE(root, hero->canvas.get());
        EXPECT_EQ(hero->canvas->sortingLayerID(), root->sortingLayerID());
        EXPECT_GT(hero->canvas->sortingOrder, root->sortingOrder);
    }
}

// The round's end is told in the controls' row, beside the turn marks: stacked over the round's
// widgets it lay on the lane commands the player presses next.
TEST_F(MatchSimulatorKeysTest, TheRoundsEndBannerStandsInTheControlsRowNotOverTheLaneCommands) {
    ASSERT_TRUE(view->commands);
    for (const auto& banner : {view->myRoundWonGO, view->rivalRoundWonGO}) {
        ASSERT_TRUE(banner);
        engine::Transform* row = banner->transform().parent();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->gameObject().name(), "Round Controls");
        EXPECT_FALSE(view->commands->transform().isChildOf(row->gameObject().transform()));
    }
}

// The lane presentation opens over the live match: it is drawn over the match's cards too,
// which sort over their own screen.
TEST_F(MatchSimulatorKeysTest, TheLanePresentationIsDrawnOverTheMatchsCards) {
    manager->ShowGUI(ui::GUIType::CEO_MATCH_PRESENTATION);
    frames(3);
    ui::CanvasLoader* presentation = manager->GetGUI(ui::GUIType::CEO_MATCH_PRESENTATION);
    ASSERT_TRUE(presentation && presentation->canvas);
    auto sortKey = [](const engine::ui::Canvas& canvas) {
        return std::pair{engine::SortingLayers::positionOf(canvas.sortingLayerID()).value_or(0),
                         canvas.sortingOrder};
    };
    const auto over = sortKey(*presentation->canvas);
    auto heroes =
        screen->gameObject().getComponentsInChildren<ui::UICEOMatchSimulatorExtendedSetTeamHero>(
            true);
    ASSERT_FALSE(heroes.empty());
    for (auto* hero : heroes) {
        ASSERT_TRUE(hero->canvas);
        EXPECT_LT(sortKey(*hero->canvas), over);
    }
}

}  // namespace
