#include "engine/ui/selectable.h"
#include "preview/preview_club.h"
#include "preview/preview_match.h"
#include "preview/screen_previews.h"
#include "ui/club/dayflow/ui_ceo_tutorial_match.h"
#include "ui/club/prematch/ui_ceo_prematch_buttons.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {
namespace {

// Game time the first step takes to type its speech.
constexpr float kFirstStepSeconds = 2.0f;

// The walk-through of the first match as the pre-match's play opens it, on its first step once
// the player has pressed Next: the speech typed and its continue button shown.
void showTutorialMatch(ui::GameMode_GUIManager& manager, const layout::ScreenType& type) {
    match::CEOMatchDataPtr data = setPreviewLeagueMatch();
    ui::FirstMatchLineUp lineUp = ui::UICEOPrematchButtons::firstMatchLineUp(data.get());
    manager.ShowGUI(type.type);
    ui::CanvasLoader* loader = manager.GetGUI(type.type);
    auto* screen = dynamic_cast<ui::UICEOTutorialMatch*>(loader ? loader->screen.get() : nullptr);
    if (!screen) return;
    screen->Init(lineUp.myGamers, lineUp.myHeroes, lineUp.rivalGamers, lineUp.rivalHeroes,
                 lineUp.myInitiative, lineUp.rivalInitiative);
    if (screen->nextStepButton) screen->nextStepButton->onClick.invoke();
    engine::Ref<ui::UICEOTutorialMatch> shown(screen);
    playUntil(
        [shown] {
            return shown && shown->talkingContinueButton &&
                   shown->talkingContinueButton->gameObject().activeSelf();
        },
        kFirstStepSeconds);
}

const ScreenPreview kTutorialMatchPreview{ui::GUIType::CEO_TUTORIAL_MATCH, showTutorialMatch};

}  // namespace
}  // namespace vantaro
