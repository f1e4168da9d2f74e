// The pause screen, its save-as panel and the match pause: what saving allows, the name offered
// and saved, one write per click, the tutorial lock, the failure shown, keyboard and pad.

#include <regex>
#include <string>
#include <vector>

#include "../../../support/canvas_reference.h"
#include "../../../support/ui_input.h"
#include "../../framework/screen_fixture.h"
#include "core/events/screen_events.h"
#include "core/localization/locale_manager.h"
#include "core/ports/core_ports.h"
#include "core/save/save_data_manager.h"
#include "core/save/save_game.h"
#include "engine/core/preferences.h"
#include "engine/core/time.h"
#include "engine/ui/input_field.h"
#include "input/input_event_manager.h"
#include "support/stand_in.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/ui_alert_text.h"
#include "ui/frontend/pause/ui_match_pause.h"
#include "ui/frontend/pause/ui_pause.h"

namespace {

using DB::SaveGame;
using engine::KeyCode;
using ui::GUIType;

// A club whose manager is idle and may save, unless told otherwise.
class IdleClub : public core::ClubStatePort {
  public:
    bool clubModeActive() override { return true; }
    std::string managerStateName() override { return state; }
    bool managerCanSave() override { return canSave; }
    bool missionBlocksTime() override { return false; }
    bool isMissionCompleted(const std::string&) override { return true; }
    bool teamSleepingOrEating() override { return false; }
    int teamFollowers() override { return 0; }
    void setTeamFollowers(int) override {}

    // Tests change these two through the fixture's pointer. The getters read them at each call, so
    // a change counts from the next question on.
    std::string state = SaveGame::IdleStateName;
    bool canSave = true;
};

// Global because the listener is a plain function without a fixture to write to. A test sets it to
// 0 before adding the listener.
int alertsShown = 0;
void countAlert(core::ShowScreenEvent& e) {
    if (e.guiType == GUIType::ALERT) ++alertsShown;
}

class PauseScreensTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NE(ui_input::useKeyboard(), nullptr);
        // Registered up front so that a test can turn to pad control.
        engine::Runtime::get().registerPrefab(input::InputEventManager::kPrefab,
                                              input::InputEventManager::buildPersistentObject);
        // The fixture keeps a share of the club, which lets a test alter its answers after the
        // port has been handed over.
        club = std::make_shared<IdleClub>();
        standIn<core::ClubStatePort>(club);
        // No slots and no game id: a test that needs an existing save has to store one itself.
        engine::PlayerPrefs::DeleteKey(SaveGame::kSlotsPreference);
        SaveGame::SetGameID("");
        // Stands in for the disk. Only .ksv files count as game writes, so other files saved along
        // the way do not disturb the number, and a refused write counts as well. By default the
        // result is success; with failWrites it is a failure, marked as a full disk only if
        // diskFull is set too. Setting diskFull alone changes nothing.
        files()->setFileWriter([this](const std::filesystem::path& path, std::string_view) {
            if (path.extension() == ".ksv") ++gameWrites;
            return engine::WriteResult{!failWrites, failWrites && diskFull,
                                       failWrites ? "refused" : ""};
        });
    }
    void TearDown() override {
        if (input::InputEventManager::IsGamePadControlled()) gamepad(false);
        // The writer captures this fixture, so it has to be taken out before the fixture is
        // destroyed.
        if (auto* f = files()) f->setFileWriter({});
        engine::PlayerPrefs::DeleteKey(SaveGame::kSlotsPreference);
        SaveGame::SetGameID("");
        // This flag and the time scale are static and are changed by some tests, so they return to
        // their normal values here.
        SaveGame::SaveButtonAvailable = true;
        engine::Time::setTimeScale(1);
    }
    static DB::SaveDataManagerStandalone* files() {
        // Null when the current save manager is of another type; TearDown checks for that.
        return dynamic_cast<DB::SaveDataManagerStandalone*>(DB::SaveDataManager::Instance());
    }
    static void gamepad(bool on) { ui_input::gamepadControl(on); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::Runtime::get().frame();
    }
    // Shows the screen, gives it half a second of frames to open and returns it, or null if it did
    // not load as a UIPause. Conditions the screen judges on opening must be set before this call.
    ui::UIPause* openPause() {
        manager->ShowGUI(GUIType::PAUSE);
        frames(30);
        ui::CanvasLoader* loader = manager->GetGUI(GUIType::PAUSE);
        return loader ? dynamic_cast<ui::UIPause*>(loader->screen.get()) : nullptr;
    }
    // Without loading the screen, as GetGUI would.
    bool isOpen(GUIType type) {
        // Asked first because GetGUI would load a screen that is not there, and the question
        // itself would change the answer.
        if (!manager->IsGUILoaded(type)) return false;
        ui::CanvasLoader* loader = manager->GetGUI(type);
        return loader && loader->screen && loader->screen->IsOpen();
    }
    // Returns the alert only while it is open. One that is loaded but already closed gives null,
    // so the result also tells whether an alert is up.
    ui::UIAlertText* openAlert() {
        if (!manager->IsGUILoaded(GUIType::ALERT)) return nullptr;
        ui::CanvasLoader* loader = manager->GetGUI(GUIType::ALERT);
        auto* alert = loader ? dynamic_cast<ui::UIAlertText*>(loader->screen.get()) : nullptr;
        return alert && alert->IsOpen() ? alert : nullptr;
    }
    static void click(const engine::Ref<engine::ui::Button>& button) {
        // A failed assertion ends only this helper and not the test that called it.
        ASSERT_TRUE(button);
        button->onClick.invoke();
        frames(2);
    }
    // A save is written on the file worker; the pause hears how it went once it is done.
    static void clickAndWaitForTheSave(const engine::Ref<engine::ui::Button>& button) {
        ASSERT_TRUE(button);
        button->onClick.invoke();
        // The order matters: the click queues the save, this waits for the worker to finish, and
        // the frames after it let the result reach the screen. By then the write count is settled
        // as well.
        SaveGame::FinishPendingSaves();
        frames(2);
    }

    std::shared_ptr<IdleClub> club;
    int gameWrites = 0;
    bool failWrites = false;
    bool diskFull = false;
};

TEST_F(PauseScreensTest, BarredSavingDisablesOnlySaveAndSaveAs) {
    struct Case {
        const char* what;
        bool buttonAvailable;
        bool managerCanSave;
        std::string state;
        bool saves;
    };
    // Saving needs three things at once: the button allowed, the manager allowed to save, and one
    // of the two idle states. Each barred row breaks exactly one of them, so a failure names the
    // rule that was lost.
    for (const Case& c : std::vector<Case>{
             {"idle manager", true, true, SaveGame::IdleStateName, true},
             {"between seasons", true, true, SaveGame::IdleInterSeasonStateName, true},
             {"saving switched off", false, true, SaveGame::IdleStateName, false},
             {"manager may not save", true, false, SaveGame::IdleStateName, false},
             {"manager busy", true, true, "CEO_Talking", false},
         }) {
        SCOPED_TRACE(c.what);
        // All three conditions are set before the screen opens, since the buttons are checked
        // right after opening.
        SaveGame::SaveButtonAvailable = c.buttonAvailable;
        club->canSave = c.managerCanSave;
        club->state = c.state;
        ui::UIPause* pause = openPause();
        ASSERT_TRUE(pause);
        EXPECT_EQ(pause->saveButton->interactable(), c.saves);
        EXPECT_EQ(pause->saveAsButton->interactable(), c.saves);
        EXPECT_TRUE(pause->continueButton->interactable());
        EXPECT_TRUE(pause->optionsbutton->interactable());
        EXPECT_TRUE(pause->exitButton->interactable());
        // Closed fully before the next row, so that each row is judged by a fresh opening.
        manager->DisableGUI(GUIType::PAUSE);
        frames(30);
    }
}

TEST_F(PauseScreensTest, SaveAsOffersTheSlotsNameElseThePlayersNameAndTheTime) {
    ui::UIPause* pause = openPause();
    ASSERT_TRUE(pause);
    click(pause->saveAsButton);
    ui::UIPause_SaveAs* panel = pause->saveAsPanel.get();
    ASSERT_TRUE(panel && panel->gameObject().activeSelf());
    std::string player = core::GM::Get()->DataManager()->GetPlayerName();
    // Without a slot the offer is the player's name followed by day, month name, year and time.
    // The name is escaped before it joins the pattern: a name such as "A.B" becomes "A\.B", so its
    // dot matches only a dot. The match covers the whole text, so nothing may follow the seconds.
    EXPECT_TRUE(std::regex_match(
        panel->nameInputField->text(),
        std::regex(std::regex_replace(player, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
                   R"( \d\d [A-Z][a-z]+ \d{4} \d\d:\d\d:\d\d)")))
        << panel->nameInputField->text();
    EXPECT_TRUE(panel->saveButton->interactable());

    DB::SaveSlots slots;
    DB::SaveGameSlotData slot;
    slot.visualName = "Temporada de Ana";
    slot.filename = "g1";
    // The slot is filed under its own file name, and the game id is then set to the same "g1".
    // That link is what lets the panel find the visual name.
    slots["g1"] = slot;
    ASSERT_TRUE(SaveGame::SaveSaveSlotsDictionary(slots));
    SaveGame::SetGameID("g1");
    // The panel is closed and opened again because the offered name is worked out on opening, not
    // while it is up.
    click(panel->backButton);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    click(pause->saveAsButton);
    EXPECT_EQ(panel->nameInputField->text(), "Temporada de Ana");
}

TEST_F(PauseScreensTest, ANameIsSavedTrimmedAndBlanksKeepSaveOff) {
    ui::UIPause* pause = openPause();
    ASSERT_TRUE(pause);
    click(pause->saveAsButton);
    ui::UIPause_SaveAs* panel = pause->saveAsPanel.get();
    // Empty, spaces only, and a tab among spaces: all count as blank.
    for (const char* blanks : {"", "   ", " \t "}) {
        panel->nameInputField->setText(blanks);
        EXPECT_FALSE(panel->saveButton->interactable()) << '"' << blanks << '"';
    }
    // Calls the handler directly, past the disabled button. The handler must refuse a blank name
    // itself.
    panel->OnClickSave();
    EXPECT_EQ(gameWrites, 0);

    panel->nameInputField->setText("  Ana  ");
    ASSERT_TRUE(panel->saveButton->interactable());
    clickAndWaitForTheSave(panel->saveButton);
    EXPECT_EQ(gameWrites, 1);
    DB::SaveSlots slots = SaveGame::GetSaveSlotsDictionary();
    // Asserted before the lookup below, because operator[] would add an empty slot for a missing
    // id and hide the real failure.
    ASSERT_EQ(slots.count(SaveGame::GameID()), 1u);
    EXPECT_EQ(slots[SaveGame::GameID()].visualName, "Ana");
}

TEST_F(PauseScreensTest, OpeningSaveAsTwiceThenSavingWritesOnceAndAlertsOnce) {
    ui::UIPause* pause = openPause();
    ASSERT_TRUE(pause);
    alertsShown = 0;
    // Listening starts after the counter is cleared and ends once the save is through, so only
    // alerts from this stretch are counted.
    core::GameMode_EventManager::AddListener<core::ShowScreenEvent>(&countAlert);
    // Opened, left and opened again on purpose: a handler added anew at each opening would save
    // and alert twice on one click.
    click(pause->saveAsButton);
    click(pause->saveAsPanel->backButton);
    click(pause->saveAsButton);
    pause->saveAsPanel->nameInputField->setText("Ana");
    clickAndWaitForTheSave(pause->saveAsPanel->saveButton);
    core::GameMode_EventManager::RemoveListener<core::ShowScreenEvent>(&countAlert);
    EXPECT_EQ(gameWrites, 1);
    EXPECT_EQ(alertsShown, 1);
    ui::UIAlertText* alert = openAlert();
    ASSERT_TRUE(alert);
    // The pause waits behind the alert and closes only when the alert is accepted.
    EXPECT_TRUE(isOpen(GUIType::PAUSE));
    click(alert->acceptButton);
    frames(30);
    EXPECT_FALSE(isOpen(GUIType::PAUSE));
}

TEST_F(PauseScreensTest, AFailedSaveIsToldOnceAndThePauseStays) {
    struct Case {
        bool diskFull;
        std::string alertTitleKey;
    };
    // A full disk is told by the storage's own alert, which says what to do; nothing else.
    for (const Case& c : {Case{true, DB::SaveDataManagerStandalone::kDiskFullTitleKey},
                          Case{false, "_ui_alert_save_game_failed_title"}}) {
        SCOPED_TRACE(c.diskFull);
        // Both passes refuse the write and only the disk flag differs. The flags must be set
        // before the click, because the writer reads them while the save runs.
        failWrites = true;
        diskFull = c.diskFull;
        ui::UIPause* pause = openPause();
        ASSERT_TRUE(pause);
        alertsShown = 0;
        core::GameMode_EventManager::AddListener<core::ShowScreenEvent>(&countAlert);
        clickAndWaitForTheSave(pause->saveButton);
        core::GameMode_EventManager::RemoveListener<core::ShowScreenEvent>(&countAlert);
        EXPECT_EQ(alertsShown, 1);
        ui::UIAlertText* alert = openAlert();
        ASSERT_TRUE(alert);
        // Compared through the locale lookup, so the check holds in whichever language is active.
        EXPECT_EQ(alert->titleText->text(), core::LocaleManager::getLiteral(c.alertTitleKey));
        // Accepting closes the alert, so the second pass starts without one. Unlike after a good
        // save, the pause stays open.
        click(alert->acceptButton);
        frames(30);
        EXPECT_FALSE(openAlert());
        EXPECT_TRUE(isOpen(GUIType::PAUSE));
    }
}

TEST_F(PauseScreensTest, ATutorialLockIsOffWhileThePauseIsUpAndOnAfter) {
    ui::ConsoleUIManager* console = ui::ConsoleUIManager::Instance();
    ASSERT_TRUE(console);
    // The lock has to be on before the pause opens: the screen notes it in wasTutorialActive,
    // lifts it, and uses the note to restore it on closing.
    console->ActivateTutorial();
    ui::UIPause* pause = openPause();
    ASSERT_TRUE(pause);
    EXPECT_FALSE(console->IsActiveTutorial());
    EXPECT_TRUE(pause->wasTutorialActive);
    click(pause->continueButton);
    frames(60);
    EXPECT_FALSE(isOpen(GUIType::PAUSE));
    EXPECT_TRUE(console->IsActiveTutorial());
    // The lock sits on the shared console manager and is not reset by TearDown.
    console->DeactivateTutorial();
}

TEST_F(PauseScreensTest, EveryPauseButtonIsReachedByTabAndReturnOnContinueResumes) {
    ui::UIPause* pause = openPause();
    ASSERT_TRUE(pause);
    // Continue comes last on purpose: the walk leaves the selection there, and the Return below
    // acts on it.
    for (auto* button :
         {pause->saveButton.get(), pause->saveAsButton.get(), pause->optionsbutton.get(),
          pause->exitButton.get(), pause->continueButton.get()})
        ASSERT_TRUE(ui_input::tabTo(button->gameObject())) << button->gameObject().name();
    // Stopped by hand, so the 1 expected at the end can come only from the resume and not from a
    // clock that never stopped.
    engine::Time::setTimeScale(0);
    ui_input::press(KeyCode::Return);
    frames(30);
    EXPECT_FALSE(isOpen(GUIType::PAUSE));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(PauseScreensTest, WithThePadContinueHasTheFocusAndTheSaveAsFieldTakesIt) {
    // Switched on before the screen opens, because the pad's first selection is checked straight
    // after opening. TearDown switches it off again.
    gamepad(true);
    ui::UIPause* pause = openPause();
    ASSERT_TRUE(pause);
    EXPECT_EQ(ui_input::selectedObject(), &pause->continueButton->gameObject());
    manager->SetFocus(&pause->saveAsButton->gameObject());
    frames(1);
    ui_input::pressPad(engine::PadButton::A);
    frames(2);
    ASSERT_TRUE(pause->saveAsPanel->gameObject().activeSelf());
    // Opening the panel moves the selection from the button to the name field without any further
    // input.
    EXPECT_EQ(ui_input::selectedObject(), &pause->saveAsPanel->nameInputField->gameObject());
    manager->SetFocus(&pause->saveAsPanel->backButton->gameObject());
    frames(1);
    ui_input::pressPad(engine::PadButton::A);
    EXPECT_FALSE(pause->saveAsPanel->gameObject().activeSelf());
}

TEST_F(PauseScreensTest, TheMatchPauseOffersNoAutoResolveAndContinueResumes) {
    manager->ShowGUI(GUIType::MATCH_PAUSE);
    frames(30);
    ui::CanvasLoader* loader = manager->GetGUI(GUIType::MATCH_PAUSE);
    auto* pause = loader ? dynamic_cast<ui::UIMatch_Pause*>(loader->screen.get()) : nullptr;
    ASSERT_TRUE(pause);
    // Stays disabled in this setup, so the keyboard walk below covers only exit and continue.
    EXPECT_FALSE(pause->autoresolveButton->interactable());
    ASSERT_TRUE(ui_input::tabTo(pause->exitButton->gameObject()));
    // Last again, so that Return presses continue and not exit.
    ASSERT_TRUE(ui_input::tabTo(pause->continueButton->gameObject()));
    engine::Time::setTimeScale(0);
    ui_input::press(KeyCode::Return);
    frames(30);
    EXPECT_FALSE(isOpen(GUIType::MATCH_PAUSE));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(PauseScreensTest, ThePauseScreenLooksAsStored) {
    // The lambda opens the screen for the comparison, which is made at 480 by 270. A deliberate
    // change to the look of the pause needs a new stored picture.
    expectCanvasesLookAs(std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "pause.png", 480, 270,
                         [this] { manager->ShowGUI(GUIType::PAUSE); });
}

}  // namespace
