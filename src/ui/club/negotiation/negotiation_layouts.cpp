/*
 * Builds the widget tree of the negotiation screen and ties its parts to the fields of the screen
 * class through member pointers. Small helpers make one row, button or image each; the panel
 * functions combine them, and negotiationLayout places the panels in three columns. The screen
 * class does all showing, hiding and filling later, so the parts that start hidden here and the
 * components added here must match what it looks up. The conversation lines are built as templates
 * that the screen copies for each phrase.
 */
#include "ui/club/negotiation/negotiation_layouts.h"

#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "ui/club/negotiation/ui_ceo_negotiation.h"
#include "ui/club/negotiation/ui_hold_button.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/layouts/framework/gamer_layouts.h"
#include "ui/story/ui_dialogue_box.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using Screen = ui::UICEONegotiation;
using Box = ui::UIDialogueBox;

namespace {

// Shared by the offer and asking values, so that the two boxes keep the same value width.
constexpr float kTermWidth = 200;
// The four reply colours run from worst to best. askingBox gives them to gamerResponseImage1 to
// gamerResponseImage4 in this order, and ShowReaction picks the image by that number.
constexpr engine::Color kTotallyRejected{0.85f, 0.2f, 0.2f, 1};
constexpr engine::Color kRejected{0.9f, 0.5f, 0.2f, 1};
constexpr engine::Color kBarelyRejected{0.9f, 0.8f, 0.25f, 1};
constexpr engine::Color kAccepted{0.3f, 0.75f, 0.35f, 1};

using TextField = engine::Ref<engine::ui::Text> Screen::*;
using ButtonField = engine::Ref<engine::ui::Button> Screen::*;
using ImageField = engine::Ref<engine::ui::Image> Screen::*;

// The fixed width lines up the values of all rows below each other; a longer translation is cut
// with an ellipsis instead of pushing them aside.
Node caption(const char* key) {
    return Label(key).font(16).color(palette::muted).width(150).fit(TextFit::Ellipsis);
}

// A "-" or "+" button; the salary and clause ones repeat while held.
Node stepButton(const char* name, const char* sign, ButtonField field, bool holds) {
    // The sign is shown as it stands and not looked up as a text key, hence unlocalized.
    auto button = Button(sign).unlocalized().name(name).size(48, 44).bind(field);
    // The screen's bindHold looks for this component on the button and does nothing without it, so
    // a button built without it moves by single clicks only.
    if (holds) return std::move(button).with<ui::UIHoldButton>();
    return button;
}

// One term of the offer: its caption, the down button, the value and the up button.
Node offerTerm(const char* name, const char* key, ButtonField down, TextField value, ButtonField up,
               bool holds) {
    // The row takes 150 + 48 + 200 + 48 plus three gaps of 8, that is 470, which has to fit the
    // 560 of the column in negotiationLayout.
    return Row(name, {caption(key), stepButton("Down", "-", down, holds),
                      Value("Value", 22)
                          .bold()
                          .width(kTermWidth)
                          .textAlign(HorizontalAlign::Center)
                          .fit(TextFit::Ellipsis)
                          .bind(value),
                      stepButton("Up", "+", up, holds)})
        .spacing(8)
        .align(Align::Center);
}

// Has no buttons, because the gamer's demand is only read; the screen fills the value through
// RefreshAskingTexts.
Node askingTerm(const char* name, const char* key, TextField value) {
    return Row(name,
               {caption(key),
                Value("Value", 22).bold().width(kTermWidth).fit(TextFit::Ellipsis).bind(value)})
        .spacing(8)
        .align(Align::Center);
}

// 150 + 8 + 190 makes 348, which leaves room for the padding inside the 400 wide gamer panel.
Node currentTerm(const char* name, const char* key, TextField value) {
    return Row(name,
               {caption(key), Value("Value", 18).width(190).fit(TextFit::Ellipsis).bind(value)})
        .spacing(8);
}

// Starts hidden, as there is no reply before the first offer; ShowReaction shows the image that
// fits and HideReactionImages clears them before the next.
Node reaction(const char* name, engine::Color color, ImageField field) {
    return StartsHidden(Image(name).size(36, 36).color(color).bind(field));
}

// The current contract is hidden at first, and the button above it switches tooltipGO on and off,
// so the first click opens it.
Node gamerPanel() {
    return Column("Gamer",
                  {Node(gamerAvatarBoxLayout().bind(&Screen::gamerAvatarBox)),
                   Node(gamerDataBoxLayout().bind(&Screen::gamerDataBox)),
                   Button("_ui_ceo_negotiation_current_contract")
                       .name("Contract Info")
                       .height(44)
                       .bind(&Screen::tooltipButton),
                   StartsHidden(Column("Current Contract",
                                       {currentTerm("Team", "_ui_ceo_negotiation_team",
                                                    &Screen::currentTeamText),
                                        currentTerm("Salary", "_ui_ceo_negotiation_salary",
                                                    &Screen::currentSalaryText),
                                        currentTerm("Clause", "_ui_ceo_negotiation_clause",
                                                    &Screen::currentClauseText),
                                        currentTerm("Seasons", "_ui_ceo_negotiation_seasons",
                                                    &Screen::currentDurationText)})
                                    .spacing(4)
                                    .padding(10, 8)
                                    .color(palette::bar)
                                    .bind(&Screen::tooltipGO))})
        .spacing(12)
        .width(400);
}

// The canvas group and the pad navigation sit on the root of the box, so the screen can switch all
// the offer controls, Send included, with one flag each. The same root is bound three times: as an
// object to show, as the group and as the navigation. The thin accent strip marks that it is the
// player's turn.
Node offerBox() {
    return Stack(
               "Offer",
               {Column(
                    "Terms",
                    {Label("_ui_ceo_negotiation_offer").font(22).bold(),
                     offerTerm("Salary", "_ui_ceo_negotiation_salary", &Screen::downSalaryButton,
                               &Screen::offerSalaryText, &Screen::upSalaryButton, true),
                     offerTerm("Clause", "_ui_ceo_negotiation_clause", &Screen::downClauseButton,
                               &Screen::offerClauseText, &Screen::upClauseButton, true),
                     offerTerm("Role", "_ui_ceo_negotiation_role", &Screen::downRoleButton,
                               &Screen::offerRoleText, &Screen::upRoleButton, false),
                     offerTerm("Seasons", "_ui_ceo_negotiation_seasons", &Screen::downSeasonsButton,
                               &Screen::offerSeasonsText, &Screen::upSeasonsButton, false),
                     Button("_ui_ceo_negotiation_send")
                         .name("Send Offer")
                         .height(52)
                         .bind(&Screen::sendOfferButton)})
                    .spacing(10)
                    .padding(16, 12),
                StartsHidden(Space("Effect")
                                 .height(4)
                                 .anchor(Edge::Top)
                                 .color(palette::accent)
                                 .bind(&Screen::offerEffectGO))})
        .color(palette::bar)
        .with<engine::ui::CanvasGroup>()
        .with<ui::ConsolePadNavigation>()
        .bind(&Screen::offerBoxGO)
        .bind(&Screen::offerCanvasGroup)
        .bind(&Screen::offerPadNavigation);
}

// Mirrors the offer box without controls. The flexible space in the heading pushes the thinking
// label and the reaction images to the right edge. Its accent strip is shown while the offer's is
// hidden during a reply, to mark the gamer's turn.
Node askingBox() {
    return Stack(
               "Asking",
               {Column(
                    "Terms",
                    {Row("Heading",
                         {Label("_ui_ceo_negotiation_asking").font(22).bold(), Space().flex(1, 0),
                          StartsHidden(Label("_ui_ceo_negotiation_thinking")
                                           .font(18)
                                           .color(palette::muted)
                                           .bind(&Screen::thinkingGO)),
                          reaction("Totally Rejected", kTotallyRejected,
                                   &Screen::gamerResponseImage1),
                          reaction("Rejected", kRejected, &Screen::gamerResponseImage2),
                          reaction("Barely Rejected", kBarelyRejected,
                                   &Screen::gamerResponseImage3),
                          reaction("Accepted", kAccepted, &Screen::gamerResponseImage4)})
                         .spacing(8)
                         .align(Align::Center),
                     askingTerm("Salary", "_ui_ceo_negotiation_salary", &Screen::askingSalaryText),
                     askingTerm("Clause", "_ui_ceo_negotiation_clause", &Screen::askingClauseText),
                     askingTerm("Role", "_ui_ceo_negotiation_role", &Screen::askingRoleText),
                     askingTerm("Seasons", "_ui_ceo_negotiation_seasons",
                                &Screen::askingSeasonsText)})
                    .spacing(10)
                    .padding(16, 12),
                StartsHidden(Space("Effect")
                                 .height(4)
                                 .anchor(Edge::Top)
                                 .color(palette::accent)
                                 .bind(&Screen::askingEffectGO))})
        .color(palette::bar)
        .bind(&Screen::askingBoxGO);
}

Node countdown() {
    // Kept in a variable because a further binding is appended to it before it moves into the row.
    // The field is a slider, although its name ends in Text.
    Node slider = Meter("Time").size(360, 12).bind(&Screen::timerSliderText);
    // Runs on the built object: the bar only displays the time, so the player must not be able to
    // drag it. The result tells whether a slider was found.
    slider.bindings.push_back([](engine::GameObject& object) {
        auto* bar = object.getComponent<engine::ui::Slider>();
        if (bar) bar->setInteractable(false);
        return bar != nullptr;
    });
    return Row("Countdown",
               {Label("_ui_ceo_negotiation_time_left").font(18).color(palette::muted),
                Value("Time", 26).bold().width(110).bind(&Screen::timerText), std::move(slider)})
        .spacing(12)
        .align(Align::Center);
}

// Break and accept serve the running negotiation. Close starts hidden and takes their place once
// SetNegotiationEnded hides them; it is also the button that reports the result.
Node endButtons() {
    return Row("End", {Button("_ui_ceo_negotiation_break")
                           .name("Cancel")
                           .height(52)
                           .width(240)
                           .bind(&Screen::cancelButton),
                       Button("_ui_ceo_negotiation_accept")
                           .name("Accept")
                           .height(52)
                           .width(300)
                           .bind(&Screen::acceptButton),
                       StartsHidden(Button("_ui_ceo_negotiation_close")
                                        .name("Close")
                                        .height(52)
                                        .width(240)
                                        .bind(&Screen::negCloseButton))})
        .spacing(16);
}

}  // namespace

// Portrait and text stand at the speaker's side and a flexible space fills the other, so both
// variants share the same widgets in opposite order. 56 + 520 and two gaps of 10 make 596 before
// padding, within the 640 minimum width of the list. The text wraps, since phrases differ in
// length.
Node dialogueBoxLayout(bool fromRight) {
    Node portrait = Image("Portrait").size(56, 56).bind(&Box::image);
    Node line = Value("Text", 19).width(520).fit(TextFit::Wrap).bind(&Box::text);
    std::vector<Node> parts;
    if (fromRight) {
        parts = {Space().flex(1, 0), std::move(line), std::move(portrait)};
    } else {
        parts = {std::move(portrait), std::move(line), Space().flex(1, 0)};
    }
    // The row carries the dialogue box component, which ShowDialoguePhrase searches for in each
    // copy; the portrait and text bindings above point into it.
    return Row(fromRight ? "CEO Line" : "Gamer Line", std::move(parts))
        .spacing(10)
        .padding(8, 6)
        .align(Align::Center)
        .with<Box>();
}

Node negotiationLayout() {
    // The outer columns are fixed at 400 and 560, and the conversation takes the rest. The two
    // copies are templates for the left and right lines; the screen instantiates them itself, so
    // the list isn't filled from data.
    return Row("Negotiation",
               {gamerPanel(),
                Column("Conversation",
                       {ScrollList("Lines", dialogueBoxLayout(false))
                            .flex(1, 1)
                            .min(640, 300)
                            .bind(&Screen::dialogueBoxContainer)
                            .copies(&Screen::leftDialogueBox, dialogueBoxLayout(false))
                            .copies(&Screen::rightDialogueBox, dialogueBoxLayout(true)),
                        countdown()})
                    .spacing(12)
                    .flex(1, 1),
                Column("Terms", {offerBox(), askingBox(), endButtons()}).spacing(14).width(560)})
        .spacing(20)
        .padding(24, 16);
}

}  // namespace layout
