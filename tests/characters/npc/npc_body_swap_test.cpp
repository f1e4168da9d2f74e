/*
 * Checks how a character takes over a body that was prepared on another object. prepareCopy builds
 * a holder with a body and its hooks, and ApplyNPCDefinition moves that body to the character,
 * drops the old body and holder and takes the controller if the copy has one. The mother skin is
 * tested on the copy alone, as it needs just a renderer on the body. Destruction is checked after
 * a frame has run, through references that turn empty once their object is gone.
 */
#include <memory>
#include <string>

#include "characters/npc/npc_locomotion_fixture.h"
#include "characters/npc/social_npc_main_transform_copy.h"
#include "data/characters/skins.h"
#include "engine/render/material.h"
#include "engine/world/skinned_mesh_renderer.h"

namespace {

using characters::NPCLocomotionController;
using characters::PawnPropAnchor;
using characters::SocialNPC_MainTransformCopy;

engine::GameObject* child(engine::GameObject& parent, const std::string& name) {
    auto* object = engine::GameObject::create(name);
    object->transform().setParent(&parent.transform(), false);
    return object;
}

// A prepared body: the copy's holder with the body below it and a hook on every anchor.
SocialNPC_MainTransformCopy* prepareCopy(const std::string& name) {
    auto* holder = engine::GameObject::create(name);
    // The holder and the body both get an offset, so the zero local position expected after the
    // swap has to come from a reset and not from the starting values.
    holder->transform().localPosition = {5, 0, 5};
    auto* copy = holder->addComponent<SocialNPC_MainTransformCopy>();
    engine::GameObject* body = child(*holder, "Body");
    body->transform().localPosition = {0.5f, 0, 0};
    copy->mainchar = body;
    copy->HookExtern1 = child(*body, "Extern1");
    copy->HookExtern3 = child(*body, "Extern3");
    copy->HookExterHandLeft = child(*body, "HandL");
    copy->HookExternHeadphones = child(*body, "Headphones");
    copy->HookExternBodyCollider = child(*body, "Collider");
    return copy;
}

TEST_F(NPCLocomotionTest, APreparedBodyReplacesTheOldOneWithItsHooksAndController) {
    NPCLocomotionController* npc = spawnCharacter();
    engine::Ref<engine::GameObject> oldBody(child(npc->gameObject(), "OldBody"));
    npc->Anchor_mainCharacter = oldBody;
    // The prepared copy sets no HookExtern2, so this anchor must read as null after the swap.
    npc->Anchor_Hook_Extern_02 = child(*oldBody, "OldExtern2");

    SocialNPC_MainTransformCopy* copy = prepareCopy("NPC_Social_mainchar");
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Gamers/AC_NPC_Test";
    copy->baseAnimatorController = controller;
    // These references are taken before the swap because the copy goes away with its holder;
    // reading the hooks through it afterwards would touch a destroyed component.
    engine::Ref<engine::GameObject> holder(&copy->gameObject());
    engine::Ref<engine::GameObject> body = copy->mainchar;
    engine::Ref<engine::GameObject> extern3 = copy->HookExtern3;
    engine::Ref<engine::GameObject> hand = copy->HookExterHandLeft;

    npc->ApplyNPCDefinition(*copy);
    frames(1);

    EXPECT_EQ(npc->gameObject().name(), "NPC_Social_mainchar");
    EXPECT_FALSE(oldBody);
    EXPECT_FALSE(holder) << "the copy's holder goes";
    ASSERT_TRUE(body) << "the body stays, on the character";
    EXPECT_EQ(npc->Anchor_mainCharacter.get(), body.get());
    EXPECT_EQ(body->transform().parent(), &npc->transform());
    EXPECT_EQ(body->transform().localPosition, Vec3::zero());
    EXPECT_EQ(npc->GetPropAnchor(PawnPropAnchor::Hook_Extern_03), &extern3->transform());
    EXPECT_EQ(npc->GetPropAnchor(PawnPropAnchor::Hook_Hand_L), &hand->transform());
    EXPECT_EQ(npc->GetPropAnchor(PawnPropAnchor::Hook_Extern_02), nullptr)
        << "no hook of the old body is kept";
    EXPECT_EQ(animatorOf(*npc).controller(), controller.get());
}

TEST_F(NPCLocomotionTest, ACopyWithoutAControllerKeepsTheCharactersOwn) {
    NPCLocomotionController* npc = spawnCharacter();
    auto own = std::make_shared<engine::AnimatorController>();
    animatorOf(*npc).setController(own);
    // prepareCopy leaves baseAnimatorController unset, which is the case that must not clear the
    // controller set above.
    npc->ApplyNPCDefinition(*prepareCopy("Body_Copy"));
    EXPECT_EQ(animatorOf(*npc).controller(), own.get());
}

TEST_F(NPCLocomotionTest, TheMotherSkinTintsOnlyTheSharedSkinMaterialInThePlayersFamily) {
    SocialNPC_MainTransformCopy* copy = prepareCopy("Mother");
    auto* renderer = copy->mainchar->addComponent<engine::SkinnedMeshRenderer>();
    // The first name differs from the shared skin's in letter case and carries an instance suffix
    // with a trailing space, yet it must match. The second begins with the same words and must
    // not, so a plain prefix test would be wrong.
    auto skin = std::make_shared<engine::Material>("Milf_Skin (Instance) ");
    auto cloth = std::make_shared<engine::Material>("milf_skin_cloth");
    renderer->materials = {skin, cloth};
    auto playerSkin = std::make_shared<DB::CList_Skins>();
    // The ending of this name selects the variant: skin_f_Black leads to milf_skin_black.
    playerSkin->skin_material = DB::DbString("skin_f_Black");
    const engine::Color tone{0.4f, 0.3f, 0.2f, 1};

    copy->SetMotherSkin(playerSkin, tone);

    ASSERT_EQ(renderer->materials.size(), 2u);
    // The slot must get a different material object. Tinting the old one in place would recolour
    // whatever else uses it.
    EXPECT_NE(renderer->materials[0], skin);
    EXPECT_NE(renderer->materials[0]->name.find("milf_skin_black"), std::string::npos);
    EXPECT_EQ(renderer->materials[0]->color(), tone);
    EXPECT_EQ(renderer->materials[1], cloth);
}

}  // namespace
