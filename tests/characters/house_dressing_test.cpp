// A house character with a looks builder below it is dressed from its id through the house's
// character parts.

#include "looks_fixture.h"

#include "club/house/npc_controller.h"
#include "data/characters/character_bio.h"

namespace {

class HouseDressingTest : public LooksTest {};

TEST_F(HouseDressingTest, CustomizeBuildsTheLooksOfTheCharactersId) {
    // No look is named here, so the torso expected further down is not a saved choice but the
    // female piece the catalogue marks as initial.
    saveRows(2, {});
    engine::GameObject* object = engine::GameObject::create("Npc");
    auto* body = object->addComponent<engine::Animator>();
    characters::Customizer* customizer = characters::buildCharacterRig(*object);
    auto* npc = object->addComponent<house::NPCController>();
    // The id has to be set before Customize, because the biography, the object's name and the
    // clothes are all expected to follow from it.
    npc->idNPC = kId;
    npc->Customize();
    EXPECT_TRUE(customizer->initialized);
    EXPECT_EQ(customizer->myNPCController.get(), npc);
    ASSERT_TRUE(npc->npcBio);
    // Compares pointers: the controller must hold the stored row itself, not an equal copy.
    EXPECT_EQ(npc->npcBio.get(), DB::DAO::Character_Bio->getByid(kId).get());
    EXPECT_EQ(object->name(), "NPC_Social_Ana (Ana)");
    EXPECT_EQ(worn(*customizer, DB::ClothType::Torso), "torso_f_tshirt_alien");
    ASSERT_TRUE(body->controller());
    EXPECT_EQ(body->controller()->name, "NPCs/AC_NPC_Social_Crow_f_Override");
}

}  // namespace
