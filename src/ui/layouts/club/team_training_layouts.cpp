/*
 * Describes the node trees of two screens: one sets up a training for five gamers, the other shows
 * its result. Both are a column with a tactic card, a row of five gamer columns and a button at
 * the foot, and their parts are bound to component fields through member pointers. A gamer column
 * carries a component of its own, so the binds inside it name that component's fields, while the
 * column as a whole binds to a field of the screen.
 */
#include "ui/layouts/club/team_training_layouts.h"

#include <string>
#include <vector>

#include "ui/club/training/team_training.h"
#include "ui/club/training/team_training_result.h"
#include "ui/layouts/framework/gamer_layouts.h"
#include "ui/layouts/framework/small_widget_layouts.h"
#include "ui/layouts/framework/tactic_box_layouts.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::TextFit;
using Screen = ui::UICEOTeamTraining;
using GamerBox = ui::UICEOTeamTrainingGamerBox;
using Result = ui::UICEOTeamTrainingResult;
using ResultGamer = ui::UICEOTeamTrainingResultGamer;

namespace {

// Owner is deduced from the member pointer, so one helper serves the columns of both screens. The
// key is both the row's name and the caption's text; the caption's fixed 90, cut with an ellipsis,
// keeps the bars of different rows starting at the same place.
template <class Owner>
Node statsBar(const char* key, engine::Ref<ui::UICEOCommonStatsBar> Owner::*field) {
    return Row(key, {Label(key).width(90).font(14).fit(TextFit::Ellipsis),
                     Node(statsBarLayout().size(120, 10).bind(field))})
        .spacing(6)
        .align(Align::Center);
}

Node trainingGamer(int index) {
    // The hero card carries the button that changes its hero.
    Node hero = heroBoxCompactLayout().bind(&GamerBox::heroBox);
    // As a child of the card, the button hides and shows with it, yet it is bound to a field of
    // the gamer column's component. It has to go in before the card is moved into the column.
    hero.children.push_back(Button("_ui_team_training_change_hero")
                                .name("Change Hero")
                                .height(36)
                                .bind(&GamerBox::heroButton));
    // The index goes into the name only. The hero card starts hidden and the choose button beside
    // it does not, so a column opens as one without a hero.
    return Column("Gamer " + std::to_string(index),
                  {gamerAvatarBoxLayout().bind(&GamerBox::gamerBox),
                   statsBar("_ui_team_training_energy", &GamerBox::energyBar),
                   statsBar("_ui_team_training_focus", &GamerBox::focoBar),
                   StartsHidden(std::move(hero)),
                   Button("_ui_team_training_choose_hero")
                       .name("Choose Hero")
                       .height(44)
                       .bind(&GamerBox::selectedHeroButton)})
        .spacing(6)
        .padding(8)
        .flex(1, 0)
        .color(palette::bar)
        .with<GamerBox>()
        .bind(&Screen::gamersBox);
}

Node resultGamer(int index) {
    // Carries the same bars as the training column, but the hero card shows from the start and no
    // button to change it is added.
    return Column("Gamer " + std::to_string(index),
                  {gamerAvatarBoxLayout().bind(&ResultGamer::gamerInfo),
                   statsBar("_ui_team_training_energy", &ResultGamer::energyBar),
                   statsBar("_ui_team_training_focus", &ResultGamer::focoBar),
                   heroBoxCompactLayout().bind(&ResultGamer::heroInfo)})
        .spacing(6)
        .padding(8)
        .flex(1, 0)
        .color(palette::bar)
        .with<ResultGamer>()
        .bind(&Result::gamerBox);
}

}  // namespace

Node teamTrainingLayout() {
    std::vector<Node> gamers;
    for (int k = 1; k <= 5; ++k)
        gamers.push_back(trainingGamer(k));
    // The tactic list takes the width left between the fixed 320 and 160 beside it. Its grid
    // starts empty: the cards come from the template given to copies(), three to a line. The
    // chosen tactic's card starts hidden while the caption asking for a tactic does not, so the
    // screen opens with nothing chosen.
    return Column(
               "Team Training",
               {Row("Head",
                    {Column("Tactic",
                            {StartsHidden(Node(tacticBoxLayout().bind(&Screen::selectedTacticBox))),
                             Label("_ui_team_training_choose_tactic")
                                 .name("Choose Tactic")
                                 .font(22)
                                 .color(palette::muted)
                                 .bind(&Screen::choseATacticGO),
                             Button("_ui_team_training_show_tactics")
                                 .name("Show Tactics")
                                 .height(44)
                                 .bind(&Screen::showTacticsButton)})
                         .spacing(8)
                         .width(320),
                     Column("Tactics", {Grid("Tactic List", {})
                                            .cells(300, 150, 3)
                                            .bind(&Screen::parentTactic)
                                            .copies(&Screen::tacticBox, tacticBoxLayout())})
                         .flex(1, 0)
                         .bind(&Screen::tacticsGO),
                     Column("Info",
                            {Label("_ui_team_training_duration").font(16).color(palette::muted),
                             Value("Duration", 20).bind(&Screen::durationText),
                             Column("Staff", {}).bind(&Screen::staffBox)})
                         .spacing(4)
                         .width(160)})
                    .spacing(16),
                Row("Gamers", std::move(gamers)).spacing(8),
                Button("_ui_team_training_train")
                    .name("Train")
                    .height(52)
                    .bind(&Screen::trainingButton)})
        .spacing(12)
        .padding(24, 16);
}

Node teamTrainingResultLayout() {
    std::vector<Node> gamers;
    for (int k = 1; k <= 5; ++k)
        gamers.push_back(resultGamer(k));
    // The tactic card is not hidden at the start here, since a result already has its tactic.
    return Column("Team Training Result",
                  {Node(tacticBoxLayout().bind(&Result::tacticBox)),
                   Row("Gamers", std::move(gamers)).spacing(8),
                   Button("_ui_accept").name("Accept").height(52).bind(&Result::acceptButton)})
        .spacing(12)
        .padding(24, 16)
        .align(Align::Center);
}

}  // namespace layout
