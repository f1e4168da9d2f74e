// The CEO-hired news: its texts and photo, the timed reveal and the one step Next hands on.

#include "ui/club/new_club/ui_ceo_ceo_hired.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "club/flow/ceo_flow_state_events.h"
#include "creator_team_fixture.h"
#include "engine/core/background_files.h"
#include "engine/core/log.h"
#include "engine/render/image_codec.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "support/ui_input.h"
#include "ui/framework/widgets/news_box.h"

namespace {

using ui::UICEOCEOHired;
using ui::UICEOCEOHiredEffects;

// Every test here opens the real screen through the GUI manager, moves it on by fixed frames and
// counts the CEONewGame_NextStep events that result. The photo on disk is state shared with the
// screen, so whether it exists must be settled before open() is called.
class CeoHiredTest : public CreatorTeamTest {
  protected:
    // A photo left behind would switch the image on in the test that expects none. The error_code
    // overload keeps remove() from throwing when the file cannot be deleted, so the base tear-down
    // still runs.
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove(ui::ceoHiredPhotoPath(), ec);
        CreatorTeamTest::TearDown();
    }

    // The folder is made first because ofstream does not create one. The stream is a temporary, so
    // the file is flushed and closed at the end of that statement, before a screen can read it. A
    // failed ASSERT leaves just this helper, not the calling test.
    static void writePhoto() {
        engine::Texture texture(1024, 512);
        std::string bytes;
        ASSERT_TRUE(engine::encodePng(texture, bytes).ok);
        std::filesystem::create_directories(
            std::filesystem::path(ui::ceoHiredPhotoPath()).parent_path());
        std::ofstream(ui::ceoHiredPhotoPath(), std::ios::binary) << bytes;
    }
    // The cast gives null if the GUI holds another kind of screen, which is why callers assert the
    // result before using it.
    UICEOCEOHired* open() {
        gui->ShowGUI(ui::GUIType::CEO_CEO_HIRED);
        return dynamic_cast<UICEOCEOHired*>(gui->GetGUI(ui::GUIType::CEO_CEO_HIRED)->screen.get());
    }
    static UICEOCEOHiredEffects* effectsOf(UICEOCEOHired& screen) {
        return screen.gameObject().getComponent<UICEOCEOHiredEffects>();
    }
    // Seconds of game time at the fixed frame.
    static void wait(double seconds) { frames(static_cast<int>(seconds * 60 + 0.5)); }
};

TEST_F(CeoHiredTest, ThePhotoIsShownAndNextDeletesItThenHandsOnOneStep) {
    writePhoto();
    UICEOCEOHired* screen = open();
    ASSERT_TRUE(screen && screen->newsBox && screen->newsBox->newsImage);
    EXPECT_TRUE(screen->newsBox->newsImage->enabled());
    ASSERT_TRUE(screen->newsBox->newsImage->sprite);
    EXPECT_EQ(screen->newsBox->newsImage->sprite->texture->width(), 1024);
    EXPECT_NE(screen->newsBox->titleText->text().find("Ana"), std::string::npos);
    EXPECT_NE(screen->newsBox->descriptionText->text().find("Ana"), std::string::npos);

    wait(2.2);
    // Two presses in a row must still hand on a single step. The count is checked again a second
    // later, to catch a late second event.
    screen->nextButton->onClick.invoke();
    screen->nextButton->onClick.invoke();
    // The hand-on is delayed: at 0.6 s the photo and the step are both still pending, at 0.8 s
    // both are done.
    wait(0.6);
    EXPECT_EQ(eventsOf<club::CEONewGame_NextStep>(), 0);
    engine::background_files::finishAll();  // the photo is written by the file worker
    EXPECT_TRUE(std::filesystem::exists(ui::ceoHiredPhotoPath()));
    wait(0.2);
    EXPECT_FALSE(std::filesystem::exists(ui::ceoHiredPhotoPath()));
    EXPECT_EQ(eventsOf<club::CEONewGame_NextStep>(), 1);
    wait(1);
    EXPECT_EQ(eventsOf<club::CEONewGame_NextStep>(), 1);
}

TEST_F(CeoHiredTest, WithoutThePhotoTheImageIsOffAWarningIsLoggedAndNextWorks) {
    // The capture has to exist before the screen opens, because the warning is logged during
    // opening.
    engine::LogCapture log;
    UICEOCEOHired* screen = open();
    ASSERT_TRUE(screen && screen->newsBox);
    EXPECT_FALSE(screen->newsBox->newsImage->enabled());
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "screen_presentacion_CEO image not found --> presentation skipped?"));
    // The handler is called directly, so this does not depend on the timed reveal having switched
    // the button on.
    screen->OnNextButton();
    wait(0.8);
    EXPECT_EQ(eventsOf<club::CEONewGame_NextStep>(), 1);
}

TEST_F(CeoHiredTest, TheStairsShieldsAndNextAppearInTurnNextAfterTwoPointOneSeconds) {
    UICEOCEOHired* screen = open();
    ASSERT_TRUE(screen);
    UICEOCEOHiredEffects* effects = effectsOf(*screen);
    ASSERT_TRUE(effects && effects->leagueStairs && effects->buttonGo && effects->yourPosition);
    ASSERT_EQ(effects->leagueShields.size(), 6u);
    // Each active shield adds 1, as the bool converts to an int.
    auto shown = [&] {
        int count = 0;
        for (auto& shield : effects->leagueShields)
            count += shield->activeSelf();
        return count;
    };
    frames(1);
    EXPECT_FALSE(effects->leagueStairs->activeSelf());
    EXPECT_FALSE(effects->buttonGo->activeSelf());
    // One frame plus 63 is about 1.07 s: the stairs are out, the first shield is not.
    wait(1.05);
    EXPECT_TRUE(effects->leagueStairs->activeSelf());
    EXPECT_EQ(shown(), 0);
    wait(0.2);
    EXPECT_EQ(shown(), 1);
    // From one shield at about 1.27 s to five at about 1.67 s, which is roughly a tenth of a
    // second for each.
    wait(0.4);
    EXPECT_EQ(shown(), 5);
    EXPECT_FALSE(effects->buttonGo->activeSelf());
    // 2.1 s from the enabling: six shields shown, then the marker and Next.
    wait(2.05 - 1.65);
    EXPECT_EQ(shown(), 6);
    EXPECT_FALSE(effects->buttonGo->activeSelf());
    // Moves from about 2.07 s to 2.17 s, across the 2.1 s mark.
    wait(0.1);
    EXPECT_TRUE(effects->buttonGo->activeSelf());
    EXPECT_TRUE(effects->yourPosition->activeSelf());
}

TEST_F(CeoHiredTest, NextIsReachedByKeyboardAndByPad) {
    UICEOCEOHired* screen = open();
    ASSERT_TRUE(screen);
    // Next is inactive until 2.1 s, so it could not be reached by Tab earlier.
    wait(2.2);
    ASSERT_TRUE(ui_input::useKeyboard());
    ASSERT_TRUE(ui_input::tabTo(screen->nextButton->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    wait(0.8);
    EXPECT_EQ(eventsOf<club::CEONewGame_NextStep>(), 1);

    gui->DisableGUI(ui::GUIType::CEO_CEO_HIRED);
    frames(2);
    // Drops the step counted in the keyboard half, so that the 1 expected at the end belongs to
    // the pad press.
    player->events.clear();
    screen = open();
    wait(2.2);
    input::InputEventManager* dispatcher = input::InputEventManager::Instance();
    ASSERT_NE(dispatcher, nullptr);
    // Pad mode is set by hand: dispatcher off, flag set, then the device update. Focus is then put
    // straight on Next instead of being tabbed there.
    dispatcher->setEnabled(false);
    input::InputEventManager::SetGamePadControlled(true);
    dispatcher->UpdateInputDeviceControlled(true);
    gui->SetFocus(&screen->nextButton->gameObject());
    frames(1);
    ASSERT_EQ(ui_input::focused(), "Next");
    ui_input::pressPad(engine::PadButton::A);
    wait(0.8);
    EXPECT_EQ(eventsOf<club::CEONewGame_NextStep>(), 1);
}

}  // namespace
