// The manager flow's and the new-game states' ports on a running game mode and its scene: the
// camera manager, the manager's body, the looks builder and the mirrors.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/events/event_manager.h"
#include "characters/animation/mirror_effect.h"
#include "characters/customizer.h"
#include "club/flow/flow_ports.h"
#include "club/flow/match_day_ports.h"
#include "club/flow/new_game_ports.h"
#include "club/house/ceo_staff_member.h"
#include "core/camera/camera_holder.h"
#include "core/camera/camera_rig_port.h"
#include "core/camera/camera_setup.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/game_mode/game_core_fixture.h"
#include "core/game_mode/game_mode_base.h"
#include "data/ports/character_parts_port.h"
#include "engine/world/camera.h"
#include "support/neutral_camera_rig.h"
#include "support/stand_in.h"

namespace {

// A rig whose camera man moves itself; it records the default locations asked of it.
class DefaultsRig : public NeutralCameraRig {
  public:
    // Each entry names the call that was made and, when the instant flag was set, ends in "at
    // once", so one list shows both which of the two default-location calls ran and how.
    std::vector<std::string> defaults;
    engine::GameObject* moverObject = nullptr;

    // The returned pointer is the holder's own address under another type. It serves only as a
    // non-null handle: the methods here leave it unread and use moverObject, remembered on this
    // call, instead.
    core::CameraMoveCommon* moverOf(engine::GameObject& holder) override {
        moverObject = &holder;
        return reinterpret_cast<core::CameraMoveCommon*>(&holder);
    }
    engine::Transform* moverTransform(core::CameraMoveCommon&) override {
        return &moverObject->transform();
    }
    void DefaultLocation(core::CameraMoveCommon&, bool instant) override {
        defaults.push_back(instant ? "default at once" : "default");
    }
    void DefaultLocationManager(core::CameraMoveCommon&, bool instant) override {
        defaults.push_back(instant ? "manager at once" : "manager");
    }
    void TransformCameraTo(core::CameraMoveCommon&, const core::CameraSetupPtr& setup,
                           bool lerp) override {
        // A target is kept only when the setup and its transform are both set, while the glide
        // flag is kept on every call. The two lists can therefore differ in length after a call
        // without a target.
        if (setup && setup->targetTransform) targets.push_back(setup->targetTransform->position);
        glides.push_back(lerp);
    }
    std::vector<engine::Vec3> targets;
    std::vector<bool> glides;
};

// The characters' placement, recorded.
class WarpLog : public house::CharacterPartsPort {
  public:
    void warpTo(house::NPCController& npc, engine::Vec3 position,
                const engine::Quat* rotation) override {
        warped = &npc;
        to = position;
        // Only the presence of a rotation is kept, not its value, so a test can tell a turned warp
        // from a plain one but not the angle.
        turned = rotation != nullptr;
    }
    house::NPCController* warped = nullptr;
    engine::Vec3 to{};
    bool turned = false;
};

// A game mode that only finds its managers.
class CameraOnlyMode : public core::GameMode_Base {
  public:
    engine::Routine InitializeAll() override {
        findManagers();
        co_return;
    }
};

class GameModeFlowPortTest : public GameCoreTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        standIn<core::CameraRigPort>(rigPort);
        // The holder sits on the root and the camera on a child called Lens, so code that wants
        // the camera has to look below the camera man.
        rt().registerPrefab("CameraMan", [](engine::GameObject& o) {
            o.addComponent<core::CameraHolder>();
            auto* lens = engine::GameObject::create("Lens", o.scene());
            lens->transform().setParent(&o.transform(), false);
            lens->addComponent<engine::Camera>()->setPixelSize(64, 32);
        });
    }

    // Waits in two stages: first until the mode is registered and has its camera manager, then
    // until that manager has a main camera. The ASSERT macros return from this helper only, so a
    // failed wait marks the test as failed but its remaining lines still run.
    void startMode() {
        auto* object = engine::GameObject::create("Mode");
        object->addComponent<core::GameMode_EventManager>();
        // The name must match the prefab registered in SetUp. Both managers are added before the
        // mode, whose start-up does no more than look for them.
        object->addComponent<core::GameMode_CameraManager>()->m_cameraManPrefab = "CameraMan";
        auto* mode = object->addComponent<CameraOnlyMode>();
        mode->startRoutine(mode->Init(nullptr));
        ASSERT_TRUE(runUntil([] { return core::GM::Get() && core::GM::Get()->CameraManager(); }));
        core::GameMode_CameraManager* cameras = core::GM::Get()->CameraManager();
        // The mode's InitializeAll stops after finding its managers, so the camera manager's own
        // Init has to be started by hand here.
        cameras->startRoutine(cameras->Init());
        ASSERT_TRUE(runUntil([&] { return cameras->MainCamera() != nullptr; }));
    }

    std::shared_ptr<DefaultsRig> rigPort = std::make_shared<DefaultsRig>();
    club::GameModeFlowPort port;
    club::SceneNewGamePort newGame;
};

TEST_F(GameModeFlowPortTest, TheManagerDefaultLocationIsAskedOfTheCameraManager) {
    port.defaultLocation();
    EXPECT_TRUE(rigPort->defaults.empty()) << "no game mode, nothing to ask";
    startMode();
    port.defaultLocation();
    // A single "manager" entry shows two things: the port used the manager variant of the call,
    // and it asked for a move that is not instant.
    EXPECT_EQ(rigPort->defaults, std::vector<std::string>{"manager"});
}

TEST_F(GameModeFlowPortTest, TheNewGameCameraIsTheCameraManagersMan) {
    EXPECT_FALSE(newGame.hasMainCamera());
    // Without a game mode the request is dropped, not kept for later: the list checked at the end
    // holds just the call made after startMode.
    newGame.cameraDefaultLocation(true);
    EXPECT_TRUE(rigPort->defaults.empty());
    startMode();
    EXPECT_TRUE(newGame.hasMainCamera());
    newGame.cameraDefaultLocation(true);
    EXPECT_EQ(rigPort->defaults, std::vector<std::string>{"default at once"});
}

TEST_F(GameModeFlowPortTest, TheNewGameScenesMirrorsAndLooksBuilderAreFoundOnTheScene) {
    auto* mirrorObject = engine::GameObject::create("Mirror");
    auto* reflection = mirrorObject->addComponent<characters::MirrorReflection>();
    mirrorObject->addComponent<characters::MirrorEffect>()->mirrorReflection = reflection;
    // An object without a mirror effect, there to show that the search returns only the mirror.
    engine::GameObject::create("Wall");
    const std::vector<engine::GameObject*> mirrors = newGame.findMirrors();
    ASSERT_EQ(mirrors, std::vector<engine::GameObject*>{mirrorObject});
    newGame.prepareMirror(*mirrors.front());
    EXPECT_EQ(reflection->textureSize, characters::MirrorEffect::kPreparedSize);
    newGame.releaseMirror(*mirrors.front());
    EXPECT_EQ(reflection->textureSize, characters::MirrorEffect::kReleasedSize);

    auto* pawn = engine::GameObject::create("Pawn");
    // The lookup gives null while nothing below the pawn carries a Customizer. Once the child body
    // has one, the same call on the parent finds it.
    EXPECT_EQ(newGame.customizerOf(pawn->transform()), nullptr);
    auto* body = engine::GameObject::create("Body");
    body->transform().setParent(&pawn->transform(), false);
    auto* looks = body->addComponent<characters::Customizer>();
    EXPECT_EQ(newGame.customizerOf(pawn->transform()), looks);
}

TEST_F(GameModeFlowPortTest, TheAdviceCameraGlidesToTheAnchorBelowTheObjectOrToTheObject) {
    club::CameraManagerMatchDayPort matchDay;
    auto* sleepSpot = engine::GameObject::create("Daysleep");
    sleepSpot->transform().setPosition({1, 0, 1});
    matchDay.moveCameraTo(*sleepSpot);
    EXPECT_TRUE(rigPort->targets.empty()) << "no game mode, no camera";

    startMode();
    matchDay.moveCameraTo(*sleepSpot);
    auto* anchor = engine::GameObject::create("Anchor");
    anchor->transform().setParent(&sleepSpot->transform(), false);
    // The expected target is 5 and -3 exactly, so the parent's own offset of 1 and 1 must not be
    // added to the anchor's position.
    anchor->transform().setPosition({5, 2, -3});
    anchor->addComponent<core::CameraAnchor>();
    matchDay.moveCameraTo(*sleepSpot);
    // Three moves were asked for, but the first came before the mode existed, so two are recorded:
    // one before the anchor was added and one after.
    ASSERT_EQ(rigPort->targets.size(), 2u);
    EXPECT_FLOAT_EQ(rigPort->targets[0].x, 1) << "no anchor: the object itself";
    EXPECT_FLOAT_EQ(rigPort->targets[1].x, 5) << "the anchor below it";
    EXPECT_FLOAT_EQ(rigPort->targets[1].z, -3);
    EXPECT_EQ(rigPort->glides, (std::vector<bool>{true, true}));
}

TEST_F(GameModeFlowPortTest, TheManagersBodyIsWarpedToTheTargetAndTurnedAsIt) {
    auto* log = standIn<house::CharacterPartsPort>(std::make_shared<WarpLog>());
    auto* body = engine::GameObject::create("Manager")->addComponent<house::CEOStaffMember>();
    auto* target = engine::GameObject::create("Desk");
    target->transform().setPosition({4, 0, -2});
    port.warpTo(*body, &target->transform());
    EXPECT_EQ(log->warped, body);
    EXPECT_FLOAT_EQ(log->to.x, 4);
    EXPECT_FLOAT_EQ(log->to.z, -2);
    EXPECT_TRUE(log->turned);

    // Cleared so that a second warp would show up again; otherwise the pointer from the first one
    // would still be there.
    log->warped = nullptr;
    port.warpTo(*body, nullptr);
    EXPECT_EQ(log->warped, nullptr) << "no target, no move";
}

}  // namespace
