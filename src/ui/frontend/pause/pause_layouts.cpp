/*
 * Builds the node trees of the pause screen, its options screen and the match pause screen, using
 * one button helper for a common look. Controls are bound by pointer to member to UIPause,
 * UIPause_Options and UIMatch_Pause. Those components are not attached here, so the object that
 * receives a tree has to provide the matching one; only the save-as panel brings its own component
 * along.
 */
#include "ui/frontend/pause/pause_layouts.h"

#include "ui/frontend/main_menu.h"
#include "ui/frontend/options/options_layouts.h"
#include "ui/frontend/pause/ui_match_pause.h"
#include "ui/frontend/pause/ui_pause.h"
#include "ui/frontend/pause/ui_pause_options.h"
#include "ui/toolkit/palette.h"

namespace layout {

namespace {

using namespace toolkit;
using ui::UIMatch_Pause;
using ui::UIPause;
using ui::UIPause_Options;
using SaveAs = ui::UIPause_SaveAs;

// Sets no width: buttons in a column leave it to the column, and those in the save-as row add flex
// to share the row equally.
ButtonPart pauseButton(const char* name, const char* key) {
    return Button(key).name(name).font(30).height(68);
}

// Two owners meet here: the input field and both buttons bind to the SaveAs component on this
// column, while the column itself binds to UIPause. The bind to UIPause::saveAsPanel therefore
// belongs on the outer node, after with.
Node saveAsPanel() {
    return Column("Save As Panel",
                  {
                      Label("_ui_pausemenu_saveas_title").name("Title").font(30).height(48),
                      InputField("_ui_pausemenu_saveas_placeholder")
                          .name("Name Input Field")
                          .height(64)
                          .bind(&SaveAs::nameInputField),
                      Row("Buttons",
                          {
                              pauseButton("Back Button", "_ui_pausemenu_saveas_back")
                                  .flex(1, 0)
                                  .bind(&SaveAs::backButton),
                              pauseButton("Save Button", "_ui_pausemenu_saveas_save")
                                  .flex(1, 0)
                                  .color(palette::accent)
                                  .bind(&SaveAs::saveButton),
                          })
                          .spacing(16),
                  })
        .padding(24)
        .spacing(16)
        .color(palette::panel)
        .with<SaveAs>()
        .bind(&UIPause::saveAsPanel);
}

}  // namespace

// A stack, so the save-as panel shares the area of the buttons instead of being placed below them.
// "Buttons" and "Save Button" each occur twice in this tree, so a search by name alone is
// ambiguous; the bound fields are not. The five buttons with their gaps take 5 * 68 + 4 * 14 = 396
// in height.
Node pauseLayout() {
    return Stack(
        "Body",
        {
            Column("Buttons",
                   {
                       pauseButton("Continue Button", "_ui_pausemenu_continue")
                           .color(palette::accent)
                           .bind(&UIPause::continueButton),
                       pauseButton("Save Button", "_ui_pausemenu_save").bind(&UIPause::saveButton),
                       pauseButton("Save As Button", "_ui_pausemenu_saveas")
                           .bind(&UIPause::saveAsButton),
                       pauseButton("Options Button", "_ui_pausemenu_options")
                           .bind(&UIPause::optionsbutton),
                       pauseButton("Exit Button", "_ui_pausemenu_exit").bind(&UIPause::exitButton),
                   })
                .spacing(14),
            saveAsPanel(),
        });
}

// Passing true binds the shared options panel to UIPause_Options and lets it take the height left
// over by the exit button, 68, and the gap of 16.
Node pauseOptionsLayout() {
    return Column("Body",
                  {
                      optionsPanel(true),
                      pauseButton("Exit Button", "_ui_pausemenu_options_close")
                          .color(palette::accent)
                          .bind(&UIPause_Options::exitbutton),
                  })
        .spacing(16);
}

// No save or options entries here, so a plain column is enough: 3 * 68 + 2 * 14 = 232 in height.
Node matchPauseLayout() {
    return Column("Body",
                  {
                      pauseButton("Continue Button", "_ui_pausemenu_continue")
                          .color(palette::accent)
                          .bind(&UIMatch_Pause::continueButton),
                      pauseButton("Auto Resolve Button", "_ui_pausemenu_autoresolve")
                          .bind(&UIMatch_Pause::autoresolveButton),
                      pauseButton("Exit Button", "_ui_pausemenu_exit")
                          .bind(&UIMatch_Pause::exitButton),
                  })
        .spacing(14);
}

}  // namespace layout
