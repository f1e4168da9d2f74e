/*
 * Plays a cut-scene's steps in order, each step handing control back through the callback it was
 * given. Init starts the optional intro's routine and the first step; after that a walk's arrival
 * or the end of a conversation calls StartNextstep. A scene step doesn't call back, since it
 * leaves for another scene. Past the last step the director destroys its own object, and the
 * animator behaviour at the end loads scenes independently of it.
 */
#include "view/cinematics/cut_scene_director.h"

#include "base/events/event_manager.h"
#include "club/house/social_npc_controller.h"
#include "core/ports/core_ports.h"
#include "core/scene/scene_loader.h"

namespace view {

void CutSceneStep::Execute(OnExecuteEnd onEnd) {
    callback = std::move(onEnd);
    switch (steptype) {
        case Type::Scene:
            // The new scene replaces the cut-scene: the step never calls back.
            if (showCurtain) {
                // The curtain may call back later, so the lambda owns a copy of the step and
                // doesn't depend on the director's Steps still existing.
                CutSceneStep step = *this;
                base::port<core::ScreenPort>().CurtainShow([step] { step.changeScene(); });
            } else {
                changeScene();
            }
            break;
        case Type::Move: {
            if (!destiny) return;
            engine::Vec3 point = destiny->position();
            base::port<StoryPawnWalkPort>().WalkTo(point, callback);
            // The companion gets no callback: only the player's arrival moves the cut-scene on.
            if (companion) companion->StateGoTo(point, destiny->rotation());
            break;
        }
        case Type::Dialog:
            // Lasts until a conversation ends.
            break;
    }
}

void CutSceneStep::changeScene() const {
    core::ScreenPort& screens = base::port<core::ScreenPort>();
    screens.LoadingShow();
    core::SceneLoader::LoadScene(sceneType);
    screens.CurtainHide();
}

void CutSceneDirector::Init() {
    if (introcinematic) startRoutine(introcinematic->Init());
    if (Steps.empty()) return;
    StartNextstep();
    // The intro's end adds nothing of its own to what was already asked of it.
    if (introcinematic)
        introcinematic->onCinematicEnd = [before = introcinematic->onCinematicEnd] {
            if (before) before();
        };
    // Keeps a repeated Init from registering twice, which would skip a step at each conversation's
    // end.
    if (!listening_) {
        core::GameMode_EventManager::AddListener<ConversationFinishedEvent>(
            this, &CutSceneDirector::OnConversationfinished);
        listening_ = true;
    }
}

void CutSceneDirector::StartNextstep() {
    if (finished_ || engine::componentDestroyed(this)) return;
    // The count starts at -1, so the first call runs step 0; with two steps, the third call
    // reaches 2 and finishes.
    ++stepCount;
    if (stepCount >= static_cast<int>(Steps.size())) {
        Finish();
        return;
    }
    // A walk can end after the director is gone, so the callback tests a reference instead of
    // using a bare this.
    engine::Ref<CutSceneDirector> self(this);
    Steps[static_cast<size_t>(stepCount)].Execute([self] {
        if (self) self->StartNextstep();
    });
}

void CutSceneDirector::OnConversationfinished(ConversationFinishedEvent&) {
    StartNextstep();
}

void CutSceneDirector::Finish() {
    finished_ = true;
    engine::destroy(&gameObject());
}

void CutSceneDirector::onDestroy() {
    if (listening_)
        core::GameMode_EventManager::RemoveListener<ConversationFinishedEvent>(
            this, &CutSceneDirector::OnConversationfinished);
    listening_ = false;
}

void AnimatorScript_AutoLoadScene::onStateEnter(engine::Animator&, const engine::AnimatorStateInfo&,
                                                int) {
    if (ChangeWhen == EChangeStyle::Start && SceneToLoad != core::SceneType::NONE)
        core::SceneLoader::LoadScene(SceneToLoad);
}

void AnimatorScript_AutoLoadScene::onStateExit(engine::Animator&, const engine::AnimatorStateInfo&,
                                               int) {
    if (ChangeWhen == EChangeStyle::End && SceneToLoad != core::SceneType::NONE)
        core::SceneLoader::LoadScene(SceneToLoad);
}

}  // namespace view
