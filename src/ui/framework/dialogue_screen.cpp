/*
 * Records a screen shown as TALK_NPC with the manager; other types change nothing.
 */
#include "ui/framework/dialogue_screen.h"

#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

void DialogueScreen::OnShown(GameMode_GUIManager& manager) {
    if (guiType == GUIType::TALK_NPC) manager.m_DialogueNPC = engine::Ref<DialogueScreen>(this);
}

}  // namespace ui
