/*
 * Drives the loading screen and the portrait overlay through their static calls, then reads the
 * fields of the shared instance after a counted number of frames. Progress enters through
 * SetProgress, is held in loadProgress and is eased frame by frame into showLoadProgress, from
 * which the percent text is rounded. The instance survives scene loads and keeps its progress when
 * hidden, so a test that needs a known start closes it with loading() and then reports 0. Time is
 * counted in frames, sixty to a second.
 */
#include <gtest/gtest.h>

#include <string>

#include "../framework/screen_fixture.h"
#include "base/events/event_manager.h"
#include "core/events/photocall_events.h"
#include "core/localization/locale_manager.h"
#include "engine/core/random.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/framework/locale_text.h"
#include "ui/frontend/loading.h"

namespace {

using ui::Loading;
using ui::LoadingPhotocall;

class LoadingScreensTest : public ScreenTest {
  protected:
    static void frames(int count) { engine::Runtime::get().runFrames(count); }
    // The instance, closed after the fixture's own scene load.
    static Loading& loading() {
        // A second of frames outlasts the half-second fade, so the panel is inactive when a test
        // begins and not merely on its way out.
        Loading::Hide();
        frames(60);
        return *Loading::Instance();
    }
};

TEST_F(LoadingScreensTest, ProgressOnlyGrowsZeroRestartsAndAHundredHidesAfterTheFade) {
    Loading& screen = loading();
    ASSERT_TRUE(screen.loadingPanel && screen.globalChild_Image && screen.progressSlider);
    EXPECT_FALSE(Loading::IsOpen());
    EXPECT_FALSE(screen.loadingPanel->activeSelf());
    EXPECT_EQ(screen.globalChild_children.size(), 7u);

    struct Step {
        float percent;
        const char* key;
        float progress;
        const char* shownKey;
        bool open;
    };
    // Each row starts from the state the row before left, so the order matters. The leading 0
    // makes the table independent of whatever progress the instance held.
    const Step steps[] = {
        {0, "_a", 0, "_a", true},    // 0 opens a closed screen
        {21, "_b", 21, "_b", true},  //
        {20, "_c", 21, "_b", true},  // lower: ignored
        {21, "_d", 21, "_b", true},  // equal: not even the key changes
        {0, "_e", 0, "_e", true},    // 0 restarts an open screen
        {60, "_f", 60, "_f", true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.percent);
        Loading::SetProgress(s.percent, s.key);
        EXPECT_EQ(screen.loadProgress, s.progress);
        EXPECT_EQ(Loading::textKey(), s.shownKey);
        EXPECT_EQ(Loading::IsOpen(), s.open);
    }
    Loading::SetProgress(100, "_done");
    // Open for 0.2 s, then the backdrop fades for 0.5 s.
    frames(10);
    EXPECT_TRUE(Loading::IsOpen());
    frames(4);
    EXPECT_FALSE(Loading::IsOpen());
    EXPECT_TRUE(screen.loadingPanel->activeSelf());
    EXPECT_LT(screen.globalChild_Image->color.a, 1.0f);
    EXPECT_GT(screen.globalChild_Image->color.a, 0.5f);
    // Show in the fade reopens at full opacity; the progress is kept.
    Loading::Show();
    EXPECT_TRUE(Loading::IsOpen());
    EXPECT_EQ(screen.globalChild_Image->color.a, 1.0f);
    EXPECT_EQ(screen.loadProgress, 100.0f);
    // Longer than the whole fade: if Show had not cancelled it, the panel would be inactive by
    // now.
    frames(60);
    EXPECT_TRUE(screen.loadingPanel->activeSelf());
    // So a load after one that reached 100 is ignored until it reports 0.
    Loading::Hide();
    frames(60);
    EXPECT_FALSE(screen.loadingPanel->activeSelf());
    Loading::SetProgress(21, "_late");
    EXPECT_FALSE(Loading::IsOpen());
    Loading::SetProgress(0, "_again");
    EXPECT_TRUE(Loading::IsOpen());
}

TEST_F(LoadingScreensTest, TheShownPercentEasesAndRoundsHalvesToEven) {
    Loading& screen = loading();
    Loading::SetProgress(0, "_start");
    // The eased value is zeroed by hand, since a reported 0 restarts loadProgress and the shown
    // value is a separate field. At zero there is neither text nor slider.
    screen.showLoadProgress = 0;
    frames(1);
    EXPECT_EQ(screen.progressText->text(), "");
    EXPECT_FALSE(screen.progressSlider->gameObject().activeSelf());
    for (auto [shown, text] :
         {std::pair{0.5f, "0%"}, std::pair{1.5f, "2%"}, std::pair{2.5f, "2%"}}) {
        // Both values are set alike so that the easing has no distance to cover and the frame only
        // formats the number. Rounding halves up would give 1%, 2% and 3% instead of 0%, 2% and
        // 2%.
        screen.loadProgress = shown;
        screen.showLoadProgress = shown;
        frames(1);
        EXPECT_EQ(screen.progressText->text(), text) << shown;
        EXPECT_TRUE(screen.progressSlider->gameObject().activeSelf());
    }
    // 80 is accepted because the last pass left loadProgress at 2.5. After one frame the shown
    // value must lie strictly between the two, which rules out a jump.
    Loading::SetProgress(80, "_on");
    frames(1);
    const float first = screen.showLoadProgress;
    EXPECT_GT(first, 2.5f);
    EXPECT_LT(first, 80.0f);
    frames(300);
    EXPECT_NEAR(screen.showLoadProgress, 80.0f, 0.02f);
    EXPECT_EQ(screen.progressText->text(), "80%");
}

TEST_F(LoadingScreensTest, TipsComeFromTheTwentyThreeKeysEveryFiveSeconds) {
    Loading& screen = loading();
    ASSERT_EQ(screen.tipsLiterals.size(), 23u);
    EXPECT_EQ(screen.tipsLiterals.front(), "_ui_loading_ceo_tips_01");
    EXPECT_EQ(screen.tipsLiterals.back(), "_ui_loading_ceo_tips_23");
    // A literal equal to its own key is taken as a tip without text.
    for (const std::string& key : screen.tipsLiterals)
        EXPECT_NE(core::LocaleManager::getLiteral(key), key);
    Loading::Show();
    const std::string first = screen.tipsText->key_label;
    EXPECT_TRUE(first.starts_with("_ui_loading_ceo_tips_"));
    int changes = 0;
    std::string last = first;
    // The label is sampled once a second and drawn every five, so no draw slips between two
    // samples. Sixty samples span twelve draws, and the lower bound of 6 leaves room for repeats.
    for (int second = 0; second < 60; ++second) {
        frames(60);
        if (screen.tipsText->key_label != last) ++changes;
        last = screen.tipsText->key_label;
    }
    // Twelve draws in a minute; a draw may repeat the tip before it.
    EXPECT_GE(changes, 6);
    EXPECT_LE(changes, 12);
}

// How long a load shows its tips must not change what the game draws next.
TEST_F(LoadingScreensTest, TipsLeaveTheGamesRandomDrawsAlone) {
    // Called only for its effect: the screen is closed and settled before the seed is set.
    loading();
    engine::Random::seed(7);
    const int expected = engine::Random::Range(0, 1000000);
    // The same seed gives the same first number. A tip drawn from the game's generator would use
    // that number up and the last draw would differ.
    engine::Random::seed(7);
    Loading::Show();
    frames(11 * 60);  // three tips
    EXPECT_EQ(engine::Random::Range(0, 1000000), expected);
}

TEST_F(LoadingScreensTest, TheSecondCopyDestroysItselfAndTheInstanceSurvivesSceneLoads) {
    Loading* first = Loading::Instance();
    engine::GameObject* copy = engine::Runtime::get().instantiate("GUI_Loading");
    // The copy may be gone, marked for destruction or stripped of its component; each counts as
    // giving way. The null test comes first because the other two use the pointer.
    EXPECT_TRUE(copy == nullptr || copy->destroyRequested() ||
                copy->getComponent<Loading>() == nullptr);
    engine::Runtime::get().loadScene("ScreenTest");
    frames(5);
    EXPECT_EQ(Loading::Instance(), first);
}

TEST_F(LoadingScreensTest, ThePortraitOverlayCountsFinishedPortraits) {
    LoadingPhotocall::Show();
    LoadingPhotocall& screen = *LoadingPhotocall::Instance();
    ASSERT_TRUE(screen.progressSlider && screen.progressText);
    EXPECT_TRUE(LoadingPhotocall::IsOpen());
    EXPECT_EQ(screen.progressSlider->maxValue(), 1.0f);
    // One portrait of three on a slider that ends at 1 gives 1/3.
    core::GameMode_EventManager::TriggerEvent(core::PhotocallGamerFinishedEvent(1, 3));
    EXPECT_FLOAT_EQ(screen.progressSlider->value(), 1.0f / 3.0f);
    EXPECT_EQ(screen.progressText->text(), "Photos ready: 1 of 3");
    LoadingPhotocall::Hide();
    // Sent after Hide: a screen still listening would move to 2/3, so the unchanged 1/3 shows that
    // it has stopped.
    core::GameMode_EventManager::TriggerEvent(core::PhotocallGamerFinishedEvent(2, 3));
    EXPECT_FLOAT_EQ(screen.progressSlider->value(), 1.0f / 3.0f);
    frames(60);
    EXPECT_FALSE(LoadingPhotocall::IsOpen());
    EXPECT_FALSE(screen.loadingPanel->activeSelf());
}

}  // namespace
