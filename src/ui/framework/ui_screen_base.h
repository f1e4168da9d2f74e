#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "assets/ts_sorting_layers.h"
#include "base/ui/gui_type.h"
#include "base/util/enum_util.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/animator.h"
#include "engine/ui/selectable.h"

namespace input {
class InputDeviceChangedEvent;
}  // namespace input

namespace ui {

class GameMode_GUIManager;

// The base of every screen: what the screen manager needs to place it on its own canvas, and
// the open and close sequences all screens share.
class UIScreenBase : public engine::Component, public engine::ui::AnimationEventReceiver {
  public:
    VANTARO_NESTED_ENUM(ESortingLayer, int, Default = 0, GUI_World = 1, GUI_HUD = 2,
                        GUI_contextual_Menu = 3, GUI_Popups = 4, GUI_Screens = 5, GUI_Alerts = 6,
                        GUI_Tooltips = 7, GUI_Loading = 8, GUI_World_FX = 9, GUI_HUD_FX = 10,
                        GUI_contextual_Menu_FX = 11, GUI_Popups_FX = 12, GUI_Screens_FX = 13,
                        GUI_Alerts_FX = 14, GUI_Tooltips_FX = 15);

    static constexpr const char* kOpenSound = "GUI/marvek_audio_fx_popup_info";

    // Asset fields.
    ESortingLayer sortingLayerEnum = ESortingLayer::Default;
    assets::SortingLayerHandle sortingLayer = assets::TSSortingLayers::Default();
    int orderInLayer = 1;
    int canvasScaleWidth = 1920;
    int canvasScaleHeight = 1080;
    float screenMatch = 0;
    bool isUISizeFixed = false;
    bool hasOnOpenSound = false;
    std::string openClipOverride;
    bool hasSceneSpecialMusic = false;
    std::string screenSecondaryMusic;
    bool UserCanCloseIt = false;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Animator> animator;
    engine::Ref<engine::GameObject> defaultFocusRoot;
    engine::Ref<engine::GameObject> previousFocus;
    GUIType guiType = GUIType::NONE;

    // The open sequence.
    virtual void Open();
    virtual void FillData() = 0;
    virtual void ShowData() = 0;
    virtual void AfterOpen() {}
    // Runs each time the screen manager shows the screen's type, after the open sequence.
    virtual void OnShown(GameMode_GUIManager&) {}
    // The screen's own object is active.
    virtual bool IsOpen() const;
    void onDestroy() override;
    virtual void CloseScreen() { CloseScreen(true); }
    // The close sequence: a close event to the player controller, then the manager closes the
    // screen's type.
    virtual void CloseScreen(bool raiseCloseEvent);
    virtual void AnimationIn();
    virtual void AnimationOut();
    virtual void OnInputDeviceChanged(input::InputDeviceChangedEvent& event);
    virtual void DefaultFocusSelection();

    // Resolves the wanted layer; the _FX values have none and log an error.
    void SetSortingLayer();
    // Screen pixels to the units of the screen's canvas.
    engine::Vec3 ScalePixelPosition(const engine::Vec3& pixelPosition) const;
    // Links the buttons of the objects into a closed ring of explicit navigation.
    void SetCyclicNavigation(const std::vector<engine::GameObject*>& buttonList);
    engine::ui::Button* SearchButtonInChild(engine::GameObject* target) const;
    void SetFirstSelectedItem(engine::GameObject*) {}
    void setPreviousFocus(engine::GameObject* focus) { previousFocus = engine::Ref(focus); }

    // Animation events call the operations bound by name.
    bool receiveAnimationEvent(const std::string& operation) override;
    void bindAnimationEvent(const std::string& operation, std::function<void()> action);

  private:
    void LocalAfterOpen();
    std::map<std::string, std::function<void()>> animationEvents_;
};

// A screen of which several copies may be open, each under its own stack id.
class UIStackableScreenBase : public UIScreenBase {
  public:
    const std::string& StackableID() const { return _stackableID; }
    bool hasStackableID() const { return hasStackableID_; }
    void SetStackableID(std::string id) {
        _stackableID = std::move(id);
        hasStackableID_ = true;
    }

    // Drops the click listeners of its active buttons, then opens.
    void Open() override;
    void AfterOpen() override {}
    void CloseScreen() override { CloseScreen(true); }
    // Closes this very copy, whatever the flag.
    void CloseScreen(bool raiseCloseEvent) override;

  private:
    std::string _stackableID;
    bool hasStackableID_ = false;
};

// A screen that only shows what its layout holds (the screens whose own behaviour comes later).
class UIGenericScreen : public UIScreenBase {
  public:
    void FillData() override {}
    void ShowData() override {}
};

// A stackable screen that only shows what its layout holds.
class UIGenericStackableScreen : public UIStackableScreenBase {
  public:
    void FillData() override {}
    void ShowData() override {}
};

}  // namespace ui
