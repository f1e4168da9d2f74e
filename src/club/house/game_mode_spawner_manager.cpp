/*
 * Sets up a scene's player and characters, and keeps track of who is there, who follows the player
 * and who has agreed to meet them. Init runs over several frames: it collects the spawn points,
 * creates the player, registers the characters found in the scene, places followers and meetings
 * beside the player, and only then listens to events. spawnedNPCs is the registry behind the
 * lookups by id, while NPCSpawnedByMe holds the ids brought in with the player, which
 * SendNPCsOutOftheScene later sends away. Spawn points are handed out to one character at a time
 * and must be released before another is taken.
 */
#include "club/house/game_mode_spawner_manager.h"

#include <algorithm>
#include <cmath>

#include "base/events/event_manager.h"
#include "base/util/extensions.h"
#include "club/house/npc_follow_events.h"
#include "club/house/npc_spawn_point.h"
#include "club/house/social_npc_controller.h"
#include "club/house/social_npc_events.h"
#include "core/player/player_controller_base.h"
#include "core/scene/scene_loader.h"
#include "core/state/base_state.h"
#include "core/state/state_events.h"
#include "data/characters/character_bio.h"
#include "data/story/npc_relation.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"

namespace house {
namespace {

using Events = core::GameMode_EventManager;

// The character on the node or below it, inactive ones included.
SocialNPCController* socialOn(engine::Transform* node) {
    return GameMode_SpawnerManager::SocialNPCOn(node);
}

// Turns the character's node to look at the target along the floor.
void face(engine::Transform& node, const engine::Transform& target) {
    engine::Vec3 direction = target.position() - node.position();
    // Height is dropped so the character turns without tilting. When the target is straight above
    // or below, no direction is left and the rotation stays as it is.
    direction.y = 0;
    if (direction.magnitude() < 1e-5f) return;
    // With x first, atan2 measures from the forward z axis: a target at x 1, z 1 gives 45 degrees,
    // one at x 1, z 0 gives 90. The factor turns radians into degrees.
    node.setRotation(engine::Quat::euler(0, std::atan2(direction.x, direction.z) * 57.29578f, 0));
}

}  // namespace

GameMode_SpawnerManager* GameMode_SpawnerManager::Current() {
    return engine::Runtime::get().findObjectOfType<GameMode_SpawnerManager>();
}

void GameMode_SpawnerManager::onDestroy() {
    removeListeners();
}

void GameMode_SpawnerManager::Reset() {
    NPCsFollowingPlayer.clear();
    NPCsMeetingPlayerAt.clear();
}

engine::Routine GameMode_SpawnerManager::Init() {
    ClearAllForbidenAreas();
    co_await engine::nextFrame();

    // Must come before the player point is chosen, as that choice reads the list filled here.
    InitSpawnPoints();
    engine::Transform* playerPoint = CalculatePlayerSpawnPoint();
    if (!m_pawnPrefab.empty() && autoSpawnPlayer)
        m_pawn = core::Extensions::CheckAndSpawn<core::PlayerControllerBase>(
            m_pawnPrefab, m_pawnPrefab, playerPoint);
    co_await engine::nextFrame();

    // The registry is rebuilt from the characters present in the scene before followers are
    // placed, so the lookups by id know them.
    spawnedNPCs.clear();
    for (SocialNPCController* npc : engine::Runtime::get().findObjectsOfType<SocialNPCController>())
        spawnedNPCs.emplace_back(npc);
    NPCSpawnedByMe.clear();
    // With no player point nobody is placed, and the meetings are not cleared either, so they stay
    // for a later Init.
    if (playerPoint) {
        std::vector<engine::Transform*> followerPoints = GetFollowingSpawnPoints(playerPoint);
        size_t k = 0;
        // A copy is walked, as spawning a character inside the loop could lead to changes in the
        // list itself.
        const std::vector<int> followers = NPCsFollowingPlayer;
        for (int id : followers)
            placeBesidePlayer(id, playerPoint, followerPoints, k);
        const auto meetings = NPCsMeetingPlayerAt;
        for (const auto& [id, scene] : meetings) {
            if (scene == core::SceneLoader::ActualScene())
                placeBesidePlayer(id, playerPoint, followerPoints, k);
            else
                engine::Log::error(
                    "No has ido a la escena donde habías quedado, alguien se va a enfadar...");
        }
        // Meetings end here whether kept or missed: one agreed for another scene is logged and
        // forgotten.
        NPCsMeetingPlayerAt.clear();
    }
    // Last, so that this object handles no follow or state events while the lists are still being
    // built.
    addListeners();
}

void GameMode_SpawnerManager::placeBesidePlayer(
    int id, engine::Transform* playerPoint, const std::vector<engine::Transform*>& followerPoints,
    size_t& k) {
    // Without follower points the character stands at the player point.
    engine::Transform* point = followerPoints.empty() ? playerPoint : followerPoints[k];
    engine::Transform* npc = SpawnNPC(id, point);
    if (npc && m_pawn) face(*npc, m_pawn->transform());
    // The id is noted even when SpawnNPC returned nothing; SendNPCsOutOftheScene checks for
    // presence before using it.
    NPCSpawnedByMe.push_back(id);
    // The points are used in turn and shared when they run out: with two points, three characters
    // get the first, the second and the first again. The counter carries on from followers to
    // meetings.
    if (!followerPoints.empty()) k = (k + 1) % followerPoints.size();
}

void GameMode_SpawnerManager::addListeners() {
    // The flag keeps a second Init from registering the handlers twice, which would run them twice
    // per event.
    if (listening_) return;
    listening_ = true;
    Events::AddListener<NPCStartFollowPlayerEvent>(this,
                                                   &GameMode_SpawnerManager::AddFollowingPlayer);
    Events::AddListener<NPCStopFollowPlayerEvent>(this,
                                                  &GameMode_SpawnerManager::RemoveFollowingPlayer);
    Events::AddListener<core::PlayerChangeStateEvent>(
        this, &GameMode_SpawnerManager::OnPlayerChangeState);
    Events::AddListener<NPCChangeInteractionEvent>(this,
                                                   &GameMode_SpawnerManager::OnChangeInteraction);
}

void GameMode_SpawnerManager::removeListeners() {
    // Must undo exactly the registrations of addListeners: a listener added there needs its
    // removal here, or events could reach a destroyed object.
    if (!listening_) return;
    listening_ = false;
    Events::RemoveListener<NPCStartFollowPlayerEvent>(this,
                                                      &GameMode_SpawnerManager::AddFollowingPlayer);
    Events::RemoveListener<NPCStopFollowPlayerEvent>(
        this, &GameMode_SpawnerManager::RemoveFollowingPlayer);
    Events::RemoveListener<core::PlayerChangeStateEvent>(
        this, &GameMode_SpawnerManager::OnPlayerChangeState);
    Events::RemoveListener<NPCChangeInteractionEvent>(
        this, &GameMode_SpawnerManager::OnChangeInteraction);
}

// --- points ---

engine::Transform* GameMode_SpawnerManager::CalculatePlayerSpawnPoint() const {
    std::vector<engine::GameObject*> points;
    for (engine::GameObject* point : m_playersSpawnPoints)
        if (point && point->alive()) points.push_back(point);
    if (points.empty()) return nullptr;
    return &points[engine::Random::Range(0, static_cast<int>(points.size()))]->transform();
}

std::vector<engine::Transform*> GameMode_SpawnerManager::GetFollowingSpawnPoints(
    engine::Transform* playerPoint) {
    std::vector<engine::Transform*> out;
    if (!playerPoint) return out;
    for (engine::Transform* child : playerPoint->children())
        if (child->gameObject().compareTag(kFollowerSpawnTag)) out.push_back(child);
    return out;
}

engine::Transform* GameMode_SpawnerManager::GetExitAnchor() const {
    return m_sceneExitPoint ? &m_sceneExitPoint->transform() : nullptr;
}

void GameMode_SpawnerManager::InitSpawnPoints() {
    m_playersSpawnPoints = engine::GameObject::findGameObjectsWithTag(kPlayerSpawnTag);
    m_sceneExitPoint = engine::GameObject::findWithTag(kSceneExitTag);
    std::vector<NPCSpawnPoint*> points = engine::Runtime::get().findObjectsOfType<NPCSpawnPoint>();
    // Shuffling first and sorting stably afterwards gives a random order within groups: points
    // that must be filled, then special anchors, then the rest. A choice of the first free point
    // therefore serves the must-fill points first.
    core::Extensions::Shuffle(points);
    std::stable_sort(points.begin(), points.end(), [](NPCSpawnPoint* a, NPCSpawnPoint* b) {
        if (a->AllwaysSetNPC != b->AllwaysSetNPC) return a->AllwaysSetNPC;
        return a->specialAnchor && !b->specialAnchor;
    });
    m_npcSpawnPoints.assign(points.begin(), points.end());
}

int GameMode_SpawnerManager::GetMustFillSpawnPointNumber() const {
    return static_cast<int>(GetMustFillSpawnPoints().size());
}

std::vector<NPCSpawnPoint*> GameMode_SpawnerManager::GetMustFillSpawnPoints() const {
    std::vector<NPCSpawnPoint*> out;
    for (const auto& point : m_npcSpawnPoints)
        if (point && point->AllwaysSetNPC) out.push_back(point.get());
    return out;
}

NPCSpawnPoint* GameMode_SpawnerManager::GetFreeNPCSpawnPoint(NPCController* npc, bool random) {
    // The character's own point is released first, so it can be chosen again and a character never
    // holds two. If no point is free, the character is left without one.
    ReleaseNPCSpawnPoint(npc);
    std::vector<NPCSpawnPoint*> free;
    for (const auto& point : m_npcSpawnPoints)
        if (point && point->IsFree()) free.push_back(point.get());
    if (free.empty()) return nullptr;
    NPCSpawnPoint* chosen =
        random ? free[engine::Random::Range(0, static_cast<int>(free.size()))] : free.front();
    // Taken at once, so the next request no longer sees this point as free.
    chosen->SetCurrentNPC(npc);
    return chosen;
}

NPCSpawnPoint* GameMode_SpawnerManager::GetStrangersAndFreeksSpawnPoint(NPCController* npc) {
    ReleaseNPCSpawnPoint(npc);
    std::vector<NPCSpawnPoint*> free;
    // Same steps as GetFreeNPCSpawnPoint, but limited to points that allow such characters and
    // with a random pick each time.
    for (const auto& point : m_npcSpawnPoints)
        if (point && point->IsFree() && point->CanBeStrangerAndFreek) free.push_back(point.get());
    if (free.empty()) return nullptr;
    NPCSpawnPoint* chosen = free[engine::Random::Range(0, static_cast<int>(free.size()))];
    chosen->SetCurrentNPC(npc);
    return chosen;
}

void GameMode_SpawnerManager::ReleaseNPCSpawnPoint(NPCController* npc) {
    if (!npc) return;
    // The whole list is walked without stopping at the first hit, so a character registered on
    // several points is cleared from all of them.
    for (const auto& point : m_npcSpawnPoints)
        if (point && point->HasNPC(npc)) point->ClearNPC();
}

// --- registry ---

void GameMode_SpawnerManager::dropDestroyed() {
    std::erase_if(spawnedNPCs, [](const engine::Ref<SocialNPCController>& npc) {
        // Destruction is requested first and happens later, so a character on its way out can
        // still be reachable; it is dropped from the registry as well.
        return !npc || npc->destroyRequested();
    });
}

SocialNPCController* GameMode_SpawnerManager::registeredWithId(int id) const {
    // Compares the character's own id, whereas GetNPCByID needs a loaded bio. A character without
    // one is found here but not there.
    for (const auto& npc : spawnedNPCs)
        if (npc && npc->idNPC == id) return npc.get();
    return nullptr;
}

engine::Transform* GameMode_SpawnerManager::GetNPCByID(int id) const {
    for (const auto& npc : spawnedNPCs)
        if (npc && npc->npcBio && npc->npcBio->id == id) return &npc->transform();
    return nullptr;
}

bool GameMode_SpawnerManager::NPCOnScreen(int id) const {
    // Means registered in the scene; whether the camera sees the character plays no part.
    return registeredWithId(id) != nullptr;
}

bool GameMode_SpawnerManager::AnyNPCOnScreen(const std::vector<int>& ids) const {
    return std::any_of(ids.begin(), ids.end(), [this](int id) { return NPCOnScreen(id); });
}

SocialNPCController* GameMode_SpawnerManager::GetRandomSocialNPC(int exclude) const {
    std::vector<SocialNPCController*> idle;
    for (const auto& ref : spawnedNPCs) {
        SocialNPCController* npc = ref.get();
        if (!npc || !npc->enabled() || !npc->initialized) continue;
        // An exclude of 0 leaves nobody out.
        if (exclude != 0 && npc->idNPC == exclude) continue;
        NPCState* state = npc->CurrentState();
        // A character with no state yet counts as idle; one in any other state is passed over.
        if (state && state->id != NPCState::Type::Idle) continue;
        idle.push_back(npc);
    }
    if (idle.empty()) return nullptr;
    return idle[engine::Random::Range(0, static_cast<int>(idle.size()))];
}

void GameMode_SpawnerManager::RemoveNPC(NPCController* npc) {
    if (!npc) return;
    if (auto* social = dynamic_cast<SocialNPCController*>(npc))
        std::erase_if(spawnedNPCs, [social](const engine::Ref<SocialNPCController>& entry) {
            return entry.get() == social;
        });
    engine::destroy(&npc->gameObject());
}

void GameMode_SpawnerManager::CleanNPCFromScene(int id) {
    if (!NPCOnScreen(id)) return;
    SocialNPCController* npc = socialOn(GetNPCByID(id));
    if (!npc) return;
    // The effect and the click registration are removed while the character still exists. The
    // clickable character is reloaded last, when this one is already out of the registry.
    if (npc->specialCharacterFX) engine::destroy(npc->specialCharacterFX.get());
    withdrawClick(*npc);
    RemoveNPC(npc);
    reloadClickableNPC();
}

// --- following and meetings ---

void GameMode_SpawnerManager::AddFollowingPlayer(NPCStartFollowPlayerEvent& e) {
    if (SocialNPCController* npc = socialOn(e.relTransform))
        NPCsFollowingPlayer.push_back(npc->idNPC);
}

void GameMode_SpawnerManager::RemoveFollowingPlayer(NPCStopFollowPlayerEvent& e) {
    SocialNPCController* npc = socialOn(e.relTransform);
    if (!npc) return;
    auto it = std::find(NPCsFollowingPlayer.begin(), NPCsFollowingPlayer.end(), npc->idNPC);
    if (it != NPCsFollowingPlayer.end()) NPCsFollowingPlayer.erase(it);
    // At home the character leaves once it stops following; in other scenes it stays where it is.
    if (core::SceneLoader::ActualScene() == core::SceneType::HOME) npc->ExitScene();
}

bool GameMode_SpawnerManager::IsFollowingPlayer(int id) {
    return std::find(NPCsFollowingPlayer.begin(), NPCsFollowingPlayer.end(), id) !=
           NPCsFollowingPlayer.end();
}

void GameMode_SpawnerManager::PrepareNPCToMeetAt(int id, core::SceneType scene) {
    // One meeting per character: a second request is logged and the first scene stands.
    if (NPCsMeetingPlayerAt.contains(id)) {
        engine::Log::error("Ya ha quedado con este tio!");
        return;
    }
    if (scene != core::SceneLoader::ActualScene()) {
        NPCsMeetingPlayerAt[id] = scene;
        return;
    }
    // A meeting in the current scene is not stored: the character appears right away at a randomly
    // chosen player point.
    SpawnNPC(id, CalculatePlayerSpawnPoint());
}

bool GameMode_SpawnerManager::MaxNPCToMeetAt() {
    // True from three on, counting both lists: two meetings and one follower reach the limit, one
    // of each does not.
    return NPCsMeetingPlayerAt.size() + NPCsFollowingPlayer.size() > 2;
}

void GameMode_SpawnerManager::OnPlayerChangeState(core::PlayerChangeStateEvent& e) {
    core::PlayerControllerBase* player = m_pawn.get();
    if (!player) return;
    // The player's new state decides through its own flag whether the companions must go; an
    // unknown state sends nobody away.
    core::BaseState* state = player->GetState(e.newState);
    if (state && state->RemoveFollowingNPCS) SendNPCsOutOftheScene();
}

void GameMode_SpawnerManager::SendNPCsOutOftheScene() {
    int keptLover = 0;
    // Walks a copy, so the list can change while characters leave.
    const std::vector<int> brought = NPCSpawnedByMe;
    for (int id : brought) {
        // A lover is neither sent out nor removed from the followers, and stays on the list of
        // companions if present.
        if (DB::CNPC_RelationDAO::IsLover(id)) {
            if (NPCOnScreen(id)) keptLover = id;
            continue;
        }
        // Tested before SpawnNPC, so that call is made only for a character already in the scene,
        // to reach its node.
        if (!NPCOnScreen(id)) continue;
        if (SocialNPCController* npc = socialOn(SpawnNPC(id, nullptr))) npc->ExitScene();
        auto it = std::find(NPCsFollowingPlayer.begin(), NPCsFollowingPlayer.end(), id);
        if (it != NPCsFollowingPlayer.end()) NPCsFollowingPlayer.erase(it);
    }
    NPCSpawnedByMe.clear();
    // At most one id goes back on the list; 0 means no lover was present.
    if (keptLover > 0) NPCSpawnedByMe.push_back(keptLover);
}

void GameMode_SpawnerManager::OnChangeInteraction(NPCChangeInteractionEvent& e) {
    NPCSCanInteract = e.canInteract;
}

// --- forbidden areas ---

void GameMode_SpawnerManager::AddForbidenArea(const ForbidenWalkArea& area) {
    _listforbidenWalkAreas.push_back(area);
}

void GameMode_SpawnerManager::RemoveForbidenArea(const ForbidenWalkArea& area) {
    // Removes the first equal area only, so an area added twice must be removed twice.
    auto it = std::find(_listforbidenWalkAreas.begin(), _listforbidenWalkAreas.end(), area);
    if (it != _listforbidenWalkAreas.end()) _listforbidenWalkAreas.erase(it);
}

bool GameMode_SpawnerManager::IsInForbidenArea(engine::Vec3 point) {
    // Areas may overlap; the first one containing the point settles it, and with no areas nothing
    // is forbidden.
    for (const ForbidenWalkArea& area : _listforbidenWalkAreas)
        if (area.PointIsIn(point)) return true;
    return false;
}

}  // namespace house
