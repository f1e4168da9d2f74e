/*
 * Builds the node tree of the options panel out of small row helpers. Every bind takes a pointer
 * to member, so the class in that pointer decides which component receives the control: the group
 * classes for their own controls, Options for the outer frame. Each group column carries its
 * component through with, and optionsPanel lays the groups over one another in one stack. No
 * behaviour is set up here; the Init methods of the bound components attach the handlers.
 */
#include "ui/frontend/options/options_layouts.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui/frontend/main_menu.h"
#include "ui/frontend/options/ui_option_panels.h"
#include "ui/frontend/pause/ui_pause_options.h"
#include "ui/toolkit/palette.h"

namespace layout {

namespace {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using Options = ui::UIMainMenuOptions;
using General = ui::UIOptionPanelGeneral;
using Graphics = ui::UIOptionPanelGraphics;
using Sound = ui::UIOptionPanelSound;

ButtonPart smallButton(const char* name, const char* key) {
    return Button(key).name(name).font(26).width(220).height(56);
}

// The slider has no width of its own and takes what the 260 label and the 16 gap leave: 624 in a
// row 900 wide. The name goes to both the row and the slider inside it.
template <class Panel>
Node labelled(const char* name, const char* key, engine::Ref<engine::ui::Slider> Panel::*field) {
    return Row(name,
               {
                   Label(key).name("Label").font(26).width(260),
                   Slider(name).height(32).flex(1, 0).bind(field),
               })
        .spacing(16)
        .height(48);
}

// Label, value text and two gaps take 392, leaving the slider 508 in a row 900 wide. Slider and
// label must belong to the same level: a mixed pair has the same types and would still compile.
Node soundRow(const char* name, const char* key, engine::Ref<engine::ui::Slider> Sound::*slider,
              engine::Ref<ui::TextZanth> Sound::*label) {
    return Row(name,
               {
                   Label(key).name("Label").font(26).width(260),
                   Slider(name).height(32).flex(1, 0).bind(slider),
                   Value("Value", 26).width(100).bind(label),
               })
        .spacing(16)
        .height(48);
}

// Panel is deduced from both arguments, so fields of two different panel classes do not compile
// together.
template <class Panel>
Node applyRow(engine::Ref<engine::ui::Button> Panel::*reset,
              engine::Ref<engine::ui::Button> Panel::*apply) {
    return Row("Buttons",
               {
                   smallButton("Default Button", "_ui_settings_reset").bind(reset),
                   smallButton("Apply Button", "_ui_settings_apply")
                       .color(palette::accent)
                       .bind(apply),
               })
        .spacing(24)
        .height(56);
}

// The component sits on the column itself because UIMainMenuOptions::Init looks for it on the
// direct children of the stack. Wrapped in a further node, the group would not be found.
Node generalGroup() {
    return Column("General Panel",
                  {
                      Label("_ui_settings_language").name("Language Label").font(26).height(40),
                      Dropdown("Language Dropdown")
                          .font(26)
                          .height(56)
                          .bind(&General::languageDropdown),
                      smallButton("Team Button", "_ui_settings_change_team")
                          .bind(&General::teambutton),
                      applyRow(&General::defaultButton, &General::applyButton),
                  })
        .spacing(12)
        .with<General>();
}

// The sliders get their ranges, and the dropdown its entries, in UIOptionPanelGraphics::Init.
Node graphicsGroup() {
    return Column("Graphics Panel",
                  {
                      labelled("Quality", "_ui_options_quality", &Graphics::masterQualitySlider),
                      labelled("Texture", "_ui_options_texture", &Graphics::textureSlider),
                      labelled("Interface Size", "_ui_options_ui_size", &Graphics::uisizeSlider),
                      Dropdown("Resolution Dropdown")
                          .font(26)
                          .height(56)
                          .bind(&Graphics::resolutionDropdown),
                      Row("Toggles",
                          {
                              Toggle("_ui_options_fullscreen")
                                  .name("Full Screen Toggle")
                                  .width(300)
                                  .bind(&Graphics::fullScreenToggle),
                              Toggle("_ui_options_vsync")
                                  .name("VSync Toggle")
                                  .width(300)
                                  .bind(&Graphics::vsyncToggle),
                          })
                          .spacing(24)
                          .height(48),
                      applyRow(&Graphics::defaultButton, &Graphics::applyButton),
                  })
        .spacing(12)
        .with<Graphics>();
}

Node soundGroup() {
    return Column("Sound Panel",
                  {
                      soundRow("Master", "_ui_settings_sound_master", &Sound::masterSlider,
                               &Sound::masterSliderLabel),
                      soundRow("Music", "_ui_settings_sound_music", &Sound::musicSlider,
                               &Sound::musicSliderLabel),
                      soundRow("Effects", "_ui_settings_sound_effects", &Sound::effectsSlider,
                               &Sound::effectsSliderLabel),
                  })
        .spacing(12)
        .with<Sound>();
}

}  // namespace

// The order inside the Option Panels stack matters: Init collects the groups in child order and
// opening shows the first one, here general. The prompt label carries no option panel and is
// passed over. Reports has a button but no group in the stack, since it opens a separate form.
Node optionsPanel(bool inPause) {
    auto panel =
        Column("Options Panel",
               {
                   Row("Groups",
                       {
                           smallButton("General Button", "_ui_settings_general")
                               .bind(&Options::generalButton),
                           smallButton("Graphics Button", "_ui_options_graphics")
                               .bind(&Options::graphicsButton),
                           smallButton("Sound Button", "_ui_settings_sound")
                               .bind(&Options::soundButton),
                           smallButton("Reports Button", "_ui_options_reports")
                               .bind(&Options::reportsButton),
                       })
                       .spacing(16)
                       .height(56),
                   Stack("Option Panels", {Label("_ui_options_pick_group")
                                               .name("Pick Group")
                                               .font(22)
                                               .color(palette::muted)
                                               .textAlign(HorizontalAlign::Center)
                                               .bind(&Options::pickGroupPrompt),
                                           generalGroup(), graphicsGroup(), soundGroup()})
                       .flex(0, 1)
                       .bind(&Options::OptionsPanelListParent),
                   smallButton("Back Button", "_ui_mainmenu_back").bind(&Options::backButton),
               })
            .padding(24)
            .spacing(16)
            .color(palette::panel)
            .with<Options>();
    // Either return moves from panel, so nothing may read it afterwards. The pause variant
    // stretches in height only, above the exit button of its column; the main menu variant
    // stretches both ways.
    if (inPause) return std::move(panel).flex(0, 1).bind(&ui::UIPause_Options::options);
    return std::move(panel).flex(1, 1).bind(&ui::UIMainMenu::menuOptions);
}

}  // namespace layout
