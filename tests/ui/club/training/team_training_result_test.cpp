// The team training result screen opened by the screen manager with its tactic: the gamer boxes
// start one after the other, 0.8 s apart, and accepting closes the flow's step.

#include <gtest/gtest.h>

#include "../../../support/ui_input.h"
#include "core/screens/screen_service.h"
#include "core/screens/team_requests.h"
#include "data/catalogs/tactics.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/ui/selectable.h"
#include "ui/club/training/team_training_result.h"
#include "ui/framework/screen_fixture.h"
#include "ui/framework/widgets/tactic_box.h"

namespace {

using Result = ui::UICEOTeamTrainingResult;

// Opens the training result screen through the screen service and follows its boxes by counting
// frames. SetUp saves a tactic, the request carries it, and shown fetches the resulting screen
// from the manager. Time passes only through run, so the test decides exactly when each box should
// have started.
class TeamTrainingResultTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        tactic = std::make_shared<DB::CCeo_Tactics_Qor>();
        tactic->id = 3;
        tactic->tactic_type_locale = DB::DbString("_tactic_balanced");
        DB::DAO::Ceo_Tactics_Qor->save(tactic, false);
    }
    Result* shown() {
        // The cast gives null when the screen is of another type, so callers assert on the result
        // before using it.
        return dynamic_cast<Result*>(
            screenOf(manager->GetGUI(ui::GUIType::CEO_TEAM_TRAINING_RESULT, "")));
    }
    static void run(float seconds) {
        // Sixty frames are taken as one second: 0.7 gives 42 frames and 0.2 gives 12.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            engine::Runtime::get().frame();
    }
    static int started(const Result& result) {
        int count = 0;
        for (const auto& box : result.gamerBox)
            count += box->counting;
        return count;
    }

    DB::CCeo_Tactics_QorPtr tactic;
};

TEST_F(TeamTrainingResultTest, OpensWithItsTacticAndStartsTheBoxesInTurn) {
    // The capture begins before the opening, which is when both messages are logged.
    engine::LogCapture log;
    core::screens().open(core::TeamTrainingResultRequest{tactic});
    Result* result = shown();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(manager->IsScreenOpen(ui::GUIType::CEO_TEAM_TRAINING_RESULT));
    EXPECT_EQ(result->tactic, tactic);
    EXPECT_EQ(result->tacticBox->tactic, tactic);
    EXPECT_TRUE(log.contains("FILL DATA"));
    EXPECT_TRUE(log.contains("SHOW DATA"));
    ASSERT_EQ(result->gamerBox.size(), 5u);
    // No club member trained: no change rows, and no level-up shown.
    EXPECT_EQ(result->changes.size(), 5u);
    EXPECT_FALSE(result->tacticBox->levelUpText->gameObject().activeSelf());

    // The runs add up. After 0.7 s nothing has started, at 0.9 s the first box has passed 0.8, and
    // at 1.7 s the second has passed 1.6. Four more seconds reach 5.7, beyond the fifth start at
    // 4.0.
    run(0.7f);
    EXPECT_EQ(started(*result), 0);
    run(0.2f);
    EXPECT_EQ(started(*result), 1);
    EXPECT_FLOAT_EQ(result->gamerBox[0]->MAX_TIME, Result::WAIT_TIME);
    run(0.8f);
    EXPECT_EQ(started(*result), 2);
    run(4);
    EXPECT_EQ(started(*result), 5);
    // The index stops at 5, the number of boxes, although time runs on after the last start.
    EXPECT_EQ(result->currentIndex, 5u);

    // Opening it again while it is open hands nothing over.
    auto other = std::make_shared<DB::CCeo_Tactics_Qor>();
    other->id = 4;
    core::screens().open(core::TeamTrainingResultRequest{other});
    EXPECT_EQ(result->tactic, tactic);
}

TEST_F(TeamTrainingResultTest, AcceptIsReachableByKeyboard) {
    core::screens().open(core::TeamTrainingResultRequest{tactic});
    Result* result = shown();
    ASSERT_NE(result, nullptr);
    ui_input::useKeyboard();
    EXPECT_TRUE(ui_input::tabTo(result->acceptButton->gameObject()));
}

}  // namespace
