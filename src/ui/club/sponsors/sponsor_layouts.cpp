/*
 * Builds the widget trees of the sponsor pages, the event prompt and result, and the challenge box
 * of the match screens, without filling in live values. Nodes are nested and bound to fields of
 * the components that drive them, and a component is either placed in the tree or left to the
 * place that uses the layout. The two pages that offer sponsors share sponsorBox and
 * secondaryGrid, which take the owner's field as a parameter. Parts that depend on state start
 * hidden, and showing them is left to those components. Columns line up through shared widths, so
 * a change to one width can shift several rows.
 */
#include "ui/club/sponsors/sponsor_layouts.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/animator.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "ui/club/overlays/team_task_screens.h"
#include "ui/club/sponsors/ui_ceo_mission.h"
#include "ui/club/sponsors/ui_ceo_sponsor_event.h"
#include "ui/club/sponsors/ui_ceo_sponsors.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/layouts/club/mission_triggers.h"
#include "ui/layouts/framework/club_card_layouts.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::TextFit;
using Item = ui::UICEOSponsorsItem;
using Sponsors = ui::UICEOSponsors;
using Select = ui::UICEOSelectSponsor;
using Start = ui::UICEOSponsorEventStart;
using Result = ui::UICEOSponsorEventResult;
using Member = ui::UICEOTaskResultMember;
using Mission = ui::UICEOMission;

namespace {

// The number of boxes built, whether or not a sponsor fills them; a box without one has the
// disabled panel of its card.
constexpr int kSecondaryBoxes = 4;
// The width of a secondary sponsor's place, open or locked.
constexpr float kSecondaryWidth = 420;
// A box's padding and the room between its parts.
constexpr float kBoxPadding = 6;
// A secondary box: its reduced card over its pick button; its place holds both.
constexpr float kSecondaryCardHeight = 68;
// Lower than the 44 of a full card's pick button, to keep the secondary boxes short.
constexpr float kSecondaryPickHeight = 34;
// Padding, card, gap, button, padding: 6 + 68 + 6 + 34 + 6 = 120. The highlight lies over the
// padding and the tooltip is not counted, so a new part in the box needs its height added here.
constexpr float kSecondaryHeight =
    kSecondaryCardHeight + kBoxPadding + kSecondaryPickHeight + 2 * kBoxPadding;

using Sponsor = ui::UICEOCommonSponsor;

// A secondary sponsor's card, reduced to its logo, name, season money and win rate; the empty
// place's text.
Node secondaryCard() {
    // The logo's 56 leaves room within the card's 68. The names take the width left beside it, and
    // long texts are cut with an ellipsis because a second line would not fit the fixed height.
    Node active =
        Row("Active",
            {Image("Logo").size(56, 56).bind(&Sponsor::sponsorImage),
             Column(
                 "Names",
                 {Value("Name", 20).bold().fit(TextFit::Ellipsis).bind(&Sponsor::nameText),
                  Value("Season Prize", 16).fit(TextFit::Ellipsis).bind(&Sponsor::seasonPrizeText),
                  Value("Win Rate", 16)
                      .fit(TextFit::Ellipsis)
                      .bind(&Sponsor::winrateObjectiveText)})
                 .spacing(2)
                 .flex(1, 0)})
            .spacing(8)
            .align(Align::Center)
            .bind(&Sponsor::activePanel);
    // Shares its place with the active panel. Both are bound, and neither is hidden here, so the
    // card's component has to choose between them.
    Node disabled = Row("Disabled", {Label("_ui_sponsor_empty_slot")
                                         .name("Blocked Text")
                                         .font(16)
                                         .fit(TextFit::Wrap)
                                         .flex(1, 0)
                                         .bind(&Sponsor::blockedByStaffText)})
                        .bind(&Sponsor::disabledPanel);
    // The Sponsor component sits on this stack, and the stack itself is bound to a field of Item.
    // The card therefore belongs inside a node that carries an Item, which sponsorBox provides.
    return Stack("Secondary Card", {std::move(active), std::move(disabled)})
        .height(kSecondaryCardHeight)
        .with<Sponsor>()
        .bind(&Item::sponsorCommon);
}

// A box: the card, the highlight of a pick along its top, the button that picks it and the
// card's tooltip.
template <class Owner>
auto sponsorBox(const std::string& name, std::vector<engine::Ref<Item>> Owner::*boxes,
                bool fullCard = true) {
    // Either form of card is bound to the same sponsorCommon field, so code working on an Item
    // need not know which one it has. The return type is left as auto because callers go on
    // chaining layout calls, such as flex, on the result. Owner differs between the sponsors page
    // and the selection page; the box itself is the same for both.
    return Column(name,
                  {// Over the box's top padding, so that a pick does not make the box taller
                   // than its place.
                   StartsHidden(Space("Highlight")
                                    .height(kBoxPadding)
                                    .anchor(Edge::Top)
                                    .color(palette::accent)
                                    .bind(&Item::selectedImg)),
                   fullCard ? Node(sponsorCardLayout().flex(1, 1).bind(&Item::sponsorCommon))
                            : secondaryCard(),
                   Button("_ui_ceo_sponsors_pick")
                       .name("Pick")
                       .height(fullCard ? 44 : kSecondaryPickHeight)
                       .bind(&Item::selectButton),
                   StartsHidden(Label("_ui_ceo_sponsors_tooltip")
                                    .font(16)
                                    .fit(TextFit::Wrap)
                                    .bind(&Item::tooltip))})
        .spacing(kBoxPadding)
        .padding(kBoxPadding)
        .color(palette::bar)
        .with<Item>()
        .bind(boxes);
}

// As wide as a secondary box, so a locked place lines up with the open ones. It carries no Item
// and is bound to a field of its own, which keeps it out of the list of boxes.
Node lockOverlay(const char* name, engine::Ref<engine::GameObject> Sponsors::*field) {
    return StartsHidden(
        Row(name, {Label("_ui_ceo_sponsors_locked").font(18).bold().fit(TextFit::Wrap).flex(1, 0)})
            .width(kSecondaryWidth)
            .padding(10)
            .color(palette::track)
            .bind(field));
}

// Used by both pages that offer secondary sponsors; the parameter decides whose list the boxes are
// bound to.
template <class Owner>
auto secondaryGrid(std::vector<engine::Ref<Item>> Owner::*boxes) {
    std::vector<Node> cells;
    // The index only makes the names, "Secondary 1" to "Secondary 4". All the boxes are bound to
    // the same list field.
    for (int i = 0; i < kSecondaryBoxes; ++i)
        cells.push_back(sponsorBox("Secondary " + std::to_string(i + 1), boxes, false));
    // Cells have a fixed size, so kSecondaryHeight has to match what sponsorBox builds for the
    // reduced card.
    return Grid("Secondary Sponsors", std::move(cells))
        .cells(kSecondaryWidth, kSecondaryHeight, 4)
        .spacing(8);
}

// The 260 must stay equal to kBarsWidth and the 12 to the height of the stacks that hold these
// bars; otherwise a bar no longer fills its box.
Node bar(const char* name, engine::Ref<engine::ui::Slider> Result::*field) {
    return Meter(name).size(260, 12).bind(field);
}

// Wide enough for the longest effect's caption on one line.
constexpr float kEffectCaptionWidth = 300;

// Every effect line has the same columns, so captions, bars and figures line up.
constexpr float kBarsWidth = 260;
// With the caption, the bars and three gaps of 10, a line is 300 + 260 + 90 + 70 + 30 = 750 wide.
constexpr float kValueWidth = 90;
constexpr float kChangeWidth = 70;

// The key serves as both the row's name and its caption. The bars come in as a node, so a line
// without a meter can pass an empty space and still keep its columns.
Node effectLine(const char* key, Node bars, engine::Ref<engine::ui::Text> Result::*value,
                engine::Ref<engine::ui::Text> Result::*change) {
    return Row(key, {Label(key).font(20).width(kEffectCaptionWidth).fit(TextFit::Wrap),
                     AtItsOwnHeight("Bar Box", std::move(bars)).width(kBarsWidth),
                     Value("Value", 20).width(kValueWidth).bind(value),
                     Value("Change", 20).width(kChangeWidth).bind(change)})
        .spacing(10);
}

// The usual effect line, with two meters in one place. The order in the stack matters: Increase
// comes before Base, just as Back comes before Front in memberRow.
Node effect(const char* key, engine::Ref<engine::ui::Slider> Result::*increase,
            engine::Ref<engine::ui::Slider> Result::*base,
            engine::Ref<engine::ui::Text> Result::*value,
            engine::Ref<engine::ui::Text> Result::*change) {
    return effectLine(key, Stack("Bars", {bar("Increase", increase), bar("Base", base)}).height(12),
                      value, change);
}

// These widths are used by the caption row as well as the member rows, so a changed column moves
// in both.
constexpr float kMemberFace = 28;
constexpr float kMemberName = 160;
constexpr float kMemberMood = 22;
constexpr float kMemberSpacing = 8;
// The width of the mood caption, the meters and the box around them alike.
constexpr float kMemberBar = 120;

// The member rows' one caption, over the mood bars.
Node memberCaptions() {
    // The spacer stands in for three columns and the two gaps between them: 28 + 160 + 22 + 16 =
    // 226. The row's own gap of 8 follows, so the caption starts at 234, where the bar of a member
    // starts too. Both rows have the same side padding of 6, which this depends on.
    return Row("Member Captions",
               {Space().width(kMemberFace + kMemberName + kMemberMood + 2 * kMemberSpacing),
                Label("_ui_task_result_mood").font(16).color(palette::muted).width(kMemberBar)})
        .spacing(kMemberSpacing)
        .padding(6, 0);
}

// A member: portrait, name, mood state, and the mood with its last change.
Node memberRow(int index) {
    // The index is used for the name only. Each row carries its own Member and is bound to the
    // shared memberBox list. The mood meters are given a range of 100, unlike the effect bars
    // above, which keep the range a meter starts with.
    return Row("Member " + std::to_string(index),
               {Image("Avatar").size(kMemberFace, kMemberFace).bind(&Member::avatarImage),
                Value("Name", 18).width(kMemberName).fit(TextFit::Ellipsis).bind(&Member::nameText),
                // Its place is kept when a mood has no picture, so the bars line up.
                Stack("Mood State", {Image("Personality").bind(&Member::personalityImage)})
                    .size(kMemberMood, kMemberMood),
                AtItsOwnHeight(
                    "Bar Box",
                    Stack("Bars", {Ranged(Meter("Back").bind(&Member::moodSliderBack), 100),
                                   Ranged(Meter("Front").bind(&Member::moodSliderFront), 100)})
                        .size(kMemberBar, 10))
                    .width(kMemberBar),
                Value("Mood", 16).width(50).bind(&Member::moodText)})
        .spacing(kMemberSpacing)
        .padding(6, 1)
        .color(palette::bar)
        .with<Member>()
        .bind(&Result::memberBox);
}

}  // namespace

// Binds fields of Sponsors but does not attach that component, so it has to come from the place
// that uses the layout. The one component placed at the root is the pad navigation, which is bound
// back to the page.
Node sponsorsLayout() {
    std::vector<Node> mains;
    // Three full cards that share the row's width equally. They are built in a loop so that their
    // names and their list field follow one pattern.
    for (int i = 0; i < 3; ++i)
        mains.push_back(
            sponsorBox("Main " + std::to_string(i + 1), &Sponsors::mainSponsorsBox).flex(1, 0));
    // The continue button is wrapped in ReportsObjective, which ties it to a mission objective; a
    // button put in its place needs the same wrapping. The grid is bound as a whole, apart from
    // the boxes in it, and the two locks stay outside it.
    return Column("Sponsors",
                  {Label("_ui_ceo_sponsors_main").font(26).bold(),
                   Row("Main Sponsors", std::move(mains)).spacing(12),
                   // Continue stands at the end of the secondary sponsors' heading and the locked
                   // slots beside the open ones, so the page keeps within the window under three
                   // full main cards.
                   Row("Heading",
                       {Label("_ui_ceo_sponsors_secondary").font(26).bold(), Space().flex(1, 0),
                        ReportsObjective(
                            Button("_ui_ceo_sponsors_continue")
                                .name("Continue")
                                .height(56)
                                .width(280)
                                .bind(&Sponsors::continueButton),
                            DB::CEOMissionObjective::EVENT_BUTTON_PRESEASON_SPONSOR_SELECTED)})
                       .spacing(12)
                       .align(Align::Center),
                   Row("Secondary",
                       {Node(secondaryGrid(&Sponsors::secondarySponsorsBox)
                                 .bind(&Sponsors::secondarysponsorsGrid)),
                        lockOverlay("First Lock", &Sponsors::SecondarySponsorFirstBlock),
                        lockOverlay("Second Lock", &Sponsors::SecondarySponsorSecondBlock)})
                       .spacing(8)})
        .spacing(6)
        .padding(16, 10)
        .with<ui::ConsolePadNavigation>()
        .bind(&Sponsors::padNavigation);
}

// Reuses the secondary grid without the main cards and the locks. Select is not attached here, so
// it too must come from where the layout is used.
Node selectSponsorLayout() {
    // The pick buttons belong to the single boxes, while the one below the grid is bound to the
    // page. The flexible space before it pushes it to the right end of its row.
    return Column("Select Sponsor",
                  {Label("_ui_ceo_select_sponsor_desc").font(24).fit(TextFit::Wrap),
                   secondaryGrid(&Select::secondarySponsorsBox),
                   Row("Buttons", {Space().flex(1, 0), Button("_ui_ceo_select_sponsor_select")
                                                           .name("Select")
                                                           .height(56)
                                                           .width(280)
                                                           .bind(&Select::selectButton)})})
        .spacing(12)
        .padding(20);
}

// Unlike the page layouts above, this one attaches its own component, so the prompt is complete
// wherever it is placed.
Node sponsorEventStartLayout() {
    // Makes a caption and value pair 90 + 6 + 80 = 176 wide. Two pairs with the gap of 12 take
    // 364, which fits beside neither a wider caption nor a third time without widening the prompt.
    auto time = [](const char* key, engine::Ref<engine::ui::Text> Start::*field) {
        return Row(key, {Label(key).font(18).width(90), Value("Time", 18).width(80).bind(field)})
            .spacing(6);
    };
    // The button row is the widest part: 3 * 130 + 2 * 8 = 406, against 64 + 10 + 320 = 394 for
    // the heading. All three buttons are built visible, so Start has to hide those that do not
    // suit the event. The unavailable notice is the one part that begins hidden.
    return Column("Sponsor Event Prompt",
                  {Row("Heading", {Image("Sponsor").size(64, 64).bind(&Start::sponsorImage),
                                   Value("Title", 22)
                                       .bold()
                                       .width(320)
                                       .fit(TextFit::Wrap)
                                       .bind(&Start::titleText)})
                       .spacing(10)
                       .align(Align::Center),
                   Label("_ui_ceo_sponsor_event_question").font(18).fit(TextFit::Wrap),
                   Row("Times", {time("_ui_ceo_sponsor_event_start", &Start::timeStartText),
                                 time("_ui_ceo_sponsor_event_end", &Start::timeEndText)})
                       .spacing(12),
                   Row("Energy", {Label("_ui_ceo_sponsor_event_energy").font(18).width(180),
                                  Value("Cost", 18).width(60).bind(&Start::eventEnergyCostText)})
                       .spacing(6),
                   StartsHidden(Label("_ui_ceo_sponsor_event_unavailable")
                                    .font(16)
                                    .fit(TextFit::Wrap)
                                    .bind(&Start::eventUnavailableText)),
                   Row("Buttons", {Button("_ui_ceo_sponsor_event_go")
                                       .name("OK")
                                       .height(48)
                                       .width(130)
                                       .bind(&Start::okButton),
                                   Button("_ui_ceo_sponsor_event_no")
                                       .name("NO")
                                       .height(48)
                                       .width(130)
                                       .bind(&Start::noButton),
                                   Button("_ui_ceo_sponsor_event_close")
                                       .name("Close")
                                       .height(48)
                                       .width(130)
                                       .bind(&Start::closeButton)})
                       .spacing(8)})
        .spacing(8)
        .padding(12)
        .color(palette::panel)
        .with<Start>();
}

// One layout serves every outcome of an event. Result is bound but not attached, so it is expected
// from the place that uses the layout.
Node sponsorEventResultLayout() {
    // The caption row goes in first so that it stands over the members. It has no Member component
    // and is not bound, so memberBox holds member rows alone.
    std::vector<Node> members{memberCaptions()};
    // Five rows are built whatever the size of the team; the names run from "Member 1" to "Member
    // 5".
    for (int i = 1; i <= 5; ++i)
        members.push_back(memberRow(i));
    // The time spent and the assisted, canceled and cannot panels start hidden, as do both
    // relation texts, so Result has to show those that apply. The relation line and the members
    // stay outside the panels, because they are not tied to one outcome. Followers have no meter:
    // a blank space of height 12 takes the bars' place, which keeps the figures in the same column
    // as the lines above.
    return Column(
               "Sponsor Event Result",
               {Row("Heading", {Image("Sponsor").size(48, 48).bind(&Result::sponsorImage),
                                Value("Title", 28)
                                    .bold()
                                    .width(520)
                                    .fit(TextFit::Ellipsis)
                                    .bind(&Result::titleText)})
                    .spacing(12)
                    .align(Align::Center),
                StartsHidden(
                    Row("Time Spent", {Label("_ui_ceo_sponsor_event_time_spent")
                                           .font(20)
                                           .width(kEffectCaptionWidth),
                                       Value("Time", 20).width(140).bind(&Result::timeSpentText)})
                        .spacing(10)
                        .bind(&Result::timeSpentGO)),
                StartsHidden(
                    Column(
                        "Assisted",
                        {Label("_ui_ceo_sponsor_event_assisted").font(20).fit(TextFit::Wrap),
                         effect("_ui_ceo_sponsor_event_energy_result",
                                &Result::energySliderIncrease, &Result::energySliderBase,
                                &Result::energyText, &Result::energyTextIncrease),
                         effect("_ui_ceo_sponsor_event_hype", &Result::followersHypeSliderIncrease,
                                &Result::followersHypeSliderBase, &Result::followersHypeText,
                                &Result::followersHypeTextIncrease),
                         effectLine("_ui_ceo_sponsor_event_followers", Space("No Bar").height(12),
                                    &Result::followersText, &Result::followersTextIncrease)})
                        .spacing(8)
                        .bind(&Result::assistPanel)),
                StartsHidden(Label("_ui_ceo_sponsor_event_canceled")
                                 .font(20)
                                 .fit(TextFit::Wrap)
                                 .bind(&Result::cancelAssistPanel)),
                StartsHidden(Label("_ui_ceo_sponsor_event_cannot")
                                 .font(20)
                                 .fit(TextFit::Wrap)
                                 .bind(&Result::cannotAssistPanel)),
                // The increase bar's own fill takes the change's colour.
                effectLine("_ui_ceo_sponsor_event_relation",
                           Stack("Bars", {bar("Increase", &Result::eventRelationshipSliderIncrease),
                                          bar("Base", &Result::eventRelationshipSliderBase)})
                               .height(12),
                           &Result::eventRelationshipText, &Result::eventRelationshipTextIncrease),
                StartsHidden(Label("_ui_ceo_sponsor_event_relation_good")
                                 .font(18)
                                 .color(palette::text)
                                 .bind(&Result::currentRelationGoodTextGO)),
                StartsHidden(Label("_ui_ceo_sponsor_event_relation_bad")
                                 .font(18)
                                 .bind(&Result::currentRelationBadTextGO)),
                Column("Members", std::move(members)).spacing(2),
                Row("Buttons", {Space().flex(1, 0), Button("_ui_ceo_sponsor_event_ok")
                                                        .name("OK")
                                                        .height(44)
                                                        .width(220)
                                                        .bind(&Result::okButton)})})
        .spacing(4)
        .padding(12);
}

// Holds a short and a long form of the same challenge. The short one is visible from the start and
// the long one is hidden. Each form has its own animator and the whole box has another, so they
// can be animated apart from each other.
Node sponsorChallengeLayout() {
    // Used by both forms, so their progress rows cannot drift apart. The parameter named bar hides
    // the helper function of that name inside this lambda.
    auto progress = [](const char* name, engine::Ref<engine::ui::Slider> Mission::*bar,
                       engine::Ref<engine::ui::Text> Mission::*text) {
        // The row takes 180 + 8 + 70 = 258. The box leaves 320 - 2 * 10 = 300 inside its padding,
        // which also holds the descriptions of 280.
        return Row(name,
                   {Meter("Bar").size(180, 10).bind(bar), Value("Count", 18).width(70).bind(text)})
            .spacing(8)
            .align(Align::Center);
    };
    // A small box at the foot of the match screens, clear of their buttons.
    Node box =
        Column("Sponsor Challenge",
               {Label("_ui_title_sponsor_challenge")
                    .name("Heading")
                    .font(16)
                    .bold()
                    .color(palette::accent),
                Column("Short", {Value("Description", 16)
                                     .width(280)
                                     .fit(TextFit::Wrap)
                                     .bind(&Mission::shortDescriptionBox),
                                 progress("Short Progress", &Mission::shortProgressSlider,
                                          &Mission::shortProgressText)})
                    .spacing(4)
                    .with<engine::ui::Animator>()
                    .bind(&Mission::shortAnim),
                StartsHidden(Column("Long", {Value("Title", 20)
                                                 .bold()
                                                 .width(280)
                                                 .fit(TextFit::Ellipsis)
                                                 .bind(&Mission::longTitleText),
                                             Value("Description", 16)
                                                 .width(280)
                                                 .fit(TextFit::Wrap)
                                                 .bind(&Mission::longDescriptionBox),
                                             progress("Long Progress", &Mission::longProgressSlider,
                                                      &Mission::longProgressText)})
                                 .spacing(4)
                                 .with<engine::ui::Animator>()
                                 .bind(&Mission::longAnim))})
            .spacing(6)
            .padding(10)
            .width(320)
            .color(palette::bar)
            .with<engine::ui::Animator>()
            .bind(&Mission::anim);
    // The equal flexible spaces on both sides keep the box of fixed width in the middle at any
    // window width. The row is anchored to the bottom edge, so it does not depend on what else the
    // match screen lays out.
    return Row("Sponsor Challenge Bar", {Space().flex(1, 0), std::move(box), Space().flex(1, 0)})
        .anchor(Edge::Bottom, {0, 0, 0, 16});
}

}  // namespace layout
