/*
 * Finds the scene's prompters and cut-scene directors and calls Init on them, gathering each kind
 * into references before the first call.
 */
#include "view/cinematics/scene_scripts.h"

#include "engine/core/runtime.h"
#include "view/cinematics/cut_scene_director.h"
#include "view/cinematics/prompter.h"

namespace view {

void SceneScripts::InitPrompts() {
    std::vector<engine::Ref<Prompter>> prompters;
    for (Prompter* prompter : engine::Runtime::get().findObjectsOfType<Prompter>())
        prompters.emplace_back(prompter);
    for (engine::Ref<Prompter>& prompter : prompters)
        if (prompter) prompter->Init();
}

void SceneScripts::InitCutSceneDirectors() {
    std::vector<engine::Ref<CutSceneDirector>> directors;
    for (CutSceneDirector* director : engine::Runtime::get().findObjectsOfType<CutSceneDirector>())
        directors.emplace_back(director);
    // A director's Init may run its first step at once, even a change of scene, so each reference
    // is tested just before its use.
    for (engine::Ref<CutSceneDirector>& director : directors)
        if (director) director->Init();
}

}  // namespace view
