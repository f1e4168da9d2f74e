/*
 * Builds the widget trees for the low-money alert, the game-over screen and the credits. Each
 * layout function returns a new Node tree by value and keeps no state. Fixed captions are given as
 * localisation keys, while the parts that a screen fills in or listens to are bound to its Ref
 * fields by pointer to member. A screen can therefore use those fields only after its tree has
 * been built and bound, and renaming a bound field stops this code from compiling until the
 * binding follows.
 */
#include "ui/club/career_end/career_end_layouts.h"

#include <vector>

#include "engine/ui/selectable.h"
#include "ui/club/career_end/ui_ceo_credit_screen.h"
#include "ui/club/career_end/ui_ceo_game_over.h"
#include "ui/club/career_end/ui_ceo_low_money_alert.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::TextFit;
using Alert = ui::UICEOLowMoneyAlert;
using GameOver = ui::UICEOGameOver;
using Credits = ui::UICEOCreditScreen;

namespace {

// A money figure: its caption over its value.
auto moneyFigure(const char* name, const char* captionKey,
                 engine::Ref<engine::ui::Text> Alert::*value) {
    // The pointer to member lets one helper serve several figures, each writing to a different
    // text field of the alert. The fixed width keeps figures equal in size, with a long caption
    // cut by an ellipsis. The result can still be chained, which the Grant figure uses to bind its
    // whole box.
    return Column(name, {Label(captionKey).font(16).color(palette::muted).fit(TextFit::Ellipsis),
                         Value("Value", 28).bold().bind(value)})
        .spacing(4)
        .padding(14, 10)
        .width(250)
        .color(palette::bar);
}

// A block of the credits: its heading over its lines, each a localisation key.
Node creditsBlock(const char* name, const char* headingKey, const std::vector<const char*>& lines) {
    // The heading goes in first, so a block given no lines is still valid and shows just its
    // heading.
    std::vector<Node> rows{Label(headingKey).font(22).bold().color(palette::accent)};
    // Rows keep the order of the given keys. A translation longer than 640 wraps onto further
    // lines instead of widening the block.
    for (const char* line : lines)
        rows.push_back(Label(line).font(20).width(640).fit(TextFit::Wrap));
    // The rows are not used again, so they are moved into the column rather than copied node by
    // node.
    return Column(name, std::move(rows)).spacing(6).align(Align::Center);
}

}  // namespace

// Team, subject, message and both amounts have no text of their own here, so the alert has to fill
// them through the bound fields.
Node lowMoneyAlertLayout() {
    // The Grant figure binds its box as well as its value, so the alert can reach the figure as a
    // whole, caption included; the Available figure exposes just its value. Side by side they take
    // 250 + 16 + 250 = 516, which fits within the 580 given to the subject and message.
    return Column(
               "Low Money Alert",
               {Row("Team", {Image("Team Emblem").size(64, 64).bind(&Alert::teamImage),
                             Value("Team Name", 26)
                                 .bold()
                                 .width(440)
                                 .fit(TextFit::Ellipsis)
                                 .bind(&Alert::teamNameText)})
                    .spacing(14)
                    .align(Align::Center),
                Value("Subject", 26)
                    .bold()
                    .color(palette::accent)
                    .width(580)
                    .fit(TextFit::Wrap)
                    .bind(&Alert::subjectText),
                Value("Message", 20).width(580).fit(TextFit::Wrap).bind(&Alert::messageText),
                Row("Figures",
                    {Node(moneyFigure("Grant", "_ui_ceo_low_money_grant", &Alert::echelonsMoneyText)
                              .bind(&Alert::echelonsMoneyBox)),
                     moneyFigure("Available", "_ui_ceo_low_money_available",
                                 &Alert::availableMoneyText)})
                    .spacing(16),
                Button("_ui_common_continue")
                    .name("Continue")
                    .height(52)
                    .width(260)
                    .bind(&Alert::continueButton)})
        .spacing(16)
        .padding(24);
}

// Offers three ways on, each button bound to its own field; nothing here attaches a click action,
// so the screen has to add the listeners.
Node gameOverLayout() {
    // The three buttons with their gaps take 3 * 280 + 2 * 16 = 872, more than the 760 of the
    // description, so a wider button or a fourth one widens the whole column. A long team name is
    // cut at 520, while the description wraps and grows downwards.
    return Column("Game Over",
                  {Label("_ui_ceo_gameover_title").font(40).bold().color(palette::accent),
                   Row("Team", {Image("Team Logo").size(96, 96).bind(&GameOver::teamLogo),
                                Value("Team Name", 30)
                                    .bold()
                                    .width(520)
                                    .fit(TextFit::Ellipsis)
                                    .bind(&GameOver::teamName)})
                       .spacing(16)
                       .align(Align::Center),
                   Value("Description", 22)
                       .width(760)
                       .fit(TextFit::Wrap)
                       .bind(&GameOver::descriptionText),
                   Row("Buttons", {Button("_ui_ceo_gameover_team_offers")
                                       .name("Team Offers")
                                       .height(56)
                                       .width(280)
                                       .bind(&GameOver::teamOffersButton),
                                   Button("_ui_ceo_gameover_reload")
                                       .name("Reload")
                                       .height(56)
                                       .width(280)
                                       .bind(&GameOver::reloadGameButton),
                                   Button("_ui_ceo_gameover_main_menu")
                                       .name("Main Menu")
                                       .height(56)
                                       .width(280)
                                       .bind(&GameOver::mainMenuButton)})
                       .spacing(16)})
        .spacing(24)
        .padding(40);
}

// All text here comes from localisation keys, so the continue button is the one field the screen
// gets. To add a credit line, add its key to the list of a block.
Node creditsLayout() {
    // The continue button starts hidden but is bound all the same, so the screen can show it
    // through continueButton. It is the only button in this tree: until it is shown, there is
    // nothing here to click.
    return Column("Credits",
                  {Label("_ui_credits_game").font(44).bold(),
                   creditsBlock("Made By", "_ui_credits_made_by", {"_ui_credits_made_by_names"}),
                   creditsBlock("Roles", "_ui_credits_roles", {"_ui_credits_roles_names"}),
                   creditsBlock("Libraries", "_ui_credits_libraries",
                                {"_ui_credits_libraries_media", "_ui_credits_libraries_drawing",
                                 "_ui_credits_libraries_data", "_ui_credits_libraries_tests"}),
                   Label("_ui_credits_thanks_players").font(22).width(640).fit(TextFit::Wrap),
                   StartsHidden(Button("_ui_common_continue")
                                    .name("Continue")
                                    .height(52)
                                    .width(260)
                                    .bind(&Credits::continueButton))})
        .spacing(28)
        .padding(40)
        .align(Align::Center);
}

}  // namespace layout
