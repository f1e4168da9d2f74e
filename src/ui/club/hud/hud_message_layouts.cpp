/*
 * Describes the HUD's message widgets as trees of layout nodes and builds them into game objects.
 * In such a tree, with puts the widget's component on a node and bind names the widget field that
 * receives a part, so the widget classes find their texts, images and buttons already connected. A
 * layout function returns a description and creates no objects; the build functions at the end
 * expand it under a parent and return the component found on its root. Parts that depend on the
 * game's state mostly start hidden, and the widgets turn them on.
 */
#include "ui/club/hud/hud_message_layouts.h"

#include <string>
#include <utility>

#include "engine/ui/canvas.h"
#include "ui/club/hud/hud_pad_glyphs.h"
#include "ui/club/hud/hud_people_waiting.h"
#include "ui/framework/ui_tooltip.h"
#include "ui/layouts/framework/display_bars.h"
#include "ui/layouts/framework/widget_layouts.h"
#include "ui/toolkit/layout_interpreter.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using Item = ui::UICEOHUD_NotificationItem;
using Notifications = ui::UICEOHUD_Notifications;
using Mails = ui::UICEOHUD_CEOMails;
using Toast = ui::UICEOHUD_MailAlert;
using Cookies = ui::UICEOHUD_CookiesPanel;
using Basic = ui::UICEOHUD_CookiesPanel_Basic;
using MatchCookie = ui::UICEOHUD_CookiesPanel_Match;
using EventCookie = ui::UICEOHUD_CookiesPanel_Event;
using GamerCookie = ui::UICEOHUD_CookiesPanel_Gamer;
using CeoCookie = ui::UICEOHUD_CookiesPanel_CEO;
using Box = ui::UICEOHUD_BonusPanel_Box;
using Bonus = ui::UICEOHUD_BonusPanel;

namespace {

// The red behind the count of unread mails, kept apart from kBad, which marks something bad for
// the club or a gamer.
constexpr engine::Color kBadge{0.86f, 0.2f, 0.2f, 1};
// Shared by the cookies and the bonus boxes: green for the rested mark and the bonus mark, while
// kBad colours the mood marks and the penalty mark.
constexpr engine::Color kGood{0.36f, 0.85f, 0.42f, 1};
constexpr engine::Color kBad{0.93f, 0.33f, 0.29f, 1};

}  // namespace

// One notification card: a button whose content is an icon beside a title, a progress bar and a
// line of text. The inner row's size follows from the card's: 440 less 8 of padding on both sides
// is 424, and 68 less 4 above and below is 60. Changing the card or its padding means changing the
// row too. After the icon's 56 and the gap of 8, the texts have 360.
WidgetPart<Item> notificationCardLayout() {
    Node bar = displayBar(Meter("Progress").height(8).bind(&Item::progressSlider), 0, 1);
    // The bar's fill turns grey while shown and green once completed.
    bar.bindings.push_back([](engine::GameObject& object) {
        auto* slider = object.getComponent<engine::ui::Slider>();
        // The component sits on the card, above the bar, so it is looked up through the parents.
        auto* owner = object.getComponentInParent<Item>();
        // The fill is made by displayBar and is no node of this layout, so bind cannot name it; it
        // is reached through the slider instead.
        engine::ui::RectTransform* fill = slider ? slider->fillRect.get() : nullptr;
        auto* image = fill ? fill->gameObject().getComponent<engine::ui::Image>() : nullptr;
        // False reports that the connection was not made, because the card or the fill's image was
        // not found.
        if (!owner || !image) return false;
        owner->sliderImg = engine::Ref<engine::ui::Image>(image);
        return true;
    });
    // Twelve cards fit the column between the HUD's two bars.
    Node card = withTooltipPanel(
        Button("")
            .name("Notification")
            .width(440)
            .height(68)
            .padding(8, 4)
            .contains({
                Row("Card",
                    {
                        Stack("Icon Back",
                              {Image("Icon").size(40, 40).bind(&Item::notificationIcon)})
                            .size(56, 56)
                            .align(Align::Center)
                            .with<engine::ui::Image>()
                            .bind(&Item::iconBackground),
                        Column("Texts",
                               {
                                   Stack("Title Back",
                                         {Value("Title", 18).bold().bind(&Item::notificationTitle)})
                                       .padding(6, 1)
                                       .with<engine::ui::Image>()
                                       .bind(&Item::titleBackground),
                                   std::move(bar),
                                   Value("Progress Text", 16)
                                       .fit(TextFit::Ellipsis)
                                       .bind(&Item::progressText),
                               })
                            .spacing(3)
                            .flex(1, 0),
                    })
                    .width(424)
                    .height(60)
                    .spacing(8),
            })
            .with<engine::ui::CanvasGroup>()
            .with<ui::UIAddTooltip>()
            .with<Item>()
            .bind(&Item::notificationButton)
            .bind(&Item::canvasGroup)
            .bind(&Item::tooltip)
            .bind(&Notifications::notificationsGO));
    // The card is a plain node after the tooltip wrapping, so it is wrapped again to state which
    // widget it carries. It stays hidden until there is a notification for it.
    return WidgetPart<Item>(StartsHidden(std::move(card)));
}

// A column of a fixed number of cards, made in advance and hidden, so showing a notification needs
// no new objects. Its full height is 12 times 68 plus 11 gaps of 4, which is 860; a higher card or
// another card has to fit the space between the HUD's bars.
WidgetPart<Notifications> notificationsLayout() {
    std::vector<Node> cards;
    // The cards bind themselves to the same notificationsGO field of the column's widget, so none
    // of them needs a field of its own.
    for (int i = 0; i < 12; ++i)
        cards.push_back(notificationCardLayout());
    return Column("Notifications", std::move(cards))
        .spacing(4)
        .tag("TUTORIAL_HUD_NOTIFICATIONS")
        .with<Notifications>();
}

// The manager's corner, filled by UICEOHUD_CEOMails. The profile button is wrapped in
// withLockedReason because OnCeoInfoclick looks for a LockedReason on the button's own object to
// answer a press while the profile is locked. The unread badge lies in the same stack as the mails
// button, at its top right corner, and starts hidden; initMails shows it when the count is at
// least 1.
WidgetPart<Mails> ceoMailsLayout() {
    // Of the width of 420, the padding leaves 400, and the portrait with its gap leaves 302 for
    // the manager column. In the level row the label takes 90, the value 48 and two gaps 12, so
    // the experience bar gets the remaining 152.
    return Row("CEO Mails",
               {
                   Image("Portrait").size(88, 88).bind(&Mails::ceoAvatarImage),
                   Column(
                       "Manager",
                       {
                           Value("Name", 24)
                               .bold()
                               .fit(TextFit::Ellipsis)
                               .bind(&Mails::ceoLnameText),
                           Row("Level",
                               {
                                   Label("_ui_ceo_level").font(20).width(90),
                                   Value("Level Value", 22).width(48).bind(&Mails::ceoLevelText),
                                   displayBar(Meter("Experience")
                                                  .height(12)
                                                  .flex(1, 0)
                                                  .bind(&Mails::ceoExperienceSlider),
                                              0, 1),
                               })
                               .spacing(6)
                               .tag("TUTORIAL_HUD_EXPERIENCE"),
                           Row("Buttons",
                               {
                                   withLockedReason(
                                       Button("_ui_ceo_profile")
                                           .name("Profile Button")
                                           .font(20)
                                           .height(40)
                                           .flex(1, 0)
                                           .contains({hudPadGlyph(
                                               Image("Profile Glyph").size(24, 24),
                                               input::ButtonsShortcuts::Gui_Action_02)})
                                           .tag("TUTORIAL_CAPTAIN_POINTS")
                                           .bind(&Mails::ceoInfoButton)),
                                   Stack("Mails",
                                         {
                                             Button("_ui_hud_menu_mail")
                                                 .name("Mails Button")
                                                 .font(20)
                                                 .height(40)
                                                 .bind(&Mails::mailsButton),
                                             StartsHidden(
                                                 Stack("Badge",
                                                       {Value("Unread", 18)
                                                            .textAlign(HorizontalAlign::Center)
                                                            .bind(&Mails::mailNotificationAmount)})
                                                     .size(30, 30)
                                                     .anchor(Edge::TopRight)
                                                     .color(kBadge)
                                                     .bind(&Mails::mailNotificationImage)),
                                         })
                                       .flex(1, 0),
                               })
                               .spacing(8),
                       })
                       .spacing(4)
                       .flex(1, 0),
               })
        .width(420)
        .padding(10)
        .spacing(10)
        .color(palette::panel)
        .with<Mails>();
}

// The mail toast. Unlike the cards it does not start hidden: its first enabling runs Init, which
// hides it when there is nothing to announce and subscribes it to new mails. Started hidden, it
// would not get that far. The action button is bound twice, once as the button and once for its
// text, so fillButton can write the caption straight onto it. The close button's X is marked
// unlocalized, as button texts are otherwise taken as keys.
WidgetPart<Toast> mailAlertLayout() {
    // The padding leaves 400 of the width of 420. The picture takes 64, the close button 44 and
    // two gaps 20, so the name and the subject have 272: a longer name is cut with an ellipsis,
    // while the subject wraps.
    return Column(
               "Mail Alert",
               {
                   Row("Sender",
                       {
                           Image("Sender Picture").size(64, 64).bind(&Toast::senderImage),
                           Column("Texts",
                                  {
                                      Value("Sender Name", 22)
                                          .bold()
                                          .fit(TextFit::Ellipsis)
                                          .bind(&Toast::senderName),
                                      Value("Subject", 20).fit(TextFit::Wrap).bind(&Toast::subject),
                                  })
                               .spacing(4)
                               .flex(1, 0),
                           Button("X")
                               .name("Close Button")
                               .unlocalized()
                               .font(24)
                               .padding(4, 4)
                               .size(44, 44)
                               .bind(&Toast::closeNow),
                       })
                       .spacing(10),
                   Row("Actions",
                       {
                           Button("")
                               .name("Action Button")
                               .height(44)
                               .flex(1, 0)
                               .bind(&Toast::action1)
                               .bind(&Toast::buttonText),
                           Button("")
                               .name("Second Action")
                               .height(44)
                               .flex(1, 0)
                               .bind(&Toast::action2),
                       })
                       .spacing(8),
               })
        .width(420)
        .padding(10)
        .spacing(8)
        .color(palette::panel)
        .with<Toast>();
}

namespace {

// The title that the five cookie panels have in common. It is returned unbound, because each panel
// connects it to the title field of its own class.
LabelPart cookieTitle() {
    return Value("Title", 22).fit(TextFit::Wrap).flex(1, 0);
}

}  // namespace

// Five panels for five kinds of message, stacked in one place. The binding has two levels: the
// parts go to the fields of the panel's own component, and the panel itself goes to a field of the
// surrounding UICEOHUD_CookiesPanel. A new kind needs both, and it has to pass through frame to
// look like the others and start hidden.
WidgetPart<Cookies> cookiesPanelLayout() {
    std::vector<Node> marks;
    // The five marks bind to the one statusPoints field, in the order in which they stand in the
    // row. Together they are 5 times 18 plus 4 gaps of 4 wide, which is 106.
    for (int i = 0; i < 5; ++i)
        marks.push_back(
            Image("Mood Mark").size(18, 18).color(kBad).bind(&GamerCookie::statusPoints));
    Node basic = Row("Basic", {Image("Icon").size(64, 64).bind(&Basic::icon),
                               cookieTitle().bind(&Basic::title)})
                     .with<Basic>()
                     .bind(&Cookies::basicPanel);
    // The title stands centred between the two crests. Of the inner width of 460 they take 128 and
    // the gaps 20, which leaves it 312.
    Node match =
        Row("Match", {Image("Club").size(64, 64).bind(&MatchCookie::leftIcon),
                      cookieTitle().textAlign(HorizontalAlign::Center).bind(&MatchCookie::title),
                      Image("Rival").size(64, 64).bind(&MatchCookie::rightIcon)})
            .with<MatchCookie>()
            .bind(&Cookies::matchPanel);
    // The hour has a fixed width of 80, so the texts keep 296 of the inner 460, whatever the time
    // reads: 64 go to the picture and 20 to the gaps.
    Node event = Row("Event", {Image("Sponsor").size(64, 64).bind(&EventCookie::icon),
                               Column("Texts", {cookieTitle().bind(&EventCookie::title),
                                                Value("Kind", 18).bind(&EventCookie::typeText)})
                                   .flex(1, 0),
                               Value("Hour", 22).width(80).bind(&EventCookie::timer)})
                     .with<EventCookie>()
                     .bind(&Cookies::eventPanel);
    // The mood row holds the mood icon, the red marks and the green rested mark. These are bound
    // separately, so the widget can switch them one by one.
    Node gamer =
        Row("Gamer",
            {Image("Portrait").size(64, 64).bind(&GamerCookie::icon),
             Column("Texts",
                    {cookieTitle().bind(&GamerCookie::title),
                     Row("Mood", {Image("Mood").size(24, 24).bind(&GamerCookie::statusIcon),
                                  Row("Marks", std::move(marks)).spacing(4),
                                  Image("Rested").size(24, 24).color(kGood).bind(
                                      &GamerCookie::gamerRestCompleted)})
                         .spacing(6)})
                 .flex(1, 0)})
            .with<GamerCookie>()
            .bind(&Cookies::gamerPanel);
    // The relation bar runs from 0 to 100, unlike the other bars here, which run from 0 to 1; a
    // fraction written to it would look almost empty. The points and the change have fixed widths
    // of 60, so the bar keeps its length as the numbers change.
    Node ceo =
        Row("CEO",
            {Image("Team").size(64, 64).bind(&CeoCookie::icon),
             Column(
                 "Texts",
                 {cookieTitle().bind(&CeoCookie::title),
                  Row("Relation",
                      {displayBar(
                           Meter("Relation").height(12).flex(1, 0).bind(&CeoCookie::relationSlider),
                           0, 100),
                       Value("Points", 20).width(60).bind(&CeoCookie::pointsText),
                       Value("Change", 20).width(60).bind(&CeoCookie::valueChangeText)})
                      .spacing(6)})
                 .flex(1, 0)})
            .with<CeoCookie>()
            .bind(&Cookies::ceoPanel);
    // Gives a finished panel the common padding, spacing and background, and hides it. It takes
    // the node by value and changes it directly, so the caller moves its panel in and uses the
    // result.
    auto frame = [](Node panel) {
        panel.padding = {10, 10, 10, 10};
        panel.spacing = 10;
        // The colour has to be marked as set as well as given a value.
        panel.hasColor = true;
        panel.color = palette::panel;
        return StartsHidden(std::move(panel));
    };
    // The panels overlap completely, so the widget should have one of them visible at a time. The
    // width of 480 less the padding of 10 on both sides gives the 460 that their rows share.
    return Stack("Cookies",
                 {frame(std::move(basic)), frame(std::move(match)), frame(std::move(event)),
                  frame(std::move(gamer)), frame(std::move(ceo))})
        .width(480)
        .with<Cookies>();
}

// One bonus or penalty with its remaining time. The green and the red mark sit at the same corner
// of the icon with the same size, so one would cover the other: the widget has to show the one
// that fits the effect. The description wraps, so the box can grow in height but not in width.
WidgetPart<Box> bonusBoxLayout() {
    // The padding leaves 344 of the width of 360, and the icon with its gap leaves 280 for the
    // texts. The time text takes 56 and the gap 6, so the time bar gets 218.
    return Row("Bonus Box",
               {
                   Stack("Icon", {Image("Icon").size(48, 48).bind(&Box::icon),
                                  Image("Bonus Mark")
                                      .size(16, 16)
                                      .anchor(Edge::TopRight)
                                      .color(kGood)
                                      .bind(&Box::positiveEffectGO),
                                  Image("Penalty Mark")
                                      .size(16, 16)
                                      .anchor(Edge::TopRight)
                                      .color(kBad)
                                      .bind(&Box::negativeEffectGO)})
                       .size(56, 56),
                   Column("Texts",
                          {
                              Value("Title", 20).bold().bind(&Box::title),
                              Value("Description", 16).fit(TextFit::Wrap).bind(&Box::description),
                              Row("Time",
                                  {displayBar(Meter("Time Left")
                                                  .height(10)
                                                  .flex(1, 0)
                                                  .bind(&Box::timeRemainingSlider),
                                              0, 1),
                                   Value("Time Text", 16).width(56).bind(&Box::timeRemainingText)})
                                  .spacing(6),
                          })
                       .spacing(2)
                       .flex(1, 0),
               })
        .width(360)
        .padding(8)
        .spacing(8)
        .color(palette::panel)
        .with<Box>();
}

// The box layout is used twice: once for a hidden box in the column, bound to bonusBase, and once
// as the description given to boxTemplate for further boxes. Both come from bonusBoxLayout, so a
// change there reaches the two alike.
WidgetPart<Bonus> bonusPanelLayout() {
    return Column("Bonus Panel", {StartsHidden(bonusBoxLayout().bind(&Bonus::bonusBase))})
        .spacing(6)
        .with<Bonus>()
        .copies(&Bonus::boxTemplate, bonusBoxLayout());
}

// A banner at the top edge. It is a plain node without a component of its own, yet its title binds
// to a field of UICEOHUD_PeopleWaiting, so it has to be placed below an object that carries that
// component.
Node peopleWaitingLayout() {
    return Stack("Banner", {Label("_ui_ceo_hud_waiting_gamers")
                                .name("Title")
                                .font(34)
                                .bold()
                                .textAlign(HorizontalAlign::Center)
                                .bind(&ui::UICEOHUD_PeopleWaiting::titleText)})
        .anchor(Edge::Top, {0, 120, 0, 0})
        .padding(24, 12)
        .color(palette::accent);
}

namespace {

// Expands a layout under the parent and returns the component of its root. The result of
// getComponent is dereferenced without a check, so the layout has to put Widget on its outermost
// node, as the layouts passed in below do.
template <class Widget, class Layout>
Widget& build(engine::GameObject& parent, const Layout& layout) {
    // The type of the expanded object depends on the template parameter, so the word template is
    // needed for the compiler to read getComponent as a template.
    return *expand(layout, parent).template getComponent<Widget>();
}

}  // namespace

// The reference points to a component on the new object below the parent, so it must not be kept
// longer than that object. The cards are still hidden at this point.
ui::UICEOHUD_Notifications& buildNotifications(engine::GameObject& parent) {
    return build<Notifications>(parent, notificationsLayout());
}
// Building connects the fields but fills in nothing: name, portrait, listeners and badge come with
// Init, which this widget does not call by itself.
ui::UICEOHUD_CEOMails& buildCeoMails(engine::GameObject& parent) {
    return build<Mails>(parent, ceoMailsLayout());
}
// Needs no call of Init from outside, since the toast's first onEnable makes it.
ui::UICEOHUD_MailAlert& buildMailAlert(engine::GameObject& parent) {
    return build<Toast>(parent, mailAlertLayout());
}
// Returns with the five panels hidden; nothing can be seen until the widget turns one on.
ui::UICEOHUD_CookiesPanel& buildCookiesPanel(engine::GameObject& parent) {
    return build<Cookies>(parent, cookiesPanelLayout());
}
// Returns with a column whose single box is hidden, and with the template for more boxes in place.
ui::UICEOHUD_BonusPanel& buildBonusPanel(engine::GameObject& parent) {
    return build<Bonus>(parent, bonusPanelLayout());
}

}  // namespace layout
