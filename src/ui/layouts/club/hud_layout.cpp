#include "ui/layouts/club/hud_layout.h"

#include "ui/layouts/club/hud_day_prompt_layouts.h"
#include "ui/layouts/club/hud_lineup_layouts.h"
#include "ui/layouts/club/hud_message_layouts.h"
#include "ui/layouts/club/hud_next_match_layouts.h"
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
    // The two bars, and between them the message parts: the manager's corner over the cookie
    // toasts on the left, the club's team and the next rival over the line-up in the middle, the
    // notification cards on the right. The middle also holds the next match with the club's
    // competitions, and the day prompts above the line-up.
    return Column(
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
                .height(96)
                .padding(24, 12)
                .color(palette::bar),
            Row("Play Area",
                {
                    Column("Left Side",
                           {
                               // The mail toast shows under the mail box.
                               Column("Manager Corner",
                                      {ceoMailsLayout(), mailAlertLayout(), bonusPanelLayout()})
                                   .spacing(12),
                               Space().flex(0, 1),
                               Stack("Cookie Toasts", {cookiesPanelLayout()}),
                           }),
                    Column(
                        "Middle",
                        {
                            Row("Team Boxes", {teamInfoLayout(false), teamInfoLayout(true)})
                                .spacing(16),
                            Row("Match Boxes", {nextMatchInfoLayout(), teamCompetitionsLayout(2)})
                                .spacing(16),
                            Space().flex(0, 1),
                            Row("Prompts",
                                {Space().flex(1, 0), dayPromptsLayout(), Space().flex(1, 0)}),
                            Row("Line-up", {teamGroupLayout().flex(1, 0)}),
                        })
                        .spacing(12)
                        .flex(1, 0),
                    Stack("Notification Column", {notificationsLayout()}),
                })
                .padding(24)
                .spacing(24)
                .flex(1, 1),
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
                .height(96)
                .padding(24, 12)
                .color(palette::bar),
        });
}

}  // namespace layout
