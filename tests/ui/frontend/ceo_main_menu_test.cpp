/*
 * Drives the career main menu from save files on disk to the opened panels, the started game and
 * the drawn picture. The fixture clears the save folders around each test and writes slots as a
 * file plus a record, and open() shows the menu and runs it past its reveal. Slots must be in
 * place before the menu is shown, because the tests expect its first state to reflect them. Panels
 * change through animations, so several tests count frames to tell a panel that is still hiding
 * from one that has gone. One test builds the older panel menu directly from its layout, without
 * the screen manager.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include "../../support/reference_image.h"
#include "../framework/screen_fixture.h"
#include "core/options/game_options.h"
#include "core/save/save_data_manager.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "engine/core/preferences.h"
#include "engine/platform/sdl_backend.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/selectable.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "ui/club/main_menu/ceo_main_menu.h"
#include "ui/club/main_menu/ceo_main_menu_panels.h"
#include "ui/frontend/main_menu.h"
#include "ui/layouts/frontend/main_menu_layout.h"

namespace {

namespace fs = std::filesystem;
using DB::SaveGame;
using DB::SaveGameSlotData;
using ui::GUIType;

// Builds the time in the machine's own zone, so the date and hour a box shows are the ones given
// here wherever the test runs. The C structure counts years from 1900 and months from 0: 5 March
// 2018 becomes year 118, month 2, day 5. The value -1 leaves it to mktime to find out whether
// summer time applies.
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

class CeoMainMenuTest : public ScreenTest {
  protected:
    void SetUp() override {
        // Old saves go before the base set-up starts anything that could read them.
        removeSaves();
        ScreenTest::SetUp();
    }
    void TearDown() override { removeSaves(); }
    static void removeSaves() {
        DB::ISaveDataManager* files = DB::SaveDataManager::Instance();
        // The error_code forms do not throw. A save folder that does not exist yet sets the code,
        // and the loop over it ends before its first pass.
        std::error_code ec;
        for (const std::string& folder : {files->GetSaveDataPath(), files->GetAutoSaveDataPath()})
            for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
                if (it->path().extension() == ".ksv") fs::remove(it->path(), ec);
    }
    // A save file with its slot record.
    void addSlot(const std::string& key, SaveGameSlotData slot, bool autoSave = false) {
        DB::ISaveDataManager* files = DB::SaveDataManager::Instance();
        fs::path folder = autoSave ? files->GetAutoSaveDataPath() : files->GetSaveDataPath();
        fs::create_directories(folder);
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before the record that names it is stored.
        std::ofstream(folder / (key + ".ksv")) << "save";
        slot.isAutoSave = autoSave;
        slot.filename = key;
        // The stored records are read, extended and written back as a whole; writing just the new
        // one would lose the slot added before it.
        DB::SaveSlots slots = SaveGame::GetSaveSlotsDictionary();
        slots[key] = slot;
        ASSERT_TRUE(SaveGame::SaveSaveSlotsDictionary(slots));
    }
    // The manual save is added first but is a day older than the auto-save, so a list in order of
    // insertion would differ from the expected one. The auto-save has no visual name, which makes
    // its box fall back to the pawn's name.
    void addTwoSlots() {
        SaveGameSlotData manual;
        manual.visualName = "Season <b>two</b>";
        manual.pawnName = "Ana";
        manual.lastModification = localTime(2018, 3, 4, 9, 30);
        addSlot("manual", manual);
        SaveGameSlotData automatic;
        automatic.pawnName = "Ana Ruiz";
        automatic.lastModification = localTime(2018, 3, 5, 14, 7);
        addSlot("auto_pro_mode", automatic, true);
    }
    ui::UICEOMainMenu* open() {
        manager->ShowGUI(GUIType::CEO_MAIN_MENU);
        // More frames than the reveal takes, so the main panel is open when the caller gets the
        // menu.
        engine::Runtime::get().runFrames(40);
        auto loaded = manager->LoadedScreens().find(GUIType::CEO_MAIN_MENU);
        return loaded == manager->LoadedScreens().end()
                   ? nullptr
                   : dynamic_cast<ui::UICEOMainMenu*>(loaded->second->screen.get());
    }
    static void frames(int count) { engine::Runtime::get().runFrames(count); }
};

// The screen is shown directly and not through open(), which would run past the moments checked
// here: the main panel is still closed after 15 frames and open after 25.
TEST_F(CeoMainMenuTest, WithoutSlotsContinueAndLoadAreOffAndTheMainPanelShowsAfterItsReveal) {
    manager->ShowGUI(GUIType::CEO_MAIN_MENU);
    auto* menu = dynamic_cast<ui::UICEOMainMenu*>(
        manager->LoadedScreens().at(GUIType::CEO_MAIN_MENU)->screen.get());
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->mainPanel->IsOpen());
    frames(15);
    EXPECT_FALSE(menu->mainPanel->IsOpen());
    frames(10);
    EXPECT_TRUE(menu->mainPanel->IsOpen());
    EXPECT_FALSE(menu->continueButton->interactable());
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
    // The newest save comes first, so box 0 is the auto-save of 5 March and box 1 the manual one
    // of 4 March.
    std::vector<ui::UICEOMainMenuLoadingSaveGameBox*> boxes = menu->loadingPanel->boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->nameText->text(), "Ana Ruiz (Auto-save)");
    EXPECT_EQ(boxes[0]->dateText->text(), "05/03/2018");
    EXPECT_EQ(boxes[0]->hourText->text(), "14:07");
    // A typed name is text, never mark-up.
    boxes[1]->nameText->richText = true;
    EXPECT_NE(boxes[1]->nameText->text(), "Season <b>two</b>");
    EXPECT_EQ(boxes[1]->nameText->text(), engine::ui::escapeRichText("Season <b>two</b>"));
    // Continue offers the newest save, the same one that heads the list.
    EXPECT_EQ(menu->continueBox->nameText->text(), "Ana Ruiz (Auto-save)");
    // The box the list is built from stays hidden and is not among the two counted above.
    EXPECT_FALSE(menu->loadingPanel->saveGameBox->gameObject().activeSelf());
}

TEST_F(CeoMainMenuTest, DeletingRefillsContinueAndTheLastDeletionTurnsItOff) {
    addTwoSlots();
    ui::UICEOMainMenu* menu = open();
    ASSERT_NE(menu, nullptr);
    menu->loadGameButton->onClick.invoke();
    frames(2);
    ASSERT_TRUE(menu->loadingPanel->IsOpen());
    // Deletes the newest save. Continue must then move on to the manual one, with its typed name
    // escaped as in the list.
    menu->loadingPanel->boxes()[0]->deleteSaveGameButton->onClick.invoke();
    frames(1);
    ASSERT_EQ(menu->loadingPanel->boxes().size(), 1u);
    EXPECT_EQ(menu->continueBox->nameText->text(),
              engine::ui::escapeRichText("Season <b>two</b>"));
    EXPECT_TRUE(menu->continueButton->interactable());
    // boxes() is asked again, because the list was refilled after the first deletion and box 0 is
    // now the other save.
    menu->loadingPanel->boxes()[0]->deleteSaveGameButton->onClick.invoke();
    frames(1);
    EXPECT_TRUE(menu->loadingPanel->boxes().empty());
    EXPECT_TRUE(SaveGame::GetAllSavedGames().empty());
    EXPECT_FALSE(menu->continueButton->interactable());
    // The load button stays usable while its panel is open, even though the list has become empty;
    // a menu opened without slots starts with it off.
    EXPECT_TRUE(menu->loadGameButton->interactable());
}

TEST_F(CeoMainMenuTest, SwitchingFromSettingsToLoadHidesWaitsAndStoresTheOptions) {
    addTwoSlots();
    ui::UICEOMainMenu* menu = open();
    ASSERT_NE(menu, nullptr);
    menu->optionsButton->onClick.invoke();
    frames(2);
    ASSERT_TRUE(menu->optionsPanel->IsOpen());
    // Removing the stored options first makes the final check meaningful: the key can be there
    // again only if leaving the panel saved them.
    engine::PlayerPrefs::DeleteKey(core::GameOptions::kPreferenceKey);
    menu->loadGameButton->onClick.invoke();
    frames(1);
    EXPECT_EQ(menu->optionsPanel->AnimatorController()->currentState(), "hide");
    // After 16 frames in all the old panel is still hiding and the new one waits. Five more frames
    // complete the change, so the two are not seen open together at either check.
    frames(15);
    EXPECT_TRUE(menu->optionsPanel->IsOpen());
    EXPECT_FALSE(menu->loadingPanel->IsOpen());
    frames(5);
    EXPECT_FALSE(menu->optionsPanel->IsOpen());
    EXPECT_TRUE(menu->loadingPanel->IsOpen());
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(core::GameOptions::kPreferenceKey));
}

TEST_F(CeoMainMenuTest, TheNormalNewGameStoresTheOptionsAndStartsAProCareerWithoutASlot) {
    ui::UICEOMainMenu* menu = open();
    ASSERT_NE(menu, nullptr);
    menu->newGameButton->onClick.invoke();
    frames(2);
    ASSERT_TRUE(menu->newGamePanel->IsOpen());
    // The licensed mode starts nothing: no scene is being loaded after its press.
    menu->newGamePanel->gameModeLicensed->onClick.invoke();
    EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::NONE);
    engine::PlayerPrefs::DeleteKey(core::GameOptions::kPreferenceKey);
    // The normal mode stores the options, sets the game type and begins loading the customize
    // scene, all before invoke returns, so no frame is run in between.
    menu->newGamePanel->gameModeNormal->onClick.invoke();
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(core::GameOptions::kPreferenceKey));
    EXPECT_EQ(core::CurrentGameType::get(), core::GameType::PRO_MODE);
    EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::CEO_CUSTOMIZE_MENU);
    // Starting a career writes no save yet.
    EXPECT_TRUE(SaveGame::GetAllSavedGames().empty());
}

TEST_F(CeoMainMenuTest, ThePanelMenuReusesItsBoxesAndNeedsARealAutoSaveToContinue) {
    engine::GameObject* root = engine::GameObject::create("Main Canvas");
    layout::buildPanelMainMenu(*root);
    auto* menu = root->getComponent<ui::UIMainMenu>();
    for (int i = 0; i < 5; ++i) {
        SaveGameSlotData slot;
        slot.visualName = "Slot " + std::to_string(i + 1);
        menu->AllSavegameSlots.push_back(slot);
    }
    // Init comes after the slots are filled in, so that the menu starts with the five records.
    menu->Init();
    EXPECT_EQ(menu->actualPanel, ui::UIMainMenu::MenuPanel::Start);
    menu->menuStart->proManagerButton->onClick.invoke();
    EXPECT_EQ(menu->actualPanel, ui::UIMainMenu::MenuPanel::NewGame);
    ASSERT_EQ(menu->menuNewGame->spawnedboxes.size(), 5u);
    // Five slots but no auto-save: loading is possible, continuing is not.
    EXPECT_FALSE(menu->menuNewGame->continuebutton->interactable());
    EXPECT_TRUE(menu->menuNewGame->loadGameButton->interactable());
    menu->menuNewGame->Close();
    // With fewer slots on the second opening the five boxes are kept. The first three are filled
    // again and the other two are switched off, so code walking spawnedboxes has to expect
    // inactive ones.
    menu->AllSavegameSlots.resize(3);
    menu->menuStart->proManagerButton->onClick.invoke();
    const auto& boxes = menu->menuNewGame->spawnedboxes;
    ASSERT_EQ(boxes.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(boxes[i]->gameObject().activeSelf(), i < 3) << i;
    EXPECT_EQ(boxes[2]->slotText->text(), "Slot 3");
    // A record with an empty file name continues nothing.
    menu->menuNewGame->autoSaveSlotData = SaveGameSlotData{};
    // Called directly, past the disabled button, to show that the method itself checks the record
    // as well.
    menu->menuNewGame->OnContinueGame();
    EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::NONE);
}

TEST_F(CeoMainMenuTest, TheMenuWithTwoSlotsLooksAsStored) {
    addTwoSlots();
    // The drawing backend and the screen get the same size before the menu is shown, so the layout
    // is worked out for the picture that is compared later.
    auto backend = engine::HeadlessBackend::create(480, 270);
    ASSERT_TRUE(backend && backend->drawing());
    engine::ui::Screen::setSize(480, 270);
    manager->ShowGUI(GUIType::CEO_MAIN_MENU);
    // Enough frames for the reveal to finish, so the captured picture does not show the menu
    // halfway in.
    frames(60);
    backend->setClearColor(engine::Color::black());
    // Adds the canvases to what the backend draws; without this pass the capture would hold just
    // the black background.
    backend->addCanvasPass(engine::ui::collectCanvases);
    engine::Texture frame;
    ASSERT_TRUE(backend->capture(frame));
    expectMatchesReference(frame, fs::path(VANTARO_TEST_REFERENCE_DIR) / "ceo_main_menu.png");
}

}  // namespace
