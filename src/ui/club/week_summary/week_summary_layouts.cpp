/*
 * Builds the week summary screen as a tree of nodes, without any game data. weekSummaryLayout puts
 * the tree together from helpers that return finished rows and columns. Binds are member pointers:
 * those to Summary belong to the screen, those inside a gamer, competition, economy or sponsors
 * box belong to the component that the box attaches with with<>. A field moved between boxes
 * therefore has to move to the matching component type too.
 */
#include "ui/club/week_summary/week_summary_layouts.h"

#include <string>
#include <vector>

#include "engine/ui/slider.h"
#include "ui/club/match/draft_gamer_card_layout.h"
#include "ui/layouts/framework/club_card_layouts.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::TextFit;
using Summary = ui::UICEOWeekSummary;
using GamerBox = ui::UICEOWeekSummaryGamerBox;
using CompetitionBox = ui::UICEOWeekSummaryCompetitionBox;
using EconomyBox = ui::UICEOWeekSummaryEconomyBox;
using SponsorsBox = ui::UICEOWeekSummarySponsorsBox;

namespace {

// Wide enough for a sponsor's name, prize and captions at their sizes.
constexpr float kSponsorCardWidth = 420;

// The position goes only into the row's name, "Gamer 1" to "Gamer 5"; which gamer is shown is not
// decided here. Both level arrows start hidden, so neither appears until its object is switched on
// through levelUpGo or levelDownGo.
Node gamerBox(int position) {
    return Row("Gamer " + std::to_string(position),
               {draftGamerCard(),
                Column(
                    "Gains",
                    {Row("Skill",
                         {Label("_ui_week_summary_skill").width(80),
                          Value("Skill Points", 20).bold().bind(&GamerBox::skillPointsText)})
                         .spacing(6),
                     Row("Hero", {Label("_ui_week_summary_hero").width(80),
                                  Value("Hero Points", 20).bold().bind(&GamerBox::heroPointsText)})
                         .spacing(6)})
                    .spacing(4),
                StartsHidden(Image("Level Up").size(20, 20).bind(&GamerBox::levelUpGo)),
                StartsHidden(Image("Level Down").size(20, 20).bind(&GamerBox::levelDownGo))})
        .spacing(10)
        .padding(6, 4)
        .align(Align::Center)
        .color(palette::bar)
        .with<GamerBox>();
}

// Fixed widths keep the columns in line from row to row: 40, 200, 110, 150 and 150 make 650, and
// four gaps of 10 bring that to 690 before padding. A long name ends in an ellipsis instead of
// widening its column.
Node competitionBox(int index) {
    return Row("Competition " + std::to_string(index),
               {Image("Icon").size(40, 40).bind(&CompetitionBox::competitionImage),
                Value("Name", 20).width(200).fit(TextFit::Ellipsis).bind(&CompetitionBox::nameText),
                Value("Position", 18).width(110).bind(&CompetitionBox::posText),
                Value("Wins", 18).width(150).bind(&CompetitionBox::winsText),
                Value("Defeats", 18).width(150).bind(&CompetitionBox::defeatsText)})
        .spacing(10)
        .padding(8, 4)
        .align(Align::Center)
        .color(palette::bar)
        .with<CompetitionBox>();
}

// The categories in the order the screen fills them.
Node economyBox(const char* key, bool strong) {
    // Node(...) gives both arms of the conditional one type. The strong form differs only in being
    // bold; the widths stay 170 and 120, so the amounts of both kinds line up.
    Node title = strong ? Node(Label(key).width(170).bold()) : Node(Label(key).width(170));
    Node value = strong ? Node(Value("Amount", 20).width(120).bold().bind(&EconomyBox::moneyText))
                        : Node(Value("Amount", 20).width(120).bind(&EconomyBox::moneyText));
    return Row(key, {std::move(title), std::move(value)})
        .spacing(8)
        .padding(8, 2)
        .with<EconomyBox>();
}

// No row is bound to a Summary field of its own, so a category is known by its place. Reordering
// the keys moves the captions but not the order in which the amounts arrive.
Node economy() {
    const char* keys[] = {"_ui_week_summary_income", "_ui_week_summary_gamers",
                          "_ui_week_summary_staff",  "_ui_week_summary_rent",
                          "_ui_week_summary_other",  "_ui_week_summary_total",
                          "_ui_week_summary_money"};
    std::vector<Node> rows;
    rows.push_back(Label("_ui_week_summary_economy").font(22).bold());
    // 7 is the length of keys, and indexes 5 and 6, the total and the money, come out strong. A
    // category added before them raises both numbers by one.
    for (int i = 0; i < 7; ++i)
        rows.push_back(economyBox(keys[i], i >= 5));
    return Column("Economy", std::move(rows)).spacing(2).padding(10).color(palette::bar);
}

// These binds go straight to Summary, so the row carries no component of its own.
Node fame() {
    return Row("Fame", {Value("Followers", 20).width(260).bind(&Summary::famePointsText),
                        Value("Change", 20).width(220).bind(&Summary::fameDifferenceText),
                        Meter("Fame Level").size(160, 10).bind(&Summary::fameSlider),
                        Value("Fame Status", 18)
                            .width(160)
                            .fit(TextFit::Ellipsis)
                            .bind(&Summary::fameStatusText)})
        .spacing(12)
        .padding(10, 6)
        .align(Align::Center)
        .color(palette::bar);
}

// The cards share the width the money leaves; the secondaries' event counts stand under them.
Node sponsors() {
    // The card gets a column around it so that two binds fit: the inner node takes the sponsor
    // field, and the caller can bind the column to a GO field, as it does for the two secondaries.
    auto card = [](const char* name, engine::Ref<ui::UICEOCommonSponsor> SponsorsBox::*field) {
        return Column(name, {Node(sponsorCardLayout().width(kSponsorCardWidth).bind(field))});
    };
    // The caption wraps in the width left beside the 40 wide number, so a long translation grows
    // in height and does not push the number aside.
    auto count = [](const char* name, const char* key,
                    engine::Ref<engine::ui::Text> SponsorsBox::*field) {
        return Row(name, {Label(key).fit(TextFit::Wrap).flex(1, 0),
                          Value(name, 20).bold().width(40).bind(field)})
            .spacing(6)
            .flex(1, 0);
    };
    // Two secondary cards of 420 with their gap of 12 need 852; the main card and another gap
    // bring the row to 1284. The node that carries the component is also the one bound to
    // Summary::sponsorBox.
    return Column(
               "Sponsors",
               {Label("_ui_week_summary_sponsors").font(22).bold(),
                Row("Cards", {card("Main", &SponsorsBox::mainSponsor),
                              Column("Secondaries",
                                     {Row("Secondary Cards",
                                          {card("Secondary 1", &SponsorsBox::secondarySponsor1)
                                               .bind(&SponsorsBox::secondarySponsor1GO),
                                           card("Secondary 2", &SponsorsBox::secondarySponsor2)
                                               .bind(&SponsorsBox::secondarySponsor2GO)})
                                          .spacing(12)
                                          .flex(1, 0),
                                      Row("Counts",
                                          {count("Assisted", "_ui_week_summary_events_assisted",
                                                 &SponsorsBox::secondarySponsorsAssistedEventsText),
                                           count("Created", "_ui_week_summary_events_created",
                                                 &SponsorsBox::secondarySponsorsCreatedEventsText)})
                                          .spacing(24)
                                          .flex(1, 0)})
                                  .spacing(8)
                                  .flex(2, 0)
                                  .bind(&SponsorsBox::secondarySponsorsGO)})
                    .spacing(12)})
        .spacing(8)
        .with<SponsorsBox>()
        .bind(&Summary::sponsorBox);
}

}  // namespace

Node weekSummaryLayout() {
    std::vector<Node> gamers;
    for (int position = 1; position <= 5; ++position)
        gamers.push_back(gamerBox(position));
    std::vector<Node> competitions;
    competitions.push_back(Label("_ui_week_summary_competitions").font(22).bold());
    for (int i = 1; i <= 3; ++i)
        competitions.push_back(competitionBox(i));
    // The week's money and the way on to the schedule stand under the gamers, where the column
    // leaves room; the sponsors' cards get the club column's width.
    gamers.push_back(economy());
    // The spacer takes the column's spare height and so pushes the button to the bottom. Body
    // stretches with flex(0, 1), which is what leaves height to spare.
    gamers.push_back(Space().flex(0, 1));
    gamers.push_back(Button("_ui_week_summary_schedule")
                         .name("Schedule")
                         .width(240)
                         .bind(&Summary::schedulebutton));
    return Column("Week Summary",
                  {Row("Body",
                       {Column("Gamers", std::move(gamers)).spacing(6),
                        Column("Club", {Column("Competitions", std::move(competitions)).spacing(6),
                                        fame(), sponsors()})
                            .spacing(12)
                            .flex(1, 0)})
                       .spacing(16)
                       .flex(0, 1)})
        .spacing(12)
        .padding(24)
        .color(palette::panel);
}

}  // namespace layout
