/*
 * Builds the trees of two screens, the team choice and the team offers, around a team preview they
 * have in common. The choice screen joins region toggles, a chooser and the preview, while the
 * offers screen puts a row of offer boxes above the same preview. Each part carries its own
 * component, and the binds inside it name fields of that component, while the outermost bind ties
 * the chooser, and on the choice screen the preview too, to a field of the screen. A change to the
 * preview therefore shows on both screens.
 */
#include "ui/club/new_club/select_team_layouts.h"

#include <string>
#include <vector>

#include "engine/ui/toggle.h"
#include "ui/club/new_club/ui_ceo_select_team.h"
#include "ui/club/new_club/ui_ceo_team_offers.h"
#include "ui/layouts/framework/club_card_layouts.h"
#include "ui/layouts/framework/gamer_layouts.h"
#include "ui/toolkit/palette.h"

namespace layout {

namespace {

using namespace toolkit;
using Screen = ui::UICEOSelectTeam;
using Chooser = ui::UICEOSelectTeamChooseTeam;
using Box = ui::UICEOSelectTeamChooseTeamBox;
using Info = ui::UICEOSelectTeamInfo;
using Group = engine::ui::ToggleGroup;

// Eight boxes in rows of three fill two rows and leave two boxes in a third.
constexpr int kTeamBoxes = 8;
// Counts the cards in the preview's starters row, and so applies to the team choice and the team
// offers alike.
constexpr int kGamerCards = 5;
// Counts the staff cards below the starters, again for both screens. The cards share the row's
// width evenly, so a higher count makes each one narrower.
constexpr int kStaffCards = 3;

// Names count from one, so index 0 gives "Team 1". The toggle itself carries the Box component,
// and the logo placed inside it binds to that component rather than to the chooser.
Node teamBox(int index) {
    return Toggle("")
        .name("Team " + std::to_string(index + 1))
        .unlocalized()
        .font(20)
        .contains({Image("Logo").size(96, 96).bind(&Box::teamImage)})
        .with<Box>();
}

// The binds inside the column name fields of Chooser, which sits on the column itself, and the
// last bind gives that component to the screen. Divisions and teams have separate toggle groups,
// each on the container of its own toggles, so that a choice of team stays independent of the
// choice of division.
Node chooserLayout() {
    // Filled in index order, so the grid receives "Team 1" first and "Team 8" last.
    std::vector<Node> boxes;
    for (int i = 0; i < kTeamBoxes; ++i)
        boxes.push_back(teamBox(i));
    // The width and the grid depend on each other: 520 less a padding of 12 on both sides leaves
    // 496, and three cells of 150 with two gaps of 8 take 466. A fourth column would need 624.
    // Both division toggles bind to the same field, first division before second, so swapping them
    // here would change the order in which they are bound.
    return Column("Choose Team",
                  {
                      Row("Header",
                          {
                              Image("Flag").size(48, 32).bind(&Chooser::countryImage),
                              Value("Team Name", 28).flex(1, 0).bind(&Chooser::nameTeamText),
                          })
                          .spacing(12)
                          .height(48),
                      Row("Divisions",
                          {
                              Toggle("ProLeague1stDivision")
                                  .name("Division 1")
                                  .font(22)
                                  .bind(&Chooser::divisionsToggle),
                              Toggle("ProLeague2ndDivision")
                                  .name("Division 2")
                                  .font(22)
                                  .bind(&Chooser::divisionsToggle),
                          })
                          .spacing(24)
                          .height(48)
                          .with<Group>()
                          .bind(&Chooser::divisionsToggleGroup),
                      Grid("Teams", std::move(boxes))
                          .cells(150, 120, 3)
                          .spacing(8)
                          .flex(1, 1)
                          .with<Group>()
                          .bind(&Chooser::teamsToggleGroup),
                  })
        .spacing(12)
        .padding(12)
        .width(520)
        .color(palette::panel)
        .with<Chooser>()
        .bind(&Screen::chooseTeam);
}

using InfoPart = Part<engine::GameObject, engine::ui::RectTransform, Info>;

// Returns the typed part instead of a plain Node, which keeps Info in the type so that a caller
// can still bind the preview to a field of that component's type. Each call builds a new tree, so
// the two screens share no nodes.
InfoPart infoPart() {
    // Both card lists are built before the tree and then moved into their rows, so neither may be
    // used after the return expression has taken them.
    std::vector<Node> gamers;
    for (int i = 0; i < kGamerCards; ++i)
        gamers.push_back(narrowGamerAvatarBoxLayout().flex(1, 1));
    std::vector<Node> staff;
    for (int i = 0; i < kStaffCards; ++i)
        staff.push_back(staffCardLayout().flex(1, 1));
    // Shorthand for a text whose content is filled at run time, unlike the Label nodes here, which
    // are given a localization key.
    auto text = [](const std::string& name, float font) { return Value(name, font); };
    // The team row keeps a fixed height of 130 around a logo of 120, and the squad view takes what
    // is left. Flexible height belongs on the scroll view, not on the column inside it, because
    // the column has to be able to grow taller than the window for scrolling to work.
    return Column(
               "Team Info",
               {
                   Row("Team",
                       {
                           Image("Logo").size(120, 120).bind(&Info::teamImage),
                           Column("Facts",
                                  {
                                      text("Name", 32).bind(&Info::teamNameText),
                                      Row("Country",
                                          {
                                              Image("Flag").size(48, 32).bind(&Info::countryImage),
                                              text("Country Id", 22).bind(&Info::countryText),
                                          })
                                          .spacing(8),
                                      Row("Level",
                                          {
                                              Label("_ui_select_team_level").font(22),
                                              text("Level", 22).bind(&Info::levelText),
                                          })
                                          .spacing(8),
                                      // No objective nor budget row: nothing of a
                                      // team being chosen fills them.
                                  })
                               .spacing(6)
                               .flex(1, 0),
                       })
                       .spacing(16)
                       .height(130),
                   // The starters and the staff scroll when the window is too short for both.
                   Scroll("Squad View",
                          Column("Squad",
                                 {
                                     Label("_ui_select_team_starters")
                                         .name("Starters Title")
                                         .font(24),
                                     Row("Gamers", std::move(gamers)).spacing(8),
                                     Label("_ui_select_team_staff").name("Staff Title").font(24),
                                     Row("Staff", std::move(staff)).spacing(8),
                                 })
                              .spacing(8))
                       .flex(1, 1),
               })
        .spacing(8)
        .padding(12)
        .flex(1, 1)
        .color(palette::panel)
        .with<Info>();
}

using Offers = ui::UICEOTeamOffers;
using OfferBox = ui::UICEOTeamOffersTeamBox;

// Describes one offer. The binds name fields of the OfferBox component on the root, not of the
// screen, so each copy made from this tree has its own images, texts and choice button.
Node offerBoxLayout() {
    auto text = [](const std::string& name, float font) { return Value(name, font); };
    return Column("UICEOTeamOffersTeamBox",
                  {
                      Row("Competition",
                          {
                              Image("Competition Icon").size(32, 32).bind(&OfferBox::compImage),
                              text("Competition", 20).flex(1, 0).bind(&OfferBox::compName),
                          })
                          .spacing(8),
                      Row("Team",
                          {
                              Image("Logo").size(72, 72).bind(&OfferBox::teamLogo),
                              Image("Flag").size(36, 24).bind(&OfferBox::teamCountry),
                          })
                          .spacing(8),
                      text("Name", 24).bind(&OfferBox::teamName),
                      Row("Average",
                          {
                              Label("_ui_team_offers_average").font(20),
                              text("Average", 20).bind(&OfferBox::teamAverage),
                          })
                          .spacing(8),
                      Button("_ui_team_offers_choose").name("Choose").bind(&OfferBox::selectButton),
                  })
        .spacing(6)
        .padding(10)
        .width(260)
        .color(palette::bar)
        .with<OfferBox>();
}

}  // namespace

// The offers row starts with no children. It is bound as the container and given the box as a
// template, so the number of offers is not fixed in the layout. The row keeps a height of 300, and
// the preview below takes the remaining space.
Node teamOffersLayout() {
    return Column("Body",
                  {
                      Row("Offers", {})
                          .spacing(12)
                          .height(300)
                          .bind(&Offers::teamRowcontainer)
                          .copies(&Offers::teamBoxTemplate, offerBoxLayout()),
                      selectTeamInfoLayout(),
                      Row("Buttons",
                          {
                              Space().flex(1, 0),
                              Button("_ui_select_team_next")
                                  .name("Next")
                                  .width(240)
                                  .bind(&Offers::nextButton),
                          })
                          .height(64),
                  })
        .spacing(16)
        .padding(16);
}

// Turns the typed part into a plain Node for callers that do not bind it. The preview keeps its
// Info component, but no field of a screen is tied to it here.
Node selectTeamInfoLayout() {
    return infoPart();
}

// Calls infoPart directly, not selectTeamInfoLayout, because the preview has to be bound to the
// screen's infoTeam field and that needs the typed part.
Node selectTeamLayout() {
    std::vector<Node> regions;
    // Each entry serves twice: "west_europe" names the toggle and also completes the key
    // "_ui_common_conference_west_europe". Renaming an entry therefore changes its label key too.
    // The four toggles bind to one field in the order listed. The prefix is wrapped in std::string
    // because two character pointers cannot be added.
    for (const char* region : {"west_europe", "east_europe", "asia_oceania", "america"})
        regions.push_back(Toggle(std::string("_ui_common_conference_") + region)
                              .name(region)
                              .font(22)
                              .bind(&Screen::regionToggle));
    // The region bar and the button bar have fixed heights, so the main row gets the rest. In that
    // row the chooser keeps its width of 520 and the preview stretches. The spacer between Back
    // and Next holds them at opposite ends.
    return Column("Body",
                  {
                      Row("Regions",
                          {
                              Row("Region Toggles", std::move(regions))
                                  .spacing(24)
                                  .with<Group>()
                                  .bind(&Screen::regionToggleGroup),
                              Space().flex(1, 0),
                              Value("Region", 28).bind(&Screen::regionName),
                          })
                          .height(48),
                      Row("Main", {chooserLayout(), infoPart().bind(&Screen::infoTeam)})
                          .spacing(16)
                          .flex(1, 1),
                      Row("Buttons",
                          {
                              Button("_ui_creator_back")
                                  .name("Back")
                                  .width(240)
                                  .bind(&Screen::backButton),
                              Space().flex(1, 0),
                              Button("_ui_select_team_next")
                                  .name("Next")
                                  .width(240)
                                  .bind(&Screen::nextButton),
                          })
                          .height(64),
                  })
        .spacing(16)
        .padding(16);
}

}  // namespace layout
