/*
 * Builds the club HUD as a tree of layout nodes that holds sizes, captions and bindings but no
 * game values. Small helpers make the parts, such as a value box, a menu button or the day bar,
 * and hudLayout nests them into three bands: values and time above, the play area between, the
 * menu below. Binds to Hud fields hand parts to the HUD itself, while binds to a box's own fields
 * stay within that box's component. The finished tree goes last to the mission triggers, which
 * pick their targets by node name, so names are part of the contract here.
 */
#include "ui/club/hud/hud_layout.h"

#include <map>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/animator.h"
#include "engine/ui/graphic.h"
#include "input/pad_buttons.h"
#include "ui/club/hud/hud_bonus_panel.h"
#include "ui/club/hud/hud_cookies.h"
#include "ui/club/hud/hud_day_prompt_layouts.h"
#include "ui/club/hud/hud_day_prompts.h"
#include "ui/club/hud/hud_lineup_layouts.h"
#include "ui/club/hud/hud_mails.h"
#include "ui/club/hud/hud_message_layouts.h"
#include "ui/club/hud/hud_next_match.h"
#include "ui/club/hud/hud_next_match_layouts.h"
#include "ui/club/hud/hud_notifications.h"
#include "ui/club/hud/hud_pad_glyphs.h"
#include "ui/club/hud/hud_team_group.h"
#include "ui/club/hud/hud_team_info.h"
#include "ui/club/hud/hud_team_info_layouts.h"
#include "ui/club/hud/hud_time_bar.h"
#include "ui/club/hud/hud_value_boxes.h"
#include "ui/club/hud/ui_ceo_hud.h"
#include "ui/console/console_pad_directional.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/layouts/club/mission_triggers.h"
#include "ui/layouts/framework/display_bars.h"
#include "ui/layouts/framework/widget_layouts.h"
#include "ui/toolkit/palette.h"

namespace layout {

namespace {

using namespace toolkit;

using Hud = ui::UICEOHUD;
using Look = ui::UICEOHUDBottomButton;
using Button = engine::Ref<engine::ui::Button> Hud::*;
using ButtonLook = engine::Ref<Look> Hud::*;

// The tag of the bottom-menu button that the tutorial's tips point at.
const char* menuTipTag(const std::string& name) {
    // The keys are the bare names that hudLayout passes to menuButton, so a button renamed there
    // needs its key renamed here too. The map is built once, on the first call, and its values are
    // string literals, so the returned pointer stays valid for the life of the program.
    static const std::map<std::string, const char*> tags{
        {"Team", "TUTORIAL_HUD_TEAM"},       {"Team Economy", "TUTORIAL_HUD_ECONOMY"},
        {"Diets", "TUTORIAL_HUD_DIETS"},     {"Structures", "TUTORIAL_HUD_HOUSES"},
        {"Market", "TUTORIAL_HUD_MARKET"},   {"Calendar", "TUTORIAL_HUD_CALENDAR"},
        {"Web", "TUTORIAL_HUD_WEB"},         {"Players", "TUTORIAL_HUD_LINEUP"},
        {"Tactics", "TUTORIAL_HUD_STRATEGY"}};
    // A name without a tip is no error: "Team" gives "TUTORIAL_HUD_TEAM", while a name not in the
    // map gives "Untagged" and the button works without a tag of its own.
    auto found = tags.find(name);
    return found == tags.end() ? "Untagged" : found->second;
}

// A bottom-menu button with its look: a thin bar under the caption shows while its screen is
// open.
Node menuButton(const char* name, const char* captionKey, Button button, ButtonLook look) {
    // The node is named with " Button" added, so "Team" becomes "Team Button", the form the
    // mission triggers at the end of hudLayout ask for, while the tag is looked up by the bare
    // name. One object carries the button, its animator and its look, and two HUD fields point at
    // it, one typed as button and one as look. The pause button in hudLayout is made without this
    // helper, so it has no look and no line for an open screen.
    return withLockedReason(
        toolkit::Button(captionKey)
            .name(std::string(name) + " Button")
            .tag(menuTipTag(name))
            .font(24)
            .minFont(12)
            .width(150)
            .flex(1, 0)
            .with<engine::ui::Animator>()
            .with<Look>()
            .bind(&Look::button)
            .bind(&Look::buttonAnimator)
            .bind(button)
            .bind(look)
            // The open screen's button: a line along its foot, clear of its caption.
            .contains({StartsHidden(Image("Selected")
                                        .height(4)
                                        .anchor(Edge::Bottom)
                                        .color(palette::accent)
                                        .bind(&Look::selectedImage))}));
}

// A speed button as wide as its caption and what it holds beside it (the fast button's speed),
// and never narrower than the others.
ButtonPart timeButton(const char* name, const char* captionKey, Button button) {
    // There is no fixed width here, unlike in menuButton: the 110 is only a floor, and the button
    // grows with the glyph and text put into it. A fixed width would squeeze the fast button,
    // which holds more than the other two. The name is used as given, without " Button" added, and
    // the end-of-day trigger relies on that for "Fast".
    return toolkit::Button(captionKey)
        .name(name)
        .font(24)
        .minFont(14)
        .min(110, -1)
        .spacing(6)
        .bind(button);
}

// A value of the top bar: its caption over its value, its share of the bar shrinking with
// narrow screens.
Node caption(const char* key) {
    // Every caption made here has the same node name, so none of them can be singled out by it; a
    // part that a trigger has to find needs a name of its own.
    return Label(key).name("Caption").font(14).color(palette::muted);
}

// Binding works on two levels, and the other three value boxes repeat the pattern. The inner texts
// bind to fields of Box, which .with puts on the column, and the column's last bind hands that Box
// to the HUD. The type given to .with therefore has to be the one that owns the inner fields.
Node moneyBox() {
    using Box = ui::UICEOHUD_Money;
    // The four value boxes ask for 200 + 300 + 160 + 220 = 880 in width, and the three gaps of 24
    // between them bring the row to 952 before flexing shares out what is left. Widening one box
    // takes room from the others on narrow screens.
    return Column("Money",
                  {caption("_ui_hud_money"), Value("Amount", 26).minFont(14).bind(&Box::moneyText)})
        .width(200)
        .flex(1, 0)
        .tag("TUTORIAL_HUD_MONEY")
        .with<Box>()
        .bind(&Hud::moneyBox);
}

Node followersBox() {
    using Box = ui::UICEOHUD_Followers;
    // The fame bar runs from 0 to 1, so it takes a share and not a count or a percentage: halfway
    // to the next mark is 0.5, and 50 would simply show as full. The cap advice takes part in the
    // column only once it is shown.
    return Column("Followers",
                  // The fame level's name under its own caption, so that the lowest level's
                  // name reads as a level and not as a count nobody knows.
                  {Row("Numbers", {caption("_ui_hud_followers"),
                                   Value("Number", 20).minFont(12).bind(&Box::followersNumber),
                                   Space().flex(1, 0), caption("_ui_hud_fame_level"),
                                   Value("Fame", 14)
                                       .minFont(10)
                                       .fit(engine::ui::TextFit::BestFit)
                                       .bind(&Box::followersText)})
                       .spacing(6),
                   displayBar(Meter("Fame Bar").height(8).flex(1, 0).bind(&Box::fameSlider), 0, 1),
                   StartsHidden(Label("_ui_hud_followers_cap")
                                    .name("Cap Advice")
                                    .font(12)
                                    .color(palette::accent)
                                    .bind(&Box::followersMaxAdvise))})
        .width(300)
        .flex(1, 0)
        .tag("TUTORIAL_HUD_FOLLOWERS")
        .with<Box>()
        .bind(&Hud::followersBox);
}

Node leagueBox() {
    using Box = ui::UICEOHUD_LeagueInfo;
    // Neither this box nor the sponsor box carries a tutorial tag, unlike money and followers, so
    // a tip that looks for its target by tag has nothing to point at here until one is added.
    return Row("League", {Column("Place", {caption("_ui_hud_league_place"),
                                           Value("Place Value", 24).bind(&Box::posValue)}),
                          Column("Points", {caption("_ui_hud_league_points"),
                                            Value("Points Value", 24).bind(&Box::scoreValue)})})
        .spacing(12)
        .width(160)
        .flex(1, 0)
        .with<Box>()
        .bind(&Hud::leaguePanel);
}

Node sponsorBox() {
    using Box = ui::UICEOHUD_SponsorInfo;
    // The done mark shares the heading's row and its font size of 14 with the caption, so showing
    // it does not push the objective down by a line. A long objective is cut with an ellipsis
    // instead of widening the box.
    return Column("Sponsor", {Row("Heading", {caption("_ui_hud_sponsor_objective"),
                                              StartsHidden(Label("_ui_hud_sponsor_done")
                                                               .name("Done")
                                                               .font(14)
                                                               .color(palette::accent)
                                                               .bind(&Box::objectiveDoneGO))})
                                  .spacing(6),
                              Value("Objective", 16)
                                  .minFont(10)
                                  .fit(engine::ui::TextFit::Ellipsis)
                                  .bind(&Box::objectiveTitle)})
        .width(220)
        .flex(1, 0)
        .with<Box>()
        .bind(&Hud::sponsorPanel);
}

// A day-bar slider that shows only its knob, in the accent colour.
Node knobOnly(Node slider) {
    // The colours are set in a binding because the track, fill and handle are objects of the built
    // slider and not nodes of this tree. The function pushed here receives the real object, so it
    // can search its children.
    slider.bindings.push_back([](engine::GameObject& object) {
        // Only the alpha goes to zero. The images stay in place, so the slider keeps the parts it
        // moves and sizes, and they merely stop being drawn.
        if (auto* track = object.getComponent<engine::ui::Image>()) track->color.a = 0;
        if (engine::Transform* fill = object.transform().find("Fill"))
            if (auto* image = fill->gameObject().getComponent<engine::ui::Image>())
                image->color.a = 0;
        // The path is relative to the slider and must match the names of the meter widget's
        // children. If one is renamed, the lookup finds nothing and the knob just keeps its
        // default colour.
        if (engine::Transform* knob = object.transform().find("Handle Area/Handle"))
            if (auto* image = knob->gameObject().getComponent<engine::ui::Image>())
                image->color = palette::accent;
        // The binding reports success even when a part was not found, so a missing fill or knob
        // does not count as a failed bind.
        return true;
    });
    return slider;
}

// The working day from 10:00 to 22:00: the hour cursor, and over it the marker of today's
// match or sponsor event.
Node dayBar() {
    using Bar = ui::UICEOHUD_TimeBar;
    // Both sliders span the same 10 to 22 in the same stack, so equal hours land on the same spot:
    // 16:00 sits at (16 - 10) / 12, halfway along, on either one. Changing one range alone would
    // shift the marker against the clock. The marker lies over the cursor, which stays visible
    // only because knobOnly clears the marker's track and fill. The event slider and its object
    // are bound to the same node, so hiding that object hides the whole marker.
    return Stack("Day Bar",
                 {displayBar(Meter("Hour Cursor").height(8).bind(&Bar::timeSlider), 10, 22),
                  StartsHidden(knobOnly(displayBar(
                      Meter("Event Marker").height(8).bind(&Bar::eventSlider).bind(&Bar::eventGO),
                      10, 22)))})
        .height(8)
        .with<Bar>();
}

Node timeControls() {
    // The clock has a fixed width of 300 and no flex, so a longer date is cut with an ellipsis and
    // does not push the buttons about while time runs. Play and Pause show the glyph of one and
    // the same pad action, and Fast has a different one. The field timeControlPlayImage holds the
    // separate "Paused" mark, not a picture on the play button.
    return Row("Time Controls",
               {
                   Column(
                       "Clock",
                       {Value("Date", 24).fit(engine::ui::TextFit::Ellipsis).bind(&Hud::dateText),
                        Value("Hour", 20).bind(&Hud::hourText), dayBar()})
                       .spacing(4)
                       .width(300),
                   StartsHidden(Image("Paused")
                                    .size(16, 16)
                                    .color(palette::accent)
                                    .bind(&Hud::timeControlPlayImage)),
                   timeButton("Play", "_ui_hud_time_play", &Hud::timeControlPlayButton)
                       .contains(
                           {hudPadGlyph(Image("Play Glyph").size(24, 24).bind(&Hud::PlayPadImage),
                                        input::ButtonsShortcuts::Gui_Action_01)}),
                   timeButton("Pause", "_ui_hud_time_pause", &Hud::timeControlPauseButton)
                       .contains(
                           {hudPadGlyph(Image("Pause Glyph").size(24, 24).bind(&Hud::PausePadImage),
                                        input::ButtonsShortcuts::Gui_Action_01)}),
                   timeButton("Fast", "_ui_hud_time_fast", &Hud::timeControlFastButton)
                       .contains(
                           {hudPadGlyph(Image("Fast Glyph").size(24, 24).bind(&Hud::SpeedPadImage),
                                        input::ButtonsShortcuts::Gui_Continue),
                            // A line along the button's foot, clear of its caption.
                            StartsHidden(Image("Fast On")
                                             .height(4)
                                             .anchor(Edge::Bottom)
                                             .color(palette::accent)
                                             .bind(&Hud::timeControlFastImage)),
                            Label("_ui_hud_time_normal")
                                .name("Fast Text")
                                .font(14)
                                .color(palette::muted)
                                .bind(&Hud::timeControlFastText)}),
               })
        .spacing(12)
        .tag("TUTORIAL_HUD_TIME");
}

}  // namespace

// Children appear in the order listed. The two bars are fixed at 96 each, 192 together, and the
// play area flexes in both directions to take the height that remains. Inside its columns an empty
// Space with vertical flex pushes what follows to the bottom: the cookie toasts on the left, the
// prompts and the line-up in the middle. The prompts are centred by equal spaces on both sides.
// The line-up row and the bottom buttons each get their own pad navigation, so they are two
// separate groups for the pad.
Node hudLayout() {
    // The two bars, and between them the message parts: the manager's corner with the club's
    // competitions over the cookie toasts on the left, the club's team and the next rival over
    // the line-up in the middle, the notification cards on the right. The middle also holds the
    // next match, and the day prompts above the line-up.
    Node hud = Column(
        "Body",
        {
            Row("Top Bar",
                {
                    Row("Values",
                        {
                            moneyBox(),
                            followersBox(),
                            leagueBox(),
                            sponsorBox(),
                        })
                        .spacing(24)
                        .flex(1, 0),
                    timeControls(),
                })
                .height(96)
                .padding(24, 12)
                .color(palette::bar),
            Row("Play Area",
                {
                    Column("Left Side",
                           {
                               // The mail toast shows under the mail box.
                               Column("Manager Corner",
                                      {Node(ceoMailsLayout().bind(&Hud::ceoMailsBox)),
                                       mailAlertLayout(), bonusPanelLayout().bind(&Hud::bonusPanel),
                                       teamCompetitionsLayout(2).bind(&Hud::competitionsBox)})
                                   .spacing(12),
                               Space().flex(0, 1),
                               Stack("Cookie Toasts", {cookiesPanelLayout().bind(&Hud::cookies)}),
                           }),
                    Column(
                        "Middle",
                        {
                            Row("Team Boxes", {teamInfoLayout(false).bind(&Hud::teamInfoBox),
                                               teamInfoLayout(true).bind(&Hud::rivalTeamBox)})
                                .spacing(16),
                            Row("Match Boxes", {nextMatchInfoLayout().bind(&Hud::nextMatchBox)}),
                            Space().flex(0, 1),
                            Row("Prompts",
                                {Space().flex(1, 0), dayPromptsLayout().bind(&Hud::pressetsParent),
                                 Space().flex(1, 0)}),
                            Row("Line-up",
                                {teamGroupLayout().flex(1, 0).with<ui::ConsolePadNavigation>().bind(
                                    &Hud::teamGroup)}),
                        })
                        .spacing(12)
                        .flex(1, 0),
                    Stack("Notification Column",
                          {notificationsLayout().with<ui::ConsolePadDirectional>().bind(
                              &Hud::notifications)}),
                })
                .padding(24)
                .spacing(24)
                .flex(1, 1),
            Row("Bottom Menu",
                {
                    Row("Buttons",
                        {
                            menuButton("Team", "_ui_hud_menu_team", &Hud::teamButton,
                                       &Hud::teamUIButton),
                            menuButton("Team Economy", "_ui_hud_menu_economy",
                                       &Hud::teamEconomyButton, &Hud::teamEconomyUIButton),
                            menuButton("Diets", "_ui_hud_menu_diets", &Hud::dietsButton,
                                       &Hud::dietsUIButton),
                            menuButton("Structures", "_ui_hud_menu_structures",
                                       &Hud::structuresButton, &Hud::structuresUIButton),
                            menuButton("Market", "_ui_hud_menu_market", &Hud::mercadoButton,
                                       &Hud::mercadoUIButton),
                            menuButton("Calendar", "_ui_hud_menu_calendar", &Hud::calendarButton,
                                       &Hud::calendarUIButton),
                            menuButton("Web", "_ui_hud_menu_web", &Hud::webButton,
                                       &Hud::webUIButton),
                            menuButton("Players", "_ui_hud_menu_players", &Hud::playersButton,
                                       &Hud::playersUIButton),
                            menuButton("Tactics", "_ui_hud_menu_tactics", &Hud::tacticsButton,
                                       &Hud::tacticsUIButton),
                            toolkit::Button("_ui_hud_menu_pause")
                                .name("Pause Button")
                                .font(24)
                                .minFont(12)
                                .width(150)
                                .flex(1, 0)
                                .bind(&Hud::pauseButton),
                        })
                        .spacing(8)
                        .flex(1, 0)
                        .with<ui::ConsolePadNavigation>()
                        .bind(&Hud::_bottomBarConsolePad),
                })
                .height(96)
                .padding(24, 12)
                .color(palette::bar),
        });
    using Objective = DB::CEOMissionObjective;
    // These calls come after the whole tree is built, because they look for nodes inside it.
    // "Tactics Button" is the name menuButton makes from "Tactics"; the objective and the tutorial
    // tag both speak of strategy for the same button.
    ReportObjectiveAt(hud, "Tactics Button", Objective::EVENT_OPEN_STRATEGY);
    // The button named "Players" is the one that stands for the line-up, in this objective as well
    // as in its tag "TUTORIAL_HUD_LINEUP".
    ReportObjectiveAt(hud, "Players Button", Objective::EVENT_BUTTON_LINEUP_SELECTED);
    ReportObjectiveAt(hud, "Market Button", Objective::EVENT_BUTTON_MARKET_SELECTED);
    // Houses in the objective and in the tutorial tag mean the button named "Structures", so a
    // search for one word misses the other.
    ReportObjectiveAt(hud, "Structures Button", Objective::EVENT_BUTTON_HOUSES_SELECTED);
    // The manager's points are spent on the profile the manager's corner opens.
    ReportObjectiveAt(hud, "Profile Button", Objective::EVENT_BONUS_ASSIGNED);
    // The end-of-day tip points at the time controls: fast time runs the day out.
    ReportObjectiveAt(hud, "Fast", Objective::EVENT_END_DAY);
    // Both boxes of the next match open its information.
    StartMissionAt(hud, "Match Info", DB::CEOMissions::TASK_INFO_MATCH);
    // The club screen's staff tab and the clubs' relations have missions of their own.
    StartMissionAt(hud, "Team Button", DB::CEOMissions::EMPLOYEES_TAB);
    // StartMissionAt takes a value of CEOMissions, whereas ReportObjectiveAt takes one of
    // CEOMissionObjective; the two sets are not interchangeable, and a button may need either
    // kind.
    StartMissionAt(hud, "Web Button", DB::CEOMissions::TASK_RELATION_TEAMS_TAB);
    return hud;
}

}  // namespace layout
