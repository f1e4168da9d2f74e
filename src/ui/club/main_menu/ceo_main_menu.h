#pragma once

// The club mode's title screen: the main panel with Continue (the newest save), New game,
// Load, Options, Exit and the patch notes, and the side panels they open.

#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace input {
class InputDeviceChangedEvent;
}  // namespace input

namespace ui {

class CEODeleteGameSlotEvent;
class ConsolePadNavigation;
class UICEOMainMenuLoading;
class UICEOMainMenuLoadingSaveGameBox;
class UICEOMainMenuNewGame;
class UICEOMainMenuSettings;

// The base of the menu's panels: opening and closing switch the panel's own object.
class UICEOMainMenuBase : public engine::Component {
  public:
    engine::Ref<engine::ui::Animator> animatorController;
    // A control of the asset that closes the panel; none on the main panel.
    engine::Ref<engine::ui::Button> backButton;

    engine::ui::Animator* AnimatorController() const { return animatorController.get(); }
    engine::GameObject& ThisGameObject() const { return gameObject(); }

    virtual void Open();
    virtual void Close();
    // The panel's own active flag, not its parents'.
    bool IsOpen() const;

    // Switches the pad under the panel off, and when `active` on again at the end of the frame.
    void SetActiveConsolePads(bool active);

  protected:
    // The menu that is active in the scene, if any.
    static class UICEOMainMenu* activeMenu();
};

// Its reveal animation plays the two sounds through animation events.
class UICEOMainMenuMain : public UICEOMainMenuBase, public engine::ui::AnimationEventReceiver {
  public:
    static constexpr const char* kLogoSound = "GUI/marvek_audio_fx_logo_main_menu";
    static constexpr const char* kButtonSound = "GUI/marvek_audio_fx_prematch_appearing_players";

    engine::Ref<engine::ui::Text> applicationVersion;

    void Init();
    void AnimatorPlaySoundLogo();
    void AnimatorPlaySoundButton();
    bool receiveAnimationEvent(const std::string& operation) override;
};

// An alert element of the menu; the menu only hides it.
class UICEOMainMenuAlertPopup : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Text> descriptionText;
    engine::Ref<engine::ui::Button> successButton;
    engine::Ref<engine::ui::Button> cancelButton;
};

class UICEOMainMenu : public UIScreenBase {
  public:
    static constexpr float kRevealWait = 0.3f;
    static constexpr float kRevealFocusTime = 0.1f;
    static constexpr float kPanelSwitchWait = 0.3f;
    static constexpr const char* kPatchNotesPath = "/PatchNotes";

    engine::Ref<UICEOMainMenuMain> mainPanel;
    engine::Ref<UICEOMainMenuLoadingSaveGameBox> continueBox;
    engine::Ref<UICEOMainMenuNewGame> newGamePanel;
    engine::Ref<UICEOMainMenuSettings> optionsPanel;
    engine::Ref<UICEOMainMenuLoading> loadingPanel;
    engine::Ref<engine::ui::Button> continueButton;
    engine::Ref<engine::ui::Button> newGameButton;
    engine::Ref<engine::ui::Button> loadGameButton;
    engine::Ref<engine::ui::Button> optionsButton;
    engine::Ref<engine::ui::Button> exitGameButton;
    engine::Ref<engine::ui::Button> openPatchNotesButton;
    engine::Ref<UICEOMainMenuAlertPopup> alertPopup;

    void FillData() override;
    void ShowData() override {}
    void CloseScreen() override;
    void CloseScreen(bool raiseCloseEvent) override { UIScreenBase::CloseScreen(raiseCloseEvent); }

    void onEnable() override;
    void onDisable() override;

    void DefaultScreen();
    void RefreshContinueStatus();
    void OpenNewGamePanel();
    void OpenLoadingGamePanel();
    void OpenOptionsPanel();
    void SetConsolePadActive(bool active);
    void GetFocus();
    void FocusOut();
    void UpdateFocus(engine::GameObject* target);
    void OnExitClicked();
    void OpenPatchNotes();
    void OnMouseDetected(bool usingMouse);

    // The main panel's navigation pad, if it has one.
    ConsolePadNavigation* mainPad() const;
    bool usingMouse() const { return _usingMouse; }

  private:
    void onSlotDeleted(CEODeleteGameSlotEvent& e);
    void onDeviceChanged(input::InputDeviceChangedEvent& e);
    void deviceChanged();
    void openSide(engine::ui::Button* pressed, UICEOMainMenuBase* panel);
    engine::Routine AnimShowMainPanel();
    engine::Routine OpenPanel(UICEOMainMenuBase* panel);
    engine::Routine UpdatingFocus(engine::Ref<engine::GameObject> target);

    bool _usingMouse = false;
    bool listening_ = false;
    engine::RoutineHandle _coroutineFocus = 0;
};

}  // namespace ui
