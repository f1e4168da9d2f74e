#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stack>
#include <string>
#include <vector>

#include "assets/resource_handle.h"
#include "base/story/story_types.h"
#include "base/ui/gui_type_fwd.h"
#include "base/util/enum_util.h"
#include "data/hub/table_fwd.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/graphic.h"
#include "input/pad_buttons.h"

namespace core {
class StateLockedEvent;
}  // namespace core

namespace ui {

class CanvasLoader;
class ColorHolderAsset;
class UIDialogueAnswer;
class UIDialogueBox;
class DialogueScreen;
class UIScreenBase;
class UICEOCommonHeroInfo;

// The screen manager of a game mode: loads every screen by its type onto a canvas of its own,
// keeps the loaded screens with the order they were loaded in and the stacked copies of the
// stackable types, and closes them again.
class GameMode_GUIManager : public engine::Component {
  public:
    static constexpr const char* kGenericCanvas = "Canvas/GUI_Generic_Canvas";
    static constexpr int kStackBase = 100;

    GameMode_GUIManager();

    // Listens to flow-state locks; ends one frame later.
    engine::Routine Init();
    // A cancel (Escape) that no widget takes is the back request, unless the pad controls.
    void start() override;
    void onDisable() override;
    void OnStateLocked(core::StateLockedEvent& e);

    // The canvas of the type (for a stackable type the copy with that stack id), loaded when it
    // is not; none for a type without an asset. A newly loaded screen is inactive, not open.
    CanvasLoader* GetGUI(GUIType guiType, const std::string& extra_stack_id = "");
    void ShowGUI(GUIType guiType);
    void ShowGUI(const std::vector<GUIType>& types);
    void DisableGUI(GUIType guiType);
    void DisableGUI(UIScreenBase* screen);
    void DisableGUI(const std::vector<GUIType>& types);
    bool IsStackableGUI(GUIType guiType) const;
    void ShowStackableGUI(GUIType guiType);
    void ShowStackableGUI(CanvasLoader* canvasLoader);
    void DisableStackableGUI(UIScreenBase* screen);
    static std::string GetStackableScreenId(GUIType guiType, const std::string& info);
    void RemoveFromLoadedScreenOrder(GUIType guiType);
    static void Dispose(engine::Component* component);
    engine::Routine cUnloader();
    // Closes the most recently loaded screen that the user may close.
    void CloseLastOpenedGUIRequest();
    // Back: the stacked copy drawn on top when one is open, else the last loaded closable
    // screen.
    void CloseTopScreenRequest();

    // Whether a screen of the type was shown and is still there (stacked copies not seen).
    bool IsScreenOpen(GUIType guiType) const;
    // Whether a screen of the type is loaded, shown or not.
    bool IsGUILoaded(GUIType guiType) const;
    // Like IsScreenOpen, a screen that was only fetched counts as not open.
    bool IsAnyScreenOpen(const std::vector<GUIType>& types) const;
    // Some open screen is not in `types` (any open screen when `types` is none or empty).
    bool IsAnyScreenOpenBut(const std::vector<GUIType>* types) const;
    bool IsAutoInputGUIOpen() const;
    bool hasToOpenAlert() const { return false; }

    // --- Story mode ---
    // The dialogue screen held since TALK_NPC was shown; none until then.
    engine::Ref<DialogueScreen> m_DialogueNPC;
    // Replaced by new empty lists each time TALK_NPC is shown.
    std::vector<engine::Ref<UIDialogueBox>> m_DialogueLeftList;
    std::vector<engine::Ref<UIDialogueBox>> m_DialogueRightList;
    engine::Ref<UIDialogueAnswer> m_dialogueAnswer;
    // The answer widgets whose objects DisableAnswers destroys; none until someone sets it.
    std::optional<std::vector<engine::Ref<engine::Component>>> m_dialogueAnswerList;
    // Destroys the objects of the listed answers that are still there; the list stays.
    void DisableAnswers();
    // Hands the current player controller the computer-use choice; nothing without a player.
    void PCUsageChangeClicked(core::PCUsageType usage);
    // Loads a type whose screen has no asset from a builder of its screen object (the story
    // screens); the screen already loaded for the type when there is one.
    CanvasLoader* LoadGUIFrom(GUIType guiType,
                              const std::function<void(engine::GameObject&)>& buildScreen);

    // --- Alerts (each fetches its screen, hands it the data and opens it, again when open) ---
    using AlertAnswer = std::function<void(bool ok)>;
    void ShowAlert(const std::string& title, const std::string& message, bool hasCancelButton,
                   AlertAnswer callback);
    void ShowSuperAlert(const std::string& title, const std::string& message, bool hasCancelButton,
                        const std::string& okText, const std::string& noText, AlertAnswer callback);
    void ShowCEOAlert(const std::string& title, const std::string& message, bool hasCancelButton,
                      AlertAnswer callback, AlertAnswer _cancelCallback);
    void ShowCEOAlert(const std::string& title, const std::string& message, bool hasCancelButton,
                      AlertAnswer callback, const std::string& messageExtra,
                      const std::string& acceptLocale, const std::string& cancelLocale);
    // On accept the club pays `itemCost` (whole units, truncated), then `callback` hears the
    // answer.
    void ShowPurchaseAlert(const std::string& objectName, float itemCost, AlertAnswer callback);
    void ShowCEOPurchaseAlert(const std::string& objectName, float itemCost, AlertAnswer callback) {
        ShowPurchaseAlert(objectName, itemCost, std::move(callback));
    }

    // --- The one hero information popup ---
    // Placed at the anchor's origin; none shows without it.
    engine::Ref<UICEOCommonHeroInfo> _existingCeoHeroInfo;
    void ShowCEOHeroInfo(const DB::CCeo_List_HeroesPtr& hero, engine::Transform* anchor);
    void HideCEOHeroInfo();

    // --- Focus, on the interface event system of the current game mode ---
    // Under gamepad control only: selects the object one frame later.
    void SetFocus(engine::GameObject* go);
    void ClearFocus();
    engine::GameObject* GetFocus() const;
    bool IsFocus(const engine::GameObject* go) const;
    void SetFirstFocus(engine::GameObject* go);
    void ClearFirstFocus();
    void ResetEventSystem();

    // --- Pad glyphs, one cache for all managers ---
    static input::ButtonJoystick GetButtonJoystick(input::ButtonsShortcuts buttonShortcut);
    static input::ButtonJoystick GetButtonNavTop(input::ButtonsNavTop buttonNavTop, bool left);
    // The glyph under Gui_Buttons/ANDROID/, kept once found; a missing one is looked up again.
    static std::shared_ptr<const engine::ui::Sprite> GetButtonSprite(input::ButtonJoystick key);
    static std::shared_ptr<const engine::ui::Sprite> GetButtonSprite(
        input::ButtonsShortcuts buttonShortcut);
    static std::shared_ptr<const engine::ui::Sprite> GetButtonSprite(
        input::ButtonsNavTop buttonNavTop, bool left);
    // Called by the input layer when the control switches between gamepad and pointer.
    static void ClearCache();
    // The glyphs come from the glyph source port (src/ui/framework/glyph_source_port.h).
    static constexpr const char* kGlyphFolder = "Gui_Buttons/ANDROID/";

    // --- Value-change pop-ups ---
    VANTARO_NESTED_ENUM(ValueChangetype, int, HUDMoney = 0, HUDRelation = 1, HUDRanking = 2,
                        GenericMoney = 3, MonitorMoney = 4, BadulakeMoney = 5);
    static constexpr float kValueChangeSeconds = 2;
    // Pops the signed amount over the positioner for two seconds of game time; nothing for an
    // amount of 0 or no positioner.
    void ShowValueChange(ValueChangetype changeType, engine::Transform* parentPositioner,
                         float amount);

    // --- Interface colours ---
    // The colour table (the game's interface colours unless set).
    std::shared_ptr<const ColorHolderAsset> ConversationColors;
    engine::Color GetGUIColor(const std::string& color_key);
    engine::Color GetPositiveColor() { return GetGUIColor("positive_result"); }
    engine::Color GetNegativeColor() { return GetGUIColor("negative_result"); }
    // From the negative (0 % and below) to the positive colour (100 % and above).
    engine::Color GetLerpColor(float percentage);
    // Eight hexadecimal digits, red, green, blue and alpha.
    std::string GetGUIColorHex(const std::string& color_key);

    // Read access for tests and the canvas pass.
    const std::map<GUIType, assets::TemplateHandle*>& ScreenResources() const {
        return ScreenResources_;
    }
    const std::map<GUIType, engine::Ref<CanvasLoader>>& LoadedScreens() const {
        return LoadedScreens_;
    }
    // The load order, oldest first.
    std::vector<GUIType> LoadedScreensOrder() const;
    const std::vector<engine::Ref<CanvasLoader>>& StackableOpenGUIs() const {
        return _stackableOpenGUIS;
    }
    int StackableGUICount() const { return stackableGUICount; }

  private:
    UIScreenBase* screenOf(CanvasLoader* loader) const;
    // The open stacked copy drawn over the others, if any.
    UIScreenBase* TopStackedScreen() const;
    template <class Screen>
    Screen* screenFor(GUIType guiType);
    engine::Routine UpdatingSelected(engine::Ref<engine::GameObject> go);
    engine::Routine cResetEventSystem();
    engine::Routine cShowValueChange(ValueChangetype changeType,
                                     engine::Ref<engine::GameObject> positioner, float amount);
    // Value-change pop-ups given back after use.
    std::vector<engine::Ref<engine::GameObject>> valueChangePool_;

    std::map<GUIType, assets::TemplateHandle*> ScreenResources_;
    std::map<GUIType, engine::Ref<CanvasLoader>> LoadedScreens_;
    std::vector<GUIType> LoadedScreensOrder_;  // a stack: the latest at the back
    std::vector<GUIType> _stackableGuitypes;
    std::vector<engine::Ref<CanvasLoader>> _stackableOpenGUIS;
    int stackableGUICount = kStackBase;
};

// The screen manager of the current game mode.
class UI {
  public:
    // None, with the error "Failed to access GUIManager", without a game mode or manager.
    static GameMode_GUIManager* Get();
};

// The interface colour of `key` from the screen manager; white without one.
engine::Color guiColor(const std::string& key);

}  // namespace ui
