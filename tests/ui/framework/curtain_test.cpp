/*
 * Drives the curtain through its static calls and through the core's screen port, stepping the
 * runtime between calls so that its animation can progress. Show and Hide keep a count of requests
 * that changes at once, while the open flag, the animator state and the callbacks follow over the
 * next frames. Each test therefore makes its calls, runs a chosen time, and then compares the two.
 */
#include "ui/framework/ui_curtain.h"

#include "core/ports/core_ports.h"
#include "screen_fixture.h"

namespace {

class CurtainTest : public ScreenTest {
  protected:
    static void runSeconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so float error cannot drop one: 0.9 s gives 54
        // frames and 1.1 s gives 66.
        int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i)
            engine::Runtime::get().frame();
    }
    static int requests() {
        // Gives -1 when there is no instance, so an expected 0 also proves that the curtain
        // exists.
        return ui::UICurtain::instance() ? ui::UICurtain::instance()->OpenRequests() : -1;
    }
};

TEST_F(CurtainTest, EveryShowIsMatchedByOneHide) {
    EXPECT_FALSE(ui::UICurtain::IsOpen());  // no curtain yet
    ui::UICurtain::Show();
    ui::UICurtain::Show();
    ui::UICurtain::Hide();
    // Two seconds outlast a hide, so a curtain still open here is held by the remaining request,
    // not by an unfinished animation.
    runSeconds(2);
    EXPECT_TRUE(ui::UICurtain::IsOpen());
    EXPECT_EQ(requests(), 1);

    ui::UICurtain::Hide();
    runSeconds(0.9f);
    EXPECT_TRUE(ui::UICurtain::IsOpen());  // still hiding
    runSeconds(0.2f);
    EXPECT_FALSE(ui::UICurtain::IsOpen());
    EXPECT_EQ(requests(), 0);

    // A Hide with nothing shown changes nothing.
    ui::UICurtain::Hide();
    EXPECT_EQ(requests(), 0);
    EXPECT_FALSE(ui::UICurtain::IsOpen());
}

TEST_F(CurtainTest, AShowDuringTheHideKeepsTheCountInStep) {
    ui::UICurtain::Show();
    ui::UICurtain::Hide();
    // Half a second is short of the 0.9 s at which a hide is still running in the test above, so
    // the next Show lands in the middle of it.
    runSeconds(0.5f);
    ui::UICurtain::Show();  // during the hide
    EXPECT_EQ(requests(), 1);
    runSeconds(1.5f);
    EXPECT_TRUE(ui::UICurtain::IsOpen());
    EXPECT_EQ(ui::UICurtain::instance()->myAnimator->currentState(), ui::UICurtain::kClosedState);

    ui::UICurtain::Hide();
    runSeconds(1.1f);
    EXPECT_FALSE(ui::UICurtain::IsOpen());
    EXPECT_EQ(requests(), 0);

    // The next pair shows and hides again: nothing was left counted.
    ui::UICurtain::Show();
    ui::UICurtain::Hide();
    runSeconds(1.1f);
    EXPECT_FALSE(ui::UICurtain::IsOpen());
    EXPECT_EQ(ui::UICurtain::instance()->myAnimator->currentState(), ui::UICurtain::kOpenState);
}

TEST_F(CurtainTest, ShowWithCallbackWaitsForTheClosedCurtain) {
    int calls = 0;
    ui::UICurtain::Show([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    runSeconds(0.2f);
    EXPECT_EQ(calls, 0);  // still closing
    runSeconds(0.4f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ui::UICurtain::instance()->cover->color.a, 1.0f);
    runSeconds(3);
    EXPECT_EQ(calls, 1);

    // Without the closed state the callback comes after at most 3 s.
    ui::UICurtain::instance()->myAnimator->play(ui::UICurtain::kOpenState);
    // play() goes through this reference, so it has to come before the reference is cleared. With
    // no animator to report the closed state, only the time limit can release the callback: not
    // yet after 174 frames, done after 186.
    ui::UICurtain::instance()->myAnimator = {};
    ui::UICurtain::Show([&] { ++calls; });
    runSeconds(2.9f);
    EXPECT_EQ(calls, 1);
    runSeconds(0.2f);
    EXPECT_EQ(calls, 2);
}

TEST_F(CurtainTest, TheCoreShowsTheCurtainThroughItsPort) {
    int closed = 0;
    base::port<core::ScreenPort>().CurtainShow([&] { ++closed; });
    EXPECT_EQ(closed, 0);
    runSeconds(0.6f);
    EXPECT_EQ(closed, 1);
    base::port<core::ScreenPort>().CurtainHide();
    runSeconds(1.1f);
    EXPECT_FALSE(ui::UICurtain::IsOpen());
}

TEST_F(CurtainTest, ShowAutoLeavesAnotherRequestShowing) {
    ui::UICurtain::Show();
    ui::UICurtain::ShowAuto();
    // After 90 frames the request of ShowAuto has ended by itself, and the count is back to the 1
    // that Show added.
    runSeconds(1.5f);
    EXPECT_TRUE(ui::UICurtain::IsOpen());
    EXPECT_EQ(requests(), 1);
}

}  // namespace
