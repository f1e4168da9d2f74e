/*
 * Builds the widget trees of the cheat screens and ties their widgets to fields of the screen
 * classes through member pointers. Each public function returns one tree; the helpers build the
 * parts that repeat. The club screen is driven by data: its buttons come from
 * UICheatScreenCEO::commands() and its headings from groupKeys(), so the layout and the click
 * handling share one table.
 */
#include "ui/debug/cheats/cheats_layouts.h"

#include <string>
#include <vector>

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui/debug/cheats/ui_cheat_screen_ceo.h"
#include "ui/debug/cheats/ui_cheat_screen_ceo_mobile.h"
#include "ui/debug/cheats/ui_cheat_screen_ceo_status.h"
#include "ui/debug/cheats/ui_cheat_screen_fps.h"
#include "ui/debug/cheats/ui_free_cam_control.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::TextFit;
using Bar = ui::UICheatScreenCEOMobile;
using Fps = ui::UICheatScreenFPS;
using Status = ui::UICheatScreenCEOStatus;
using StatusRow = ui::UICheatCEOStatusGamer;
using FreeCam = ui::UIFreeCamControl;
using Club = ui::UICheatScreenCEO;

namespace {

// Rows the mood overlay holds: one per house gamer it can show.
constexpr int kStatusRows = 5;
// Wide enough for the longest caption in every language, at the smallest window too.
constexpr int kCommandColumns = 6;
// Six columns of 250 with five gaps of 4 make a grid row 1520 wide, so a wider button or another
// column has to fit the smallest window as well.
constexpr int kCommandWidth = 250;

// The field is a member pointer into Bar, so this helper serves the cheat bar alone; the key gives
// the caption and the name identifies the object.
auto barButton(const char* key, const char* name, engine::Ref<engine::ui::Button> Bar::*field) {
    return Button(key).name(name).size(150, 44).bind(field);
}

// A live value: its caption, its slider and its number.
Node statusValue(const char* name, const char* captionKey,
                 engine::Ref<engine::ui::Slider> StatusRow::*slider,
                 engine::Ref<engine::ui::Text> StatusRow::*value) {
    // The slider and the number are bound to separate StatusRow fields, so code that changes one
    // has to set the other too.
    return Column(name, {Label(captionKey).font(14).color(palette::muted).fit(TextFit::Ellipsis),
                         Row("Reading", {Slider("Slider").size(90, 10).bind(slider),
                                         Value("Value", 14).width(32).bind(value)})
                             .spacing(4)
                             .align(Align::Center)})
        .spacing(2);
}

// The inner bindings point at StatusRow fields, which is why the row itself carries a StatusRow
// component. The row as a whole is bound to Status::gamers, the same member for every index. The
// index starts at 0 and the name at 1, so index 4 gives "Gamer 5".
Node statusRow(int index) {
    return Row("Gamer " + std::to_string(index + 1),
               {Image("Portrait").size(48, 48).color(palette::track).bind(&StatusRow::gamerImage),
                Value("Name", 18)
                    .bold()
                    .width(180)
                    .fit(TextFit::Ellipsis)
                    .bind(&StatusRow::gamerName),
                statusValue("Mood", "_ui_cheats_status_mood", &StatusRow::moodSlider,
                            &StatusRow::moodValue),
                statusValue("Health", "_ui_cheats_status_health", &StatusRow::healthSlider,
                            &StatusRow::healthValue),
                statusValue("Mood History", "_ui_cheats_status_mood_history",
                            &StatusRow::moodHistorialSlider, &StatusRow::moodHistorialValue),
                statusValue("Relationship", "_ui_cheats_status_relationship",
                            &StatusRow::CEORelSlider, &StatusRow::CEORelValue),
                Column("Hidden Bars",
                       {Slider("Focus").size(40, 6).bind(&StatusRow::focusSlider),
                        Slider("Stress").size(40, 6).bind(&StatusRow::stressSlider),
                        Slider("Analysis").size(40, 6).bind(&StatusRow::analysisSlider)})
                    .spacing(2),
                Value("State", 16).width(150).fit(TextFit::Ellipsis).bind(&StatusRow::stateVal)})
        .spacing(10)
        .align(Align::Center)
        .padding(8, 4)
        .color(palette::bar)
        .with<StatusRow>()
        .bind(&Status::gamers);
}

// Picks the commands of one group and keeps the table's order. Group 0 has 7 commands, so at six
// columns its grid has one full row and a single button below. A command whose group matches no
// heading gets no button, and FillData then skips its empty field.
Node commandGroup(int group, const char* captionKey) {
    std::vector<Node> buttons;
    for (const Club::Command& command : Club::commands())
        if (command.group == group)
            buttons.push_back(Button(command.captionKey)
                                  .name(command.field)
                                  .size(kCommandWidth, 32)
                                  .font(15)
                                  .bind(command.button));
    // captionKey serves both as the column's name and as the label's text key.
    return Column(captionKey, {Label(captionKey).font(16).bold().color(palette::accent),
                               Grid("Commands", std::move(buttons))
                                   .cells(kCommandWidth, 32, kCommandColumns)
                                   .spacing(4)})
        .spacing(4);
}

}  // namespace

Node cheatsMobileLayout() {
    return Row("Cheat Bar",
               {barButton("_ui_cheats_bar_debug", "Debug", &Bar::debugButton),
                barButton("_ui_cheats_bar_fps", "FPS", &Bar::fpsButton),
                barButton("_ui_cheats_bar_mood", "Mood", &Bar::moodButton),
                barButton("_ui_cheats_bar_free_camera", "Free Camera", &Bar::freeCamControlButton)})
        .spacing(8)
        .padding(8)
        .color(palette::panel)
        .anchor(Edge::BottomRight, {0, 0, 24, 24});
}

// Captions come from text keys, while the two numbers are bound to Fps fields for the screen class
// to fill.
Node cheatsFpsLayout() {
    return Row("Frame Rate", {Label("_ui_cheats_fps").font(18).color(palette::muted),
                              Value("FPS", 22).bold().width(60).bind(&Fps::fpsText),
                              Label("_ui_cheats_fps_average").font(18).color(palette::muted),
                              Value("Average", 22).bold().width(60).bind(&Fps::fpsAvarageText)})
        .spacing(8)
        .padding(10, 6)
        .align(Align::Center)
        .color(palette::panel)
        .anchor(Edge::TopRight, {0, 110, 24, 0});
}

Node cheatsStatusLayout() {
    std::vector<Node> rows;
    for (int i = 0; i < kStatusRows; ++i)
        rows.push_back(statusRow(i));
    return Column("Gamers", std::move(rows))
        .spacing(6)
        .padding(12)
        .color(palette::panel)
        .anchor(Edge::TopLeft, {40, 170, 0, 0});
}

// Shares its corner and offsets with the mood overlay, so the two take the same place on the
// screen.
Node freeCamControlLayout() {
    return Column(
               "Free Camera",
               {Toggle("_ui_cheats_free_camera")
                    .name("Free Camera")
                    .height(40)
                    .bind(&FreeCam::freeCamToggle),
                Toggle("_ui_cheats_hide_hud").name("Hide HUD").height(40).bind(&FreeCam::guiToggle),
                Toggle("_ui_cheats_pause").name("Pause").height(40).bind(&FreeCam::pauseToggle)})
        .spacing(6)
        .padding(12)
        .width(320)
        .color(palette::panel)
        .anchor(Edge::TopLeft, {40, 170, 0, 0});
}

Node clubCheatsLayout() {
    std::vector<Node> groups;
    const auto& keys = Club::groupKeys();
    // The position in groupKeys() is the group number, so the first key heads the commands with
    // group 0. The cast is there because Command::group is compared as an int.
    for (size_t group = 0; group < keys.size(); ++group)
        groups.push_back(commandGroup(static_cast<int>(group), keys[group]));
    // The mission, achievement and visitor choices are read at the moment a command is clicked, so
    // they need no handlers of their own.
    groups.push_back(
        Row("Choices", {Label("_ui_cheats_mission").font(15).color(palette::muted),
                        Dropdown("Missions").size(240, 34).bind(&Club::missionsDropdown),
                        Label("_ui_cheats_achievement").font(15).color(palette::muted),
                        Dropdown("Achievements").size(240, 34).bind(&Club::steamLogrosDropdown),
                        Dropdown("Statistics").size(120, 34).bind(&Club::steamStatsDropdown),
                        InputField("_ui_cheats_visitor_id")
                            .name("Visitor Id")
                            .size(200, 34)
                            .bind(&Club::specialcharacterIDField)})
            .spacing(8)
            .align(Align::Center));
    // Filled by FillData with the build version.
    groups.push_back(Value("Version", 14).color(palette::muted).bind(&Club::ApplicationVersion));
    return Column("Club Cheats", std::move(groups)).spacing(6).padding(12);
}

}  // namespace layout
