#pragma once

// The options panel's groups: general (language, favourite team), graphics and sound.

#include <optional>
#include <string>
#include <vector>

#include "core/options/game_options.h"
#include "engine/core/object.h"

namespace engine::ui {
class Button;
class Dropdown;
class Slider;
class Toggle;
}  // namespace engine::ui

namespace ui {

class TextZanth;

class UIOptionPanelBase : public engine::Component {
  public:
    enum class Otype { None = 0, Graphics = 1, Controls = 2, Sound = 3, General = 4 };

    Otype OptionMenu = Otype::None;

    virtual void Init() {}
    virtual void Open();
    virtual void Close();
};

// Edits a copy of the general options taken at each opening.
class UIOptionPanelGeneral : public UIOptionPanelBase {
  public:
    engine::Ref<engine::ui::Dropdown> languageDropdown;
    engine::Ref<engine::ui::Button> teambutton;
    engine::Ref<engine::ui::Button> defaultButton;
    engine::Ref<engine::ui::Button> applyButton;
    std::optional<core::GameOptions::General> generalOptions;
    std::vector<std::string> languages_array;
    std::vector<std::string> languageNames_array;

    UIOptionPanelGeneral() { OptionMenu = Otype::General; }
    void Init() override;
    void Open() override;
    void RefreshViews();
    // The language dropdown's handler.
    void OnResolutionChanged(int index);
    void ApplyAllChanges();
    // The default record is stored, not saved.
    void OnDefaultValues();
    void OnSelectNewteam();

  private:
    int storedLanguageIndex() const;
};

// Edits one record taken at Init; the quality level applies at once, the rest on Apply.
class UIOptionPanelGraphics : public UIOptionPanelBase {
  public:
    engine::Ref<engine::ui::Slider> masterQualitySlider;
    engine::Ref<engine::ui::Slider> textureSlider;
    engine::Ref<engine::ui::Slider> uisizeSlider;
    engine::Ref<engine::ui::Toggle> vsyncToggle;
    engine::Ref<engine::ui::Toggle> fullScreenToggle;
    engine::Ref<engine::ui::Dropdown> resolutionDropdown;
    engine::Ref<engine::ui::Button> defaultButton;
    engine::Ref<engine::ui::Button> applyButton;
    std::optional<core::GameOptions::Graphics> graphicOptions;
    std::vector<core::GameOptions::Resolution> screenResolutions;
    std::vector<std::string> resolutionNames;

    UIOptionPanelGraphics() { OptionMenu = Otype::Graphics; }
    void Init() override;
    void Open() override;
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
    int storedResolutionIndex() const;
};

// Works on the live sound record: each level applies the moment its slider moves.
class UIOptionPanelSound : public UIOptionPanelBase {
  public:
    engine::Ref<engine::ui::Slider> masterSlider;
    engine::Ref<engine::ui::Slider> musicSlider;
    engine::Ref<engine::ui::Slider> effectsSlider;
    engine::Ref<TextZanth> masterSliderLabel;
    engine::Ref<TextZanth> musicSliderLabel;
    engine::Ref<TextZanth> effectsSliderLabel;
    core::GameOptions::Sound* soundOptions = nullptr;

    UIOptionPanelSound() { OptionMenu = Otype::Sound; }
    void Init() override;
    void Open() override;
    // Saves the options.
    void Close() override;
    void OnMasterChanged(float value);
    void OnMusicChanged(float value);
    void OnEffectsChanged(float value);

    // floor(value × 100) and "%".
    static std::string percent(float value);
};

}  // namespace ui
