/*
 * Drives the settings side panel of the club main menu, where two toggles choose between a general
 * tab and a sound tab, and holds a further panel for graphics options. Init fills the widgets and
 * binds their listeners, so it has to run before the panels can show or change stored values. The
 * panels commit in different ways: a language waits for Apply, a sound level goes straight into
 * the live options record, and graphics edits gather in a private copy. Widgets are refreshed
 * through the WithoutNotify setters, so showing a value is not taken for a player's edit. A tab
 * switch runs as a routine that lets the old tab play its hide animation before the new one opens.
 */
#include "ui/club/main_menu/ceo_main_menu_settings.h"

#include "core/game_mode/game_mode_main_menu.h"
#include "core/localization/locale_manager.h"
#include "core/options/graphic_options_helper.h"
#include "core/options/graphics_edits.h"
#include "data/hub/dao.h"
#include "data/world/init_teams.h"
#include "engine/core/log.h"
#include "engine/ui/animator.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/selection_widgets.h"
#include "ui/framework/widgets/league_sprites.h"

namespace ui {

using core::GameOptions;
using engine::Ref;

namespace {

// Leaves the button with exactly one listener, so running Init twice does not make one click act
// twice. A missing button is skipped.
void rebind(engine::ui::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.removeAllListeners();
    button->onClick.addListener(std::move(action));
}

void setInteractable(engine::ui::Button* button, bool on) {
    if (button) button->setInteractable(on);
}

// Does nothing for a toggle that lacks the extension component.
void markSelected(engine::ui::Toggle* toggle) {
    if (!toggle) return;
    if (auto* look = toggle->getComponent<UICEOCommonToggleExtension>()) look->setSelected();
}

}  // namespace

// --- General ---

void UICEOMainMenuSettingsGeneral::Init() {
    // Nothing has been picked yet, so there is nothing to apply or undo. OnLanguageChanged turns
    // both buttons on.
    setInteractable(applyButton.get(), false);
    setInteractable(resetButton.get(), false);
    default_selected = 0;
    languageNames.clear();
    languageKeys.clear();
    // Keys and names are pushed in step, so one dropdown index fits both lists. default_selected
    // takes the size of languageKeys before the push, which is the index the current language is
    // about to get: found third, it gets 2. If the current language is not in the list, 0 stays
    // and the first entry is shown.
    for (const auto& [key, name] : core::LocaleManager::available_languages) {
        if (key == core::LocaleManager::currentLanguage)
            default_selected = static_cast<int>(languageKeys.size());
        languageKeys.push_back(key);
        languageNames.push_back(name);
    }
    rebind(teamButton.get(), [this] { OnSelectNewteam(); });

    const int favourite = GameOptions::GetFavouriteTeam();
    DB::CCeo_List_Init_Teams_DataDAO::RowPtr found;
    // Only rows of the real_licence 1 query are searched, so a favourite outside that set counts
    // as not found.
    for (const auto& team : DB::DAO::Ceo_List_Init_Teams_Data->fillByreal_licence(1))
        if (team && team->id == favourite) found = team;
    if (found) {
        // The sprite arrives through a callback, which holds its own reference to the logo instead
        // of the panel and checks it before use. The logo's object is switched on there and not
        // earlier.
        DB::CCeo_List_Init_Teams_DataDAO::getTeamIcon(
            *found, [logo = teamLogo](int, DB::LeagueSpritePtr sprite) {
                if (!logo) return;
                logo->gameObject().setActive(true);
                logo->sprite = widgets::toSprite(sprite);
            });
    } else {
        // Hides the picture, so a logo shown by an earlier Init does not stay.
        if (teamLogo) teamLogo->gameObject().setActive(false);
        // 0 is no choice yet, not a missing team.
        if (favourite != 0) engine::Log::warning("FAV TEAM IS NULL " + std::to_string(favourite));
    }

    if (languageDropdown) {
        // The old options go first, or a second Init would list each language twice.
        languageDropdown->clearOptions();
        languageDropdown->addOptions(languageNames);
        languageDropdown->onValueChanged.removeAllListeners();
        languageDropdown->onValueChanged.addListener([this](int i) { OnLanguageChanged(i); });
        // The listener is bound by now. A notifying setter would run OnLanguageChanged and turn
        // Apply and Reset on without a pick.
        languageDropdown->setValueWithoutNotify(default_selected);
    }
    rebind(resetButton.get(), [this] { OnDefaultValues(); });
    rebind(applyButton.get(), [this] { ApplyAllChanges(); });
}

// The index is not kept: ApplyAllChanges reads the dropdown when Apply is pressed, so only the
// last pick counts.
void UICEOMainMenuSettingsGeneral::OnLanguageChanged(int) {
    setInteractable(applyButton.get(), true);
    setInteractable(resetButton.get(), true);
}

// Goes back to the index recorded by the last Init. The silent setter matters here too, as a
// notification would turn the two buttons on again.
void UICEOMainMenuSettingsGeneral::OnDefaultValues() {
    setInteractable(applyButton.get(), false);
    setInteractable(resetButton.get(), false);
    if (languageDropdown) languageDropdown->setValueWithoutNotify(default_selected);
}

void UICEOMainMenuSettingsGeneral::ApplyAllChanges() {
    if (!languageDropdown) return;
    const int index = languageDropdown->value();
    // The value is used as an index into languageKeys, so it is checked first. With three keys, 0
    // to 2 pass; anything else leaves the options untouched.
    if (index < 0 || index >= static_cast<int>(languageKeys.size())) return;
    // The record is copied, changed in one field and written back whole, which keeps the other
    // general options. The choice is saved before UpdateGeneralValues acts on it.
    GameOptions::General general = GameOptions::GetGeneralOptions();
    general.language = languageKeys[static_cast<size_t>(index)];
    GameOptions::SetGeneralOptions(general);
    GameOptions::Save();
    GameOptions::UpdateGeneralValues();
}

// Works only while the main menu's game mode is the current one. Under another mode the cast gives
// null and the click does nothing.
void UICEOMainMenuSettingsGeneral::OnSelectNewteam() {
    if (auto* mode = dynamic_cast<core::GameMode_MainMenu*>(core::GameMode_Base::Get()))
        mode->OpenTeamSelection();
}

// --- Sound ---

void UICEOMainMenuSettingsSound::Init() {
    // Points into the options record, not to a copy, so a write through it changes the options
    // themselves. Until it is set, the slider handlers, the reset and the refresh return early.
    soundOptions = &GameOptions::GetSoundOptions();
    // Takes the handler as a member pointer, so one binder serves all three sliders.
    auto bind = [this](engine::ui::Slider* slider, void (UICEOMainMenuSettingsSound::*on)(float)) {
        if (!slider) return;
        slider->onValueChanged.removeAllListeners();
        slider->onValueChanged.addListener([this, on](float v) { (this->*on)(v); });
    };
    bind(masterSlider.get(), &UICEOMainMenuSettingsSound::OnMasterChanged);
    bind(musicSlider.get(), &UICEOMainMenuSettingsSound::OnMusicChanged);
    bind(effectsSlider.get(), &UICEOMainMenuSettingsSound::OnEffectsChanged);
    rebind(resetButton.get(), [this] { OnResetButton(); });
    rebind(applyButton.get(), [this] { OnApplyButton(); });
}

void UICEOMainMenuSettingsSound::Open() {
    UICEOMainMenuBase::Open();
    // Init binds the sliders but does not position them, so they take the stored levels at each
    // opening.
    RefreshSliderValues();
}

void UICEOMainMenuSettingsSound::Close() {
    UICEOMainMenuBase::Close();
    // The slider handlers change the record and apply it without saving, so a drag does not write
    // the options at every step.
    GameOptions::Save();
}

void UICEOMainMenuSettingsSound::RefreshSliderValues() {
    if (!soundOptions) return;
    if (masterSlider) masterSlider->setValueWithoutNotify(soundOptions->General);
    if (musicSlider) musicSlider->setValueWithoutNotify(soundOptions->Music);
    if (effectsSlider) effectsSlider->setValueWithoutNotify(soundOptions->FX);
}

void UICEOMainMenuSettingsSound::OnMasterChanged(float value) {
    if (!soundOptions) return;
    // The record has to be written first: UpdateSoundValues takes no argument and works from the
    // stored levels. The music and effects handlers keep the same order.
    soundOptions->General = value;
    GameOptions::UpdateSoundValues();
}

void UICEOMainMenuSettingsSound::OnMusicChanged(float value) {
    if (!soundOptions) return;
    soundOptions->Music = value;
    GameOptions::UpdateSoundValues();
}

void UICEOMainMenuSettingsSound::OnEffectsChanged(float value) {
    if (!soundOptions) return;
    soundOptions->FX = value;
    GameOptions::UpdateSoundValues();
}

void UICEOMainMenuSettingsSound::OnResetButton() {
    if (!soundOptions) return;
    *soundOptions = GameOptions::Sound{};
    // The defaults were assigned through the pointer, so the record was reset in place and
    // soundOptions stays valid. The sliders are refreshed afterwards, as they still show the old
    // levels.
    GameOptions::UpdateSoundValues();
    RefreshSliderValues();
}

// --- Graphics ---

void UICEOMainMenuSettingsGraphics::Init() {
    // A copy taken through the stored form, as a reload would read it.
    std::string error;
    GameOptions::OptionFile file;
    file.graphics = GameOptions::GetGraphicsOptions();
    auto copy = GameOptions::fromJson(GameOptions::toJson(file), &error);
    // If the text cannot be read back, a direct copy is used instead, so graphicOptions holds a
    // value after Init either way.
    graphicOptions = copy ? copy->graphics : GameOptions::GetGraphicsOptions();
    if (graphicsQualitySlider) {
        graphicsQualitySlider->setRange(0, core::GraphicOptionsHelper::kMaxQuality);
        graphicsQualitySlider->onValueChanged.removeAllListeners();
        graphicsQualitySlider->onValueChanged.addListener(
            [this](float v) { OnMasterQualityChanged(v); });
    }
    if (textureQualitySlider) {
        textureQualitySlider->setRange(0, core::GraphicOptionsHelper::kMaxTexture);
        textureQualitySlider->onValueChanged.removeAllListeners();
        textureQualitySlider->onValueChanged.addListener([this](float v) { OnTextureChanged(v); });
    }
    // The names are built from screenResolutions in the same order, so a dropdown index means the
    // same entry in both lists. OnResolutionChanged relies on that.
    screenResolutions = core::GraphicOptionsHelper::GetGoodResolutionList();
    resolutionNames.clear();
    for (const auto& r : screenResolutions)
        resolutionNames.push_back(core::GraphicOptionsHelper::label(r));
    if (resolutionDropdown) {
        resolutionDropdown->clearOptions();
        resolutionDropdown->addOptions(resolutionNames);
        resolutionDropdown->onValueChanged.removeAllListeners();
        resolutionDropdown->onValueChanged.addListener([this](int i) { OnResolutionChanged(i); });
    }
    // Each toggle is paired with its handler so that one loop binds both; a missing toggle does
    // not keep the other from being bound.
    for (auto [toggle, on] :
         {std::pair{fullScreenToggle.get(), &UICEOMainMenuSettingsGraphics::OnFullscreenChanged},
          std::pair{vSyncToggle.get(), &UICEOMainMenuSettingsGraphics::OnVSyncChanged}}) {
        if (!toggle) continue;
        toggle->onValueChanged.removeAllListeners();
        toggle->onValueChanged.addListener([this, on](bool b) { (this->*on)(b); });
    }
    rebind(resetButton.get(), [this] { OnDefaultValues(); });
    rebind(applyButton.get(), [this] { ApplyAllChanges(); });
}

void UICEOMainMenuSettingsGraphics::Open() {
    UICEOMainMenuBase::Open();
    // Without Init there is no working copy to show. The copy is not renewed here, so edits that
    // were not applied show again at the next opening.
    if (!graphicOptions) return;
    RefreshQualityViews();
    RefreshScreenViews();
}

void UICEOMainMenuSettingsGraphics::Close() {
    UICEOMainMenuBase::Close();
}

void UICEOMainMenuSettingsGraphics::RefreshQualityViews() {
    if (!graphicOptions) return;
    if (graphicsQualitySlider)
        graphicsQualitySlider->setValueWithoutNotify(static_cast<float>(graphicOptions->Quality));
    if (textureQualitySlider)
        textureQualitySlider->setValueWithoutNotify(
            core::graphics_edits::textureSlider(*graphicOptions));
    // The record keeps vsync as a number and only 1 shows as on: a stored 0 or 2 both give an
    // unticked toggle.
    if (vSyncToggle) vSyncToggle->setIsOnWithoutNotify(graphicOptions->vsync == 1);
}

int UICEOMainMenuSettingsGraphics::storedResolutionIndex() const {
    return graphicOptions
               ? core::graphics_edits::resolutionIndex(screenResolutions, *graphicOptions)
               : -1;
}

void UICEOMainMenuSettingsGraphics::RefreshScreenViews() {
    if (!graphicOptions) return;
    if (resolutionDropdown) resolutionDropdown->setValueWithoutNotify(storedResolutionIndex());
    if (fullScreenToggle) fullScreenToggle->setIsOnWithoutNotify(graphicOptions->fullScreen);
}

// The views are redrawn only when setQuality returns true. The redraw sets the sliders silently,
// so it does not call back into this handler.
void UICEOMainMenuSettingsGraphics::OnMasterQualityChanged(float value) {
    if (graphicOptions && core::graphics_edits::setQuality(*graphicOptions, value))
        RefreshQualityViews();
}

void UICEOMainMenuSettingsGraphics::OnTextureChanged(float value) {
    if (graphicOptions) core::graphics_edits::setTexture(*graphicOptions, value);
}

void UICEOMainMenuSettingsGraphics::OnVSyncChanged(bool on) {
    if (graphicOptions) graphicOptions->vsync = on ? 1 : 0;
}

void UICEOMainMenuSettingsGraphics::OnFullscreenChanged(bool on) {
    if (graphicOptions) graphicOptions->fullScreen = on;
}

// The index counts in screenResolutions, so the list is handed over together with it.
void UICEOMainMenuSettingsGraphics::OnResolutionChanged(int index) {
    if (graphicOptions)
        core::graphics_edits::setResolution(*graphicOptions, screenResolutions, index);
}

void UICEOMainMenuSettingsGraphics::OnUiSizeChanged(float value) {
    if (graphicOptions) core::graphics_edits::setUiSize(*graphicOptions, value);
}

void UICEOMainMenuSettingsGraphics::ApplyAllChanges() {
    if (graphicOptions) core::graphics_edits::applyAndSave(*graphicOptions);
}

// Unlike the single edits, a reset is applied and saved at once, without waiting for Apply. The
// widgets are refreshed last to show the new values.
void UICEOMainMenuSettingsGraphics::OnDefaultValues() {
    graphicOptions = core::graphics_edits::defaults();
    ApplyAllChanges();
    RefreshQualityViews();
    RefreshScreenViews();
}

// --- The panel ---

void UICEOMainMenuSettings::Init() {
    // The group keeps one tab toggle on; the general tab comes first.
    for (engine::ui::Toggle* toggle : {generalToggle.get(), soundToggle.get()})
        if (toggle && toggleGroup && toggle->group() != toggleGroup.get())
            toggle->setGroup(toggleGroup.get());
    // Equal values mean both on or both off, which a pair of tabs cannot show, so general wins.
    // One on and one off is left alone, which keeps the tab chosen earlier. The silent setters
    // start no panel change.
    if (generalToggle && soundToggle && generalToggle->isOn() == soundToggle->isOn()) {
        generalToggle->setIsOnWithoutNotify(true);
        soundToggle->setIsOnWithoutNotify(false);
    }
    if (generalPanel) generalPanel->Init();
    if (soundPanel) soundPanel->Init();
}

void UICEOMainMenuSettings::Open() {
    UICEOMainMenuBase::Open();
    SetActiveConsolePads(true);
    // The panel's object is the key of this registration, and Close passes the same object to
    // withdraw it. The callbacks capture this panel, so the registration must not outlive it.
    if (ConsoleUIManager* consoles = ConsoleUIManager::Instance())
        consoles->ActivateConsoleUI(
            &gameObject(), [this] { GetFocus(); }, [this] { FocusOut(); });
}

void UICEOMainMenuSettings::Close() {
    SetActiveConsolePads(false);
    if (ConsoleUIManager* consoles = ConsoleUIManager::existing())
        consoles->DeactivateConsoleUI(&gameObject());
    UICEOMainMenuBase::Close();
    GameOptions::Save();
    // The main menu gets its pad back last, after this panel's pads are off and its registration
    // is withdrawn.
    if (UICEOMainMenu* menu = activeMenu()) menu->SetConsolePadActive(true);
}

// Focus follows the open tab. If neither tab is open, or the open one has no focus object, the
// focus stays where it is.
void UICEOMainMenuSettings::GetFocus() {
    GameMode_GUIManager* manager = UI::Get();
    if (!manager) return;
    if (soundPanel && soundPanel->IsOpen() && soundFocus)
        manager->SetFocus(soundFocus.get());
    else if (generalPanel && generalPanel->IsOpen() && generalFocus)
        manager->SetFocus(generalFocus.get());
}

void UICEOMainMenuSettings::FocusOut() {
    if (GameMode_GUIManager* manager = UI::Get()) manager->ClearFocus();
}

// The toggle listeners ignore the new value, so this also runs when the general toggle goes off.
// The IsOpen test sorts that out: with the general tab showing, a move to sound finds it open and
// starts nothing, while the sound toggle's own call starts the change.
void UICEOMainMenuSettings::ShowGeneralPanel() {
    if (generalPanel && !generalPanel->IsOpen())
        changing_ = startRoutine(ChangePanel(Ref<UICEOMainMenuBase>(generalPanel.get())));
}

void UICEOMainMenuSettings::ShowSoundPanel() {
    if (soundPanel && !soundPanel->IsOpen())
        changing_ = startRoutine(ChangePanel(Ref<UICEOMainMenuBase>(soundPanel.get())));
}

// Brings the tabs in line with the toggles directly, without the wait of ChangePanel. With both
// toggles off, neither tab is touched. The listeners are cleared and bound again at each enabling,
// so they do not pile up.
void UICEOMainMenuSettings::onEnable() {
    if (generalToggle && generalToggle->isOn()) {
        if (generalPanel) generalPanel->Open();
        if (soundPanel) soundPanel->Close();
        markSelected(generalToggle.get());
    } else if (soundToggle && soundToggle->isOn()) {
        if (generalPanel) generalPanel->Close();
        if (soundPanel) soundPanel->Open();
        markSelected(soundToggle.get());
    }
    if (generalToggle) {
        generalToggle->onValueChanged.removeAllListeners();
        generalToggle->onValueChanged.addListener([this](bool) { ShowGeneralPanel(); });
    }
    if (soundToggle) {
        soundToggle->onValueChanged.removeAllListeners();
        soundToggle->onValueChanged.addListener([this](bool) { ShowSoundPanel(); });
    }
}

void UICEOMainMenuSettings::onDisable() {
    // A change caught in its wait is dropped, so it cannot open a tab after the panel is disabled.
    // The next onEnable settles the tabs from the toggles.
    if (changing_) stopRoutine(changing_);
    changing_ = 0;
}

// The tab is taken by value because the routine outlives the call: its own reference lasts across
// the waits.
engine::Routine UICEOMainMenuSettings::ChangePanel(Ref<UICEOMainMenuBase> tab) {
    bool anyOpen = false;
    for (UICEOMainMenuBase* open : {static_cast<UICEOMainMenuBase*>(generalPanel.get()),
                                    static_cast<UICEOMainMenuBase*>(soundPanel.get())})
        if (open && open->IsOpen()) {
            anyOpen = true;
            if (engine::ui::Animator* animator = open->AnimatorController())
                animator->setTrigger("Hide");
        }
    // The old tab stays open for 0.3 seconds so that its Hide animation can play. With no tab open
    // there is nothing to wait for.
    if (anyOpen) co_await engine::seconds(kTabSwitchWait);
    // IsOpen is asked again, as a tab may have been opened or closed during the wait.
    if (generalPanel && generalPanel->IsOpen()) generalPanel->Close();
    if (soundPanel && soundPanel->IsOpen()) soundPanel->Close();
    if (tab) tab->Open();
    co_await engine::nextFrame();
}

}  // namespace ui
