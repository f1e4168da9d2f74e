/*
 * Builds the two developer screens that have no class of their own. Instead of binding widgets to
 * fields, the helpers append a binding to a node that adds a component to the finished object and
 * tells it which command or reading it serves. Rows are then put together from these parts, with a
 * fixed caption width keeping the values in line.
 */
#include "ui/debug/cheats/developer_cheats_layouts.h"

#include <utility>
#include <vector>

#include "engine/ui/selectable.h"
#include "ui/debug/cheats/cheat_commands.h"
#include "ui/toolkit/palette.h"

namespace layout {

namespace {

using namespace toolkit;
using Command = ui::CheatCommandButton::Command;
using Reading = ui::CheatValueLabel::Reading;

constexpr float kCaptionWidth = 240;

Node caption(const char* key) {
    return Label(key).name("Caption").font(22).width(kCaptionWidth);
}

Node reading(const char* name, Reading shown) {
    Node value = Value(name, 22).flex(1, 0).fit(engine::ui::TextFit::Ellipsis);
    // The reading is captured by value because the binding runs after this function has returned.
    // It is set once the component is on the object; should the component refresh before that with
    // its default Version, the next update() corrects the text.
    value.bindings.push_back([shown](engine::GameObject& object) {
        object.addComponent<ui::CheatValueLabel>()->reading = shown;
        return true;
    });
    return value;
}

Node command(const char* name, const char* key, Command run, bool accent) {
    ButtonPart part = Button(key).name(name).font(22).size(150, 52);
    // The colour is set while this is still a ButtonPart, before the conversion to Node below.
    if (accent) part = std::move(part).color(palette::accent);
    Node button = std::move(part);
    // The component reads its command at the click, so setting it after adding is early enough.
    button.bindings.push_back([run](engine::GameObject& object) {
        object.addComponent<ui::CheatCommandButton>()->command = run;
        return true;
    });
    return button;
}

Node readingRow(const char* name, const char* key, Reading shown) {
    return Row(name, {caption(key), reading("Value", shown)}).spacing(12).height(40);
}

}  // namespace

// The frame-rate row has no reading, so a flexible space takes up the room and keeps its buttons
// at the right like those of the money row.
Node developerCommandsLayout() {
    return Column("Body",
                  {
                      readingRow("Version", "_ui_cheats_version", Reading::Version),
                      Row("Money",
                          {caption("_ui_cheats_money"), reading("Value", Reading::Money),
                           command("Remove Money", "_ui_cheats_money_minus", Command::RemoveMoney,
                                   false),
                           command("Add Money", "_ui_cheats_money_plus", Command::AddMoney, true)})
                          .spacing(12)
                          .height(56),
                      Row("Frame Rate",
                          {caption("_ui_cheats_fps_counter"), Space().flex(1, 0),
                           command("Hide Frame Rate", "_ui_cheats_hide", Command::HideFps, false),
                           command("Show Frame Rate", "_ui_cheats_show", Command::ShowFps, true)})
                          .spacing(12)
                          .height(56),
                  })
        .spacing(14)
        .padding(24);
}

Node gameReadingsLayout() {
    return Column("Body",
                  {
                      readingRow("Version", "_ui_cheats_version", Reading::Version),
                      readingRow("Game Type", "_ui_cheats_game_type", Reading::GameType),
                      readingRow("Scene", "_ui_cheats_scene", Reading::Scene),
                      readingRow("Game Id", "_ui_cheats_game_id", Reading::GameId),
                      readingRow("Player", "_ui_cheats_player", Reading::Player),
                  })
        .spacing(10)
        .padding(24);
}

}  // namespace layout
