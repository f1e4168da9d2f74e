/*
 * Builds the widget trees of the club creator's shield designer, shirt designer, region and
 * country popup, and the location row on the editor page. Small helpers make the shared pieces,
 * and the layouts at the end assemble them. Widgets reach their screens through member pointers
 * given to bind, so the helpers shared by both designers are templates over the designer class.
 * Work that needs a live object, such as loading a sprite or setting default colours, sits in a
 * Binding, which returns false when the component it needs is absent. Default colours are indexes
 * into one palette, so its order matters.
 */
#include "ui/club/new_club/new_club_designer_layouts.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/world/animator.h"
#include "ui/club/new_club/ui_ceo_creator_team_conference.h"
#include "ui/club/new_club/ui_ceo_creator_team_designers.h"
#include "ui/club/new_club/ui_ceo_creator_team_editor.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/selection_widgets.h"
#include "ui/toolkit/palette.h"

namespace layout {

namespace {

using namespace toolkit;
using Shield = ui::UICEOCreatorTeamShield;
using Shirts = ui::UICEOCreatorTeamShirts;
using Palette = ui::UICEOCreatorTeamColor;
using ColorBox = ui::UICEOCreatorTeamColorBox;
using Popup = ui::UICEOCreatorTeamConference;
using Summary = ui::UICEOCreatorTeamConferencePanel;
using CountryBox = ui::UICEOCreatorTeamConferenceCountryBox;
using ToggleLook = ui::UICEOCommonToggleExtension;
using Group = engine::ui::ToggleGroup;

// Our palette, in layout order. Position 0 is never a default: it reads as white.
constexpr engine::Color kPalette[] = {{1, 1, 1, 1},
                                      {0.08f, 0.08f, 0.1f, 1},
                                      {0.85f, 0.12f, 0.15f, 1},
                                      {0.96f, 0.45f, 0.1f, 1},
                                      {0.98f, 0.8f, 0.15f, 1},
                                      {0.2f, 0.65f, 0.25f, 1},
                                      {0.1f, 0.75f, 0.7f, 1},
                                      {0.15f, 0.4f, 0.9f, 1},
                                      {0.1f, 0.15f, 0.45f, 1},
                                      {0.55f, 0.25f, 0.8f, 1},
                                      {0.9f, 0.35f, 0.6f, 1},
                                      {0.55f, 0.35f, 0.2f, 1},
                                      {0.6f, 0.62f, 0.66f, 1},
                                      {0.95f, 0.9f, 0.78f, 1},
                                      {0.45f, 0.05f, 0.1f, 1},
                                      {0.0f, 0.33f, 0.2f, 1}};
// A blue shield with a cream pattern and a red symbol: every layer reads at first sight.
constexpr int kShieldDefaults[] = {7, 13, 2};
// Indexes into kPalette, one per colour slot: 2, 1 and 4 pick red, near-black and yellow. The
// palette has 16 entries, so valid defaults run from 1 to 15; reordering the palette silently
// changes what these numbers mean.
constexpr int kShirtDefaults[] = {2, 1, 4};

// Pads to the two-digit suffix that the model sprite paths end with: 7 gives "07" and 12 gives
// "12". A number of three digits would come out unpadded.
std::string twoDigits(int number) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

// A binding that sets something on the part's own component.
template <class Component, class Change>
Binding setOn(Change change) {
    // The change is copied into the closure because the binding runs after this function has
    // returned. If the component is absent the change is skipped and the result is false, so the
    // miss shows to whoever runs the binding.
    return [change](engine::GameObject& object) {
        auto* component = object.getComponent<Component>();
        if (component) change(*component);
        return component != nullptr;
    };
}

// Accepts any builder that converts to a Node and hands back a plain Node. Callers therefore
// finish chaining size, spacing, with and bind on the part before passing it in.
template <class P>
Node withBinding(P part, Binding binding) {
    Node node = std::move(part);
    // Appended last, after the bindings the part brought with it, so a binding that reads a field
    // set by an earlier bind belongs here.
    node.bindings.push_back(std::move(binding));
    return node;
}

// A panel over the editor page: its input stays on while the page below is locked.
void ownInput(engine::GameObject& object) {
    // Without a CanvasGroup on the same object this does nothing, so a panel that calls it must
    // also add one with .with<engine::ui::CanvasGroup>().
    if (auto* group = object.getComponent<engine::ui::CanvasGroup>())
        group->ignoreParentGroups = true;
}

// An image of a resource sprite.
Node picture(const std::string& name, const std::string& path, float size) {
    // The path is captured by value since the string passed in may be gone when the binding runs.
    // The sprite is looked up then, not while the tree is being described.
    return withBinding(Image(name).size(size, size), [path](engine::GameObject& object) {
        auto* image = object.getComponent<engine::ui::Image>();
        if (!image) return false;
        image->sprite = ui::resourceSprite(path);
        // A model without a picture of its own shows an empty box.
        if (!image->sprite) image->setEnabled(false);
        // A missing sprite still counts as success, because the empty box is an accepted look.
        // Only a missing Image component makes the binding fail.
        return true;
    });
}

// A choice drawn as a tile: the toggle's box fills the cell behind the picture, and its mark
// tints the tile while the choice is on.
Binding tileLook() {
    return [](engine::GameObject& object) {
        // Searches the direct children for the one named "Box", so the look depends on that name
        // and on the box sitting right under the toggle.
        for (engine::Transform* child : object.transform().children()) {
            engine::GameObject& box = child->gameObject();
            if (box.name() != "Box") continue;
            // The box has to leave the toggle's own layout first; otherwise the layout would go on
            // placing it beside the picture and undo the stretch below.
            if (auto* element = box.getComponent<engine::ui::LayoutElement>())
                element->ignoreLayout = true;
            engine::ui::rectTransformOf(box).stretch();
            // First among its siblings means drawn before them, which puts the box behind the
            // picture or number. This reorders the list being walked, so the function returns at
            // once instead of continuing the loop.
            box.transform().setAsFirstSibling();
            return true;
        }
        // No child named "Box" was found, so the tile look could not be applied.
        return false;
    };
}

// A model choice: a tile showing the model's picture.
Node modelToggle(const std::string& name, const std::string& sprite) {
    // The sizes fit together: in modelGrid's 84 by 56 cell, padding of 20 at the sides and 6 above
    // and below leaves 84 - 40 = 44 by 56 - 12 = 44, exactly the picture. Change the cell, padding
    // and picture size together.
    return withBinding(Toggle("")
                           .name(name)
                           .font(20)
                           .padding(20, 6)
                           .contains({picture("Picture", sprite, 44)})
                           .with<ToggleLook>()
                           .bind(&ToggleLook::thisToggle),
                       tileLook());
}

// The group parameter points into Shield, so this grid serves the shield designer alone; the shirt
// designer builds its own numbered tiles.
Node modelGrid(const std::string& name, const std::string& folder, int count, int columns,
               engine::Ref<Group> Shield::*group) {
    std::vector<Node> toggles;
    // Models count from 1, matching the sprite names. Model 3 of "Backgrounds" is named
    // "Backgrounds 3" and loads "Shields/Backgrounds/sprite_shield_back_03". The folder argument
    // is really a path prefix, joined with no separator.
    for (int model = 1; model <= count; ++model)
        toggles.push_back(
            modelToggle(name + " " + std::to_string(model), folder + twoDigits(model)));
    // The ToggleGroup sits on the grid itself and is bound to the designer's field, giving each of
    // the three shield layers a separate choice. With 13 columns a full row is 13 * 84 + 12 * 6 =
    // 1164 wide.
    return Grid(name, std::move(toggles))
        .cells(84, 56, columns)
        .spacing(6)
        .with<Group>()
        .bind(group);
}

// The palette: one toggle per colour, in one group.
template <class Designer>
Node paletteLayout(engine::Ref<Palette> Designer::*field) {
    std::vector<Node> boxes;
    int index = 0;
    for (const engine::Color& color : kPalette) {
        // Boxes follow kPalette's order and are named "Colour 0" to "Colour 15", so a box's place
        // in the grid equals the index used by the default colour arrays.
        boxes.push_back(withBinding(Toggle("")
                                        .name("Colour " + std::to_string(index++))
                                        .font(32)
                                        .with<ColorBox>()
                                        .bind(&ColorBox::colorImage),
                                    [color](engine::GameObject& object) {
                                        // Needs colorImage to be bound already, which is why it is
                                        // added through withBinding after the bind on that field.
                                        // The colour is captured by value, one per box.
                                        auto* box = object.getComponent<ColorBox>();
                                        if (box && box->colorImage) box->colorImage->color = color;
                                        // Reports failure if either the ColorBox or its image is
                                        // absent, since the box would then show no colour of its
                                        // own.
                                        return box && box->colorImage;
                                    }));
    }
    // Eight columns lay the 16 colours out in two full rows, 8 * 48 + 7 * 4 = 412 wide. Palette
    // and ToggleGroup share the grid object: the first bind gives the palette its group, the
    // second gives the designer its palette.
    return Grid("Palette", std::move(boxes))
        .cells(48, 48, 8)
        .spacing(4)
        .with<Palette>()
        .with<Group>()
        .bind(&Palette::colorToggleGroup)
        .bind(field);
}

// The three colour slots with their swatches.
template <class Designer>
Node slotsLayout(engine::Ref<Group> Designer::*group,
                 std::vector<engine::Ref<engine::ui::Toggle>> Designer::*slots,
                 std::vector<engine::Ref<engine::ui::Image>> Designer::*swatches) {
    // Toggles and swatches go into two parallel vectors of the designer. Both are bound in the
    // same pass for a slot, so equal positions must keep referring to the same slot.
    std::vector<Node> row;
    // Slots count from 1 because the number is part of the caption key, "_ui_creator_team_color_1"
    // to "_ui_creator_team_color_3". The default colour arrays hold three entries to match, so a
    // fourth slot needs a fourth default.
    for (int slot = 1; slot <= 3; ++slot)
        row.push_back(Row("Slot " + std::to_string(slot),
                          {Toggle("_ui_creator_team_color_" + std::to_string(slot))
                               .name("Slot Toggle " + std::to_string(slot))
                               .font(22)
                               .flex(1, 0)
                               .bind(slots),
                           Image("Swatch").size(40, 40).bind(swatches)})
                          .spacing(8));
    // One slot a line: three side by side leave each caption too little room.
    return Column("Colour Slots", std::move(row)).spacing(6).with<Group>().bind(group);
}

template <class Designer>
Node designerButtons(engine::Ref<engine::ui::Button> Designer::*save,
                     engine::Ref<engine::ui::Button> Designer::*close) {
    // The flexible space takes up the spare width and pushes Close and Save to the right edge.
    return Row("Buttons",
               {
                   Space().flex(1, 0),
                   Button("_ui_creator_team_designer_close").name("Close").width(220).bind(close),
                   Button("_ui_creator_team_designer_save").name("Save").width(220).bind(save),
               })
        .spacing(16)
        .height(56);
}

// The title key does double duty as the column's object name and as the label's text key.
Node section(const std::string& titleKey, Node content) {
    return Column(titleKey, {Label(titleKey).font(22).bold(), std::move(content)}).spacing(6);
}

}  // namespace

// The three model grids write to separate toggle groups, so background, screen and icon are chosen
// independently, while one set of colour slots and one palette serve the whole emblem. The choices
// column flexes and takes the width the preview leaves.
Node creatorShieldDesignerLayout() {
    return withBinding(
        Column(
            "Shield Designer",
            {
                Label("_ui_creator_team_shield_title").font(32).bold(),
                Row("Body",
                    {
                        Column(
                            "Choices",
                            {
                                section("_ui_creator_team_shield_backgrounds",
                                        modelGrid("Backgrounds",
                                                  "Shields/Backgrounds/sprite_shield_back_",
                                                  Shield::kBackgrounds, 13,
                                                  &Shield::shieldToggleGroup)),
                                section(
                                    "_ui_creator_team_shield_screens",
                                    modelGrid("Screens", "Shields/Screens/sprite_shield_screen_",
                                              Shield::kScreens, 13, &Shield::screenToggleGroup)),
                                section("_ui_creator_team_shield_icons",
                                        modelGrid("Icons", "Shields/Icons/sprite_shield_icon_",
                                                  Shield::kIcons, 13, &Shield::iconsToggleGroup)),
                            })
                            .spacing(10)
                            .flex(1, 1),
                        Column("Preview",
                               {
                                   RawImage("Emblem").size(260, 260).bind(&Shield::finalImage),
                                   slotsLayout(&Shield::colorToggleGroup, &Shield::colorsToggle,
                                               &Shield::colorsImage),
                                   paletteLayout(&Shield::colorPanel),
                               })
                            .spacing(12),
                    })
                    .spacing(20)
                    .flex(1, 1),
                designerButtons(&Shield::saveButton, &Shield::closeButton),
            })
            .spacing(12)
            .padding(24)
            .color(toolkit::palette::panel)
            .anchor(Edge::Fill)
            .with<Shield>()
            .with<engine::ui::CanvasGroup>()
            .with<ui::ConsolePadNavigation>()
            .bind(&ui::UICEOCreatorTeamEditor::shieldPanel),
        setOn<Shield>([](Shield& shield) {
            // Runs on the panel's root object, where the CanvasGroup was added above.
            ownInput(shield.gameObject());
            // Assigning replaces the whole list, so whatever the vector held before does not
            // remain in front of the defaults.
            shield.defaultColorIndexes.assign(std::begin(kShieldDefaults),
                                              std::end(kShieldDefaults));
        }));
}

// Unlike the shield models, the shirt tiles show a number instead of a picture, and the toggles
// themselves are bound to shirtsBox rather than their group to a field.
Node creatorShirtDesignerLayout() {
    std::vector<Node> shirts;
    // Tiles are bound in model order, so model 1 comes first in shirtsBox; the number is marked
    // unlocalized because it is plain text, not a text key.
    for (int model = 1; model <= Shirts::kShirts; ++model)
        shirts.push_back(
            withBinding(Toggle("")
                            .name("Shirt " + std::to_string(model))
                            .font(20)
                            .contains({Label(std::to_string(model)).unlocalized().font(20)})
                            .with<ToggleLook>()
                            .bind(&ToggleLook::thisToggle)
                            .bind(&Shirts::shirtsBox),
                        tileLook()));
    // The root also carries an Animator, which the shield panel does not have. The models sit six
    // to a row, 6 * 84 + 5 * 6 = 534 wide.
    return withBinding(
        Column(
            "Shirt Designer",
            {
                Label("_ui_creator_team_shirt_title").font(32).bold(),
                Row("Body",
                    {
                        section("_ui_creator_team_shirt_models", Grid("Shirts", std::move(shirts))
                                                                     .cells(84, 48, 6)
                                                                     .spacing(6)
                                                                     .with<Group>()),
                        Column("Preview",
                               {
                                   RawImage("Shirt").size(260, 260).bind(&Shirts::finalImage),
                                   slotsLayout(&Shirts::colorsToggleGroup, &Shirts::colorsButton,
                                               &Shirts::colorsImage),
                                   paletteLayout(&Shirts::colorPanel),
                               })
                            .spacing(12),
                    })
                    .spacing(20)
                    .flex(1, 1),
                designerButtons(&Shirts::saveButton, &Shirts::closeButton),
            })
            .spacing(12)
            .padding(24)
            .color(toolkit::palette::panel)
            .anchor(Edge::Fill)
            .with<Shirts>()
            .with<engine::ui::CanvasGroup>()
            .with<ui::ConsolePadNavigation>()
            .with<engine::Animator>()
            .bind(&ui::UICEOCreatorTeamEditor::shirtPanel),
        setOn<Shirts>([](Shirts& shirts) {
            ownInput(shirts.gameObject());
            // Fills the slots with 2, 1 and 4, replacing earlier contents.
            shirts.defaultColorIndexes.assign(std::begin(kShirtDefaults), std::end(kShirtDefaults));
        }));
}

// Template for one country, handed to the popup's copies call rather than placed in a tree
// directly. The 60 by 40 flag fits inside the 96 by 56 cell of the Countries grid.
Node creatorCountryBoxLayout() {
    return Toggle("")
        .name("Country")
        .font(20)
        .contains({Image("Flag").size(60, 40).bind(&CountryBox::countryImage)})
        .with<CountryBox>()
        .bind(&CountryBox::thisToggle);
}

// Common body of the popup and the standalone picker. It binds nothing on the editor and leaves
// parent input locks in force; creatorRegionPopupLayout adds both on top.
static Node regionPopup() {
    std::vector<Node> regions;
    // The toggles are bound to conferenceToggle in this order, so moving a key changes which
    // position its region has there.
    const char* keys[] = {"_ui_common_conference_west_europe", "_ui_common_conference_east_europe",
                          "_ui_common_conference_america", "_ui_common_conference_asia_oceania"};
    // The bound must equal the number of keys above: a larger one reads past the array, a smaller
    // one drops regions.
    for (int i = 0; i < 4; ++i)
        regions.push_back(Toggle(keys[i])
                              .name("Region " + std::to_string(i + 1))
                              .font(22)
                              .with<ToggleLook>()
                              .bind(&ToggleLook::thisToggle)
                              .bind(&Popup::conferenceToggle));
    // The Countries grid starts empty. It is bound twice, as toggle group and as country panel,
    // and it registers the country box under countryBox as the item to copy.
    return Column("Region Popup",
                  {
                      Label("_ui_creator_team_region_title").font(32).bold(),
                      Row("Regions", std::move(regions))
                          .spacing(24)
                          .height(48)
                          .with<Group>()
                          .bind(&Popup::conferenceToggleGroup),
                      Grid("Countries", {})
                          .cells(96, 56, 10)
                          .spacing(6)
                          .flex(1, 1)
                          .with<Group>()
                          .bind(&Popup::countriesToggleGroup)
                          .bind(&Popup::countryPanel)
                          .copies(&Popup::countryBox, creatorCountryBoxLayout()),
                      Value("Country Name", 26).bind(&Popup::selectedCountryName),
                      Row("Buttons",
                          {
                              Space().flex(1, 0),
                              Button("_ui_creator_team_designer_close")
                                  .name("Close")
                                  .width(220)
                                  .bind(&Popup::closeButton),
                              Button("_ui_creator_team_designer_save")
                                  .name("Save")
                                  .width(220)
                                  .bind(&Popup::saveButton),
                          })
                          .spacing(16)
                          .height(56),
                  })
        .spacing(12)
        .padding(24)
        .color(toolkit::palette::panel)
        .anchor(Edge::Fill)
        .with<Popup>()
        .with<engine::ui::CanvasGroup>()
        .with<ui::ConsolePadNavigation>();
}

Node creatorRegionPopupLayout() {
    // Lets the popup take input while the editor page beneath it is locked.
    Node popup = withBinding(regionPopup(),
                             setOn<Popup>([](Popup& shown) { ownInput(shown.gameObject()); }));
    // regionPopup returns a plain Node, so the editor's field is added straight to the binding
    // list instead of through a chained bind.
    popup.bindings.push_back(bindingTo(&ui::UICEOCreatorTeamEditor::conferencePopup));
    return popup;
}

// The same popup for use without the editor: no editor field is bound, and a parent CanvasGroup
// can still lock its input.
Node creatorCountryPickerLayout() {
    return regionPopup();
}

Node creatorRegionSummaryLayout(Node marker) {
    // Builds one summary slot with two faces, an "Empty" caption and a "Filled" row of icon and
    // name. The member pointers let the region and country slots share it.
    auto slot = [](const std::string& name, const std::string& emptyKey,
                   engine::Ref<engine::GameObject> Summary::*empty,
                   engine::Ref<engine::GameObject> Summary::*filled,
                   engine::Ref<engine::ui::Image> Summary::*image,
                   engine::Ref<engine::ui::Text> Summary::*text) {
        // Both faces occupy the same stacked area, and the filled one starts hidden so the caption
        // shows until there is a choice. Code that reveals one face must hide the other, or they
        // overlap.
        return Stack(name,
                     {
                         Label(emptyKey).name("Empty").font(22).bind(empty),
                         StartsHidden(Row("Filled", {Image("Icon").size(48, 32).bind(image),
                                                     Value("Name", 22).flex(1, 0).bind(text)})
                                          .spacing(8)
                                          .bind(filled)),
                     })
            .width(260);
    };
    // The caller's marker is moved in as the first item of the row. The country button has a
    // CanvasGroup of its own, so it can be dimmed or locked apart from the two summary slots.
    return Row("Location Step",
               {
                   std::move(marker),
                   Button("_ui_creator_team_country")
                       .name("Country")
                       .width(260)
                       .height(56)
                       .with<engine::ui::CanvasGroup>()
                       .bind(&Summary::selectCountryButton),
                   slot("Region", "_ui_creator_team_no_region", &Summary::conferenceEmptyBox,
                        &Summary::conferenceFilledBox, &Summary::conferenceImage,
                        &Summary::conferenceText),
                   slot("Country Summary", "_ui_creator_team_no_country", &Summary::countryEmptyBox,
                        &Summary::countryFilledBox, &Summary::countryImage, &Summary::countryText),
               })
        .spacing(12)
        .with<Summary>()
        .bind(&ui::UICEOCreatorTeamEditor::conferencePanel);
}

}  // namespace layout
