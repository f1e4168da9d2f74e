/*
 * Describes the pre-season HUD as a tree of nodes, each tied by a member pointer to the HUD, to
 * one of its two cost panels or to a single salary box. Small helpers build the repeated pieces
 * (captioned amounts, line-up slots, staff rows, menu buttons), and hudPreseasonLayout puts them
 * together with the calendar strip, which is laid out elsewhere. A bind names a field of the
 * component that owns it, so the components attached along the way decide where the references go.
 * No amounts are computed here; the layout only fixes structure, sizes, bar ranges and the first
 * visibility.
 */
#include "ui/club/preseason/hud_preseason_layout.h"

#include <string>
#include <vector>

#include "ui/club/preseason/preseason_layouts.h"
#include "ui/club/preseason/ui_ceo_hud_preseason.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/layouts/club/mission_triggers.h"
#include "ui/layouts/framework/display_bars.h"
#include "ui/toolkit/palette.h"

namespace layout {

namespace {

using namespace toolkit;
using engine::ui::TextFit;
using Hud = ui::UICEOHUD_Pretemporada;
using Salaries = ui::UICEOHUD_Pretemporada_SalaryPlayers;
using SalaryBox = ui::UICEOHUD_Pretemporada_SalaryPlayers_Box;
using House = ui::UICEOHUD_Pretemporada_House;
using HudButton = engine::Ref<engine::ui::Button> Hud::*;
using Boxes = std::vector<engine::Ref<SalaryBox>> Salaries::*;
using Placeholders = std::vector<engine::Ref<engine::GameObject>> Salaries::*;

// Sets how many entries the slots contribute to mainGamers and emptyMainGamers: one box and one
// placeholder per slot, so five of each.
constexpr int kStarterBoxes = 5;
constexpr int kSubstituteBoxes = 3;

// The return type is deduced, so callers can go on chaining on the label, as the total rows do
// with flex.
auto caption(const char* key) {
    return Label(key).name("Caption").font(14).color(palette::muted);
}

// The field must be a text of the HUD itself; amounts inside the cost panels are bound by the
// panels' own builders. The three uses in the top bar have the same flex, so they share its spare
// width evenly.
Node value(const char* name, const char* key, engine::Ref<engine::ui::Text> Hud::*field) {
    return Column(name, {caption(key), Value("Amount", 24).minFont(14).bind(field)}).flex(1, 0);
}

// One slot of the line-up: the gamer's box, or its placeholder while the slot is empty.
Node salarySlot(const std::string& name, Boxes boxes, Placeholders placeholders) {
    // Both children lie in one stack, so the placeholder and the gamer's row take the same place.
    // Only the placeholder starts hidden: a slot looks filled until the two are switched. The row
    // carries its own SalaryBox, which receives the image and text binds inside it, while the row
    // and the placeholder are themselves bound to lists of the Salaries panel. Both lists gain one
    // entry per slot, so the same index in each means the same slot.
    return Stack(name, {StartsHidden(Label("_ui_ceo_preseason_empty_slot")
                                         .name("Empty")
                                         .font(14)
                                         .color(palette::muted)
                                         .bind(placeholders)),
                        Row("Gamer",
                            {Image("Position").size(24, 24).bind(&SalaryBox::naturalPositionImage),
                             Image("Portrait").size(48, 48).bind(&SalaryBox::gamerImage),
                             Value("Level", 20).width(40).bind(&SalaryBox::levelText),
                             Value("Salary", 18).flex(1, 0).bind(&SalaryBox::salaryText),
                             StartsHidden(Label("_ui_ceo_preseason_renew")
                                              .name("Renew")
                                              .font(14)
                                              .color(palette::accent)
                                              .bind(&SalaryBox::needRenewGO))})
                            .spacing(6)
                            .with<SalaryBox>()
                            .bind(boxes)})
        .min(0, 52)
        .padding(4)
        .color(palette::bar);
}

// Starters and substitutes go through the same slot builder and differ only in the pair of lists
// they are bound to. A mixed pair would still compile, since the lists have the same types, but a
// slot's box and placeholder would then land in different groups.
Node salariesPanel() {
    // The heading is the first child, so the slots follow from child 1 and "Starter 1" is the
    // second of 1 + 5 = 6 children.
    std::vector<Node> starters{Label("_ui_ceo_preseason_starters").font(18).bold()};
    for (int i = 1; i <= kStarterBoxes; ++i)
        starters.push_back(salarySlot("Starter " + std::to_string(i), &Salaries::mainGamers,
                                      &Salaries::emptyMainGamers));
    std::vector<Node> substitutes{Label("_ui_ceo_preseason_substitutes").font(18).bold()};
    for (int i = 1; i <= kSubstituteBoxes; ++i)
        substitutes.push_back(salarySlot("Substitute " + std::to_string(i),
                                         &Salaries::substituteGamers,
                                         &Salaries::emptySubstituteGamers));
    // The Salaries component sits on this column, above the slots and the total that bind to it;
    // the column itself is then bound to the HUD, which reaches the panel through that one
    // reference.
    return Column("Salaries",
                  {Label("_ui_ceo_preseason_salaries").font(22).bold(),
                   Column("Starters", std::move(starters)).spacing(4),
                   Column("Substitutes", std::move(substitutes)).spacing(4),
                   Row("Total", {caption("_ui_ceo_preseason_total_salaries").flex(1, 0),
                                 Value("Amount", 20).bind(&Salaries::totalSalaryGamers)})})
        .spacing(8)
        .flex(1, 0)
        .with<Salaries>()
        .bind(&Hud::salaryPlayersPanel);
}

// The member pointers alone decide which member of staff a row shows. maxLevel and level have the
// same type, so passing them in the wrong order compiles and swaps the two bars.
Node staffRow(const char* name, const char* key, engine::Ref<engine::ui::Image> House::*image,
              engine::Ref<engine::ui::Slider> House::*maxLevel,
              engine::Ref<engine::ui::Slider> House::*level,
              engine::Ref<engine::ui::Text> House::*salary) {
    // Both bars run from 0 to 5, so their lengths can be compared directly: a level of 3 under a
    // maximum of 4 fills three fifths below four fifths. The thinner bar is the maximum.
    return Row(name,
               {Image("Portrait").size(48, 48).bind(image),
                Column("Levels",
                       {caption(key), displayBar(Meter("Max Level").height(6).bind(maxLevel), 0, 5),
                        displayBar(Meter("Level").height(10).bind(level), 0, 5)})
                    .spacing(4)
                    .flex(1, 0),
                Value("Salary", 18).width(120).bind(salary)})
        .spacing(8)
        .padding(4)
        .color(palette::bar);
}

// Rent and total are plain amounts without bars, so they skip staffRow. Every bind inside goes to
// the House component on this column, and only the column is bound to the HUD.
Node housePanel() {
    using H = House;
    return Column("House", {Label("_ui_ceo_preseason_house").font(22).bold(),
                            staffRow("Coach", "_ui_ceo_preseason_coach", &H::coachImage,
                                     &H::maxLevelCoach, &H::currentLevelCoach, &H::salaryCoach),
                            staffRow("Psychologist", "_ui_ceo_preseason_psychologist",
                                     &H::psychologistImage, &H::maxLevelPsychologist,
                                     &H::currentLevelPsychologist, &H::salaryPsychologist),
                            staffRow("Public Relations", "_ui_ceo_preseason_public_relations",
                                     &H::publicRelationsImage, &H::maxLevelPublicRelations,
                                     &H::currentLevelPublicRelations, &H::salaryPublicRelations),
                            Row("Rent", {caption("_ui_ceo_preseason_rent").flex(1, 0),
                                         Value("Amount", 20).bind(&H::rentText)}),
                            Row("Total", {caption("_ui_ceo_preseason_total_house").flex(1, 0),
                                          Value("Amount", 20).bind(&H::totalText)})})
        .spacing(8)
        .flex(1, 0)
        .with<House>()
        .bind(&Hud::houseExpensesPanel);
}

// The name gets a suffix, so "Play" becomes "Play Button"; code that looks a node up by name needs
// the full form. Long captions may shrink from 22 down to 12 before they run out of room.
Node menuButton(const char* name, const char* captionKey, HudButton button) {
    return toolkit::Button(captionKey)
        .name(std::string(name) + " Button")
        .font(22)
        .minFont(12)
        .width(150)
        .flex(1, 0)
        .bind(button);
}

}  // namespace

// The tree attaches no HUD component of its own, so the binds to Hud count on one being present
// where it is built. The calendar brings its own components and needs nothing from the HUD. Stop
// starts hidden beside Play, so the menu opens with time standing still. Play, Market and Players
// are wrapped to report a mission objective; replacing one of them without its wrapper would leave
// that objective unreported.
Node hudPreseasonLayout() {
    return Column(
        "Body",
        {Row("Top Bar",
             {Image("Shield").size(64, 64).bind(&Hud::teamIcon),
              value("Money", "_ui_hud_money", &Hud::teamMoneyText),
              value("Level", "_ui_ceo_preseason_team_level", &Hud::teamLevelText),
              value("Expenses", "_ui_ceo_preseason_total_expenses", &Hud::totalExpensesText)})
             .spacing(24)
             .height(96)
             .padding(24, 12)
             .color(palette::bar),
         Column("Pre-season",
                {preseasonCalendarLayout(),
                 Row("Time",
                     {displayBar(Meter("Time Bar").height(12).flex(1, 0).bind(&Hud::timeBarSlider),
                                 0, 13),
                      Value("Hint", 16).minFont(12).width(540).bind(&Hud::nextDayText)})
                     .spacing(12)})
             .spacing(8)
             .padding(24, 8),
         Row("Costs", {salariesPanel(), housePanel()}).spacing(24).padding(24).flex(1, 1),
         Row("Bottom Menu",
             {Row("Buttons",
                  {// Time runs once the player has looked over the preseason panel.
                   ReportsObjective(menuButton("Play", "_ui_hud_time_play", &Hud::playTimeButton),
                                    DB::CEOMissionObjective::EVENT_BUTTON_PRESEASON_HUD),
                   StartsHidden(menuButton("Stop", "_ui_hud_time_pause", &Hud::stopTimeButton)),
                   menuButton("Team", "_ui_hud_menu_team", &Hud::teamButton),
                   ReportsObjective(
                       menuButton("Market", "_ui_hud_menu_market", &Hud::fichajesButton),
                       DB::CEOMissionObjective::EVENT_BUTTON_MARKET_SELECTED),
                   menuButton("Web", "_ui_hud_menu_web", &Hud::competitionButton),
                   menuButton("League", "_ui_ceo_preseason_menu_league", &Hud::currentLeagueButton),
                   menuButton("House", "_ui_hud_menu_structures", &Hud::changeHouseButton),
                   ReportsObjective(
                       menuButton("Players", "_ui_hud_menu_players", &Hud::lineupButton),
                       DB::CEOMissionObjective::EVENT_BUTTON_LINEUP_SELECTED),
                   menuButton("Pause", "_ui_hud_menu_pause", &Hud::pauseButton)})
                  .spacing(8)
                  .flex(1, 0)
                  .with<ui::ConsolePadNavigation>()})
             .height(96)
             .padding(24, 12)
             .color(palette::bar)});
}

}  // namespace layout
