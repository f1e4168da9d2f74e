/*
 * Runs the New game and Load panels and the boxes that each stand for one save. A mode button
 * stores the options, sets the tutorial flag and then creates the game. The Load panel reads the
 * slots once in Init and gives each box a copy of its slot, after which the box loads or deletes
 * that save without going back to the panel. Both panels take the pad when they open and hand it
 * back to the menu when they close.
 */
#include "ui/club/main_menu/ceo_main_menu_panels.h"

#include <ctime>

#include "base/events/event_manager.h"
#include "club/game_mode_ceo_history.h"
#include "core/localization/locale_manager.h"
#include "core/options/game_options.h"
#include "core/save/save_game.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "ui/console/console_pad_box_shortcuts.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/toolkit/scroll_list_rows.h"

namespace ui {

using engine::Ref;

namespace {

// The local time of a slot's last change in a strftime form.
std::string localTime(std::chrono::system_clock::time_point when, const char* format) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    // The forms used here give 10 characters for the date and 5 for the hour. strftime returns 0
    // when the text does not fit, so a much longer form would give an empty string.
    char text[32];
    size_t length = std::strftime(text, sizeof text, format, &parts);
    return std::string(text, length);
}

// Clearing first keeps a single action on the button however often this runs. It also drops
// listeners that others have added, so those have to be attached afterwards.
void rebind(engine::ui::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.removeAllListeners();
    button->onClick.addListener(std::move(action));
}

}  // namespace

// --- New game ---

void UICEOMainMenuNewGame::Init() {
    // All buttons are cleared before any is hooked up, so a second Init does not make one click
    // start two games. Each button may be absent.
    if (gameModeNormal) gameModeNormal->onClick.removeAllListeners();
    if (gameModeLicensed) gameModeLicensed->onClick.removeAllListeners();
    if (gameModeTakeOver) gameModeTakeOver->onClick.removeAllListeners();
    if (gameModeNormal)
        gameModeNormal->onClick.addListener(this, &UICEOMainMenuNewGame::OnClickGameModeNormal);
    if (gameModeLicensed)
        gameModeLicensed->onClick.addListener(this, &UICEOMainMenuNewGame::OnClickGameModeLicensed);
    if (gameModeTakeOver)
        gameModeTakeOver->onClick.addListener(this, &UICEOMainMenuNewGame::OnClickGameModeTakeOver);
}

void UICEOMainMenuNewGame::OnClickGameModeNormal() {
    core::GameOptions::Save();
    // The flag is static and outlives the panel, so it is reset here in case a take-over career
    // set it earlier. It has to be in place before the game is created.
    club::GameMode_CEOHistory::ignoreTutorialHard = false;
    DB::SaveGame::CreateNewGame(core::GameType::PRO_MODE);
}

void UICEOMainMenuNewGame::OnClickGameModeTakeOver() {
    core::GameOptions::Save();
    // The club's founding story is not this career's: its house starts with the story done.
    club::GameMode_CEOHistory::ignoreTutorialHard = true;
    DB::SaveGame::CreateNewGame(core::GameType::CEO_MODE);
}

void UICEOMainMenuNewGame::Open() {
    UICEOMainMenuBase::Open();
    SetActiveConsolePads(true);
}

// The panel gives up its own pad before the menu's pad is switched on, so the two do not both
// react to input.
void UICEOMainMenuNewGame::Close() {
    SetActiveConsolePads(false);
    UICEOMainMenuBase::Close();
    if (UICEOMainMenu* menu = activeMenu()) menu->SetConsolePadActive(true);
}

// --- The save box ---

std::string UICEOMainMenuLoadingSaveGameBox::nameOf(const DB::SaveGameSlotData& slot) {
    // The visual name wins and the pawn name is the fallback. An autosave with only the pawn name
    // "Ana" reads "Ana (...)", with the localized autosave word in the brackets.
    std::string name = slot.visualName.empty() ? slot.pawnName : slot.visualName;
    if (slot.isAutoSave) name += " (" + core::LocaleManager::getLiteral(kAutoSaveKey) + ")";
    return name;
}

void UICEOMainMenuLoadingSaveGameBox::Init(const DB::SaveGameSlotData& slot) {
    slotData = slot;
    // The names are the player's own text, never mark-up.
    if (nameText) nameText->setPlainText(nameOf(slot));
    if (dateText) dateText->setPlainText(localTime(slot.lastModification, "%d/%m/%Y"));
    if (hourText) hourText->setPlainText(localTime(slot.lastModification, "%H:%M"));
    if (typeText) typeText->setText("");
}

void UICEOMainMenuLoadingSaveGameBox::onEnable() {
    // The actions hold a Ref and test it, so a click that arrives after the box is gone does
    // nothing.
    Ref<UICEOMainMenuLoadingSaveGameBox> self(this);
    rebind(loadGameButton.get(), [self] {
        if (self) self->LoadGame();
    });
    rebind(deleteSaveGameButton.get(), [self] {
        if (self) self->DeleteSaveGame();
    });
}

void UICEOMainMenuLoadingSaveGameBox::LoadGame() {
    DB::SaveGame::LoadSlot(slotData);
}

void UICEOMainMenuLoadingSaveGameBox::DeleteSaveGame() {
    // The event goes out after the slot is deleted, so listeners that read the saves again do so
    // after the deletion. The box destroys its own object last, because it is still running on it
    // until then.
    DB::SaveGame::DeleteSlot(&slotData);
    core::GameMode_EventManager::TriggerEvent(CEODeleteGameSlotEvent());
    engine::destroy(&gameObject());
}

// --- Load ---

void UICEOMainMenuLoading::Init() {
    auto* pad = gameObject().getComponent<ConsolePadNavigation>();
    // The pad stays off while the boxes are made and comes back at the end, so it does not
    // navigate a half-built list.
    if (pad) pad->SetConsolePadActive(false);
    std::vector<DB::SaveGameSlotData> slots = DB::SaveGame::GetAllSavedGames();
    // The copies go beside the template box, or into the rows of a scrolling list.
    engine::Transform* parent =
        saveGameBox ? saveGameBox->transform().parent() : &gameObject().transform();
    // The panel's own template has priority; the list's row is used only when that template is not
    // set.
    const engine::ui::WidgetTemplate* copies = &saveGameBoxCopy;
    if (auto* list = gameObject().getComponentInChildren<toolkit::ScrollListRows>(true);
        list && list->content && !saveGameBoxCopy) {
        parent = &list->content->transform();
        copies = &list->row;
    }
    auto* group = gameObject().getComponentInChildren<ConsolePadBoxShortcutsGroup>(true);
    for (size_t i = 0; i < slots.size(); ++i) {
        engine::GameObject* copy = parent ? copies->instantiate(*parent) : nullptr;
        auto* box =
            copy ? copy->getComponentInChildren<UICEOMainMenuLoadingSaveGameBox>(true) : nullptr;
        // The same template serves every slot, so if one copy has no box the later ones would have
        // none either, and the loop ends.
        if (!box) break;
        copy->setActive(true);
        box->Init(slots[i]);
        boxes_.emplace_back(box);
        auto* shortcuts = copy->getComponentInChildren<ConsolePadBoxShortcuts>(true);
        // A box that already has a group is left alone, so it is not registered twice.
        if (shortcuts && group && !shortcuts->Group()) {
            shortcuts->_group = engine::Ref<ConsolePadBoxShortcutsGroup>(group);
            group->AddBoxShortcuts(shortcuts);
        }
        // The first box starts out selected, so the pad has a target at once.
        if (i == 0 && shortcuts) shortcuts->CheckSelected(true);
    }
    if (saveGameBox) saveGameBox->gameObject().setActive(false);
    if (pad) pad->SetConsolePadActive(true);
}

std::vector<UICEOMainMenuLoadingSaveGameBox*> UICEOMainMenuLoading::boxes() const {
    std::vector<UICEOMainMenuLoadingSaveGameBox*> out;
    // Deleted boxes keep their entry in boxes_. The second test also leaves out a box whose
    // destruction is requested but not yet carried out.
    for (const auto& box : boxes_)
        if (box && !box->gameObject().destroyRequested()) out.push_back(box.get());
    return out;
}

void UICEOMainMenuLoading::Open() {
    UICEOMainMenuBase::Open();
    SetActiveConsolePads(true);
}

void UICEOMainMenuLoading::Close() {
    SetActiveConsolePads(false);
    UICEOMainMenuBase::Close();
    if (UICEOMainMenu* menu = activeMenu()) menu->SetConsolePadActive(true);
}

}  // namespace ui
