/*
 * Fills the controls of the three option groups from the stored options and carries changes back.
 * Init binds the handlers and prepares lists and ranges, Open shows the group and writes the
 * current values into its controls, and the handlers then update a record. General and graphics
 * edit their own copy, which ApplyAllChanges hands to GameOptions; sound writes straight into the
 * live record. Controls are filled through the WithoutNotify setters, so that showing a value does
 * not run the handler meant for the player's input.
 */
#include "ui/frontend/options/ui_option_panels.h"

#include <cmath>

#include "core/game_mode/game_mode_main_menu.h"
#include "core/localization/locale_manager.h"
#include "core/options/graphic_options_helper.h"
#include "engine/core/log.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/utf8_case.h"
#include "ui/framework/locale_text.h"

namespace ui {

using core::GameOptions;
using core::GraphicOptionsHelper;

namespace {

// Old listeners go first, so repeated binding still gives one action per click. The handler tests
// its Ref to the owner before calling it.
template <class Owner>
void bindButton(engine::ui::Button* button, Owner* owner, void (Owner::*action)()) {
    if (!button) return;
    button->onClick.removeAllListeners();
    button->onClick.addListener([self = engine::Ref<Owner>(owner), action] {
        if (self) (self.get()->*action)();
    });
}

// Value is deduced from the handler's signature: float for sliders, bool for toggles, int for
// dropdowns.
template <class Control, class Owner, class Value>
void bindValue(Control* control, Owner* owner, void (Owner::*action)(Value)) {
    if (!control) return;
    control->onValueChanged.removeAllListeners();
    control->onValueChanged.addListener([self = engine::Ref<Owner>(owner), action](Value v) {
        if (self) (self.get()->*action)(v);
    });
}

// A copy taken through the stored form, as a reload would read it.
GameOptions::OptionFile throughJson(const GameOptions::OptionFile& file) {
    // If the stored form cannot be read back, the message in error is dropped and the record
    // passed in is returned unchanged, so callers get a usable record either way.
    std::string error;
    auto copy = GameOptions::fromJson(GameOptions::toJson(file), &error);
    return copy ? *copy : file;
}

}  // namespace

// --- Base ---

void UIOptionPanelBase::Open() {
    gameObject().setActive(true);
}

void UIOptionPanelBase::Close() {
    gameObject().setActive(false);
}

// --- General ---

void UIOptionPanelGeneral::Init() {
    // Both arrays grow in step, and the dropdown is filled in the same order, so row i of the
    // dropdown stands for languages_array[i]. OnResolutionChanged and storedLanguageIndex rely on
    // that.
    if (languageDropdown) {
        languages_array.clear();
        languageNames_array.clear();
        for (const auto& [code, name] : core::LocaleManager::available_languages) {
            // Leaves out codes that contain "desc" in any letter case, such as "EN_Desc". The skip
            // comes before both pushes, which keeps the arrays aligned.
            if (engine::ui::toLowerInvariant(code).find("desc") != std::string::npos) continue;
            languages_array.push_back(code);
            languageNames_array.push_back(name);
        }
        languageDropdown->clearOptions();
        std::vector<std::string> names;
        for (const std::string& key : languageNames_array)
            names.push_back(core::LocaleManager::getLiteral(key));
        languageDropdown->addOptions(names);
        bindValue(languageDropdown.get(), this, &UIOptionPanelGeneral::OnResolutionChanged);
    }
    bindButton(teambutton.get(), this, &UIOptionPanelGeneral::OnSelectNewteam);
    bindButton(defaultButton.get(), this, &UIOptionPanelGeneral::OnDefaultValues);
    bindButton(applyButton.get(), this, &UIOptionPanelGeneral::ApplyAllChanges);
}

// A fresh copy replaces the old one, so choices that were not applied are gone at the next
// opening.
void UIOptionPanelGeneral::Open() {
    UIOptionPanelBase::Open();
    GameOptions::OptionFile file;
    file.general = GameOptions::GetGeneralOptions();
    generalOptions = throughJson(file).general;
    RefreshViews();
}

// Only the stored code is lowered, so an entry matches only if it is lower case itself: stored
// "EN" finds "en". Gives -1 when the language is not in the list.
int UIOptionPanelGeneral::storedLanguageIndex() const {
    std::string stored = engine::ui::toLowerInvariant(GameOptions::GetGeneralOptions().language);
    for (size_t i = 0; i < languages_array.size(); ++i)
        if (languages_array[i] == stored) return static_cast<int>(i);
    return -1;
}

void UIOptionPanelGeneral::RefreshViews() {
    if (languageDropdown) languageDropdown->setValueWithoutNotify(storedLanguageIndex());
}

void UIOptionPanelGeneral::OnResolutionChanged(int index) {
    if (!generalOptions || index == storedLanguageIndex()) return;
    // Turns away -1 and anything past the end before the cast to size_t, where -1 would become a
    // huge index.
    if (index < 0 || index >= static_cast<int>(languages_array.size())) return;
    generalOptions->language = languages_array[static_cast<size_t>(index)];
}

// UpdateGeneralValues takes no record, so the copy has to be stored by SetGeneralOptions before
// it.
void UIOptionPanelGeneral::ApplyAllChanges() {
    if (!generalOptions) return;
    GameOptions::SetGeneralOptions(*generalOptions);
    GameOptions::Save();
    GameOptions::UpdateGeneralValues();
}

void UIOptionPanelGeneral::OnDefaultValues() {
    generalOptions = GameOptions::General{};
    GameOptions::SetGeneralOptions(*generalOptions);
    GameOptions::UpdateGeneralValues();
}

// Does nothing unless the current game mode is the main menu one; the cast also gives null when
// there is no mode. The options panel is built for the pause screen too, so other modes can occur.
void UIOptionPanelGeneral::OnSelectNewteam() {
    if (auto* mode = dynamic_cast<core::GameMode_MainMenu*>(core::GameMode_Base::Get()))
        mode->OpenTeamSelection();
}

// --- Graphics ---

void UIOptionPanelGraphics::Init() {
    GameOptions::OptionFile file;
    file.graphics = GameOptions::GetGraphicsOptions();
    graphicOptions = throughJson(file).graphics;
    // Ranges are set before the handlers are bound and before Open writes any value into the
    // sliders.
    if (masterQualitySlider) masterQualitySlider->setRange(0, GraphicOptionsHelper::kMaxQuality);
    bindValue(masterQualitySlider.get(), this, &UIOptionPanelGraphics::OnMasterQualityChanged);
    if (textureSlider) textureSlider->setRange(0, GraphicOptionsHelper::kMaxTexture);
    bindValue(textureSlider.get(), this, &UIOptionPanelGraphics::OnTextureChanged);
    // resolutionNames follows the order of screenResolutions, so a dropdown index can be used
    // directly on either.
    screenResolutions = GraphicOptionsHelper::GetGoodResolutionList();
    resolutionNames.clear();
    for (const auto& r : screenResolutions)
        resolutionNames.push_back(GraphicOptionsHelper::label(r));
    if (resolutionDropdown) {
        resolutionDropdown->clearOptions();
        resolutionDropdown->addOptions(resolutionNames);
        bindValue(resolutionDropdown.get(), this, &UIOptionPanelGraphics::OnResolutionChanged);
    }
    bindValue(fullScreenToggle.get(), this, &UIOptionPanelGraphics::OnFullscreenChanged);
    bindValue(vsyncToggle.get(), this, &UIOptionPanelGraphics::OnVSyncChanged);
    if (uisizeSlider) uisizeSlider->setRange(0, 5);
    bindValue(uisizeSlider.get(), this, &UIOptionPanelGraphics::OnUiSizeChanged);
    bindButton(defaultButton.get(), this, &UIOptionPanelGraphics::OnDefaultValues);
    bindButton(applyButton.get(), this, &UIOptionPanelGraphics::ApplyAllChanges);
}

void UIOptionPanelGraphics::Open() {
    UIOptionPanelBase::Open();
    if (!graphicOptions) return;
    RefreshQualityViews();
    RefreshScreenViews();
}

void UIOptionPanelGraphics::RefreshQualityViews() {
    if (!graphicOptions) return;
    if (masterQualitySlider)
        masterQualitySlider->setValueWithoutNotify(static_cast<float>(graphicOptions->Quality));
    // The texture slider runs against the stored number: texture 0 puts it at kMaxTexture, its far
    // end, and texture kMaxTexture puts it at 0. OnTextureChanged reverses this with the same
    // subtraction.
    if (textureSlider)
        textureSlider->setValueWithoutNotify(
            static_cast<float>(GraphicOptionsHelper::kMaxTexture - graphicOptions->texture));
    // Only 1 counts as on; any other number shows the toggle off.
    if (vsyncToggle) vsyncToggle->setIsOnWithoutNotify(graphicOptions->vsync == 1);
}

// Searches for the resolution of the edited copy, not the one in GameOptions, so it follows a
// choice that is still to be applied. Gives -1 when the list does not hold it.
int UIOptionPanelGraphics::storedResolutionIndex() const {
    if (!graphicOptions) return -1;
    for (size_t i = 0; i < screenResolutions.size(); ++i)
        if (screenResolutions[i] == graphicOptions->resolution) return static_cast<int>(i);
    return -1;
}

void UIOptionPanelGraphics::RefreshScreenViews() {
    if (!graphicOptions) return;
    if (resolutionDropdown) resolutionDropdown->setValueWithoutNotify(storedResolutionIndex());
    if (fullScreenToggle) fullScreenToggle->setIsOnWithoutNotify(graphicOptions->fullScreen);
    // Inverse of OnUiSizeChanged: uiSize 1 gives slider 0, and 0.6 gives 2. Change both formulas
    // together, or the slider will jump on reopening.
    if (uisizeSlider) uisizeSlider->setValueWithoutNotify((1 - graphicOptions->uiSize) * 5);
}

void UIOptionPanelGraphics::OnMasterQualityChanged(float value) {
    if (!graphicOptions) return;
    // The cast drops the fraction, so moving from 2.1 to 2.7 stays at level 2 and the test below
    // avoids applying the quality again.
    const int level = static_cast<int>(value);
    if (level == graphicOptions->Quality) return;
    graphicOptions->Quality = level;
    GraphicOptionsHelper::ApplyQuality(*graphicOptions);
    // Redraws the quality controls from the record once ApplyQuality has worked with it.
    RefreshQualityViews();
}

void UIOptionPanelGraphics::OnTextureChanged(float value) {
    if (!graphicOptions) return;
    const int texture = GraphicOptionsHelper::kMaxTexture - static_cast<int>(value);
    if (texture != graphicOptions->texture) graphicOptions->texture = texture;
    engine::Log::info("OnTextureChanged: " + std::to_string(static_cast<int>(value)));
}

void UIOptionPanelGraphics::OnVSyncChanged(bool on) {
    if (graphicOptions) graphicOptions->vsync = on ? 1 : 0;
}

void UIOptionPanelGraphics::OnResolutionChanged(int index) {
    if (!graphicOptions || index == storedResolutionIndex()) return;
    if (index < 0 || index >= static_cast<int>(screenResolutions.size())) return;
    graphicOptions->resolution = screenResolutions[static_cast<size_t>(index)];
}

void UIOptionPanelGraphics::OnFullscreenChanged(bool on) {
    if (graphicOptions) graphicOptions->fullScreen = on;
}

void UIOptionPanelGraphics::OnUiSizeChanged(float value) {
    // The slider's 0 to 5 maps to 1 down to 0, a fifth per step: 2 gives 1 - 2 / 5 = 0.6.
    if (graphicOptions) graphicOptions->uiSize = 1 - value / 5;
}

// The copy must be stored first, since UpdateGraphicValues and Save take no record of their own.
void UIOptionPanelGraphics::ApplyAllChanges() {
    if (!graphicOptions) return;
    GameOptions::SetGraphicsOptions(*graphicOptions);
    GameOptions::UpdateGraphicValues();
    GameOptions::Save();
}

// Goes through ApplyAllChanges, so unlike the general group's reset this one is also saved. The
// resolution is asked from the helper, replacing the one in a default record. The views are
// redrawn last because the controls still show the old values.
void UIOptionPanelGraphics::OnDefaultValues() {
    GameOptions::Graphics defaults;
    defaults.resolution = GraphicOptionsHelper::GetDefaultGoodResolution();
    graphicOptions = defaults;
    ApplyAllChanges();
    RefreshQualityViews();
    RefreshScreenViews();
}

// --- Sound ---

std::string UIOptionPanelSound::percent(float value) {
    // Rounds down, so 0.999 reads "99%" and "100%" appears only at full level.
    return std::to_string(static_cast<int>(std::floor(value * 100))) + "%";
}

void UIOptionPanelSound::Init() {
    // Keeps a pointer to the record inside GameOptions, not a copy, so that record has to stay in
    // place as long as this panel is used.
    soundOptions = &GameOptions::GetSoundOptions();
    bindValue(masterSlider.get(), this, &UIOptionPanelSound::OnMasterChanged);
    bindValue(musicSlider.get(), this, &UIOptionPanelSound::OnMusicChanged);
    bindValue(effectsSlider.get(), this, &UIOptionPanelSound::OnEffectsChanged);
}

void UIOptionPanelSound::Open() {
    UIOptionPanelBase::Open();
    if (!soundOptions) return;
    if (masterSlider) masterSlider->setValueWithoutNotify(soundOptions->General);
    if (musicSlider) musicSlider->setValueWithoutNotify(soundOptions->Music);
    if (effectsSlider) effectsSlider->setValueWithoutNotify(soundOptions->FX);
    // The labels are written here as well, because setting a slider without notifying does not
    // reach the handlers that update them.
    if (masterSliderLabel) masterSliderLabel->setPlainText(percent(soundOptions->General));
    if (musicSliderLabel) musicSliderLabel->setPlainText(percent(soundOptions->Music));
    if (effectsSliderLabel) effectsSliderLabel->setPlainText(percent(soundOptions->FX));
}

// UIMainMenuOptions::CloseAll calls this even while the sound group is hidden, so every switch to
// another group saves. Edits waiting in the general or graphics copy are not part of that.
void UIOptionPanelSound::Close() {
    UIOptionPanelBase::Close();
    GameOptions::Save();
}

// The level is written to the live record before UpdateSoundValues, which takes no argument.
// Saving is left to Close, so dragging the slider does not save at each step.
void UIOptionPanelSound::OnMasterChanged(float value) {
    if (!soundOptions) return;
    soundOptions->General = value;
    if (masterSliderLabel) masterSliderLabel->setPlainText(percent(value));
    GameOptions::UpdateSoundValues();
}

void UIOptionPanelSound::OnMusicChanged(float value) {
    if (!soundOptions) return;
    soundOptions->Music = value;
    if (musicSliderLabel) musicSliderLabel->setPlainText(percent(value));
    GameOptions::UpdateSoundValues();
}

void UIOptionPanelSound::OnEffectsChanged(float value) {
    if (!soundOptions) return;
    soundOptions->FX = value;
    if (effectsSliderLabel) effectsSliderLabel->setPlainText(percent(value));
    GameOptions::UpdateSoundValues();
}

}  // namespace ui
