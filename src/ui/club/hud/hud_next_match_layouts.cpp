/*
 * Builds the widget trees for the next-match box and the two panels, and binds their nodes to the
 * components' public members. The box's tree contains the scouting tree, while the training tree
 * stands on its own. What is hidden at the start matches the components' state before Init, when
 * no fact is known. Texts that depend on the match are left as Value nodes for the components to
 * fill, and fixed captions are given by their localization keys.
 */
#include "ui/club/hud/hud_next_match_layouts.h"

#include <string>
#include <utility>

#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::TextFit;
using Box = ui::UICEOHUDNextMatchInfo;
using Scouting = ui::UICEOHUDNextMatchScoutingInfo;
using Training = ui::UICEOHUDNextMatchTrainingInfo;

namespace {

using GoField = engine::Ref<engine::GameObject> Scouting::*;

// One fact of the scouting panel: its name, then the unknown mark or the revealed value, with
// the reveal's flash over them.
Node scoutingFact(const char* name, const char* captionKey, GoField empty, GoField filled,
                  GoField animation, engine::Ref<engine::ui::Text> Scouting::*value) {
    // A null value means the fact has no number to show, as with the tactic, so a fixed caption
    // takes its place. The binding is skipped as well, since there is no member to bind to.
    Node shown = value ? Node(Value("Value", 18).bold().bind(value))
                       : Node(Label("_ui_hud_next_match_scouted").font(16));
    // The three children of the Reveal stack share one spot, so swapping them moves nothing around
    // them, and the set height keeps the row steady. Empty starts visible, while Filled and Flash
    // start hidden until the component switches them on. The question marks are the same in every
    // language and so bypass localization.
    return Column(name,
                  {
                      Label(captionKey).font(14).color(palette::muted),
                      Stack("Reveal",
                            {
                                Stack("Empty", {Label("???").unlocalized().font(18)}).bind(empty),
                                StartsHidden(Stack("Filled", {std::move(shown)}).bind(filled)),
                                StartsHidden(Stack("Flash", {})
                                                 .color(engine::Color{1, 1, 1, 0.25f})
                                                 .bind(animation)),
                            })
                          .height(26),
                  })
        .spacing(2)
        .flex(1, 0);
}

// The button that opens the next match's information, as wide as its caption.
ButtonPart matchInfoButton() {
    // Left unbound here because each panel has its own matchInfoButton member; the caller adds the
    // binding, and the panel's Init attaches the click.
    return Button("_ui_hud_next_match_info").name("Match Info").font(16).height(36);
}

}  // namespace

// The member pointers passed for each fact have to agree with the component's fact table; a
// mismatch would compile, as the object members all share one type, but would switch the wrong
// widget.
WidgetPart<Scouting> nextMatchScoutingLayout() {
    // The three facts share the width left over by the button equally. The training fact's flash
    // is bound to heroesAnimationGO, the member that the fact table uses for it. The tactic column
    // carries a tag so that it can be found by that name, and it passes nullptr because it has no
    // value text.
    return Row("Scouting",
               {
                   scoutingFact("Initiative", "_ui_hud_next_match_initiative",
                                &Scouting::iniciativeEmpty, &Scouting::iniciativeFilled,
                                &Scouting::iniciativeAnimationGO, &Scouting::iniciativeLevel),
                   scoutingFact("Training", "_ui_hud_next_match_training", &Scouting::trainingEmpty,
                                &Scouting::trainingFilled, &Scouting::heroesAnimationGO,
                                &Scouting::trainingLevel),
                   tagged(
                       scoutingFact("Tactic", "_ui_hud_next_match_tactic", &Scouting::tacticEmpty,
                                    &Scouting::tacticFilled, &Scouting::tacticAnimationGO, nullptr),
                       "TUTORIAL_RIVAL_TACTIC"),
                   matchInfoButton().bind(&Scouting::matchInfoButton),
               })
        .spacing(8)
        .with<Scouting>();
}

// A panel with its own background and padding, unlike the scouting row, which sits inside the box
// and uses the box's.
WidgetPart<Training> nextMatchTrainingLayout() {
    // The level has a fixed width, so a change from one digit to two doesn't shift the button.
    return Row("Training Info",
               {
                   Label("_ui_hud_next_match_training").font(16).color(palette::muted),
                   Value("Training Level", 20).bold().width(40).bind(&Training::trainingLevelText),
                   matchInfoButton().bind(&Training::matchInfoButton),
               })
        .spacing(8)
        .padding(8, 6)
        .color(palette::panel)
        .with<Training>();
}

// The nesting decides what the component can hide as a group: leagueInfoGO covers only the icon
// and competition name, so season and round are bound as separate texts.
WidgetPart<Box> nextMatchInfoLayout() {
    // This binding is what lets the box's Init reach the scouting panel. Without it the panel
    // would never be initialised from there and, as it registers its listeners in Init, would not
    // react to events either.
    Node scouting = nextMatchScoutingLayout().bind(&Box::scoutingInfo);
    // A long competition name is cut with an ellipsis instead of widening the box. In the
    // Preparation row the grade and the no-scouting mark both stretch, but the component keeps
    // only one of them active, so whichever is shown gets the full width. The mark starts hidden,
    // leaving the grade's place visible until the first refresh.
    return Column(
               "Next Match",
               {
                   Row("Competition",
                       {
                           Image("Competition Icon").size(32, 32).bind(&Box::tournamentIconImage),
                           Value("Competition", 20)
                               .bold()
                               .fit(TextFit::Ellipsis)
                               .flex(1, 0)
                               .bind(&Box::competitionNameText),
                       })
                       .spacing(8)
                       .bind(&Box::leagueInfoGO),
                   Row("Season And Round", {Value("Season", 16).flex(1, 0).bind(&Box::seasonText),
                                            Value("Round", 16).flex(1, 0).bind(&Box::jornadaText)})
                       .spacing(8),
                   Row("Rival",
                       {
                           Label("_ui_hud_next_match_rival_place").font(16).color(palette::muted),
                           Value("Rival Place", 18).width(40).bind(&Box::rivalPosInLeague),
                           Label("_ui_hud_next_match_rival_points").font(16).color(palette::muted),
                           Value("Rival Points", 18).width(50).bind(&Box::rivalPointsInLeague),
                       })
                       .spacing(6),
                   Row("Countdown",
                       {Label("_ui_hud_next_match_in").font(16).color(palette::muted),
                        Value("Time Left", 20).bold().flex(1, 0).bind(&Box::remainingTimeNumber)})
                       .spacing(6),
                   Row("Preparation",
                       {
                           Value("Preparation", 18).flex(1, 0).bind(&Box::matchPreparationText),
                           StartsHidden(Stack("No Scouting",
                                              {Label("_ui_hud_next_match_no_scouting").font(16)})
                                            .flex(1, 0)
                                            .bind(&Box::matchPreparationNoScoutingGO)),
                       }),
                   std::move(scouting),
               })
        // Wide enough for the scouting facts' captions and the button's in every language.
        .width(440)
        .padding(10, 8)
        .spacing(4)
        .color(palette::panel)
        .tag("TUTORIAL_HUD_NEXT_MATCH")
        .with<Box>();
}

}  // namespace layout
