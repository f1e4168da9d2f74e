#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/events/event_manager.h"
#include "club/flow/ceo_state_idle.h"
#include "club/flow/ceo_state_people_waiting_outside.h"
#include "club/flow/player_controller_ceo.h"
#include "core/camera/camera_holder.h"
#include "core/camera/camera_rig_port.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/game_mode/game_core_fixture.h"
#include "core/game_mode/game_mode_base.h"
#include "core/state/h_state_machine.h"
#include "engine/physics/collider.h"
#include "engine/world/camera.h"
#include "input/input_event_manager.h"
#include "support/named_state.h"
#include "support/neutral_camera_rig.h"
#include "support/stand_in.h"
#include "view/clickables/clickable_manager.h"

namespace {

// A camera rig that records the floor-point glides and says the camera has arrived once told.
class GlideRig : public NeutralCameraRig {
  public:
    core::CameraMoveCommon* moverOf(engine::GameObject& holder) override {
        // The suffix belongs to the object made from the "CameraMan" prefab; other holders are
        // told they have no mover.
        if (holder.name() != "CameraMan(Clone)") return nullptr;
        moverObject = &holder;
        // The cast pointer is a mere token. No CameraMoveCommon lies behind it, so the overrides
        // below leave that argument unread and use moverObject instead; a new override has to do
        // the same.
        return reinterpret_cast<core::CameraMoveCommon*>(&holder);
    }
    engine::Transform* moverTransform(core::CameraMoveCommon&) override {
        // Valid only after moverOf has met the camera man, since moverObject is null until then.
        return &moverObject->transform();
    }
    void TransformCameraToFloorPoint(core::CameraMoveCommon&, engine::Transform* target,
                                     bool) override {
        glides.push_back(target);
    }
    bool IsCameraOnFloorPoint(core::CameraMoveCommon&, engine::Transform*) override {
        return arrived;
    }

    engine::GameObject* moverObject = nullptr;
    // Bare addresses: once the visitor is destroyed they may be counted but not followed.
    std::vector<engine::Transform*> glides;
    bool arrived = false;
};

class RecordingHud : public view::ClickableHudPort {
  public:
    void AddConsolePadListeners(bool) override { calls.push_back("add"); }
    void RemoveConsolePadListeners() override { calls.push_back("remove"); }
    std::vector<std::string> calls;
};

// The manager's controller with the idle and door states standing in for the real ones.
class DoorPlayer : public club::PlayerControllerCEO {
  public:
    void start() {
        m_stateMachine =
            std::make_unique<core::HStateMachine>(core::HStateMachine::MachineType::PLAYER, 0);
        for (const std::string& name :
             {club::CEOState_Idle::Name, club::CEOState_PeopleWaitingOutside::Name})
            m_stateMachine->AddState(std::make_unique<NamedPlayerState>(name));
        InitPlayer(0);
        // Comes after the loop because it names a state that must already have been added.
        m_stateMachine->SetInitialState(club::CEOState_Idle::Name);
    }
    void enter(const std::string& state) { m_stateMachine->ChangeState(state); }
};

class FindingMode : public core::GameMode_Base {
  public:
    // Looks the managers up and does nothing more; with no wait inside, the routine has nothing to
    // hold it open.
    engine::Routine InitializeAll() override {
        findManagers();
        co_return;
    }
};

// A club mode with the camera man, the manager idle, and one visitor "Visitor" at the door
// whose click is recorded.
class ClickableManagerTest : public GameCoreTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        standIn<core::CameraRigPort>(rigPort);
        standIn<view::ClickableHudPort>(hudPort);
        // Registered before the camera manager's Init is started, as m_cameraManPrefab refers to
        // it by name.
        rt().registerPrefab("CameraMan", [](engine::GameObject& o) {
            o.addComponent<core::CameraHolder>();
            auto* lens = engine::GameObject::create("Lens", o.scene());
            lens->transform().setParent(&o.transform(), false);
            lens->addComponent<engine::Camera>()->setPixelSize(64, 32);
        });
        auto* mode = engine::GameObject::create("Mode");
        mode->addComponent<core::GameMode_EventManager>();
        auto* cameras = mode->addComponent<core::GameMode_CameraManager>();
        cameras->m_cameraManPrefab = "CameraMan";
        cameras->startRoutine(cameras->Init());
        // Added after the event and camera managers, so a lookup made during its Init finds both
        // on the object.
        auto* game = mode->addComponent<FindingMode>();
        game->startRoutine(game->Init(nullptr));
        player = engine::GameObject::create("Player")->addComponent<DoorPlayer>();
        player->start();

        rt().registerPrefab(input::InputEventManager::kPrefab,
                            input::InputEventManager::buildPersistentObject);
        visitor = engine::GameObject::create("Visitor");
        auto* collider = visitor->addComponent<engine::BoxCollider>();
        input::InputEventManager::Instance()->RegisterGameObjectClickUp(
            collider, [this](engine::Collider* clicked, engine::Vec3, engine::Vec3) {
                clicks.push_back(clicked);
            });
        manager = view::ClickableManager::Instance();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the
        // manager without a null check.
        ASSERT_NE(manager, nullptr);
    }

    void seconds(float s) {
        // Fractions of a frame are dropped: 0.2 gives 12 frames, 0.5 gives 30.
        for (int i = 0; i < static_cast<int>(s * 60); ++i)
            rt().frame();
    }

    std::shared_ptr<GlideRig> rigPort = std::make_shared<GlideRig>();
    // Members are initialised in the order they are declared, so this reference must stay below
    // rigPort.
    GlideRig& rig = *rigPort;
    std::shared_ptr<RecordingHud> hudPort = std::make_shared<RecordingHud>();
    DoorPlayer* player = nullptr;
    engine::GameObject* visitor = nullptr;
    view::ClickableManager* manager = nullptr;
    std::vector<engine::Collider*> clicks;
};

TEST_F(ClickableManagerTest, OutsideTheDoorStateItWaitsAndGlidesOnceTheDoorIsReached) {
    manager->TryLoadingClickableNPC();
    seconds(1);
    EXPECT_FALSE(manager->IsLoadingNPC());
    EXPECT_TRUE(rig.glides.empty()) << "no glide before people wait at the door";

    // The manager is not asked a second time: the change of state by itself has to bring the
    // glide.
    player->enter(club::CEOState_PeopleWaitingOutside::Name);
    seconds(0.2f);
    EXPECT_TRUE(manager->IsLoadingNPC());
    ASSERT_FALSE(rig.glides.empty());
    EXPECT_EQ(rig.glides.front(), &visitor->transform());
}

TEST_F(ClickableManagerTest, AtTheDoorItGlidesTwiceThenClicksTheVisitorOnce) {
    player->enter(club::CEOState_PeopleWaitingOutside::Name);
    // No test call asks for loading here, so reaching the door state is enough to start it.
    seconds(0.2f);
    ASSERT_TRUE(manager->IsLoadingNPC());
    EXPECT_EQ(hudPort->calls.front(), "remove") << "the HUD's pad listeners are taken away";
    EXPECT_EQ(rig.glides.size(), 1u);
    // A whole second with the camera still on its way must bring neither a repeated glide nor a
    // click.
    seconds(1);
    EXPECT_EQ(rig.glides.size(), 1u) << "the second glide waits for the first to land";
    EXPECT_TRUE(clicks.empty());

    rig.arrived = true;
    seconds(2);
    EXPECT_EQ(rig.glides.size(), 2u) << "the glide is confirmed once more";
    // Two seconds leave time for a repeat, so a count of one also shows that the click is not sent
    // again.
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks.front(), visitor->getComponent<engine::Collider>());
}

TEST_F(ClickableManagerTest, AVisitorLeavingMidGlideEndsTheRoutineWithoutAClick) {
    player->enter(club::CEOState_PeopleWaitingOutside::Name);
    seconds(0.5f);
    ASSERT_TRUE(manager->IsLoadingNPC());
    // The visitor goes before the camera is said to have landed. With the landing reported, the
    // missing visitor is what keeps the routine from its second glide and the click; in the other
    // order the click could come first.
    engine::destroy(visitor);
    rig.arrived = true;
    seconds(2);
    EXPECT_FALSE(manager->IsLoadingNPC());
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(rig.glides.size(), 1u);
}

}  // namespace
