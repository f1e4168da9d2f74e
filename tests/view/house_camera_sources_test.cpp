/*
 * Tests the house camera's input from two ends. HouseCameraSourcesTest starts a running game, puts
 * one rig together with touch, key and pad sources, injects input and reads the floor point and
 * the camera's distance from it. CameraLessonTest plays a new game into its first house through
 * PlayDriver, then checks what completes the camera lesson and that a drag carries the house
 * along. Injected input takes effect as frames run and a key or stick stays held until let go, so
 * presses are followed by frames and then by a release.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "base/ports/port_slot.h"
#include "club/game_mode_ceo_history.h"
#include "club/house/first_house_fixture.h"
#include "data/catalogs/mission_types.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/input_axes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "input/input_configuration.h"
#include "input/input_ports.h"
#include "play_through/harness/house_steps.h"
#include "play_through/harness/play_driver.h"
#include "support/running_game.h"
#include "view/camera/camera_move_common.h"
#include "view/camera/camera_move_keyboard.h"
#include "view/camera/camera_move_touch.h"

namespace {

using Device = view::CameraMoveBase::Device;
using engine::KeyCode;
using engine::PadAxis;

// The house's camera rig in a running game: the orbit camera with its touch, keyboard and pad
// sources, its floor point at the origin and room to pan and zoom.
class HouseCameraSourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set afresh for every test, because the frame-rate test below leaves its own step behind.
        engine::Runtime::get().setFixedDelta(1.0f / 60);
        engine::ui::Screen::setSize(1000, 500);
        ASSERT_NE(startRunningGame(), nullptr);
        input::configureGameInput();
        auto* rig = engine::GameObject::create("Rig");
        // Ten up and ten back is about 14.1 from the origin, well between the radii 2 and 60 set
        // below, so a zoom has room both ways.
        rig->transform().setPosition({0, 10, -10});
        rig->addComponent<view::CameraMoveTouch_CEO>();
        rig->addComponent<view::CameraMoveStandAlone_CEO>()->InputKeysMovement_Speed = 12;
        rig->addComponent<view::CameraMoveGamepad_CEO>();
        // Added once the three sources are on the same object, and given its limits before the
        // first frames run.
        camera = rig->addComponent<core::CameraMoveCommon>();
        camera->minX = camera->minZ = -50;
        camera->maxX = camera->maxZ = 50;
        camera->minRadius = 2;
        camera->maxRadius = 60;
        frames(5);
    }
    void TearDown() override {
        // Both this flag and the screen size are static and outlive the test. The typing test
        // turns the flag on and relies on this line to turn it off, or keys would be held back in
        // later tests.
        engine::Input::setTextInputActive(false);
        engine::ui::Screen::clearSize();
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine::Runtime::get().frame();
    }
    engine::Vec3 floor() const { return camera->floorPoint->position(); }
    float distance() const {
        // Uses the camera's RealCameraDestiny_Position, not the rig's transform, so a zoom is
        // judged by that position.
        return engine::Vec3::distance(camera->RealCameraDestiny_Position,
                                      camera->floorPoint->position());
    }

    core::CameraMoveCommon* camera = nullptr;
};

// Which way a measure went: -1, 0 or +1 (0 within a hundredth).
int sign(float change) {
    return change > 0.01f ? 1 : change < -0.01f ? -1 : 0;
}

TEST_F(HouseCameraSourcesTest, EachDeviceMovesTheCameraAndStopsWhenLetGo) {
    struct Case {
        std::string what;
        std::function<void()> press, release;
        Device device;
        int x, z, zoom;  // floor point across, floor point along, distance to the floor point
    };
    auto key = [](KeyCode k) {
        // The pair holds two lambdas of different types; they become the same std::function type
        // once they are put into a Case.
        return std::pair{[k] { engine::inject::key(k, true); },
                         [k] { engine::inject::key(k, false); }};
    };
    auto stick = [](PadAxis axis) {
        // An axis keeps its value until it is set again, so full deflection lasts until the
        // release sets it to 0.
        return std::pair{[axis] { engine::inject::padAxis(axis, 1); },
                         [axis] { engine::inject::padAxis(axis, 0); }};
    };
    auto keyCase = [&](std::string what, KeyCode k, int x, int z, int zoom) {
        auto [press, release] = key(k);
        return Case{std::move(what), press, release, Device::Keys, x, z, zoom};
    };
    auto padCase = [&](std::string what, PadAxis axis, int x, int z, int zoom) {
        auto [press, release] = stick(axis);
        return Case{std::move(what), press, release, Device::Pad, x, z, zoom};
    };
    const Case cases[] = {
        keyCase("W pans forward", KeyCode::W, 0, 1, 0),
        keyCase("S pans back", KeyCode::S, 0, -1, 0),
        keyCase("the left arrow pans left", KeyCode::LeftArrow, -1, 0, 0),
        keyCase("D pans right", KeyCode::D, 1, 0, 0),
        keyCase("+ zooms in", KeyCode::Plus, 0, 0, -1),
        keyCase("- zooms out", KeyCode::Minus, 0, 0, 1),
        padCase("the stick right pans right", PadAxis::LeftX, 1, 0, 0),
        padCase("the stick up pans forward", PadAxis::LeftY, 0, 1, 0),
        padCase("the right trigger zooms in", PadAxis::RightTrigger, 0, 0, -1),
        padCase("the left trigger zooms out", PadAxis::LeftTrigger, 0, 0, 1),
        Case{"a left drag to the left pans right",
             [] {
                 // The pointer is placed before the button goes down, so the drag begins at 700
                 // and not wherever the pointer was.
                 engine::inject::mouseMove({700, 250});
                 engine::inject::mouseButton(0, true);
             },
             [] { engine::inject::mouseButton(0, false); }, Device::Touch, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The camera is not put back between cases; every case is judged against where the one
        // before left it.
        const engine::Vec3 floorBefore = floor();
        const float distanceBefore = distance();
        c.press();
        for (int i = 0; i < 30; ++i) {
            // The drag sweeps 300 pixels; the keys and sticks are held.
            if (c.device == Device::Touch) engine::inject::mouseMove({700.0f - 10 * i, 250});
            frames(1);
        }
        c.release();
        frames(1);
        // The device is checked after the release, so the source last used must still be the
        // current one. The ASSERT guards the dereference on the next line.
        ASSERT_NE(camera->currentCameraMove, nullptr);
        EXPECT_EQ(camera->currentCameraMove->device(), c.device);
        EXPECT_EQ(sign(floor().x - floorBefore.x), c.x);
        EXPECT_EQ(sign(floor().z - floorBefore.z), c.z);
        EXPECT_EQ(sign(distance() - distanceBefore), c.zoom);

        // Let go, the camera settles where it is.
        frames(30);
        // The first 30 frames allow for a glide to run out; the next 30 may then change nothing by
        // more than a hundredth.
        const engine::Vec3 floorLetGo = floor();
        const float distanceLetGo = distance();
        frames(30);
        EXPECT_EQ(sign(floor().x - floorLetGo.x), 0);
        EXPECT_EQ(sign(floor().z - floorLetGo.z), 0);
        EXPECT_EQ(sign(distance() - distanceLetGo), 0);
    }
}

TEST_F(HouseCameraSourcesTest, KeysPanAtTheirSpeedWhateverTheFrameRate) {
    // At speed 12, half a second should pan 6 units: 15 frames at 1/30, 60 at 1/120. The tolerance
    // is one frame's pan and a hundredth, so 0.41 for the long frames and 0.11 for the short ones.
    // A pan that ignored the frame time would go four times as far in the second case as in the
    // first.
    for (float frameTime : {1.0f / 30, 1.0f / 120}) {
        SCOPED_TRACE(frameTime);
        engine::Runtime::get().setFixedDelta(frameTime);
        const float before = floor().x;
        engine::inject::key(KeyCode::D, true);
        frames(1);  // the key goes down
        // Rounded, because the division may land just under a whole number and a plain cast would
        // lose a frame.
        frames(static_cast<int>(std::lround(0.5f / frameTime)));
        engine::inject::key(KeyCode::D, false);
        frames(1);
        EXPECT_NEAR(floor().x - before, 12 * 0.5f, 12 * frameTime + 0.01f);
    }
}

TEST_F(HouseCameraSourcesTest, LettersTypedIntoAFieldDoNotPanTheHouse) {
    // Stands for an open text field. The device test shows that W pans along z without this flag,
    // so a still floor point here comes from the flag.
    engine::Input::setTextInputActive(true);
    const engine::Vec3 before = floor();
    engine::inject::key(KeyCode::W, true);
    frames(20);
    engine::inject::key(KeyCode::W, false);
    frames(1);
    EXPECT_EQ(sign(floor().z - before.z), 0);
}

// A panel over the left half of the screen: what the pointer does on it works the panel.
TEST_F(HouseCameraSourcesTest, ADragOrAWheelOnAScreenLeavesTheHouseWhereItIs) {
    // The running game may have brought an event system already; one is made only if there is
    // none.
    if (!engine::ui::EventSystem::current())
        engine::GameObject::create("Events")->addComponent<engine::ui::EventSystem>();
    auto* screen = engine::GameObject::create("Screen");
    screen->addComponent<engine::ui::Canvas>();
    auto* panel = engine::GameObject::create("Panel");
    panel->transform().setParent(&screen->transform(), false);
    // The screen is 1000 by 500, so the panel ends at x = 500: the cases at 400 start on it and
    // those at 900 start on the house.
    engine::ui::rectTransformOf(*panel).setTopLeft(0, 0, 500, 500);
    panel->addComponent<engine::ui::Image>();
    frames(2);
    struct Case {
        const char* what;
        float x;
        bool wheel;
        bool moves;
    };
    for (const Case& c : {Case{"a drag begun on the panel", 400, false, false},
                          Case{"the wheel over the panel", 400, true, false},
                          Case{"a drag begun on the house", 900, false, true},
                          Case{"the wheel over the house", 900, true, true}}) {
        SCOPED_TRACE(c.what);
        // Lets the movement of the case before die down, so it is not counted in this one.
        frames(30);
        const engine::Vec3 floorBefore = floor();
        const float distanceBefore = distance();
        engine::inject::mouseMove({c.x, 250});
        // The pointer rests at its new place for a frame before the press, so the drag is judged
        // by this place and not by the last case's.
        frames(1);
        if (!c.wheel) engine::inject::mouseButton(0, true);
        // The drag from 400 reaches 590 at the last step, past the panel's edge. The house must
        // still not move, because where the drag began decides.
        for (int i = 0; i < 20; ++i) {
            if (c.wheel)
                engine::inject::scroll({0, 1});
            else
                engine::inject::mouseMove({c.x + 10 * i, 250});  // off the panel, too
            frames(1);
        }
        if (!c.wheel) engine::inject::mouseButton(0, false);
        frames(5);
        // Either measure counts: a drag shows in the floor point, the wheel in the distance.
        const bool moved =
            sign(floor().x - floorBefore.x) != 0 || sign(distance() - distanceBefore) != 0;
        EXPECT_EQ(moved, c.moves);
    }
}

// A new game in its first house, its tips read: the camera lesson waits for the player.
class CameraLessonTest : public FirstHouseTest {
  protected:
    void SetUp() override {
        FirstHouseTest::SetUp();
        // The pixel positions in the lesson tests are meant for this size, such as (640, 380) just
        // below the middle.
        engine::ui::Screen::setSize(1280, 720);
    }
    void TearDown() override {
        engine::ui::Screen::clearSize();
        FirstHouseTest::TearDown();
    }
    // Clicks through the tutorial until its screen is gone. The screen may take a while to open,
    // so its absence counts only after the first hundred passes. While it shows without a button
    // to press, a frame goes by. A pass that clicks lasts longer than one that waits, so the 1200
    // passes are no fixed time; when they run out the result is false.
    bool readTips() {
        for (int i = 0; i < 1200; ++i) {
            if (driver.pressable("CEO_TUTORIAL", "Next")) {
                driver.click("CEO_TUTORIAL", "Next");
                driver.frames(30);
            } else if (driver.pressable("CEO_TUTORIAL", "Next For Tips")) {
                driver.click("CEO_TUTORIAL", "Next For Tips");
                driver.frames(30);
            } else if (!driver.screen("CEO_TUTORIAL") && i > 100) {
                return true;
            } else {
                driver.frame();
            }
        }
        return false;
    }
    play_through::PlayDriver driver;
};

TEST_F(CameraLessonTest, KeysAloneCompleteTheCameraLesson) {
    // A fatal failure inside enterFirstHouse returns from that function alone; the macro is what
    // stops the test.
    ASSERT_NO_FATAL_FAILURE(enterFirstHouse());
    ASSERT_TRUE(readTips()) << driver.failure();
    // Were the mission complete already, the last check would pass without any key having been
    // pressed.
    ASSERT_FALSE(club::GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::TASK_MOVE_CAMERA));
    ASSERT_TRUE(play_through::lookAroundTheHouseByKeys()(driver)) << driver.failure();
    EXPECT_TRUE(driver.waitUntil("the camera lesson done", [] {
        return club::GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::TASK_MOVE_CAMERA);
    })) << driver.failure();
}

TEST_F(CameraLessonTest, ASlowDragCountsForTheCameraLesson) {
    ASSERT_NO_FATAL_FAILURE(enterFirstHouse());
    ASSERT_TRUE(readTips()) << driver.failure();
    // A hundred pixels over a second: under two pixels a frame.
    driver.drag({640, 380}, {540, 380}, 60);
    // One notch of the wheel adds a zoom to the pan, and the lesson is checked after both.
    driver.scroll({640, 380}, 1);
    EXPECT_TRUE(driver.waitUntil("the camera lesson done", [] {
        return club::GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::TASK_MOVE_CAMERA);
    })) << driver.failure();
}

// The floor's point under a pixel, as the house's camera shows it.
std::optional<engine::Vec3> floorUnder(engine::ui::Vec2 pixel) {
    engine::Camera* camera = base::port<input::InputCameraPort>().ActiveCamera();
    if (!camera) return std::nullopt;
    const engine::Ray ray = camera->ScreenPointToRay(pixel);
    // A ray that is level or points up has no floor ahead of it, and one almost level would meet
    // it very far off. Refusing these also keeps the division below away from zero.
    if (ray.direction.y > -1e-3f) return std::nullopt;
    // The floor is the plane y = 0. From a height of 10 with a direction of -0.5 in y, the ray
    // meets it at 20 along its way.
    return ray.getPoint(-ray.origin.y / ray.direction.y);
}

// Where a world point shows, in pixels from the top-left.
engine::ui::Vec2 pixelOf(const engine::Vec3& point) {
    // Takes an active camera for granted: the caller already has a point from floorUnder, which
    // gives none without a camera.
    engine::Camera* camera = base::port<input::InputCameraPort>().ActiveCamera();
    const engine::Vec3 viewport = camera->WorldToViewportPoint(point);
    // Viewport coordinates run from 0 to 1 with y upward, pixels run downward, hence the flip. In
    // a view of 1280 by 720, (0.5, 0.25) becomes (640, 540).
    return {viewport.x * static_cast<float>(camera->pixelWidth()),
            (1 - viewport.y) * static_cast<float>(camera->pixelHeight())};
}

// The house is taken hold of: what was under the pointer when the drag began is near the pointer
// when it ends, across and along the view.
TEST_F(CameraLessonTest, ADragCarriesTheHouseWithThePointer) {
    ASSERT_NO_FATAL_FAILURE(enterFirstHouse());
    ASSERT_TRUE(readTips()) << driver.failure();
    struct Case {
        const char* what;
        engine::ui::Vec2 from, to;
    };
    for (const Case& c :
         {Case{"to the right", {540, 400}, {780, 400}}, Case{"to the left", {780, 400}, {540, 400}},
          Case{"down", {640, 300}, {640, 480}}, Case{"up", {640, 480}, {640, 300}}}) {
        SCOPED_TRACE(c.what);
        // Settling before the grab keeps movement left from the last case out of this one;
        // settling after the drag lets the camera finish before the point is looked up again.
        driver.letTheCameraSettle();
        const std::optional<engine::Vec3> grabbed = floorUnder(c.from);
        ASSERT_TRUE(grabbed);
        driver.drag(c.from, c.to, 30);
        driver.letTheCameraSettle();
        const engine::ui::Vec2 now = pixelOf(*grabbed);
        const float travel = std::hypot(c.to.x - c.from.x, c.to.y - c.from.y);
        // The allowed miss grows with the drag: 84 pixels for the 240 across, 63 for the 180
        // along. A house that stayed put would be off by the whole travel, and one that moved the
        // wrong way by more.
        EXPECT_LT(std::hypot(now.x - c.to.x, now.y - c.to.y), travel * 0.35f)
            << "the grabbed point shows at (" << now.x << ", " << now.y << ")";
    }
}

// The mails opened over the lesson's tip on the house (no backdrop there) and closed again: the
// tutorial comes back, and once it is read a drag and a zoom still complete the lesson.
TEST_F(CameraLessonTest, AScreenOpenedOverATipLeavesTheLessonToBeDone) {
    ASSERT_NO_FATAL_FAILURE(enterFirstHouse());
    // The same question serves twice: for the first tip, and for a tip's return once the mails are
    // closed.
    auto tipShows = [&] { return driver.pressable("CEO_TUTORIAL", "Next"); };
    ASSERT_TRUE(driver.waitUntil("the first tip", tipShows, 1200)) << driver.failure();
    ASSERT_TRUE(driver.click("CEO_TUTORIAL", "Next")) << driver.failure();
    driver.frames(30);
    // The first tip has been clicked away and the tutorial is not finished yet, so the mails open
    // in the middle of it.
    ASSERT_TRUE(driver.click("HUD_CEO", "Mails Button")) << driver.failure();
    driver.frames(30);
    driver.press(KeyCode::Escape);
    EXPECT_TRUE(driver.waitUntil("the tip back", tipShows, 600)) << driver.failure();
    // Reads on from the tip that came back; the drag and the zoom come after the tutorial has gone
    // from the screen.
    ASSERT_TRUE(readTips()) << driver.failure();
    driver.drag({640, 380}, {540, 380}, 30);
    driver.scroll({640, 380}, 1);
    EXPECT_TRUE(driver.waitUntil("the camera lesson done", [] {
        return club::GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::TASK_MOVE_CAMERA);
    })) << driver.failure();
}

}  // namespace
