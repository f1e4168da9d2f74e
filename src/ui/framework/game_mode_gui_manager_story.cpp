// The screen manager's story-mode operations: the dialogue answers and the computer-use choice.

#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/story/ui_dialogue.h"

namespace ui {

void GameMode_GUIManager::DisableAnswers() {
    if (!m_dialogueAnswerList) return;
    for (const engine::Ref<UIDialogueAnswer>& answer : *m_dialogueAnswerList)
        if (UIDialogueAnswer* alive = answer.get()) engine::destroy(&alive->gameObject());
}

void GameMode_GUIManager::PCUsageChangeClicked(PCUsageType usage) {
    core::GameMode_Base* mode = core::GM::Get();
    core::PlayerControllerBase* player = mode ? mode->Player() : nullptr;
    if (player) player->ManageEvent(std::make_shared<core::ClickedChangePCUsageEvent>(usage));
}

}  // namespace ui
