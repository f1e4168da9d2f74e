#include <map>
#include <optional>
#include <string>

#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_timer.h"
#include "club/house/task_areas.h"
#include "club/match_club_port.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/localization/locale_manager.h"
#include "core/screens/screen_service.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "engine/world/camera.h"
#include "first_house_fixture.h"
#include "support/drawn_centre.h"
#include "ui/club/overlays/room_task_widgets.h"
#include "ui/club/overlays/ui_ceo_3d_tasks.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/ui_ceo_alert_text.h"

namespace {

using club::CEOTimerTask;
using engine::ui::Vec2;

// A founded club's first house with the story skipped and the next rival scouted through:
// every day-task room is open.
class RoomPressesTest : public FirstHouseTest {
  protected:
    class RivalScouted : public club::MatchClub {
      public:
        explicit RivalScouted(int level) : level_(level) {}
        int scoutingLevel() override { return level_; }

      private:
        int level_;
    };
    void SetUp() override {
        FirstHouseTest::SetUp();
        playsItsDays = true;
        scoutTheRivalTo(4);
    }
    void scoutTheRivalTo(int level) {
        standIn<match::MatchClubPort>(std::make_shared<RivalScouted>(level));
    }
    // The text of the club alert on screen, or none.
    static std::optional<std::string> alertText() {
        if (!core::screens().isOpen(ui::GUIType::CEO_ALERT)) return std::nullopt;
        auto& loaded = core::GM::Get()->GUIManager()->LoadedScreens();
        auto found = loaded.find(ui::GUIType::CEO_ALERT);
        if (found == loaded.end()) return std::nullopt;
        auto* alert = dynamic_cast<ui::UICEOAlertText*>(found->second->screen.get());
        if (!alert || !alert->messageText) return std::nullopt;
        return alert->messageText->text();
    }
    // The first house at 1280x720, its holding screens answered, in the house's free time.
    void enterTheIdleHouse() {
        ASSERT_NO_FATAL_FAILURE(enterFirstHouse());
        engine::ui::Screen::setSize(1280, 720);
        ASSERT_TRUE(runUntil([&] {
            first_house::answerHoldingScreens();
            auto* player = first_house::player();
            return player && player->CurrentStateName() == "CEO_Idle";
        }));
    }
    static engine::Camera* houseCamera() {
        core::GameMode_CameraManager* cameras = core::GM::Get()->CameraManager();
        return cameras && cameras->ActiveCamera() ? cameras->ActiveCamera()->myCamera.get()
                                                  : nullptr;
    }
    // The pixel where the middle of a room's click box is seen.
    static Vec2 roomPixel(house::GamePropBase* area) {
        engine::BoxCollider* box = area->GetClickCollider();
        engine::Vec3 v =
            houseCamera()->WorldToViewportPoint(box->transform().transformPoint(box->center));
        return {v.x * engine::ui::Screen::width(), (1 - v.y) * engine::ui::Screen::height()};
    }
    // The middle of a room label's body, as drawn.
    static Vec2 labelPixel(ui::UIContextualTaskBase* widget) {
        if (auto at = drawnCentreOf(widget ? widget->contextGO.get() : nullptr)) return *at;
        ADD_FAILURE() << "the label is not drawn";
        return {};
    }
    static ui::UICEO3DTasks* labels() {
        ui::CanvasLoader* loader = core::GM::Get()->GUIManager()->GetGUI(ui::GUIType::CEO_3DTASKS);
        return loader ? loader->gameObject().getComponentInChildren<ui::UICEO3DTasks>() : nullptr;
    }
    void click(Vec2 at) {
        engine::inject::mouseMove(at);
        rt().frame();
        engine::inject::mouseButton(0, true);
        rt().frame();
        engine::inject::mouseButton(0, false);
        for (int i = 0; i < 2; ++i)
            rt().frame();
    }
    static CEOTimerTask timerTask() {
        return club::GameMode_CEOTimer::Get()->getCurrentTimerTask();
    }
};

struct RoomCase {
    const char* room;
    house::GamePropBase* (*area)();
    ui::UIContextualTaskBase* (*label)(ui::UICEO3DTasks&);
    CEOTimerTask task;
};

// A press on the middle of each day-task room, as the house camera sees it, and on the middle
// of its label sends the team to that room's task. Each row's task differs from the one before,
// so every press has to change it. The team starts resting; the rest room is seen under the HUD
// at the start, so it is not in the table.
TEST_F(RoomPressesTest, APressOnEachRoomAndOnItsLabelSendsTheTeamToItsTask) {
    const RoomCase cases[] = {
        {"scouting", []() -> house::GamePropBase* { return core::GMCEO::Get()->GetScoutingArea(); },
         [](ui::UICEO3DTasks& s) -> ui::UIContextualTaskBase* { return s.scoutingUI.get(); },
         CEOTimerTask::TeamScouting},
        {"training", []() -> house::GamePropBase* { return core::GMCEO::Get()->GetTrainingArea(); },
         [](ui::UICEO3DTasks& s) -> ui::UIContextualTaskBase* { return s.trainingUI.get(); },
         CEOTimerTask::TeamTraining},
        {"hype", []() -> house::GamePropBase* { return core::GMCEO::Get()->GetHypeArea(); },
         [](ui::UICEO3DTasks& s) -> ui::UIContextualTaskBase* { return s.hypeUI.get(); },
         CEOTimerTask::TeamHype},
        {"initiative",
         []() -> house::GamePropBase* { return core::GMCEO::Get()->GetIniciativeArea(); },
         [](ui::UICEO3DTasks& s) -> ui::UIContextualTaskBase* { return s.iniciativaUI.get(); },
         CEOTimerTask::TeamIniciative},
    };
    ASSERT_NO_FATAL_FAILURE(enterTheIdleHouse());
    ASSERT_TRUE(houseCamera());
    ui::UICEO3DTasks* screen = labels();
    ASSERT_TRUE(screen);
    for (int i = 0; i < 30; ++i)
        rt().frame();

    auto press = [&](const RoomCase& row, bool onLabel) {
        SCOPED_TRACE(std::string(row.room) + (onLabel ? "'s label" : " room"));
        ASSERT_NE(timerTask(), row.task);
        Vec2 at = onLabel ? labelPixel(row.label(*screen)) : roomPixel(row.area());
        click(at);
        EXPECT_EQ(timerTask(), row.task) << "pressed at " << at.x << "," << at.y;
    };
    for (const RoomCase& row : cases)
        press(row, false);
    for (const RoomCase& row : cases)
        press(row, true);
}

// A preparation room waits for scouting to show that part of the next rival; a press on it then
// says so instead of doing nothing.
TEST_F(RoomPressesTest, APressOnAPreparationRoomNotYetScoutedSaysToScoutTheRival) {
    const RoomCase cases[] = {
        {"training", []() -> house::GamePropBase* { return core::GMCEO::Get()->GetTrainingArea(); },
         nullptr, CEOTimerTask::TeamTraining},
        {"initiative",
         []() -> house::GamePropBase* { return core::GMCEO::Get()->GetIniciativeArea(); }, nullptr,
         CEOTimerTask::TeamIniciative},
    };
    const std::map<std::string, std::string> expectedText = {
        {"training", "_ui_task_training_not_scouted"},
        {"initiative", "_ui_task_initiative_not_scouted"}};
    ASSERT_NO_FATAL_FAILURE(enterTheIdleHouse());
    ASSERT_TRUE(houseCamera());
    for (int i = 0; i < 30; ++i)
        rt().frame();
    scoutTheRivalTo(0);
    for (const RoomCase& row : cases) {
        SCOPED_TRACE(row.room);
        const CEOTimerTask before = timerTask();
        ASSERT_FALSE(alertText().has_value());
        click(roomPixel(row.area()));
        EXPECT_EQ(timerTask(), before);
        EXPECT_EQ(alertText(), core::LocaleManager::getLiteral(expectedText.at(row.room)));
        core::screens().close(ui::GUIType::CEO_ALERT);
        rt().frame();
    }
}

// A room the missions keep closed takes no press; a press on its label says why for a while
// instead of doing nothing.
TEST_F(RoomPressesTest, APressOnAClosedRoomsLabelSaysTheMissionsOpenItLater) {
    ASSERT_NO_FATAL_FAILURE(enterTheIdleHouse());
    ui::UICEO3DTasks* screen = labels();
    ASSERT_TRUE(screen && screen->scoutingUI);
    for (int i = 0; i < 30; ++i)
        rt().frame();
    house::GamePropBase* scouting = core::GMCEO::Get()->GetScoutingArea();
    ASSERT_TRUE(scouting && scouting->GetClickCollider());
    scouting->GetClickCollider()->setEnabled(false);
    ui::UIContextualTaskBase* label = screen->scoutingUI.get();
    ASSERT_TRUE(label->lockedByStoryGO);
    EXPECT_FALSE(label->lockedByStoryGO->activeInHierarchy());
    const CEOTimerTask before = timerTask();

    click(labelPixel(label));
    EXPECT_EQ(timerTask(), before);
    EXPECT_TRUE(label->lockedByStoryGO->activeInHierarchy());
    EXPECT_TRUE(drawnCentreOf(label->lockedByStoryGO.get()).has_value()) << "the sign is not drawn";

    EXPECT_TRUE(runUntil([&] { return !label->lockedByStoryGO->activeInHierarchy(); }, 600))
        << "the sign stays";
}

}  // namespace
