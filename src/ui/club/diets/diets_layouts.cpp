/*
 * Builds the node trees of the diets screen and of one food box, and ties their nodes to component
 * fields through member pointers. The texts, pictures and slider values stay empty here; the code
 * behind the bound fields writes them at run time. Row parts bind to Gamer fields, the selector
 * and the totals to Screen fields, and the food box to its own Box fields. The food box is a
 * separate prefab because the number of foods is known only when the selector opens, so
 * registerDietsPrefabs has to make it available under the name that the screen instantiates.
 */
#include "ui/club/diets/diets_layouts.h"

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "ui/club/diets/ui_ceo_diets.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/layouts/club/mission_triggers.h"
#include "ui/toolkit/layout_interpreter.h"
#include "ui/toolkit/layout_prefabs.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using Screen = ui::UICEODiets;
using Gamer = ui::UICEODietsGamer;
using Box = ui::UICEODietsFoodBox;
using Card = ui::UICEOCommonGamerAvatarBox;

namespace {

// Fixed widths keep the cells of different gamers in line, since each row is laid out by itself.
// One row needs 260 + 3 * 300 + 320 = 1480 units before spacing and padding.
constexpr float kCardWidth = 260;
constexpr float kMealWidth = 300;
constexpr float kBalanceWidth = 320;

using ImageField = engine::Ref<engine::ui::Image> Gamer::*;
using TextField = engine::Ref<engine::ui::Text> Gamer::*;
using ButtonField = engine::Ref<engine::ui::Button> Gamer::*;

// A food picture: drawn once a food with a picture is shown.
Node foodPicture(ImagePart image) {
    // The part is turned into a plain Node so that one more binding can be added after those the
    // caller has already chained, such as the bind to the picture's field.
    Node node = std::move(image);
    // Switches the Image component off, not the object, so the picture keeps its place in the row.
    // showFood switches it on again once it has a sprite. The result tells whether there was an
    // Image to switch off.
    node.bindings.push_back([](engine::GameObject& object) {
        auto* picture = object.getComponent<engine::ui::Image>();
        if (picture) picture->setEnabled(false);
        return picture != nullptr;
    });
    return node;
}

// The gamer's portrait, nick and rating.
Node gamerCard() {
    // Two components meet here: the inner nodes bind to the Card that this row carries, while the
    // last bind hands that Card to the gamer row as avatarBox. UICEODietsGamer::Init then fills
    // the portrait and texts through avatarBox alone.
    return Row("Gamer Card", {Image("Avatar").size(56, 56).bind(&Card::avatarImage),
                              Column("Texts", {Value("Nick", 20)
                                                   .bold()
                                                   .width(170)
                                                   .fit(TextFit::Ellipsis)
                                                   .bind(&Card::nameText),
                                               Value("Rating", 18).bind(&Card::ratingText)})
                                  .spacing(2)})
        .spacing(8)
        .width(kCardWidth)
        .align(Align::Center)
        .with<Card>()
        .bind(&Gamer::avatarBox);
}

// A meal: its name over the chosen food's picture, name and price, on a button that opens the
// selector.
Node meal(const char* name, const char* captionKey, ButtonField button, ImageField image,
          TextField food, TextField price) {
    // The name is held to 200 units, so picture, gap and text take 48 + 10 + 200 = 258 of the
    // meal's 300. A longer food name ends in an ellipsis instead of pushing the next meal aside.
    Node texts = Column("Texts", {Value("Name", 20).width(200).fit(TextFit::Ellipsis).bind(food),
                                  Value("Price", 18).color(palette::muted).bind(price)})
                     .spacing(2);
    // The whole column is the button, so a press on the caption, picture or price opens the
    // selector alike. The field pointers passed in decide which meal of the row the parts belong
    // to; giving two meals the same pointer would make them share one field.
    return Column(
               name,
               {Label(captionKey).font(16).bold().color(palette::muted).fit(TextFit::Ellipsis),
                Row("Food", {foodPicture(Image("Food").size(48, 48).bind(image)), std::move(texts)})
                    .spacing(10)
                    .align(Align::Center)})
        .spacing(4)
        .padding(10, 6)
        .width(kMealWidth)
        .color(palette::button)
        .with<engine::ui::Button>()
        .bind(button);
}

// Read only: the diet's lean from happy (left) to healthy (right).
Node balance() {
    // No range is set here: refreshSlider sets both range and value, as the maximum depends on the
    // food catalog. The two captions above get half of the bar's width each, 160 of 320, so they
    // end flush with the bar.
    Node slider = Meter("Balance").size(kBalanceWidth, 12).bind(&Gamer::balanceSlider);
    return Column("Balance", {Row("Ends", {Label("_ui_diets_balance_happy")
                                               .font(16)
                                               .color(palette::muted)
                                               .width(kBalanceWidth / 2)
                                               .fit(TextFit::Ellipsis),
                                           Label("_ui_diets_balance_healthy")
                                               .font(16)
                                               .color(palette::muted)
                                               .width(kBalanceWidth / 2)
                                               .textAlign(HorizontalAlign::Right)
                                               .fit(TextFit::Ellipsis)}),
                              std::move(slider)})
        .spacing(4)
        .width(kBalanceWidth);
}

// One line-up row with the Gamer component on its root, to which the parts inside bind. The name
// counts from 1, so index 0 gives "Gamer 1", in step with the line-up positions. The flexible
// space at the end takes the width left over and keeps the cells to the left.
Node gamerRow(int index) {
    return Stack("Gamer " + std::to_string(index + 1),
                 {Row("Content", {gamerCard(),
                                  meal("Morning", "_ui_diets_morning", &Gamer::morningbutton,
                                       &Gamer::morningSelectedImage, &Gamer::morningSelectedtext,
                                       &Gamer::morningSelectedPrice),
                                  meal("Midday", "_ui_diets_midday", &Gamer::middaybutton,
                                       &Gamer::middaySelectedImage, &Gamer::middaySelectedtext,
                                       &Gamer::middaySelectedPrice),
                                  meal("Evening", "_ui_diets_evening", &Gamer::eveningbutton,
                                       &Gamer::eveningSelectedImage, &Gamer::eveningSelectedtext,
                                       &Gamer::eveningSelectedPrice),
                                  balance(), Space().flex(1, 0)})
                      .spacing(20)
                      .padding(12, 8)
                      .align(Align::Center),
                  // The selector pops up over the row, drawn after its content.
                  Space("Selector Anchor").align(Align::Stretch).bind(&Gamer::selectoranchor)})
        .align(Align::Stretch)
        .color(palette::bar)
        .with<Gamer>();
}

// There is one selector for the whole screen, bound to Screen and not to a row; OpenSelector moves
// it to the anchor of the row that asked. The "Foods" row starts empty and is the parent under
// which spawnFoodBox puts the boxes.
Node selector() {
    return Row("Selector", {Row("Foods", {}).spacing(8).bind(&Screen::selectorBoxcontainer),
                            Button("_ui_diets_selector_close")
                                .name("Close Selector")
                                .height(48)
                                .bind(&Screen::selectorClosebutton)})
        .spacing(12)
        .padding(12, 8)
        .align(Align::Center)
        .color(palette::panel)
        .bind(&Screen::selectorObject);
}

}  // namespace

// Button and Box sit on the same root object, so the box's selectbutton is the root itself and a
// press anywhere on it picks the food. The mark in the corner starts hidden; OnOpen shows it for
// the food in use.
static Node foodBoxParts() {
    return Stack(
               "Food Box",
               {Row("Content",
                    {foodPicture(Image("Food").size(40, 40).bind(&Box::foodImage)),
                     Column(
                         "Texts",
                         {Value("Name", 16).width(110).fit(TextFit::Ellipsis).bind(&Box::foodName),
                          Value("Price", 14).color(palette::muted).bind(&Box::foodPrice)})
                         .spacing(2)})
                    .spacing(6)
                    .padding(8, 6)
                    .align(Align::Center),
                StartsHidden(Image("Selected")
                                 .size(14, 14)
                                 .anchor(Edge::TopRight, {0, 4, 4, 0})
                                 .color(palette::accent)
                                 .bind(&Box::selectedMark))})
        .color(palette::button)
        .with<engine::ui::Button>()
        .with<Box>()
        .bind(&Box::selectbutton);
}

// A food picked for a gamer's meal changes the diet.
Node dietsFoodBoxLayout() {
    return ReportsObjective(foodBoxParts(), DB::CEOMissionObjective::EVENT_BUTTON_DIETS_CHANGED);
}

// The order of the rows matters beyond looks: FillData collects the Gamer components from the
// screen's children and gives entry i the member at position i + 1.
Node dietsLayout() {
    std::vector<Node> rows;
    for (int i = 0; i < kDietGamerRows; ++i)
        rows.push_back(gamerRow(i));
    // The captions are fixed labels, while both values are bound and rewritten by UpdateExpenses
    // after the screen is filled and after a food is picked.
    rows.push_back(Row("Expenses", {Label("_ui_diets_day_expenses").font(22),
                                    Value("Day", 26).bold().bind(&Screen::dayExpensesText),
                                    Space().width(40), Label("_ui_diets_week_expenses").font(22),
                                    Value("Week", 26).bold().bind(&Screen::weekExpensesText)})
                       .spacing(12)
                       .padding(12, 8)
                       .align(Align::Center));
    // Hidden from the start, and only parked in this column: on opening it gets a row's anchor as
    // its new parent.
    rows.push_back(StartsHidden(selector()));
    return Column("Diets", std::move(rows)).spacing(10).padding(24, 16);
}

// The prefab name has to match the resource that spawnFoodBox instantiates. The layout is built
// anew for each root passed in, and the Box it puts there is what spawnFoodBox looks for; without
// it the copy is thrown away with an error in the log.
void registerDietsPrefabs(engine::Runtime& runtime) {
    toolkit::registerLayoutPrefab(runtime, "GUI_CEO_Diets_Box", [](engine::GameObject& root) {
        expandOnto(dietsFoodBoxLayout(), root);
    });
}

}  // namespace layout
