/*
 * Runs the title menu: the root initialises its panels once and then shows them through OpenPanel,
 * which keeps the current one in actualPanel. The start panel's buttons ask the root for another
 * panel or load a scene, and a back button returns to Start through the same root. The new-game
 * panel turns save slots into reusable boxes, and loads a slot or starts a game. Init has to come
 * before Open, because it sets the parent pointer and the button actions. Those actions hold
 * engine::Ref handles and test them, so a click that outlives its panel does nothing.
 */
#include "ui/frontend/main_menu.h"

#include <algorithm>

#include "base/events/event_manager.h"
#include "base/ui/gui_type.h"
#include "characters/photocall.h"
#include "club/game_mode_ceo_history.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/localization/locale_manager.h"
#include "core/options/game_options.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "core/scene/world_info_game_mode.h"
#include "core/time/schedule_manager.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "data/world/init_teams.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/external_page.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "input/input_event_manager.h"
#include "input/input_events.h"
#include "ui/club/main_menu/web_host.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/locale_text.h"
#include "ui/framework/widgets/league_sprites.h"
#include "ui/frontend/loading.h"

namespace ui {

using core::GameType;
using engine::Ref;
using MenuPanel = UIMainMenu::MenuPanel;

namespace {

// Makes `action` the sole listener. Clearing first lets Init run again, as it does for a reused
// slot box, without one click acting twice. A null button is skipped, so a layout may leave one
// out.
void bindOnly(engine::ui::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.removeAllListeners();
    button->onClick.addListener(std::move(action));
}

// Null if the button or its image is missing. The pointer is shared, so the sprite stays alive
// while another panel shows it.
MenuSprite spriteOf(engine::ui::Button* button) {
    if (!button) return nullptr;
    auto* image = button->gameObject().getComponent<engine::ui::Image>();
    return image ? image->sprite : nullptr;
}

// Under gamepad control the focus goes to the button, else it is cleared.
void focusOrClear(engine::ui::Button* button) {
    GameMode_GUIManager* manager = UI::Get();
    if (!manager) return;
    // With a gamepad but no button, the present focus stays as it is.
    if (input::InputEventManager::IsGamePadControlled()) {
        if (button) manager->SetFocus(&button->gameObject());
    } else {
        manager->ClearFocus();
    }
}

// Local time, to the second. With a four-digit year the text has 19 characters (10 for the date, a
// space, 8 for the time), which fits the 32 bytes; strftime returns 0 if it does not fit, and the
// result is then empty.
std::string dateAndTime(std::chrono::system_clock::time_point when) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    char text[32];
    size_t length = std::strftime(text, sizeof text, "%d/%m/%Y %H:%M:%S", &parts);
    return std::string(text, length);
}

}  // namespace

// --- Panel base ---

void UIMainMenuPanel::Init(UIMainMenu* parentMenu) {
    parent = parentMenu;
    // The listener captures a handle and not `this`, since the handle tests false once the panel
    // is gone.
    Ref<UIMainMenuPanel> self(this);
    bindOnly(backButton.get(), [self] {
        if (self) self->Close();
    });
    // Panels start hidden and are shown by Open.
    gameObject().setActive(false);
}

// Calls the virtual two-argument form, so a panel that overrides that form gets its own version
// run from here too.
void UIMainMenuPanel::Open(GameType gameType) {
    Open(gameType, nullptr);
}

// Type and sprite are stored before the object is activated. A null sprite replaces the one from
// the last opening.
void UIMainMenuPanel::Open(GameType gameType, MenuSprite handed) {
    sprite = std::move(handed);
    currentGameType = gameType;
    gameObject().setActive(true);
}

// Goes back to Start, then hides. From the new-game panel, actualPanel changes from NewGame to
// Start and the start panel is opened before this object goes inactive. Without a parent the panel
// is just hidden.
void UIMainMenuPanel::Close() {
    if (parent) parent->OpenPanel(MenuPanel::Start, GameType::HISTORY, nullptr);
    gameObject().setActive(false);
}

// --- Start ---

void UIMainMenuStart::Init(UIMainMenu* parentMenu) {
    UIMainMenuPanel::Init(parentMenu);
    Ref<UIMainMenuStart> self(this);
    // Turns a member function into a click action that tests the handle before the call.
    auto on = [self](void (UIMainMenuStart::*action)()) {
        return [self, action] {
            if (self) (self.get()->*action)();
        };
    };
    bindOnly(managerButton.get(), on(&UIMainMenuStart::OnManagerMode));
    bindOnly(proManagerButton.get(), on(&UIMainMenuStart::OnProManagerMode));
    bindOnly(ceoMatchButton.get(), on(&UIMainMenuStart::OnCeoMatchMode));
    bindOnly(optionsButton.get(), on(&UIMainMenuStart::OnOptions));
    bindOnly(exitButton.get(), on(&UIMainMenuStart::OnExit));
    if (applicationVersion)
        applicationVersion->setPlainText(core::World_Info_GameMode::GetBuildVersion());
    // The test is needed here because focusOrClear clears the focus when no gamepad is in use.
    if (input::InputEventManager::IsGamePadControlled()) focusOrClear(managerButton.get());
    // Keeps a second Init from registering the handler again, which would run it twice for one
    // change of device.
    if (!listening_) {
        core::GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(
            this, &UIMainMenuStart::onDeviceChanged);
        listening_ = true;
    }
}

void UIMainMenuStart::onDeviceChanged(input::InputDeviceChangedEvent&) {
    focusOrClear(managerButton.get());
}

// The event manager was given `this`, so the registration must end before the object does.
void UIMainMenuStart::onDestroy() {
    if (listening_)
        core::GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
            this, &UIMainMenuStart::onDeviceChanged);
    listening_ = false;
}

// The button's own picture goes along and becomes the image in the new-game panel's header.
void UIMainMenuStart::OnManagerMode() {
    if (parent)
        parent->OpenPanel(MenuPanel::NewGame, GameType::CEO_MODE, spriteOf(managerButton.get()));
}

void UIMainMenuStart::OnProManagerMode() {
    if (parent)
        parent->OpenPanel(MenuPanel::NewGame, GameType::PRO_MODE, spriteOf(proManagerButton.get()));
}

void UIMainMenuStart::OnCeoMatchMode() {
    // Set before the load is requested, so the type is already CEO_MATCH when the scene starts.
    core::GameMode_DataManager::setGameType(GameType::CEO_MATCH);
    core::SceneLoader::LoadScene(core::SceneType::CEO_MATCH);
}

void UIMainMenuStart::OnMatchMode() {
    core::SceneLoader::LoadScene(core::SceneType::MOC);
}

void UIMainMenuStart::OnOptions() {
    if (parent) parent->OpenPanel(MenuPanel::Options, GameType::HISTORY, nullptr);
}

void UIMainMenuStart::OnExit() {
    engine::Runtime::get().requestQuit();
}

// --- New game ---

void UIMainMenuNewGame::Init(UIMainMenu* parentMenu) {
    UIMainMenuPanel::Init(parentMenu);
    Ref<UIMainMenuNewGame> self(this);
    auto on = [self](void (UIMainMenuNewGame::*action)()) {
        return [self, action] {
            if (self) (self.get()->*action)();
        };
    };
    bindOnly(continuebutton.get(), on(&UIMainMenuNewGame::OnContinueGame));
    // Shares its action with the continue button: both load autoSaveSlotData.
    bindOnly(autoSaveButton.get(), on(&UIMainMenuNewGame::OnContinueGame));
    bindOnly(newGameButton.get(), on(&UIMainMenuNewGame::OnNewGame));
    bindOnly(loadGameButton.get(), on(&UIMainMenuNewGame::OnLoadGame));
    // Drops the handles without destroying a box; Open makes boxes as slots need them.
    spawnedboxes.clear();
    if (input::InputEventManager::IsGamePadControlled()) focusOrClear(newGameButton.get());
    if (!listening_) {
        core::GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(
            this, &UIMainMenuNewGame::onDeviceChanged);
        listening_ = true;
    }
}

void UIMainMenuNewGame::onDeviceChanged(input::InputDeviceChangedEvent&) {
    focusOrClear(newGameButton.get());
}

void UIMainMenuNewGame::onDestroy() {
    if (listening_)
        core::GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
            this, &UIMainMenuNewGame::onDeviceChanged);
    listening_ = false;
}

// The list and the description take turns: showing one hides the other.
void UIMainMenuNewGame::showList(bool shown) {
    if (loadGamePanel) loadGamePanel->setActive(shown);
    if (descriptionPanel) descriptionPanel->setActive(!shown);
}

// Sets up heading, picture, buttons and slot list for one game type. Boxes are kept between
// openings and paired by index: box i shows slots[i], and a box is made just for an index that has
// none.
void UIMainMenuNewGame::Open(GameType gameType, MenuSprite handed) {
    // Moves `handed` into the `sprite` member, so from here on `handed` is null and `sprite` is
    // the one to read.
    UIMainMenuPanel::Open(gameType, std::move(handed));
    std::string title, description;
    // PRO_MODE and CEO_MODE have fixed keys; another type gets the text of enumName followed by
    // "_title" and "_description".
    if (gameType == GameType::PRO_MODE) {
        title = "_main_menu_pro_mode_title";
        description = "_main_menu_pro_mode_description";
    } else if (gameType == GameType::CEO_MODE) {
        title = "_main_menu_ceo_mode_title";
        description = "_main_menu_ceo_mode_description";
    } else {
        title = std::string(enumName(gameType)) + "_title";
        description = std::string(enumName(gameType)) + "_description";
    }
    if (gametype_name) gametype_name->SetKeyLabel(title);
    if (gameType_description) gameType_description->SetKeyLabel(description);
    if (gameType_image) gameType_image->sprite = sprite;
    // A match shows its description alone: the auto-save lookup and the slot boxes below are
    // passed over.
    if (gameType == GameType::MATCH_MODE) {
        if (continuebutton) continuebutton->setInteractable(false);
        if (loadGameButton) loadGameButton->setInteractable(false);
        showList(false);
        return;
    }
    autoSaveSlotData = DB::SaveGame::GetAutosaveData(gameType);
    // An auto-save counts when a slot was found and it has a file name. OnContinueGame makes the
    // same test before loading.
    const bool canContinue = autoSaveSlotData && !autoSaveSlotData->filename.empty();
    if (continuebutton) continuebutton->setInteractable(canContinue);
    if (autoSaveButton) autoSaveButton->setInteractable(canContinue);
    if (loadGameButton) loadGameButton->setInteractable(true);
    showList(false);

    // Hides the boxes of the last opening; Init shows those that get a slot again. With three
    // boxes and now two slots, the third stays hidden, ready for later use.
    for (const auto& box : spawnedboxes)
        if (box) box->gameObject().setActive(false);
    // A copy: a change to the menu's list shows up here at the next Open.
    slots = parent ? parent->AllSavegameSlots : std::vector<DB::SaveGameSlotData>{};
    engine::Log::error(kUnfilteredSlotsError);

    // The layout's sample box is not one of spawnedboxes and would otherwise appear as a row
    // without a save.
    if (continueBoxBase) continueBoxBase->gameObject().setActive(false);
    engine::GameObject* container = parentContainer.get();
    for (size_t i = 0; i < slots.size(); ++i) {
        // Null past the end of the vector and also for a handle whose box has been destroyed.
        UIMainMenuSlotsBox* box = i < spawnedboxes.size() ? spawnedboxes[i].get() : nullptr;
        if (!box) {
            if (!container) break;
            engine::GameObject* copy = continueBoxCopy.instantiate(container->transform());
            box = copy ? copy->getComponentInChildren<UIMainMenuSlotsBox>(true) : nullptr;
            if (!box) break;
            copy->setName("UIMainMenuSlotsBox");
            // A dead handle is replaced in place, which keeps box i paired with slots[i].
            if (i < spawnedboxes.size())
                spawnedboxes[i] = Ref<UIMainMenuSlotsBox>(box);
            else
                spawnedboxes.emplace_back(box);
        }
        box->Init(this, slots[i]);
    }
}

void UIMainMenuNewGame::OnContinueGame() {
    if (autoSaveSlotData && !autoSaveSlotData->filename.empty())
        DB::SaveGame::LoadSlot(*autoSaveSlotData);
}

// Switches between list and description. If there is no list object, this counts as hidden and the
// description is turned off.
void UIMainMenuNewGame::OnLoadGame() {
    showList(!(loadGamePanel && loadGamePanel->activeSelf()));
}

void UIMainMenuNewGame::OnNewGame() {
    GameMode_GUIManager* manager = UI::Get();
    if (!manager) return;
    // The answer comes through a callback, and the panel may be gone by then. A refusal changes
    // nothing.
    Ref<UIMainMenuNewGame> self(this);
    manager->ShowSuperAlert("_ui_mainmenu_alert_new_game_title",
                            "_ui_mainmenu_alert_new_game_message", true,
                            "_ui_mainmenu_alert_new_game_okbutton",
                            "_ui_mainmenu_alert_new_game_nobutton", [self](bool accepted) {
                                if (accepted && self) self->newGameAccepted();
                            });
}

// Starts the type that Open last stored in currentGameType.
void UIMainMenuNewGame::newGameAccepted() {
    core::GameOptions::Save();
    // Cleared first, so that the true set by an earlier CEO start does not carry over to another
    // mode.
    club::GameMode_CEOHistory::ignoreTutorialHard = false;
    if (currentGameType == GameType::CEO_MODE) {
        club::GameMode_CEOHistory::ignoreTutorialHard = true;
        // A game of its own: reset and typed as every new game, then the first house.
        Loading::Show();
        DB::SaveGame::Reset();
        DB::DAO::Clean();
        DB::SaveGame::DestroyDatabasePersistor();
        DB::SaveGame::SetGameID("");
        core::CurrentGameType::set(GameType::CEO_MODE);
        // Comes last: the old game's data is dropped and the type is CEO_MODE before the scene is
        // requested.
        core::SceneLoader::LoadScene(core::SceneType::HOUSE_CEO_1);
    } else if (currentGameType == GameType::MATCH_MODE) {
        if (GameMode_GUIManager* manager = UI::Get())
            manager->ShowGUI(GUIType::MATCH_MODE_TEAM_SELECTOR);
    } else {
        // PRO_MODE, for example, takes this path.
        DB::SaveGame::CreateNewGame(currentGameType);
    }
}

// The handle goes before the object, so no dead entry is left behind. Boxes after it move down:
// with boxes 0, 1 and 2, removing 1 puts box 2 at index 1, and the next Open assigns slots anew.
void UIMainMenuNewGame::RemoveSlotBox(UIMainMenuSlotsBox* box) {
    std::erase_if(spawnedboxes, [box](const Ref<UIMainMenuSlotsBox>& b) { return b.get() == box; });
    if (box) engine::destroy(&box->gameObject());
}

// --- Slot box ---

void UIMainMenuSlotsBox::Init(UIMainMenuNewGame* panel, const DB::SaveGameSlotData& slot) {
    parent = panel;
    // The box has its own copy, so it does not depend on the panel's vector, which Open replaces.
    slotData = slot;
    // A visualName is used as it is. Without one the text is pawnName, a space and a time: a
    // gameTime of 0 or more becomes a long date, while -1 leads to lastModification.
    std::string text = slot.visualName;
    // An unnamed save is told by its player and the game's date, else the file's time.
    if (text.empty())
        text = slot.pawnName + " " +
               (slot.gameTime >= 0 ? core::LocaleManager::formatDateLong(
                                         core::ScheduleManager::GetTimeToDate(slot.gameTime))
                                   : dateAndTime(slot.lastModification));
    if (slotText) slotText->setPlainText(text);
    Ref<UIMainMenuSlotsBox> self(this);
    bindOnly(loadButton.get(), [self] {
        if (self) self->OnContinue();
    });
    bindOnly(deleteButton.get(), [self] {
        if (self) self->OnDelete();
    });
    gameObject().setActive(true);
}

void UIMainMenuSlotsBox::OnContinue() {
    DB::SaveGame::LoadSlot(slotData);
}

void UIMainMenuSlotsBox::OnDelete() {
    // The save is deleted first because this needs slotData; RemoveSlotBox destroys the box's
    // object and so comes last.
    DB::SaveGame::DeleteSlot(&slotData);
    if (parent) parent->RemoveSlotBox(this);
}

// --- Links ---

void UIMainMenuNewsButton::start() {
    // The captured pointer refers to a string literal and stays valid. The address is asked for at
    // the click, not at start, and an empty one opens nothing.
    auto page = [](const char* path) {
        return [path] {
            std::string url = WebHost::page(path);
            if (!url.empty()) engine::ExternalPage::open(url);
        };
    };
    bindOnly(newsButton.get(), page(kNewsPath));
    bindOnly(forumsButton.get(), page(kForumsPath));
    bindOnly(webButton.get(), page(kWebPath));
    bindOnly(twitterButton.get(), page(kTwitterPath));
    bindOnly(facebookButton.get(), page(kFacebookPath));
}

void UIMainMenuNewsButton::OnNewsButton() {
    engine::ExternalPage::open(WebHost::page(kNewsPath));
}
void UIMainMenuNewsButton::OnForumsButton() {
    engine::ExternalPage::open(WebHost::page(kForumsPath));
}
void UIMainMenuNewsButton::OnWebButton() {
    engine::ExternalPage::open(WebHost::page(kWebPath));
}
void UIMainMenuNewsButton::OnTwitterButton() {
    engine::ExternalPage::open(WebHost::page(kTwitterPath));
}
void UIMainMenuNewsButton::OnFacebookButton() {
    engine::ExternalPage::open(WebHost::page(kFacebookPath));
}

// --- The root ---

void UIMainMenu::Init() {
    // The panels are set up once; the steps after this block run on each call and bring the menu
    // back to Start.
    if (!initialized) {
        if (menuStart) menuStart->Init(this);
        if (menuNewGame) menuNewGame->Init(this);
        if (menuSlots) menuSlots->Init(this);
        if (menuOptions) menuOptions->Init(this);
        initialized = true;
    }
    // Needed when Init runs again: with actualPanel still at Start, OpenPanel would treat the call
    // as a repeat and open nothing.
    actualPanel = MenuPanel::None;
    OpenPanel(MenuPanel::Start, GameType::HISTORY, nullptr);
    characters::Photocall::Reset();
    // The favourite-team chooser offers the initial teams: the stored id is one of theirs (the
    // league's own teams are numbered apart, and some initial teams never join the league).
    const int favourite = core::GameOptions::GetFavouriteTeam();
    DB::CCeo_List_Init_Teams_DataPtr team = DB::DAO::Ceo_List_Init_Teams_Data->getByid(favourite);
    if (!team) {
        engine::Log::warning("FAV TEAM IS NULL " + std::to_string(favourite));
        return;
    }
    for (engine::ui::Image* banner : {banner1.get(), banner2.get()}) {
        if (!banner) continue;
        // The handle covers a banner that is destroyed before its icon arrives.
        DB::CCeo_List_Init_Teams_DataDAO::getTeamIcon(
            *team,
            [target = engine::Ref<engine::ui::Image>(banner)](int, DB::LeagueSpritePtr logo) {
                if (target) target->sprite = widgets::toSprite(logo);
            });
    }
}

void UIMainMenu::OpenPanel(MenuPanel panel) {
    OpenPanel(panel, GameType::HISTORY, nullptr);
}

void UIMainMenu::OpenPanel(MenuPanel panel, GameType gameType, MenuSprite handed) {
    // A request for the current panel resets the state to None and opens nothing, so the request
    // after that opens it again.
    if (panel == actualPanel) {
        actualPanel = MenuPanel::None;
        return;
    }
    // The previous panel is not hidden here; hiding is done by the panels' Close. The start panel
    // therefore stays visible beside the one it opens.
    actualPanel = panel;
    switch (panel) {
        case MenuPanel::Start:
            if (menuStart) menuStart->Open(gameType);
            break;
        case MenuPanel::Slots:
            if (menuSlots) menuSlots->Open(gameType);
            break;
        case MenuPanel::Options:
            if (menuOptions) menuOptions->Open(gameType);
            break;
        case MenuPanel::NewGame:
            if (menuNewGame) menuNewGame->Open(gameType, std::move(handed));
            break;
        case MenuPanel::None:
            break;
    }
}

// The panel to close comes from actualPanel; the argument is not read.
void UIMainMenu::ClosePanel(MenuPanel) {
    switch (actualPanel) {
        case MenuPanel::Start:
            if (menuStart) menuStart->Close();
            break;
        case MenuPanel::Slots:
            if (menuSlots) menuSlots->Close();
            break;
        case MenuPanel::Options:
            if (menuOptions) menuOptions->Close();
            break;
        case MenuPanel::NewGame:
            if (menuNewGame) menuNewGame->Close();
            break;
        case MenuPanel::None:
            break;
    }
    // Has to follow the switch, because the base Close calls OpenPanel. Closing NewGame sets Start
    // there and None here, so a later request for Start is not taken as a repeat.
    actualPanel = MenuPanel::None;
}

}  // namespace ui
