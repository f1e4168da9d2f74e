#pragma once

// A developer tool of the creator: saves the looks of a non-player character as a named preset
// and loads them back.

#include "engine/core/object.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
class InputField;
}  // namespace engine::ui
namespace house {
class SocialNPCController;
}

namespace ui {

class UICharacterCreator_NPCDataLoader : public UIScreenBase {
  public:
    // The preset's name.
    engine::Ref<engine::ui::InputField> inputText;
    engine::Ref<engine::ui::Button> Loadbutton;
    engine::Ref<engine::ui::Button> Savebutton;
    // Not used.
    engine::Ref<engine::GameObject> npc;
    // The character whose looks are saved or loaded.
    engine::Ref<house::SocialNPCController> social;

    // Binds the buttons and has the spawner place the character of bio 1.
    void FillData() override;
    void ShowData() override {}
    void OnSaveButton();
    void OnLoadButton();
};

}  // namespace ui
