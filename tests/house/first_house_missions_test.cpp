/*
 * Plays a new club's first morning through injected mouse and key input until a press starts the
 * team's scouting task. Both tests run pressForScouting, which enters the house, passes the
 * tutorials and the camera mission, and then clicks the pixel given by the function it was handed.
 * The story stays on because playsItsDays keeps its default of false. Input and frames alternate
 * throughout, so the order of inject calls and rt().frame() is part of each step.
 */
#include <string>

#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_timer.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/screens/screen_service.h"
#include "core/time/schedule_manager.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "engine/world/camera.h"
#include "first_house_fixture.h"
#include "house/ceo_team_member.h"
#include "house/task_areas.h"
#include "support/ui_input.h"
#include "ui/club/overlays/room_task_widgets.h"
#include "ui/club/overlays/ui_ceo_3d_tasks.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace {

using DB::CEOMissions;
using engine::ui::Vec2;

// A new club's first morning with its story on, played through the pointer and the keys.
class FirstHouseMissionsTest : public FirstHouseTest {
  protected:
    static bool active(CEOMissions mission) {
        return club::GameMode_CEOHistory::IsMissionActive(mission);
    }
    static bool done(CEOMissions mission) {
        return club::GameMode_CEOHistory::isMissionCompleted(mission);
    }
    // Null when the game mode has no camera manager or no active camera. The game mode itself is
    // not checked, so a house must have been entered first, and pixelOf needs a camera to be
    // there.
    static engine::Camera* houseCamera() {
        core::GameMode_CameraManager* cameras = core::GM::Get()->CameraManager();
        return cameras && cameras->ActiveCamera() ? cameras->ActiveCamera()->myCamera.get()
                                                  : nullptr;
    }
    // The pixel where a world point is seen.
    static Vec2 pixelOf(const engine::Vec3& world) {
        engine::Vec3 v = houseCamera()->WorldToViewportPoint(world);
        // Viewport y grows upwards and pixel y downwards, hence the flip: on a 1280 by 720 screen
        // the viewport point (0.25, 0.75) becomes pixel (320, 180).
        return {v.x * engine::ui::Screen::width(), (1 - v.y) * engine::ui::Screen::height()};
    }
    static Vec2 scoutingRoomPixel() {
        engine::BoxCollider* box = core::GMCEO::Get()->GetScoutingArea()->GetClickCollider();
        // The collider's centre is in its object's own space and has to be brought into world
        // space before it is projected.
        return pixelOf(box->transform().transformPoint(box->center));
    }
    // The middle of the scouting room's label, as drawn.
    static Vec2 scoutingLabelPixel() {
        ui::GameMode_GUIManager* manager = core::GM::Get()->GUIManager();
        ui::CanvasLoader* labels = manager->GetGUI(ui::GUIType::CEO_3DTASKS);
        auto* screen =
            labels ? labels->gameObject().getComponentInChildren<ui::UICEO3DTasks>() : nullptr;
        engine::GameObject* context = screen ? screen->scoutingUI->contextGO.get() : nullptr;
        // The label is found by the identity of its object among the laid-out graphics, and the
        // first match gives the rectangle. Without a context object nothing matches and the
        // failure below is recorded.
        for (const auto& placed :
             engine::ui::layoutCanvases(engine::ui::Screen::width(), engine::ui::Screen::height()))
            if (context && &placed.graphic->gameObject() == context)
                return {placed.rect.x + placed.rect.width / 2,
                        placed.rect.y + placed.rect.height / 2};
        ADD_FAILURE() << "the scouting label is not drawn";
        return {};
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            rt().frame();
    }
    void click(Vec2 at) {
        // Move, press and release each get a frame of their own, so the button is held for a whole
        // frame at the new position.
        engine::inject::mouseMove(at);
        rt().frame();
        engine::inject::mouseButton(0, true);
        rt().frame();
        engine::inject::mouseButton(0, false);
        frames(2);
    }
    // Left drag across the house, then the wheel.
    void lookAround() {
        engine::inject::mouseMove({600, 400});
        rt().frame();
        engine::inject::mouseButton(0, true);
        // Twenty steps of 10 pixels with the button held, one frame each, take the pointer from x
        // 600 to x 800.
        for (int i = 1; i <= 20; ++i) {
            engine::inject::mouseMove({600.f + 10 * i, 400.f});
            rt().frame();
        }
        engine::inject::mouseButton(0, false);
        rt().frame();
        for (int i = 0; i < 10; ++i) {
            engine::inject::scroll({0, 1});
            rt().frame();
        }
    }
    // The tutorial pop-ups are passed by keys: Tab, then Return.
    void passTutorials() {
        // The limit of 20 rounds ends the loop even if a pop-up never closes. With none open it
        // does nothing.
        for (int i = 0; i < 20 && core::screens().isOpen(ui::GUIType::CEO_TUTORIAL); ++i) {
            ui_input::press(engine::KeyCode::Tab);
            ui_input::press(engine::KeyCode::Return);
        }
    }
    // From the first morning to the scouting mission: the camera mission and the next match.
    void reachTheScoutingMission() {
        // An ASSERT inside a helper leaves only that helper, so the wrapper is what stops this
        // method too.
        ASSERT_NO_FATAL_FAILURE(enterFirstHouse());
        ui_input::useKeyboard();
        // Set before any pointer input, because the drag's fixed coordinates and the computed
        // pixels both refer to this size.
        engine::ui::Screen::setSize(1280, 720);
        frames(200);
        passTutorials();
        ASSERT_TRUE(active(CEOMissions::TASK_MOVE_CAMERA));
        lookAround();
        ASSERT_TRUE(runUntil([] { return done(CEOMissions::TASK_MOVE_CAMERA); }));
        // Further pop-ups may open while the game runs on, so they are looked for again after
        // every 100 frames.
        for (int i = 0; i < 4; ++i) {
            frames(100);
            passTutorials();
        }
        ASSERT_TRUE(done(CEOMissions::NEXT_MATCH));
        ASSERT_TRUE(active(CEOMissions::TASK_SCOUTING));
        // By now at least 632 frames have run in the house: 200 at first, 32 in lookAround and 400
        // in the loop.
        ASSERT_EQ(core::ScheduleManager::Instance->CurrentDate().minute(), 0)
            << "the blocking mission holds the clock";
    }
    void pressForScouting(Vec2 (*pixelOf)());
    static club::CEOTimerTask timerTask() {
        return club::GameMode_CEOTimer::Get()->getCurrentTimerTask();
    }
};

// The scouting mission is done where a player looks for it: on the room, right after the drag
// of the camera mission, or on the room's label. The team goes to its task and the clock runs.
void FirstHouseMissionsTest::pressForScouting(Vec2 (*pixelOf)()) {
    ASSERT_NO_FATAL_FAILURE(reachTheScoutingMission());
    // Without this check the one after the click could pass on a task that was already set.
    ASSERT_NE(timerTask(), club::CEOTimerTask::TeamScouting);
    // The pixel is worked out only now, since the drag and the wheel came before it and a room's
    // place on screen depends on the camera.
    click(pixelOf());
    EXPECT_EQ(timerTask(), club::CEOTimerTask::TeamScouting);
    const core::GameDate pressed = core::ScheduleManager::Instance->CurrentDate();
    frames(600);
    EXPECT_GT(core::ScheduleManager::Instance->CurrentDate(), pressed) << "the clock runs";
    // Members without gamer data are left out of the count.
    int working = 0;
    for (auto* m : rt().findObjectsOfType<house::CEOTeamMember>())
        if (m->GamerDataCEO && m->GetCurrentStateName() == "TeamTask") ++working;
    EXPECT_EQ(working, 5) << "the gamers go to their task";
}

TEST_F(FirstHouseMissionsTest, APressOnTheScoutingRoomAfterTheCameraDragSendsTheTeamScouting) {
    pressForScouting(&scoutingRoomPixel);
}

TEST_F(FirstHouseMissionsTest, APressOnTheScoutingRoomsLabelSendsTheTeamScouting) {
    pressForScouting(&scoutingLabelPixel);
}

}  // namespace
