#include "ui/layouts/club/hud_layout.h"

#include "ui/toolkit/palette.h"

namespace layout {

namespace {

using namespace toolkit;

// A value of the top bar: its share of the bar, shrinking with narrow screens.
Node value(const char* name) {
    return Label(name).name(name).font(30).minFont(18).width(260).flex(1, 0);
}

Node menuButton(const char* name) {
    return Button(name)
        .name(std::string(name) + " Button")
        .font(32)
        .minFont(18)
        .width(220)
        .flex(1, 0);
}

}  // namespace

Node hudLayout() {
    return Stack("Body", {
                             Row("Top Bar",
                                 {
                                     Row("Values",
                                         {
                                             value("Date"),
                                             value("Time"),
                                             value("Money"),
                                             value("Followers"),
                                             value("League Place"),
                                         })
                                         .spacing(24)
                                         .flex(1, 0),
                                 })
                                 .anchor(Edge::Top)
                                 .height(96)
                                 .padding(24, 12)
                                 .color(palette::bar),
                             Row("Bottom Menu",
                                 {
                                     Row("Buttons",
                                         {
                                             menuButton("Team"),
                                             menuButton("Players"),
                                             menuButton("Calendar"),
                                             menuButton("Market"),
                                             menuButton("Sponsors"),
                                             menuButton("Mails"),
                                         })
                                         .spacing(16)
                                         .flex(1, 0),
                                 })
                                 .anchor(Edge::Bottom)
                                 .height(96)
                                 .padding(24, 12)
                                 .color(palette::bar),
                         });
}

}  // namespace layout
