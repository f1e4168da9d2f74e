#include <string>

#include "base/club/ceo_team_events.h"
#include "club/ceo_history_events.h"
#include "club/ceo_tutorial_manager.h"
#include "club/club_team_fixture.h"
#include "core/screens/screen_service.h"
#include "data/catalogs/missions.h"
#include "data/catalogs/tutorial_tips.h"
#include "data/club/club_state_fixture.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/ui/selectable.h"
#include "ui/club/dayflow/ui_ceo_tutorial.h"
#include "ui/framework/screen_fixture.h"

namespace {

// The popup opened by the driver over a running screen manager; the mission rows name the
// tutorials, none of which has tip rows.
class TutorialPopupTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        DB::DAO::Ceo_List_Missions->clear();
        DB::DAO::Ceo_List_Tutorial_Tips->clear();
        DB::DAO::loadDinData(tableSection(
            "Ceo_List_Missions",
            {"id", "order", "isAutoComplete", "trigger_tutorial", "has_tutorial_panel"},
            {{"END_DAY", "1", "False", "TUTORIAL_END_DAY", "True"},
             {"ANGRY", "2", "False", "TUTORIAL_ANGRY", "True"}}));
    }
    ui::UICEOTutorial* popup() {
        return dynamic_cast<ui::UICEOTutorial*>(
            screenOf(manager->GetGUI(ui::GUIType::CEO_TUTORIAL)));
    }
};

TEST_F(TutorialPopupTest, WithoutTipRowsThereIsNoBackdropAndTheFirstPressEndsIt) {
    EventRecorder<club::CEOMissionEnablerEvent> enabler;
    club::CEOTutorialManager::Init(DB::CEOMissionTutorial::TUTORIAL_END_DAY, true);
    ui::UICEOTutorial* shown = popup();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->tutorial, DB::CEOMissionTutorial::TUTORIAL_END_DAY);
    EXPECT_EQ(shown->tipsAmount, 0);
    EXPECT_TRUE(shown->contentGO->activeSelf());
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CEO_TUTORIAL_BLACK));
    ASSERT_FALSE(enabler.events.empty());
    EXPECT_FALSE(enabler.events.back().enable);

    engine::LogCapture log;
    shown->nextButton->onClick.invoke();
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "HEMOS PULSADO EN NEXTSDTEP"));
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CEO_TUTORIAL));
    EXPECT_FALSE(
        club::CEOTutorialManager::hasToShowTutorial(DB::CEOMissionTutorial::TUTORIAL_END_DAY));
}

TEST_F(TutorialPopupTest, TheAngryTutorialWithoutASecondMemberAngersNobodyAndStillShows) {
    EventRecorder<club::CEOMissionEnablerEvent> enabler;
    engine::LogCapture log;
    club::CEOTutorialManager::Init(DB::CEOMissionTutorial::TUTORIAL_ANGRY, true);
    ui::UICEOTutorial* shown = popup();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->contentGO->activeSelf());
    EXPECT_EQ(enabler.events.size(), 1u);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
}

TEST_F(TutorialPopupTest, ATutorialNoMissionNamesIsLoggedAndLeftUnarmed) {
    engine::LogCapture log;
    core::ScreenValues values;
    values.tutorial = DB::CEOMissionTutorial::TUTORIAL_CAMERA;
    core::screens().open(ui::GUIType::CEO_TUTORIAL, values);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "MISSION TUTORIAL NO TIENE CURRENT MISSION: TUTORIAL_CAMERA"));
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->nextButton->onClick.listenerCount(), 0u);
}

}  // namespace
