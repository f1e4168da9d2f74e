#include "ui/story/ui_dialogue.h"

#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

void UIDialogueNPC::EnableNextButton() {
    engine::GameObject* button = nextButton.get();
    if (!button) return;
    button->setActive(true);
    if (GameMode_GUIManager* manager = UI::Get()) manager->SetFocus(button);
}

void UIDialogueNPC::DisableNextButton() {
    if (engine::GameObject* button = nextButton.get()) button->setActive(false);
}

}  // namespace ui
