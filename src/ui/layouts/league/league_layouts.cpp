/*
 * Describes the league screens' result rows and play-off brackets as node trees, built up from
 * small parts: a results panel repeats the result row, and a play-off panel repeats the bracket
 * box for each match of each round. Repeated parts are made in loops and bound to one shared field
 * of the panel that holds them. The team names, scores and dates are unlocalised and start empty,
 * as they are data and not catalog keys.
 */
#include "ui/layouts/league/league_layouts.h"

#include <string>

#include "ui/layouts/framework/widget_layouts.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using Box = ui::UICEOCommonResultsBox;
using Bracket = ui::UICEOCommonBracket;
using Panel = ui::UICEOCommonPlayoffPanel;

// The two name labels share the free width equally. The left one is aligned right and the right
// one keeps the default, which sets the left name against the result between them.
LeaguePart<Box> resultsBoxLayout() {
    return Row("Results Box",
               {
                   Label("").name("Date").unlocalized().width(140).bind(&Box::dateText),
                   Image("Left Flag").size(32, 24).bind(&Box::leftCountryImage),
                   Image("Left Emblem").size(40, 40).bind(&Box::leftTeamImage),
                   Label("")
                       .name("Left Team")
                       .unlocalized()
                       .flex(1, 0)
                       .textAlign(HorizontalAlign::Right)
                       .bind(&Box::leftTeamNameText),
                   Label("")
                       .name("Result")
                       .unlocalized()
                       .width(100)
                       .textAlign(HorizontalAlign::Center)
                       .bind(&Box::resultText),
                   Label("")
                       .name("Right Team")
                       .unlocalized()
                       .flex(1, 0)
                       .bind(&Box::rightTeamNameText),
                   Image("Right Emblem").size(40, 40).bind(&Box::rightTeamImage),
                   Image("Right Flag").size(32, 24).bind(&Box::rightCountryImage),
                   Image("Marker").size(24, 24).color(palette::accent).bind(&Box::playerImage),
               })
        .height(56)
        .padding(12, 8)
        .spacing(12)
        .color(ui::UICEOCommonResultsPanel::kEvenRowColor)
        .with<Box>();
}

// `boxes` fixes how many rows exist; zero or less gives an empty column. The rows are numbered
// from 0, unlike the matches and places of the play-off panel, which count from 1.
LeaguePart<ui::UICEOCommonResultsPanel> resultsPanelLayout(int boxes) {
    std::vector<Node> rows;
    for (int i = 0; i < boxes; ++i)
        rows.push_back(resultsBoxLayout()
                           .name("Box " + std::to_string(i))
                           .bind(&ui::UICEOCommonResultsPanel::matchBoxes));
    return Column("Results",
                  {
                      clubDropdownLayout().name("Round").bind(
                          &ui::UICEOCommonResultsPanel::jornadaDropdown),
                      Column("Boxes", std::move(rows))
                          .spacing(4)
                          .bind(&ui::UICEOCommonResultsPanel::parent),
                  })
        .spacing(12)
        .with<ui::UICEOCommonResultsPanel>();
}

// The result and next-match nodes are plain spaces that share the width of the bottom strip, while
// the marker keeps its 16 by 16. Each is bound to a field of its own.
LeaguePart<Bracket> bracketLayout() {
    return Column("Bracket",
                  {
                      Row("Left",
                          {
                              Image("Emblem").size(32, 32).bind(&Bracket::leftTeamImage),
                              Label("").name("Name").unlocalized().font(22).flex(1, 0).bind(
                                  &Bracket::leftTeamNameText),
                              Label("").name("Score").unlocalized().font(22).width(40).bind(
                                  &Bracket::leftTeamScoreText),
                          })
                          .spacing(6),
                      Row("Right",
                          {
                              Image("Emblem").size(32, 32).bind(&Bracket::rightTeamImage),
                              Label("").name("Name").unlocalized().font(22).flex(1, 0).bind(
                                  &Bracket::rightTeamNameText),
                              Label("").name("Score").unlocalized().font(22).width(40).bind(
                                  &Bracket::rightTeamScoreText),
                          })
                          .spacing(6),
                      Row("State",
                          {
                              Space("Result").flex(1, 0).bind(&Bracket::resultGo),
                              Space("Next Match").flex(1, 0).bind(&Bracket::nextmatchGo),
                              Image("Marker")
                                  .size(16, 16)
                                  .color(palette::accent)
                                  .bind(&Bracket::playerImage),
                          })
                          .height(16),
                  })
        .padding(8)
        .spacing(4)
        .color(palette::bar)
        .with<Bracket>();
}

// `teams` should be a power of two, as the sizes used in `playoffLayout` are. Another number loses
// matches to integer division: 6 teams would give rounds of 3 and 1.
LeaguePart<Panel> playoffPanelLayout(int teams) {
    // The first round has teams / 2 matches, each round after it half as many.
    std::vector<Node> rounds;
    // For 8 teams the loop makes rounds of 4, 2 and 1 matches, seven boxes in all. It ends because
    // 1 / 2 is 0, and with fewer than two teams it makes no round.
    for (int matches = teams / 2, round = 1; matches >= 1; matches /= 2, ++round) {
        std::vector<Node> boxes;
        // The boxes of all rounds go to the one `bracketBox` field and are created round by round,
        // the final last. For 8 teams, counting from 0, boxes 0 to 3 are the first round, 4 and 5
        // the second and 6 the final. Match names start again at 1 in each round, so a name is
        // unique only within its column.
        for (int i = 0; i < matches; ++i)
            boxes.push_back(
                bracketLayout().name("Match " + std::to_string(i + 1)).bind(&Panel::bracketBox));
        rounds.push_back(Column("Round " + std::to_string(round), std::move(boxes))
                             .spacing(8)
                             .align(Align::Center)
                             .flex(1, 0)
                             .min(0, -1));
    }
    std::vector<Node> ranking;
    // There is one ranking row per team. Emblems and names go to two separate fields, and each row
    // adds one of both, so the two stay in step: the same position in either means the same place.
    for (int i = 0; i < teams; ++i)
        ranking.push_back(Row("Place " + std::to_string(i + 1),
                              {
                                  Image("Emblem").size(24, 24).bind(&Panel::listTeamimage),
                                  Label("").name("Name").unlocalized().font(20).flex(1, 0).bind(
                                      &Panel::listTeamNameText),
                              })
                              .spacing(6));
    // The side column keeps its 360 and the rounds take the remaining width. The name includes the
    // team count, which tells the panels of `playoffLayout` apart.
    return Row("Bracket " + std::to_string(teams),
               {
                   Row("Rounds", std::move(rounds)).spacing(12).flex(1, 1),
                   Column("Side",
                          {
                              Row("Champion",
                                  {
                                      Image("Emblem").size(64, 64).bind(&Panel::teamImage),
                                      Label("")
                                          .name("Name")
                                          .unlocalized()
                                          .font(30)
                                          .bold()
                                          .flex(1, 0)
                                          .bind(&Panel::teamNameText),
                                  })
                                  .spacing(12),
                              Column("Ranking", std::move(ranking)).spacing(2),
                          })
                       .width(360)
                       .spacing(12),
               })
        .spacing(16)
        .with<Panel>();
}

// All three sizes are built together and lie in the same place of the stack, each bound to its own
// field. That makes 31, 15 and 7 bracket boxes, 53 in total, plus 56 ranking rows, so anything
// added to `bracketLayout` is multiplied accordingly.
LeaguePart<ui::UICEOCommonPlayoff> playoffLayout() {
    return Stack("Playoff",
                 {
                     playoffPanelLayout(32).bind(&ui::UICEOCommonPlayoff::playoff32),
                     playoffPanelLayout(16).bind(&ui::UICEOCommonPlayoff::playoff16),
                     playoffPanelLayout(8).bind(&ui::UICEOCommonPlayoff::playoff8),
                 })
        .with<ui::UICEOCommonPlayoff>();
}

}  // namespace layout
