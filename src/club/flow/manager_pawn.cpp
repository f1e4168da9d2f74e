/*
 * Registers the function that outfits the manager's pawn: it adds a child object for the audio
 * listener and a controller that is given that child.
 */
#include "club/flow/manager_pawn.h"

#include "club/flow/player_controller_ceo.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace club {

void ManagerPawn::registerAsset(engine::Runtime& runtime) {
    // The function captures nothing, so it can run after registerAsset has returned.
    runtime.registerPrefab(kPrefab, [](engine::GameObject& pawn) {
        engine::GameObject* anchor = engine::GameObject::create(kAudioListenerAnchor);
        anchor->transform().setParent(&pawn.transform(), false);
        auto* controller = pawn.addComponent<PlayerControllerCEO>();
        controller->audioListener_Anchor = anchor;
    });
}

}  // namespace club
