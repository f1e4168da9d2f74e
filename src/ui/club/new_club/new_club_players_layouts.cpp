/*
 * Builds two node trees: an overview of five player cards with a Next button, and a form for one
 * gamer's name, surname, nick and country. No game logic runs here. Each bind names a field of a
 * screen or component class, so renaming such a field means changing it here as well. Small
 * helpers build the parts that repeat, and the two public functions put them together and return
 * the finished tree by value.
 */
#include "ui/club/new_club/new_club_players_layouts.h"

#include <string>
#include <vector>

#include "ui/club/new_club/new_club_designer_layouts.h"
#include "ui/club/new_club/ui_ceo_creator_team_conference.h"
#include "ui/club/new_club/ui_ceo_creator_team_players.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/layouts/framework/gamer_layouts.h"
#include "ui/toolkit/palette.h"

namespace layout {

namespace {

using namespace toolkit;
using Players = ui::UICEOCreatorTeamPlayers;
using CardButtons = ui::UICEOTeamCreatorGamerBox;
using EditBasic = ui::UICEOCreatorTeamGamerEditBasic;
using Card = ui::UICEOCommonGamerAvatarBox;

// Sets how many times the card is built. Each copy binds to the same fields of Players, so this
// count decides how many boxes the layout offers that screen.
constexpr int kCards = 5;

// The index counts from zero while the names count from one, so index 0 gives "Player 1", "Edit 1"
// and "Looks 1". Two owners meet here: the avatar box and the button row bind to Players, while
// the two buttons bind to the CardButtons component that the row itself carries.
Node playerCard(int index) {
    return Column("Player " + std::to_string(index + 1),
                  {
                      gamerAvatarBoxSkillsInTwoRowsLayout().flex(1, 1).bind(&Players::avatarBoxes),
                      Row("Buttons",
                          {
                              Button("_ui_creator_players_edit")
                                  .name("Edit " + std::to_string(index + 1))
                                  .flex(1, 0)
                                  .bind(&CardButtons::editBasicButton),
                              Button("_ui_creator_players_looks")
                                  .name("Looks " + std::to_string(index + 1))
                                  .flex(1, 0)
                                  .bind(&CardButtons::customizeButton),
                          })
                          .spacing(8)
                          .height(52)
                          .with<CardButtons>()
                          .bind(&Players::avatarCreatorBoxes),
                  })
        .spacing(8)
        .flex(1, 1);
}

// Takes the target as a pointer to member, so one helper serves the name, surname and nick inputs.
// The same key goes to the label and to the input field.
Node nameField(const std::string& labelKey, const std::string& name,
               engine::Ref<engine::ui::InputField> EditBasic::*field) {
    // The suffix keeps the row's name apart from its input's: "Nick" gives the row "Nick Row"
    // around the input "Nick".
    return Row(name + " Row",
               {
                   Label(labelKey).font(24).width(200),
                   InputField(labelKey).name(name).width(420).height(52).bind(field),
               })
        .spacing(12);
}

}  // namespace

Node creatorTeamPlayersLayout() {
    std::vector<Node> cards;
    for (int i = 0; i < kCards; ++i)
        cards.push_back(playerCard(i));
    // The cards are moved into their row, so the vector must not be read after this. That row
    // takes the free height, and the spacer in the bottom row pushes Next to the right.
    return Column("Players",
                  {
                      Label("_ui_creator_players_title").font(34).bold(),
                      Row("Cards", std::move(cards)).spacing(12).flex(1, 1),
                      Row("Bottom",
                          {
                              Space().flex(1, 0),
                              Button("_ui_creator_players_next")
                                  .name("Next")
                                  .width(240)
                                  .bind(&Players::nextButton),
                          })
                          .height(64),
                  })
        .spacing(16)
        .padding(24)
        .flex(1, 1)
        .color(palette::panel);
}

Node gamerEditBasicLayout() {
    // The picker comes ready made, so its binding is appended to the list it already has, which
    // keeps the bindings set by its own layout.
    Node popup = creatorCountryPickerLayout();
    popup.bindings.push_back(bindingTo(&EditBasic::countrySelector));
    // The form and the country view are layers of one stack, each bound to its own content field
    // so that they can be switched separately. The country view starts hidden, which leaves the
    // form showing first.
    return Stack("Gamer Bio",
                 {
                     Row("Basic",
                         {
                             gamerAvatarBoxSkillsInTwoRowsLayout().width(300).bind(
                                 &EditBasic::avatar),
                             Column("Fields",
                                    {
                                        nameField("_ui_gamer_bio_name", "Name",
                                                  &EditBasic::nameInputField),
                                        nameField("_ui_gamer_bio_surname", "Surname",
                                                  &EditBasic::surnameInputField),
                                        nameField("_ui_gamer_bio_nick", "Nick",
                                                  &EditBasic::nickInputField),
                                        Button("_ui_gamer_bio_country")
                                            .name("Country")
                                            .width(320)
                                            .bind(&EditBasic::changeCountryButton),
                                        Space().flex(0, 1),
                                        Button("_ui_gamer_bio_done")
                                            .name("Done")
                                            .width(240)
                                            .bind(&EditBasic::commitChangesButton),
                                    })
                                 .spacing(16)
                                 .flex(1, 1),
                         })
                         .spacing(24)
                         .padding(24)
                         .color(palette::panel)
                         .bind(&EditBasic::basicContent),
                     StartsHidden(Stack("Country View", {popup}).bind(&EditBasic::countryContent)),
                 })
        .flex(1, 1);
}

}  // namespace layout
