#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/view/context_option_type.h"
#include "characters/action_anchors.h"
#include "characters/customizer.h"
#include "characters/looks_content.h"
#include "characters/npc/npc_locomotion_controller.h"
#include "club/flow/house_visitors_port.h"
#include "club/house/game_mode_spawner_manager.h"
#include "club/house/member_body_ports.h"
#include "club/house/npc_bubble_holder.h"
#include "club/house/npc_spawn_point.h"
#include "club/house/spawn_definitions.h"
#include "club/house/spawner_content.h"
#include "club/house/spawner_ports.h"
#include "club/house/spawner_prefabs.h"
#include "club/market_world_port.h"
#include "core/options/game_options.h"
#include "core/scene/world_info_game_mode.h"
#include "core/sound/sound_manager.h"
#include "data/catalogs/special_characters.h"
#include "data/characters/character_aspect.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "data/ports/board_members_port.h"
#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/world/animator.h"
#include "input/input_manager.h"
#include "social_npc_fixture.h"
#include "support/stand_in.h"

namespace {

using engine::Vec3;
using house::GameMode_SpawnerManager;
using house::SocialNPCController;

// Compares each axis on its own with a tolerance of a thousandth, which absorbs the rounding of
// rotations and parent transforms. A failure is reported from inside this helper, so looping tests
// need their SCOPED_TRACE to show which case it was.
void expectNearPosition(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// Mounts each body copy on its character, as the locomotion will.
class MountingBodies : public house::SpawnerCharactersPort {
  public:
    // The body becomes a direct child of the character. The special-body test relies on that,
    // since it looks for the body among the character's own children and no deeper.
    void MountBody(SocialNPCController& npc, engine::GameObject& body) override {
        body.transform().setParent(&npc.transform(), false);
    }
};

// Walks as the fixture's, and warps that place the character at once.
class PlacingWalks : public StandInWalks {
  public:
    // A null rotation means the character keeps the way it faces; only the position changes then.
    void warpTo(house::NPCController& npc, Vec3 position, const engine::Quat* rotation) override {
        npc.transform().setPosition(position);
        if (rotation) npc.transform().setRotation(*rotation);
    }
};

// A house scene with a real spawner; visitors get the standard body with its looks builder.
class CharacterSpawningTest : public SocialNPCTest {
  protected:
    // The order matters: prefabs, content and both ports are in place before the manager is
    // created, so nothing it asks for is missing. The special-visitor test also calls this by hand
    // for each of its cases, so it must work more than once within one test.
    void SetUp() override {
        SocialNPCTest::SetUp();
        engine::Runtime& runtime = engine::Runtime::get();
        characters::registerLooksContent(runtime);
        house::registerSpawnerPrefabs(runtime);
        house::registerSpawnerContent(runtime);
        standIn<house::SpawnerCharactersPort>(std::make_shared<MountingBodies>());
        // The fixture and the port share this one object, which lets a test set walks->instant
        // later and have the running scene follow it.
        walks = std::make_shared<PlacingWalks>();
        standIn<house::CharacterPartsPort>(walks);
        manager = engine::GameObject::create("Spawner")->addComponent<GameMode_SpawnerManager>();
    }

    // Makes a bare scene object to serve as an anchor, door or exit. The engine keeps the object,
    // so callers use the returned transform without deleting it. With no tag given, setTag is not
    // called at all.
    static engine::Transform* place(const std::string& name, Vec3 position,
                                    const std::string& tag = "") {
        engine::GameObject* object = engine::GameObject::create(name);
        object->transform().setPosition(position);
        if (!tag.empty()) object->setTag(tag);
        return &object->transform();
    }
    // Reads the stored aspect, not the body in the scene. A character without an aspect row gives
    // an empty text, so the caller's comparison fails instead of the test crashing on a null row.
    static std::string torsoOf(int id) {
        auto aspect = DB::DAO::Character_Aspect->getByid(id);
        return aspect ? aspect->torso.str() : "";
    }

    // Replaced on each SetUp, so a pointer copied from it before a reset must not be used
    // afterwards.
    GameMode_SpawnerManager* manager = nullptr;
};

// Follows one adviser through three calls: the first creates and stores it, the second finds it
// still in the scene and moves it, and the third, after its removal, builds it again from the
// stored id.
TEST_F(CharacterSpawningTest, AnAdviserIsStoredOnItsFirstVisitAndComesBackByItsId) {
    // There is one outfit for each sex, so the torso check further down holds whichever sex the
    // new adviser is given.
    load(tableSection("List_Cloth_Templates", {"id", "torso", "sex"},
                      {{"outfit_m_echeleon", "torso_m_suit_black", "1"},
                       {"outfit_f_echeleon", "torso_f_suit_black", "2"}}));
    mode->setGameLoaded(true);
    // Zero stands for no stored adviser; the first visit must overwrite it with the new
    // character's id.
    sheet("ceo_echeleor_bio_id_1")->Value = 0;

    engine::Transform* first = manager->SpawnEcheleon(1, place("Door", {2, 0, 0}));
    SocialNPCController* adviser = GameMode_SpawnerManager::SocialNPCOn(first);
    ASSERT_NE(adviser, nullptr);
    const int id = adviser->idNPC;
    ASSERT_GT(id, 0);
    EXPECT_FLOAT_EQ(sheet("ceo_echeleor_bio_id_1")->Value, static_cast<float>(id));
    auto bio = DB::DAO::Character_Bio->getByid(id);
    ASSERT_NE(bio, nullptr);
    // The outfit has to follow the sex written in the bio: sex 1 wears the male suit, otherwise
    // the female one.
    EXPECT_EQ(torsoOf(id), bio->sex == 1 ? "torso_m_suit_black" : "torso_f_suit_black");
    // Adviser number 2 has its own cell, and a visit by number 1 must leave it alone.
    EXPECT_FLOAT_EQ(sheet("ceo_echeleor_bio_id_2")->Value, 0);

    // The next visit in the same scene is the same character, moved.
    EXPECT_EQ(manager->SpawnEcheleon(1, place("Desk", {6, 0, 0})), first);
    expectNearPosition(first->position(), {6, 0, 0});
    // Moving the adviser must not add a second entry to the manager's list.
    EXPECT_EQ(manager->spawnedNPCs.size(), 1u);

    // Sent away, it comes back with its stored id and nothing new is stored.
    engine::Ref<SocialNPCController> handle(adviser);
    // After the frame below, the raw adviser pointer no longer points to a living object. Only the
    // handle may be asked then, and it turns false once its target is gone.
    club::boardMembersPort().RemoveEcheleonNPCs();
    engine::Runtime::get().frame();
    EXPECT_FALSE(handle);
    // Counted before the return visit, so that any bio written by it would show as a higher number
    // below.
    const size_t bios = DB::DAO::Character_Bio->fill()->size();
    SocialNPCController* again =
        GameMode_SpawnerManager::SocialNPCOn(manager->SpawnEcheleon(1, place("Door2", {})));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->idNPC, id);
    EXPECT_EQ(DB::DAO::Character_Bio->fill()->size(), bios);
    EXPECT_FLOAT_EQ(sheet("ceo_echeleor_bio_id_1")->Value, static_cast<float>(id));
}

// Two members are shown in turn at the same desk. Number 1 asks for its bubble and number 2 does
// not, so both values of that argument are covered.
TEST_F(CharacterSpawningTest, ABoardMemberWalksFromTheExitToOfferItsAdvice) {
    // Walks finish at once, so the members can be checked at the desk without running frames.
    walks->instant = true;
    // The tagged exit has to be in the scene before InitSpawnPoints is called; keep these two
    // steps in this order.
    place("Exit", {0, 0, 9}, GameMode_SpawnerManager::kSceneExitTag);
    manager->InitSpawnPoints();
    engine::Transform* desk = place("Desk", {2, 0, 1});
    for (int number : {1, 2}) {
        SCOPED_TRACE(number);
        club::boardMembersPort().ShowEchelon(number, desk, number == 1, 1.5f);

        ASSERT_EQ(manager->spawnedNPCs.size(), static_cast<size_t>(number));
        // The list grows by one per call and the newest character is last, so back() is the member
        // just shown.
        SocialNPCController* member = manager->spawnedNPCs.back().get();
        expectNearPosition(member->transform().position(), {2, 0, 1});
        ASSERT_NE(member->CurrentState(), nullptr);
        EXPECT_EQ(member->CurrentState()->id, house::NPCState::Type::Slave);
        EXPECT_EQ(
            member->_UniqueContextualOptions,
            std::vector<view::ContextOptionType>{view::ContextOptionType::CEO_FINANCIAL_ADVISE});
        ASSERT_TRUE(member->bubbleRelation);
        EXPECT_EQ(member->bubbleRelation->IsShown(), number == 1);
        auto* animator = member->gameObject().getComponentInChildren<engine::Animator>(true);
        ASSERT_NE(animator, nullptr);
        // The last argument of ShowEchelon, 1.5, must arrive unchanged as the speed of the
        // member's animator.
        EXPECT_FLOAT_EQ(animator->speed, 1.5f);
    }
}

// The effect decides whether the sound is tried at all. With an effect made, a sound that is
// unnamed or cannot be found is logged as missing; without an effect nothing is played and nothing
// is logged.
TEST_F(CharacterSpawningTest, ASpecialVisitorBringsItsEffectAndSound) {
    struct Case {
        const char* name;
        const char* effect;
        const char* sound;
        bool hasEffect;
        const char* played;
        bool soundMissing;
    };
    const Case cases[] = {
        {"effect and sound", "fx_portal", "sfx_portal", true, "Special_Characters/sfx_portal",
         false},
        {"a missing sound", "fx_portal", "sfx_nowhere", true, "", true},
        {"no sound named", "fx_siren", "", true, "", true},
        {"a missing effect plays nothing", "fx_nowhere", "sfx_portal", false, "", false},
        {"no effect named", "", "sfx_portal", false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a reset engine and a second SetUp, so a sound, click handler or
        // character left by the previous case cannot satisfy the checks. The manager is a new one
        // from here on.
        engine::resetAll();
        SetUp();
        DB::CCeo_List_Special_Characters row;
        row.fx_prefab_path = DB::DbString(c.effect);
        row.audio_fx = DB::DbString(c.sound);
        row.animator = DB::DbString("hero_pose");
        engine::Transform* anchor = place("Anchor", {3, 0, 1});
        // Starts after SetUp and the anchor, so only lines logged by the spawn itself are caught.
        engine::LogCapture log;

        SocialNPCController* visitor =
            GameMode_SpawnerManager::SocialNPCOn(manager->SpawnSpecialCharacter(row, anchor, 7));

        ASSERT_NE(visitor, nullptr);
        EXPECT_TRUE(visitor->isSpecialCharacter);
        EXPECT_EQ(visitor->specialCharacterStoryId, 7);
        // A special visitor is known by its story id, here 7, while its ordinary character id
        // stays 0.
        EXPECT_EQ(visitor->idNPC, 0);
        EXPECT_EQ(static_cast<bool>(visitor->specialCharacterFX), c.hasEffect);
        // The effect hangs on the anchor rather than on the visitor, so it does not follow the
        // character if that moves.
        if (c.hasEffect) {
            EXPECT_EQ(visitor->specialCharacterFX->transform().parent(), anchor);
        }
        EXPECT_EQ(core::SoundManager::Instance()->lastSound2D(), c.played);
        EXPECT_EQ(log.contains("fxAudio SpecialCharacter NOT FOUND!"), c.soundMissing);
        // The collider is asserted first because the next check uses it as the key into the click
        // handlers; the visitor must be registered there to be clickable.
        ASSERT_NE(visitor->GetClickCollider(), nullptr);
        EXPECT_NE(input::InputManager::gameObjectClicksUp.find(visitor->GetClickCollider()),
                  nullptr);
    }
}

// Covers both template forms: the first picks the outfit by an enum value, the second names the
// outfit, the body, and the animator directly. The face comes in through the outfit row.
TEST_F(CharacterSpawningTest, TemplateFormsDressAnAnonymousCharacterFromTheirRows) {
    // The spaces around face_round are deliberate: the face row is stored without them, so its
    // values reach the character only if the name is trimmed before the lookup.
    load(tableSection("List_Cloth_Templates", {"id", "face_template", "torso", "sex"},
                      {{"outfit_f_ninja", "", "torso_f_ninja", "2"},
                       {"outfit_hero", " face_round ", "torso_m_hero", "1"}}));
    load(tableSection("List_Morph_Bodies_Templates", {"id", "barriga"}, {{"body_hero", "40"}}));
    load(
        tableSection("List_Morph_Faces_Templates", {"id", "cejas_anchas"}, {{"face_round", "70"}}));
    mode->setGameLoaded(true);
    auto customizerOf = [](engine::Transform* node) {
        return node ? node->gameObject().getComponentInChildren<characters::Customizer>(true)
                    : nullptr;
    };

    // The enum value must lead to the outfit_f_ninja row, which shows in the torso and in sex 2.
    engine::Transform* ninja =
        manager->SpawnNPCFromTemplate(DB::ClothTemplateType::NINJA_F, place("A", {}));
    ASSERT_NE(customizerOf(ninja), nullptr);
    EXPECT_EQ(customizerOf(ninja)->AspectData()->torso.str(), "torso_f_ninja");
    EXPECT_EQ(customizerOf(ninja)->GetSex(), 2);

    // Female is passed although outfit_hero is a row of sex 1, so that the two disagree and the
    // check below can tell which one wins. The anchor is null, which this form accepts.
    engine::Transform* hero = manager->SpawnNPCFromTemplate(DB::SexType::Female, "outfit_hero",
                                                            "body_hero", "hero_pose", nullptr);
    characters::Customizer* looks = customizerOf(hero);
    ASSERT_NE(looks, nullptr);
    EXPECT_EQ(GameMode_SpawnerManager::SocialNPCOn(hero)->idNPC, 0);
    EXPECT_EQ(looks->AspectData()->torso.str(), "torso_m_hero");
    // The outfit decides the sex, not the argument.
    EXPECT_EQ(looks->GetSex(), 1);
    // Template rows hold percentages and the morph holds fractions: 40 in the body row becomes
    // 0.4, and 70 in the face row becomes 0.7.
    EXPECT_FLOAT_EQ(looks->AspectMorph()->barriga, 0.4f);
    EXPECT_FLOAT_EQ(looks->AspectMorph()->cejas_anchas, 0.7f);
    EXPECT_FALSE(GameMode_SpawnerManager::SocialNPCOn(hero)->bubbleRelation->IsShown());
    EXPECT_EQ(manager->spawnedNPCs.size(), 2u);
}

// All three forms must return null and leave nothing half done: no effect under the anchor, no
// click handler and no entry in the manager's list.
TEST_F(CharacterSpawningTest, TemplateFormsGiveNoneWhenNoCharacterCanBeBuilt) {
    DB::CCeo_List_Special_Characters row;
    row.fx_prefab_path = DB::DbString("fx_portal");
    row.audio_fx = DB::DbString("sfx_portal");
    engine::Transform* anchor = place("Anchor", {});
    // A spawner on its way out builds no one.
    engine::destroy(&manager->gameObject());

    EXPECT_EQ(manager->SpawnNPCFromTemplate(DB::ClothTemplateType::NINJA_M, anchor), nullptr);
    EXPECT_EQ(
        manager->SpawnNPCFromTemplate(DB::SexType::Male, "outfit_m_ninja", "", "hero_pose", anchor),
        nullptr);
    EXPECT_EQ(manager->SpawnSpecialCharacter(row, anchor, 3), nullptr);
    // The row names an effect that can be made, so an empty anchor shows that the spawn stopped
    // before making it.
    EXPECT_TRUE(anchor->children().empty());
    EXPECT_EQ(input::InputManager::gameObjectClicksUp.size(), 0u);
    EXPECT_TRUE(manager->spawnedNPCs.empty());
}

// The player stands at z 2 and the exit at z 7 on the same line. The visitor must stop one unit
// short of the player on the exit's side, which is z 3, and look back along negative z.
TEST_F(CharacterSpawningTest, ACharacterWalksInFromTheExitToOneUnitBeforeThePlayer) {
    walks->instant = true;
    player->transform().setPosition({1, 0, 2});
    place("Exit", {1, 0, 7}, GameMode_SpawnerManager::kSceneExitTag);
    manager->InitSpawnPoints();

    manager->SpawnNPCAndGoToPlayer(0);

    ASSERT_EQ(manager->spawnedNPCs.size(), 1u);
    SocialNPCController* visitor = manager->spawnedNPCs[0].get();
    expectNearPosition(visitor->transform().position(), {1, 0, 3});
    expectNearPosition(visitor->transform().forward(), {0, 0, -1});
    // Id 0 is listed like any other, so an anonymous character counts among those spawned by this
    // manager.
    EXPECT_EQ(manager->GetallNPCSpawnedByMe(), std::vector<int>{0});
}

// InitSpawnPoints runs in a scene without the tagged exit. The walk-up must then do nothing at
// all, rather than spawn a character at some other place.
TEST_F(CharacterSpawningTest, NoExitNoWalkUp) {
    manager->InitSpawnPoints();
    manager->SpawnNPCAndGoToPlayer(4);
    EXPECT_TRUE(manager->spawnedNPCs.empty());
    EXPECT_TRUE(manager->GetallNPCSpawnedByMe().empty());
}

// There are three points, one of them taken beforehand. The first two spawns use up the free
// points, and the third is skipped with a log line instead of sharing a point.
TEST_F(CharacterSpawningTest, TheCrowdSkipsASpawnWithoutAFreePoint) {
    core::GameOptions::GetGraphicsOptions().Quality = 5;
    std::vector<house::NPCSpawnPoint*> points;
    for (int i = 0; i < 3; ++i) {
        auto* point = place("Point" + std::to_string(i), {static_cast<float>(i), 0, 0})
                          ->gameObject()
                          .addComponent<house::NPCSpawnPoint>();
        points.push_back(point);
    }
    // This point has to be filled, and by the character with id -1. The others keep their
    // defaults.
    points[0]->AllwaysSetNPC = true;
    points[0]->AlwaysSetNPCID = -1;
    // A member already stands at one point, so the crowd of three finds two.
    points[2]->SetCurrentNPC(visitor("Member"));
    manager->InitSpawnPoints();
    auto* crowd =
        place("WorldInfo", {})->gameObject().addComponent<core::World_Info_CrowdSpawner>();
    crowd->maxInstances = 6;
    engine::LogCapture log;

    crowd->SearchAndSpawn();

    // The must-fill point's own character first, then an extra whose point is made anonymous.
    ASSERT_EQ(manager->spawnedNPCs.size(), 2u);
    // The link is checked from both ends: the point knows its character, and the character knows
    // its point.
    EXPECT_EQ(points[0]->currentNPC.get(), manager->spawnedNPCs[0].get());
    EXPECT_EQ(points[1]->currentNPC.get(), manager->spawnedNPCs[1].get());
    EXPECT_EQ(manager->spawnedNPCs[0]->spawnPoint.get(), points[0]);
    EXPECT_EQ(manager->spawnedNPCs[1]->spawnPoint.get(), points[1]);
    EXPECT_EQ(manager->spawnedNPCs[0]->idNPC, -1);
    EXPECT_EQ(manager->spawnedNPCs[1]->idNPC, 0);
    // Filling an ordinary point with an extra also writes 0 into the point's own id field, so the
    // spawn changes the point and not just the character.
    EXPECT_EQ(points[1]->AlwaysSetNPCID, 0);
    EXPECT_TRUE(log.containsPart("No free spawn point for crowd character 3 of 3"));
}

// The crowd draws its related characters from the relation rows marked for it: one character
// per row, by its id, while the crowd's size allows.
TEST_F(CharacterSpawningTest, TheCrowdSpawnsOneRelatedCharacterPerDrawnRow) {
    core::GameOptions::GetGraphicsOptions().Quality = 5;
    // Id 13 has a relation but its Auto_Spawn is 0, so it must not appear among the spawned ids.
    // Only 11 and 12 are up for drawing.
    load(tableSection("Character_Bio", {"id", "Name", "sex"},
                      {{"11", "Kai", "1"}, {"12", "Lia", "2"}, {"13", "Max", "1"}}) +
         tableSection("NPC_Relation", {"id", "Relation", "Romance", "Auto_Spawn"},
                      {{"11", "Amigo", "Nada", "1"},
                       {"12", "Conocido", "Nada", "1"},
                       {"13", "Amigo", "Nada", "0"}}));
    struct Case {
        int mustFill;
        int maxInstances;
        std::vector<int> ids;  // of the spawned characters, in spawn order
    };
    for (const Case& c :
         std::vector<Case>{// Ten places ask for two relations: both come, then six extras.
                           {0, 10, {11, 12, 0, 0, 0, 0, 0, 0}},
                           // A crowd of one is the must-fill point's character alone.
                           {10, 1, {-1}}}) {
        SCOPED_TRACE(c.maxInstances);
        std::vector<engine::GameObject*> points;
        for (int i = 0; i < 10; ++i) {
            auto* point = place("Point" + std::to_string(i), {static_cast<float>(i), 0, 0})
                              ->gameObject()
                              .addComponent<house::NPCSpawnPoint>();
            // With mustFill 0 no point is forced; with 10 all ten are. In the second case the size
            // limit of 1 still wins, so one character comes although ten points demand one.
            point->AllwaysSetNPC = i < c.mustFill;
            point->AlwaysSetNPCID = -1;
            points.push_back(&point->gameObject());
        }
        manager->InitSpawnPoints();
        auto* crowd =
            place("WorldInfo", {})->gameObject().addComponent<core::World_Info_CrowdSpawner>();
        crowd->maxInstances = c.maxInstances;

        crowd->SearchAndSpawn();

        std::vector<int> ids;
        for (const auto& npc : manager->spawnedNPCs) {
            ASSERT_TRUE(npc);
            ids.push_back(npc->idNPC);
            EXPECT_EQ(npc->spawnPoint->currentNPC.get(), npc.get());
        }
        // The order counts as well as the ids: related characters come before the anonymous
        // extras, which have id 0.
        EXPECT_EQ(ids, c.ids);

        // The second case builds its own points and crowd in the same scene, so everything from
        // this one is taken away first. The list is cleared only after the loop has used it, and
        // the closing frame lets the destroyed objects go.
        for (const auto& npc : manager->spawnedNPCs)
            engine::destroy(&npc->gameObject());
        manager->spawnedNPCs.clear();
        for (engine::GameObject* point : points)
            engine::destroy(point);
        engine::destroy(&crowd->gameObject());
        engine::Runtime::get().frame();
    }
}

// The lookup goes from the bio's body to the initial-world row's and then to the standard body. A
// name that cannot be made ends in the standard body with a warning, while having no name at all
// is normal and stays silent.
TEST_F(CharacterSpawningTest, ACharacterWearsTheSpecialBodyItsRowsNameElseTheStandardOne) {
    engine::Runtime& runtime = engine::Runtime::get();
    runtime.registerPrefab("Body_Hero", [](engine::GameObject&) {});
    runtime.registerPrefab("Body_Mum", [](engine::GameObject&) {});
    DB::DAO::Load(DB::DAO::getDAOFromData(
        tableSection("Ceo_List_Init_Character_Bio", {"id", "Special_prefab"},
                     {{"21", "Body_Hero"}, {"22", "Body_Mum"}, {"24", "Body_Nowhere"}})));
    load(tableSection("Character_Bio", {"id", "Name", "sex", "Special_prefab"},
                      {{"21", "A", "1", "Body_Mum"},
                       {"22", "B", "2", ""},
                       {"23", "C", "1", "Body_Nowhere"},
                       {"24", "D", "1", ""}}));
    struct Case {
        const char* name;
        int id;
        const char* body;
        bool warned;
    };
    // Id 21 names Body_Mum in its bio and Body_Hero in its initial-world row, so it shows which of
    // the two comes first. Id 22 has only the second source, and id 23 only the first.
    const Case cases[] = {
        {"the bio's body first", 21, "Body_Mum(Clone)", false},
        {"the initial-world row's when the bio names none", 22, "Body_Mum(Clone)", false},
        {"a body that cannot be made", 23, "NPC_Social_mainchar(Clone)", true},
        {"the initial-world row's body that cannot be made", 24, "NPC_Social_mainchar(Clone)",
         true},
        {"no rows", 40, "NPC_Social_mainchar(Clone)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        SocialNPCController* npc =
            GameMode_SpawnerManager::SocialNPCOn(manager->SpawnNPC(c.id, nullptr));
        ASSERT_NE(npc, nullptr);
        // A body with the click collider takes its character's name after its own.
        bool worn = false;
        // Compares only the start of the name, because text may follow the body's own name. The
        // rfind with position 0 is a plain starts-with test.
        for (engine::Transform* child : npc->transform().children())
            worn = worn || child->gameObject().name().rfind(c.body, 0) == 0;
        EXPECT_TRUE(worn);
        EXPECT_EQ(log.containsPart("Missing special body"), c.warned);
    }
}

// The standard body is its own copy: the visitor takes it over whole, looks builder and hooks.
TEST_F(CharacterSpawningTest, TheStandardBodyIsMountedWithItsLooksBuilderAndHooks) {
    // Replaces the fixture's simple mounting with the port's own, as this test is about what that
    // mounting sets up.
    standIn<house::SpawnerCharactersPort>(std::make_shared<house::SpawnerCharactersPort>());
    engine::LogCapture log;
    SocialNPCController* npc = GameMode_SpawnerManager::SocialNPCOn(manager->SpawnNPC(40, nullptr));
    ASSERT_NE(npc, nullptr);
    engine::Runtime::get().frame();
    EXPECT_FALSE(log.containsPart("has no SocialNPC_MainTransformCopy"));
    auto* locomotion =
        npc->gameObject().getComponentInChildren<characters::NPCLocomotionController>(true);
    ASSERT_NE(locomotion, nullptr);
    engine::GameObject* body = locomotion->Anchor_mainCharacter.get();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->transform().parent(), &locomotion->transform());
    EXPECT_NE(body->getComponentInChildren<characters::Customizer>(true), nullptr);
    // Each hook must lie somewhere under the mounted body. One left elsewhere would not move along
    // with it.
    for (engine::GameObject* hook :
         {locomotion->Anchor_Hook_Hand_L.get(), locomotion->Anchor_Hook_Hand_R.get(),
          locomotion->Anchor_Headset.get(), locomotion->Anchor_BodyCollider.get()}) {
        ASSERT_NE(hook, nullptr);
        EXPECT_TRUE(hook->transform().isChildOf(body->transform()));
    }
}

// The character's right hand, found by name.
class HandHooks : public house::MemberLocomotionPort {
  public:
    // Searches only the direct children, so the test must parent its hand straight to the
    // character. Any other anchor gives null, which is how the case of a hook the body lacks comes
    // about.
    engine::Transform* GetPropAnchor(engine::Component& character,
                                     house::PawnPropAnchor anchor) override {
        if (anchor != house::PawnPropAnchor::Hook_Hand_R) return nullptr;
        for (engine::Transform* child : character.transform().children())
            if (child->gameObject().name() == "Hand_R") return child;
        return nullptr;
    }
};

// A prop is placed only when the character is in the scene, its body has the hook and the prefab
// can be made. In every other case the result is null.
TEST_F(CharacterSpawningTest, PropsGoToTheHookOfARegisteredCharacter) {
    standIn<house::MemberLocomotionPort>(std::make_shared<HandHooks>());
    engine::Runtime::get().registerPrefab("Prop_Cup", [](engine::GameObject&) {});
    SocialNPCController* holder =
        GameMode_SpawnerManager::SocialNPCOn(manager->SpawnNPC(12, place("Seat", {4, 0, 0})));
    ASSERT_NE(holder, nullptr);
    engine::Transform* hand = place("Hand_R", {4, 1, 0});
    // The hand keeps its world position when it is parented: it stays at 4, 1, 0 while its holder
    // stands at 4, 0, 0. The prop is expected at exactly that point.
    hand->setParent(&holder->transform(), true);
    using Anchor = characters::PawnPropAnchor;
    struct Case {
        const char* name;
        int character;
        Anchor anchor;
        const char* prefab;
        bool placed;
    };
    const Case cases[] = {
        {"held in the hand", 12, Anchor::Hook_Hand_R, "Prop_Cup", true},
        {"no anchor", 12, Anchor::None, "Prop_Cup", false},
        {"a hook the body lacks", 12, Anchor::Hook_Hand_L, "Prop_Cup", false},
        {"the player", 1, Anchor::Hook_Hand_R, "Prop_Cup", false},
        {"a character not in the scene", 13, Anchor::Hook_Hand_R, "Prop_Cup", false},
        {"a prop that cannot be made", 12, Anchor::Hook_Hand_R, "Prop_Nowhere", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        house::SpawnPropDefinition definition{c.character, c.anchor, c.prefab};
        engine::Transform* prop = manager->SpawnPawnProp(&definition);
        EXPECT_EQ(prop != nullptr, c.placed);
        // For the refused cases the null result is the whole check, and there is no prop to
        // release.
        if (!prop) continue;
        EXPECT_EQ(prop->parent(), hand);
        expectNearPosition(prop->position(), {4, 1, 0});
        // Releasing and then running a frame empties the hand again, so the next case does not
        // start with an old prop in it.
        GameMode_SpawnerManager::ReleasePawnProp(prop);
        engine::Runtime::get().frame();
        EXPECT_TRUE(hand->children().empty());
    }
    EXPECT_EQ(manager->SpawnPawnProp(nullptr), nullptr);
}

// The sign of the id picks the kind: -1 places the named object, 14 places a character. Both need
// an anchor and an animator name, and lacking either one gives null.
TEST_F(CharacterSpawningTest, SceneDefinitionsPlaceACharacterOrAnObjectWithItsAnimator) {
    engine::Runtime::get().registerPrefab(
        "Prop_Statue", [](engine::GameObject& o) { o.addComponent<engine::Animator>(); });
    engine::Transform* anchor = place("Stage", {1, 0, 5});
    // A quarter turn makes the facing check mean something; with an unturned anchor a node that
    // ignored the rotation would pass too.
    anchor->setRotation(engine::Quat::euler(0, 90, 0));
    const std::string pose = "SpecialCharacters/hero_pose";
    struct Case {
        const char* name;
        int id;
        bool withAnchor;
        std::string controller;
        bool placed;
        bool character;
    };
    const Case cases[] = {
        {"an object for a negative id", -1, true, pose, true, false},
        {"a character", 14, true, pose, true, true},
        {"no anchor", 14, false, pose, false, false},
        {"no animator", 14, true, "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        house::SpawnNPCDefinition definition;
        definition.idNPC = c.id;
        // Set for the character cases as well, where the id decides and the result must still be a
        // character.
        definition.spawnObject = "Prop_Statue";
        if (c.withAnchor) definition.anchor = &anchor->gameObject();
        definition.animationController = c.controller;
        engine::Transform* node = manager->SpawnNPCProp(&definition);
        EXPECT_EQ(node != nullptr, c.placed);
        if (!node) continue;
        expectNearPosition(node->position(), {1, 0, 5});
        expectNearPosition(node->forward(), anchor->forward());
        EXPECT_EQ(GameMode_SpawnerManager::SocialNPCOn(node) != nullptr, c.character);
        auto* animator = node->gameObject().getComponentInChildren<engine::Animator>(true);
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(animator->controller(), nullptr);
        EXPECT_EQ(animator->controller()->name, pose);
    }
}

// The door's special visitor through the club's visitors port: placed at the drawn anchor, given
// its only option, described and removed again.
TEST_F(CharacterSpawningTest, TheVisitorsPortPlacesASpecialVisitorAtItsAnchorAndRemovesIt) {
    // The camera anchor sits 2 up and 3 back from the character's, so a visitor placed at the
    // wrong one of the pair would fail the position check.
    auto anchorPair = [](const std::string& name, Vec3 at) {
        auto* pair =
            engine::GameObject::create(name)->addComponent<house::AnchorsSpecialCharacter>();
        pair->characterAnchor = &place(name + "_Character", at)->gameObject();
        pair->cameraAnchor = &place(name + "_Camera", at + Vec3{0, 2, -3})->gameObject();
        return pair;
    };
    auto* anchors = engine::GameObject::create("SpecialAnchors")
                        ->addComponent<house::AnchorsSpecialCharacters>();
    anchors->doorCameraAnchor = anchorPair("Door", {0, 0, 0});
    // The index into this list starts at 0, so randomIndex 1 below means the pair at 8, 0, 2.
    anchors->randomAnchorList = {anchorPair("Random0", {4, 0, 0}),
                                 anchorPair("Random1", {8, 0, 2})};
    club::HouseVisitorsPort port;
    EXPECT_TRUE(port.hasSpecialCharacterAnchors());
    EXPECT_EQ(port.randomAnchorCount(), 2);

    DB::CCeo_List_Special_Characters row;
    row.animator = DB::DbString("hero_pose");
    // From here on this name hides the fixture's place helper, so all anchors have to be made
    // above this line.
    club::VisitorPlace place;
    place.atDoor = false;
    place.randomIndex = 1;
    // The port hands out this id and takes it back in setUpVisitor and removeNPC. It must not be
    // 0.
    const int id = port.spawnSpecialCharacter(row, place, 5);
    ASSERT_NE(id, 0);
    auto visitors = engine::Runtime::get().findObjectsOfType<SocialNPCController>();
    ASSERT_EQ(visitors.size(), 1u);
    SocialNPCController* visitor = visitors.front();
    expectNearPosition(visitor->transform().position(), {8, 0, 2});

    port.setUpVisitor(id, {club::VisitorOption::CEO_SPECIAL_CHARACTER_TALK}, 1.0f, "");
    EXPECT_EQ(
        visitor->_UniqueContextualOptions,
        std::vector<view::ContextOptionType>{view::ContextOptionType::CEO_SPECIAL_CHARACTER_TALK});
    const club::VisitorInfo info = port.describe(visitor);
    EXPECT_EQ(info.characterId, visitor->idNPC);
    EXPECT_TRUE(info.isSpecialCharacter);
    EXPECT_EQ(info.specialCharacterStoryId, 5);

    // With two anchors the valid indexes are 0 and 1, so 2 is the first one past the end; the port
    // must refuse it and answer false.
    place.randomIndex = 2;
    EXPECT_FALSE(port.moveCameraToPlace(place));
    port.removeNPC(id);
    engine::Runtime::get().frame();
    EXPECT_TRUE(engine::Runtime::get().findObjectsOfType<SocialNPCController>().empty());
}

// A negotiating gamer comes in at the exit with the one option to negotiate; without the
// manager's desk it says so and stands where it came in.
TEST_F(CharacterSpawningTest, ANegotiatingGamerComesInAtTheExitToNegotiate) {
    place("Exit", {1, 0, 7}, GameMode_SpawnerManager::kSceneExitTag);
    manager->InitSpawnPoints();
    club::MarketWorldPort world;
    engine::LogCapture log;

    // The scene has an exit but no desk, so the gamer is spawned at 1, 0, 7 and must still be
    // there afterwards, with its option already set.
    world.ShowNegotiationGamer(4);

    ASSERT_EQ(manager->spawnedNPCs.size(), 1u);
    SocialNPCController* gamer = manager->spawnedNPCs[0].get();
    expectNearPosition(gamer->transform().position(), {1, 0, 7});
    EXPECT_EQ(gamer->_UniqueContextualOptions,
              std::vector<view::ContextOptionType>{view::ContextOptionType::CEO_NEGOTIATE});
    EXPECT_TRUE(log.containsPart("No manager's desk for negotiating gamer 4"));

    // Removal goes by the same number the gamer was shown under, and the manager must no longer
    // find anyone by it.
    world.CleanNPCFromScene(4);
    engine::Runtime::get().frame();
    EXPECT_EQ(manager->GetNPCByID(4), nullptr);
}

}  // namespace
