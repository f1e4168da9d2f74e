// The play-through's hands: a click reaches a widget only through the event system at its place
// on screen, and a house object only where it is drawn, through the camera's ray at its point on
// screen; what covers either there, or a click box with nothing drawn under the pointer, is
// reported, and nothing is pressed.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/render/primitives.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/standalone_input_module.h"
#include "engine/world/camera.h"
#include "engine/world/mesh_renderer.h"
#include "input/input_manager.h"
#include "input/input_ports.h"
#include "play_through/harness/play_driver.h"
#include "support/running_game.h"
#include "support/stand_in.h"
#include "support/stand_in_input_camera.h"

namespace {

using engine::GameObject;

// Builds one canvas with one button and a frame already run, so that a test can start with the
// click itself. The listener counts real presses, which lets a test tell a click that only claims
// success from one that arrived.
class PlayDriverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Runtime::get().setFixedDelta(1.0f / 60.0f);
        engine::ui::Screen::setSize(1280, 720);
        // The widgets get their clicks through this event system and its input module, so both
        // have to exist before the driver acts.
        GameObject* events = GameObject::create("EventSystem");
        events->addComponent<engine::ui::EventSystem>();
        events->addComponent<engine::ui::StandaloneInputModule>();
        button = buttonOn(*screen("Lower", 0), "Accept");
        button->onClick.addListener([this] { ++clicks; });
        driver.frame();
    }
    // The screen size is static state shared by the whole process, so a size left set would reach
    // the tests that run afterwards.
    void TearDown() override { engine::ui::Screen::clearSize(); }

    static GameObject* screen(const std::string& name, int order) {
        GameObject* root = GameObject::create(name);
        auto* canvas = root->addComponent<engine::ui::Canvas>();
        // Panels start out at the same place on their screens, so this order alone decides which
        // of two overlapping ones the pointer meets: order 1 lies over order 0.
        canvas->sortingOrder = order;
        return root;
    }
    // A widget with an image at a fixed place of its screen.
    static GameObject* panelOn(GameObject& root, const std::string& name) {
        GameObject* object = GameObject::create(name);
        object->transform().setParent(&root.transform());
        // A 300 by 80 rectangle from 100, 100, well inside the 1280 by 720 window. Two panels on
        // different screens therefore overlap exactly, which is what the covered case relies on.
        engine::ui::rectTransformOf(*object).setTopLeft(100, 100, 300, 80);
        object->addComponent<engine::ui::Image>();
        return object;
    }
    static engine::ui::Button* buttonOn(GameObject& root, const std::string& name) {
        return panelOn(root, name)->addComponent<engine::ui::Button>();
    }

    play_through::PlayDriver driver;
    engine::ui::Button* button = nullptr;
    int clicks = 0;
};

// Asking whether the button is pressable must not press it: the count is still 1 after the
// question and the click together.
TEST_F(PlayDriverTest, AClickAtTheWidgetsPlacePressesItOnce) {
    EXPECT_TRUE(driver.pressable("Lower", "Accept"));
    ASSERT_TRUE(driver.click("Lower", "Accept")) << driver.failure();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PlayDriverTest, AWidgetCoveredByAnotherScreenIsReportedAndNotPressed) {
    // The backdrop has an image but no button. Being drawn above is enough to take the pointer,
    // and the failure has to name the screen it belongs to.
    panelOn(*screen("Upper", 1), "Backdrop");
    EXPECT_FALSE(driver.pressable("Lower", "Accept"));
    EXPECT_FALSE(driver.click("Lower", "Accept"));
    EXPECT_EQ(clicks, 0);
    EXPECT_NE(driver.failure().find("covered"), std::string::npos) << driver.failure();
    EXPECT_NE(driver.failure().find("Upper"), std::string::npos) << driver.failure();
}

TEST_F(PlayDriverTest, AMissingOrDisabledWidgetFailsTheActionAndTheOnesAfterIt) {
    button->setInteractable(false);
    EXPECT_FALSE(driver.click("Lower", "Accept"));
    EXPECT_NE(driver.failure().find("not interactable"), std::string::npos);
    // The button would accept a click again, yet the driver still refuses. It keeps its first
    // failure, so a later step cannot hide where a play went wrong.
    button->setInteractable(true);
    EXPECT_FALSE(driver.click("Lower", "Accept")) << "the first fault stands";
    EXPECT_EQ(clicks, 0);
}

// What a player cannot see is not pressed: a button faded out, whether by its own colour or by
// a group over it, or one placed beyond the window's edge.
TEST_F(PlayDriverTest, AFadedOutOrOffWindowWidgetIsReportedAndNotPressed) {
    struct Case {
        const char* what;
        std::function<void(GameObject&)> hide;
        const char* reported;
    };
    // Each case spoils one thing on an otherwise working button. The group's alpha is 0.02 and not
    // 0, so nearly invisible counts as faded out too. The last case starts at x 1300, 20 past the
    // window's width of 1280.
    const Case cases[] = {
        {"its image transparent",
         [](GameObject& b) { b.getComponent<engine::ui::Image>()->color.a = 0; }, "faded out"},
        {"a group fading it out",
         [](GameObject& b) { b.addComponent<engine::ui::CanvasGroup>()->alpha = 0.02f; },
         "faded out"},
        {"beyond the window's right edge",
         [](GameObject& b) { engine::ui::rectTransformOf(b).setTopLeft(1300, 100, 300, 80); },
         "outside the window"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A driver that has failed once refuses what follows, so a shared one would repeat the
        // first case's message for the other cases.
        play_through::PlayDriver fresh;
        // Order 2 puts this screen above the fixture's button, which has the same rectangle.
        // Otherwise that button could be reported as the cover in place of the reason under test.
        GameObject* root = screen(std::string("Hidden ") + c.what, 2);
        engine::ui::Button* hidden = buttonOn(*root, "Hidden");
        int pressed = 0;
        hidden->onClick.addListener([&pressed] { ++pressed; });
        c.hide(hidden->gameObject());
        fresh.frame();
        EXPECT_FALSE(fresh.pressable(root->name(), "Hidden"));
        EXPECT_FALSE(fresh.click(root->name(), "Hidden"));
        EXPECT_NE(fresh.failure().find(c.reported), std::string::npos) << fresh.failure();
        EXPECT_EQ(pressed, 0);
        // The listener holds a reference to this round's counter, and the screen would lie over
        // the next round's place, so it is switched off before the round ends.
        root->setActive(false);
    }
}

TEST_F(PlayDriverTest, AWaitNamesTheStepAndWhatWasOnScreen) {
    driver.setStep("the accept step");
    // The condition is never met, so the wait runs to its limit of 3 and fails. The message must
    // carry the step's name and, in brackets, the button that was on screen.
    EXPECT_FALSE(driver.waitUntil(
        "nothing", [] { return false; }, 3));
    EXPECT_NE(driver.failure().find("step 'the accept step'"), std::string::npos);
    EXPECT_NE(driver.failure().find("[Accept]"), std::string::npos) << driver.failure();
}

// Sets up a box seen by a camera and registered for clicks with the input manager. The box has two
// separate parts, a collider that the ray hits and a mesh that is drawn, and the tests take them
// apart.
class PlayDriverWorldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Runtime::get().setFixedDelta(1.0f / 60.0f);
        engine::ui::Screen::setSize(1280, 720);
        ASSERT_NE(startRunningGame(), nullptr);
        auto* camera = GameObject::create("Camera")->addComponent<engine::Camera>();
        // Same size as the screen set above, so that a point worked out by the camera and the
        // pointer's pixel mean the same place.
        camera->setPixelSize(1280, 720);
        // One object answers for the camera, world and player ports, so the three share the same
        // camera.
        world = std::make_shared<StandInInputCamera>(camera);
        standIn<input::InputCameraPort>(world);
        standIn<input::InputWorldPort>(world);
        standIn<input::InputPlayerPort>(world);
        GameObject::create("Input")->addComponent<input::InputManager>();
        // Up and to the right of the centre, so that a pixel turned upside down misses it.
        target = box("Sofa", 10, {2, 1.5f});
        // Kept so that a case can hide the sofa while its collider stays in the ray's way.
        looks = drawn(*target);
        input::InputManager::RegisterGameObjectClick(
            target->getComponent<engine::BoxCollider>(),
            [this](engine::Collider*, engine::Vec3, engine::Vec3) { ++clicks; });
    }
    void TearDown() override { engine::ui::Screen::clearSize(); }

    static GameObject* box(const std::string& name, float z, engine::ui::Vec2 at = {2, 1.5f}) {
        GameObject* object = GameObject::create(name);
        // The collider alone makes an object that stops the ray but shows nothing; drawn() adds
        // the visible part.
        object->transform().localPosition = {at.x, at.y, z};
        object->addComponent<engine::BoxCollider>();
        return object;
    }

    // A unit cube drawn on the object.
    static engine::MeshRenderer* drawn(GameObject& object) {
        object.addComponent<engine::MeshFilter>()->mesh =
            engine::createPrimitiveMesh({engine::PrimitiveShape::Box}, object.name());
        return object.addComponent<engine::MeshRenderer>();
    }

    play_through::PlayDriver driver;
    std::shared_ptr<StandInInputCamera> world;
    GameObject* target = nullptr;
    engine::MeshRenderer* looks = nullptr;
    int clicks = 0;
};

TEST_F(PlayDriverWorldTest, AHouseObjectIsClickedThroughTheCamerasRayAtItsPointOnScreen) {
    ASSERT_TRUE(driver.clickInWorld(*target)) << driver.failure();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PlayDriverWorldTest,
       AnObjectInFrontAWidgetOverItOrNothingDrawnThereIsReportedAndNothingIsClicked) {
    struct Case {
        const char* what;
        std::function<void()> cover;
        const char* said;
    };
    // The sofa stays registered for clicks throughout. Each case changes what lies before it or
    // what is drawn of it, and the report must name that very reason.
    const std::vector<Case> cases{
        {"a box in front, on the way of the ray",
         [] {
             // Half of the sofa's position in all three coordinates (2, 1.5, 10 becomes 1, 0.75,
             // 5), so the crate lies on the line from the origin to the sofa and the ray meets it
             // first.
             box("Crate", 5, {1, 0.75f});
         },
         "hits 'Crate'"},
        {"a click box with nothing drawn", [this] { looks->setEnabled(false); },
         "nothing of 'Sofa' is drawn"},
        {"its looks drawn elsewhere",
         [this] {
             looks->setEnabled(false);
             GameObject* body = GameObject::create("Body");
             body->transform().setParent(&target->transform(), false);
             // Relative to the sofa at 2, 1.5 this puts the body at -2, -1.5, on the opposite side
             // of the centre. Something belonging to the sofa is drawn, but not where its collider
             // would be clicked.
             body->transform().localPosition = {-4, -3, 0};
             drawn(*body);
         },
         "nothing of 'Sofa' is drawn"},
        {"a panel over the screen",
         [] {
             GameObject* root = GameObject::create("Overlay");
             root->addComponent<engine::ui::Canvas>();
             root->addComponent<engine::ui::Image>();
         },
         "covered on screen by the widget 'Overlay'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play_through::PlayDriver fresh;
        c.cover();
        EXPECT_FALSE(fresh.clickInWorld(*target));
        EXPECT_NE(fresh.failure().find(c.said), std::string::npos) << fresh.failure();
        EXPECT_EQ(clicks, 0);
        // Covers are destroyed at once, since one left over would be reported in the next case
        // too. Names that this case did not create are simply not found.
        for (const char* name : {"Crate", "Overlay", "Body"})
            if (GameObject* cover = GameObject::find(name)) engine::destroyImmediate(cover);
        // Two of the cases switch the renderer off; without this the panel case would start with
        // an undrawn sofa.
        looks->setEnabled(true);
    }
}

}  // namespace
