/*
 * Builds the node trees for three screens: the play profile choice, the name entry and the NPC
 * preset tool. Each function returns a fresh tree by value, and nodes are tied to screen fields
 * through member pointers such as &Name::backButton. The trees hold no behaviour, so what a button
 * does is up to the class that owns the bound member. A tree therefore has to be paired with that
 * same class, which the screen entries do by naming factory and layout side by side.
 */
#include "ui/frontend/creator/creator_name_layouts.h"

#include <string>
#include <vector>

#include "ui/frontend/creator/ui_character_creator_name.h"
#include "ui/frontend/creator/ui_character_creator_talents.h"
#include "ui/frontend/creator/ui_npc_data_loader.h"
#include "ui/toolkit/palette.h"

namespace layout {

namespace {

using namespace toolkit;
using Talents = ui::UICharacterCreatorTalents;
using Name = ui::UICharacterCreatorPanelName;

// Tint of the small mark inside a profile button: mostly green, with an alpha of 1 so the button
// behind it does not show through.
constexpr engine::Color kChosenMark{0.35f, 0.8f, 0.4f, 1};

// The profile id serves twice: "winner" gives the node name "winner" and the text key
// "_ui_profile_winner", so a new id also needs a text under that key. Each call binds one mark to
// profileSelected and one button to profileButtons, so marks and buttons are made in matching
// order.
Node profileButton(const std::string& profile) {
    return Button("_ui_profile_" + profile)
        .name(profile)
        .height(56)
        .contains({Image("Chosen")
                       .size(16, 16)
                       .color(kChosenMark)
                       .anchor(Edge::Left, {8, 8, 8, 8})
                       .bind(&Talents::profileSelected)})
        .bind(&Talents::profileButtons);
}

}  // namespace

// The outer column holds a single child, and plofilePanel is bound to that child rather than to
// the root, so switching it off leaves the body itself in place. In the button row the two buttons
// are fixed at 240 wide and the space between them takes the remaining width, which keeps Back and
// Continue at opposite ends.
Node characterTalentsLayout() {
    std::vector<Node> profiles;
    // The list order is the order of the buttons on screen and of their binds. Five buttons of 56
    // with four gaps of 6 make a column 304 high. The vector is moved into the tree below, so it
    // must not be read after that.
    for (const char* profile : {"balanced", "aggressive", "defensive", "winner", "social"})
        profiles.push_back(profileButton(profile));
    // The profile choice and its buttons hide together once the name is asked for.
    return Column(
               "Body",
               {
                   Column("Profile Choice",
                          {
                              Row("Profiles",
                                  {
                                      Column("Choice", std::move(profiles)).width(300).spacing(6),
                                      Label("")
                                          .name("Description")
                                          .font(22)
                                          .flex(1, 1)
                                          .bind(&Talents::panelDescription),
                                  })
                                  .spacing(16)
                                  .flex(1, 1)
                                  .padding(16)
                                  .color(toolkit::palette::panel),
                              Row("Buttons",
                                  {
                                      Button("_ui_creator_back")
                                          .name("Back")
                                          .width(240)
                                          .bind(&Talents::backButton),
                                      Space().flex(1, 0),
                                      Button("_ui_creator_continue")
                                          .name("Continue")
                                          .width(240)
                                          .bind(&Talents::continueButton),
                                  })
                                  .height(64),
                          })
                       .spacing(16)
                       .flex(1, 1)
                       .bind(&Talents::plofilePanel),
               })
        .spacing(16);
}

// The flexible space between the name row and the buttons pushes the buttons to the bottom. The
// fixed parts are 48, 56 and 64 high, plus three gaps of 16 and 16 of padding at top and bottom,
// 248 in all; the space takes whatever height is left above that.
Node characterNameLayout() {
    return Column("Body",
                  {
                      Label("_ui_creator_name_title").name("Title").font(30).height(48),
                      Row("Name",
                          {
                              InputField("_ui_creator_name_placeholder")
                                  .name("Name Field")
                                  .height(56)
                                  .flex(1, 0)
                                  .bind(&Name::nameInputField),
                              Button("_ui_creator_random_name")
                                  .name("Random Name")
                                  .width(240)
                                  .bind(&Name::addNameButton),
                          })
                          .spacing(12)
                          .height(56),
                      Space().flex(1, 1),
                      Row("Buttons",
                          {
                              Button("_ui_creator_back")
                                  .name("Back")
                                  .width(240)
                                  .bind(&Name::backButton),
                              Space().flex(1, 0),
                              Button("_ui_creator_finish")
                                  .name("Finish")
                                  .width(240)
                                  .bind(&Name::finishButton),
                          })
                          .height(64),
                  })
        .spacing(16)
        .padding(16);
}

// Unlike the two trees above, this one has no flexible space, so its rows simply follow one
// another, and it has no Back button of its own.
Node npcDataEditorLayout() {
    using Loader = ui::UICharacterCreator_NPCDataLoader;
    return Column("Body",
                  {
                      Label("_ui_npc_preset_title").name("Title").font(30).height(48),
                      InputField("_ui_npc_preset_name")
                          .name("Preset Name")
                          .height(56)
                          .bind(&Loader::inputText),
                      Row("Buttons",
                          {
                              Button("_ui_npc_preset_save")
                                  .name("Save")
                                  .width(240)
                                  .bind(&Loader::Savebutton),
                              Button("_ui_npc_preset_load")
                                  .name("Load")
                                  .width(240)
                                  .bind(&Loader::Loadbutton),
                          })
                          .spacing(12)
                          .height(64),
                  })
        .spacing(16)
        .padding(16);
}

}  // namespace layout
