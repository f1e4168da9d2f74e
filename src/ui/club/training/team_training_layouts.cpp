/*
 * Builds the widget trees of the team training screen and of its result screen, tying widgets to
 * component fields through pointers to members. Small local helpers make a gamer card and a hero
 * card, two row builders combine them for the two screens, and the two public functions put five
 * rows beside a tactic card. No state is kept between calls: a call builds a fresh tree, and
 * filling the bound fields with data is left to the screen classes. A field renamed or retyped in
 * those classes has to be followed here.
 */
#include "ui/club/training/team_training_layouts.h"

#include <string>
#include <vector>

#include "ui/club/training/team_training.h"
#include "ui/club/training/team_training_result.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/hero_boxes.h"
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

using Card = ui::UICEOCommonGamerAvatarBox;
using Hero = ui::UICEOCommonHeroBox;

// The gamer's portrait, nick and rating.
template <class Owner>
Node gamerCard(engine::Ref<Card> Owner::*field) {
    // The inner binds go to fields of the card component itself, while the last bind stores the
    // card in the owner's field. Owner is a template parameter because the training row keeps the
    // card in gamerBox and the result row keeps it in gamerInfo. The width leaves a little room:
    // 56 for the picture, 8 of spacing and 150 for the nick make 214 of the 230.
    return Row("Gamer Card", {Image("Avatar").size(56, 56).bind(&Card::avatarImage),
                              Column("Texts", {Value("Nick", 20)
                                                   .bold()
                                                   .width(150)
                                                   .fit(TextFit::Ellipsis)
                                                   .bind(&Card::nameText),
                                               Value("Rating", 18).bind(&Card::ratingText)})
                                  .spacing(2)})
        .spacing(8)
        .width(230)
        .align(Align::Center)
        .with<Card>()
        .bind(field);
}

// The hero's picture, name and class.
template <class Owner>
Node heroCard(engine::Ref<Hero> Owner::*field, std::vector<Node> extra = {}) {
    // The fixed parts take 56 + 8 + 150 = 214 in width. The training row adds a 120 wide button
    // with another 8 of spacing, which makes 342 and still fits its 350 wide stack. Widening the
    // name or the button needs a wider stack too.
    std::vector<Node> parts{
        Image("Hero").size(56, 56).bind(&Hero::heroImage),
        Column("Texts",
               {Value("Name", 20).bold().width(150).fit(TextFit::Ellipsis).bind(&Hero::nameText),
                Row("Class",
                    {Image("Class Icon").size(20, 20).bind(&Hero::rolImage),
                     Value("Class", 16).width(120).fit(TextFit::Ellipsis).bind(&Hero::rolNameText)})
                    .spacing(4)})
            .spacing(2)};
    // The extra nodes come after the texts, so they stand at the right end of the card. The vector
    // was taken by value, so its nodes can be moved out without touching anything the caller still
    // holds.
    for (Node& node : extra)
        parts.push_back(std::move(node));
    return Row("Hero Card", std::move(parts))
        .spacing(8)
        .align(Align::Center)
        .with<Hero>()
        .bind(field);
}

// A gamer's own energy and focus are kept nowhere (the club has one energy): a gamer's row
// shows no bars for them.
Node trainingGamer(int index) {
    // The change button is handed to the hero card as an extra part, so it is hidden and shown
    // together with the card and needs no switching of its own.
    std::vector<Node> change;
    change.push_back(Button("_ui_team_training_change_hero")
                         .name("Change Hero")
                         .size(120, 40)
                         .bind(&GamerBox::heroButton));
    // The hero card and the choose button share one 350 by 60 stack and are meant as alternatives:
    // the card starts hidden, so a new row offers the choice of a hero. Here heroButton is the
    // change button inside the card and selectedHeroButton is the one that stands in the card's
    // place. The index goes into the node's name alone, since the rows all bind to the same vector
    // field, gamersBox.
    return Row("Gamer " + std::to_string(index),
               {gamerCard(&GamerBox::gamerBox),
                Stack("Hero", {StartsHidden(heroCard(&GamerBox::heroBox, std::move(change))),
                               Button("_ui_team_training_choose_hero")
                                   .name("Choose Hero")
                                   .size(220, 44)
                                   .bind(&GamerBox::selectedHeroButton)})
                    .size(350, 60)})
        .spacing(16)
        .padding(8, 6)
        .align(Align::Center)
        .color(palette::bar)
        .with<GamerBox>()
        .bind(&Screen::gamersBox);
}

// Unlike the training row, this one passes no extra nodes and does not start its hero card hidden:
// the box's Init decides whether the card stays visible.
Node resultGamer(int index) {
    return Row("Gamer " + std::to_string(index),
               {gamerCard(&ResultGamer::gamerInfo), heroCard(&ResultGamer::heroInfo)})
        .spacing(16)
        .padding(8, 6)
        .align(Align::Center)
        .color(palette::bar)
        .with<ResultGamer>()
        .bind(&Result::gamerBox);
}

}  // namespace

Node teamTrainingLayout() {
    std::vector<Node> gamers;
    // Counting from 1 gives the names Gamer 1 to Gamer 5, one row per line-up gamer.
    for (int k = 1; k <= 5; ++k)
        gamers.push_back(trainingGamer(k));
    // The footer joins the same vector as the rows, which puts it below the fifth gamer in the
    // column.
    gamers.push_back(
        Row("Footer", {Label("_ui_team_training_duration").font(16).color(palette::muted),
                       Value("Duration", 20).width(120).bind(&Screen::durationText),
                       Column("Staff", {}).flex(1, 0).bind(&Screen::staffBox),
                       Button("_ui_team_training_train")
                           .name("Train")
                           .size(240, 52)
                           .bind(&Screen::trainingButton)})
            .spacing(12)
            .align(Align::Center));
    // The prompt and the hidden tactic card sit one above the other, for the states before and
    // after a tactic is chosen. The list node is bound twice, as tacticsGO and as parentTactic, so
    // hiding tacticsGO also hides whatever cards are placed under parentTactic. The template for
    // those cards is built from the same tacticBoxLayout as the chosen card, which keeps both
    // looking alike.
    return Row("Team Training",
               {Column("Gamers", std::move(gamers)).spacing(6).flex(1, 0),
                Column("Tactic",
                       {Label("_ui_team_training_choose_tactic")
                            .name("Choose Tactic")
                            .font(22)
                            .fit(TextFit::Ellipsis)
                            .color(palette::muted)
                            .bind(&Screen::choseATacticGO),
                        StartsHidden(Node(tacticBoxLayout().bind(&Screen::selectedTacticBox))),
                        Button("_ui_team_training_show_tactics")
                            .name("Show Tactics")
                            .height(44)
                            .bind(&Screen::showTacticsButton),
                        ScrollList("Tactic List", tacticBoxLayout())
                            .tag("TUTORIAL_TACTIC_LIST")
                            .flex(1, 1)
                            .min(380, 120)
                            .bind(&Screen::tacticsGO)
                            .bind(&Screen::parentTactic)
                            .copies(&Screen::tacticBox, tacticBoxLayout())})
                    .spacing(8)
                    .width(420)})
        .spacing(16)
        .padding(24, 16);
}

// The five rows bind to the vector gamerBox, which the result screen walks by position, pairing
// position 0 with the first line-up member. A change in the number of rows therefore changes how
// many gamers the result looks up.
Node teamTrainingResultLayout() {
    std::vector<Node> gamers;
    for (int k = 1; k <= 5; ++k)
        gamers.push_back(resultGamer(k));
    return Column("Team Training Result",
                  {Row("Body", {Node(tacticBoxLayout().width(400).bind(&Result::tacticBox)),
                                Column("Gamers", std::move(gamers)).spacing(6)})
                       .spacing(16),
                   Button("_ui_accept").name("Accept").size(240, 52).bind(&Result::acceptButton)})
        .spacing(12)
        .padding(24, 16)
        .align(Align::Center);
}

}  // namespace layout
