/*
 * Runs the CEO main menu and its new game, load and settings panels in the real GUI manager, frame
 * by frame, and the title's main menu on a canvas built in code. A test usually writes save slots,
 * opens the menu, clicks or navigates, runs enough frames for the panels' animations, then checks
 * panels, stored options and the scene being loaded. Saves, preferences, options, locale and scene
 * state are shared by the process, so the fixture removes save files around each test and tests
 * set or restore the rest as they need. The last two tests compare drawn frames with stored
 * pictures.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>

#include "../../../support/reference_image.h"
#include "../../console/pad_fixture.h"
#include "club/game_mode_ceo_history.h"
#include "core/localization/locale_manager.h"
#include "core/options/game_options.h"
#include "core/save/save_data_manager.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "core/sound/sound_manager.h"
#include "core/time/schedule_manager.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "data/world/init_teams.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/input/input.h"
#include "engine/platform/sdl_backend.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/standalone_input_module.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "input/input_configuration.h"
#include "input/input_event_manager.h"
#include "ui/club/main_menu/ceo_main_menu.h"
#include "ui/club/main_menu/ceo_main_menu_panels.h"
#include "ui/club/main_menu/ceo_main_menu_settings.h"
#include "ui/framework/ui_alert_text.h"
#include "ui/frontend/main_menu.h"
#include "ui/frontend/main_menu_layout.h"

namespace {

namespace fs = std::filesystem;
using DB::SaveGame;
using DB::SaveGameSlotData;
using ui::GUIType;

// std::tm counts years from 1900 and months from 0, so March 2018 is 118 and 2. The -1 lets
// mktime() work out daylight saving itself. As the time is local, the dates and hours the menu
// prints are the same in any time zone.
std::chrono::system_clock::time_point localTime(int year, int month, int day, int hour, int min) {
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = min;
    parts.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&parts));
}

// Adds save slots on disk to the pad fixture. Slots must be added before the menu is shown, as the
// tests expect the menu to list them when it opens.
class CeoMainMenuTest : public PadTest {
  protected:
    void SetUp() override {
        // Saves left on disk by an earlier run would turn Continue on and add boxes, so they go
        // before the base fixture starts.
        removeSaves();
        PadTest::SetUp();
    }
    void TearDown() override { removeSaves(); }
    static void removeSaves() {
        DB::ISaveDataManager* files = DB::SaveDataManager::Instance();
        // The calls that take an error code do not throw: a save folder that does not exist yet
        // just ends its loop. Only .ksv and .sha256 files are removed; anything else in the
        // folders stays.
        std::error_code ec;
        for (const std::string& folder : {files->GetSaveDataPath(), files->GetAutoSaveDataPath()})
            for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
                if (it->path().extension() == ".ksv" || it->path().extension() == ".sha256")
                    fs::remove(it->path(), ec);
    }
    // A save file with its slot record.
    void addSlot(const std::string& key, SaveGameSlotData slot, bool autoSave = false) {
        DB::ISaveDataManager* files = DB::SaveDataManager::Instance();
        fs::path folder = autoSave ? files->GetAutoSaveDataPath() : files->GetSaveDataPath();
        fs::create_directories(folder);
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before its record is saved. Its content is no real game, which is enough for listing and
        // deleting but makes loading it fail.
        std::ofstream(folder / (key + ".ksv")) << "save";
        // These two fields are set from the arguments whatever the caller put in them. The slot
        // came by value, so the caller's own copy keeps its values.
        slot.isAutoSave = autoSave;
        slot.filename = key;
        // The whole dictionary is read, extended and written back, so slots added earlier are
        // kept; a key used twice replaces its record.
        DB::SaveSlots slots = SaveGame::GetSaveSlotsDictionary();
        slots[key] = slot;
        ASSERT_TRUE(SaveGame::SaveSaveSlotsDictionary(slots));
    }
    void addTwoSlots() {
        // The older slot, with a typed name that contains mark-up, for the tests that check it is
        // shown as plain text.
        SaveGameSlotData manual;
        manual.visualName = "Season <b>two</b>";
        manual.pawnName = "Ana";
        manual.lastModification = localTime(2018, 3, 4, 9, 30);
        addSlot("manual", manual);
        // Newer by a day and without a visual name, so it comes first in the list and is shown by
        // its pawn name, "Ana Ruiz".
        SaveGameSlotData automatic;
        automatic.pawnName = "Ana Ruiz";
        automatic.lastModification = localTime(2018, 3, 5, 14, 7);
        addSlot("auto_pro_mode", automatic, true);
    }
    // Shows the menu and runs it past its reveal, so the main panel is open on return. Gives null
    // when the menu is not loaded or its screen is of another type, so callers check before use.
    // The screen stays owned by the manager.
    ui::UICEOMainMenu* open() {
        manager->ShowGUI(GUIType::CEO_MAIN_MENU);
        engine::Runtime::get().runFrames(40);
        auto loaded = manager->LoadedScreens().find(GUIType::CEO_MAIN_MENU);
        return loaded == manager->LoadedScreens().end()
                   ? nullptr
                   : dynamic_cast<ui::UICEOMainMenu*>(loaded->second->screen.get());
    }
    static void frames(int count) { engine::Runtime::get().runFrames(count); }
    static engine::GameObject* focus() { return ui::UI::Get()->GetFocus(); }
};

TEST_F(CeoMainMenuTest, FocusIsNoneUnderThePointerAndWithAPadContinueOrNewGameAfterTheReveal) {
    struct Case {
        bool slots;
        bool pad;
        const char* focused;  // none: ""
    };
    // With a pointer nothing takes the focus, slots or not. With a pad it goes to Continue when
    // there is a save to continue, otherwise to New Game.
    const Case cases[] = {
        {false, false, ""},
        {true, false, ""},
        {false, true, "New Game Button"},
        {true, true, "Load Button"},  // the continue box's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.slots ? "slots" : "none") + (c.pad ? " pad" : " pointer"));
        // Each round starts from no saves, as the slots of the round before would still be on
        // disk.
        removeSaves();
        if (c.slots) addTwoSlots();
        // The input device is chosen before the menu is shown, because the focus given at the
        // reveal depends on it.
        gamepad(c.pad);
        manager->ShowGUI(GUIType::CEO_MAIN_MENU);
        // The reveal waits 0.3 s; the focus comes once its animation reached a tenth.
        frames(19);
        // (With a pad the load list's first box, selected when the list is built, may hold it.)
        engine::GameObject* early = focus();
        EXPECT_TRUE(early == nullptr || (c.pad && early->name() == "UICEOMainMenuSaveGameBox"))
            << early->name();
        // Makes 49 frames since the menu was shown, well past the 0.3 s wait, which is 18 frames
        // at 60 a second.
        frames(30);
        engine::GameObject* now = focus();
        EXPECT_EQ(now ? now->name() : "", c.focused);
        if (c.slots && c.pad) {
            auto* menu = dynamic_cast<ui::UICEOMainMenu*>(
                manager->LoadedScreens().at(GUIType::CEO_MAIN_MENU)->screen.get());
            // The name alone does not tell the two load buttons apart, so the object itself is
            // compared.
            EXPECT_EQ(now, &menu->continueButton->gameObject());
        }
        // Closed before the next round, so that the next ShowGUI() plays the reveal again from its
        // start.
        manager->DisableGUI(GUIType::CEO_MAIN_MENU);
        frames(2);
    }
}

// The keyboard walks to each button with Tab and presses it with Return; the pad presses the
// focused button with A (the stick's moves reach the event system as navigation) and the
// buttons that carry a glyph with their own pad button.
TEST_F(CeoMainMenuTest, EveryButtonOfThePanelsIsReachedAndPressedByKeyboardAndPad) {
    input::configureGameInput();
    auto* module = engine::ui::EventSystem::current()
                       ->gameObject()
                       .addComponent<engine::ui::StandaloneInputModule>();
    // Submit is read under the game's own input name, so Return and the pad's A go through the
    // same binding to the focused button.
    module->submitButton = "Gui_Aceptar";
    // How the pad presses a button: Focus walks to it and presses A, Back raises OnBack, BoxLoad
    // raises OnAceptar and BoxDelete raises OnAction02. The last three need no walk. The keyboard
    // walks to each button whatever this says.
    enum class Pad { Focus, Back, BoxLoad, BoxDelete };
    using Menu = ui::UICEOMainMenu;
    struct Case {
        const char* name;
        // A function and not a pointer, because each case opens the menu anew and has to look its
        // button up in that menu.
        std::function<engine::ui::Button*(Menu&)> target;
        Pad pad;
    };
    const std::vector<Case> cases = {
        {"continue", [](Menu& m) { return m.continueButton.get(); }, Pad::Focus},
        {"new game", [](Menu& m) { return m.newGameButton.get(); }, Pad::Focus},
        {"load", [](Menu& m) { return m.loadGameButton.get(); }, Pad::Focus},
        {"options", [](Menu& m) { return m.optionsButton.get(); }, Pad::Focus},
        {"exit", [](Menu& m) { return m.exitGameButton.get(); }, Pad::Focus},
        {"normal mode", [](Menu& m) { return m.newGamePanel->gameModeNormal.get(); }, Pad::Focus},
        {"licensed mode", [](Menu& m) { return m.newGamePanel->gameModeLicensed.get(); },
         Pad::Focus},
        {"take over", [](Menu& m) { return m.newGamePanel->gameModeTakeOver.get(); }, Pad::Focus},
        {"new game back", [](Menu& m) { return m.newGamePanel->backButton.get(); }, Pad::Back},
        {"settings back", [](Menu& m) { return m.optionsPanel->backButton.get(); }, Pad::Back},
        {"favourite team", [](Menu& m) { return m.optionsPanel->generalPanel->teamButton.get(); },
         Pad::Focus},
        {"load back", [](Menu& m) { return m.loadingPanel->backButton.get(); }, Pad::Back},
        {"box load", [](Menu& m) { return m.loadingPanel->boxes()[0]->loadGameButton.get(); },
         Pad::BoxLoad},
        {"box delete",
         [](Menu& m) { return m.loadingPanel->boxes()[0]->deleteSaveGameButton.get(); },
         Pad::BoxDelete},
    };
    for (bool byPad : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (byPad ? " pad" : " keyboard"));
            removeSaves();
            // Two slots in each case: without a save Continue and Load are off, and the load panel
            // has no box to take a button from.
            addTwoSlots();
            gamepad(byPad);
            Menu* menu = open();
            ASSERT_NE(menu, nullptr);
            engine::ui::Button* target = c.target(*menu);
            ASSERT_NE(target, nullptr);
            // The panel that holds it is opened first.
            for (auto* side : std::initializer_list<ui::UICEOMainMenuBase*>{
                     menu->newGamePanel.get(), menu->optionsPanel.get(), menu->loadingPanel.get()})
                if (target->gameObject().transform().isChildOf(side->transform())) {
                    // The panel is opened directly and not through its button, so a case depends
                    // on its own button alone.
                    side->Open();
                    frames(2);
                }
            // Looked up again because opening the load panel may fill its list anew, and the box
            // found before would then be the wrong one.
            target = c.target(*menu);
            int pressed = 0;
            // Nothing else runs: the press itself is what is checked.
            target->onClick.removeAllListeners();
            // Now the only listener, so the count tells presses of this button and nothing it
            // would normally start, such as a scene load or a deletion.
            target->onClick.addListener([&] { ++pressed; });
            if (!byPad || c.pad == Pad::Focus) {
                auto* events = engine::ui::EventSystem::current();
                // The focus is tested before each step, so a button that already has it needs no
                // move. The limit of 40 turns a button that cannot be reached into a failure and
                // not an endless loop.
                for (int step = 0;
                     step < 40 && events->currentSelectedGameObject() != &target->gameObject();
                     ++step) {
                    if (byPad) {
                        // Down alone can circle within one column, so a second move in reading
                        // order follows when it missed. The check in between keeps that second
                        // move from stepping off a target just reached.
                        events->navigate(engine::ui::MoveDirection::Down);
                        if (events->currentSelectedGameObject() != &target->gameObject())
                            events->navigateInReadingOrder();
                    } else {
                        // Press and release each get a frame of their own, so the module sees a
                        // new press at each step and not one key held down.
                        engine::inject::key(engine::KeyCode::Tab, true);
                        frames(1);
                        engine::inject::key(engine::KeyCode::Tab, false);
                        frames(1);
                    }
                }
                ASSERT_EQ(events->currentSelectedGameObject(), &target->gameObject());
                if (byPad) {
                    // Held for one frame and then released, so that it counts as a single press.
                    engine::inject::padButton(engine::PadButton::A, true);
                    frames(1);
                    engine::inject::padButton(engine::PadButton::A, false);
                } else {
                    engine::inject::key(engine::KeyCode::Return, true);
                    frames(1);
                    engine::inject::key(engine::KeyCode::Return, false);
                }
                frames(1);
            } else if (c.pad == Pad::Back) {
                // Raised without moving the focus first: the event has to find its way to this
                // button's onClick by itself.
                input::InputEventManager::OnBack.raise();
            } else if (c.pad == Pad::BoxLoad) {
                // The event carries no box, so the first box of the list has to be the one that
                // answers.
                input::InputEventManager::OnAceptar.raise();
            } else {
                input::InputEventManager::OnAction02.raise();
            }
            // Exactly one: 0 means the input does not reach the button, and 2 that the same press
            // was handled twice, for example by the event and by the focus.
            EXPECT_EQ(pressed, 1);
            manager->DisableGUI(GUIType::CEO_MAIN_MENU);
            frames(2);
        }
    }
}

TEST_F(CeoMainMenuTest, WithoutSlotsContinueAndLoadAreOffAndTheMainPanelShowsAfterItsReveal) {
    // Shown without open(), whose 40 frames would already have passed the reveal that is checked
    // here.
    manager->ShowGUI(GUIType::CEO_MAIN_MENU);
    auto* menu = dynamic_cast<ui::UICEOMainMenu*>(
        manager->LoadedScreens().at(GUIType::CEO_MAIN_MENU)->screen.get());
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->mainPanel->IsOpen());
    // 15 frames are 0.25 s at 60 a second, still inside the 0.3 s wait; the 10 that follow make
    // about 0.42 s, past it.
    frames(15);
    EXPECT_FALSE(menu->mainPanel->IsOpen());
    frames(10);
    EXPECT_TRUE(menu->mainPanel->IsOpen());
    EXPECT_FALSE(menu->continueButton->interactable());
    // With nothing to continue, the box shows the localized "no save" text in place of a name.
    EXPECT_EQ(menu->continueBox->nameText->text(),
              core::LocaleManager::getLiteral("_ui_mainmenu_no_save"));
    EXPECT_FALSE(menu->loadGameButton->interactable());
    EXPECT_TRUE(menu->newGameButton->interactable());
    EXPECT_TRUE(menu->optionsButton->interactable());
    EXPECT_FALSE(menu->newGamePanel->IsOpen());
    EXPECT_FALSE(menu->loadingPanel->IsOpen());
    EXPECT_FALSE(menu->optionsPanel->IsOpen());
    EXPECT_FALSE(menu->alertPopup->gameObject().activeSelf());
    EXPECT_TRUE(menu->loadingPanel->boxes().empty());
    // No web host: no patch-notes link.
    EXPECT_FALSE(menu->openPatchNotesButton->gameObject().activeSelf());
}

TEST_F(CeoMainMenuTest, SlotsAreListedNewestFirstWithTheAutoSaveMarkAndPlainNames) {
    addTwoSlots();
    ui::UICEOMainMenu* menu = open();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->continueButton->interactable());
    EXPECT_TRUE(menu->loadGameButton->interactable());
    std::vector<ui::UICEOMainMenuLoadingSaveGameBox*> boxes = menu->loadingPanel->boxes();
    ASSERT_EQ(boxes.size(), 2u);
    // The auto-save of 5 March comes before the manual save of 4 March. It has no visual name, so
    // its pawn name is used, with the mark added for an auto-save.
    EXPECT_EQ(boxes[0]->nameText->text(), "Ana Ruiz (Auto-save)");
    // Day before month: 5 March 2018 reads 05/03/2018.
    EXPECT_EQ(boxes[0]->dateText->text(), "05/03/2018");
    EXPECT_EQ(boxes[0]->hourText->text(), "14:07");
    // A typed name is text, never mark-up.
    boxes[1]->nameText->richText = true;
    EXPECT_NE(boxes[1]->nameText->text(), "Season <b>two</b>");
    EXPECT_EQ(boxes[1]->nameText->text(), engine::ui::escapeRichText("Season <b>two</b>"));
    EXPECT_EQ(menu->continueBox->nameText->text(), "Ana Ruiz (Auto-save)");
    // The boxes scroll.
    EXPECT_NE(boxes[0]->gameObject().getComponentInParent<engine::ui::ScrollRect>(), nullptr);
}

TEST_F(CeoMainMenuTest, DeletingRefillsContinueAndTheLastDeletionTurnsItOff) {
    addTwoSlots();
    ui::UICEOMainMenu* menu = open();
    ASSERT_NE(menu, nullptr);
    menu->loadGameButton->onClick.invoke();
    frames(2);
    ASSERT_TRUE(menu->loadingPanel->IsOpen());
    // The first box is the newest slot, here the auto-save, so Continue has to fall back to the
    // manual one.
    menu->loadingPanel->boxes()[0]->deleteSaveGameButton->onClick.invoke();
    frames(1);
    // boxes() is asked again after each deletion; a box pointer kept from before it may belong to
    // a removed box.
    ASSERT_EQ(menu->loadingPanel->boxes().size(), 1u);
    EXPECT_EQ(menu->continueBox->nameText->text(), engine::ui::escapeRichText("Season <b>two</b>"));
    EXPECT_TRUE(menu->continueButton->interactable());
    menu->loadingPanel->boxes()[0]->deleteSaveGameButton->onClick.invoke();
    frames(1);
    EXPECT_TRUE(menu->loadingPanel->boxes().empty());
    EXPECT_TRUE(SaveGame::GetAllSavedGames().empty());
    EXPECT_FALSE(menu->continueButton->interactable());
    // Load keeps its state while its panel is open, unlike in a menu opened with no slots, where
    // it is off from the start.
    EXPECT_TRUE(menu->loadGameButton->interactable());
}

TEST_F(CeoMainMenuTest, ADamagedSlotIsToldInThePlayersLanguageAndStaysListed) {
    SaveGameSlotData manual;
    manual.pawnName = "Ana";
    addSlot("manual", manual);  // a file that holds no game
    // Both languages go through the same steps, so a text fixed in one language would fail in the
    // other round.
    for (const char* language : {"en", "es"}) {
        SCOPED_TRACE(language);
        core::LocaleManager::loadLocale(language);
        ui::UICEOMainMenu* menu = open();
        ASSERT_NE(menu, nullptr);
        menu->loadGameButton->onClick.invoke();
        frames(2);
        ASSERT_EQ(menu->loadingPanel->boxes().size(), 1u);
        menu->loadingPanel->boxes()[0]->loadGameButton->onClick.invoke();
        // Gives the refusal time to load the alert's own screen and open it.
        frames(40);
        ASSERT_TRUE(manager->IsGUILoaded(GUIType::ALERT));
        auto* alert = dynamic_cast<ui::UIAlertText*>(manager->GetGUI(GUIType::ALERT)->screen.get());
        ASSERT_NE(alert, nullptr);
        EXPECT_TRUE(alert->IsOpen());
        EXPECT_EQ(alert->titleText->text(),
                  core::LocaleManager::getLiteral(SaveGame::kLoadRefusedTitleKey));
        EXPECT_EQ(alert->messageText->text(),
                  core::LocaleManager::getLiteral(SaveGame::kDamagedSaveKey));
        // Equal literals alone would also pass if both sides were the bare key, so the shown text
        // must differ from the key as well.
        EXPECT_NE(alert->messageText->text(), SaveGame::kDamagedSaveKey);
        // Refusing the save must leave the player in the menu: no scene load may have begun.
        EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::NONE);
        alert->acceptButton->onClick.invoke();
        frames(2);
        // Accepting the alert does not delete the damaged save; its slot is still on record.
        EXPECT_EQ(SaveGame::GetAllSavedGames().size(), 1u);
    }
    // The locale is shared by the process, so the tests that follow get English again.
    core::LocaleManager::loadLocale("en");
}

TEST_F(CeoMainMenuTest, SwitchingFromSettingsToLoadHidesWaitsAndStoresTheOptions) {
    addTwoSlots();
    ui::UICEOMainMenu* menu = open();
    ASSERT_NE(menu, nullptr);
    menu->optionsButton->onClick.invoke();
    frames(2);
    ASSERT_TRUE(menu->optionsPanel->IsOpen());
    // With the key gone, finding it at the end shows that leaving the settings stored the options
    // and that it is not an older value.
    engine::PlayerPrefs::DeleteKey(core::GameOptions::kPreferenceKey);
    menu->loadGameButton->onClick.invoke();
    frames(1);
    // The settings start their hide animation on the first frame but still count as open until it
    // is over.
    EXPECT_EQ(menu->optionsPanel->AnimatorController()->currentState(), "hide");
    // After 16 frames in all the old panel is still hiding and the new one waits; after 21 they
    // have changed places. At no checked moment are both open.
    frames(15);
    EXPECT_TRUE(menu->optionsPanel->IsOpen());
    EXPECT_FALSE(menu->loadingPanel->IsOpen());
    frames(5);
    EXPECT_FALSE(menu->optionsPanel->IsOpen());
    EXPECT_TRUE(menu->loadingPanel->IsOpen());
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(core::GameOptions::kPreferenceKey));
}

// Two languages in this order, the second in use, for the test's length.
struct TwoLanguages {
    // The initialisers copy the present values before the body replaces the languages. The stored
    // options text is copied too, as an Apply during the test overwrites it.
    TwoLanguages()
        : languages(core::LocaleManager::available_languages),
          current(core::LocaleManager::currentLanguage),
          chosen(core::GameOptions::GetGeneralOptions().language),
          favourite(core::GameOptions::GetGeneralOptions().favouriteTeam),
          stored(engine::PlayerPrefs::HasKey(core::GameOptions::kPreferenceKey)
                     ? std::optional<std::string>(
                           engine::PlayerPrefs::GetString(core::GameOptions::kPreferenceKey))
                     : std::nullopt) {
        // The order fixes the dropdown's indices: English is 0 and Spanish, the one in use, is 1.
        core::LocaleManager::available_languages = {{"en", "English"}, {"es", "Español"}};
        core::LocaleManager::currentLanguage = "es";
    }
    // Restoring in the destructor also covers a test that a failed ASSERT ends early.
    ~TwoLanguages() {
        core::LocaleManager::available_languages = languages;
        core::LocaleManager::currentLanguage = current;
        core::GameOptions::GetGeneralOptions().language = chosen;
        core::GameOptions::GetGeneralOptions().favouriteTeam = favourite;
        // Apply stored the options: the preferences go back as they were.
        if (stored)
            engine::PlayerPrefs::SetString(core::GameOptions::kPreferenceKey, *stored);
        else
            engine::PlayerPrefs::DeleteKey(core::GameOptions::kPreferenceKey);
        // Cleared so that the locale counts as not loaded when it is loaded below. This comes
        // after currentLanguage was put back, so the texts are those of the former language.
        core::LocaleManager::localLanguageLoaded = false;
        core::LocaleManager::loadCurrentLocale();
    }
    std::vector<std::pair<std::string, std::string>> languages;
    std::string current;
    std::string chosen;
    int favourite;
    // Empty when there was no stored value at all; the destructor then deletes the key, since
    // writing an empty text would leave a key that was not there before.
    std::optional<std::string> stored;
};

TEST_F(CeoMainMenuTest, TheLanguagePickAloneEnablesApplyAndResetAndResetPutsItBack) {
    // The title's menu, whose Apply loads the title again.
    core::SceneLoader::setActualSceneForTesting(core::SceneType::MAIN);
    TwoLanguages languages;
    // Set after TwoLanguages has copied the real favourite, and before the menu opens, as the
    // panel looks the team up then.
    core::GameOptions::GetGeneralOptions().favouriteTeam = 9999;
    // Starts before the menu opens, because the warning about the favourite is logged on the way.
    engine::LogCapture log;
    ui::UICEOMainMenu* menu = open();
    ASSERT_NE(menu, nullptr);
    menu->optionsButton->onClick.invoke();
    frames(2);
    auto& general = *menu->optionsPanel->generalPanel;
    ASSERT_TRUE(general.IsOpen());
    EXPECT_FALSE(menu->optionsPanel->soundPanel->IsOpen());
    EXPECT_EQ(general.languageKeys, (std::vector<std::string>{"en", "es"}));
    // "es" is the language in use and second in the list, hence 1. With the pick equal to the
    // language in use, Apply and Reset are both off.
    EXPECT_EQ(general.languageDropdown->value(), 1);
    EXPECT_FALSE(general.applyButton->interactable());
    EXPECT_FALSE(general.resetButton->interactable());
    // A favourite that is no licensed team: no logo, the rest works.
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "FAV TEAM IS NULL 9999"));
    EXPECT_FALSE(general.teamLogo->gameObject().activeSelf());
    // The real favourite is back before Apply is pressed, so the unknown id is not left in the
    // options for the rest of the test.
    core::GameOptions::GetGeneralOptions().favouriteTeam = languages.favourite;

    general.languageDropdown->setValue(0);
    EXPECT_TRUE(general.applyButton->interactable());
    EXPECT_TRUE(general.resetButton->interactable());
    // Reset moves the dropdown back to 1, and as nothing differs any more it turns itself and
    // Apply off again.
    general.resetButton->onClick.invoke();
    EXPECT_EQ(general.languageDropdown->value(), 1);
    EXPECT_FALSE(general.applyButton->interactable());
    EXPECT_FALSE(general.resetButton->interactable());

    // Picks "en" a second time, because the reset undid the first pick and Apply would be off.
    general.languageDropdown->setValue(0);
    engine::PlayerPrefs::DeleteKey(core::GameOptions::kPreferenceKey);
    general.applyButton->onClick.invoke();
    EXPECT_EQ(core::GameOptions::GetGeneralOptions().language, "en");
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(core::GameOptions::kPreferenceKey));
    EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::MAIN);
    // The scene state is shared by the process; later tests expect not to be in the title.
    core::SceneLoader::setActualSceneForTesting(core::SceneType::NONE);
}

TEST_F(CeoMainMenuTest, TheSettingsTogglesDropdownAndSlidersAreReachedByKeyboardAndPad) {
    input::configureGameInput();
    auto* module = engine::ui::EventSystem::current()
                       ->gameObject()
                       .addComponent<engine::ui::StandaloneInputModule>();
    module->submitButton = "Gui_Aceptar";
    using Settings = ui::UICEOMainMenuSettings;
    struct Case {
        const char* name;
        bool soundTab;
        // Gives the game object and not a button, since the cases mix toggles, a dropdown, sliders
        // and a button. The event system compares the selection by game object.
        std::function<engine::GameObject*(Settings&)> target;
    };
    const std::vector<Case> cases = {
        {"general toggle", false, [](Settings& s) { return &s.generalToggle->gameObject(); }},
        {"sound toggle", false, [](Settings& s) { return &s.soundToggle->gameObject(); }},
        {"language", false,
         [](Settings& s) { return &s.generalPanel->languageDropdown->gameObject(); }},
        {"master", true, [](Settings& s) { return &s.soundPanel->masterSlider->gameObject(); }},
        {"effects", true, [](Settings& s) { return &s.soundPanel->effectsSlider->gameObject(); }},
        {"sound reset", true, [](Settings& s) { return &s.soundPanel->resetButton->gameObject(); }},
    };
    for (bool byPad : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (byPad ? " pad" : " keyboard"));
            gamepad(byPad);
            ui::UICEOMainMenu* menu = open();
            ASSERT_NE(menu, nullptr);
            menu->optionsPanel->Open();
            frames(2);
            if (c.soundTab) {
                // The sound panel opens once the general one has hidden, so its controls can be
                // selected only after these frames.
                menu->optionsPanel->soundToggle->setIsOn(true);
                frames(25);
            }
            engine::GameObject* target = c.target(*menu->optionsPanel);
            auto* events = engine::ui::EventSystem::current();
            for (int step = 0; step < 40 && events->currentSelectedGameObject() != target; ++step) {
                if (byPad) {
                    // Pad navigation through the event system, in reading order (a slider
                    // keeps left and right for its value).
                    events->navigateInReadingOrder();
                } else {
                    engine::inject::key(engine::KeyCode::Tab, true);
                    frames(1);
                    engine::inject::key(engine::KeyCode::Tab, false);
                    frames(1);
                }
            }
            // Checked without ending the test, so the menu is still closed below and the other
            // cases run.
            EXPECT_EQ(events->currentSelectedGameObject(), target);
            manager->DisableGUI(GUIType::CEO_MAIN_MENU);
            frames(2);
        }
}

TEST_F(CeoMainMenuTest, SoundLevelsApplyAtOnceAndLeavingTheSoundTabStoresThem) {
    ui::UICEOMainMenu* menu = open();
    ASSERT_NE(menu, nullptr);
    menu->optionsButton->onClick.invoke();
    frames(2);
    ui::UICEOMainMenuSettings& settings = *menu->optionsPanel;
    settings.soundToggle->setIsOn(true);
    frames(1);
    // The general panel is still hiding after one frame and the sound panel waits for it; 21
    // frames after the toggle the change is done.
    EXPECT_EQ(settings.generalPanel->AnimatorController()->currentState(), "hide");
    EXPECT_FALSE(settings.soundPanel->IsOpen());
    frames(20);
    ASSERT_TRUE(settings.soundPanel->IsOpen());
    EXPECT_FALSE(settings.generalPanel->IsOpen());

    auto& sound = *settings.soundPanel;
    // A reference to the live options, so each later check reads what the sliders have just
    // written.
    core::GameOptions::Sound& levels = core::GameOptions::GetSoundOptions();
    sound.masterSlider->setValue(0.8f);
    sound.musicSlider->setValue(0.5f);
    EXPECT_FLOAT_EQ(levels.General, 0.8f);
    EXPECT_FLOAT_EQ(levels.Music, 0.5f);
    // The mixer has music × master at once.
    auto& groups = core::SoundManager::Instance()->audioMixerGroups;
    // The mixer part is skipped where no mixer group is loaded. Otherwise music at 0.5 and master
    // at 0.8 give 0.5 × 0.8 = 0.4, which is turned into decibels before it is compared.
    if (!groups.empty() && groups.front().audioMixer) {
        float decibels = 0;
        groups.front().audioMixer->audioMixer->GetFloat("MusicVolume", decibels);
        EXPECT_FLOAT_EQ(decibels, core::SoundManager::PercentToVolume(0.4f));
    }

    // Reset moves the sliders as well as the levels: both moved sliders go back to full, and the
    // live master level follows at once without an Apply.
    sound.resetButton->onClick.invoke();
    EXPECT_FLOAT_EQ(sound.masterSlider->value(), 1.0f);
    EXPECT_FLOAT_EQ(sound.musicSlider->value(), 1.0f);
    EXPECT_FLOAT_EQ(levels.General, 1.0f);

    // Set after the reset, which would have put it back to full. 0.25 is exact in binary, so it
    // can be looked up as plain text in the stored options below.
    sound.effectsSlider->setValue(0.25f);
    // Removed just before the tab changes, so a key found afterwards was written by leaving the
    // sound tab.
    engine::PlayerPrefs::DeleteKey(core::GameOptions::kPreferenceKey);
    settings.generalToggle->setIsOn(true);
    frames(25);
    EXPECT_TRUE(settings.generalPanel->IsOpen());
    EXPECT_FALSE(settings.soundPanel->IsOpen());
    ASSERT_TRUE(engine::PlayerPrefs::HasKey(core::GameOptions::kPreferenceKey));
    EXPECT_NE(engine::PlayerPrefs::GetString(core::GameOptions::kPreferenceKey).find("0.25"),
              std::string::npos);
}

TEST_F(CeoMainMenuTest, TheNormalNewGameStoresTheOptionsAndStartsAProCareerWithoutASlot) {
    ui::UICEOMainMenu* menu = open();
    ASSERT_NE(menu, nullptr);
    menu->newGameButton->onClick.invoke();
    frames(2);
    ASSERT_TRUE(menu->newGamePanel->IsOpen());
    // The licensed mode starts nothing: no scene load begins, and the normal mode can still be
    // chosen after it.
    menu->newGamePanel->gameModeLicensed->onClick.invoke();
    EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::NONE);
    engine::PlayerPrefs::DeleteKey(core::GameOptions::kPreferenceKey);
    // A take-over left before its house does not skip a new club's story.
    club::GameMode_CEOHistory::ignoreTutorialHard = true;
    menu->newGamePanel->gameModeNormal->onClick.invoke();
    EXPECT_FALSE(club::GameMode_CEOHistory::ignoreTutorialHard);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(core::GameOptions::kPreferenceKey));
    EXPECT_EQ(core::CurrentGameType::get(), core::GameType::PRO_MODE);
    EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::CEO_CUSTOMIZE_MENU);
    // Starting a career writes no save: the player still has to go through the customize scene.
    EXPECT_TRUE(SaveGame::GetAllSavedGames().empty());
}

TEST_F(CeoMainMenuTest, TheSettingsShowTheLogoOfALicensedFavouriteTeam) {
    auto chosen = std::make_shared<DB::CCeo_List_Init_Teams_Data>();
    // The id matches the favourite set below, and the licence flag is set because a team without a
    // licence shows no logo.
    chosen->id = 4;
    chosen->real_licence = true;
    chosen->icon = DB::DbString("kyn_team_icon_Blue_bears");
    DB::DAO::Ceo_List_Init_Teams_Data->save(chosen, false);
    const int stored = core::GameOptions::GetGeneralOptions().favouriteTeam;
    core::GameOptions::GetGeneralOptions().favouriteTeam = 4;
    // Capturing starts before the menu opens, so that a warning logged while it looks up the
    // favourite is not missed.
    engine::LogCapture log;
    ui::UICEOMainMenu* menu = open();
    ASSERT_NE(menu, nullptr);
    menu->optionsButton->onClick.invoke();
    frames(2);
    // The favourite can go back already: the panel has read it by now, and the checks below look
    // at what it shows.
    core::GameOptions::GetGeneralOptions().favouriteTeam = stored;
    auto& general = *menu->optionsPanel->generalPanel;
    EXPECT_FALSE(log.containsPart("FAV TEAM IS NULL"));
    EXPECT_TRUE(general.teamLogo->gameObject().activeSelf());
    ASSERT_NE(general.teamLogo->sprite, nullptr);
    // The sprite's name is the icon folder followed by the icon of the team's record.
    EXPECT_EQ(general.teamLogo->sprite->name, "kyn_Team_Icons/kyn_team_icon_Blue_bears");
}

TEST_F(CeoMainMenuTest, TakingOverAClubStoresTheOptionsAndStartsAManagerCareerInTheCreator) {
    ui::UICEOMainMenu* menu = open();
    ASSERT_NE(menu, nullptr);
    menu->newGameButton->onClick.invoke();
    frames(2);
    ASSERT_TRUE(menu->newGamePanel->IsOpen());
    // Removed after the panel opened, so the key found below was written by the take-over click
    // itself.
    engine::PlayerPrefs::DeleteKey(core::GameOptions::kPreferenceKey);
    menu->newGamePanel->gameModeTakeOver->onClick.invoke();
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(core::GameOptions::kPreferenceKey));
    // The scene is the same as for a normal new game; the game type and the tutorial flag are what
    // tell a take-over from it.
    EXPECT_EQ(core::CurrentGameType::get(), core::GameType::CEO_MODE);
    // The club's house starts with the founding story done.
    EXPECT_TRUE(club::GameMode_CEOHistory::ignoreTutorialHard);
    EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::CEO_CUSTOMIZE_MENU);
    EXPECT_TRUE(SaveGame::GetAllSavedGames().empty());
}

// The favourite-team chooser offers the initial teams; a team of them that never joins the
// league (as 129 does not) is still the favourite the title menu shows.
TEST_F(CeoMainMenuTest, TheTitleBannersShowTheFavouriteChosenAmongTheInitialTeams) {
    auto chosen = std::make_shared<DB::CCeo_List_Init_Teams_Data>();
    chosen->id = 129;
    chosen->real_licence = true;
    chosen->icon = DB::DbString("kyn_team_icon_Blue_bears");
    DB::DAO::Ceo_List_Init_Teams_Data->save(chosen, false);
    // The case depends on this: with no league team of id 129, the banners can find the icon
    // through the initial teams alone.
    ASSERT_EQ(DB::DAO::kyn_team_data->getByid(129), nullptr);
    const int stored = core::GameOptions::GetGeneralOptions().favouriteTeam;
    core::GameOptions::GetGeneralOptions().favouriteTeam = 129;

    engine::GameObject* root = engine::GameObject::create("Main Canvas");
    // Builds the title's panel in code on a bare object, without the GUI manager. Init() is then
    // called by hand, after the favourite is set, because the banners are filled there.
    layout::buildPanelMainMenu(*root);
    auto* menu = root->getComponent<ui::UIMainMenu>();
    engine::LogCapture log;
    menu->Init();
    core::GameOptions::GetGeneralOptions().favouriteTeam = stored;
    EXPECT_FALSE(log.containsPart("FAV TEAM IS NULL"));
    // Both banners must show the favourite, so a failure in one is not hidden by the other.
    for (engine::ui::Image* banner : {menu->banner1.get(), menu->banner2.get()}) {
        ASSERT_NE(banner, nullptr);
        ASSERT_NE(banner->sprite, nullptr);
        EXPECT_EQ(banner->sprite->name, "kyn_Team_Icons/kyn_team_icon_Blue_bears");
    }
}

TEST_F(CeoMainMenuTest, ThePanelMenuReusesItsBoxesAndNeedsARealAutoSaveToContinue) {
    engine::GameObject* root = engine::GameObject::create("Main Canvas");
    layout::buildPanelMainMenu(*root);
    auto* menu = root->getComponent<ui::UIMainMenu>();
    // The slots are put straight into the menu's list, with no files on disk. They must be there
    // before the new game panel opens and makes a box for each.
    for (int i = 0; i < 5; ++i) {
        SaveGameSlotData slot;
        slot.visualName = "Slot " + std::to_string(i + 1);
        menu->AllSavegameSlots.push_back(slot);
    }
    menu->Init();
    EXPECT_EQ(menu->actualPanel, ui::UIMainMenu::MenuPanel::Start);
    menu->menuStart->proManagerButton->onClick.invoke();
    EXPECT_EQ(menu->actualPanel, ui::UIMainMenu::MenuPanel::NewGame);
    ASSERT_EQ(menu->menuNewGame->spawnedboxes.size(), 5u);
    // None of the five is an auto-save, so Continue is off while Load, which takes any slot, is
    // on.
    EXPECT_FALSE(menu->menuNewGame->continuebutton->interactable());
    EXPECT_TRUE(menu->menuNewGame->loadGameButton->interactable());
    // Closed and opened again with a shorter list, so the panel fills its boxes a second time.
    menu->menuNewGame->Close();
    menu->AllSavegameSlots.resize(3);
    menu->menuStart->proManagerButton->onClick.invoke();
    const auto& boxes = menu->menuNewGame->spawnedboxes;
    ASSERT_EQ(boxes.size(), 5u);
    // The five boxes are kept: those with index 0 to 2 show the three slots left, and those with
    // index 3 and 4 are switched off and not destroyed.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(boxes[i]->gameObject().activeSelf(), i < 3) << i;
    EXPECT_EQ(boxes[2]->slotText->text(), "Slot 3");
    // An unnamed save is told by its player and the game's date, not the file's.
    SaveGameSlotData unnamed;
    unnamed.pawnName = "Alex";
    unnamed.gameTime = 40.25f;
    // Filled directly with a record whose visual name is empty: the text becomes "Alex" and the
    // long form of the date for game time 40.25.
    boxes[0]->Init(menu->menuNewGame.get(), unnamed);
    EXPECT_EQ(boxes[0]->slotText->text(),
              "Alex " + core::LocaleManager::formatDateLong(
                            core::ScheduleManager::GetTimeToDate(unnamed.gameTime)));
    // A record with an empty file name continues nothing.
    menu->menuNewGame->autoSaveSlotData = SaveGameSlotData{};
    menu->menuNewGame->OnContinueGame();
    EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::NONE);
}

TEST_F(CeoMainMenuTest, TheMenuWithTwoSlotsLooksAsStored) {
    // The slots have fixed names and dates, so the drawn texts are the same on each run.
    addTwoSlots();
    auto backend = engine::HeadlessBackend::create(480, 270);
    // The test needs a backend that really draws; without one it fails here and not at the
    // comparison.
    ASSERT_TRUE(backend && backend->drawing());
    // The same size as the backend's picture, and set before the menu is shown so that the layout
    // is made for it.
    engine::ui::Screen::setSize(480, 270);
    manager->ShowGUI(GUIType::CEO_MAIN_MENU);
    // Long enough for the reveal to end, so that the picture shows the menu at rest and not a
    // frame of its animation.
    frames(60);
    backend->setClearColor(engine::Color::black());
    // The canvas pass is what puts the interface into the capture, so it has to be added before
    // capture() is called.
    backend->addCanvasPass(engine::ui::collectCanvases);
    engine::Texture frame;
    ASSERT_TRUE(backend->capture(frame));
    expectMatchesReference(frame, fs::path(VANTARO_TEST_REFERENCE_DIR) / "ceo_main_menu.png");
}

}  // namespace

namespace {

TEST_F(CeoMainMenuTest, TheSettingsPanelLooksAsStored) {
    auto backend = engine::HeadlessBackend::create(960, 540);
    ASSERT_TRUE(backend && backend->drawing());
    // Larger than the menu's picture, and again equal to the backend's size. Set before open(),
    // which already lays out the menu.
    engine::ui::Screen::setSize(960, 540);
    ui::UICEOMainMenu* menu = open();
    ASSERT_NE(menu, nullptr);
    menu->optionsButton->onClick.invoke();
    // Counted from the click, so the settings panel has finished opening; open() had already run
    // the menu's own reveal.
    frames(60);
    backend->setClearColor(engine::Color::black());
    backend->addCanvasPass(engine::ui::collectCanvases);
    engine::Texture frame;
    ASSERT_TRUE(backend->capture(frame));
    expectMatchesReference(frame,
                           fs::path(VANTARO_TEST_REFERENCE_DIR) / "ceo_main_menu_settings.png");
}

}  // namespace
