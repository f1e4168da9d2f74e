/*
 * Builds the node trees of two screens, the CEO-hired news and the two-page team creation wizard,
 * and the factories that put their components on the root. Small builder functions return parts
 * that larger ones nest, and the parts name the component members they fill through bind.
 * Components that own a panel are attached to its node with with<>, while the screen classes and
 * their effects classes come from the factories. References between panels that sit in different
 * branches of the wizard are not bound in the tree. finishCreatorTeam sets those, so it needs a
 * root whose objects and components already exist.
 */
#include "ui/club/new_club/new_club_layouts.h"

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"
#include "ui/club/new_club/new_club_designer_layouts.h"
#include "ui/club/new_club/ui_ceo_ceo_hired.h"
#include "ui/club/new_club/ui_ceo_creator_team.h"
#include "ui/club/new_club/ui_ceo_creator_team_editor.h"
#include "ui/club/new_club/ui_ceo_creator_team_gamers.h"
#include "ui/club/new_club/ui_ceo_creator_team_sponsor.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/ui_ceo_dropdown.h"
#include "ui/framework/widgets/news_box.h"
#include "ui/framework/widgets/sponsor_card.h"
#include "ui/layouts/club/mission_triggers.h"
#include "ui/layouts/framework/club_card_layouts.h"
#include "ui/layouts/framework/gamer_layouts.h"
#include "ui/layouts/framework/widget_layouts.h"
#include "ui/toolkit/palette.h"

namespace layout {

namespace {

using namespace toolkit;
using engine::ui::TextFit;
using Hired = ui::UICEOCEOHired;
using Effects = ui::UICEOCEOHiredEffects;
using News = ui::UICEOCommonNewsBox;
using Wizard = ui::UICEOCreatorTeam;
using Info = ui::UICEOCreatorTeamInfo;
using Editor = ui::UICEOCreatorTeamEditor;
using EditorBox = ui::UICEOCreatorTeamEditorBox;
using Roster = ui::UICEOCreatorTeamGamers;
using RosterBox = ui::UICEOCreatorTeamGamersBox;
using Selection = ui::UICEOCreatorTeamGamerSelectionPanel;
using Candidate = ui::UICEOCreatorTeamGamerInfo;
using Reveal = ui::UICEOCreatorTeamGamersScreenEffects;
using SponsorStep = ui::UICEOCreatorTeamSponsor;
using SponsorPanel = ui::UICEOCreatorTeamSponsors;

// Shared by the shield loop, the step width and the height of the first step. The pictures are
// tied to it too: there must be one shield picture per number from 1 up to this count, and the
// stairs picture must have as many steps.
constexpr int kLeagueShields = 6;
constexpr engine::Color kMarker{0.95f, 0.75f, 0.2f, 1};

// An image showing a picture of the game's resources.
template <class P>
Node Picture(P part, std::string path) {
    // The part is turned into a plain Node here, so the callers set size, anchor and member
    // bindings on the image builder before handing it over.
    Node node = std::move(part);
    // The path is captured by copy because the lambda is stored in the node and outlives this
    // call. The sprite is therefore looked up when the binding runs, not while the tree is being
    // built.
    node.bindings.push_back([path](engine::GameObject& object) {
        auto* image = object.getComponent<engine::ui::Image>();
        // The result tells whether an Image component was found, not whether the sprite exists: a
        // path that yields no sprite still returns true.
        if (image) image->sprite = ui::namedSprite(path);
        return image != nullptr;
    });
    return node;
}

// A step marker: a small coloured bar beside the step's control.
auto marker(const std::string& name) {
    // Returns the builder type rather than Node so that callers can go on chaining. The editor
    // page binds its three markers to different members, one for each of the input, shield, shirt
    // and location steps it marks.
    return Image(name).size(12, 48).color(kMarker);
}

// --- CEO hired ---

// The staircase's picture is 280 x 100 with six steps of equal width, the first a sixth of its
// height: drawn 448 x 160, each shield stands over its own step and the marker on the first.
constexpr float kStairsWidth = 448;
// Follows from the width by the picture's proportions: 448 / 280 = 1.6, and 1.6 x 100 = 160.
// Changing one of the two without the other would stretch the stairs and move the steps away from
// the shields.
constexpr float kStairsHeight = 160;
// A float divided by an int, so nothing is truncated: 160 / 6 is about 26.67.
constexpr float kFirstStepTop = kStairsHeight / kLeagueShields;

// Puts a row of shields over the stairs picture, both as wide as the column, so that horizontal
// positions agree between them. The shields, the stairs and the marker are bound to members of
// Effects, which ceoHiredScreen adds to the root.
Node leagueReveal() {
    // Hides the colour of the same name inside this function; here it is the side length of the
    // square position marker.
    constexpr float kMarker = 48;
    // 448 / 6 is about 74.67. The 48 wide marker is centred on the first step by a left inset of
    // (74.67 - 48) / 2, about 13.33, and its bottom inset is 26.67 + 2, about 28.67, just above
    // the step's top.
    constexpr float stepWidth = kStairsWidth / kLeagueShields;
    std::vector<Node> shields;
    // Counts from 1 because the number goes into the picture path, as in ceo_hired_shield_1. All
    // the shields bind to the same member, leagueShields, and are added from the lowest number to
    // the highest.
    for (int i = 1; i <= kLeagueShields; ++i)
        shields.push_back(Picture(
            Image("Shield " + std::to_string(i)).width(stepWidth).bind(&Effects::leagueShields),
            "CEOHired/ceo_hired_shield_" + std::to_string(i)));
    // Six shields of 74.67 fill the 448 of the column exactly, so a gap between the shields would
    // push them off their steps. The spacing of 8 here separates the two rows vertically and does
    // not affect that.
    return Column("League",
                  {
                      Row("Shields", std::move(shields)).height(72),
                      Stack("Steps",
                            {
                                Picture(Image("Stairs").bind(&Effects::leagueStairs),
                                        "CEOHired/ceo_hired_stairs"),
                                Picture(Image("Your Position")
                                            .size(kMarker, kMarker)
                                            .anchor(Edge::BottomLeft, {(stepWidth - kMarker) / 2, 0,
                                                                       0, kFirstStepTop + 2})
                                            .bind(&Effects::yourPosition),
                                        "CEOHired/ceo_hired_position"),
                            })
                          .height(kStairsHeight),
                  })
        .spacing(8)
        .width(kStairsWidth);
}

}  // namespace

// The news column carries its own News component, which takes the photo, title and text, and is
// itself bound to the screen's newsBox. The flexible spaces on both sides keep the 600 wide photo
// centred. The Next button goes to Hired while the stack around it goes to Effects, so the two
// components hold different objects.
Node ceoHiredLayout() {
    return Column("Body",
                  {
                      Column("News",
                             {
                                 Row("Photo Row",
                                     {
                                         Space().flex(1, 0),
                                         Image("Photo").width(600).bind(&News::newsImage),
                                         Space().flex(1, 0),
                                     })
                                     .height(300),
                                 Value("Title", 40).bold().bind(&News::titleText),
                                 Value("Text", 26).fit(TextFit::Wrap).bind(&News::descriptionText),
                             })
                          .spacing(12)
                          .padding(16)
                          .color(palette::bar)
                          .with<News>()
                          .bind(&Hired::newsBox),
                      Row("Bottom",
                          {
                              leagueReveal(),
                              Space().flex(1, 0),
                              Column("Next Area",
                                     {
                                         Space().flex(0, 1),
                                         Stack("Button Go", {Button("_ui_ceohired_next")
                                                                 .name("Next")
                                                                 .bind(&Hired::nextButton)})
                                             .height(64)
                                             .bind(&Effects::buttonGo),
                                     })
                                  .width(240),
                          })
                          .align(Align::End)
                          .flex(1, 1),
                  })
        .spacing(16)
        .padding(24);
}

// Starts from the usual factory for Hired and replaces its add step, because this screen needs two
// components on the root.
ScreenFactory ceoHiredScreen() {
    ScreenFactory factory = screenOf<Hired>();
    factory.add = [](engine::GameObject& root) -> ui::UIScreenBase* {
        // Effects has to be on the root for the members bound in the layout to have a component to
        // live in. It goes on first, so it is already there when Hired is added; the return value
        // is Hired, since that is the screen.
        root.addComponent<Effects>();
        return root.addComponent<Hired>();
    };
    return factory;
}

// --- Wizard: first page ---

namespace {

// One builder serves both the shield and the shirt box: the member pointer says which of the
// Editor's references receives this box. The node carries its own EditorBox, so the two boxes keep
// separate empty and filled labels.
Node editorBox(const std::string& name, const std::string& emptyKey, const std::string& filledKey,
               engine::Ref<EditorBox> Editor::*field) {
    // The empty label is visible and the filled one hidden from the start, so a fresh box reads as
    // not yet done. Switching between them goes through emptyGo and filledGo.
    return Button("")
        .name(name)
        .unlocalized()
        .size(260, 200)
        .contains({
            Label(emptyKey)
                .name("Empty")
                .font(24)
                .textAlign(engine::ui::HorizontalAlign::Center)
                .bind(&EditorBox::emptyGo),
            StartsHidden(Label(filledKey).name("Filled").font(24).bind(&EditorBox::filledGo)),
        })
        .with<EditorBox>()
        .with<engine::ui::CanvasGroup>()
        .bind(&EditorBox::thisButton)
        .bind(field);
}

// A stack whose first child is the column of steps and whose later children are the overlays, so
// their order matters: an overlay placed before the steps would end up under them. The location
// marker is bound here and passed into the summary row, which is built elsewhere.
Node editorPage() {
    return Stack(
               "Team Editor",
               {Column(
                    "Editor Steps",
                    {
                        Label("_ui_creator_team_editor_title").name("Editor Title").font(34).bold(),
                        Row("Name Step",
                            {
                                marker("Name Marker").bind(&Editor::activeInputStepGo),
                                Label("_ui_creator_team_name").font(26).width(220),
                                InputField("_ui_creator_team_name_placeholder")
                                    .name("Name")
                                    .width(520)
                                    .height(56)
                                    .bind(&Editor::nameInput),
                            })
                            .spacing(12),
                        Row("Design Steps",
                            {
                                marker("Shield Marker").bind(&Editor::activeShieldStepGo),
                                editorBox("Shield", "_ui_creator_team_shield",
                                          "_ui_creator_team_shield_done", &Editor::shieldBox),
                                marker("Shirt Marker").bind(&Editor::activeShirtStepGo),
                                editorBox("Shirt", "_ui_creator_team_shirt",
                                          "_ui_creator_team_shirt_done", &Editor::shirtBox),
                            })
                            .spacing(16),
                        creatorRegionSummaryLayout(
                            marker("Location Marker").bind(&Editor::activeLocationStepGo)),
                    })
                    .spacing(20)
                    .padding(24)
                    .color(palette::panel),
                // The designers and the popup cover the steps while they are open.
                StartsHidden(creatorShieldDesignerLayout()),
                StartsHidden(creatorShirtDesignerLayout()),
                StartsHidden(creatorRegionPopupLayout())})
        .flex(1, 1)
        .with<Editor>()
        .with<engine::ui::CanvasGroup>()
        .bind(&Wizard::teamEditorPanel);
}

// The navigation row stays outside the editor page, so its buttons are bound to Wizard and not to
// Editor. The name Next First is also used by creatorTeamLayout to find the button; renaming it
// here means renaming it there.
Node firstPage() {
    return Column("First Page",
                  {
                      tagged(editorPage(), "TUTORIAL_TEAM_CREATION"),
                      Row("Buttons",
                          {
                              Button("_ui_creator_back")
                                  .name("Back First")
                                  .width(240)
                                  .bind(&Wizard::backButtonFirst),
                              Space().flex(1, 0),
                              Button("_ui_creator_team_next")
                                  .name("Next First")
                                  .width(240)
                                  .bind(&Wizard::nextButtonFirst),
                          })
                          .height(64),
                  })
        .spacing(16)
        .bind(&Wizard::firstPanel);
}

// --- Wizard: second page ---

auto infoPanel() {
    // Shorthand for the text values below; it returns the builder, so bold and bind can still be
    // chained.
    auto text = [](const std::string& name, float font) { return Value(name, font); };
    // The finished row is bound twice, once for Wizard and once for Reveal, so both components
    // refer to the same panel. With its padding it takes 12 + 120 + 12 = 144, which fits the 160
    // high row in secondPage.
    return Row("Team Info",
               {
                   Image("Logo").size(120, 120).bind(&Info::teamLogo),
                   Image("Shirt").size(96, 120).color(palette::bar).bind(&Info::teamShirt),
                   Column("Facts",
                          {
                              text("Team Name", 32).bold().bind(&Info::teamname),
                              Row("Region",
                                  {Image("Region Icon").size(32, 32).bind(&Info::conferenceImage),
                                   text("Region", 22).bind(&Info::conferenceText)})
                                  .spacing(8),
                              Row("Country", {Image("Flag").size(48, 32).bind(&Info::countryImage),
                                              text("Country", 22).bind(&Info::countryText)})
                                  .spacing(8),
                              Row("Division",
                                  {Image("Division Icon").size(32, 32).bind(&Info::leagueImage),
                                   text("Division", 22).bind(&Info::leagueText)})
                                  .spacing(8),
                          })
                       .spacing(6)
                       .flex(1, 0),
               })
        .spacing(16)
        .padding(12)
        .color(palette::panel)
        .with<Info>()
        .bind(&Wizard::teamInfoPanel)
        .bind(&Reveal::TeamInfoPanel);
}

// Builds three offers and the save button in a panel that starts hidden. It is placed beside the
// second page's parts and not inside the sponsor step, so the step gets its reference to it from
// finishCreatorTeam.
Node sponsorPanel() {
    std::vector<Node> cards;
    // The card and its toggle are added in the same pass, so both members receive their entries in
    // the same order and an index means the same offer in each. The index starts at 0 but the
    // names start at 1: Offer 1 to Offer 3, Pick 1 to Pick 3.
    for (int i = 0; i < 3; ++i)
        cards.push_back(Column("Offer " + std::to_string(i + 1),
                               {
                                   sponsorCardLayout().flex(1, 1).bind(&SponsorPanel::sponsorsBox),
                                   Toggle("_ui_creator_team_sponsor_pick")
                                       .name("Pick " + std::to_string(i + 1))
                                       .height(48)
                                       .bind(&SponsorPanel::sponsorsToggleList),
                               })
                            .spacing(8)
                            .flex(1, 1));
    // The insets leave a margin of 80 and 60 around the panel while it fills the page. The name
    // Save Sponsor is looked up by creatorTeamLayout, so it must stay the same in both places.
    return StartsHidden(
        Column("Sponsor Panel",
               {
                   Label("_ui_creator_team_sponsor_title").font(30).bold(),
                   Row("Offers", std::move(cards))
                       .spacing(12)
                       .flex(1, 1)
                       .with<engine::ui::ToggleGroup>()
                       .bind(&SponsorPanel::sponsorsToggleGroup),
                   StartsHidden(Space("Multiple Sponsors").bind(&SponsorPanel::multipleSponsorsGO)),
                   Row("Buttons", {Space().flex(1, 0), Button("_ui_creator_team_sponsor_save")
                                                           .name("Save Sponsor")
                                                           .width(240)
                                                           .bind(&SponsorPanel::saveButton)})
                       .height(64),
               })
            .anchor(Edge::Fill, {80, 60, 80, 60})
            .spacing(12)
            .padding(20)
            .color(palette::panel)
            .with<SponsorPanel>());
}

// Uses the same EditorBox component as the shield and shirt boxes, but fills more of it: the
// sponsor's image, name, money and objective sit in the filled part. That part starts hidden,
// leaving the prompt to choose a sponsor. The builder type is returned so that secondPage can
// still set the width.
auto sponsorSummary() {
    auto text = [](const std::string& name, float font) { return Value(name, font); };
    return Column(
               "Sponsor Step",
               {
                   Button("")
                       .name("Sponsor")
                       .unlocalized()
                       .height(120)
                       .contains({
                           Label("_ui_creator_team_sponsor_choose")
                               .name("Empty")
                               .font(24)
                               .bind(&EditorBox::emptyGo),
                           StartsHidden(
                               Row("Filled",
                                   {
                                       Image("Logo").size(72, 72).bind(
                                           &EditorBox::primarySponsorImage),
                                       Column(
                                           "Texts",
                                           {text("Name", 24).bind(&EditorBox::primaryNameText),
                                            text("Money", 20).bind(&EditorBox::primaryBudgetText),
                                            text("Objective", 20).bind(&EditorBox::objectiveText)})
                                           .spacing(4)
                                           .flex(1, 0),
                                   })
                                   .spacing(12)
                                   .bind(&EditorBox::filledGo)),
                       })
                       .with<EditorBox>()
                       .bind(&EditorBox::thisButton)
                       .bind(&SponsorStep::sponsorBox),
               })
        .padding(12)
        .color(palette::panel)
        .with<SponsorStep>()
        .bind(&Wizard::teamSponsor)
        .bind(&Reveal::SponsorPanel);
}

// The position counts from 1 and is appended to a key that already ends in 0, so 3 gives
// _ui_common_position_moba_03. This holds for single digits; 10 would give 010. The boxes all bind
// to gamersBox, so their order in that member follows the order in which rosterPanel adds them.
Node rosterBox(int position) {
    return Column("Position " + std::to_string(position),
                  {
                      Button("_ui_common_position_moba_0" + std::to_string(position))
                          .name("Box " + std::to_string(position))
                          .height(48)
                          .bind(&RosterBox::thisButton),
                      Stack("Look",
                            {
                                Label("_ui_creator_team_empty_box")
                                    .name("Empty")
                                    .font(22)
                                    .bind(&RosterBox::emptyBox),
                                StartsHidden(gamerAvatarBoxLayout().bind(&RosterBox::filledBox)),
                            })
                          .flex(1, 1),
                      Value("Salary", 22).bind(&RosterBox::salaryText),
                  })
        .spacing(6)
        .flex(1, 1)
        .with<RosterBox>()
        .bind(&Roster::gamersBox);
}

// The value serves twice, as the item's value and as part of its node name: 40 gives an item named
// Filter 40. The key is the text shown.
Node filterItem(const std::string& value, const std::string& key) {
    return clubDropdownItem("Filter " + value, key, value);
}

// The first item carries the value 0 and stands for all levels. The others carry the lower bound
// of their band as value, so code that reads the choice gets 40 and not the text 40-49.
Node averageFilter() {
    std::vector<Node> items{filterItem("0", "_ui_creator_team_filter_all")};
    // Gives six bands, from 40-49 up to 90-99. The upper bound is the lower one plus 9, so
    // neighbouring bands neither overlap nor leave a gap; a different step needs a matching change
    // to the 9.
    for (int band = 40; band <= 90; band += 10)
        items.push_back(filterItem(std::to_string(band),
                                   std::to_string(band) + "-" + std::to_string(band + 9)));
    // Starts at 1 to leave the first item localized, since its text is a key. The bands are
    // literal text and must not be looked up as keys.
    for (size_t i = 1; i < items.size(); ++i)
        items[i].localized = false;
    return listedClubDropdown("Level Filter", std::move(items), 48, 40, "Filter")
        .width(220)
        .bind(&Selection::averageFilter);
}

// The candidate layout is built twice: once as the row of the scroll list and once as the model
// that Selection copies. The container for those copies is not bound here; finishCreatorTeam takes
// it from the list.
Node selectionPanel() {
    return StartsHidden(
        Column("Selection Panel",
               {
                   Row("Header",
                       {
                           Value("Position", 30).bold().flex(1, 0).bind(&Selection::positionText),
                           averageFilter(),
                           Button("_ui_creator_team_close")
                               .name("Close Selection")
                               .width(160)
                               .bind(&Selection::closeButton),
                       })
                       .spacing(12)
                       .height(56),
                   // The panel copies its candidates under the list's content itself.
                   ScrollList("Candidates", creatorTeamCandidateLayout()).spacing(8).flex(1, 1),
               })
            .anchor(Edge::Fill, {40, 40, 40, 40})
            .spacing(12)
            .padding(16)
            .color(palette::panel)
            .with<Selection>()
            .copies(&Selection::gamerBoxModel, creatorTeamCandidateLayout()));
}

// Creates one box per position from 1 to Wizard::kPositions, so the number of boxes follows the
// wizard's own constant.
auto rosterPanel() {
    std::vector<Node> boxes;
    for (int position = 1; position <= Wizard::kPositions; ++position)
        boxes.push_back(rosterBox(position));
    // Makes a caption above a value and binds only the value, to the Roster member passed in. The
    // value's name is derived from the column's: Total holds Total Value.
    auto figure = [](const std::string& key, const std::string& name,
                     engine::Ref<engine::ui::Text> Roster::*field) {
        return Column(name, {Label(key).font(20), Value(name + " Value", 24).bind(field)})
            .spacing(4);
    };
    // The random team button is bound to Roster as its action and also to the wizard's
    // objectsToBeActivatedOnSponsorSelect, so two components refer to it. The whole panel is
    // likewise held by both Wizard and Reveal.
    return Column(
               "Roster",
               {
                   Row("Budget",
                       {
                           figure("_ui_creator_team_total_budget", "Total",
                                  &Roster::totalbudgetText),
                           figure("_ui_creator_team_salary_budget", "Salaries",
                                  &Roster::totalSalaryText),
                           figure("_ui_creator_team_spent", "Spent", &Roster::spentbudgetText),
                           figure("_ui_creator_team_remaining", "Remaining",
                                  &Roster::remainingbudgetText),
                           figure("_ui_creator_team_average", "Average", &Roster::teamAverageText),
                           Space().flex(1, 0),
                           Button("_ui_creator_team_random")
                               .name("Random Team")
                               .width(240)
                               .bind(&Roster::autoGamersButton)
                               .bind(&Wizard::objectsToBeActivatedOnSponsorSelect),
                       })
                       .spacing(24)
                       .height(72),
                   Row("Boxes", std::move(boxes)).spacing(8).flex(1, 1),
               })
        .spacing(8)
        .padding(12)
        .flex(1, 1)
        .color(palette::panel)
        .with<Roster>()
        .bind(&Wizard::teamGamersPanel)
        .bind(&Reveal::GamersPanel);
}

// Starts hidden, so the wizard opens on its first page. The sponsor and selection panels come
// after the column of parts in the stack in order to cover it, and because they are siblings of
// the column they are not children of the steps that use them.
Node secondPage() {
    return StartsHidden(
        Stack("Second Page",
              {
                  Column("Parts",
                         {
                             Row("Top", {infoPanel().flex(1, 0), sponsorSummary().width(560)})
                                 .spacing(16)
                                 .height(160),
                             rosterPanel(),
                             Row("Buttons",
                                 {
                                     Button("_ui_creator_back")
                                         .name("Back Second")
                                         .width(240)
                                         .bind(&Wizard::backButtonSecond),
                                     Space().flex(1, 0),
                                     Button("_ui_creator_team_finish")
                                         .name("Finish")
                                         .width(240)
                                         .bind(&Wizard::nextButtonSecond)
                                         .bind(&Reveal::NextButton),
                                 })
                                 .height(64),
                         })
                      .spacing(12),
                  tagged(sponsorPanel(), "TUTORIAL_SPONSOR_LIST"),
                  selectionPanel(),
              })
            .bind(&Wizard::secondPanel));
}

}  // namespace

// Carries its own Candidate component, so a copy of this tree comes with its own card, flag,
// salary and select button. selectionPanel uses it both as list row and as model, and a change
// here reaches both.
Node creatorTeamCandidateLayout() {
    return Column("Candidate",
                  {
                      gamerAvatarBoxLayout().flex(1, 1).bind(&Candidate::card),
                      Row("Facts", {Image("Flag").size(36, 24).bind(&Candidate::countryImage),
                                    Value("Salary", 22).flex(1, 0).bind(&Candidate::salaryText)})
                          .spacing(8),
                      Button("_ui_creator_team_select")
                          .name("Select")
                          .height(48)
                          .bind(&Candidate::selectButton),
                  })
        .spacing(6)
        .with<Candidate>();
}

Node creatorTeamLayout() {
    // The whole tree is assembled before objectives are attached, because the buttons are
    // addressed by name within it. One sits on the first page, the other in the sponsor panel of
    // the second.
    Node wizard = Stack("Body", {firstPage(), secondPage()}).padding(16);
    // The story's first steps as a club of its own.
    ReportObjectiveAt(wizard, "Next First", DB::CEOMissionObjective::EVENT_BUTTON_TEAM_SELECTED);
    ReportObjectiveAt(wizard, "Save Sponsor", DB::CEOMissionObjective::EVENT_SPONSOR_SELECTED);
    return wizard;
}

// Replaces the add step for the same reason as ceoHiredScreen: the second page binds its info,
// sponsor and roster panels and the Finish button to Reveal, which no node of the tree attaches.
ScreenFactory creatorTeamScreen() {
    ScreenFactory factory = screenOf<Wizard>();
    factory.add = [](engine::GameObject& root) -> ui::UIScreenBase* {
        root.addComponent<Reveal>();
        return root.addComponent<Wizard>();
    };
    return factory;
}

// Call it once the tree has been turned into objects with their components. Every link is guarded,
// so a part that is not found leaves the matching reference as it was. The searches pass true to
// include inactive objects, which matters because the second page and both panels start hidden.
void finishCreatorTeam(engine::GameObject& root) {
    // The sponsor panel and the selection panel cover the second page, outside their steps.
    auto* step = root.getComponentInChildren<SponsorStep>(true);
    auto* panel = root.getComponentInChildren<SponsorPanel>(true);
    if (step && panel) step->sponsorPanel = engine::Ref<SponsorPanel>(panel);
    // The list is searched for below the selection panel and not from the root, so that a scroll
    // list elsewhere in the wizard cannot be taken for the candidates' one. Its content becomes
    // the parent for the copied candidates.
    auto* selection = root.getComponentInChildren<Selection>(true);
    if (selection)
        if (auto* list = selection->gameObject().getComponentInChildren<ScrollListRows>(true))
            selection->gamerBoxContainer = list->content;
    // Uses the selection found above, which lets the roster reach the panel although it sits in
    // another branch of the second page.
    auto* roster = root.getComponentInChildren<Roster>(true);
    if (roster && selection) roster->gamerSelectionPanel = engine::Ref<Selection>(selection);
}

}  // namespace layout
