/*
 * Times one frame of a house in which twenty visitors wander and chat, with movement, floor and
 * spawn points answered by the small ports defined here. The visitors' controllers ask the walker
 * to move them, the floor for positions and the spawner for points and chat partners. Each frame
 * first steps the walks, whose arrivals call back into the controllers, and then runs the runtime.
 * These ports go in after the game's own and before any visitor is created.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/game_content.h"
#include "base/events/event_manager.h"
#include "club/house/member_body_ports.h"
#include "club/house/npc_bubble_holder.h"
#include "club/house/social_npc_controller.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "data/hub/dao.h"
#include "data/ports/character_parts_port.h"
#include "data/ports/social_npc_ports.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace {

using engine::Vec3;

constexpr int kVisitors = 20;
// A visitor gives up its old point before it draws a new one, so with 20 visitors at least 30 - 19
// = 11 points are free for each request.
constexpr int kSpawnPoints = 30;
// Shared by the runtime's fixed delta and the walks, so that both keep the same clock. A step is
// 1.5 / 30 = 0.05 units, and the 4 units between neighbouring spawn points take about 80 frames.
constexpr float kFrameSeconds = 1.0f / 30.0f;
constexpr float kWalkSpeed = 1.5f;

class HouseMode : public core::GameMode_Base {
  public:
    // A coroutine that ends at once: the mode has nothing to load or wait for.
    engine::Routine InitializeAll() override { co_return; }
    // Lets the benchmark fill the base's m_player from outside.
    void setPlayer(core::PlayerControllerBase* player) { m_player = player; }
};

class WalkingPlayer : public core::PlayerControllerBase {
  public:
    void start() override {}
    void InitPlayer(int) override {}
    void ManageEvent(const core::BaseEventPtr&) override {}
};

// Walks at a steady speed straight to the target, a frame at a time.
class StraightWalks : public house::CharacterPartsPort {
  public:
    struct Walk {
        // The map's raw key serves for lookup only; step() asks this reference whether the
        // controller still exists.
        engine::Ref<house::NPCController> npc;
        Vec3 target;
        std::function<void()> arrived;
    };
    std::map<house::NPCController*, Walk> walks;

    void moveTo(house::NPCController& npc, Vec3 destination, const engine::Quat*,
                std::function<void()> arrived) override {
        // A second order for the same visitor replaces the first, whose arrival callback is then
        // never called.
        walks[&npc] = {&npc, destination, std::move(arrived)};
    }
    void lookAt(house::NPCController&, Vec3, std::function<void()> done) override {
        // Turning takes no time here: the callback runs before lookAt returns.
        if (done) done();
    }
    void step() {
        // Arrivals are collected and called after the loop, because a callback may order a new
        // walk or stop one, and an erase inside the loop could invalidate the iterator.
        std::vector<std::function<void()>> arrivals;
        for (auto it = walks.begin(); it != walks.end();) {
            house::NPCController* npc = it->second.npc.get();
            // The visitor is gone, so its walk is dropped without a callback.
            if (!npc) {
                it = walks.erase(it);
                continue;
            }
            Vec3 position = npc->transform().position();
            Vec3 toTarget = it->second.target - position;
            float step = kWalkSpeed * kFrameSeconds;
            // Landing exactly on the target avoids overshooting it and keeps a zero vector away
            // from normalized(). With 0.12 units left, the distance goes to 0.07, then 0.02, and
            // the third step arrives.
            if (toTarget.magnitude() <= step) {
                npc->transform().setPosition(it->second.target);
                arrivals.push_back(std::move(it->second.arrived));
                it = walks.erase(it);
            } else {
                npc->transform().setPosition(position + toTarget.normalized() * step);
                ++it;
            }
        }
        for (auto& arrived : arrivals)
            if (arrived) arrived();
    }
};

class QuietBody : public house::SocialNPCBodyPort {
  public:
    explicit QuietBody(StraightWalks& walks) : walks_(walks) {}
    void SetTrigger(house::NPCController&, const std::string&) override {}
    void ToIdle(house::NPCController&) override {}
    void ResetIdleTrigger(house::NPCController&) override {}
    void Gab(house::NPCController&) override {}
    void GabStyle(house::NPCController&, int) override {}
    bool IsStopped(house::NPCController&) override { return false; }
    // Forgets the walk without calling its arrival; a visitor that isn't walking is left as it is.
    void Stop(house::NPCController& npc, bool) override { walks_.walks.erase(&npc); }
    void LookAtDirection(house::NPCController&, engine::Quat) override {}

  private:
    StraightWalks& walks_;
};

class FlatFloor : public house::NavigationSamplePort {
  public:
    // The floor is the plane y = 0 without edges, so only the height is tested. With a maxDistance
    // of 1, a point at height 0.5 drops to 0 and one at height 2 gives nullopt.
    std::optional<Vec3> SamplePosition(Vec3 center, float maxDistance, int) override {
        if (std::abs(center.y) > maxDistance) return std::nullopt;
        return Vec3{center.x, 0, center.z};
    }
};

// The spawned visitors and the house's spawn points, each held by at most one visitor.
class HouseSpawner : public house::SocialNPCSpawnerPort, public house::MemberSpawnerPort {
  public:
    std::vector<house::SocialNPCController*> visitors;
    std::vector<engine::Transform*> points;
    // A point that maps to null, or has no entry yet, is free.
    std::map<engine::Transform*, engine::Component*> holders;

    engine::Transform* GetFreeNPCSpawnPoint(engine::Component& npc, bool) override {
        // The asker's own point is freed before the draw, so it can be drawn again.
        for (auto& [point, holder] : holders)
            if (holder == &npc) holder = nullptr;
        std::vector<engine::Transform*> free;
        // Looking up an unseen point adds it with a null holder, which reads as free.
        for (engine::Transform* point : points)
            if (!holders[point]) free.push_back(point);
        if (free.empty()) return nullptr;
        engine::Transform* chosen =
            free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
        holders[chosen] = &npc;
        return chosen;
    }
    // Picks among visitors that are idle or have no state yet, leaving out the one whose idNPC is
    // `exclude`; null when nobody qualifies.
    house::SocialNPCController* GetRandomSocialNPC(int exclude) override {
        std::vector<house::SocialNPCController*> idle;
        for (house::SocialNPCController* npc : visitors) {
            house::NPCState* state = npc->CurrentState();
            if ((!state || state->id == house::NPCState::Type::Idle) && npc->idNPC != exclude)
                idle.push_back(npc);
        }
        if (idle.empty()) return nullptr;
        return idle[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(idle.size())))];
    }
    void ReleaseNPCSpawnPoint(house::NPCController& npc) override {
        for (auto& [point, holder] : holders)
            if (holder == &npc) holder = nullptr;
    }
    // With no exit and a RemoveNPC that does nothing, the spawner's list keeps all its visitors
    // for the whole run.
    engine::Transform* GetExitAnchor() override { return nullptr; }
    bool IsInForbidenArea(Vec3) override { return false; }
    void RemoveNPC(house::SocialNPCController&) override {}
};

// Twenty visitors wandering and chatting in the house: the time of one frame.
void BM_VisitorsFrame(benchmark::State& state) {
    vantaro::installPorts();
    vantaro::registerResets();
    // The benchmark library may call this function several times, so each call starts by clearing
    // what is left from before.
    engine::Resets::resetAll();
    engine::Log::setConsoleEnabled(false);
    engine::Runtime& runtime = engine::Runtime::get();
    runtime.setFixedDelta(kFrameSeconds);
    DB::DAO::createEmpty();
    // A fixed seed keeps the draws of points and partners comparable between runs.
    engine::Random::seed(46);

    auto walks = std::make_shared<StraightWalks>();
    auto spawner = std::make_shared<HouseSpawner>();
    base::installPort<house::CharacterPartsPort>(walks);
    base::installPort<house::SocialNPCBodyPort>(std::make_shared<QuietBody>(*walks));
    base::installPort<house::NavigationSamplePort>(std::make_shared<FlatFloor>());
    // One spawner object serves both ports, so points taken through one interface are seen as
    // taken by the other.
    base::installPort<house::SocialNPCSpawnerPort>(spawner);
    base::installPort<house::MemberSpawnerPort>(spawner);

    engine::GameObject* modeObject = engine::GameObject::create("GameMode");
    modeObject->addComponent<core::GameMode_EventManager>();
    auto* mode = modeObject->addComponent<HouseMode>();
    mode->startRoutine(mode->Init(nullptr));
    mode->setPlayer(engine::GameObject::create("Player")->addComponent<WalkingPlayer>());

    for (int i = 0; i < kSpawnPoints; ++i) {
        engine::GameObject* point = engine::GameObject::create("SpawnPoint");
        // Six columns 4 units apart: x runs from -10 to 10 and z from -10 to 6. Point 29 lies at
        // (10, 0, 6).
        point->transform().setPosition(
            {static_cast<float>(i % 6) * 4 - 10, 0, static_cast<float>(i / 6) * 4 - 10});
        spawner->points.push_back(&point->transform());
    }
    for (int i = 0; i < kVisitors; ++i) {
        engine::GameObject* object = engine::GameObject::create("Visitor");
        // Visitors start in rows of five, 2 units apart, from (0, 0, 0) to (8, 0, 6).
        object->transform().setPosition(
            {static_cast<float>(i % 5) * 2, 0, static_cast<float>(i / 5) * 2});
        engine::GameObject* bubble = engine::GameObject::create("Bubble");
        bubble->transform().setParent(&object->transform(), false);
        // The bubble is in place before the controller is added, so the controller can find it
        // among its children from the start.
        bubble->addComponent<house::NPCBubbleHolder>();
        auto* npc = object->addComponent<house::SocialNPCController>();
        npc->idNPC = i + 1;
        spawner->visitors.push_back(npc);
    }
    // A minute of house life first, so that walks and chats are under way.
    for (int i = 0; i < 1800; ++i) {
        // 1800 frames of 1/30 s make the minute, in the same order as the timed loop.
        walks->step();
        runtime.frame();
    }

    for (auto _ : state) {
        walks->step();
        runtime.frame();
    }
    state.counters["visitors"] = kVisitors;
    engine::Resets::resetAll();
}
BENCHMARK(BM_VisitorsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
