/*
 * Opens the task label screen over the first house, lets it run for some frames, checks that each
 * room's widget is active with its anchor in front of the camera, then compares a drawn frame with
 * the stored picture. The checks come before the picture, so a missing widget is reported by name
 * and not only as differing pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../../support/reference_image.h"
#include "club/house/first_house_fixture.h"
#include "engine/platform/sdl_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "engine/world/camera.h"
#include "preview/screen_preview.h"
#include "support/headless_drawing.h"
#include "ui/club/overlays/room_task_widgets.h"
#include "ui/club/overlays/ui_ceo_3d_tasks.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"

// The task labels over a new club's first house, as --open-screen CEO_3DTASKS shows them,
// against tests/ui/reference/house_labels.png:
//   VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='HouseLabelsReferenceImage*'
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

class HouseLabelsReferenceImage : public FirstHouseTest {
  protected:
    void TearDown() override {
        drawing.detach();
        engine::ui::Screen::clearSize();
    }

    // Null when the screen has no loader or the loader holds a screen of another type, so the test
    // asserts on it before use.
    static ui::UICEO3DTasks* labels() {
        ui::CanvasLoader* loader = ui::UI::Get()->GetGUI(ui::GUIType::CEO_3DTASKS);
        return loader ? dynamic_cast<ui::UICEO3DTasks*>(loader->screen.get()) : nullptr;
    }

    HeadlessDrawing drawing;
};

TEST_F(HouseLabelsReferenceImage, TheRoomWidgetsStandOverTheirRooms) {
    // A fatal assertion inside a helper only leaves that helper; this wrapper ends the test as
    // well if attaching fails.
    ASSERT_NO_FATAL_FAILURE(drawing.attach(kWidth, kHeight));
    engine::ui::Screen::setSize(kWidth, kHeight);
    ASSERT_TRUE(vantaro::openScreenAlone(rt(), "CEO_3DTASKS"));
    for (int i = 0; i < 30; ++i)
        rt().frame();

    ui::UICEO3DTasks* screen = labels();
    ASSERT_NE(screen, nullptr);
    // The five preset widgets show, each following its room's anchor in front of the camera.
    ASSERT_TRUE(screen->Cam);
    // Pairs each anchor with the widget that should follow it, so one loop can check them alike.
    const struct {
        engine::Transform* anchor;
        ui::UIContextualTaskBase* widget;
    } rooms[] = {{screen->iniciativaGO, screen->iniciativaUI.get()},
                 {screen->scoutingGO, screen->scoutingUI.get()},
                 {screen->restGO, screen->restUI.get()},
                 {screen->trainingGO, screen->trainingUI.get()},
                 {screen->hypeGO, screen->hypeUI.get()}};
    for (const auto& room : rooms) {
        ASSERT_NE(room.anchor, nullptr);
        ASSERT_TRUE(room.widget && room.widget->contextGO);
        SCOPED_TRACE(room.widget->gameObject().name());
        EXPECT_TRUE(room.widget->contextGO->activeInHierarchy());
        // The z of a viewport point is its depth before the camera; zero or less would put the
        // anchor level with it or behind.
        EXPECT_GT(screen->Cam->WorldToViewportPoint(room.anchor->position()).z, 0);
    }
    // Added before the frame is drawn, since this pass is what brings the canvases, and so the
    // labels, into the picture.
    drawing.backend->addCanvasPass(engine::ui::collectCanvases);
    expectMatchesReference(drawing.frame(),
                           std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "house_labels.png");
}

}  // namespace
