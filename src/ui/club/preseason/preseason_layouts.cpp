/*
 * Describes the screens and pieces around the pre-season as node trees: the calendar strip, the
 * preview of the division, the season's time lapse, the start of the league and the start of the
 * pre-season. Numbered helpers build the repeated boxes, and all boxes of a kind bind to the same
 * list, so the loop bounds here decide how many entries the components find. Some trees attach the
 * components they bind to, while others count on the screen having them on its root.
 * startLeagueScreen covers that for the league start, whose tree is split between two components.
 */
#include "ui/club/preseason/preseason_layouts.h"

#include <string>
#include <vector>

#include "engine/ui/animator.h"
#include "ui/club/preseason/preseason_calendar.h"
#include "ui/club/preseason/preseason_league.h"
#include "ui/club/preseason/start_league.h"
#include "ui/club/preseason/ui_ceo_time_lapse_season.h"
#include "ui/layouts/club/mission_triggers.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using SeasonLapse = ui::UICEOTimeLapseSeason;
using StartLeague = ui::UICEOStartLeague;
using Reveal = ui::UICEOStartLeagueEffects;
using TeamBox = ui::UICEOStartLeagueTeamBox;
using PlayerBox = ui::UICEOStartLeaguePlayerTeamBox;
using RewardBox = ui::UICEOStartLeagueRewardBox;
using StartPreSeason = ui::UICEOStartPreSeason;
using Preview = ui::UICEOPreseasonLeague;
using PreviewItem = ui::UICEOPreseasonLeagueItem;
using Strip = ui::UICEOHUD_PreSeasonCalendar;
using DayBox = ui::UICEOHUD_PreSeasonCalendarBox;
using Today = ui::UICEOHUD_PreSeasonCurrentCalendarBox;

namespace {

// The division's other eleven teams and the club's own box.
constexpr int kOtherTeams = 11;
// Shared by the league start and its preview, so both list the same places. The index also
// completes the label's key, from _ui_ceo_league_prize_place_1 to _5; raising the count needs a
// text for each new number.
constexpr int kPrizeRanges = 5;
constexpr engine::Color kClubBox{0.2f, 0.28f, 0.42f, 1};

// The template lets one arrangement bind to two box types, each of which must offer shieldImage,
// flagImage, teamNameText and teamLevelText. It attaches no component itself: the caller adds the
// matching Box to the returned row, and a different type there would leave these binds without
// their owner.
template <class Box>
Node teamBoxParts(std::string name, std::vector<Node> extra = {}) {
    // The pictures keep their sizes in a box made taller by a wrapped name.
    auto kept = [](Node picture) {
        const float width = picture.width;
        return Stack(picture.name + " Box", {std::move(picture)}).align(Align::Center).width(width);
    };
    std::vector<Node> parts{
        kept(Image("Shield").size(40, 40).bind(&Box::shieldImage)),
        kept(Image("Flag").size(28, 20).bind(&Box::flagImage)),
        Value("Name", 20).fit(TextFit::Wrap).flex(1, 0).bind(&Box::teamNameText),
        Value("Level", 20).width(48).bind(&Box::teamLevelText)};
    for (Node& part : extra)
        parts.push_back(std::move(part));
    // The name is the part that stretches, so it takes the width left over by the pictures and the
    // level.
    return Row(std::move(name), std::move(parts)).spacing(8).padding(6).min(300, 0);
}

// One of the other teams. The parts come back as a plain Node, so the colour is set through its
// fields, and ContainerPart takes the node up again so that the component and the bind can be
// chained on.
Node teamBox(int index) {
    Node box = teamBoxParts<TeamBox>("Team " + std::to_string(index));
    box.color = palette::bar;
    // Goes with the colour above: the fields are written directly here, so the flag has to be
    // raised by hand as well.
    box.hasColor = true;
    return ContainerPart(std::move(box)).with<TeamBox>().bind(&StartLeague::teamBoxList);
}

// The club's box: its objective under its name, both wrapped whole.
Node playerBox() {
    // Starts from the same parts as every other team, bound to PlayerBox instead, and then changes
    // only the name's place in the row.
    Node box = teamBoxParts<PlayerBox>("Club");
    // Finds the name by its node name, which must stay the one given in teamBoxParts; if they
    // differed, nothing would match and the box would be built without an objective, with no
    // error. The pictures can't match, since their wrappers are called "Shield Box" and "Flag
    // Box".
    for (Node& part : box.children) {
        if (part.name != "Name") continue;
        // Moved out first, because the next statement overwrites the same element with the column
        // that holds it. Reusing the element keeps the row's order: shield, flag, name over
        // objective, level.
        Node name = std::move(part);
        part = Column("Name And Objective",
                      {std::move(name),
                       Value("Objective", 14).fit(TextFit::Wrap).bind(&PlayerBox::objectiveText)})
                   .spacing(2)
                   .flex(1, 0);
    }
    box.color = kClubBox;
    box.hasColor = true;
    // Goes into the same list as the other teams, so code walking teamBoxList meets the club's box
    // among them.
    return ContainerPart(std::move(box)).with<PlayerBox>().bind(&StartLeague::teamBoxList);
}

// Each prize has its own RewardBox component holding the amount, and the list collects those
// components. The right-aligned amounts of fixed width keep the figures in one column down the
// list.
Node rewardBox(int index) {
    return Row("Prize " + std::to_string(index),
               {Label("_ui_ceo_league_prize_place_" + std::to_string(index)).font(20).flex(1, 0),
                Value("Amount", 20)
                    .textAlign(HorizontalAlign::Right)
                    .width(140)
                    .bind(&RewardBox::prizeAmountText)})
        .spacing(8)
        .padding(6)
        .color(palette::bar)
        .with<RewardBox>()
        .bind(&StartLeague::rewardBoxList);
}

// A division of twelve teams.
constexpr int kDivisionTeams = 12;

// The preview uses one kind of box for all twelve teams, the club's included. What sets the club
// apart is the "Your Box" label, present in every box and hidden at first, so it has to be shown
// on exactly the box that holds the club. No level is listed here, unlike at the league start.
Node previewTeamBox(int index) {
    return Row("Team " + std::to_string(index),
               {Image("Shield").size(40, 40).bind(&PreviewItem::shieldImage),
                Image("Flag").size(28, 20).bind(&PreviewItem::flagImage),
                Value("Name", 20).fit(TextFit::Wrap).flex(1, 0).bind(&PreviewItem::teamNameText),
                StartsHidden(Label("_ui_ceo_preseason_league_your_team")
                                 .name("Your Box")
                                 .font(16)
                                 .bold()
                                 .min(120, 0)
                                 .bind(&PreviewItem::yourBoxGO))})
        .spacing(8)
        .padding(6)
        .min(300, 0)
        .color(palette::bar)
        .with<PreviewItem>()
        .bind(&Preview::teamBox);
}

// Looks like rewardBox but has no component of its own: the amount's text is bound straight into
// the preview's rewardsText list, so entry 0 is the first place, entry 1 the second and so on.
Node previewPrize(int index) {
    return Row("Prize " + std::to_string(index),
               {Label("_ui_ceo_league_prize_place_" + std::to_string(index)).font(20).flex(1, 0),
                Value("Amount", 20)
                    .textAlign(HorizontalAlign::Right)
                    .width(160)
                    .bind(&Preview::rewardsText)})
        .spacing(8)
        .padding(6)
        .color(palette::bar);
}

// Read together with the strip's start three days back: seven days put today in the middle.
// Changing one without the other moves today off centre.
constexpr int kStripDays = 7;
// The most negotiations a day can show. The box sorts them by time, so with three on one day the
// two earliest appear.
constexpr int kDayNegotiations = 2;

// Builds one day, attaches its DayBox and adds it to the strip's list. The strip hands out dates
// in list order, so the boxes have to be created from the earliest day to the latest.
Node dayBox(int index) {
    std::vector<Node> negotiations;
    // Icon and level are bound in the same pass, which keeps the two lists in step: entry 0 of
    // both belongs to the first negotiation, as the box's Init expects when it fills them by one
    // index.
    for (int i = 1; i <= kDayNegotiations; ++i)
        negotiations.push_back(Row("Negotiation " + std::to_string(i),
                                   {Image("Role").size(20, 20).bind(&DayBox::gamerRoleIcons),
                                    Value("Level", 14).width(28).bind(&DayBox::gamerLevelTexts)})
                                   .spacing(2));
    // The tint is a layer of its own, placed before the content so that text and icons lie over
    // it. On a day without a milestone it is transparent, and the bar colour of the stack shows
    // instead. Stretching makes both layers fill the box.
    return Stack("Day " + std::to_string(index),
                 {Image("Tint").bind(&DayBox::dayBoxColor),
                  Column("Content",
                         {Row("Date", {Value("Weekday", 16).flex(1, 0).bind(&DayBox::dayNameText),
                                       Value("Day", 20).bold().bind(&DayBox::dayNumberText)})
                              .spacing(4),
                          Row("Milestone", {Image("Icon").size(20, 20).bind(&DayBox::dayIcon),
                                            Value("Description", 14)
                                                .fit(TextFit::Ellipsis)
                                                .flex(1, 0)
                                                .bind(&DayBox::descriptionText)})
                              .spacing(4),
                          Row("Negotiations", std::move(negotiations)).spacing(6)})
                      .spacing(2)
                      .padding(6)})
        .align(Align::Stretch)
        .min(150, 0)
        .color(palette::bar)
        .with<DayBox>()
        .bind(&Strip::dayboxes);
}

}  // namespace

// Carries its own components, so it can be placed inside another layout, as the pre-season HUD
// does. Seven boxes at least 150 wide with six gaps of 4 ask for 7 x 150 + 6 x 4 = 1074 in width.
Node preseasonCalendarLayout() {
    std::vector<Node> days;
    for (int i = 1; i <= kStripDays; ++i)
        days.push_back(dayBox(i));
    // Two components work in this column: the strip on the column itself, owning the day boxes,
    // and the progress of today on the lower row only. The progress meter must stay inside that
    // row to be bound to it.
    return Column("PreSeason Calendar",
                  {Row("Days", std::move(days)).spacing(4),
                   Row("Today", {Meter("Day Progress").flex(1, 0).bind(&Today::dayProgressBar)})
                       .height(12)
                       .with<Today>()})
        .spacing(4)
        .with<Strip>();
}

// Attaches PreviewItem to each team box but no Preview anywhere, so the binds to Preview rely on
// that component already being on the object the tree is built for.
Node preseasonLeagueLayout() {
    std::vector<Node> teams;
    for (int i = 1; i <= kDivisionTeams; ++i)
        teams.push_back(previewTeamBox(i));
    std::vector<Node> prizes;
    for (int i = 1; i <= kPrizeRanges; ++i)
        prizes.push_back(previewPrize(i));
    // A cell 52 high less the box's padding of 6 above and below leaves 40, just the height of the
    // shield. A larger shield or padding needs taller cells.
    return Column("Preseason League",
                  {Row("Division",
                       {Image("Competition Icon").size(72, 72).bind(&Preview::competitionimage),
                        Value("Competition Name", 40)
                            .bold()
                            .flex(1, 0)
                            .bind(&Preview::competitionNameText)})
                       .spacing(16),
                   Row("Body",
                       {Column("Teams",
                               {Label("_ui_ceo_start_league_teams").font(24).bold(),
                                Grid("Team Boxes", std::move(teams)).cells(320, 52, 3).spacing(6)})
                            .spacing(8)
                            .flex(2, 0),
                        Column("Rewards", {Label("_ui_ceo_start_league_rewards").font(24).bold(),
                                           Column("Prizes", std::move(prizes)).spacing(6)})
                            .spacing(8)
                            .flex(1, 0)})
                       .spacing(24)
                       .flex(0, 1)})
        .spacing(16)
        .padding(24);
}

// Title and time are both bound, so the caption given here is only the first text and can be
// replaced. A title too long for its width is cut with an ellipsis rather than wrapped, which
// keeps the panel's height steady.
Node timeLapseSeasonLayout() {
    return Column("Time Lapse Season", {Label("_ui_ceo_time_lapse_season_title")
                                            .name("Title")
                                            .font(30)
                                            .bold()
                                            .fit(TextFit::Ellipsis)
                                            .min(420, 0)
                                            .textAlign(HorizontalAlign::Center)
                                            .bind(&SeasonLapse::titleText),
                                        Value("Time", 64)
                                            .bold()
                                            .textAlign(HorizontalAlign::Center)
                                            .bind(&SeasonLapse::timeText)})
        .spacing(12)
        .padding(32, 24)
        .align(Align::Center)
        .color(palette::panel);
}

// Keeps the standard factory for StartLeague and replaces only the step that adds components,
// because this screen needs a second one on its root for the Reveal binds of startLeagueLayout.
ScreenFactory startLeagueScreen() {
    ScreenFactory factory = screenOf<StartLeague>();
    factory.add = [](engine::GameObject& root) -> ui::UIScreenBase* {
        // Added before the screen, so it is already on the root when StartLeague arrives. The
        // screen is what gets returned, since the caller expects a UIScreenBase.
        root.addComponent<Reveal>();
        return root.addComponent<StartLeague>();
    };
    return factory;
}

// The binds are split by role: StartLeague gets the texts, lists and button it fills, Reveal the
// panels and labels around them. Both have to be on the root, as startLeagueScreen arranges.
Node startLeagueLayout() {
    // The club's box comes first, so it is entry 0 of teamBoxList and "Team 1" to "Team 11" are
    // entries 1 to 11, twelve in all. Adding it after the loop would shift every index.
    std::vector<Node> teams{playerBox()};
    for (int i = 1; i <= kOtherTeams; ++i)
        teams.push_back(teamBox(i));
    std::vector<Node> prizes;
    for (int i = 1; i <= kPrizeRanges; ++i)
        prizes.push_back(rewardBox(i));
    // The Info column gets its Animator before it is bound to Reveal. The Next button is wrapped
    // in a box for the same split: the button belongs to StartLeague, while Reveal holds the box
    // around it and can act on it without touching the button.
    return Column(
               "Start League",
               {Row("Division",
                    {Image("League Icon").size(72, 72).bind(&StartLeague::leagueIconImage),
                     Value("League Name", 40).bold().flex(1, 0).bind(&StartLeague::leagueNameText)})
                    .spacing(16),
                Row("Body",
                    {Column("Info", {Label("_ui_ceo_start_league_teams").font(24).bold(),
                                     // Tall enough for the club's name over its
                                     // objective's two lines.
                                     Grid("Teams", std::move(teams)).cells(320, 84, 3).spacing(6)})
                         .spacing(8)
                         .flex(2, 0)
                         .with<engine::ui::Animator>()
                         .bind(&Reveal::infoPanel),
                     Column("Rewards",
                            {Label("_ui_ceo_start_league_rewards")
                                 .font(24)
                                 .bold()
                                 .bind(&Reveal::rewardText1),
                             Label("_ui_ceo_start_league_promotion")
                                 .font(18)
                                 .fit(TextFit::Wrap)
                                 .bind(&Reveal::rewardText2),
                             Label("_ui_ceo_start_league_relegation")
                                 .font(18)
                                 .fit(TextFit::Wrap)
                                 .bind(&Reveal::rewardText3),
                             Column("Prizes", std::move(prizes)).spacing(6),
                             Column("Participation", {Label("_ui_ceo_start_league_participation")
                                                          .font(18)
                                                          .fit(TextFit::Wrap)})
                                 .padding(6)
                                 .bind(&Reveal::participationBox)})
                         .spacing(8)
                         .min(380, 0)
                         .flex(1, 0)
                         .bind(&Reveal::rewardsPanels)})
                    .spacing(24)
                    .flex(0, 1),
                Row("Next Area",
                    {Space().flex(1, 0), Stack("Next Box", {Button("_ui_ceo_start_league_next")
                                                                .name("Next")
                                                                .bind(&StartLeague::nextButton)})
                                             .bind(&Reveal::nextButtonBox)})
                    .height(64)})
        .spacing(16)
        .padding(24)
        .color(palette::panel);
}

// The equal spaces on both sides of the button keep it centred in its row. The button is both
// bound to the screen and wrapped to report its mission objective, so taking the wrapper away
// would leave the button working but the objective unreported.
Node startPreSeasonLayout() {
    return Column("Start PreSeason",
                  {Label("_ui_ceo_preseason_start_title")
                       .font(40)
                       .bold()
                       .textAlign(HorizontalAlign::Center),
                   Label("_ui_ceo_preseason_start_text")
                       .font(24)
                       .fit(TextFit::Wrap)
                       .min(640, 0)
                       .textAlign(HorizontalAlign::Center),
                   Row("Next Area",
                       {Space().flex(1, 0),
                        ReportsObjective(Button("_ui_ceo_preseason_start_next")
                                             .name("Next")
                                             .bind(&StartPreSeason::nextButton),
                                         DB::CEOMissionObjective::EVENT_BUTTON_PRESEASON_START),
                        Space().flex(1, 0)})})
        .spacing(24)
        .padding(48, 32)
        .align(Align::Center)
        .color(palette::panel);
}

}  // namespace layout
