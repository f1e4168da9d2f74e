#pragma once

// The characters of a scene: places the player's pawn at start-up, knows the scene's player,
// follower, exit and NPC spawn points, keeps the registry of the visitors present, brings the
// player's followers and meetings into the next scene and keeps the areas characters may not
// walk in.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/scene/scene_type.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace core {
class PlayerControllerBase;
class PlayerChangeStateEvent;
}  // namespace core

namespace house {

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

class GameMode_SpawnerManager : public engine::Component {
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
    engine::Routine Init();
    core::PlayerControllerBase* Pawn() const { return m_pawn.get(); }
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
};

}  // namespace house
