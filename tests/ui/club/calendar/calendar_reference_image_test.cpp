/*
 * Renders the calendar screen without a window at 640 by 360 and compares the picture with a
 * stored reference. The test attaches the drawing and sets the screen size before it opens the
 * screen, lets frames pass, and checks that the boxes hold all three kinds of entry. It then adds
 * the canvas pass and draws the one frame that is compared. Teardown undoes the attachment and the
 * static screen size, so neither reaches the next test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../../../support/reference_image.h"
#include "club/house/first_house_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "preview/screen_preview.h"
#include "support/headless_drawing.h"
#include "ui/club/calendar/ui_ceo_calendar.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"

// The calendar of a new club's month as --open-screen CEO_CALENDAR shows it, with a league match,
// a sponsor event and an accepted friendly, against tests/ui/reference/calendar_month.png:
//   VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='CalendarReferenceImage*'
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

class CalendarReferenceImage : public FirstHouseTest {
  protected:
    void TearDown() override {
        drawing.detach();
        engine::ui::Screen::clearSize();
    }

    // Null when the manager has no loader for the calendar and also when the loaded screen is of
    // another type, so the caller must check it.
    static ui::UICEOCalendar* calendar() {
        ui::CanvasLoader* loader = ui::UI::Get()->GetGUI(ui::GUIType::CEO_CALENDAR);
        return loader ? dynamic_cast<ui::UICEOCalendar*>(loader->screen.get()) : nullptr;
    }

    HeadlessDrawing drawing;
};

TEST_F(CalendarReferenceImage, AMonthWithAMatchAnEventAndAFriendly) {
    ASSERT_NO_FATAL_FAILURE(drawing.attach(kWidth, kHeight));
    engine::ui::Screen::setSize(kWidth, kHeight);
    ASSERT_TRUE(vantaro::openScreenAlone(rt(), "CEO_CALENDAR"));
    for (int i = 0; i < 30; ++i)
        rt().frame();

    ui::UICEOCalendar* screen = calendar();
    ASSERT_NE(screen, nullptr);
    int matches = 0, events = 0, friendlies = 0;
    for (const auto& box : screen->gridBoxes) {
        ASSERT_TRUE(box);
        // Each comparison adds 0 or 1, so a box holding several kinds counts once in each total.
        matches += box->dataGroup.matchData != nullptr;
        events += box->dataGroup.eventDATA != nullptr;
        friendlies += box->dataGroup.friendlyMatch != nullptr;
    }
    EXPECT_GE(matches, 1);
    EXPECT_GE(events, 1);
    EXPECT_GE(friendlies, 1);
    // The screen fades in before it is drawn whole.
    for (int i = 0; i < 120; ++i)
        rt().frame();
    // The pass is added only now, so the earlier frames run without it and the next one is drawn
    // through it.
    drawing.backend->addCanvasPass(engine::ui::collectCanvases);
    rt().frame();
    expectMatchesReference(
        drawing.frame(), std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "calendar_month.png");
}

}  // namespace
