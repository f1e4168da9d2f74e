/*
 * Shows alerts through the GUI manager, presses their buttons and checks the answers, the money
 * and the gamepad focus that result. An alert stays loaded until the frame after it closes, so the
 * tests press twice within one frame to prove that it answers once, and run a frame before they
 * expect it gone or show the next. Showing an alert while one is open reuses it, which must not
 * add a second listener or focus entry. Purchases work on the fixture's money, set to 1000 before
 * each test.
 */
#include "core/events/screen_events.h"
#include "core/localization/locale_manager.h"
#include "core/save/save_data_manager.h"
#include "core/save/save_game.h"
#include "engine/ui/utf8_case.h"
#include "screen_fixture.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/ui_alert_text.h"
#include "ui/framework/ui_ceo_alert_text.h"

using core::DataMoneyChangedEvent;
using core::GameMode_DataManager;
using core::GameMode_EventManager;
using core::GM;
using core::LocaleManager;
using core::ShowScreenEvent;

namespace {

// Global because the listener is a plain function with no state of its own. The test that uses it
// sets it back to 0 first.
int alertsShown = 0;
void countAlert(ShowScreenEvent& e) {
    // The comparison counts as 1 or 0, so requests for other screens leave the count alone.
    alertsShown += e.guiType == ui::GUIType::ALERT;
}

class AlertTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        data = GM::Get()->DataManager();
        ASSERT_NE(data, nullptr);
        setMoney(1000);
    }
    // Money changes only by a difference here, so the wanted amount is turned into one: going from
    // 1000 to 500 sends -500.
    void setMoney(float money) {
        data->ChangeMoney(DataMoneyChangedEvent(money - data->GetMoney()));
    }
    // Gives null when the type is not loaded, when its slot is empty and when the screen is not an
    // Alert. The tests rely on this to tell that an alert has gone.
    template <class Alert>
    Alert* alertOf(ui::GUIType type) {
        auto loaded = manager->LoadedScreens().find(type);
        if (loaded == manager->LoadedScreens().end() || !loaded->second) return nullptr;
        return dynamic_cast<Alert*>(loaded->second->screen.get());
    }
    ui::UIAlertText* alert() { return alertOf<ui::UIAlertText>(ui::GUIType::ALERT); }
    static void frame() { engine::Runtime::get().frame(); }

    GameMode_DataManager* data = nullptr;
};

TEST_F(AlertTest, PlainAlertHidesEmptyTextsAndAnswersOnce) {
    std::vector<bool> answers;
    manager->ShowAlert("", "Only a message", true, [&](bool ok) { answers.push_back(ok); });
    ASSERT_NE(alert(), nullptr);
    EXPECT_TRUE(alert()->IsOpen());
    EXPECT_FALSE(alert()->titleText->gameObject().activeSelf());
    EXPECT_EQ(alert()->messageText->text(), "Only a message");
    EXPECT_TRUE(alert()->cancelButton->gameObject().activeSelf());

    // The pointer is kept for two presses in a row: the first closes the alert, but the object
    // lives until the next frame. Cancel comes first, so false is the only answer.
    ui::UIAlertText* shown = alert();
    shown->cancelButton->press();
    shown->acceptButton->press();  // the same frame: ignored
    EXPECT_EQ(answers, std::vector<bool>{false});
    frame();
    EXPECT_EQ(alert(), nullptr);
}

// The callback records the money it sees, which must already be the reduced amount. Cancelling
// reports false and leaves 1000 untouched.
TEST_F(AlertTest, PurchaseChargesOnAcceptBeforeTheCallback) {
    struct Case {
        float cost;
        bool accept;
        float moneyAfter;
    };
    // A cost of 99.9 leaves 901, so 99 are taken and not 100. A cost equal to the money is still
    // allowed and leaves 0.
    for (const Case& c : {Case{250, true, 750}, Case{250, false, 1000}, Case{99.9f, true, 901},
                          Case{1000, true, 0}}) {
        SCOPED_TRACE(c.cost);
        setMoney(1000);
        std::vector<bool> answers;
        // Starts at -1, an amount no case expects, so a callback that never ran cannot pass the
        // check.
        float moneyInCallback = -1;
        manager->ShowPurchaseAlert("Sofa", c.cost, [&](bool ok) {
            answers.push_back(ok);
            moneyInCallback = data->GetMoney();
        });
        ASSERT_NE(alert(), nullptr);
        EXPECT_EQ(
            alert()->acceptButtonText->text(),
            engine::ui::toUpperInvariant(LocaleManager::getLiteral(
                "_ui_OnlineShop_PayOk", {{"itemCost", LocaleManager::formatMoney(c.cost, 0)}})));
        (c.accept ? alert()->acceptButton : alert()->cancelButton)->press();
        EXPECT_EQ(answers, std::vector<bool>{c.accept});
        EXPECT_FLOAT_EQ(moneyInCallback, c.moneyAfter);
        EXPECT_FLOAT_EQ(data->GetMoney(), c.moneyAfter);
        // Lets the closed alert go, so that the next case gets a new one.
        frame();
    }
}

// A price just above the money, 500.01 against 500, is enough to be refused. The alert shown
// instead has only an accept button, and pressing it neither calls back nor charges.
TEST_F(AlertTest, PurchaseAboveTheMoneyShowsTheNoMoneyAlert) {
    setMoney(500);
    int calls = 0;
    manager->ShowPurchaseAlert("Sofa", 500.01f, [&](bool) { ++calls; });
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->titleText->text(), LocaleManager::getLiteral("_ui_alert_no_money_title"));
    EXPECT_EQ(alert()->messageText->text(), LocaleManager::getLiteral("_ui_alert_no_money_text"));
    EXPECT_FALSE(alert()->cancelButton->gameObject().activeSelf());
    alert()->acceptButton->press();
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(data->GetMoney(), 500);
}

// The second request lands on the alert that is still open and replaces the first one's listener.
// If both stayed, one press would charge twice and leave 800 instead of 900.
TEST_F(AlertTest, AReusedPurchaseAlertChargesOnce) {
    int calls = 0;
    manager->ShowPurchaseAlert("Sofa", 100, [&](bool) { ++calls; });
    manager->ShowPurchaseAlert("Sofa", 100, [&](bool) { ++calls; });
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->acceptButton->onClick.listenerCount(), 1u);
    ui::UIAlertText* shown = alert();
    shown->acceptButton->press();
    shown->acceptButton->press();  // the same frame, before the alert is gone
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(data->GetMoney(), 900);
}

// A preset form is laid over an alert that is already open and changes its captions. Closing by
// either button must bring the earlier captions back, or the next user of the alert would show the
// wrong words.
TEST_F(AlertTest, PresetFormsSetTheirCaptionsAndPutThemBack) {
    auto upper = [](const std::string& key) {
        return engine::ui::toUpperInvariant(LocaleManager::getLiteral(key));
    };
    manager->ShowAlert("t", "m", true, nullptr);
    ui::UIAlertText* shown = alert();
    // Known captions are set first, so that the restored ones can be told from the preset's. They
    // read back in upper case: Yes becomes YES.
    shown->acceptButtonText->setText("Yes");
    shown->cancelButtonText->setText("No");
    bool answer = false;
    shown->ShowAbandonTournament(30, [&](bool ok) { answer = ok; });
    EXPECT_EQ(shown->messageText->text(), "30 " + LocaleManager::getLiteral("_brask_points_short"));
    EXPECT_EQ(shown->acceptButtonText->text(), upper("_ui_abandon_tournament"));
    EXPECT_EQ(shown->cancelButtonText->text(), upper("_ui_cancel"));
    EXPECT_TRUE(shown->cancelButton->gameObject().activeSelf());
    shown->acceptButton->press();
    EXPECT_TRUE(answer);
    EXPECT_EQ(shown->acceptButtonText->text(), "YES");
    EXPECT_EQ(shown->cancelButtonText->text(), "NO");
    frame();

    manager->ShowAlert("t", "m", true, nullptr);
    shown = alert();
    shown->acceptButtonText->setText("Yes");
    // No callback is given, so the cancel press below also shows that closing works without one.
    // Unlike the abandon form, this one shows its accept caption as the locale text stands,
    // without upper case.
    shown->ShowDeleteTeam("Wolves", nullptr);
    EXPECT_EQ(shown->acceptButtonText->text(), LocaleManager::getLiteral("_ui_accept"));
    EXPECT_EQ(shown->messageText->text(), "Wolves");
    shown->cancelButton->press();
    EXPECT_EQ(shown->acceptButtonText->text(), "YES");
}

// The cancel callback hears true, meaning that cancel was chosen, and the accept callback hears
// nothing at all. The alert is shown twice and pressed three times, yet one entry is expected.
TEST_F(AlertTest, ClubAlertCancelCallsOnlyTheCancelCallbackOnce) {
    std::vector<std::string> heard;
    manager->ShowCEOAlert(
        "Fire", "Sure?", true, [&](bool ok) { heard.push_back(ok ? "accept" : "accept false"); },
        [&](bool ok) { heard.push_back(ok ? "cancel true" : "cancel false"); });
    manager->ShowCEOAlert(
        "Fire", "Sure?", true, [&](bool ok) { heard.push_back(ok ? "accept" : "accept false"); },
        [&](bool ok) { heard.push_back(ok ? "cancel true" : "cancel false"); });
    auto* club = alertOf<ui::UICEOAlertText>(ui::GUIType::CEO_ALERT);
    ASSERT_NE(club, nullptr);
    club->cancelButton->press();
    club->cancelButton->press();
    club->acceptButton->press();
    EXPECT_EQ(heard, std::vector<std::string>{"cancel true"});
}

TEST_F(AlertTest, ClubAlertAcceptFiresOnceWithItsCaptions) {
    int fired = 0;
    // This form takes captions in place of a cancel callback. The accept caption is a locale key,
    // so the button shows its translation; the false hides the cancel button.
    manager->ShowCEOAlert(
        "Fire", "Sure?", false, [&](bool) { ++fired; }, "", "_ui_accept", "");
    auto* club = alertOf<ui::UICEOAlertText>(ui::GUIType::CEO_ALERT);
    ASSERT_NE(club, nullptr);
    EXPECT_EQ(club->acceptButtonText->text(), LocaleManager::getLiteral("_ui_accept"));
    EXPECT_FALSE(club->cancelButton->gameObject().activeSelf());
    club->acceptButton->press();
    club->acceptButton->press();
    EXPECT_EQ(fired, 1);
}

TEST_F(AlertTest, AFullDiskDuringASaveShowsTheAlertOnce) {
    auto* files = dynamic_cast<DB::SaveDataManagerStandalone*>(DB::SaveDataManager::Instance());
    ASSERT_NE(files, nullptr);
    // Replaces the file writer with one that fails every write for lack of space, so the error
    // path runs without filling a disk.
    files->setFileWriter([](const std::filesystem::path&, std::string_view) {
        return engine::WriteResult{false, true, "no space left on device"};
    });
    alertsShown = 0;
    // Listens only around the save, so the count covers just the alerts that this save asks for.
    GameMode_EventManager::AddListener<ShowScreenEvent>(countAlert);
    EXPECT_FALSE(DB::SaveGame::Save("Full"));
    // Listener and writer are put back before the checks, since a failing assertion ends the test
    // and would leave them in place for later ones.
    GameMode_EventManager::RemoveListener<ShowScreenEvent>(countAlert);
    files->setFileWriter(nullptr);
    EXPECT_EQ(alertsShown, 1);
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->titleText->text(), LocaleManager::getLiteral("_ui_error_disk_full_title"));
    EXPECT_FALSE(alert()->cancelButton->gameObject().activeSelf());
}

TEST_F(AlertTest, AlertsAreTheGamepadTargetUntilTheyClose) {
    ui::ConsoleUIManager* stack = ui::ConsoleUIManager::Instance();
    ASSERT_NE(stack, nullptr);
    // A screen under the alerts gives the stack something to return to: each close must bring the
    // count back to 1 with this object on top.
    engine::GameObject& below = *engine::GameObject::create("Screen below");
    stack->ActivateConsoleUI(&below);
    auto top = [stack] { return stack->GetCurrentConsoleUI(); };

    manager->ShowAlert("", "First", true, nullptr);
    ui::UIAlertText* plain = alert();
    ASSERT_NE(plain, nullptr);
    manager->ShowAlert("", "Again", true, nullptr);  // reuses the open alert
    // The screen below and one alert make two. Showing the alert again while it is open must not
    // push it a second time.
    EXPECT_EQ(stack->ActiveConsoleUICount(), 2);
    EXPECT_EQ(top(), &plain->gameObject());
    plain->acceptButton->press();
    frame();
    EXPECT_EQ(stack->ActiveConsoleUICount(), 1);
    EXPECT_EQ(top(), &below);

    struct Case {
        const char* name;
        std::function<void(ui::UICEOAlertText&)> close;
    };
    // Three ways to close, one rule: the alert leaves the stack during the call itself, which is
    // why the count is checked before the frame runs.
    for (const Case& c : {Case{"accept", [](ui::UICEOAlertText& a) { a.acceptButton->press(); }},
                          Case{"cancel", [](ui::UICEOAlertText& a) { a.cancelButton->press(); }},
                          Case{"close", [](ui::UICEOAlertText& a) { a.CloseScreen(); }}}) {
        SCOPED_TRACE(c.name);
        // The empty callbacks are typed to pick the form with two answers. Pressing a button must
        // cope with both being empty.
        manager->ShowCEOAlert("Fire", "Sure?", true, ui::GameMode_GUIManager::AlertAnswer{},
                              ui::GameMode_GUIManager::AlertAnswer{});
        auto* club = alertOf<ui::UICEOAlertText>(ui::GUIType::CEO_ALERT);
        ASSERT_NE(club, nullptr);
        EXPECT_TRUE(stack->IsCurrentConsoleUI(&club->gameObject()));
        c.close(*club);
        EXPECT_EQ(stack->ActiveConsoleUICount(), 1);
        EXPECT_EQ(top(), &below);
        frame();
    }
}

}  // namespace
