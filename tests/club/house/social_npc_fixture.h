#pragma once

// Visitors in a headless house: a game mode with a player that can be made to talk to a
// character, a floor at height 0 for the navigation mesh, a spawner with spawn points, and a
// locomotion that keeps its walks until told they arrived.

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "club/house/member_body_ports.h"
#include "club/house/npc_bubble_holder.h"
#include "club/house/social_npc_controller.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "core/state/base_state.h"
#include "core/state/h_state_machine.h"
#include "data/club/club_state_fixture.h"
#include "data/ports/character_parts_port.h"
#include "data/ports/social_npc_ports.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "support/named_state.h"
#include "support/stand_in.h"

// A game mode that finds its managers; the test sets its player.
class VisitorMode : public core::GameMode_Base {
  public:
    // The co_return is what makes this a coroutine, as the Routine return type needs, although
    // there is nothing to wait for.
    engine::Routine InitializeAll() override {
        findManagers();
        co_return;
    }
    void setPlayer(core::PlayerControllerBase* player) { m_player = player; }
};

// A player that walks about or talks to a character, and keeps the events handed to it.
class VisitorPlayer : public core::PlayerControllerBase {
  public:
    void InitPlayer(int) override {
        // Both states are added before the initial one is chosen by name, and talk() finds the
        // second by the same string, so the names have to stay in step.
        m_stateMachine->AddState(std::make_unique<NamedPlayerState>("Walk"));
        m_stateMachine->AddState(std::make_unique<NamedPlayerState>("TalkNPC"));
        SetInitialState("Walk");
    }
    // Events are only stored, in order of arrival, and none is acted on.
    void ManageEvent(const core::BaseEventPtr& e) override { events.push_back(e); }
    // While the player is in this state characters count as blocked, which is how tests bring that
    // condition about.
    void talk() { ChangeState("TalkNPC", core::StateChangeReason::ACTION, true); }
    std::vector<core::BaseEventPtr> events;
};

// Every body call as "<object> <operation>".
class RecordingVisitorBody : public house::SocialNPCBodyPort {
  public:
    std::vector<std::string> calls;
    // One answer for all visitors: IsStopped ignores which one is asked about.
    bool stopped = false;

    void note(house::NPCController& npc, const std::string& what) {
        calls.push_back(npc.gameObject().name() + " " + what);
    }
    // Compares whole entries, so "A GabStyle 1" is not counted for "A GabStyle 10" or for visitor
    // B. Each comparison adds 0 or 1.
    int count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls)
            n += c == call;
        return n;
    }
    void SetTrigger(house::NPCController& npc, const std::string& trigger) override {
        note(npc, "SetTrigger " + trigger);
    }
    void ToIdle(house::NPCController& npc) override { note(npc, "ToIdle"); }
    void ResetIdleTrigger(house::NPCController& npc) override { note(npc, "ResetIdleTrigger"); }
    void Gab(house::NPCController& npc) override { note(npc, "Gab"); }
    void GabStyle(house::NPCController& npc, int style) override {
        note(npc, "GabStyle " + std::to_string(style));
    }
    void Drink(house::NPCController& npc) override { note(npc, "Drink"); }
    bool IsStopped(house::NPCController&) override { return stopped; }
    void Stop(house::NPCController& npc, bool) override { note(npc, "Stop"); }
    // Turns the object for real and leaves no entry in calls, unlike the animation orders above.
    void LookAtDirection(house::NPCController& npc, engine::Quat rotation) override {
        npc.transform().setRotation(rotation);
    }
};

// A flat floor at height 0: a point within the radius above or below it snaps onto it.
class FlatFloor : public house::NavigationSamplePort {
  public:
    std::optional<engine::Vec3> SamplePosition(engine::Vec3 center, float maxDistance,
                                               int) override {
        // Only the height is tested, so the floor has no edges. A height equal to maxDistance
        // still snaps; a point 9 above the floor finds nothing when the radius is smaller than 9.
        if (std::abs(center.y) > maxDistance) return std::nullopt;
        return engine::Vec3{center.x, 0, center.z};
    }
};

// The spawner: hands out spawn points in turn, a chosen chat partner, and the exit.
class StandInVisitorSpawner : public house::SocialNPCSpawnerPort, public house::MemberSpawnerPort {
  public:
    // Points are borrowed transforms, and their order here is the order in which they are handed
    // out.
    std::vector<engine::Transform*> points;
    size_t nextPoint = 0;
    house::SocialNPCController* partner = nullptr;
    engine::Transform* exit = nullptr;
    bool forbidden = false;
    std::vector<std::string> released, removed;
    // Who asked, and when: for a point by object name, for a partner by character id.
    std::vector<std::pair<std::string, double>> pointAsks;
    std::vector<std::pair<int, double>> partnerAsks;

    engine::Transform* GetFreeNPCSpawnPoint(engine::Component& npc, bool) override {
        // The request is noted before the list is looked at, so a request that gets no point is
        // counted too.
        pointAsks.emplace_back(npc.gameObject().name(), engine::Time::time());
        // Leaving here also keeps the remainder below from dividing by zero.
        if (points.empty()) return nullptr;
        // The counter keeps growing and the remainder wraps it: two points are given as 0, 1, 0,
        // 1. A point in use is not held back.
        return points[nextPoint++ % points.size()];
    }
    // The excluded id is recorded but not applied. The answer is whatever partner the test has
    // set, and null, the default, means nobody is found.
    house::SocialNPCController* GetRandomSocialNPC(int exclude) override {
        partnerAsks.emplace_back(exclude, engine::Time::time());
        return partner;
    }
    // Only the visitor's name is kept; the rotation of points does not change.
    void ReleaseNPCSpawnPoint(house::NPCController& npc) override {
        released.push_back(npc.gameObject().name());
    }
    engine::Transform* GetExitAnchor() override { return exit; }
    bool IsInForbidenArea(engine::Vec3) override { return forbidden; }
    void RemoveNPC(house::SocialNPCController& npc) override {
        // The name is copied before the object is given up for destruction, so it can still be
        // checked afterwards.
        removed.push_back(npc.gameObject().name());
        engine::destroy(&npc.gameObject());
    }
};

// Walks that arrive when told, or at once.
class StandInWalks : public house::CharacterPartsPort {
  public:
    struct Walk {
        // A checked reference rather than a plain pointer, so arriveAll can skip a visitor that
        // was destroyed during its walk.
        engine::Ref<house::NPCController> npc;
        engine::Vec3 destination;
        std::function<void()> arrived;
    };
    std::vector<Walk> walks;
    bool instant = false;

    void moveTo(house::NPCController& npc, engine::Vec3 destination, const engine::Quat*,
                std::function<void()> arrived) override {
        // In this mode the callback runs before moveTo returns, so the caller's next state is
        // entered inside its own walk order.
        if (instant) {
            npc.transform().setPosition(destination);
            if (arrived) arrived();
            return;
        }
        walks.push_back({&npc, destination, std::move(arrived)});
    }
    // Reports the turn as finished at once and leaves the rotation as it was.
    void lookAt(house::NPCController&, engine::Vec3, std::function<void()> done) override {
        if (done) done();
    }
    // Every pending walk arrives.
    void arriveAll() {
        // The list is emptied before any callback runs, because a callback may order a new walk
        // and so add to walks while it is being gone through. Such new walks stay pending until
        // the next arriveAll.
        auto pending = std::move(walks);
        walks.clear();
        for (auto& walk : pending) {
            if (!walk.npc) continue;
            // The visitor is moved first, so its callback already sees it standing at the
            // destination.
            walk.npc->transform().setPosition(walk.destination);
            if (walk.arrived) walk.arrived();
        }
    }
    // Searches from the newest order back, so a repeated order hides the earlier one. Walks that
    // have arrived are no longer in the list and give no destination.
    std::optional<engine::Vec3> lastDestinationOf(house::NPCController* npc) const {
        for (auto it = walks.rbegin(); it != walks.rend(); ++it)
            if (it->npc.get() == npc) return it->destination;
        return std::nullopt;
    }
};

class SocialNPCTest : public ClubStateTest {
  protected:
    // Builds everything anew, so a test may call it again after engine::resetAll() to get a fresh
    // house for each row of a table. Pointers from the earlier round must not be used after that.
    void SetUp() override {
        ClubStateTest::SetUp();
        body = std::make_shared<RecordingVisitorBody>();
        standIn<house::SocialNPCBodyPort>(body);
        standIn<house::NavigationSamplePort>(std::make_shared<FlatFloor>());
        spawner = std::make_shared<StandInVisitorSpawner>();
        // One spawner answers for both ports, so requests made through either end up in the same
        // records.
        standIn<house::SocialNPCSpawnerPort>(spawner);
        standIn<house::MemberSpawnerPort>(spawner);
        walks = std::make_shared<StandInWalks>();
        standIn<house::CharacterPartsPort>(walks);
        auto* object = engine::GameObject::create("GameMode");
        mode = object->addComponent<VisitorMode>();
        // The camera manager is on the object before Init starts, so a search for managers during
        // the start can find it.
        cameras = object->addComponent<core::GameMode_CameraManager>();
        mode->startRoutine(mode->Init(nullptr));
        player = engine::GameObject::create("Player")->addComponent<VisitorPlayer>();
        mode->setPlayer(player);
        engine::Runtime::get().frame();
    }

    // A visitor with a bubble over its head.
    house::SocialNPCController* visitor(const std::string& name, engine::Vec3 position = {}) {
        // The bubble is hung under the object before the controller is added, so the controller
        // never exists without it.
        engine::GameObject* object = engine::GameObject::create(name);
        object->transform().setPosition(position);
        engine::GameObject* bubble = engine::GameObject::create(name + "_Bubble");
        bubble->transform().setParent(&object->transform(), false);
        bubble->addComponent<house::NPCBubbleHolder>();
        return object->addComponent<house::SocialNPCController>();
    }
    // Also puts the point into the spawner's rotation, even when a test wants it for another
    // purpose such as a desk or an exit.
    engine::Transform* spawnPoint(const std::string& name, engine::Vec3 position) {
        engine::GameObject* object = engine::GameObject::create(name);
        object->transform().setPosition(position);
        spawner->points.push_back(&object->transform());
        return &object->transform();
    }
    // The frame length ClubStateTest sets.
    static constexpr float kFrame = 0.25f;
    void runSeconds(float seconds) {
        // Rounds to the nearest whole frame: 14.5 seconds make 58 frames, and 0.3 seconds (1.2
        // frames) make one.
        int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i)
            engine::Runtime::get().frame();
    }
    static std::string stateOf(const house::SocialNPCController* npc) {
        return npc->CurrentState() ? npc->CurrentState()->TypeName() : "none";
    }

    std::shared_ptr<RecordingVisitorBody> body;
    std::shared_ptr<StandInVisitorSpawner> spawner;
    std::shared_ptr<StandInWalks> walks;
    VisitorMode* mode = nullptr;
    core::GameMode_CameraManager* cameras = nullptr;
    VisitorPlayer* player = nullptr;
};
