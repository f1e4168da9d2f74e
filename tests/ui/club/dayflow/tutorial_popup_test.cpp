/*
 * Checks the tutorial popup together with the driver that opens it, advances it and marks its
 * tutorial as completed. Mission rows name the tutorial and tip rows give its pages, so each test
 * shapes the flow through the catalogs it loads before calling Init. The step counter and the
 * completed mark outlive a popup, which is why tests that show the same tutorial again reset them
 * first. The dark backdrop is a screen of its own, and much of the checking is about it coming and
 * going with the popup.
 */
#include <functional>
#include <string>
#include <vector>

#include "../../../support/ui_input.h"
#include "base/club/ceo_team_events.h"
#include "club/ceo_tutorial_manager.h"
#include "club/club_team_fixture.h"
#include "core/screens/dayflow_requests.h"
#include "core/screens/screen_service.h"
#include "data/catalogs/missions.h"
#include "data/catalogs/tutorial_tips.h"
#include "data/club/ceo_history_events.h"
#include "data/club/club_state_fixture.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_pass.h"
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
        // Emptied after the base set-up and before loading, so the tests see the two missions
        // below and no tips but those they add themselves.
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
    // The recorder has to exist before Init, which sends the event it is to catch.
    EventRecorder<club::CEOMissionEnablerEvent> enabler;
    club::CEOTutorialManager::Init(DB::CEOMissionTutorial::TUTORIAL_END_DAY, true);
    ui::UICEOTutorial* shown = popup();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->tutorial, DB::CEOMissionTutorial::TUTORIAL_END_DAY);
    // No tips counted, hence the panel alone is shown and no backdrop is opened behind it.
    EXPECT_EQ(shown->tipsAmount, 0);
    EXPECT_TRUE(shown->contentGO->activeSelf());
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CEO_TUTORIAL_BLACK));
    ASSERT_FALSE(enabler.events.empty());
    // The last event sent while the popup is up switches missions off.
    EXPECT_FALSE(enabler.events.back().enable);

    // Capturing starts after the popup has opened, so the message found below comes from the
    // press.
    engine::LogCapture log;
    shown->nextButton->onClick.invoke();
    // Compared with the logged text as it is written, so the spelling here has to follow the code
    // that logs it.
    EXPECT_TRUE(log.contains(engine::LogLevel::Debug, "HEMOS PULSADO EN NEXTSDTEP"));
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CEO_TUTORIAL));
    // Ending the tutorial also marks it as completed, so it would not be shown a second time.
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
    // Exactly one event, as for an ordinary tutorial: finding nobody to anger must not send more.
    EXPECT_EQ(enabler.events.size(), 1u);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
}

TEST_F(TutorialPopupTest, ATutorialNoMissionNamesIsLoggedAndLeftUnarmed) {
    engine::LogCapture log;
    // Opened through the screen service, without the driver's Init. Neither mission row names
    // TUTORIAL_CAMERA, so the lookup finds nothing.
    core::screens().open(core::TutorialRequest{DB::CEOMissionTutorial::TUTORIAL_CAMERA});
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "MISSION TUTORIAL NO TIENE CURRENT MISSION: TUTORIAL_CAMERA"));
    ASSERT_NE(popup(), nullptr);
    // The popup does open, but with no listener on its next button a press there does nothing.
    EXPECT_EQ(popup()->nextButton->onClick.listenerCount(), 0u);
}

// A panel tutorial with two tips (whose anchors are not on screen) over the dark backdrop.
class TutorialInputTest : public TutorialPopupTest {
  protected:
    // The base set-up empties the tip table, so it has to run before these rows are loaded. The
    // rows differ in id and order alone, which gives two pages with the same text.
    void SetUp() override {
        TutorialPopupTest::SetUp();
        DB::DAO::loadDinData(
            tableSection("Ceo_List_Tutorial_Tips",
                         {"id", "prefab", "tag", "tutorial", "order", "force_clicable",
                          "mantain_tip", "history_block", "locale"},
                         {{"1", "Tip_HUD_TIME", "TUTORIAL_HUD_TIME", "TUTORIAL_END_DAY", "1",
                           "True", "False", "HUD_TIME", "_ui_ceo_tip_end_day_1"},
                          {"2", "Tip_HUD_TIME", "TUTORIAL_HUD_TIME", "TUTORIAL_END_DAY", "2",
                           "True", "False", "HUD_TIME", "_ui_ceo_tip_end_day_1"}}));
        ui_input::useKeyboard();
    }
    void start() {
        // A tutorial that has ended is stored as completed. Setting the value back to 0 lets the
        // next way of pressing show it again.
        DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(
            club::CEOTutorialManager::completedKey(DB::CEOMissionTutorial::TUTORIAL_END_DAY))
            ->Value = 0;
        // The driver's state is static and would carry over from the previous run, so it is reset
        // before Init.
        club::CEOTutorialManager::resetForTesting();
        club::CEOTutorialManager::Init(DB::CEOMissionTutorial::TUTORIAL_END_DAY, true);
        // One frame lets the popup and its backdrop settle before a test looks at them.
        engine::Runtime::get().frame();
    }
    bool open(ui::GUIType type) const { return manager->IsScreenOpen(type); }
};

TEST_F(TutorialInputTest, ThePanelIsAboveItsBackdropAndMouseKeysAndPadTurnItsPages) {
    struct Way {
        const char* name;
        std::function<void(ui::UICEOTutorial&)> press;
    };
    auto* events = engine::ui::EventSystem::current();
    ASSERT_NE(events, nullptr);
    const std::vector<Way> ways{
        {"a click on the shown next button",
         [events](ui::UICEOTutorial& popup) {
             // Laid out as a drawn frame lays it out, then clicked where it shows.
             engine::ui::layoutCanvases(1920, 1080);
             // The same action serves all three presses: the panel's button while the content is
             // shown, the tips' button after that.
             bool panel = popup.contentGO->activeSelf();
             events->clickObject(panel ? popup.nextButton->gameObject()
                                       : popup.nextButtonForTips->gameObject());
         }},
        {"Return", [](ui::UICEOTutorial&) { ui_input::press(engine::KeyCode::Return); }},
        {"Escape", [](ui::UICEOTutorial&) { ui_input::press(engine::KeyCode::Escape); }},
        {"the pad's A", [](ui::UICEOTutorial&) { ui_input::pressPad(engine::PadButton::A); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        start();
        ui::UICEOTutorial* shown = popup();
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(open(ui::GUIType::CEO_TUTORIAL_BLACK));
        // A backdrop with the higher order would cover the panel it is meant to set off.
        EXPECT_GT(orderOf(manager->GetGUI(ui::GUIType::CEO_TUTORIAL)),
                  orderOf(manager->GetGUI(ui::GUIType::CEO_TUTORIAL_BLACK)));
        // The panel, then each tip, then the end: both screens go together.
        way.press(*shown);
        EXPECT_FALSE(shown->contentGO->activeSelf());
        // With two tips the counter goes from 1 on the first press to 2 on the second, and the
        // third press ends the tutorial.
        EXPECT_EQ(club::CEOTutorialManager::stepCounter, 1);
        way.press(*shown);
        EXPECT_EQ(club::CEOTutorialManager::stepCounter, 2);
        // Still open on the last tip: the backdrop belongs to the whole tutorial, not to the
        // panel.
        EXPECT_TRUE(open(ui::GUIType::CEO_TUTORIAL_BLACK));
        way.press(*shown);
        // The screens are looked at after a frame has run, so a close that completes during the
        // frame counts too.
        engine::Runtime::get().frame();
        EXPECT_FALSE(open(ui::GUIType::CEO_TUTORIAL));
        EXPECT_FALSE(open(ui::GUIType::CEO_TUTORIAL_BLACK));
        EXPECT_FALSE(
            club::CEOTutorialManager::hasToShowTutorial(DB::CEOMissionTutorial::TUTORIAL_END_DAY));
        // Pressing the pad can leave gamepad control switched on, and that would carry over into
        // whatever runs next.
        if (input::InputEventManager::IsGamePadControlled()) ui_input::gamepadControl(false);
    }
}

// A tip on the house teaches what is done on the house (drag, zoom, a click on the door): it
// lifts the backdrop; a tip on the interface keeps it.
TEST_F(TutorialInputTest, ATipOnTheHouseLiftsTheBackdropAndATipOnTheInterfaceKeepsIt) {
    struct Case {
        const char* prefab;
        bool backdrop;
    };
    for (const Case& c : {Case{"Tip_WORLD", false}, Case{"Tip_HUD_TIME", true}}) {
        SCOPED_TRACE(c.prefab);
        // Drops the two rows from the set-up, and on the second turn the row of the first case, so
        // that a single tip is in play.
        DB::DAO::Ceo_List_Tutorial_Tips->clear();
        DB::DAO::loadDinData(
            tableSection("Ceo_List_Tutorial_Tips",
                         {"id", "prefab", "tag", "tutorial", "order", "force_clicable",
                          "mantain_tip", "history_block", "locale"},
                         {{"1", c.prefab, "TUTORIAL_TEST_PLACE", "TUTORIAL_END_DAY", "1", "False",
                           "False", "HUD_TIME", "_ui_ceo_tip_camera_1"}}));
        auto* place = engine::GameObject::create("Place");
        // Unlike the tips of the set-up, this one has an anchor on screen, because the tag matches
        // its row.
        place->setTag("TUTORIAL_TEST_PLACE");
        start();
        ui::UICEOTutorial* shown = popup();
        ASSERT_NE(shown, nullptr);
        // Open in both cases while the panel shows, so the difference checked below comes from
        // moving on to the tip.
        ASSERT_TRUE(open(ui::GUIType::CEO_TUTORIAL_BLACK));
        shown->nextButton->onClick.invoke();
        engine::Runtime::get().frame();
        ASSERT_EQ(club::CEOTutorialManager::stepCounter, 1);
        // Tip_WORLD expects the backdrop gone and Tip_HUD_TIME expects it kept, though the two
        // rows are otherwise the same.
        EXPECT_EQ(open(ui::GUIType::CEO_TUTORIAL_BLACK), c.backdrop);
        core::screens().close(ui::GUIType::CEO_TUTORIAL);
        // Destroyed at once, so the next case cannot find this object under the tag it gives to
        // its own.
        engine::destroyImmediate(place);
        engine::Runtime::get().frame();
    }
}

TEST_F(TutorialInputTest, TheBackdropGoesWhenThePopupIsClosedFromOutside) {
    start();
    ASSERT_TRUE(open(ui::GUIType::CEO_TUTORIAL_BLACK));
    // As a flow state closes its screen when it is left.
    core::screens().close(ui::GUIType::CEO_TUTORIAL);
    // The backdrop is not closed by name here. Closing the popup alone has to bring it down, and a
    // frame is allowed for that.
    engine::Runtime::get().frame();
    EXPECT_FALSE(open(ui::GUIType::CEO_TUTORIAL_BLACK));

    // A tutorial that ends as the next one starts leaves the next one its backdrop.
    start();
    // Kept for comparison: a different pointer later proves that a second popup was made and not
    // the first one shown again.
    ui::UICEOTutorial* first = popup();
    ASSERT_NE(first, nullptr);
    core::screens().close(ui::GUIType::CEO_TUTORIAL);
    // No frame runs between these closes and the next start, so any clean-up left over from the
    // first popup happens while the second is opening. It must not take the new backdrop along.
    core::screens().close(ui::GUIType::CEO_TUTORIAL_BLACK);
    start();
    ASSERT_NE(popup(), first);
    EXPECT_TRUE(open(ui::GUIType::CEO_TUTORIAL_BLACK));
}

// As the player leaves the house with a lesson on screen (the league's invitation loads the
// club's creation): the popup and its backdrop go with the scene, and no error is logged.
TEST_F(TutorialInputTest, ALessonOnScreenGoesQuietlyWithItsScene) {
    start();
    ASSERT_TRUE(open(ui::GUIType::CEO_TUTORIAL));
    ASSERT_TRUE(open(ui::GUIType::CEO_TUTORIAL_BLACK));
    // Started once both screens are up, so the error count covers the change of scene alone.
    engine::LogCapture log;
    engine::Runtime& rt = engine::Runtime::get();
    // The new scene is empty, so it brings no screen manager of its own and Get has to return null
    // afterwards.
    rt.registerScene("AfterTheLesson", [](engine::Scene&) {});
    rt.loadScene("AfterTheLesson");
    // Several frames, so that errors from clean-up that runs after the load itself are caught as
    // well.
    for (int i = 0; i < 5; ++i)
        rt.frame();
    EXPECT_EQ(core::GM::Get(), nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
}

}  // namespace
