#include "ui/layouts/club/hud_layout.h"

#include "ui/layouts/club/hud_lineup_layouts.h"
#include "ui/layouts/club/hud_message_layouts.h"
#include "ui/layouts/club/hud_team_info_layouts.h"
#include "ui/toolkit/palette.h"

namespace layout {

namespace {

using namespace toolkit;

// A value of the top bar: its share of the bar, shrinking with narrow screens. It shows its
// name until the screen fills it.
Node value(const char* name) {
    return Label(name).name(name).unlocalized().font(30).minFont(18).width(260).flex(1, 0);
}

Node menuButton(const char* name, const char* captionKey) {
    return Button(captionKey)
        .name(std::string(name) + " Button")
        .font(32)
        .minFont(18)
        .width(220)
        .flex(1, 0);
}

}  // namespace

Node hudLayout() {
    return Stack(
        "Body",
        {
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
                            menuButton("Team", "_ui_hud_menu_team"),
                            menuButton("Players", "_ui_hud_menu_players"),
                            menuButton("Calendar", "_ui_hud_menu_calendar"),
                            menuButton("Market", "_ui_hud_menu_market"),
                            menuButton("Sponsors", "_ui_hud_menu_sponsors"),
                            menuButton("Mails", "_ui_hud_menu_mail"),
                        })
                        .spacing(16)
                        .flex(1, 0),
                })
                .anchor(Edge::Bottom)
                .height(96)
                .padding(24, 12)
                .color(palette::bar),
            // The message parts, between the two bars; the mail toast shows under the mail box.
            Column("Manager Corner", {ceoMailsLayout(), mailAlertLayout(), bonusPanelLayout()})
                .spacing(12)
                .anchor(Edge::TopLeft, {24, 120, 0, 0}),
            // The club's team and the next rival, side by side under the top bar.
            Row("Team Boxes", {teamInfoLayout(false), teamInfoLayout(true)})
                .spacing(16)
                .anchor(Edge::Top, {440, 120, 440, 0}),
            Stack("Notification Column", {notificationsLayout()})
                .anchor(Edge::TopRight, {0, 120, 24, 0}),
            // The line-up along the bottom, over the menu, right of the cookie toasts.
            Row("Line-up", {teamGroupLayout().flex(1, 0)}).anchor(Edge::Bottom, {528, 0, 24, 120}),
            Stack("Cookie Toasts", {cookiesPanelLayout()})
                .anchor(Edge::BottomLeft, {24, 0, 0, 120}),
        });
}

}  // namespace layout
