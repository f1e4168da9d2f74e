/*
 * Checks GameMode_CameraManager: which camera is active, how moves and defaults reach the camera
 * man, the house intro, the camera lock, and captions. RecordingRig replaces the rig port and
 * keeps each order in lists, so the first tests need no real mover or intro controller. The
 * fixture registers small prefabs, and start() names them on a new manager and runs its Init,
 * after which the cameras can be used without a frame. CameraCaptionTest adds a headless drawing
 * back end on top, so its tests can compare real pixels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/events/event_manager.h"
#include "core/camera/camera_assets.h"
#include "core/camera/camera_rig_port.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/events/screen_events.h"
#include "core/game_mode/game_core_fixture.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/world/camera.h"
#include "support/headless_drawing.h"
#include "support/neutral_camera_rig.h"
#include "support/stand_in.h"

using core::CameraAnchor;
using core::CameraHolder;
using core::GameMode_CameraManager;

namespace {

// A rig whose camera man has a mover standing at its own object; it records the orders.
class RecordingRig : public NeutralCameraRig {
  public:
    // Null until a holder asks moverOf for its mover. moverTransform dereferences it, so a test
    // may use it only after start(true).
    engine::GameObject* moverObject = nullptr;
    // Keeps the pointers as handed over, so a test can check that the very same set-up arrived and
    // not just equal values.
    std::vector<core::CameraSetupPtr> orders;
    std::vector<std::string> defaults;

    core::CameraMoveCommon* moverOf(engine::GameObject& holder) override {
        // An instance carries the prefab's name plus "(Clone)", so the camera man gets a mover and
        // the interface camera gets none.
        if (holder.name() != "CameraMan(Clone)") return nullptr;
        moverObject = &holder;
        // Only a token, never a real mover: the overrides below work on moverObject or on the
        // lists and leave this argument alone.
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
    // The intro rig's object stands for its controller.
    core::CameraIntroHouseController* introOf(engine::GameObject& object) override {
        return reinterpret_cast<core::CameraIntroHouseController*>(&object);
    }
    void DisableCamera(core::CameraIntroHouseController&) override { intro.push_back("off"); }
    void EnableCamera(core::CameraIntroHouseController&) override { intro.push_back("plays"); }
    void DestroyCamera(core::CameraIntroHouseController&) override { intro.push_back("gone"); }
    // One list for all three orders, so a test sees their sequence as well as their number.
    std::vector<std::string> intro;
};

class CameraManagerTest : public GameCoreTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        standIn<core::CameraRigPort>(rigPort);
        auto rigWithCamera = [](engine::GameObject& o) {
            o.addComponent<CameraHolder>();
            auto* lens = engine::GameObject::create("Lens", o.scene());
            lens->transform().setParent(&o.transform(), false);
            // Width and height differ, so a caption with the two swapped would fail its size
            // checks.
            lens->addComponent<engine::Camera>()->setPixelSize(64, 32);
        };
        rt().registerPrefab("CameraMan", rigWithCamera);
        rt().registerPrefab("CameraGUI", rigWithCamera);
        // The rig can stay empty because introOf accepts any object as a controller.
        rt().registerPrefab("IntroRig", [](engine::GameObject&) {});
    }

    // The bus is added before the manager so that there is one to listen on. The prefab names must
    // be set before Init, which creates the cameras from them; a name left out leaves that camera
    // null.
    GameMode_CameraManager* start(bool withMan, bool withIntro = false) {
        auto* object = engine::GameObject::create("Mode");
        object->addComponent<core::GameMode_EventManager>();
        auto* manager = object->addComponent<GameMode_CameraManager>();
        if (withMan) manager->m_cameraManPrefab = "CameraMan";
        manager->m_cameraGUIRootPrefab = "CameraGUI";
        if (withIntro) manager->m_cameraIntroHousePrefab = "IntroRig";
        manager->startRoutine(manager->Init());
        return manager;
    }
    float manFieldOfView(GameMode_CameraManager* manager) {
        return manager->MainCamera()->myCamera->fieldOfView;
    }

    // Declared before rig, which refers to what this pointer holds from the moment it is
    // initialised.
    std::shared_ptr<RecordingRig> rigPort = std::make_shared<RecordingRig>();
    RecordingRig& rig = *rigPort;
};

TEST_F(CameraManagerTest, WithOnlyTheInterfaceCameraItIsActiveAndManCallsDoNothing) {
    GameMode_CameraManager* manager = start(false);
    ASSERT_TRUE(manager->GUICamera());
    EXPECT_EQ(manager->ActiveCamera(), manager->GUICamera());
    EXPECT_EQ(manager->MainCamera(), nullptr);
    auto* anchor = engine::GameObject::create("Anchor")->addComponent<CameraAnchor>();
    // Without a camera man each of these calls has to return quietly: the test would crash on a
    // null camera, and a stray order would show in the rig's lists.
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
    // Changing the active camera switches off both the object and the camera component of the one
    // that was active.
    manager->ChangeActiveCamera(manager->GUICamera());
    EXPECT_FALSE(manager->MainCamera()->gameObject().activeSelf());
    EXPECT_FALSE(manager->MainCamera()->myCamera->enabled());
    EXPECT_TRUE(manager->GUICamera()->myCamera->enabled());
    // Null is no valid choice: the call is ignored and the interface camera stays active, so there
    // is still a camera to draw with.
    manager->ChangeActiveCamera(nullptr);
    EXPECT_EQ(manager->ActiveCamera(), manager->GUICamera());
}

TEST_F(CameraManagerTest, TheHouseIntroRigPlaysInsteadOfTheActiveCameraUntilDestroyed) {
    // This manager has no intro rig. It shares the rig port with the one made below, so its calls
    // must leave the intro list empty.
    GameMode_CameraManager* plain = start(true);
    EXPECT_FALSE(plain->StartIntroHouseCamera()) << "no rig, nothing plays";
    plain->DestroyIntroHouseCamera();
    EXPECT_TRUE(rig.intro.empty());

    GameMode_CameraManager* manager = start(true, true);
    ASSERT_NE(manager->IntroHouseCamera(), nullptr);
    EXPECT_TRUE(manager->StartIntroHouseCamera());
    // The active camera has to stop drawing while the intro plays, or both would draw.
    EXPECT_FALSE(manager->MainCamera()->myCamera->enabled());
    manager->DestroyIntroHouseCamera();
    EXPECT_EQ(manager->IntroHouseCamera(), nullptr);
    // The first call cleared the pointer, so this one finds nothing to destroy; the list below
    // must hold "gone" just once.
    manager->DestroyIntroHouseCamera();
    // The rig is switched off before it is told to play, so it does not run merely because it was
    // created.
    EXPECT_EQ(rig.intro, (std::vector<std::string>{"off", "plays", "gone"}));
}

TEST_F(CameraManagerTest, AnAnchorsFieldOfViewAppliesOnlyWhenPositive) {
    GameMode_CameraManager* manager = start(true);
    auto* anchorObject = engine::GameObject::create("Anchor");
    anchorObject->transform().setPosition({1, 2, 3});
    auto* anchor = anchorObject->addComponent<CameraAnchor>();
    // Zero and negative values mean "no field of view of its own": the camera keeps the 60 it had
    // before.
    for (float fov : {0.0f, -5.0f}) {
        anchor->FOV = fov;
        manager->MoveManCameraTo(anchor, true);
        EXPECT_FLOAT_EQ(manFieldOfView(manager), 60) << fov;
    }
    anchor->FOV = 35;
    // A transform with an anchor moves as the anchor does.
    manager->MoveManCameraTo(&anchorObject->transform(), true);
    EXPECT_FLOAT_EQ(manFieldOfView(manager), 35);
    // The two moves with an unusable field of view still count as moves: 2 plus the one at 35
    // makes 3 orders.
    ASSERT_EQ(rig.orders.size(), 3u);
    EXPECT_EQ(rig.orders.back(), anchor->GetSetup()) << "the anchor's one set-up";
    EXPECT_EQ(rig.orders.back()->targetType, core::CameraTargetType::CUSTOM);
    EXPECT_FLOAT_EQ(rig.orders.back()->targetTransform->position.z, 3);

    // The two defaults differ: this one leaves the anchor's 35 in place, while DefaultLocation
    // below puts back the original 60.
    manager->DefaultLocationManager(true);
    EXPECT_FLOAT_EQ(manFieldOfView(manager), 35);
    manager->DefaultLocation(true);
    EXPECT_FLOAT_EQ(manFieldOfView(manager), 60);
    EXPECT_EQ(rig.defaults, (std::vector<std::string>{"manager", "default"}));
}

TEST_F(CameraManagerTest, AnOffsetMoveKeepsTheCamerasHeight) {
    GameMode_CameraManager* manager = start(true);
    // The height to be kept. moverObject is set by now because start(true) made the camera man,
    // whose holder asked for its mover.
    rig.moverObject->transform().setPosition({0, 12, 0});
    auto* anchor = engine::GameObject::create("Desk");
    anchor->transform().setPosition({5, 1, 7});
    // x becomes 5 + 3 = 8 and z becomes 7 + 3 = 10. The height stays at the camera's 12; adding
    // the anchor's 1 and the offset's 50 would give 51.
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
    // The lock is a flag and not a counter: after two locks, the single unlock below sets the
    // camera free.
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
    // The request returns before the picture exists; the callback is called from a later frame, so
    // callers must keep alive what it captures.
    EXPECT_FALSE(called);
    rt().frame();
    rt().frame();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 64);
    EXPECT_EQ(picture->height(), 32);

    // This manager's Init is never run, so it has no active camera.
    GameMode_CameraManager* bare =
        engine::GameObject::create("Bare")->addComponent<GameMode_CameraManager>();
    engine::LogCapture log;
    called = false;
    bare->GetCameraCaption([&](std::shared_ptr<engine::Texture> t) {
        called = true;
        EXPECT_FALSE(t);
    });
    // No frame has run since the request: with nothing to capture, the callback comes at once with
    // a null picture, so a caller waiting for it is not left hanging.
    EXPECT_TRUE(called);
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Warning, "GetCameraCaption: no active camera to capture"));
}

// Drawn by Mesa's software renderer in a headless back end of its own.
class CameraCaptionTest : public CameraManagerTest {
  protected:
    void SetUp() override {
        CameraManagerTest::SetUp();
        // Passes a fatal failure inside attach on to this set-up; googletest then skips the test
        // body, which could not draw anyway.
        ASSERT_NO_FATAL_FAILURE(drawing.attach(160, 90));
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp, so the drawing lets go before the base fixture
        // ends.
        drawing.detach();
        CameraManagerTest::TearDown();
    }
    HeadlessDrawing drawing;
};

TEST_F(CameraCaptionTest, ACaptionIsTheRenderedPictureInRgbAtTheCamerasPixelSize) {
    GameMode_CameraManager* manager = start(true);
    engine::Camera* camera = manager->MainCamera()->myCamera.get();
    // The scene holds nothing to draw, so the clear colour alone fills the picture: (1, 0, 0, 1)
    // must come back as bytes 255, 0, 0, 255.
    camera->backgroundColor = engine::Color(1, 0, 0, 1);
    std::shared_ptr<engine::Texture> picture;
    manager->GetCameraCaption([&](std::shared_ptr<engine::Texture> t) { picture = std::move(t); });
    rt().frame();
    rt().frame();

    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 64);
    EXPECT_EQ(picture->height(), 32);
    EXPECT_EQ(picture->format, engine::TextureFormat::RGB24);
    EXPECT_FALSE(picture->mipmaps);
    EXPECT_EQ(picture->filterMode, engine::FilterMode::Trilinear);
    EXPECT_EQ(picture->anisoLevel, 10);
    EXPECT_EQ(picture->wrapMode, engine::WrapMode::Clamp);
    // The camera's clear colour, opaque, over the whole picture: drawn, not a blank image.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{63, 31}, std::pair{32, 16}})
        EXPECT_EQ(picture->pixel(x, y), (engine::Rgba8{255, 0, 0, 255})) << x << "," << y;
    // The camera draws to the window again.
    EXPECT_EQ(camera->targetTexture, nullptr);
    EXPECT_EQ(engine::RenderTexture::active(), nullptr);
}

// The game modes' rigs: the interface camera, enabled above the camera man, draws nothing over
// his picture, and the intro's camera stays off.
TEST_F(CameraCaptionTest, TheGameModeRigsLeaveTheWindowToTheCameraMan) {
    // The prefabs must be registered before Init runs, because Init creates the cameras from the
    // names that assign puts on the manager.
    core::CameraAssets::registerAll(rt());
    auto* object = engine::GameObject::create("Mode");
    object->addComponent<core::GameMode_EventManager>();
    auto* manager = object->addComponent<GameMode_CameraManager>();
    core::CameraAssets::assign(*manager, true);
    manager->startRoutine(manager->Init());
    ASSERT_TRUE(manager->MainCamera());
    ASSERT_TRUE(manager->GUICamera());
    EXPECT_EQ(manager->ActiveCamera(), manager->MainCamera());
    EXPECT_TRUE(manager->GUICamera()->myCamera->enabled());
    // Two cameras are enabled at this point, yet the main one has to be the camera man's.
    EXPECT_EQ(engine::Camera::main(), manager->MainCamera()->myCamera.get());
    // Green marks the camera man's picture. If the interface camera cleared the window after him,
    // the middle pixel, (80, 45) of 160 by 90, would show another colour.
    manager->MainCamera()->myCamera->backgroundColor = engine::Color(0, 1, 0, 1);

    engine::Texture window;
    ASSERT_TRUE(drawing.backend->capture(window));
    EXPECT_EQ(window.pixel(80, 45), (engine::Rgba8{0, 255, 0, 255}));
    std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
    // The count shows that the intro's camera is not among the cameras in use, since a third entry
    // would be drawn as well.
    EXPECT_EQ(cameras.size(), 2u) << "the camera man and the interface camera, not the intro";
}

}  // namespace
