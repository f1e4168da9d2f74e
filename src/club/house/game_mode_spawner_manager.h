#pragma once

// The characters of a scene: places the player's pawn at start-up, knows the scene's player,
// follower, exit and NPC spawn points, keeps the registry of the visitors present, brings the
// player's followers and meetings into the next scene and keeps the areas characters may not
// walk in.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/game_mode/spawner_manager_base.h"
#include "core/scene/scene_type.h"
#include "data/characters/character_types.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace core {
class PlayerControllerBase;
class PlayerChangeStateEvent;
}  // namespace core

namespace DB {
class CCeo_List_Special_Characters;
class CCharacter_Bio;
}  // namespace DB

namespace house {

struct SpawnNPCDefinition;
struct SpawnPropDefinition;
class GamerNPCController;
class NPCController;
class NPCSpawnPoint;
class SocialNPCController;
class NPCChangeInteractionEvent;
class NPCStartFollowPlayerEvent;
class NPCStopFollowPlayerEvent;

struct ForbidenWalkArea {
    std::string id;
    engine::Vec3 center;
    float radius = 0;
    // Within the radius of the centre, counting all three axes.
    bool PointIsIn(engine::Vec3 point) const;
    bool operator==(const ForbidenWalkArea& other) const {
        return id == other.id && center == other.center && radius == other.radius;
    }
};

class GameMode_SpawnerManager : public core::SpawnerManagerBase {
  public:
    static constexpr const char* kPlayerSpawnTag = "SpawnPoint_Player";
    static constexpr const char* kFollowerSpawnTag = "SpawnPoint_PlayerFollowers";
    static constexpr const char* kSceneExitTag = "Scene_Exit_Pos";
    static constexpr const char* kTemplatePrefab = "NPC_Social";
    static constexpr const char* kBodyPrefab = "NPC_Social_mainchar";

    // The pawn's prefab; empty for none.
    std::string m_pawnPrefab;
    bool autoSpawnPlayer = true;
    std::vector<engine::GameObject*> m_playersSpawnPoints;
    std::vector<engine::Ref<SocialNPCController>> spawnedNPCs;
    static inline std::vector<int> NPCsFollowingPlayer;
    static inline std::map<int, core::SceneType> NPCsMeetingPlayerAt;
    std::vector<int> NPCSpawnedByMe;
    bool NPCSCanInteract = true;
    engine::Ref<engine::GameObject> m_sceneExitPoint;
    std::vector<engine::Ref<NPCSpawnPoint>> m_npcSpawnPoints;
    engine::Ref<engine::GameObject> npcPrefab;
    static inline std::vector<ForbidenWalkArea> _listforbidenWalkAreas;

    // The spawner of the current scene, or none.
    static GameMode_SpawnerManager* Current();

    void onDestroy() override;

    // Start-up: areas emptied, points found, pawn placed, scene visitors registered, followers
    // and meetings placed, listeners registered.
    engine::Routine Init() override;
    core::PlayerControllerBase* Pawn() const override { return m_pawn.get(); }
    // Empties the followers and the meetings.
    static void Reset();

    // Player and exit points.
    engine::Transform* CalculatePlayerSpawnPoint() const;
    static std::vector<engine::Transform*> GetFollowingSpawnPoints(engine::Transform* playerPoint);
    engine::Transform* GetExitAnchor() const;

    // NPC spawn points: must-fill first, then special anchors, then the rest in random order.
    void InitSpawnPoints();
    int GetTotalSpawnPointNumber() const { return static_cast<int>(m_npcSpawnPoints.size()); }
    int GetMustFillSpawnPointNumber() const;
    std::vector<NPCSpawnPoint*> GetMustFillSpawnPoints() const;
    NPCSpawnPoint* GetFreeNPCSpawnPoint(NPCController* npc, bool random);
    NPCSpawnPoint* GetStrangersAndFreeksSpawnPoint(NPCController* npc);
    void ReleaseNPCSpawnPoint(NPCController* npc);

    // Registry queries.
    engine::Transform* GetNPCByID(int id) const;
    bool NPCOnScreen(int id) const;
    bool AnyNPCOnScreen(const std::vector<int>& ids) const;
    SocialNPCController* GetRandomSocialNPC(int exclude) const;
    const std::vector<int>& GetallNPCSpawnedByMe() const { return NPCSpawnedByMe; }

    // Removal.
    void RemoveNPC(NPCController* npc);
    void CleanNPCFromScene(int id);

    // Following and meetings.
    void AddFollowingPlayer(NPCStartFollowPlayerEvent& e);
    void RemoveFollowingPlayer(NPCStopFollowPlayerEvent& e);
    static bool IsFollowingPlayer(int id);
    static const std::vector<int>& GetAllFollowingNPCs() { return NPCsFollowingPlayer; }
    void PrepareNPCToMeetAt(int id, core::SceneType scene);
    static bool MaxNPCToMeetAt();
    void OnPlayerChangeState(core::PlayerChangeStateEvent& e);
    void SendNPCsOutOftheScene();
    void OnChangeInteraction(NPCChangeInteractionEvent& e);

    // Forbidden walk areas (class-wide).
    static void AddForbidenArea(const ForbidenWalkArea& area);
    static void RemoveForbidenArea(const ForbidenWalkArea& area);
    static bool IsInForbidenArea(engine::Vec3 point);
    static void ClearAllForbidenAreas() { _listforbidenWalkAreas.clear(); }

    // Building characters: a new active visitor cloned from the template with its id set before
    // its creation code runs; none without the template.
    SocialNPCController* GetNPCInstance(int id);
    // The registered visitor with this id (for a positive id) moved to the anchor, else a new
    // one; none for the player's own bio id.
    engine::Transform* SpawnNPC(int id, engine::Transform* anchor, bool forceMove = false);

  private:
    void dropDestroyed();
    SocialNPCController* registeredWithId(int id) const;
    // Places the character beside the player at follower point `k` (then advanced).
    void placeBesidePlayer(int id, engine::Transform* playerPoint,
                           const std::vector<engine::Transform*>& followerPoints, size_t& k);
    void addListeners();
    void removeListeners();

    engine::Ref<core::PlayerControllerBase> m_pawn;
    bool listening_ = false;

    // Gamers, the registry by bio row, and the characters' clicks.
  public:
    // The first registered character whose bio is that same row; none otherwise.
    engine::Transform* GetNPCByBio(const std::shared_ptr<DB::CCharacter_Bio>& bio) const;
    // A random idle gamer whose id is not `exclude` (0 included); none when there is none.
    GamerNPCController* GetRandomGamerNPC(int exclude) const;
    // The character of this id (the registered one, else a new one) as a gamer that can play at
    // a computer, converted in place once and made clickable; none for the player's own bio id.
    GamerNPCController* SpawnNPCGamer(int id, engine::Transform* anchor);
    // Registers the character's click collider with the world clicks.
    void MakeClickable(SocialNPCController& npc);

  private:
    GamerNPCController* convertToGamer(SocialNPCController& npc);
    // Withdraws the character's click collider from the world clicks.
    static void withdrawClick(SocialNPCController& npc);
    // The clickable manager reloads the clickable character: at the end of the frame while the
    // spawner's object is active, at once otherwise.
    void reloadClickableNPC();

    // --- Character spawning: looks from templates, special visitors, advisers, props ---
  public:
    static constexpr const char* kSpecialAnimatorFolder = "SpecialCharacters/";
    static constexpr const char* kSpecialEffectFolder = "Special_Characters/";
    static constexpr const char* kAdviserKeyPrefix = "ceo_echeleor_bio_id_";

    // Always a new registered character, dressed from its tables (or in its team's shirt).
    engine::Transform* SpawnGenericCustomizer(int id, engine::Transform* anchor);
    engine::Transform* SpawnGamerWithTShirt(int id, engine::Transform* anchor);
    // An anonymous character in the outfit of the type; none when no character was built.
    engine::Transform* SpawnNPCFromTemplate(DB::ClothTemplateType type, engine::Transform* anchor);
    // An anonymous character from outfit, body and face templates with an animator below
    // "SpecialCharacters/"; the sex is decided by the templates. None when none was built.
    engine::Transform* SpawnNPCFromTemplate(DB::SexType sex, const std::string& outfitId,
                                            const std::string& bodyId,
                                            const std::string& animatorPath,
                                            engine::Transform* anchor);
    // A special visitor with its effect and sound below "Special_Characters/", clickable.
    engine::Transform* SpawnSpecialCharacter(const DB::CCeo_List_Special_Characters& row,
                                             engine::Transform* anchor, int storyId);
    // A character or object from a scene definition; none without its anchor or animator.
    engine::Transform* SpawnNPCProp(const SpawnNPCDefinition* definition);
    // A prop held at a character's body hook; none without the character or the hook.
    engine::Transform* SpawnPawnProp(const SpawnPropDefinition* definition);
    static void ReleasePawnProp(engine::Transform* prop);
    // Financial adviser 1 or 2: generated and stored on its first appearance, then kept by id.
    engine::Transform* SpawnEcheleon(int number, engine::Transform* anchor, bool forceMove = false);
    void prepareEchelonsCustomize();
    static void CleanCurrentEcheleons();
    void RemoveEcheleonNPCs();
    // The character comes in through the exit and walks up to 1 unit before the player.
    void SpawnNPCAndGoToPlayer(int id);
    void SpawnDialogue(engine::Transform*, const std::string&) {}
    // A new copy of the body of bio id `id`: the special body its bio (else its initial-world
    // row) names, else the standard body; none when neither can be made.
    engine::GameObject* SpawnBodyCopy(int id);
    // The visitor on a spawned node or below it, inactive ones included, passing over a
    // controller on its way out; none.
    static SocialNPCController* SocialNPCOn(engine::Transform* node);

  private:
    // A new registered character dressed by `dress`, warped to the anchor.
    engine::Transform* spawnAlwaysNew(int id, engine::Transform* anchor,
                                      void (SocialNPCController::*dress)());
};

}  // namespace house
