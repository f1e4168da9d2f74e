/*
 * Checks how a CameraHolder passes control between its mover and its free camera when the toggle
 * event arrives on the bus, and when CameraCopyMainValues picks up the active camera. SwitchingRig
 * takes the place of the rig port, so the holder's look-ups are answered here and its orders to
 * the mover end up in a list. The fixture installs that rig and the bus first; makeRig then builds
 * a holder, EnableCamera makes it listen, and toggle sends the event. The last test builds a game
 * mode with a camera manager instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "core/camera/camera_copy_main_values.h"
#include "core/camera/camera_holder.h"
#include "core/camera/camera_rig_port.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/game_mode/game_core_fixture.h"
#include "engine/world/camera.h"
#include "support/neutral_camera_rig.h"
#include "support/stand_in.h"

using core::CameraHolder;

namespace {

// A game mode whose start-up only finds its managers.
class QuietGameMode : public core::GameMode_Base {
  public:
    // The co_return makes this a coroutine that ends without waiting for anything once the
    // managers are found.
    engine::Routine InitializeAll() override {
        findManagers();
        co_return;
    }
};

// A free camera: a plain component the rig switches on and off.
class FreeLook : public engine::Component {};

// Rigs named "Orbit..." have a mover standing for the object; rigs with a "Free" child have
// that child's component as their free camera. The mover's switches are recorded.
class SwitchingRig : public NeutralCameraRig {
  public:
    core::CameraMoveCommon* moverOf(engine::GameObject& holder) override {
        if (holder.name().rfind("Orbit", 0) != 0) return nullptr;
        // The pointer is only a token for "has a mover". The object is no CameraMoveCommon, so
        // nothing may look inside it; setMoverEnabled below leaves its argument untouched.
        return reinterpret_cast<core::CameraMoveCommon*>(&holder);
    }
    engine::Component* freeCameraOf(engine::GameObject& holder) override {
        return holder.getComponentInChildren<FreeLook>(true);
    }
    void setMoverEnabled(core::CameraMoveCommon&, bool enabled) override {
        moverSwitches.push_back(enabled);
    }
    std::vector<bool> moverSwitches;
};

class CameraHolderTest : public GameCoreTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        // Installed before a holder is built, so that the holder's search for a mover and a free
        // camera is answered by this rig.
        standIn<core::CameraRigPort>(rigPort);
        engine::GameObject::create("Bus")->addComponent<core::GameMode_EventManager>();
    }

    static CameraHolder* makeRig(const std::string& name, bool withFreeCamera) {
        auto* root = engine::GameObject::create(name);
        auto* lens = engine::GameObject::create("Lens");
        lens->transform().setParent(&root->transform(), false);
        lens->addComponent<engine::Camera>();
        if (withFreeCamera) {
            auto* free = engine::GameObject::create("Free");
            free->transform().setParent(&root->transform(), false);
            free->addComponent<FreeLook>();
        }
        // The holder comes last because it looks for the free camera among its children, and the
        // first test reads freeCamera without running a frame.
        return root->addComponent<CameraHolder>();
    }
    static void toggle(bool active) {
        club::CEOToggleFreeCamEvent e(active);
        core::GameMode_EventManager::TriggerEvent(e);
    }

    // Must stay above rig, which is bound to *rigPort: members are initialised in the order they
    // are declared.
    std::shared_ptr<SwitchingRig> rigPort = std::make_shared<SwitchingRig>();
    SwitchingRig& rig = *rigPort;
};

TEST_F(CameraHolderTest, TheFreeCameraReturnsTheRigToWhereItWasSwitchedOn) {
    CameraHolder* holder = makeRig("Orbit", true);
    ASSERT_TRUE(holder->freeCamera);
    EXPECT_FALSE(holder->freeCamera->enabled()) << "off from the start";
    holder->transform().setPosition({1, 8, -3});
    const engine::Quat start = engine::Quat::euler(30, 10, 0);
    holder->transform().setRotation(start);
    holder->EnableCamera();

    // Switching on has to note the pose of this moment, (1, 8, -3) turned by 30 and 10 degrees,
    // because the flight below overwrites it.
    toggle(true);
    EXPECT_TRUE(holder->freeCamera->enabled());
    // The free camera flies off.
    holder->transform().setPosition({40, 2, 9});
    holder->transform().setRotation(engine::Quat::euler(0, 90, 0));
    toggle(false);

    EXPECT_FALSE(holder->freeCamera->enabled());
    EXPECT_EQ(holder->transform().position(), engine::Vec3(1, 8, -3));
    // Exact equality works because the noted rotation is put back as it was, not rebuilt from
    // angles.
    EXPECT_EQ(holder->transform().rotation(), start);
    // The mover is off while the free camera flies, so the two never steer the rig together, and
    // on again after the return.
    EXPECT_EQ(rig.moverSwitches, (std::vector<bool>{false, true}));
}

TEST_F(CameraHolderTest, OnlyAnEnabledHolderHearsTheSwitchAndOnlyOnce) {
    struct Case {
        const char* name;
        int enables;
        bool disableAfter;
        bool deactivateAfter;
        size_t switches;
    };
    // Enabling twice must still give one switch, so the holder may listen only once; disabling it
    // or switching its object off must end the listening.
    const Case cases[] = {
        {"enabled twice", 2, false, false, 1},
        {"never enabled", 0, false, false, 0},
        {"disabled", 1, true, false, 0},
        {"its object switched off", 1, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.moverSwitches.clear();
        // The "Orbit" prefix makes moverOf return a mover; without one no switch could be recorded
        // in any case.
        CameraHolder* holder = makeRig("Orbit " + std::string(c.name), false);
        for (int i = 0; i < c.enables; ++i)
            holder->EnableCamera();
        if (c.disableAfter) holder->DisableCamera();
        if (c.deactivateAfter) holder->gameObject().setActive(false);

        toggle(true);

        // Without a free camera only the orbit camera is switched.
        EXPECT_EQ(rig.moverSwitches.size(), c.switches);
        // Destroyed at once, or the holder from "enabled twice" would still be listening and add a
        // switch to the count of "never enabled".
        engine::destroyImmediate(&holder->gameObject());
    }
}

TEST_F(CameraHolderTest, CopyMainValuesFindsTheActiveCameraWhenItStarts) {
    rt().registerPrefab("Rig", [](engine::GameObject& o) {
        auto* lens = engine::GameObject::create("Lens", o.scene());
        lens->transform().setParent(&o.transform(), false);
        lens->addComponent<engine::Camera>();
        o.addComponent<CameraHolder>();
    });
    auto* object = engine::GameObject::create("Mode");
    auto* mode = object->addComponent<QuietGameMode>();
    // Added before the mode's Init is run, since findManagers can only find components that are
    // already there.
    auto* cameras = object->addComponent<core::GameMode_CameraManager>();
    cameras->m_cameraGUIRootPrefab = "Rig";
    mode->startRoutine(mode->Init(nullptr));
    cameras->startRoutine(cameras->Init());
    ASSERT_TRUE(cameras->ActiveCamera());

    auto* copy = engine::GameObject::create("Copy")->addComponent<core::CameraCopyMainValues>();
    // Still null because adding the component does not search yet; the search happens when the
    // next frame starts it.
    EXPECT_EQ(copy->mainCamera(), nullptr);
    rt().frame();
    EXPECT_EQ(copy->mainCamera(), cameras->ActiveCamera());
}

}  // namespace
