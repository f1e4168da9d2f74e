/*
 * Builds the widget for one club in the HUD, with the logo beside a column of texts, and ties its
 * nodes to the component that the outer row itself carries. One function serves both sides; the
 * flag picks the root's name and decides whether there is an initiative row.
 */
#include "ui/layouts/club/hud_team_info_layouts.h"

#include <utility>

#include "ui/layouts/framework/display_bars.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::TextFit;
using Info = ui::UICEOHUD_TeamInfo;

WidgetPart<Info> teamInfoLayout(bool rival) {
    std::vector<Node> texts = {
        Value("Name", 22).bold().fit(TextFit::Ellipsis).bind(&Info::nameText),
        Row("Level", {Label("_ui_hud_team_info_level").font(16).color(palette::muted),
                      Value("Level Value", 18).bind(&Info::levelText)})
            .spacing(6),
    };
    // The row goes in last, under the level. When rival is false, nothing in this layout binds
    // iniciativeSlider or iniciativeValue.
    if (rival)
        texts.push_back(
            Row("Initiative",
                {Label("_ui_hud_team_info_initiative").font(16).color(palette::muted),
                 displayBar(
                     Slider("Initiative Bar").height(10).flex(1, 0).bind(&Info::iniciativeSlider),
                     0, 100),
                 Value("Initiative Value", 16).width(60).bind(&Info::iniciativeValue)})
                .spacing(6));
    return Row(rival ? "Rival Team" : "My Team",
               {
                   Image("Logo").size(56, 56).bind(&Info::teamImage),
                   Column("Texts", std::move(texts)).spacing(2).flex(1, 0),
               })
        .width(320)
        .padding(10, 8)
        .spacing(8)
        .color(palette::panel)
        .with<Info>();
}

}  // namespace layout
