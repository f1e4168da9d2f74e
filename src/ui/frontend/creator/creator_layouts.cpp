/*
 * Describes the widget trees of the character creator, the colour picker and the wardrobe as
 * nested nodes. Small builders make the repeated parts, and the three public functions put them
 * together into whole screens. Member pointers tie the tree to the components: with names the
 * component a node carries, bind names the field that receives the node, and copies names the
 * template field from which boxes are spawned at run time. The piece box is built by one function
 * for both the creator and the wardrobe, so a change to it shows in both.
 */
#include "ui/frontend/creator/creator_layouts.h"

#include <string>
#include <utility>

#include "engine/ui/hsv_color_picker.h"
#include "ui/frontend/creator/creator_cloth_panel.h"
#include "ui/frontend/creator/creator_hair_panels.h"
#include "ui/frontend/creator/creator_main_panel.h"
#include "ui/frontend/creator/creator_morph_panels.h"
#include "ui/frontend/creator/ui_character_creator.h"
#include "ui/frontend/creator/ui_color_picker.h"
#include "ui/frontend/creator/ui_wardrobe.h"
#include "ui/toolkit/palette.h"

namespace layout {

namespace {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using Box = ui::UICharacterCreatorPanelClothBox;
using ColorBox = ui::UICharacterCreatorPanelHairColorBox;
using Creator = ui::UICharacterCreator;
using Cloth = ui::UICharacterCreatorPanelCloth;
using Hair = ui::UICharacterCreatorPanelHair;
using Facial = ui::UICharacterCreatorPanelFacialHair;
using Wardrobe = ui::UIWardrobe;
using Morph = ui::UICharacterCreatorMorph;
using MorphPanel = ui::UICharacterCreatorMorphPanel;
using BodyPanel = ui::UICharacterCreatorPanelBody;
using FacePanel = ui::UICharacterCreatorPanelFace;
using TemplateBox = ui::UICharacterCreatorTemplateBox;
using SkinBox = ui::UICharacterCreatorSkinBox;
using EyesBox = ui::UICharacterCreatorEyesBox;
using MainPanel = ui::UICharacterCreatorPanelMain;
using WardrobePanel = ui::UIWardrobePanel;

// Near-opaque colours are not the point here: the mark is a flat tinted square, so this tint is
// all that tells it from the picture.
constexpr engine::Color kWornMark{0.35f, 0.8f, 0.4f, 1};

// One piece: its shop picture, its name and the worn mark, pressed as one button.
Node clothBoxLayout() {
    // The inside of the 200 box less 8 padding on each side is 184 high; the picture, the gap and
    // the name take 120 + 4 + 40 = 164 of it. The worn mark is placed by its anchor, outside the
    // column, so showing or hiding it moves nothing. Centred, the picture ends at 160 across, and
    // the mark starts at 200 - 6 - 28 = 166, clear of it.
    return Button("")
        .name("Piece")
        .size(200, 200)
        .contains({
            Column("Content",
                   {
                       Image("Picture").size(120, 120).bind(&Box::clothSprite),
                       Label("")
                           .name("Name")
                           .font(20)
                           .minFont(12)
                           .textAlign(HorizontalAlign::Center)
                           .height(40)
                           .bind(&Box::nameText),
                   })
                .padding(8)
                .spacing(4)
                .align(Align::Center),
            Image("Worn")
                .size(28, 28)
                .color(kWornMark)
                .anchor(Edge::TopRight, {6, 6, 6, 6})
                .bind(&Box::equippedImg),
        })
        .with<Box>();
}

// One colour swatch.
Node colorBoxLayout() {
    // The component sits on the root of the copy because the spawning code asks the copied object
    // itself for it. The 48 colour image in the 64 button leaves a rim of 8 on each side.
    return Button("")
        .name("Swatch")
        .size(64, 64)
        .contains({Image("Colour").size(48, 48).anchor(Edge::Center).bind(&ColorBox::colorSprite)})
        .with<ColorBox>();
}

// A titled grid of copies under the panel.
template <class Panel>
Node grid(const std::string& titleKey, engine::Ref<engine::GameObject> Panel::*parent,
          engine::ui::WidgetTemplate Panel::*copies, Node copy, float cell) {
    // The parent field receives the inner grid and not the whole column, so spawned boxes land
    // among the cells and the title stays out of them. The cell should match the size of the copy:
    // 200 for pieces, 64 for swatches. In a width of 848 with gaps of 12, four pieces fit (836) or
    // eleven swatches (824).
    return Column(titleKey,
                  {
                      Label(titleKey).name("Title").font(26).height(40),
                      Grid("Boxes", {})
                          .cells(cell, cell)
                          .spacing(12)
                          .flex(1, 1)
                          .bind(parent)
                          .copies(copies, std::move(copy)),
                  })
        .spacing(8)
        .flex(1, 1);
}

// Gives a panel its slot. Without this the panel keeps ClothType::All and would list every piece
// except hair and facial hair.
template <class Panel>
Node withSlot(Node node, DB::ClothType slot) {
    // The component is used without a check, so the node must already have been given
    // with<Panel>() by the caller. The slot is captured by value, since the lambda runs later,
    // when the object is built.
    node.additions.push_back(
        [slot](engine::GameObject& o) { o.getComponent<Panel>()->clothType = slot; });
    return node;
}

// One function serves the six plain clothing slots; they differ only in name, title, slot and the
// creator field that receives the panel.
Node clothPanel(const std::string& name, const std::string& titleKey, DB::ClothType slot,
                engine::Ref<ui::UICharacterCreatorPanelBase> Creator::*field) {
    // The field is a reference to the base class, which lets the creator treat clothing, hair and
    // morph panels alike.
    return withSlot<Cloth>(Column(name, {grid<Cloth>(titleKey, &Cloth::boxParent, &Cloth::boxBase,
                                                     clothBoxLayout(), 200)})
                               .flex(1, 1)
                               .with<Cloth>()
                               .bind(field),
                           slot);
}

// A free colour: the preview and the button that opens the picker.
template <class Panel>
Node pickRow(const std::string& name, engine::Ref<engine::ui::Image> Panel::*preview,
             engine::Ref<engine::ui::Button> Panel::*button) {
    // The 48 preview fits into the row's height of 56. The image is bound to the panel because it
    // is more than a display: FreeColour reads its start colour from it.
    return Row(name,
               {
                   Image("Preview").size(48, 48).bind(preview),
                   Button("_ui_creator_pick_colour").name("Pick").bind(button),
               })
        .spacing(12)
        .height(56);
}

// The two grids share the height left over by the fixed parts, which are the 56 of the colour row
// and two gaps of 12, 80 in all. Each grid needs a parent and a template field of its own, as
// swatches and pieces are spawned separately.
Node hairPanel() {
    return Column("Hair Panel",
                  {
                      grid<Hair>("_ui_creator_hair_colour", &Hair::boxParentColors,
                                 &Hair::boxBasecolor, colorBoxLayout(), 64),
                      pickRow<Hair>("Free Colour", &Hair::HairColorPreviewImage,
                                    &Hair::HairColorPickButton),
                      grid<Hair>("_ui_creator_hair", &Hair::boxParentHairs, &Hair::boxBaseHair,
                                 clothBoxLayout(), 200),
                  })
        .spacing(12)
        .flex(1, 1)
        .with<Hair>()
        .bind(&Creator::hairPanel);
}

// Eyebrows and beard each get a swatch grid and a colour row, bound to separate fields, so that
// their colours can be chosen apart. Three grids share what two rows of 56 and four gaps of 12
// leave, that is the height less 160.
Node facialHairPanel() {
    return Column("Facial Hair Panel",
                  {
                      grid<Facial>("_ui_creator_eyebrows_colour", &Facial::boxParentColorsCejas,
                                   &Facial::boxBasecolorsCejas, colorBoxLayout(), 64),
                      pickRow<Facial>("Free Eyebrows Colour", &Facial::HairColorPreviewImagesCejas,
                                      &Facial::HairColorPickButtonsCejas),
                      grid<Facial>("_ui_creator_beard_colour", &Facial::boxParentColorsBarba,
                                   &Facial::boxBasecolorsBarba, colorBoxLayout(), 64),
                      pickRow<Facial>("Free Beard Colour", &Facial::HairColorPreviewImagesBarba,
                                      &Facial::HairColorPickButtonsBarba),
                      grid<Facial>("_ui_creator_facehair", &Facial::boxParentFacial,
                                   &Facial::boxBaseFacial, clothBoxLayout(), 200),
                  })
        .spacing(12)
        .flex(1, 1)
        .with<Facial>()
        .bind(&Creator::faceHairPanel);
}

// One morph: its name and its slider.
Node morphLayout() {
    // Only the slider stretches. In the 410 wide cell of the advanced grid it gets 410 - 180 - 8 =
    // 222, and its height of 24 fits into the cell's 44.
    return Row("Morph",
               {
                   Label("").name("Name").font(18).minFont(12).width(180).bind(&Morph::textLabel),
                   Slider("Slider").height(24).flex(1, 0).bind(&Morph::slider),
               })
        .spacing(8)
        .align(Align::Center)
        .with<Morph>();
}

// A template's picture, pressed as one button.
Node templateBoxLayout() {
    // The picture leaves a rim of 10 on each side of the 160 button, and the button's size equals
    // the cell that morphPanel asks for.
    return Button("")
        .name("Template")
        .size(160, 160)
        .contains({Image("Picture")
                       .size(140, 140)
                       .anchor(Edge::Center)
                       .bind(&TemplateBox::templateImage)})
        .with<TemplateBox>();
}

// The parameter Box hides the alias Box for the piece box within this function, so the component
// here is whichever one the caller names.
template <class Box>
Node swatchLayout(const std::string& name, engine::Ref<engine::ui::Image> Box::*tint) {
    // The type of tint depends on the parameter, which makes the whole chain dependent. The word
    // template before with is needed for the compiler to read the angle brackets as template
    // arguments.
    return Button("")
        .name(name)
        .size(64, 64)
        .contains({Image("Tint").size(48, 48).anchor(Edge::Center).bind(tint)})
        .template with<Box>();
}

// The switch, the basic view (templates and the panel's own swatches) and the advanced view.
template <class Panel>
Node morphPanel(const std::string& name, const std::string& titleKey, std::vector<Node> swatches,
                engine::Ref<ui::UICharacterCreatorPanelBase> Creator::*field) {
    // Templates come first and the caller's swatches after them. At 160 a cell with gaps of 12,
    // five templates take 5 * 160 + 4 * 12 = 848, just the width left by the 880 panel area with
    // 16 padding on both sides.
    std::vector<Node> basic{grid<MorphPanel>("_ui_creator_templates",
                                             &MorphPanel::templateParentTrans,
                                             &MorphPanel::templateBox, templateBoxLayout(), 160)};
    // The vector was taken by value, so each node can be moved out of it rather than copied with
    // its whole subtree.
    for (Node& node : swatches)
        basic.push_back(std::move(node));
    // The fields are named through MorphPanel, while the component attached is the concrete Panel,
    // so a class used here has to derive from MorphPanel. The advanced grid is bound twice: it is
    // the view to be switched and also the parent of the morph sliders. Its 410 cells with a gap
    // of 8 make two columns, 828 of the 848 available.
    return Column(name,
                  {
                      Row("Header",
                          {
                              Label(titleKey).name("Title").font(26).flex(1, 0),
                              Button("_gui_select_avanzado_button")
                                  .name("Switch")
                                  .width(240)
                                  .bind(&MorphPanel::panelSwitch),
                          })
                          .height(48),
                      Column("Basic", std::move(basic))
                          .spacing(12)
                          .flex(1, 1)
                          .bind(&MorphPanel::basicPanel),
                      Grid("Advanced", {})
                          .cells(410, 44)
                          .spacing(8)
                          .flex(1, 1)
                          .bind(&MorphPanel::advancedPanel)
                          .bind(&MorphPanel::morphsParent)
                          .copies(&MorphPanel::sliderBase, morphLayout()),
                  })
        .spacing(12)
        .flex(1, 1)
        .with<Panel>()
        .bind(field);
}

Node bodyPanel() {
    // The skin grid and the tone slider are built here and not in morphPanel, because their fields
    // belong to BodyPanel; morphPanel just places them below the templates.
    std::vector<Node> swatches;
    swatches.push_back(grid<BodyPanel>("_ui_creator_skin", &BodyPanel::etniaParentTrans,
                                       &BodyPanel::etniaBox,
                                       swatchLayout<SkinBox>("Skin", &SkinBox::tintImage), 64));
    // The row has a fixed height of 40 and does not stretch, so the grids above it share the
    // remaining space.
    swatches.push_back(Row("Skin Tone",
                           {
                               Label("_ui_creator_skin_tone").name("Name").font(20).width(180),
                               Slider("Tone").height(24).flex(1, 0).bind(&BodyPanel::colorSlider),
                           })
                           .spacing(8)
                           .height(40));
    // The template argument is given outright since no function parameter mentions Panel, and the
    // compiler could not deduce it.
    return morphPanel<BodyPanel>("Body Panel", "_ui_creator_body", std::move(swatches),
                                 &Creator::bodyPanel);
}

Node facePanel() {
    std::vector<Node> swatches;
    // Eye colours use the same 64 swatch as the skins of the body panel, with EyesBox as the
    // component, so a press is handled by a different class.
    swatches.push_back(grid<FacePanel>("_ui_creator_eyes", &FacePanel::eyesParentTrans,
                                       &FacePanel::eyesBox,
                                       swatchLayout<EyesBox>("Eyes", &EyesBox::tintImage), 64));
    return morphPanel<FacePanel>("Head Panel", "_ui_creator_head", std::move(swatches),
                                 &Creator::headPanel);
}

Node mainPanel() {
    // This panel is bound to genderPanel and has no switch or advanced view, so it is built
    // directly and not through morphPanel. Its skin boxes carry SkinBox like those of the body
    // panel, but are 160 wide with a picture of 140 in place of the 64 swatch; both sizes bind the
    // same tintImage field. The sex buttons together take 2 * 240 + 12 = 492.
    return Column("Main Panel",
                  {
                      Label("_ui_creator_main").name("Title").font(26).height(40),
                      Row("Sex",
                          {
                              Button("_ui_creator_male")
                                  .name("Male")
                                  .width(240)
                                  .bind(&MainPanel::maleButton),
                              Button("_ui_creator_female")
                                  .name("Female")
                                  .width(240)
                                  .bind(&MainPanel::femaleButton),
                          })
                          .spacing(12)
                          .height(56),
                      grid<MainPanel>("_ui_creator_skin", &MainPanel::etniaParentTrans,
                                      &MainPanel::etniaBox,
                                      Button("")
                                          .name("Skin")
                                          .size(160, 160)
                                          .contains({Image("Picture")
                                                         .size(140, 140)
                                                         .anchor(Edge::Center)
                                                         .bind(&SkinBox::tintImage)})
                                          .with<SkinBox>(),
                                      160),
                      Row("Skin Tone",
                          {
                              Label("_ui_creator_skin_tone").name("Name").font(20).width(180),
                              Slider("Tone").height(24).flex(1, 0).bind(&MainPanel::colorSlider),
                          })
                          .spacing(8)
                          .height(40),
                  })
        .spacing(12)
        .flex(1, 1)
        .with<MainPanel>()
        .bind(&Creator::genderPanel);
}

Node navButton(const std::string& key, engine::Ref<engine::ui::Button> Creator::*field) {
    // The text key is also the node's name, so changing a key renames the object as well.
    return Button(key).name(key).height(56).bind(field);
}

}  // namespace

Node characterCreatorLayout() {
    // The row gives the navigation 300 and the panels 880, and with two gaps of 16 that fixes
    // 1212; the empty Figure space takes the rest, 708 on a body 1920 wide. The panels lie in a
    // Stack and occupy the same area, so only one should be active at a time; nothing in this tree
    // makes that choice. The eleven buttons stand in the same order as the panels, but they are
    // linked by the creator's fields and not by position. The stretching space among the lower
    // buttons keeps Back at the left and Complete at the right.
    return Column(
               "Body",
               {
                   Row("Main",
                       {
                           Column("Navigation",
                                  {
                                      navButton("_ui_creator_main", &Creator::genderButton),
                                      navButton("_ui_creator_head", &Creator::headButton),
                                      navButton("_ui_creator_body", &Creator::bodyButton),
                                      navButton("_ui_creator_hair", &Creator::hairButton),
                                      navButton("_ui_creator_facehair", &Creator::faceHairButton),
                                      navButton("_ui_creator_torso", &Creator::torsoButton),
                                      navButton("_ui_creator_legs", &Creator::legsButton),
                                      navButton("_ui_creator_shoes", &Creator::shoesButton),
                                      navButton("_ui_creator_glasses", &Creator::glassesButton),
                                      navButton("_ui_creator_piercings", &Creator::piercingsButton),
                                      navButton("_ui_creator_hat", &Creator::hatbutton),
                                  })
                               .width(300)
                               .spacing(6),
                           Stack("Panels",
                                 {
                                     mainPanel(),
                                     facePanel(),
                                     bodyPanel(),
                                     hairPanel(),
                                     facialHairPanel(),
                                     clothPanel("Torso Panel", "_ui_creator_torso",
                                                DB::ClothType::Torso, &Creator::torsoPanel),
                                     clothPanel("Legs Panel", "_ui_creator_legs",
                                                DB::ClothType::Legs, &Creator::legsPanel),
                                     clothPanel("Shoes Panel", "_ui_creator_shoes",
                                                DB::ClothType::Shoes, &Creator::shoesPanel),
                                     clothPanel("Glasses Panel", "_ui_creator_glasses",
                                                DB::ClothType::Glasses, &Creator::glassesPanel),
                                     clothPanel("Piercings Panel", "_ui_creator_piercings",
                                                DB::ClothType::Piercing, &Creator::piercingsPanel),
                                     clothPanel("Hat Panel", "_ui_creator_hat", DB::ClothType::Hat,
                                                &Creator::hatPanel),
                                 })
                               .width(880)
                               .padding(16)
                               .color(toolkit::palette::panel),
                           // The character stands in this room, seen through the screen.
                           Space("Figure").flex(1, 1),
                       })
                       .spacing(16)
                       .flex(1, 1),
                   Row("Buttons",
                       {
                           Button("_ui_creator_back")
                               .name("Back")
                               .width(240)
                               .bind(&Creator::backButton),
                           Space().flex(1, 0),
                           Button("_ui_creator_complete")
                               .name("Complete")
                               .width(240)
                               .bind(&Creator::completedButton),
                       })
                       .height(64),
               })
        .spacing(16);
}

Node colorPickerLayout() {
    using Picker = engine::ui::HsvColorPicker;
    // Several nodes are bound to two components: the colour box and the hue slider serve both the
    // Picker, which is attached to this column, and UIColorPicker. The hue slider also fills
    // hueStrip, so one node plays three parts. Box, slider and preview with their gaps need 280 +
    // 24 + 40 + 24 + 120 = 488 across, or 520 with the padding. The knob measures 20, so at an
    // edge of the box it stands out by 10, which is why it is wrapped in Overhangs.
    return Column("Body",
                  {
                      Row("Control",
                          {
                              Image("Box")
                                  .size(280, 280)
                                  .contains({Image("Whites")
                                                 .color(engine::Color::white())
                                                 .bind(&Picker::whites),
                                             Image("Blacks")
                                                 .color(engine::Color::white())
                                                 .bind(&Picker::blacks),
                                             // The knob is centred on the colour picked:
                                             // at the box's edges half of it stands out.
                                             Overhangs(Image("Handle")
                                                           .size(20, 20)
                                                           .color(engine::Color::white())
                                                           .anchor(Edge::Center)
                                                           .bind(&Picker::boxHandle))})
                                  .with<engine::ui::HsvColorBox>()
                                  .bind(&Picker::box)
                                  .bind(&ui::UIColorPicker::boxslider),
                              Slider("Hue")
                                  .vertical()
                                  .size(40, 280)
                                  .bind(&Picker::hueSlider)
                                  .bind(&Picker::hueStrip)
                                  .bind(&ui::UIColorPicker::rightSlider),
                              // A block of the chosen colour, white included.
                              Image("Colour")
                                  .size(120, 120)
                                  .color(engine::Color::white())
                                  .bind(&Picker::preview),
                          })
                          .spacing(24)
                          .align(Align::Start),
                      Button("_ui_accept")
                          .name("Accept")
                          .height(56)
                          .bind(&ui::UIColorPicker::acceptButton),
                  })
        .spacing(16)
        .padding(16)
        .with<Picker>()
        .bind(&ui::UIColorPicker::colorPickerControl);
}

namespace {

// Mirrors clothPanel for the wardrobe, with two differences: the component is WardrobePanel, and
// the receiving field is typed as that class and not as the creator's panel base.
Node wardrobePanel(const std::string& name, const std::string& titleKey, DB::ClothType slot,
                   engine::Ref<WardrobePanel> Wardrobe::*field) {
    Node panel = Column(name, {grid<WardrobePanel>(titleKey, &WardrobePanel::boxParent,
                                                   &WardrobePanel::boxBase, clothBoxLayout(), 200)})
                     .flex(1, 1)
                     .with<WardrobePanel>()
                     .bind(field);
    // The slot is added last, once the node carries its component, because withSlot relies on
    // finding it. Moving the panel spares a copy of the tree.
    return withSlot<WardrobePanel>(std::move(panel), slot);
}

// Same measures as navButton; a separate function is needed because the member pointer belongs to
// Wardrobe and not to Creator.
Node slotButton(const std::string& key, engine::Ref<engine::ui::Button> Wardrobe::*field) {
    return Button(key).name(key).height(56).bind(field);
}

}  // namespace

Node wardrobeLayout() {
    // Keeps the creator's measures, 300 for the navigation and 880 for the panels, so the piece
    // grids again hold four boxes in a row and the figure keeps the same room. Only the six
    // clothing slots appear; hair, face and body have no button here. A new slot needs a button
    // and a panel, each with its own Wardrobe field. The leading space pushes the single Complete
    // button to the right, where the creator has it too.
    return Column(
               "Body",
               {
                   Row("Main",
                       {
                           Column(
                               "Navigation",
                               {
                                   slotButton("_ui_creator_torso", &Wardrobe::torsoButton),
                                   slotButton("_ui_creator_legs", &Wardrobe::legsButton),
                                   slotButton("_ui_creator_shoes", &Wardrobe::shoesButton),
                                   slotButton("_ui_creator_glasses", &Wardrobe::glassesButton),
                                   slotButton("_ui_creator_piercings", &Wardrobe::piercingsButton),
                                   slotButton("_ui_creator_hat", &Wardrobe::hatsButton),
                               })
                               .width(300)
                               .spacing(6),
                           Stack("Panels",
                                 {
                                     wardrobePanel("Torso Panel", "_ui_creator_torso",
                                                   DB::ClothType::Torso, &Wardrobe::torsoPanel),
                                     wardrobePanel("Legs Panel", "_ui_creator_legs",
                                                   DB::ClothType::Legs, &Wardrobe::legsPanel),
                                     wardrobePanel("Shoes Panel", "_ui_creator_shoes",
                                                   DB::ClothType::Shoes, &Wardrobe::shoesPanel),
                                     wardrobePanel("Glasses Panel", "_ui_creator_glasses",
                                                   DB::ClothType::Glasses, &Wardrobe::glassesPanel),
                                     wardrobePanel("Piercings Panel", "_ui_creator_piercings",
                                                   DB::ClothType::Piercing,
                                                   &Wardrobe::piercingsPanel),
                                     wardrobePanel("Hat Panel", "_ui_creator_hat",
                                                   DB::ClothType::Hat, &Wardrobe::hatsPanel),
                                 })
                               .width(880)
                               .padding(16)
                               .color(toolkit::palette::panel),
                           Space("Figure").flex(1, 1),
                       })
                       .spacing(16)
                       .flex(1, 1),
                   Row("Buttons",
                       {
                           Space().flex(1, 0),
                           Button("_ui_creator_complete")
                               .name("Complete")
                               .width(240)
                               .bind(&Wardrobe::completedButton),
                       })
                       .height(64),
               })
        .spacing(16);
}

}  // namespace layout
