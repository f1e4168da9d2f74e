#include "characters/customizer.h"
#include "characters/npc/npc_locomotion_controller.h"
#include "characters/npc/social_npc_main_transform_copy.h"
#include "engine/world/animator.h"

namespace characters {

void NPCLocomotionController::DestroyMainchar() {
    engine::GameObject* body = Anchor_mainCharacter.get();
    if (!body) return;
    // Destruction waits for the frame's end; detached, the old body is no longer found below.
    body->transform().setParent(nullptr, true);
    engine::destroy(body);
    Anchor_mainCharacter.reset();
}

void NPCLocomotionController::ApplyNPCDefinition(SocialNPC_MainTransformCopy& copy) {
    gameObject().setName(copy.gameObject().name());
    DestroyMainchar();
    Anchor_mainCharacter = copy.mainchar;
    Anchor_Hook_Extern_01 = copy.HookExtern1;
    Anchor_Hook_Extern_02 = copy.HookExtern2;
    Anchor_Hook_Extern_03 = copy.HookExtern3;
    Anchor_Hook_Extern_04 = copy.HookExtern4;
    Anchor_Hook_Extern_05 = copy.HookExtern5;
    Anchor_Hook_Hand_L = copy.HookExterHandLeft;
    Anchor_Hook_Hand_R = copy.HookExterHandRight;
    Anchor_Headset = copy.HookExternHeadphones;
    Anchor_SkillUp_Spawn = copy.HookExternSkillUp;
    Anchor_BodyCollider = copy.HookExternBodyCollider;
    engine::GameObject* body = Anchor_mainCharacter.get();
    if (body) {
        body->transform().setParent(&transform(), false);
        body->transform().localPosition = engine::Vec3::zero();
        body->transform().localRotation = engine::Quat::identity();
        // The old body's looks builder went with it.
        if (auto* looks = body->getComponentInChildren<characters::Customizer>(true))
            m_customizer = looks;
    }
    engine::Animator* animator = m_animator.get();
    if (animator) {
        if (copy.baseAnimatorController) animator->setController(copy.baseAnimatorController);
        animator->rebind();
    }
    // A copy that is its own body stays: it is the character's body now.
    if (&copy.gameObject() != body) engine::destroy(&copy.gameObject());
}

}  // namespace characters
