/*
 * Declares a menu root and panels that it drives through one virtual interface: Init, Open and
 * Close. The root holds engine::Ref handles to its panels and passes itself to Init, so a panel
 * can ask it for another panel through a raw back pointer. Slot boxes are tied to the new-game
 * panel in the same way. The Ref members are public so that the layout can bind objects to them.
 */
#pragma once

// The title scene's panel menu: a start panel (game modes, options, exit), a new-game panel
// (continue the auto-save, the slot list, a new game after a confirmation) with its slot boxes,
// a slots panel and an options panel; and the row of links to the product's pages.

#include <memory>
#include <optional>
#include <vector>

#include "base/game_type.h"
#include "data/store/save_game_slot_data.h"
#include "engine/core/object.h"
#include "engine/ui/widget_template.h"

namespace engine::ui {
class Button;
class Image;
// A declaration is enough for MenuSprite: a std::shared_ptr may be copied and released while its
// type is incomplete.
class Sprite;
class Text;
}  // namespace engine::ui

namespace input {
// The handlers take the event by reference, so the full type is needed just where they are
// defined.
class InputDeviceChangedEvent;
}  // namespace input

namespace ui {

class TextZanth;
class UIMainMenu;

using MenuSprite = std::shared_ptr<const engine::ui::Sprite>;

// Common part of the panels: the back button, the parent and what the last Open handed over. It
// works without overrides, as UIMainMenuSlots shows.
class UIMainMenuPanel : public engine::Component {
  public:
    engine::Ref<engine::ui::Button> backButton;
    // Not owned, and null until Init. Methods test it before asking for another panel.
    UIMainMenu* parent = nullptr;
    MenuSprite sprite;
    // Set by Open and read once the player accepts a new game.
    core::GameType currentGameType = core::GameType::HISTORY;

    virtual void Init(UIMainMenu* parentMenu);
    virtual void Open(core::GameType gameType);
    // The form to override, since the one-argument Open ends here as well.
    virtual void Open(core::GameType gameType, MenuSprite handed);
    virtual void Close();
};

class UIMainMenuStart : public UIMainMenuPanel {
  public:
    engine::Ref<engine::ui::Button> managerButton;
    engine::Ref<engine::ui::Button> proManagerButton;
    engine::Ref<engine::ui::Button> ceoMatchButton;
    engine::Ref<engine::ui::Button> optionsButton;
    engine::Ref<engine::ui::Button> exitButton;
    engine::Ref<engine::ui::Text> applicationVersion;

    void Init(UIMainMenu* parentMenu) override;
    void OnManagerMode();
    void OnProManagerMode();
    void OnMatchMode();
    void OnCeoMatchMode();
    void OnOptions();
    void OnExit();
    void onDestroy() override;

  private:
    void onDeviceChanged(input::InputDeviceChangedEvent& e);
    // True while the handler is registered; it pairs one AddListener with one RemoveListener.
    bool listening_ = false;
};

class UIMainMenuSlotsBox;

class UIMainMenuNewGame : public UIMainMenuPanel {
  public:
    static constexpr const char* kUnfilteredSlotsError =
        "De momento no filtramos para tipo de gamesave porque hay build, restaurar esta linea y "
        "mirar bien como se setea el tipo de game, porque recibo partidas del modo ceo que son "
        "del tipo Historia";

    engine::Ref<TextZanth> gametype_name;
    engine::Ref<TextZanth> gameType_description;
    engine::Ref<engine::ui::Image> gameType_image;
    engine::Ref<engine::ui::Button> continuebutton;
    engine::Ref<engine::ui::Button> autoSaveButton;
    engine::Ref<engine::ui::Button> newGameButton;
    engine::Ref<engine::ui::Button> loadGameButton;
    // showList keeps this and descriptionPanel opposite: one active, the other not.
    engine::Ref<engine::GameObject> loadGamePanel;
    engine::Ref<engine::GameObject> descriptionPanel;
    // The sample row in the layout; Open hides it and makes rows from continueBoxCopy instead.
    engine::Ref<UIMainMenuSlotsBox> continueBoxBase;
    engine::ui::WidgetTemplate continueBoxCopy;
    engine::Ref<engine::GameObject> parentContainer;
    // Fetched anew by Open. It may hold a slot with an empty file name, which counts as no
    // auto-save.
    std::optional<DB::SaveGameSlotData> autoSaveSlotData;
    std::vector<DB::SaveGameSlotData> slots;
    // Paired with `slots` by index after Open. It can be longer than `slots`, in which case the
    // surplus boxes are inactive.
    std::vector<engine::Ref<UIMainMenuSlotsBox>> spawnedboxes;

    void Init(UIMainMenu* parentMenu) override;
    // This declaration hides the base's one-argument Open for calls made through this class, so
    // UIMainMenu passes both arguments.
    void Open(core::GameType gameType, MenuSprite handed) override;
    void OnContinueGame();
    void OnNewGame();
    void OnLoadGame();
    // Destroys the box's object; the caller must not use the box afterwards.
    void RemoveSlotBox(UIMainMenuSlotsBox* box);
    void onDestroy() override;

  private:
    void newGameAccepted();
    void showList(bool shown);
    void onDeviceChanged(input::InputDeviceChangedEvent& e);
    bool listening_ = false;
};

// Takes all its behaviour from the base: it opens, and its back button returns to Start.
class UIMainMenuSlots : public UIMainMenuPanel {};
class UIOptionPanelBase;

// The options groups (general, graphics, sound) as sub-panels, one open at a time, and the
// report form's button. Without a parent menu its back control only hides it.
class UIMainMenuOptions : public UIMainMenuPanel {
  public:
    engine::Ref<engine::GameObject> OptionsPanelListParent;
    std::vector<engine::Ref<UIOptionPanelBase>> optionPanels;
    engine::Ref<engine::ui::Button> graphicsButton;
    engine::Ref<engine::ui::Button> soundButton;
    engine::Ref<engine::ui::Button> generalButton;
    engine::Ref<engine::ui::Button> reportsButton;
    // Asks the player to pick a group; shown while no group is open. May be absent.
    engine::Ref<engine::GameObject> pickGroupPrompt;

    using UIMainMenuPanel::Open;
    void Init(UIMainMenu* parentMenu) override;
    // Overriding this form alone would hide the one-argument Open, which UIMainMenu::OpenPanel
    // calls on this class; the using declaration above keeps it reachable.
    void Open(core::GameType gameType, MenuSprite handed) override;
    // Saves the options.
    void Close() override;
    void CloseAll();
    void OpenGraphicsPanel();
    void OpenSoundPanel();
    void OpenGeneralPanel();
    void OpenReportsPanel();

  private:
    void refreshPrompt();
};

class UIMainMenuSlotsBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> slotText;
    engine::Ref<engine::ui::Button> loadButton;
    engine::Ref<engine::ui::Button> deleteButton;
    // Not owned; null until Init, and tested before the box asks to be removed.
    UIMainMenuNewGame* parent = nullptr;
    DB::SaveGameSlotData slotData;

    void Init(UIMainMenuNewGame* panel, const DB::SaveGameSlotData& slot);
    void OnContinue();
    void OnDelete();
};

// The links to the product's pages; each is a path under the web host.
class UIMainMenuNewsButton : public engine::Component {
  public:
    // The paths go to WebHost::page, which gives the full address. Click actions keep the bare
    // pointers, which works because these are string literals.
    static constexpr const char* kNewsPath = "/news";
    static constexpr const char* kForumsPath = "/community";
    static constexpr const char* kWebPath = "/";
    static constexpr const char* kTwitterPath = "/social/microblog";
    static constexpr const char* kFacebookPath = "/social/network";

    engine::Ref<engine::ui::Button> newsButton;
    engine::Ref<engine::ui::Button> forumsButton;
    engine::Ref<engine::ui::Button> webButton;
    engine::Ref<engine::ui::Button> twitterButton;
    engine::Ref<engine::ui::Button> facebookButton;

    void start() override;
    void OnNewsButton();
    void OnForumsButton();
    void OnWebButton();
    void OnTwitterButton();
    void OnFacebookButton();
};

class UIMainMenu : public engine::Component {
  public:
    // The values are explicit and None lies between real panels, so it can serve neither as a
    // count nor as an upper limit.
    enum class MenuPanel { Start = 0, Slots = 1, Options = 2, None = 3, NewGame = 4 };

    engine::Ref<engine::GameObject> MenuCamera;
    engine::Ref<UIMainMenuStart> menuStart;
    engine::Ref<UIMainMenuNewGame> menuNewGame;
    engine::Ref<UIMainMenuSlots> menuSlots;
    engine::Ref<UIMainMenuOptions> menuOptions;
    engine::Ref<engine::ui::Image> banner1;
    engine::Ref<engine::ui::Image> banner2;
    // The last panel requested through OpenPanel, or None. It decides whether a request is a
    // repeat and which panel ClosePanel closes.
    MenuPanel actualPanel = MenuPanel::None;
    bool initialized = false;
    // Read by the new-game panel at each Open that builds the slot list, so it has to be filled
    // before then.
    std::vector<DB::SaveGameSlotData> AllSavegameSlots;

    void Init();
    void OpenPanel(MenuPanel panel);
    void OpenPanel(MenuPanel panel, core::GameType gameType, MenuSprite handed);
    void ClosePanel(MenuPanel panel);
};

}  // namespace ui
