/*
 * Builds the widget trees of the HUD's day prompts and ties their nodes to the components that run
 * them. Each prompt function returns a tree whose root carries its component, with texts, bars,
 * icons and the button bound to that component's fields. The outermost function stacks both
 * prompts and the sponsor layout, and binds them to the holder that shows and hides them. Texts,
 * energy values and the choice of the open prompt come later, from the components' Init methods
 * and the holder.
 */
#include "ui/club/hud/hud_day_prompt_layouts.h"

#include "ui/club/sponsors/sponsor_layouts.h"

#include <utility>

#include "engine/world/animator.h"
#include "ui/layouts/club/mission_triggers.h"
#include "ui/layouts/framework/display_bars.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using EndDay = ui::UICEOHUD_PressetsEndDay;
using PlayMatch = ui::UICEOHUD_PressetsPlayMatch;
using Holder = ui::UICEOHUD_PressetsParent;

// The two meters share one stack and the same 0 to 100 range, so a value has the same length on
// both: an energy of 60 fills three fifths of either. The Animator sits on the root beside the
// component, which is why endDayAnimator is bound there and not on a child.
WidgetPart<EndDay> endDayPromptLayout() {
    // The energy to be reached under the bar that climbs to it.
    Node prompt =
        Column("End Of Day",
               {
                   Label("_ui_hud_prompt_end_day_title").font(18).color(palette::muted),
                   Value("Current Step", 26).bold().bind(&EndDay::currentTaskText),
                   Row("Energy",
                       {
                           Label("_ui_hud_prompt_energy").font(16).color(palette::muted),
                           Stack("Bars",
                                 {
                                     displayBar(Meter("Final Energy")
                                                    .height(12)
                                                    .bind(&EndDay::finalEnergySlider),
                                                0, 100),
                                     displayBar(
                                         Meter("Energy Now").height(12).bind(&EndDay::timeSlider),
                                         0, 100),
                                 })
                               .flex(1, 0),
                       })
                       .spacing(8),
               })
            .width(420)
            .padding(12, 10)
            .spacing(6)
            .color(palette::panel)
            .with<engine::Animator>()
            .with<EndDay>()
            .bind(&EndDay::endDayAnimator);
    // The node is moved into the part, so prompt must not be used after this.
    return WidgetPart<EndDay>(std::move(prompt));
}

namespace {

// The member pointers choose which PlayMatch fields the logo and the name fill, so one function
// serves both sides.
Node teamSide(const char* name, engine::Ref<engine::ui::Image> PlayMatch::*icon,
              engine::Ref<engine::ui::Text> PlayMatch::*teamName) {
    // Two sides of 150, the versus label's 60 and two gaps of 8 take 376 of the prompt's 420, so
    // there is little room to widen a side. A long name ends in an ellipsis.
    return Column(name,
                  {Image("Logo").size(64, 64).bind(icon), Value("Name", 20)
                                                              .bold()
                                                              .fit(TextFit::Ellipsis)
                                                              .textAlign(HorizontalAlign::Center)
                                                              .bind(teamName)})
        .spacing(4)
        .width(150);
}

}  // namespace

WidgetPart<PlayMatch> playMatchPromptLayout() {
    // The league name flexes between an icon and a round of fixed width, and it alone stays as the
    // title when showFriendlyTitle hides those two.
    return Column("Play Match",
                  {
                      Row("Competition",
                          {
                              Image("League Icon").size(32, 32).bind(&PlayMatch::leagueIcon),
                              Value("League", 20)
                                  .bold()
                                  .fit(TextFit::Ellipsis)
                                  .flex(1, 0)
                                  .bind(&PlayMatch::leagueName),
                              Value("Round", 18).width(130).bind(&PlayMatch::jornadaText),
                          })
                          .spacing(8),
                      Row("Teams",
                          {
                              teamSide("My Team", &PlayMatch::myTeamIcon, &PlayMatch::myTeamName),
                              Label("_ui_hud_prompt_versus").font(24).width(60),
                              teamSide("Rival Team", &PlayMatch::rivalTeamIcon,
                                       &PlayMatch::rivalTeamName),
                          })
                          .spacing(8),
                      // The first match day starts the match; a later one is played by hand.
                      ReportsObjective(ReportsObjective(Button("_ui_hud_prompt_play")
                                                            .name("Play")
                                                            .font(24)
                                                            .height(48)
                                                            .bind(&PlayMatch::playMatchButton),
                                                        DB::CEOMissionObjective::EVENT_START_MATCH),
                                       DB::CEOMissionObjective::EVENT_PRESSET_PLAY_MATCH),
                  })
        .width(420)
        .padding(12, 10)
        .spacing(8)
        .color(palette::panel)
        .with<PlayMatch>();
}

WidgetPart<Holder> dayPromptsLayout() {
    // The holder sits on the stack itself, so hiding a prompt does not disable the component that
    // must listen for the next one. Each prompt is bound twice: as the component to Init and as
    // the object to switch on and off.
    return Stack("Day Prompts",
                 {
                     StartsHidden(endDayPromptLayout()
                                      .bind(&Holder::pressetEndDay)
                                      .bind(&Holder::EndDayPressetGO)),
                     StartsHidden(playMatchPromptLayout()
                                      .bind(&Holder::pressetPlayMatch)
                                      .bind(&Holder::PlayMatchPressetGO)),
                     StartsHidden(Stack("Sponsor Event", {sponsorEventStartLayout()})
                                      .bind(&Holder::startEventPanel)),
                 })
        .with<Holder>();
}

}  // namespace layout
