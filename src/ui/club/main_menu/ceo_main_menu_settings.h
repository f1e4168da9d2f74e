#pragma once

// The club main menu's settings side panel: a general tab (language, favourite team) and a
// sound tab (three levels), switched by two toggles.

#include <optional>
#include <string>
#include <vector>

#include "core/options/game_options.h"
#include "engine/core/routine.h"
#include "ui/club/main_menu/ceo_main_menu.h"

namespace engine::ui {
class Dropdown;
class Image;
class Slider;
class Toggle;
class ToggleGroup;
}  // namespace engine::ui

namespace ui {

class UICEOMainMenuSettingsGeneral : public UICEOMainMenuBase {
  public:
    engine::Ref<engine::ui::Dropdown> languageDropdown;
    engine::Ref<engine::ui::Image> teamLogo;
    engine::Ref<engine::ui::Button> teamButton;
    engine::Ref<engine::ui::Button> resetButton;
    engine::Ref<engine::ui::Button> applyButton;
    std::vector<std::string> languageNames;
    std::vector<std::string> languageKeys;
    int default_selected = 0;

    // Rebuilds the language list and shows the favourite team's logo; Apply and Reset off.
    void Init();
    // A pick of the player: Apply and Reset on.
    void OnLanguageChanged(int index);
    // Stores the picked language, saves and reloads the title scene in it.
    void ApplyAllChanges();
    // Back to the language in use; Apply and Reset off.
    void OnDefaultValues();
    void OnSelectNewteam();
};

class UICEOMainMenuSettingsSound : public UICEOMainMenuBase {
  public:
    engine::Ref<engine::ui::Slider> masterSlider;
    engine::Ref<engine::ui::Slider> musicSlider;
    engine::Ref<engine::ui::Slider> effectsSlider;
    engine::Ref<engine::ui::Button> resetButton;
    engine::Ref<engine::ui::Button> applyButton;
    // The live record: a level applies the moment its slider moves.
    core::GameOptions::Sound* soundOptions = nullptr;

    void Init();
    void Open() override;
    // Saves the options.
    void Close() override;
    void RefreshSliderValues();
    void OnMasterChanged(float value);
    void OnMusicChanged(float value);
    void OnEffectsChanged(float value);
    void OnResetButton();
    // The levels are applied and stored already.
    void OnApplyButton() {}
};

// Edits a working copy of the graphics options; the quality level applies at once, the rest on
// Apply. Nothing in the menu places it.
class UICEOMainMenuSettingsGraphics : public UICEOMainMenuBase {
  public:
    engine::Ref<engine::ui::Dropdown> resolutionDropdown;
    engine::Ref<engine::ui::Toggle> fullScreenToggle;
    engine::Ref<engine::ui::Toggle> vSyncToggle;
    engine::Ref<engine::ui::Slider> graphicsQualitySlider;
    engine::Ref<engine::ui::Slider> textureQualitySlider;
    engine::Ref<engine::ui::Button> resetButton;
    engine::Ref<engine::ui::Button> applyButton;
    std::optional<core::GameOptions::Graphics> graphicOptions;
    std::vector<core::GameOptions::Resolution> screenResolutions;
    std::vector<std::string> resolutionNames;

    void Init();
    void Open() override;
    void Close() override;
    void RefreshQualityViews();
    void RefreshScreenViews();
    void ApplyAllChanges();
    void OnDefaultValues();
    void OnMasterQualityChanged(float value);
    void OnTextureChanged(float value);
    void OnVSyncChanged(bool on);
    void OnResolutionChanged(int index);
    void OnFullscreenChanged(bool on);
    void OnUiSizeChanged(float value);

  private:
    // The index of the stored resolution in the list; -1 when it is not there.
    int storedResolutionIndex() const;
};

// Its close stores the options record.
class UICEOMainMenuSettings : public UICEOMainMenuBase {
  public:
    static constexpr float kTabSwitchWait = 0.3f;

    engine::Ref<engine::ui::ToggleGroup> toggleGroup;
    engine::Ref<engine::ui::Toggle> generalToggle;
    engine::Ref<engine::ui::Toggle> soundToggle;
    engine::Ref<UICEOMainMenuSettingsGeneral> generalPanel;
    engine::Ref<UICEOMainMenuSettingsSound> soundPanel;
    engine::Ref<engine::GameObject> generalFocus;
    engine::Ref<engine::GameObject> soundFocus;

    void Init();
    void Open() override;
    void Close() override;
    void GetFocus();
    void FocusOut();
    void ShowGeneralPanel();
    void ShowSoundPanel();

    void onEnable() override;
    void onDisable() override;

  private:
    engine::Routine ChangePanel(engine::Ref<UICEOMainMenuBase> tab);
    engine::RoutineHandle changing_;
};

}  // namespace ui
