#include <cmath>
#include <string>

#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_timer.h"
#include "club/house/ceo_team_member.h"
#include "club/house/task_areas.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/screens/screen_service.h"
#include "core/time/schedule_manager.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/post_process_profile.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/world/camera.h"
#include "first_house_fixture.h"
#include "support/drawn_centre.h"
#include "support/ui_input.h"
#include "ui/club/dayflow/ui_ceo_tutorial.h"
#include "ui/club/hud/ui_ceo_hud.h"
#include "ui/club/hud/ui_common_radial_menu.h"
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
    static engine::Camera* houseCamera() {
        core::GameMode_CameraManager* cameras = core::GM::Get()->CameraManager();
        return cameras && cameras->ActiveCamera() ? cameras->ActiveCamera()->myCamera.get()
                                                  : nullptr;
    }
    // The pixel where a world point is seen.
    static Vec2 pixelOf(const engine::Vec3& world) {
        engine::Vec3 v = houseCamera()->WorldToViewportPoint(world);
        return {v.x * engine::ui::Screen::width(), (1 - v.y) * engine::ui::Screen::height()};
    }
    static Vec2 scoutingRoomPixel() {
        engine::BoxCollider* box = core::GMCEO::Get()->GetScoutingArea()->GetClickCollider();
        return pixelOf(box->transform().transformPoint(box->center));
    }
    // The middle of the scouting room's label, as drawn.
    static Vec2 scoutingLabelPixel() {
        ui::GameMode_GUIManager* manager = core::GM::Get()->GUIManager();
        ui::CanvasLoader* labels = manager->GetGUI(ui::GUIType::CEO_3DTASKS);
        auto* screen =
            labels ? labels->gameObject().getComponentInChildren<ui::UICEO3DTasks>() : nullptr;
        engine::GameObject* context = screen ? screen->scoutingUI->contextGO.get() : nullptr;
        if (auto at = drawnCentreOf(context)) return *at;
        ADD_FAILURE() << "the scouting label is not drawn";
        return {};
    }
    // The middle of an object's graphic as drawn; fails when it is not drawn.
    static Vec2 centreOf(const engine::GameObject& object) {
        if (auto at = drawnCentreOf(&object)) return *at;
        ADD_FAILURE() << object.name() << " is not drawn";
        return {};
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            rt().frame();
    }
    void click(Vec2 at) {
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
    // A tutorial pop-up is passed by keys, page after page (its panel lies under its backdrop,
    // out of the pointer's reach): Tab reaches its Next, Return presses it. A tip's Next that Tab
    // does not reach is given the focus.
    bool tutorialOpen() { return core::screens().isOpen(ui::GUIType::CEO_TUTORIAL); }
    void passTutorials() {
        for (int page = 0; page < 8 && tutorialOpen(); ++page) {
            ui_input::press(engine::KeyCode::Tab);
            ui_input::press(engine::KeyCode::Return);
            frames(30);
        }
        for (int page = 0; page < 8 && tutorialOpen(); ++page) {
            nextPage();
            frames(30);
        }
    }
    // The open tutorial's shown Next, given the focus and pressed.
    void nextPage() {
        ui::CanvasLoader* tutorial =
            core::GM::Get()->GUIManager()->GetGUI(ui::GUIType::CEO_TUTORIAL);
        for (auto* control :
             tutorial->gameObject().getComponentsInChildren<engine::ui::Selectable>())
            if (control->gameObject().activeInHierarchy())
                engine::ui::EventSystem::current()->setSelectedGameObject(&control->gameObject());
        ui_input::press(engine::KeyCode::Return);
    }
    // From the first morning to the scouting mission: the camera mission and the next match.
    void reachTheScoutingMission() {
        ASSERT_NO_FATAL_FAILURE(enterFirstHouse());
        ui_input::useKeyboard();
        engine::ui::Screen::setSize(1280, 720);
        frames(200);
        passTutorials();
        ASSERT_TRUE(active(CEOMissions::TASK_MOVE_CAMERA));
        lookAround();
        ASSERT_TRUE(runUntil([] { return done(CEOMissions::TASK_MOVE_CAMERA); }));
        for (int i = 0; i < 4; ++i) {
            frames(100);
            passTutorials();
        }
        ASSERT_TRUE(done(CEOMissions::NEXT_MATCH));
        ASSERT_TRUE(active(CEOMissions::TASK_SCOUTING));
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
    ASSERT_NE(timerTask(), club::CEOTimerTask::TeamScouting);
    click(pixelOf());
    EXPECT_EQ(timerTask(), club::CEOTimerTask::TeamScouting);
    const core::GameDate pressed = core::ScheduleManager::Instance->CurrentDate();
    frames(600);
    EXPECT_GT(core::ScheduleManager::Instance->CurrentDate(), pressed) << "the clock runs";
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

// The scouting tutorial's tip is about a room: the camera swings to the scouting room, the tip
// stands over the room above its label with the backdrop gone, and once it is read the label
// takes the press.
TEST_F(FirstHouseMissionsTest, TheScoutingTipSwingsTheCameraToItsRoomAndStandsAboveItsLabel) {
    ASSERT_NO_FATAL_FAILURE(enterFirstHouse());
    ui_input::useKeyboard();
    engine::ui::Screen::setSize(1280, 720);
    auto roomTip = [this]() -> ui::UICEOTutorialObject* {
        for (auto* tip : rt().findObjectsOfType<ui::UICEOTutorialObject>())
            if (tip->is3D && tip->selectedType == ui::UICEOTutorialObject::TaskType::SCOUTING)
                return tip;
        return nullptr;
    };
    frames(200);
    // Over the whole house the camera has no room's look.
    auto* look = houseCamera()->getComponent<engine::PostProcessingBehaviour>();
    ASSERT_TRUE(look && look->profile);
    EXPECT_EQ(look->profile->vignette.intensity, 0.0f);
    passTutorials();
    lookAround();
    ASSERT_TRUE(runUntil([] { return done(CEOMissions::TASK_MOVE_CAMERA); }));
    // The pages before the tip are passed one press at a time, so that the tip is met.
    for (int step = 0; step < 40 && !roomTip(); ++step) {
        frames(30);
        if (roomTip()) break;
        if (tutorialOpen()) nextPage();
    }
    ui::UICEOTutorialObject* tip = roomTip();
    ASSERT_NE(tip, nullptr) << "the scouting tutorial shows no room tip";
    frames(240);  // the glide ends

    Vec2 room = pixelOf(core::GMCEO::Get()->GetScoutingArea()->transform().position());
    EXPECT_NEAR(room.x, 640, 1280 * 0.15f) << "the camera looks at the scouting room";
    EXPECT_NEAR(room.y, 360, 720 * 0.2f) << "the camera looks at the scouting room";
    EXPECT_FALSE(core::screens().isOpen(ui::GUIType::CEO_TUTORIAL_BLACK));
    // Near the room the camera takes on the room's close-up look.
    ASSERT_TRUE(look->profile);
    EXPECT_TRUE(look->profile->vignette.enabled);
    EXPECT_GT(look->profile->vignette.intensity, 0.0f);
    EXPECT_GT(look->profile->colorGrading.temperature, 0.0f);

    // Over the room, above its label, clear of it and on screen.
    engine::ui::Rect box = engine::ui::rectTransformOf(tip->gameObject()).pixelRect();
    ui::CanvasLoader* labels = core::GM::Get()->GUIManager()->GetGUI(ui::GUIType::CEO_3DTASKS);
    auto* screen = labels->gameObject().getComponentInChildren<ui::UICEO3DTasks>();
    engine::ui::Rect label =
        engine::ui::rectTransformOf(*screen->scoutingUI->contextGO).pixelRect();
    EXPECT_LE(box.y + box.height, label.y);
    EXPECT_LT(std::abs((box.x + box.width / 2) - (label.x + label.width / 2)), label.width);
    EXPECT_GE(box.x, 0);
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.x + box.width, 1280);

    // The tip read, the label is right there to press.
    nextPage();
    frames(30);
    ASSERT_FALSE(tutorialOpen());
    click(scoutingLabelPixel());
    EXPECT_EQ(timerTask(), club::CEOTimerTask::TeamScouting);
}

// The radial task menu, held open by Q over the missions window: its scouting item is the
// topmost thing under the pointer and a press on it sends the team scouting.
TEST_F(FirstHouseMissionsTest, TheRadialMenuHeldByQOverTheMissionsWindowTakesThePressOnScouting) {
    ASSERT_NO_FATAL_FAILURE(reachTheScoutingMission());
    ASSERT_TRUE(core::screens().isOpen(ui::GUIType::CEO_HISTORY));
    engine::inject::key(engine::KeyCode::Q, true);
    frames(3);
    ASSERT_TRUE(core::screens().isOpen(ui::GUIType::COMMON_RADIAL_MENU));
    ui::CanvasLoader* loader =
        core::GM::Get()->GUIManager()->GetGUI(ui::GUIType::COMMON_RADIAL_MENU);
    auto* menu =
        loader ? loader->gameObject().getComponentInChildren<ui::UICommonRadialMenu>() : nullptr;
    ASSERT_TRUE(menu);
    ui::UICommonRadialMenuItem* scouting = nullptr;
    ASSERT_TRUE(menu->TryGetRadialItem(club::CoreValues::Scouting, scouting));
    ASSERT_TRUE(scouting->IsInteractable()) << "the scouting mission frees its item";
    const auto drawn = drawnCentreOf(&scouting->Button()->gameObject());
    ASSERT_TRUE(drawn);
    const Vec2 at = *drawn;
    engine::GameObject* top = engine::ui::raycastAt(at);
    ASSERT_TRUE(top);
    EXPECT_TRUE(top == &scouting->Button()->gameObject() ||
                top->transform().isChildOf(scouting->Button()->transform()))
        << top->name() << " covers the scouting item";
    click(at);
    engine::inject::key(engine::KeyCode::Q, false);
    frames(3);
    EXPECT_FALSE(core::screens().isOpen(ui::GUIType::COMMON_RADIAL_MENU));
    EXPECT_TRUE(core::screens().isOpen(ui::GUIType::CEO_HISTORY));
    EXPECT_EQ(timerTask(), club::CEOTimerTask::TeamScouting);
}

// At Fast speed the day runs faster than at normal speed once the team has its task.
TEST_F(FirstHouseMissionsTest, AtFastSpeedTheScoutingDayRunsFasterThanAtNormalSpeed) {
    ASSERT_NO_FATAL_FAILURE(reachTheScoutingMission());
    click(scoutingRoomPixel());
    ASSERT_EQ(timerTask(), club::CEOTimerTask::TeamScouting);
    auto* clock = core::ScheduleManager::Instance.get();
    const float normalStart = clock->GetTime();
    frames(300);
    const float normal = clock->GetTime() - normalStart;
    ASSERT_GT(normal, 0);
    auto* hud = rt().findObjectOfType<ui::UICEOHUD>();
    ASSERT_TRUE(hud && hud->timeControlFastButton);
    click(centreOf(hud->timeControlFastButton->gameObject()));
    const float fastStart = clock->GetTime();
    frames(300);
    EXPECT_GT(clock->GetTime() - fastStart, 1.5f * normal);
    for (auto* m : rt().findObjectsOfType<house::CEOTeamMember>())
        if (m->GamerDataCEO) {
            EXPECT_EQ(m->GetCurrentStateName(), "TeamTask");
        }
}

}  // namespace
