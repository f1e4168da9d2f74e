/*
 * Builds the presentation's node tree and binds its parts to the fields that the screen's code
 * later fills, hides and animates. Each with adds a component to a node, and bind names the field
 * that is to refer to that part. The page consists of two side columns built by the same function,
 * with the lane box laid over the space between them. finishMatchPresentation works on the built
 * objects, after the tree has become a screen.
 */
#include "ui/club/match/presentation/match_presentation_layouts.h"

#include "engine/world/animator.h"
#include "ui/club/match/presentation/match_presentation.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/layouts/club/match_colors.h"
#include "ui/layouts/framework/gamer_layouts.h"
#include "ui/layouts/framework/hero_box_layouts.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using Presentation = ui::UICEOCombatLaneInfo;
using GamerBox = ui::UICEOCombatLaneInfoGamer;
using LaneBox = ui::UICEOCombatLaneInfoLane;

namespace {

using namespace layout::match_colors;

LabelPart value(const std::string& name, float font) {
    return Value(name, font).textAlign(HorizontalAlign::Center);
}

// The shared gamer card cut down to who plays the lane: portrait, names, origin, position and
// rating, and the four skills sharing the box's width, their captions wrapped.
using Card = ui::UICEOCommonGamerAvatarBox;

// Returns the typed Part and not a Node, so that side can still bind the card to gamerInfo, which
// refers to the Card component.
Part<engine::GameObject, engine::ui::RectTransform, Card> gamerCard() {
    // The key serves both as the column's name and as the caption's text key, while name only
    // names the value node. Equal flex gives the four skills the same width.
    auto skill = [](const char* key, engine::Ref<engine::ui::Text> Card::*field,
                    const char* name) -> Node {
        return Column(key,
                      {Label(key).font(18).color(palette::muted).fit(engine::ui::TextFit::Wrap),
                       Value(name, 26).bind(field)})
            .spacing(2)
            .flex(1, 0);
    };
    // The raw image and the avatar button lie on top of each other in one square and are bound to
    // separate fields, avatarImageRaw and avatarImage.
    Node portrait = Stack("Portrait",
                          {
                              RawImage("Animated Portrait").bind(&Card::avatarImageRaw),
                              Button("").name("Avatar").unlocalized().bind(&Card::avatarImage),
                          })
                        .size(128, 128);
    Node header = gamerCardHeader(false, 2);
    return Column("Gamer Card",
                  {
                      Row("Top", {std::move(portrait), std::move(header)}).spacing(12),
                      Row("Skills",
                          {
                              skill("_ui_gamer_skill_01", &Card::attackText, "Attack"),
                              skill("_ui_gamer_skill_02", &Card::dodgeText, "Dodge"),
                              skill("_ui_gamer_skill_03", &Card::damageText, "Damage"),
                              skill("_ui_gamer_skill_04", &Card::defenseText, "Defense"),
                          })
                          .spacing(12),
                  })
        .padding(12)
        .spacing(10)
        .color(palette::panel)
        .with<Card>();
}

// Builds either side; field chooses between leftInfo and rightInfo. The inner binds fill the
// GamerBox added here, and the last one hands that GamerBox to the screen.
Node side(const std::string& name, engine::Color color,
          engine::Ref<GamerBox> Presentation::*field) {
    return Column(name,
                  {
                      gamerCard().bind(&GamerBox::gamerInfo),
                      heroBoxLayout().bind(&GamerBox::heroInfo),
                  })
        .width(560)
        .padding(10)
        .spacing(10)
        .color(color)
        .with<GamerBox>()
        .bind(field);
}

// The key names the column and supplies the caption text, so the label is renamed to Caption to
// keep the node names apart.
Node stat(const char* key, engine::Ref<engine::ui::Text> LaneBox::*field) {
    return Column(key,
                  {
                      Label(key)
                          .name("Caption")
                          .font(18)
                          .color(palette::muted)
                          .textAlign(HorizontalAlign::Center),
                      value("Value", 40).bold().color(kGold).bind(field),
                  })
        .spacing(2);
}

// The binds to leftTowerBox and rightTowerBox sit on the whole columns, so hiding a tower on the
// jungler's page takes its caption along with its number.
Node towers() {
    return Row("Towers",
               {
                   Column("Club Tower", {Label("_ui_match_presentation_my_tower")
                                             .font(16)
                                             .textAlign(HorizontalAlign::Center),
                                         value("Life", 32).bold().bind(&LaneBox::leftTowerHealth)})
                       .flex(1, 0)
                       .bind(&LaneBox::leftTowerBox),
                   Column("Rival Tower",
                          {Label("_ui_match_presentation_rival_tower")
                               .font(16)
                               .textAlign(HorizontalAlign::Center),
                           value("Life", 32).bold().bind(&LaneBox::rightTowerHealth)})
                       .flex(1, 0)
                       .bind(&LaneBox::rightTowerBox),
               })
        .spacing(12);
}

// Each bind belongs to the with before it: the Animator goes to laneInfoAnim and the LaneBox to
// laneInfo. Swapping the lines would pair a field with the wrong component type.
Node laneBox() {
    return Column("Lane",
                  {
                      value("Name", 36).bold().bind(&LaneBox::nameOfLane),
                      stat("_ui_match_presentation_attack", &LaneBox::attackOfLane),
                      stat("_ui_match_presentation_dodge", &LaneBox::dodgeOfLane),
                      towers(),
                      Column("Dragon",
                             {Label("_ui_match_dragon").font(16).textAlign(HorizontalAlign::Center),
                              value("Life", 32).bold().bind(&LaneBox::dragonHealth)})
                          .bind(&LaneBox::dragonBox),
                  })
        .width(360)
        .anchor(Edge::Center)
        .padding(14)
        .spacing(14)
        .color(kBox)
        .with<engine::Animator>()
        .bind(&Presentation::laneInfoAnim)
        .with<LaneBox>()
        .bind(&Presentation::laneInfo);
}

}  // namespace

// The lane box is a child of the outer Stack and not of the gamers' row, so the screen can hide
// and animate the two separately. The empty Gap takes the width left between the sides and pushes
// them to the edges. The gamers' row is bound twice, as the animator to trigger and as the object
// to show or hide.
Node matchPresentationLayout() {
    return Stack("Presentation",
                 {
                     Row("Page",
                         {
                             Row("Gamers and Heroes",
                                 {
                                     side("Club", kBlue, &Presentation::leftInfo),
                                     Stack("Gap", {}).flex(1, 0),
                                     side("Rival", kRed, &Presentation::rightInfo),
                                 })
                                 .flex(1, 0)
                                 .with<engine::Animator>()
                                 .bind(&Presentation::gamersAndHeroesAnim)
                                 .bind(&Presentation::gamersAndHeroes),
                         })
                         .padding(24),
                     laneBox(),
                 })
        .with<engine::Animator>()
        .bind(&Presentation::animScreen);
}

// Looks through inactive children too, so it finds the screen even if it is built hidden. The
// isDragon parameter is declared here because fillBoxes sets it on every page.
void finishMatchPresentation(engine::GameObject& root) {
    auto* screen = root.getComponentInChildren<Presentation>(true);
    if (!screen) return;
    for (engine::Animator* anim : {screen->animScreen.get()})
        if (anim) anim->addParameter({"isDragon", engine::AnimatorParameterType::Bool});
}

}  // namespace layout
