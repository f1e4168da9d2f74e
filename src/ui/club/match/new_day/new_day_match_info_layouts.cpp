/*
 * Describes the pop-up as a tree of nodes: a competition row, two team cards with a label between
 * them, and a centred button. Each bind names the screen member that receives the built widget,
 * and the pop-up's FillData later writes through those members. The same card builder makes both
 * teams, told apart by the members, colour and extra rows passed in.
 */
#include "ui/club/match/new_day/new_day_match_info_layouts.h"

#include "ui/layouts/club/match_colors.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using Screen = ui::UICEONewDayMatchInfo;

namespace {

using namespace layout::match_colors;

// Pointers to members let one builder serve both teams. They are filled by position, and the two
// images share a type, as do the two texts, so swapping a pair would still compile but show the
// data in the wrong place.
struct TeamFields {
    engine::Ref<engine::ui::Image> Screen::*icon;
    engine::Ref<engine::ui::Image> Screen::*country;
    engine::Ref<engine::ui::Text> Screen::*name;
    engine::Ref<engine::ui::Text> Screen::*ranking;
};

// Builds one team card; `extra` rows go below the common ones, and by default there are none.
Node team(const char* name, const TeamFields& fields, engine::Color color,
          std::vector<Node> extra = {}) {
    // The flexible spaces on both sides share the leftover width and so keep the emblem in the
    // middle.
    std::vector<Node> rows{
        Row("Emblem Row", {Space().flex(1, 0), Image("Emblem").size(96, 96).bind(fields.icon),
                           Space().flex(1, 0)})
            .height(96),
        Value("Name", 26)
            .bold()
            .fit(TextFit::Ellipsis)
            .textAlign(HorizontalAlign::Center)
            .bind(fields.name),
        Row("Country and Ranking",
            {
                Image("Flag").size(36, 24).bind(fields.country),
                Value("Ranking", 18).color(palette::muted).flex(1, 0).bind(fields.ranking),
            })
            .spacing(8)
            .align(Align::Center),
    };
    for (Node& node : extra)
        rows.push_back(std::move(node));
    // The fixed width keeps both cards equal however long a name is; a long name ends in an
    // ellipsis. In the Teams row, 300 + 80 + 300 and two gaps of 12 make 704.
    return Column(name, std::move(rows)).spacing(8).padding(12).width(300).color(color);
}

}  // namespace

Node newDayMatchInfoLayout() {
    // Built beforehand and moved into the rival's card below, as the club's card shows no points.
    Node rivalPoints = Row("Points",
                           {
                               Label("_ui_new_day_match_points").font(18).color(palette::muted),
                               Value("Value", 18).bind(&Screen::rivalPointsText),
                           })
                           .spacing(8);
    // Labels carry a text key of their own, while the Values here get their text at run time
    // through the bound member.
    return Column("New Day Match Info",
                  {
                      Row("Competition",
                          {
                              Image("League").size(56, 56).bind(&Screen::leagueIconImage),
                              Column("Texts",
                                     {
                                         Value("League", 26).bold().bind(&Screen::leagueNameText),
                                         Value("Round", 20).color(kGold).bind(&Screen::jornadaText),
                                     })
                                  .flex(1, 0),
                          })
                          .spacing(12)
                          .align(Align::Center),
                      Row("Teams",
                          {
                              team("Club",
                                   {&Screen::myTeamIcon, &Screen::myCountryIcon,
                                    &Screen::myTeamName, &Screen::myRanking},
                                   kBlue),
                              Label("_ui_new_day_match_versus")
                                  .font(34)
                                  .bold()
                                  .textAlign(HorizontalAlign::Center)
                                  .width(80),
                              team("Rival",
                                   {&Screen::rivalTeamIcon, &Screen::rivalCountryIcon,
                                    &Screen::rivalTeamName, &Screen::rivalRanking},
                                   kRed, {std::move(rivalPoints)}),
                          })
                          .spacing(12)
                          .align(Align::Center),
                      Row("Action", {Space().flex(1, 0),
                                     Button("_ui_new_day_match_scouting")
                                         .name("Start Scouting")
                                         .font(22)
                                         .size(320, 56)
                                         .bind(&Screen::startScoutingButton),
                                     Space().flex(1, 0)}),
                  })
        .spacing(16)
        .padding(20);
}

}  // namespace layout
