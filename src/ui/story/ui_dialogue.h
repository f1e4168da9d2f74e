#pragma once

// The story mode's dialogue widgets, as far as the screen manager holds them.

#include "engine/core/object.h"
#include "ui/framework/ui_screen_base.h"
#include "ui/story/ui_dialogue_box.h"

namespace ui {

// One answer the player may pick.
class UIDialogueAnswer : public engine::Component {};

// The conversation screen; the manager switches its next button.
class UIDialogueNPC : public UIScreenBase {
  public:
    engine::Ref<engine::GameObject> nextButton;

    void FillData() override {}
    void ShowData() override {}
    // Activates the next button and gives it the pad focus; nothing without one.
    void EnableNextButton();
    void DisableNextButton();
};

}  // namespace ui
