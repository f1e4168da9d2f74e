/*
 * Builds the node tree of the win-power screen: a team row, the category bars and a row of five
 * starter boxes. The nodes hold no data themselves; they are bound to fields of the screen or of a
 * box component, which UICEOWinpower::ShowData and UICEOWinpowerGamer::Init fill later. Fields
 * left without a node, such as the focus bars, rely on the null checks in that code.
 */
#include "ui/club/players/win_power_layouts.h"

#include <string>
#include <vector>

#include "engine/ui/slider.h"
#include "ui/club/players/win_power.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::TextFit;
using Screen = ui::UICEOWinpower;
using Gamer = ui::UICEOWinpowerGamer;

namespace {

// A read-only bar: the screen sets its range.
template <class Owner>
Node bar(engine::Ref<engine::ui::Slider> Owner::*field, float width) {
    // The owner is a template parameter, so the member pointer may belong to any component with a
    // slider field.
    return Meter("Bar").size(width, 12).bind(field);
}

// Fixed widths of 200, 320 and 90 make the bars and values of the categories line up under each
// other, whatever the length of the translated label.
Node category(const char* key, engine::Ref<engine::ui::Slider> Screen::*slider,
              engine::Ref<engine::ui::Text> Screen::*text) {
    return Row(key, {Label(key).width(200).font(20).fit(TextFit::Ellipsis), bar(slider, 320),
                     Value("Value", 20).width(90).bind(text)})
        .spacing(12)
        .align(Align::Center);
}

// The box carries its own Gamer component: the inner nodes bind to that component's fields, while
// the box as a whole binds to the screen's gamersBox. The index only goes into the node's name.
Node gamerBox(int index) {
    return Column(
               "Gamer " + std::to_string(index),
               {Image("Portrait").size(96, 96).bind(&Gamer::gamerImage),
                Value("Nick", 22).bold().width(200).fit(TextFit::Ellipsis).bind(&Gamer::nameText),
                Row("Level", {Label("_ui_winpower_level").font(16).color(palette::muted),
                              Value("Level", 22).bold().bind(&Gamer::levelText)})
                    .spacing(6),
                // A gamer's own focus, rival study and chemistry are kept nowhere: no bars.
                Row("Mood", {Image("Mood").size(28, 28).bind(&Gamer::moodImage),
                             Value("Mood", 16).width(160).bind(&Gamer::moodText)})
                    .spacing(6)})
        .spacing(6)
        .padding(10)
        .align(Align::Center)
        .color(palette::bar)
        .with<Gamer>()
        .bind(&Screen::gamersBox);
}

}  // namespace

Node winpowerLayout() {
    // Keep the boxes in this order: ShowData takes gamersBox[i] as position i + 1, so box "Gamer
    // 1" has to come first to show member 1.
    std::vector<Node> gamers;
    for (int k = 1; k <= 5; ++k)
        gamers.push_back(gamerBox(k));
    return Column(
               "Winpower",
               {Row("Team",
                    {Image("Emblem").size(72, 72).bind(&Screen::teamImage),
                     Value("Name", 30)
                         .bold()
                         .width(420)
                         .fit(TextFit::Ellipsis)
                         .bind(&Screen::nameText),
                     Column("Winpower",
                            {Label("_ui_winpower_winpower").font(16).color(palette::muted),
                             Value("Winpower", 34).bold().bind(&Screen::winpowerText)}),
                     Column("Level",
                            {Label("_ui_winpower_team_level").font(16).color(palette::muted),
                             Value("Average Level", 34).bold().bind(&Screen::avglevelText)})})
                    .spacing(24)
                    .align(Align::Center),
                Column("Categories",
                       {// The club's focus is not measured yet: no category for it.
                        category("_ui_winpower_mood", &Screen::avgMoodSlider, &Screen::avgMoodText),
                        category("_ui_winpower_rival_study", &Screen::avgRivalStudySlider,
                                 &Screen::avgRivalStudyText),
                        category("_ui_winpower_chemistry", &Screen::avgChemistrySlider,
                                 &Screen::avgChemistryText)})
                    .spacing(8)
                    .padding(12)
                    .color(palette::bar),
                Row("Gamers", std::move(gamers)).spacing(12)})
        .spacing(16)
        .padding(24, 16);
}

}  // namespace layout
