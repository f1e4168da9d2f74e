#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/camera/camera_rig_port.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/events/event_manager.h"
#include "core/events/screen_events.h"
#include "core/game_mode/game_core_fixture.h"
#include "engine/render/texture.h"
#include "engine/world/camera.h"

using core::CameraAnchor;
using core::CameraHolder;
using core::GameMode_CameraManager;

namespace {

// A rig whose camera man has a mover standing at its own object; it records the orders.
class RecordingRig : public core::NotBuiltCameraRigPort {
  public:
    engine::GameObject* moverObject = nullptr;
    std::vector<core::CameraSetupPtr> orders;
    std::vector<std::string> defaults;

    core::CameraMoveCommon* moverOf(engine::GameObject& holder) override {
        if (holder.name() != "CameraMan(Clone)") return nullptr;
        moverObject = &holder;
        return reinterpret_cast<core::CameraMoveCommon*>(&holder);
    }
    engine::Transform* moverTransform(core::CameraMoveCommon&) override {
        return &moverObject->transform();
    }
    void TransformCameraTo(core::CameraMoveCommon&, const core::CameraSetupPtr& setup,
                           bool) override {
        orders.push_back(setup);
    }
    void DefaultLocation(core::CameraMoveCommon&, bool) override { defaults.push_back("default"); }
    void DefaultLocationManager(core::CameraMoveCommon&, bool) override {
        defaults.push_back("manager");
    }
};

class CameraManagerTest : public GameCoreTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        core::setCameraRigPort(&rig);
        auto rigWithCamera = [](engine::GameObject& o) {
            o.addComponent<CameraHolder>();
            auto* lens = engine::GameObject::create("Lens", o.scene());
            lens->transform().setParent(&o.transform(), false);
            lens->addComponent<engine::Camera>()->setPixelSize(64, 32);
        };
        rt().registerPrefab("CameraMan", rigWithCamera);
        rt().registerPrefab("CameraGUI", rigWithCamera);
    }
    void TearDown() override { core::setCameraRigPort(nullptr); }

    GameMode_CameraManager* start(bool withMan) {
        auto* object = engine::GameObject::create("Mode");
        object->addComponent<core::GameMode_EventManager>();
        auto* manager = object->addComponent<GameMode_CameraManager>();
        if (withMan) manager->m_cameraManPrefab = "CameraMan";
        manager->m_cameraGUIRootPrefab = "CameraGUI";
        manager->startRoutine(manager->Init());
        return manager;
    }
    float manFieldOfView(GameMode_CameraManager* manager) {
        return manager->MainCamera()->myCamera->fieldOfView;
    }

    RecordingRig rig;
};

TEST_F(CameraManagerTest, WithOnlyTheInterfaceCameraItIsActiveAndManCallsDoNothing) {
    GameMode_CameraManager* manager = start(false);
    ASSERT_TRUE(manager->GUICamera());
    EXPECT_EQ(manager->ActiveCamera(), manager->GUICamera());
    EXPECT_EQ(manager->MainCamera(), nullptr);
    auto* anchor = engine::GameObject::create("Anchor")->addComponent<CameraAnchor>();
    manager->MoveManCameraTo(anchor, true);
    manager->MoveManCameraTo(&anchor->transform(), false);
    manager->MoveManCameraToOffset(&anchor->transform(), true);
    manager->DefaultLocation(true);
    EXPECT_FALSE(manager->IsCameraOnFloorPoint(&anchor->transform()));
    EXPECT_TRUE(rig.orders.empty());
    EXPECT_TRUE(rig.defaults.empty());
}

TEST_F(CameraManagerTest, TheCameraManIsChosenOverTheInterfaceCamera) {
    GameMode_CameraManager* manager = start(true);
    EXPECT_EQ(manager->ActiveCamera(), manager->MainCamera());
    manager->ChangeActiveCamera(manager->GUICamera());
    EXPECT_FALSE(manager->MainCamera()->gameObject().activeSelf());
    EXPECT_FALSE(manager->MainCamera()->myCamera->enabled());
    EXPECT_TRUE(manager->GUICamera()->myCamera->enabled());
    manager->ChangeActiveCamera(nullptr);
    EXPECT_EQ(manager->ActiveCamera(), manager->GUICamera());
}

TEST_F(CameraManagerTest, AnAnchorsFieldOfViewAppliesOnlyWhenPositive) {
    GameMode_CameraManager* manager = start(true);
    auto* anchorObject = engine::GameObject::create("Anchor");
    anchorObject->transform().setPosition({1, 2, 3});
    auto* anchor = anchorObject->addComponent<CameraAnchor>();
    for (float fov : {0.0f, -5.0f}) {
        anchor->FOV = fov;
        manager->MoveManCameraTo(anchor, true);
        EXPECT_FLOAT_EQ(manFieldOfView(manager), 60) << fov;
    }
    anchor->FOV = 35;
    // A transform with an anchor moves as the anchor does.
    manager->MoveManCameraTo(&anchorObject->transform(), true);
    EXPECT_FLOAT_EQ(manFieldOfView(manager), 35);
    ASSERT_EQ(rig.orders.size(), 3u);
    EXPECT_EQ(rig.orders.back(), anchor->GetSetup()) << "the anchor's one set-up";
    EXPECT_EQ(rig.orders.back()->targetType, core::CameraTargetType::CUSTOM);
    EXPECT_FLOAT_EQ(rig.orders.back()->targetTransform->position.z, 3);

    manager->DefaultLocationManager(true);
    EXPECT_FLOAT_EQ(manFieldOfView(manager), 35);
    manager->DefaultLocation(true);
    EXPECT_FLOAT_EQ(manFieldOfView(manager), 60);
    EXPECT_EQ(rig.defaults, (std::vector<std::string>{"manager", "default"}));
}

TEST_F(CameraManagerTest, AnOffsetMoveKeepsTheCamerasHeight) {
    GameMode_CameraManager* manager = start(true);
    rig.moverObject->transform().setPosition({0, 12, 0});
    auto* anchor = engine::GameObject::create("Desk");
    anchor->transform().setPosition({5, 1, 7});
    manager->MoveManCameraToOffset(&anchor->transform(), engine::Vec3(3, 50, 3), true);
    ASSERT_EQ(rig.orders.size(), 1u);
    engine::Vec3 to = rig.orders[0]->targetTransform->position;
    EXPECT_FLOAT_EQ(to.x, 8);
    EXPECT_FLOAT_EQ(to.y, 12);
    EXPECT_FLOAT_EQ(to.z, 10);
    EXPECT_EQ(rig.orders[0]->targetType, core::CameraTargetType::CUSTOM);
}

TEST_F(CameraManagerTest, LocksDoNotNest) {
    GameMode_CameraManager* manager = start(true);
    EXPECT_FALSE(manager->CameraLocked());
    core::GameMode_EventManager::TriggerEvent(core::LockCameraEvent());
    core::GameMode_EventManager::TriggerEvent(core::LockCameraEvent());
    EXPECT_TRUE(manager->CameraLocked());
    core::GameMode_EventManager::TriggerEvent(core::UnlockCameraEvent());
    EXPECT_FALSE(manager->CameraLocked());
}

TEST_F(CameraManagerTest, ACaptionIsTheActiveCamerasPictureAFrameLater) {
    GameMode_CameraManager* manager = start(true);
    std::shared_ptr<engine::Texture> picture;
    bool called = false;
    manager->GetCameraCaption([&](std::shared_ptr<engine::Texture> t) {
        picture = std::move(t);
        called = true;
    });
    EXPECT_FALSE(called);
    rt().frame();
    rt().frame();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 64);
    EXPECT_EQ(picture->height(), 32);

    GameMode_CameraManager* bare =
        engine::GameObject::create("Bare")->addComponent<GameMode_CameraManager>();
    engine::LogCapture log;
    called = false;
    bare->GetCameraCaption([&](std::shared_ptr<engine::Texture> t) {
        called = true;
        EXPECT_FALSE(t);
    });
    EXPECT_TRUE(called);
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Warning, "GetCameraCaption: no active camera to capture"));
}

}  // namespace
