#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "club/house/gamer_npc_controller.h"
#include "club/house/gamer_npc_ports.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "input/input_event_manager.h"
#include "input/input_manager.h"
#include "spawner_fixture.h"

using house::GameMode_SpawnerManager;
using house::GamerNPCController;
using house::SocialNPCController;

namespace {

size_t registeredWithId(const GameMode_SpawnerManager& spawner, int id) {
    size_t n = 0;
    for (const auto& npc : spawner.spawnedNPCs)
        n += npc && npc->idNPC == id;
    return n;
}

bool inWorldClicks(engine::Collider* collider) {
    input::InputEventManager* input = input::InputEventManager::existing();
    if (!input) return false;
    for (const auto& entry : input->ClickablesProps())
        if (entry.Collider.get() == collider) return true;
    return false;
}

}  // namespace

TEST_F(SpawnerTest, APositiveIdIsSpawnedOnceAndMovedTheAnonymousOnesAreAlwaysNew) {
    engine::Transform* first = spawner->SpawnNPC(3, anchorAt({1, 0, 0}));
    engine::Transform* second = spawner->SpawnNPC(3, anchorAt({4, 0, 2}));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->position(), (engine::Vec3{4, 0, 2}));
    EXPECT_EQ(registeredWithId(*spawner, 3), 1u);
    // Dressed from its tables, since the game has loaded.
    EXPECT_EQ(social(first)->npcBio, DB::DAO::Character_Bio->getByid(3));

    for (int id : {0, -1}) {
        SCOPED_TRACE(id);
        engine::Transform* a = spawner->SpawnNPC(id, nullptr);
        engine::Transform* b = spawner->SpawnNPC(id, nullptr);
        ASSERT_NE(a, nullptr);
        EXPECT_NE(a, b);
    }
    EXPECT_EQ(registeredWithId(*spawner, 0), 4u);  // -1 becomes 0 when dressed

    EXPECT_EQ(spawner->SpawnNPC(kPlayerBioId, nullptr), nullptr);
    EXPECT_EQ(spawner->SpawnNPCGamer(kPlayerBioId, nullptr), nullptr);
    EXPECT_EQ(registeredWithId(*spawner, kPlayerBioId), 0u);
}

// A registered visitor becomes a gamer on the same object: the new controller takes its place
// at the end of the registry, carries its id and camera anchors, and is a clickable prop; the
// old one is gone. Asking again gives the same gamer.
TEST_F(SpawnerTest, SpawnNPCGamerConvertsTheVisitorInPlaceOnce) {
    engine::GameObject* input = engine::GameObject::create("Input");
    input->addComponent<input::InputEventManager>();
    engine::Transform* node = spawner->SpawnNPC(2, nullptr);
    spawner->SpawnNPC(3, nullptr);
    engine::Ref<SocialNPCController> old(social(node));
    auto* collider = node->gameObject().addComponent<engine::BoxCollider>();
    engine::GameObject* flirt = engine::GameObject::create("Flirt_Camera");
    old->FlirtCameraAnchor = flirt;
    old->useEndingCameraAnchor = true;

    GamerNPCController* gamer = spawner->SpawnNPCGamer(2, anchorAt({5, 0, 5}));
    ASSERT_NE(gamer, nullptr);
    EXPECT_EQ(&gamer->gameObject(), &node->gameObject());
    EXPECT_EQ(gamer->transform().position(), (engine::Vec3{5, 0, 5}));
    EXPECT_EQ(gamer->idNPC, 2);
    EXPECT_EQ(gamer->FlirtCameraAnchor.get(), flirt);
    EXPECT_TRUE(gamer->useEndingCameraAnchor);
    EXPECT_TRUE(gamer->initialized);
    EXPECT_EQ(gamer->npcBio, DB::DAO::Character_Bio->getByid(2));
    EXPECT_EQ(spawner->spawnedNPCs.back().get(), gamer);
    EXPECT_EQ(spawner->spawnedNPCs.size(), 2u);
    const auto& props = mode->GameProps();
    EXPECT_NE(std::find(props.begin(), props.end(), gamer), props.end());

    engine::Runtime::get().frame();
    EXPECT_FALSE(old);
    EXPECT_EQ(node->gameObject().getComponents<SocialNPCController>(),
              std::vector<SocialNPCController*>{gamer});
    // The old controller's end does not take the gamer's clicks with it.
    EXPECT_TRUE(inWorldClicks(collider));
    EXPECT_NE(input::InputManager::gameObjectClicksUp.find(collider), nullptr);

    EXPECT_EQ(spawner->SpawnNPCGamer(2, nullptr), gamer);
    EXPECT_EQ(node->gameObject().getComponents<GamerNPCController>().size(), 1u);
}

TEST_F(SpawnerTest, ANewGamerIsRegisteredAndStartsNotInteractableWhenCharactersAreOff) {
    spawner->NPCSCanInteract = false;
    GamerNPCController* gamer = spawner->SpawnNPCGamer(4, nullptr);
    ASSERT_NE(gamer, nullptr);
    EXPECT_FALSE(gamer->canInteract);
    EXPECT_EQ(registeredWithId(*spawner, 4), 1u);
    EXPECT_EQ(gamer->npcBio->sex, 2);
}

// Only idle, initialised gamers are drawn, never the excluded id, 0 included.
TEST_F(SpawnerTest, ARandomGamerIsAnIdleGamerOtherThanTheExcludedOne) {
    GamerNPCController* anonymous = spawner->SpawnNPCGamer(0, nullptr);
    anonymous->initialized = true;
    GamerNPCController* four = spawner->SpawnNPCGamer(4, nullptr);
    spawner->SpawnNPC(5, nullptr);
    struct Case {
        int exclude;
        GamerNPCController* only;
    };
    for (const Case& c : {Case{0, four}, Case{4, anonymous}}) {
        SCOPED_TRACE(c.exclude);
        for (int draw = 0; draw < 3; ++draw)
            EXPECT_EQ(house::gamerNPCPort().GetRandomGamerNPC(c.exclude), c.only);
    }
    // A busy gamer is not drawn (with a player about, the characters may change state).
    RecordingPlayer* player = engine::GameObject::create("Player")->addComponent<RecordingPlayer>();
    mode->setPlayer(player);
    four->GoToDrink();
    EXPECT_EQ(spawner->GetRandomGamerNPC(0), nullptr);
}

TEST_F(SpawnerTest, RegistryLookupsGoByTheBioRow) {
    engine::Transform* node = spawner->SpawnNPC(1, nullptr);
    DB::CCharacter_BioPtr row = DB::DAO::Character_Bio->getByid(1);
    EXPECT_EQ(spawner->GetNPCByBio(row), node);
    EXPECT_EQ(spawner->GetNPCByBio(std::make_shared<DB::CCharacter_Bio>(*row)), nullptr);
    EXPECT_EQ(spawner->GetNPCByID(1), node);

    // A character without a bio row (id 6 has none) answers to its id on screen, but cannot be
    // found or cleaned by it.
    spawner->SpawnNPC(6, nullptr);
    EXPECT_TRUE(spawner->NPCOnScreen(6));
    EXPECT_EQ(spawner->GetNPCByID(6), nullptr);
    spawner->CleanNPCFromScene(6);
    EXPECT_TRUE(spawner->NPCOnScreen(6));
}

// Cleaning a character takes it out of the registry and the world clicks, then asks for the
// clickable character again at the end of the frame.
TEST_F(SpawnerTest, CleaningACharacterWithdrawsItsClickAndReloadsTheClickable) {
    engine::GameObject::create("Input")->addComponent<input::InputEventManager>();
    engine::Transform* node = spawner->SpawnNPC(1, nullptr);
    auto* collider = node->gameObject().addComponent<engine::BoxCollider>();
    GamerNPCController* gamer = spawner->SpawnNPCGamer(1, nullptr);
    ASSERT_TRUE(inWorldClicks(collider));
    engine::Ref<GamerNPCController> kept(gamer);

    engine::LogCapture log;
    spawner->CleanNPCFromScene(1);
    EXPECT_FALSE(inWorldClicks(collider));
    EXPECT_FALSE(spawner->NPCOnScreen(1));
    EXPECT_FALSE(log.containsPart("Player state is not valid :: "));
    engine::Runtime::get().frame();
    EXPECT_FALSE(kept);
    EXPECT_TRUE(log.containsPart("Player state is not valid :: "))
        << "the clickable manager reloads";
}
