#pragma once

// The club main menu's side panels (new game, load, settings) and the save box that the load
// list and the main panel's Continue use.

#include <vector>

#include "base/events/game_event.h"
#include "data/store/save_game_slot_data.h"
#include "engine/ui/widget_template.h"
#include "ui/club/main_menu/ceo_main_menu.h"

namespace ui {

// Raised after a save slot has been deleted.
class CEODeleteGameSlotEvent : public core::GameEvent {};

class UICEOMainMenuNewGame : public UICEOMainMenuBase {
  public:
    engine::Ref<engine::ui::Button> gameModeNormal;
    engine::Ref<engine::ui::Button> gameModeLicensed;
    engine::Ref<engine::ui::Button> gameModeTakeOver;

    void Init();
    // Saves the options and starts a new career.
    void OnClickGameModeNormal();
    // Saves the options and starts a career at the head of one of the league's clubs.
    void OnClickGameModeTakeOver();
    // The licensed content has no action.
    void OnClickGameModeLicensed() {}
    void Open() override;
    void Close() override;
};

// One save slot: its name, date and hour, and its load and delete buttons.
class UICEOMainMenuLoadingSaveGameBox : public engine::Component {
  public:
    static constexpr const char* kAutoSaveKey = "_ui_mainmenu_autosave";

    engine::Ref<engine::ui::Button> loadGameButton;
    engine::Ref<engine::ui::Button> deleteSaveGameButton;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> typeText;
    engine::Ref<engine::ui::Text> dateText;
    engine::Ref<engine::ui::Text> hourText;
    DB::SaveGameSlotData slotData;

    void Init(const DB::SaveGameSlotData& slot);
    void onEnable() override;
    void LoadGame();
    void DeleteSaveGame();

    // The name shown for a slot: the visual name, else the player's, with the auto-save mark.
    static std::string nameOf(const DB::SaveGameSlotData& slot);
};

class UICEOMainMenuLoading : public UICEOMainMenuBase {
  public:
    engine::Ref<engine::GameObject> anchor;
    engine::Ref<UICEOMainMenuLoadingSaveGameBox> saveGameBox;
    // What a copy of the template box is made from.
    engine::ui::WidgetTemplate saveGameBoxCopy;

    // Builds the list of every slot, newest first, from the template box.
    void Init();
    void Open() override;
    void Close() override;

    // The boxes made by Init that still exist, in list order.
    std::vector<UICEOMainMenuLoadingSaveGameBox*> boxes() const;

  private:
    std::vector<engine::Ref<UICEOMainMenuLoadingSaveGameBox>> boxes_;
};

}  // namespace ui
