/*
 * Each test gets a fresh world: the set-up registers prefabs, swaps in an instant-warp body port,
 * loads the bio table and hangs a spawner on a loaded game mode. Tests then lay out points with
 * the helpers and either call the spawner directly or run its start-up through startSpawner. The
 * spawner is not started by the set-up, so points and the static follower and meeting lists have
 * to be in place before a test starts it.
 */
#pragma once

// A scene's spawner on a loaded game mode: the characters' template, a few bio rows, characters
// that are placed at once when warped, and helpers for the tagged points and NPC spawn points.

#include <memory>
#include <string>
#include <vector>

#include "club/house/game_mode_spawner_manager.h"
#include "club/house/npc_spawn_point.h"
#include "club/house/social_npc_controller.h"
#include "club/house/spawner_prefabs.h"
#include "core/game_mode/game_mode_base.h"
#include "data/club/club_state_fixture.h"
#include "data/ports/character_parts_port.h"
#include "engine/core/runtime.h"
#include "support/stand_in.h"

// Warps place the character at once; walks stay where they are.
class PlacingParts : public house::CharacterPartsPort {
  public:
    // A null rotation leaves the character facing as it was.
    void warpTo(house::NPCController& npc, engine::Vec3 position,
                const engine::Quat* rotation) override {
        npc.transform().setPosition(position);
        if (rotation) npc.transform().setRotation(*rotation);
    }
    // The arrival callback is dropped, so whatever a caller chained to the end of a walk does not
    // run here.
    void moveTo(house::NPCController&, engine::Vec3, const engine::Quat*,
                std::function<void()>) override {}
};

class SpawnerTest : public ClubStateTest {
  protected:
    // The player's own character.
    static constexpr int kPlayerBioId = 7;

    void SetUp() override {
        ClubStateTest::SetUp();
        house::registerSpawnerPrefabs(engine::Runtime::get());
        standIn<house::CharacterPartsPort>(std::make_shared<PlacingParts>());
        // Id 6 has no row, and the registry test depends on that gap for its character without a
        // bio.
        load(tableSection("Character_Bio", {"id", "Name", "sex"},
                          {{"1", "Ana", "2"},
                           {"2", "Bo", "1"},
                           {"3", "Cy", "1"},
                           {"4", "Di", "2"},
                           {"5", "Ed", "1"},
                           {"7", "Me", "1"}}));
        // Makes id 7 the player's own, the one id for which the spawn tests expect null.
        sheet("character_bio_id")->Value = kPlayerBioId;
        mode = makeMode<core::GameMode_Base>();
        // Characters are dressed from their tables at spawn only because the game counts as
        // loaded.
        mode->setGameLoaded(true);
        spawner = mode->gameObject().addComponent<house::GameMode_SpawnerManager>();
    }

    // A point with that tag, under `parent` when given.
    engine::Transform* taggedPoint(const std::string& name, const char* tag, engine::Vec3 position,
                                   engine::Transform* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::create(name);
        if (parent) object->transform().setParent(parent, false);
        // Set after parenting, so it is an offset from the parent: {1, 0, 1} under an unrotated,
        // unscaled player point at {10, 0, 0} lands at {11, 0, 1}.
        object->transform().localPosition = position;
        object->setTag(tag);
        return &object->transform();
    }
    engine::Transform* playerPoint(engine::Vec3 position = {}) {
        return taggedPoint("Player_Point", house::GameMode_SpawnerManager::kPlayerSpawnTag,
                           position);
    }
    engine::Transform* followerPoint(engine::Transform* player, engine::Vec3 offset) {
        return taggedPoint("Follower_Point", house::GameMode_SpawnerManager::kFollowerSpawnTag,
                           offset, player);
    }
    house::NPCSpawnPoint* npcPoint(const std::string& name, bool mustFill, bool special) {
        auto* point = engine::GameObject::create(name)->addComponent<house::NPCSpawnPoint>();
        // InitSpawnPoints orders points by these two flags, so create the points before calling
        // it.
        point->AllwaysSetNPC = mustFill;
        point->specialAnchor = special;
        return point;
    }
    engine::Transform* anchorAt(engine::Vec3 position) {
        engine::GameObject* object = engine::GameObject::create("Anchor");
        object->transform().setPosition(position);
        return &object->transform();
    }

    // Runs the spawner's start-up to its end.
    void startSpawner() {
        // Uses the current `spawner`, which a test may have replaced.
        spawner->startRoutine(spawner->Init());
        // The frame count is fixed: a start-up that needs more than four frames would be checked
        // half done.
        for (int i = 0; i < 4; ++i)
            engine::Runtime::get().frame();
    }

    house::SocialNPCController* social(engine::Transform* node) {
        return node ? node->gameObject().getComponent<house::SocialNPCController>() : nullptr;
    }

    QuietMode<core::GameMode_Base>* mode = nullptr;
    house::GameMode_SpawnerManager* spawner = nullptr;
};
