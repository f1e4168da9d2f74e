// The lane command boards: pending aggressivity by slider step, labels and colours, the faded
// preview until the turn starts, the one focused lane, the rival's mirror, the round reset, and
// reaching every control by keyboard and pad.

#include "../../../console/pad_fixture.h"
#include "../match_view_fixture.h"
#include "base/events/event_manager.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/standalone_input_module.h"
#include "input/input_configuration.h"
#include "ui/framework/widgets/widget_icons.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

using match::LaneFight;
using Board = ui::UICEOMatchSimulatorGameButtons;

// Each test builds a board for a new round, moves its sliders or presses its focus buttons, and
// compares the widgets with the stats manager behind them. The manager keeps two values per lane:
// getLaneAggresivity gives the pending one, which a slider changes at once, and LaneAggresivity()
// the one the running turn uses. Slots 0 to 3 stand for top, mid, bottom and dragon lane.
class LaneCommandsTest : public MatchViewTest {
  protected:
    // The lineup is the percentage that one slider step adds or removes, so "30" makes a step
    // worth 0.3. It is set before the round starts and the board is initialised. Every call starts
    // another round and builds another board on the same canvas.
    Board& board(const char* lineup = "30") {
        setBalance({{"gb_Match_attack_lineup", lineup}});
        r = round();
        Board& b = layout::buildMatchGameButtons(*canvas);
        b.Init(nullptr);
        return b;
    }
    static float alpha(const Board& b, int slot) { return b.laneAttackTextsAlpha[slot]->alpha; }
    match::MatchRoundResultPtr r;
};

TEST_F(LaneCommandsTest, ASliderStepStoresThePendingAggressivityWithItsLabelAndColours) {
    struct Case {
        float step;
        float aggressivity;
        const char* label;
        const char* killColour;
        const char* surviveColour;
    };
    Board& b = board("30");
    // The balanced lane's chances are shown before the first change.
    auto balanced = stats->calculeLaneStats(LaneFight::TOP_LANE, true, true, true);
    // The expected percentages come from the manager and not from fixed numbers, so the test
    // checks that the board shows the manager's figures, whatever the formula gives.
    EXPECT_EQ(shown(b.laneAttackTexts[0]), std::to_string(balanced.HeroAttack) + "%");
    EXPECT_EQ(shown(b.laneDefenseTexts[0]), std::to_string(balanced.HeroDefense) + "%");
    EXPECT_EQ(b.laneAttackTexts[0]->color, widgets::interfaceColor("ceo_highlight_yellow"));
    // The value is 1 plus step times 0.3: step 1 gives 1.3 and step -2 gives 0.4. The label and
    // colours follow only the sign, so -1 and -2 look alike. The kill and survive colours are
    // opposites, because a bolder lane kills more and survives less. Step 0 comes last to show
    // that the neutral look returns after a change.
    for (const Case& c : {Case{1, 1.3f, "Aggressive", "positive_result", "negative_result"},
                          Case{-1, 0.7f, "Defensive", "negative_result", "positive_result"},
                          Case{-2, 0.4f, "Defensive", "negative_result", "positive_result"},
                          Case{0, 1, "Balanced", "ceo_highlight_yellow", "ceo_highlight_yellow"}}) {
        SCOPED_TRACE(c.step);
        b.laneSliders[0]->setValue(c.step);
        EXPECT_NEAR(stats->getLaneAggresivity(LaneFight::TOP_LANE), c.aggressivity, 1e-5);
        EXPECT_EQ(shown(b.laneAgresiveTexts[0]), c.label);
        EXPECT_EQ(b.laneAttackTexts[0]->color, widgets::interfaceColor(c.killColour));
        EXPECT_EQ(b.laneDefenseTexts[0]->color, widgets::interfaceColor(c.surviveColour));
        // The chances are asked for again in each case, as the figures taken before the slider
        // moved no longer apply.
        auto preview = stats->calculeLaneStats(LaneFight::TOP_LANE, true, true, true);
        EXPECT_EQ(shown(b.laneAttackTexts[0]), std::to_string(preview.HeroAttack) + "%");
        EXPECT_EQ(shown(b.laneDefenseTexts[0]), std::to_string(preview.HeroDefense) + "%");
    }
    // With a step of 50, two steps down reach the least aggressivity.
    Board& wide = board("50");
    // The plain sum would be 1 - 2 * 0.5 = 0, but the value stops at the floor of 0.2.
    wide.laneSliders[3]->setValue(-2);
    EXPECT_NEAR(stats->getLaneAggresivity(LaneFight::DRAGON_LANE), 0.2f, 1e-5);
}

TEST_F(LaneCommandsTest, AChangeDuringATurnStaysFadedAndTheTurnKeepsTheOldValue) {
    Board& b = board("30");
    b.laneSliders[1]->setValue(1);
    // Only the lane that was touched fades to half; slot 0 stays whole.
    EXPECT_FLOAT_EQ(alpha(b, 1), 0.5f);
    EXPECT_FLOAT_EQ(b.laneAgresiveTextsAlpha[1]->alpha, 0.5f);
    EXPECT_FLOAT_EQ(alpha(b, 0), 1);
    // The pending value is already 1.3, but the running turn must go on with the 1 it started
    // with.
    EXPECT_FLOAT_EQ(stats->LaneAggresivity()[LaneFight::MID_LANE], 1);

    // The next turn starts: the pending value becomes current, the board shows it whole.
    stats->applyMatchConfigurationsRound();
    // The fade is lifted after the pending values have been applied, so a fully visible text
    // stands for a value that is in force.
    b.restoreAlphaTexts();
    EXPECT_NEAR(stats->LaneAggresivity()[LaneFight::MID_LANE], 1.3f, 1e-5);
    EXPECT_FLOAT_EQ(alpha(b, 1), 1);
    EXPECT_FLOAT_EQ(b.laneDefenseTextsAlpha[1]->alpha, 1);
}

TEST_F(LaneCommandsTest, AtMostOneLaneIsFocusedAndPressingItAgainRemovesTheFocus) {
    Board& b = board();
    // A lane counts as focused only if its selected mark is shown and its unselected mark hidden,
    // so a slot showing both would read as false. Three slots are enough, since the fourth lane
    // has a slider but no focus button.
    auto focused = [&] {
        std::vector<bool> marks;
        for (int slot = 0; slot < 3; ++slot)
            marks.push_back(active(b.laneFocusSelectedGOs[slot]) &&
                            !active(b.laneFocusUnselectedGOs[slot]));
        return marks;
    };
    b.laneFocusButtons[0]->onClick.invoke();
    EXPECT_TRUE(stats->getLaneFocus(LaneFight::TOP_LANE));
    // Focusing mid has to take the focus from top in the manager as well as on the board.
    b.laneFocusButtons[1]->onClick.invoke();
    EXPECT_FALSE(stats->getLaneFocus(LaneFight::TOP_LANE));
    EXPECT_TRUE(stats->getLaneFocus(LaneFight::MID_LANE));
    EXPECT_EQ(focused(), (std::vector<bool>{false, true, false}));
    b.laneFocusButtons[1]->onClick.invoke();
    EXPECT_FALSE(stats->getLaneFocus(LaneFight::MID_LANE));
    EXPECT_EQ(focused(), (std::vector<bool>{false, false, false}));
}

TEST_F(LaneCommandsTest, TheRivalBoardShowsTheNearestStepHalvesToEvenAndTheFocus) {
    setBalance({{"gb_Match_attack_lineup", "50"}});
    r = round();
    auto& rival = layout::buildMatchRivalCommands(*canvas);
    rival.Init(nullptr);
    // The slider position is (value - 1) / 0.5. Top is 2.25 and gives 2.5, mid is 1.75 and gives
    // 1.5, bottom is 0.75 and gives -0.5. Halves go to the even step, so the sliders show 2, 2 and
    // 0. These values are exact in binary, so rounding errors cannot tip a half to either side.
    stats->setRivalLaneAggresivity(LaneFight::TOP_LANE, 1 + 2.5f * 0.5f);
    stats->setRivalLaneAggresivity(LaneFight::MID_LANE, 1 + 1.5f * 0.5f);
    stats->setRivalLaneAggresivity(LaneFight::BOTTOM_LANE, 1 - 0.5f * 0.5f);
    stats->setRivalLaneFocus(LaneFight::MID_LANE, true);
    // The rival board redraws when it hears this event, so all values have to be set before it is
    // sent.
    core::GameMode_EventManager::TriggerEvent(match::CEOMatchRefreshIACommands());
    EXPECT_EQ(rival.laneSliders[0]->value(), 2);
    EXPECT_EQ(rival.laneSliders[1]->value(), 2);
    EXPECT_EQ(rival.laneSliders[2]->value(), 0);
    EXPECT_TRUE(active(rival.laneFocusSelectedGOs[1]));
    EXPECT_FALSE(active(rival.laneFocusSelectedGOs[0]));
    // Its handlers carry no command.
    rival.onTopFocus();
    // The handler touches the marks and not the manager: mid keeps its focus there although its
    // mark on the board goes off.
    EXPECT_TRUE(stats->getRivalLaneFocus(LaneFight::MID_LANE));
    EXPECT_FALSE(active(rival.laneFocusSelectedGOs[1]));
    EXPECT_FALSE(rival.laneSliders[0]->interactable());
}

TEST_F(LaneCommandsTest, ANewRoundResetsSlidersLabelsAndEveryLaneToAggressivityOne) {
    Board& b = board("30");
    b.laneSliders[0]->setValue(2);
    b.laneSliders[3]->setValue(-1);
    b.laneFocusButtons[2]->onClick.invoke();
    r = round();
    // The same board is initialised again instead of a new one being built, so anything kept from
    // the earlier round would show: the sliders at 2 and -1 and the focus on slot 2.
    b.Init(nullptr);
    for (int slot = 0; slot < Board::kLanes; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(b.laneSliders[slot]->value(), 0);
        EXPECT_EQ(shown(b.laneAgresiveTexts[slot]), "Balanced");
        // laneOfSlot gives the lane that belongs to a slot, so the loop covers the dragon lane
        // too.
        EXPECT_FLOAT_EQ(stats->getLaneAggresivity(Board::laneOfSlot(slot)), 1);
        EXPECT_FLOAT_EQ(alpha(b, slot), 1);
    }
    EXPECT_FALSE(active(b.laneFocusSelectedGOs[2]));
    EXPECT_FALSE(stats->getLaneFocus(LaneFight::BOTTOM_LANE));
}

// Every slider and button of the boards and the analysis button, by keyboard and by pad.
class MatchControlsReachTest : public PadTest {
  protected:
    // Sets up an input module, a canvas and one column holding both the lane board and the info
    // panel, so that a single walk can pass from the sliders to the analysis button.
    void SetUp() override {
        PadTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the rest would go on with a half-built setup.
        if (HasFatalFailure()) return;
        input::configureGameInput();
        events = engine::ui::EventSystem::current();
        ASSERT_NE(events, nullptr);
        auto* module = events->gameObject().addComponent<engine::ui::StandaloneInputModule>();
        module->submitButton = "Gui_Aceptar";
        module->cancelButton = "Gui_Back";
        auto* canvas = engine::GameObject::create("Canvas");
        canvas->addComponent<engine::ui::Canvas>();
        engine::ui::rectTransformOf(*canvas).stretch();
        engine::GameObject& column = toolkit::expand(
            toolkit::Column("Widgets", {}).spacing(8).anchor(toolkit::Edge::TopLeft), *canvas);
        board = &layout::buildMatchGameButtons(column);
        info = &layout::buildMatchInfoPanel(column);
        board->Init(nullptr);
        info->Init();
        frames(2);
    }
    // The press and the release each get a frame of their own. Sent within one frame, they could
    // be missed, and pressing the same key twice in a row, as the arrow test does, needs the
    // release in between.
    void press(engine::KeyCode key) {
        engine::inject::key(key, true);
        frames(1);
        engine::inject::key(key, false);
        frames(1);
    }
    // Gives an empty name when nothing is selected, so a lost focus shows up as a failed
    // comparison and not as a null access.
    std::string focused() const {
        engine::GameObject* selected = events->currentSelectedGameObject();
        return selected ? selected->name() : "";
    }
    engine::ui::EventSystem* events = nullptr;
    Board* board = nullptr;
    ui::UICEOMatchSimulatorInfoPanelController* info = nullptr;
};

TEST_F(MatchControlsReachTest, TabReachesEverySliderAndButtonArrowsMoveAndReturnPresses) {
    std::vector<std::string> walked;
    // Eight steps cover the whole ring: a slider and a focus button for each of three lanes, the
    // slider of the fourth, and the analysis button. Nothing is selected at first, so the first
    // Tab lands on the top slider.
    for (int i = 0; i < 8; ++i) {
        press(engine::KeyCode::Tab);
        walked.push_back(focused());
    }
    EXPECT_EQ(walked,
              (std::vector<std::string>{
                  "_ui_common_lane_top_short Aggressivity", "_ui_common_lane_top_short Focus",
                  "_ui_common_lane_mid_short Aggressivity", "_ui_common_lane_mid_short Focus",
                  "_ui_common_lane_bot_short Aggressivity", "_ui_common_lane_bot_short Focus",
                  "_ui_common_lane_jungle_short Aggressivity", "Analysis Button"}));
    // The walk ended on the analysis button, so Return presses that one.
    press(engine::KeyCode::Return);
    EXPECT_TRUE(info->showingAnalysis);

    // Back to the top slider: the arrows step it, Return on the focus button presses it.
    for (int i = 0; i < 8; ++i)
        if (focused() != "_ui_common_lane_top_short Aggressivity") press(engine::KeyCode::Tab);
    ASSERT_EQ(focused(), "_ui_common_lane_top_short Aggressivity");
    press(engine::KeyCode::RightArrow);
    EXPECT_EQ(board->laneSliders[0]->value(), 1);
    press(engine::KeyCode::LeftArrow);
    press(engine::KeyCode::LeftArrow);
    // Two steps left from 1 pass through 0 and end at -1.
    EXPECT_EQ(board->laneSliders[0]->value(), -1);
    press(engine::KeyCode::Tab);
    press(engine::KeyCode::Return);
    EXPECT_TRUE(match::KYNMatchStatsManager::Instance()->getLaneFocus(LaneFight::TOP_LANE));
}

TEST_F(MatchControlsReachTest, WithGamepadControlTheBoardSelectsItsFirstSliderAndThePadPresses) {
    gamepad(true);
    // SetUp ran Init before the gamepad was in control, so it is run again for the board to select
    // its first slider.
    board->Init(nullptr);
    frames(3);
    EXPECT_EQ(focused(), "_ui_common_lane_top_short Aggressivity");
    manager->SetFocus(&board->laneFocusButtons[1]->gameObject());
    frames(1);
    engine::inject::padButton(engine::PadButton::A, true);
    frames(1);
    // The button has to be let go here, or the press on the analysis button further down would not
    // count as a new one.
    engine::inject::padButton(engine::PadButton::A, false);
    frames(1);
    EXPECT_TRUE(match::KYNMatchStatsManager::Instance()->getLaneFocus(LaneFight::MID_LANE));
    manager->SetFocus(&info->buttonAnalysis->gameObject());
    frames(1);
    engine::inject::padButton(engine::PadButton::A, true);
    frames(1);
    engine::inject::padButton(engine::PadButton::A, false);
    frames(1);
    EXPECT_TRUE(info->showingAnalysis);
}

}  // namespace
