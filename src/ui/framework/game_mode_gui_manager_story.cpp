// The screen manager's story-mode operations: the dialogue answers, the computer-use choice and
// the story screens loaded from their builders.

#include "assets/resource_catalog.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/ui_screen_base.h"

namespace ui {

// The entries are references that may outlive their answers, so those already gone are skipped.
// The list itself isn't emptied here.
void GameMode_GUIManager::DisableAnswers() {
    if (!m_dialogueAnswerList) return;
    for (const engine::Ref<engine::Component>& answer : *m_dialogueAnswerList)
        if (engine::Component* alive = answer.get()) engine::destroy(&alive->gameObject());
}

// Passes the choice to the player as an event and changes nothing itself. Without a game mode or a
// player the choice is dropped.
void GameMode_GUIManager::PCUsageChangeClicked(core::PCUsageType usage) {
    core::GameMode_Base* mode = core::GM::Get();
    core::PlayerControllerBase* player = mode ? mode->Player() : nullptr;
    if (player) player->ManageEvent(std::make_shared<core::ClickedChangePCUsageEvent>(usage));
}

// Returns the screen already loaded for the type, if there is one, and then doesn't run
// buildScreen. Null means that nothing was registered.
CanvasLoader* GameMode_GUIManager::LoadGUIFrom(
    GUIType guiType, const std::function<void(engine::GameObject&)>& buildScreen) {
    if (CanvasLoader* loaded = GetGUI(guiType, "")) return loaded;
    auto* canvasAsset = dynamic_cast<assets::TemplateHandle*>(assets::findByPath(kGenericCanvas));
    engine::GameObject* canvasObject = canvasAsset ? canvasAsset->Instantiate() : nullptr;
    auto* loader = canvasObject ? canvasObject->getComponent<CanvasLoader>() : nullptr;
    // The canvas is created before buildScreen is checked, so it has to be destroyed here when
    // either is unusable.
    if (!loader || !buildScreen) {
        if (canvasObject) engine::destroyImmediate(canvasObject);
        return nullptr;
    }
    const std::string name = enumName(guiType);
    // The canvas stays inactive while its screen is built and attached, and is switched on again
    // as the last step.
    canvasObject->setActive(false);
    canvasObject->setName("GUI_Canvas_" + name);
    loader->Initialize();
    engine::GameObject* root = engine::GameObject::create("GUI_" + name);
    buildScreen(*root);
    auto* screen = root->getComponent<UIScreenBase>();
    if (!screen) {
        engine::destroyImmediate(root);
        engine::destroyImmediate(canvasObject);
        return nullptr;
    }
    screen->SetSortingLayer();
    screen->guiType = guiType;
    root->setActive(false);
    loader->SetScreenCanvasData(*screen);
    // Registered only past the last failure exit, so a failed build leaves no entry in the map or
    // in the order list.
    LoadedScreens_[guiType] = engine::Ref<CanvasLoader>(loader);
    LoadedScreensOrder_.push_back(guiType);
    canvasObject->setActive(true);
    return loader;
}

}  // namespace ui
