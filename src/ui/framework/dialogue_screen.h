#pragma once

// The talk screen as the screen manager sees it: a screen with a next button that the manager
// shows and hides for the conversation.

#include "ui/framework/ui_screen_base.h"

namespace ui {

class DialogueScreen : public UIScreenBase {
  public:
    virtual void EnableNextButton() = 0;
    virtual void DisableNextButton() = 0;
    // Shown as TALK_NPC, the screen becomes the manager's held conversation.
    void OnShown(GameMode_GUIManager& manager) override;
};

}  // namespace ui
