/*
 * Builds the node trees of the match cheat panel and the any-time panel. matchCheatsLayout stacks
 * the version, one win-power row per side and the log, and ties the widgets to fields of
 * UICheatScreenCEOMatch by member pointer. The screen's FillData works on those same fields, so a
 * binding dropped here leaves its button or text without effect there.
 */
#include "ui/debug/match/match_cheats_layouts.h"

#include "ui/debug/cheats/developer_cheats_layouts.h"
#include "ui/debug/match/ui_cheat_screen_ceo_match.h"
#include "ui/toolkit/palette.h"

namespace layout {

namespace {

using namespace toolkit;
using ui::UICheatScreenCEOMatch;

// One size and font for all step buttons keeps the two rows alike. It returns a ButtonPart, so
// that the caller can still chain a colour and a binding.
ButtonPart stepButton(const char* name, const char* key) {
    return Button(key).name(name).font(26).size(120, 56);
}

// One side's win power: its caption and the minus and plus buttons.
Node winPowerRow(const char* name, const char* key,
                 engine::Ref<engine::ui::Button> UICheatScreenCEOMatch::*minus,
                 engine::Ref<engine::ui::Button> UICheatScreenCEOMatch::*plus) {
    // The row does not know its side: the member pointers passed in decide it. Both rows reuse the
    // inner names Remove Button and Add Button, so only the row's own name tells them apart.
    return Row(name,
               {
                   Label(key).name("Caption").font(24).flex(1, 0),
                   stepButton("Remove Button", "_ui_cheats_match_minus_ten").bind(minus),
                   stepButton("Add Button", "_ui_cheats_match_plus_ten")
                       .color(palette::accent)
                       .bind(plus),
               })
        .spacing(12);
}

}  // namespace

// Each row takes the minus field first and the plus field second. Both have the same type, so a
// swapped pair would compile and reverse the buttons. The log's clipped text relies on the bottom
// alignment set in the screen's FillData to keep its newest lines visible.
Node matchCheatsLayout() {
    return Column(
               "Body",
               {
                   Value("Version", 18).height(28).bind(&UICheatScreenCEOMatch::ApplicationVersion),
                   winPowerRow("My Team", "_ui_cheats_match_my_win_power",
                               &UICheatScreenCEOMatch::removeMyIniciativaButton,
                               &UICheatScreenCEOMatch::addMyIniciativaButton),
                   winPowerRow("Rival Team", "_ui_cheats_match_rival_win_power",
                               &UICheatScreenCEOMatch::removeRivalIniciativaButton,
                               &UICheatScreenCEOMatch::addRivalIniciativaButton),
                   Label("_ui_cheats_match_log").name("Log Title").font(22).height(32),
                   Column("Log",
                          {
                              // A fixed height, so that a long log is cut rather than grown.
                              Value("Log Text", 18)
                                  .fit(engine::ui::TextFit::Clip)
                                  .height(240)
                                  .flex(1, 0)
                                  .bind(&UICheatScreenCEOMatch::scrollTextZanth),
                          })
                       .padding(10)
                       .min(640, 260)
                       .flex(1, 1)
                       .color(palette::track),
               })
        .spacing(14)
        .padding(24);
}

// Uses the shared developer tree unchanged, so a command added there appears in this panel too.
Node anyTimeCheatsLayout() {
    return developerCommandsLayout();
}

}  // namespace layout
