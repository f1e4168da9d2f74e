/*
 * Checks the adapter that turns the core's screen calls into work on the screen manager, both by
 * screen type and by request object. Tests act through a local adapter and read the result back
 * from the fixture's manager or from the screen's own component. Data that a screen shows is saved
 * through the DAOs before the request that should show it. The closing tests set the adapter
 * against the null service and ask it questions without the screen fixture.
 */
#include <optional>
#include <string>
#include <vector>

#include "base/util/enum_util.h"
#include "base/view/context_menu_builder.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/localization/locale_manager.h"
#include "core/screens/alert_requests.h"
#include "core/screens/gamer_requests.h"
#include "core/screens/hud_requests.h"
#include "core/screens/screen_service.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/special_stories.h"
#include "data/hub/dao.h"
#include "screen_fixture.h"
#include "support/stand_in.h"
#include "ui/club/hud/hud_bonus_panel.h"
#include "ui/club/hud/ui_ceo_hud.h"
#include "ui/framework/gui_manager_screens.h"
#include "ui/framework/ui_ceo_alert_text.h"

namespace {

class GUIManagerScreensTest : public ScreenTest {
  protected:
    // Held here rather than taken from core::screens(), so it still reaches the manager after a
    // test swaps the installed service.
    ui::GUIManagerScreens screens;
};

TEST_F(GUIManagerScreensTest, TheProductionWiringReachesTheScreenManager) {
    EXPECT_NE(dynamic_cast<ui::GUIManagerScreens*>(&core::screens()), nullptr);
}

TEST_F(GUIManagerScreensTest, ScreensOpenAndCloseByTheirType) {
    for (ui::GUIType type : {ui::GUIType::HUD_CEO, ui::GUIType::CEO_CALENDAR, ui::GUIType::PAUSE}) {
        SCOPED_TRACE(enumName(type));
        EXPECT_FALSE(screens.isOpen(type));
        screens.open(type);
        EXPECT_TRUE(screens.isOpen(type));
        EXPECT_TRUE(manager->IsScreenOpen(type));
        screens.close(type);
        EXPECT_FALSE(screens.isOpen(type));
        // Stronger than not being open: closing has to take the screen out of the manager, not
        // merely hide it.
        EXPECT_FALSE(manager->IsGUILoaded(type));
    }
    // The others stay as they were.
    screens.open(ui::GUIType::HUD_CEO);
    screens.open(ui::GUIType::PAUSE);
    screens.close(ui::GUIType::PAUSE);
    EXPECT_TRUE(screens.isOpen(ui::GUIType::HUD_CEO));
}

TEST_F(GUIManagerScreensTest, TheClubAlertShowsItsTextsAndGivesItsAnswerOnce) {
    std::vector<bool> answers;
    // The callback appends to a vector instead of setting a flag, so a repeated answer would show
    // as a second entry even with the same value.
    screens.open(
        core::AlertRequest{"Fire", "Sure?", false, [&](bool ok) { answers.push_back(ok); }});
    ASSERT_TRUE(screens.isOpen(ui::GUIType::CEO_ALERT));
    auto loaded = manager->LoadedScreens().find(ui::GUIType::CEO_ALERT);
    // The asserts here and below end the test before a missing entry or a screen of another class
    // is dereferenced.
    ASSERT_NE(loaded, manager->LoadedScreens().end());
    auto* alert = dynamic_cast<ui::UICEOAlertText*>(loaded->second->screen.get());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->titleText->text(), core::LocaleManager::getLiteral("Fire"));
    EXPECT_EQ(alert->messageText->text(), core::LocaleManager::getLiteral("Sure?"));
    // The request's third field is false, which leaves the cancel button inactive and accept as
    // the one answer on offer.
    EXPECT_FALSE(alert->cancelButton->gameObject().activeSelf());
    alert->acceptButton->press();
    // The second press must add nothing: the result is one true, not two.
    alert->acceptButton->press();
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(GUIManagerScreensTest, AnAlertWithLabelsFillsItsMessagePlaceholders) {
    const core::LocaleLabels labels{{"pro_player_npc", "Ana"}};
    // The callback is null here, so this also shows that an alert opens without anyone waiting for
    // its answer.
    screens.open(core::AlertRequest{"ceo_new_offer_alert_title", "ceo_new_offer_alert_desc", false,
                                    nullptr, labels});
    auto loaded = manager->LoadedScreens().find(ui::GUIType::CEO_ALERT);
    ASSERT_NE(loaded, manager->LoadedScreens().end());
    auto* alert = dynamic_cast<ui::UICEOAlertText*>(loaded->second->screen.get());
    ASSERT_NE(alert, nullptr);
    // The expected text is built with the same labels through the locale manager, which keeps the
    // test independent of the wording in the locale table.
    EXPECT_EQ(alert->messageText->text(),
              core::LocaleManager::getLiteral("ceo_new_offer_alert_desc", labels));
    EXPECT_EQ(alert->titleText->text(),
              core::LocaleManager::getLiteral("ceo_new_offer_alert_title"));
}

TEST_F(GUIManagerScreensTest, AStackedGamerCardOpensOneCopyPerGamer) {
    // The gamers are saved first, so that each card request below names one the DAO holds.
    for (int id : {99005, 99008}) {
        auto gamer = std::make_shared<DB::CGamer_Data_Ceo>();
        gamer->id = id;
        DB::DAO::Gamer_Data_Ceo->save(gamer, false);
    }
    // 99005 is asked for twice. The third request must not add another copy, so three requests
    // leave two stacked screens.
    for (int id : {99005, 99008, 99005})
        screens.open(core::StackedGamerCardRequest{id});
    EXPECT_EQ(manager->StackableOpenGUIs().size(), 2u);
}

// The club HUD's refresh shows the special characters' effects in force, as the HUD itself
// builds them; a refresh of a HUD that is not open opens nothing.
TEST_F(GUIManagerScreensTest, TheHudRefreshShowsTheEffectsInForce) {
    // Capturing starts before the first refresh, so the check at the end covers the refresh with
    // the HUD closed as well as the one with it open.
    engine::LogCapture log;
    screens.open(core::HudRefreshRequest{});
    EXPECT_FALSE(screens.isOpen(ui::GUIType::HUD_CEO));

    screens.open(ui::GUIType::HUD_CEO);
    auto* hud = dynamic_cast<ui::UICEOHUD*>(manager->GetGUI(ui::GUIType::HUD_CEO)->screen.get());
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->bonusPanel);
    // The effects are saved after the HUD has opened, so the two boxes counted below come from the
    // refresh and not from the HUD's first build.
    for (const char* id : {"effect_a", "effect_b"}) {
        auto effect = std::make_shared<DB::CCeo_Special_Characters_Effects_State>();
        effect->id = DB::DbString(id);
        effect->endTime = 5;
        DB::DAO::Ceo_Special_Characters_Effects_State->save(effect, false);
    }
    screens.open(core::HudRefreshRequest{});
    EXPECT_EQ(hud->bonusPanel->bonusBoxes.size(), 2u);
    EXPECT_FALSE(log.containsPart("NOT BUILT:"));
}

// A request of a type no screen handles.
struct UnhandledRequest {
    // This is a type the adapter can open when asked by type, so the refusal below comes from the
    // request's own type and not from an unknown screen.
    static constexpr ui::GUIType screen = ui::GUIType::CEO_CALENDAR;
};

TEST_F(GUIManagerScreensTest, ARequestNoScreenHandlesLogsItsNameAndOpensNothing) {
    engine::LogCapture log;
    screens.open(UnhandledRequest{});
    // The message carries the name of the struct, so renaming the struct means changing this text
    // too.
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error, "No screen handles the request UnhandledRequest"));
    EXPECT_FALSE(screens.isOpen(ui::GUIType::CEO_CALENDAR));
    EXPECT_FALSE(manager->IsGUILoaded(ui::GUIType::CEO_CALENDAR));
}

TEST_F(GUIManagerScreensTest, TheNullServiceAnswersNotOpenWhateverTheScreenManagerShows) {
    screens.open(ui::GUIType::HUD_CEO);
    ASSERT_TRUE(screens.isOpen(ui::GUIType::HUD_CEO));
    // No screen layer installed: the null service answers.
    useNotBuilt<core::ScreenService>();
    // Fetched after the swap, because a reference taken earlier would still lead to the previous
    // service.
    core::ScreenService& none = core::screens();
    EXPECT_NE(dynamic_cast<core::NullScreenService*>(&none), nullptr);
    EXPECT_FALSE(none.isOpen(ui::GUIType::HUD_CEO));
    none.open(ui::GUIType::CEO_CALENDAR);
    // FAIL inside the callback turns any answer into a test failure: the null service has to drop
    // the request without calling back, not answer it with false.
    none.open(
        core::AlertRequest{"Fire", "Sure?", true, [](bool) { FAIL() << "no alert answers"; }});
    EXPECT_FALSE(none.isOpen(ui::GUIType::CEO_CALENDAR));
    EXPECT_FALSE(manager->IsGUILoaded(ui::GUIType::CEO_CALENDAR));
    EXPECT_FALSE(manager->IsGUILoaded(ui::GUIType::CEO_ALERT));
    none.close(ui::GUIType::HUD_CEO);
    // The HUD was opened through the adapter and survives the null service's close, which shows
    // that the call never reached the manager.
    EXPECT_TRUE(screens.isOpen(ui::GUIType::HUD_CEO));
}

// Runs without the screen fixture and opens nothing, so the answers come from what is known about
// each type. CEO_DAILY_SCHEDULE is a proper enum entry and still gives false: having a type is not
// enough to be shown.
TEST(GUIManagerScreensCanOpenTest, OnlyScreensWithTheirOwnComponentOrLayoutCanShow) {
    ui::GUIManagerScreens screens;
    struct Case {
        ui::GUIType type;
        bool canShow;
    };
    // A screen class, a layout of its own (the match cheats' commands), no asset.
    for (const Case& c :
         {Case{ui::GUIType::CEO_ALERT, true}, Case{ui::GUIType::CEO_PLAYER_INFO, true},
          Case{ui::GUIType::CEO_NEWS_POPUP, true}, Case{ui::GUIType::MATCH_CHEATS, true},
          Case{ui::GUIType::CEO_DAY_SUMMARY, true}, Case{ui::GUIType::CEO_DAILY_SCHEDULE, false},
          Case{ui::GUIType::NONE, false}}) {
        SCOPED_TRACE(enumName(c.type));
        EXPECT_EQ(screens.canShow(c.type), c.canShow);
    }
    // The same type gives true in the table above, so the answer depends on the service asked and
    // not on the type alone.
    EXPECT_FALSE(core::NullScreenService().canShow(ui::GUIType::CEO_ALERT));
}

// With no fixture to set up a manager, the question must still be answered with false rather than
// fail.
TEST(GUIManagerScreensWithoutAManagerTest, NothingIsOpen) {
    ui::GUIManagerScreens screens;
    EXPECT_FALSE(screens.isOpen(ui::GUIType::HUD_CEO));
}

}  // namespace
