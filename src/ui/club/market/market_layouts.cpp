/*
 * Builds the market screen as a tree of layout nodes: a row of tab toggles above a stack of four
 * pages, of which the players page alone starts visible. The nodes carry bindings that put the
 * finished widgets into fields of the screen, page, row and dropdown classes, so those classes
 * find their parts without searching for them by name. Helper functions make the pieces that
 * repeat, such as captions, filters and dropdowns. The player row is a layout of its own,
 * registered as a prefab under a name, and it shares its column widths with the header of the
 * players page.
 */
#include "ui/club/market/market_layouts.h"

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "ui/club/market/market_player_row.h"
#include "ui/club/market/market_players_panel.h"
#include "ui/club/market/market_staff_panel.h"
#include "ui/club/market/ui_ceo_market.h"
#include "ui/console/console_pad_nav_top.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/framework/console_pad.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/ui_ceo_dropdown.h"
#include "ui/layouts/club/mission_triggers.h"
#include "ui/layouts/framework/resource_picture.h"
#include "ui/layouts/framework/small_widget_layouts.h"
#include "ui/layouts/framework/widget_layouts.h"
#include "ui/toolkit/layout_interpreter.h"
#include "ui/toolkit/layout_prefabs.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using Screen = ui::UICEOMarket;
using Players = ui::UICEOMarket_Players;
using Staff = ui::UICEOMarket_Staff;
using Negotiation = ui::UICEOMarket_Negotiation;
using Favorites = ui::UICEOMarket_Favorites;
using Box = ui::UICEOMarket_PlayersBox;
using Dropdown = ui::UICEODropdown;

namespace {

// The list's columns.
constexpr float kFace = 56, kName = 330, kAge = 60, kRating = 70, kProgression = 60,
                kPosition = 190, kTeam = 330, kMoney = 130, kYears = 70;

// The key serves as both the caption and the object's name. The added binding puts the toggle into
// the group of its parent, so a tab has to be a child of the row that carries the ToggleGroup.
Node tab(const char* key, engine::Ref<engine::ui::Toggle> Screen::*field) {
    Node toggle = Toggle(key).name(key).height(48).width(260).font(22).bind(field);
    toggle.bindings.push_back(inParentToggleGroup());
    return toggle;
}

// A long translation is cut with an ellipsis instead of widening the column, which keeps the
// header in line with the rows.
Node caption(const char* key, float width) {
    return Label(key).font(18).color(palette::muted).width(width).fit(TextFit::Ellipsis);
}

// A titled filter: its caption over its toggles.
Node filterGroup(const char* key, Node box) {
    // The box is moved into the column, so the group owns it and the caller's node is used up.
    return Column(key, {Label(key).font(16).color(palette::muted).fit(TextFit::Ellipsis),
                        std::move(box)})
        .spacing(4);
}

// A club dropdown: the chosen item on a button, its list over the page below it.
Node dropdownButton(const char* name) {
    // The text starts empty and is marked unlocalized because it shows the chosen item, not a
    // fixed key. One node fills two fields of the Dropdown, its button and its selected text, and
    // the image inside fills a third.
    return Button("")
        .name(name)
        .unlocalized()
        .height(44)
        .width(260)
        .contains({Image("Selected Image").size(1, 1).bind(&Dropdown::selectedImage)})
        .bind(&Dropdown::mybutton)
        .bind(&Dropdown::selectedText);
}

// The caller supplies the items node, which should already be bound as the Dropdown's item
// container. The list is anchored to a corner, so it lies over the page instead of taking a place
// in its flow, and it brings its own close button.
Node dropdownList(Node items) {
    return StartsHidden(Column("List", {std::move(items), Button("_ui_market_close_list")
                                                              .name("Close")
                                                              .height(40)
                                                              .bind(&Dropdown::listCloseButton)})
                            .padding(6)
                            .spacing(4)
                            .color(palette::panel)
                            .anchor(Edge::TopRight, {0, 130, 24, 0})
                            .bind(&Dropdown::listObject));
}

// Two owners meet here: the row and its label are fields of the market screen, while the button
// inside belongs to the Dropdown that the players page carries.
Node countrySelector() {
    return Row("Country Drop Box", {Label("_ui_market_filter_country")
                                        .name("Country Text")
                                        .font(18)
                                        .color(palette::muted)
                                        .bind(&Screen::CountryText),
                                    dropdownButton("Country")})
        .spacing(10)
        .align(Align::Center)
        .bind(&Screen::CountryDropBox);
}

Node playersFilters() {
    // Builds a filter box with one toggle for each key and binds it to the given field of the
    // players page. The order of the keys is the order of the toggles.
    auto box = [](std::vector<std::string> keys,
                  engine::Ref<ui::UICEOCommonFilterBox> Players::*field) {
        return filterBoxLayout(keys).bind(field);
    };
    // In the second row the flexible space takes the width left over and pushes the country
    // selector to the right. End alignment sets the selector level with the bottom of the filter
    // groups, which are taller because of their captions.
    return Column("Filters",
                  {Row("First", {filterGroup("_ui_market_filter_position",
                                             box({"_ui_market_position_1", "_ui_market_position_2",
                                                  "_ui_market_position_3", "_ui_market_position_4",
                                                  "_ui_market_position_5"},
                                                 &Players::positionFilter)),
                                 filterGroup("_ui_market_filter_level",
                                             box({"_ui_market_tier_0", "_ui_market_tier_1",
                                                  "_ui_market_tier_2"},
                                                 &Players::averageFilter))})
                       .spacing(32),
                   Row("Second",
                       {filterGroup("_ui_market_filter_contract",
                                    box({"_ui_market_contract_team", "_ui_market_contract_free"},
                                        &Players::contractFilter)),
                        filterGroup(
                            "_ui_market_filter_progression",
                            box({"_ui_market_progression_unknown", "_ui_market_progression_known"},
                                &Players::progressionFilter)),
                        Space().flex(1, 0), countrySelector()})
                       .spacing(32)
                       .align(Align::End)})
        .spacing(10);
}

// The leading space stands for the face and the country flag, which have no caption: 56 + 32 and
// the gap of 10 between them make 98. The header's own gap of 10 then starts the name caption at
// 108, just where the name starts in a row. The side padding of 12 has to match the row's as well.
Node playersHeader() {
    return Row("Header",
               {Space().width(kFace + 32 + 10), caption("_ui_market_col_name", kName),
                caption("_ui_market_col_age", kAge), caption("_ui_market_col_rating", kRating),
                caption("_ui_market_col_progression", kProgression),
                caption("_ui_market_col_position", kPosition),
                caption("_ui_market_col_team", kTeam), caption("_ui_market_col_salary", kMoney),
                caption("_ui_market_col_clause", kMoney), caption("_ui_market_col_years", kYears)})
        .spacing(10)
        .padding(12, 0);
}

Node playersPage() {
    // The scroll list also carries the pad navigation, so one node fills both the scroll and the
    // navigationPad field of the page.
    Node list = ScrollList("Gamers", Space("Row"))
                    .spacing(4)
                    .flex(1, 1)
                    .with<ui::ConsolePadNavigation>()
                    .bind(&Players::scroll)
                    .bind(&Players::navigationPad);
    // The rows go into the list's content.
    list.bindings.push_back([](engine::GameObject& object) {
        // A plain bind would not do here, as listParent needs the content object inside the scroll
        // list and not the list itself. The list's rows component gives the content, and the page
        // is found among the parents. A false result reports that one of them is missing.
        auto* rows = object.getComponent<ScrollListRows>();
        auto* panel = object.getComponentInParent<Players>();
        if (!rows || !panel || !rows->content) return false;
        panel->listParent = rows->content;
        return true;
    });
    std::vector<Node> items;
    // The grid of country items starts empty, unlike the staff filters, whose items are fixed in
    // the layout.
    items.push_back(Grid("Items", {}).cells(230, 44, 4).bind(&Dropdown::listItemContainer));
    // A stack lets the open country list lie over the filters and rows without pushing them down.
    // The page object carries both the Players and the Dropdown component, so the dropdown's
    // button and list, which sit in different branches, still have one common owner above them.
    return Stack("Players Panel",
                 {Column("Content", {playersFilters(), playersHeader(), std::move(list)})
                      .spacing(10)
                      .align(Align::Stretch),
                  dropdownList(std::move(items.front()))})
        .align(Align::Stretch)
        .flex(1, 1)
        .with<Dropdown>()
        .copies(&Dropdown::itemTemplate, clubDropdownItemLayout())
        .with<Players>()
        .bind(&Players::countryFilter)
        .bind(&Screen::playersPanel);
}

// A staff filter: a dropdown of its own with the items of `values`.
Node staffFilter(const char* key, const std::vector<std::pair<std::string, std::string>>& values,
                 engine::Ref<Dropdown> Staff::*field) {
    std::vector<Node> items;
    // A pair holds the value first and the text key second. For {"Coach",
    // "_ui_market_staff_coach"} the key is passed twice, and "Coach" goes last as the item's
    // value.
    for (const auto& [value, itemKey] : values)
        items.push_back(clubDropdownItem(itemKey, itemKey, value));
    // Each staff filter carries a Dropdown of its own, so its button, list and items belong to
    // that filter alone and three can stand side by side. The list is a second layer of the stack,
    // anchored 72 from the top: less the button's 44 and the gap of 4, that leaves 24 for the
    // caption.
    return Stack(key, {Column("Filter", {Label(key).font(16).color(palette::muted),
                                         dropdownButton("Selected")})
                           .spacing(4),
                       StartsHidden(Column("List", {Column("Items", std::move(items))
                                                        .spacing(2)
                                                        .bind(&Dropdown::listItemContainer),
                                                    Button("_ui_market_close_list")
                                                        .name("Close")
                                                        .height(40)
                                                        .bind(&Dropdown::listCloseButton)})
                                        .padding(4)
                                        .color(palette::panel)
                                        .anchor(Edge::TopLeft, {0, 72, 0, 0})
                                        .bind(&Dropdown::listObject))})
        .width(260)
        .with<Dropdown>()
        .copies(&Dropdown::itemTemplate, clubDropdownItemLayout())
        .bind(field);
}

// The values are strings, also for the levels, where the number matches the end of the text key:
// "1" goes with _ui_market_tier_1. Staff sits on the page itself, above the three filters and the
// list that are bound to its fields.
Node staffPage() {
    return Column(
               "Staff Panel",
               {Row("Filters", {staffFilter("_ui_market_filter_staff_type",
                                            {{"Coach", "_ui_market_staff_coach"},
                                             {"Shrink", "_ui_market_staff_shrink"},
                                             {"Marketing", "_ui_market_staff_marketing"}},
                                            &Staff::positionFilter),
                                staffFilter("_ui_market_filter_level",
                                            {{"0", "_ui_market_tier_0"},
                                             {"1", "_ui_market_tier_1"},
                                             {"2", "_ui_market_tier_2"}},
                                            &Staff::averageFilter),
                                staffFilter("_ui_market_filter_country",
                                            {{"0", "ceo_countries_all"}}, &Staff::countryFilter)})
                    .spacing(24),
                Column("List", {}).flex(1, 1).bind(&Staff::listParent),
                Label("_ui_market_staff_empty").font(20).color(palette::muted)})
        .spacing(12)
        .flex(1, 1)
        .with<Staff>()
        .bind(&Screen::staffPanel);
}

// The List column has to stay the last child, because both callers reach it through
// children.back() to bind it.
Node emptyPage(const char* name, const char* key) {
    return Column(name, {Label(key).font(20).color(palette::muted), Column("List", {}).flex(1, 1)})
        .spacing(12)
        .flex(1, 1);
}

Node negotiationsPage() {
    Node page = emptyPage("Negotiations Panel", "_ui_market_negotiations_empty");
    // The list is bound here and not in emptyPage because each page's listParent belongs to a
    // different class. This has to come before the page is moved from in the next step.
    page.children.back().bindings.push_back(bindingTo(&Negotiation::listParent));
    return ContainerPart(std::move(page)).with<Negotiation>().bind(&Screen::negotiationPanel);
}

Node favoritesPage() {
    Node page = emptyPage("Favorites Panel", "_ui_market_favorites_empty");
    // Binds the last child, as negotiationsPage does, but to the listParent of Favorites.
    page.children.back().bindings.push_back(bindingTo(&Favorites::listParent));
    return ContainerPart(std::move(page)).with<Favorites>().bind(&Screen::favoritesPanel);
}

}  // namespace

// The cells follow the order of the captions in playersHeader, with the face and the country flag
// in front. A column that is added, moved or resized here needs the same change there, or the
// captions no longer stand over their values.
Node marketPlayerRowLayout() {
    // The mixed cells have a fixed width, and the name inside takes what the pictures leave. In
    // the position cell that is 190 - 32 - 24 - 12 = 122 with both pictures shown; in the team
    // cell it is 330 - 28 - 36 - 24 - 18 = 224. Longer names end in an ellipsis.
    Node row =
        Row("Player Row",
            {Image("Face").size(kFace, kFace).bind(&Box::faceImage),
             Image("Country").size(32, 22).bind(&Box::countryImage),
             Value("Name", 22).width(kName).fit(TextFit::Ellipsis).bind(&Box::nameText),
             Value("Age", 22).width(kAge).bind(&Box::ageText),
             Value("Rating", 24).bold().width(kRating).bind(&Box::ratingText),
             Row("Progression",
                 {ResourcePicture("Progression Icon",
                                  "GamerTierIcons/sprite_unknown_progression_icon", 32, 32)
                      .bind(&Box::progressionImage)})
                 .width(kProgression),
             Row("Position",
                 {Image("Position Icon").size(32, 32).bind(&Box::rolImage),
                  Value("Position Name", 20).flex(1, 0).fit(TextFit::Ellipsis).bind(&Box::rolText),
                  ResourcePicture("Injury", "InjuryIcons/_ui_sprite_injury_tendinitis", 24, 24)
                      .bind(&Box::injuriesImage)})
                 .spacing(6)
                 .width(kPosition)
                 .align(Align::Center),
             Row("Team",
                 {Image("Team Country").size(28, 20).bind(&Box::teamCountryImage),
                  Image("Team Logo").size(36, 36).bind(&Box::teamLogoImage),
                  Value("Team Name", 20).flex(1, 0).fit(TextFit::Ellipsis).bind(&Box::teamName),
                  ResourcePicture("Relationship", "MoodIcons/sprite_mood_icon_nervous", 24, 24)
                      .bind(&Box::relationshipImage)})
                 .spacing(6)
                 .width(kTeam)
                 .align(Align::Center),
             Value("Salary", 20).width(kMoney).bind(&Box::salaryText),
             Value("Clause", 20).width(kMoney).bind(&Box::clausuleText),
             Value("Years", 20).width(kYears).bind(&Box::contractYearsText), Space().flex(1, 0)})
            .spacing(10)
            .height(64)
            .padding(12, 4)
            .align(Align::Center)
            .color(palette::bar)
            .with<engine::ui::Button>()
            .with<ui::ConsolePad>()
            .with<Box>()
            .bind(&Box::playerbutton)
            .bind(&Box::shortcut);
    // Makes the row's own backdrop the button's target graphic, so the button's states show on the
    // whole row. This needs a Button and an Image on the same object; without either, the binding
    // returns false.
    row.bindings.push_back([](engine::GameObject& object) {
        auto* button = object.getComponent<engine::ui::Button>();
        auto* backdrop = object.getComponent<engine::ui::Image>();
        if (!button || !backdrop) return false;
        button->targetGraphic = engine::Ref<engine::ui::Graphic>(backdrop);
        return true;
    });
    // The row opens the gamer's card, which counts itself as a profile opened for the story.
    return row;
}

// The ToggleGroup sits on the Tabs row because each tab looks for the group in its parent. The
// four pages share one area of the stack, so the three others start hidden to match the first tab.
Node marketLayout() {
    return Column("Market",
                  {Row("Tabs", {tab("_ui_market_tab_players", &Screen::playersButton),
                                tab("_ui_market_tab_staff", &Screen::staffButton),
                                tab("_ui_market_tab_negotiations", &Screen::negotiationsButton),
                                tab("_ui_market_tab_favorites", &Screen::favoritesButton)})
                       .spacing(8)
                       .with<engine::ui::ToggleGroup>()
                       .with<ui::ConsolePadNavTop>()
                       .bind(&Screen::tabsToggle),
                   Stack("Pages", {playersPage(), StartsHidden(staffPage()),
                                   StartsHidden(negotiationsPage()), StartsHidden(favoritesPage())})
                       .flex(1, 1)})
        .spacing(12)
        .padding(16, 8);
}

// The name given here is what a caller must use to get a row from the runtime. The layout is built
// anew inside the callback and expanded onto the root it receives, so no node tree is shared
// between rows.
void registerMarketPrefabs(engine::Runtime& runtime) {
    toolkit::registerLayoutPrefab(
        runtime, "GUI_CEO_Market_Player_Row",
        [](engine::GameObject& root) { expandOnto(marketPlayerRowLayout(), root); });
}

}  // namespace layout
