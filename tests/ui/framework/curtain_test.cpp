#include "ui/framework/ui_curtain.h"

#include "core/ports/core_ports.h"
#include "screen_fixture.h"

namespace {

class CurtainTest : public ScreenTest {
  protected:
    static void runSeconds(float seconds) {
        int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i)
            engine::Runtime::get().frame();
    }
    static int requests() {
        return UICurtain::instance() ? UICurtain::instance()->OpenRequests() : -1;
    }
};

TEST_F(CurtainTest, EveryShowIsMatchedByOneHide) {
    EXPECT_FALSE(UICurtain::IsOpen());  // no curtain yet
    UICurtain::Show();
    UICurtain::Show();
    UICurtain::Hide();
    runSeconds(2);
    EXPECT_TRUE(UICurtain::IsOpen());
    EXPECT_EQ(requests(), 1);

    UICurtain::Hide();
    runSeconds(0.9f);
    EXPECT_TRUE(UICurtain::IsOpen());  // still hiding
    runSeconds(0.2f);
    EXPECT_FALSE(UICurtain::IsOpen());
    EXPECT_EQ(requests(), 0);

    // A Hide with nothing shown changes nothing.
    UICurtain::Hide();
    EXPECT_EQ(requests(), 0);
    EXPECT_FALSE(UICurtain::IsOpen());
}

TEST_F(CurtainTest, AShowDuringTheHideKeepsTheCountInStep) {
    UICurtain::Show();
    UICurtain::Hide();
    runSeconds(0.5f);
    UICurtain::Show();  // during the hide
    EXPECT_EQ(requests(), 1);
    runSeconds(1.5f);
    EXPECT_TRUE(UICurtain::IsOpen());
    EXPECT_EQ(UICurtain::instance()->myAnimator->currentState(), UICurtain::kClosedState);

    UICurtain::Hide();
    runSeconds(1.1f);
    EXPECT_FALSE(UICurtain::IsOpen());
    EXPECT_EQ(requests(), 0);

    // The next pair shows and hides again: nothing was left counted.
    UICurtain::Show();
    UICurtain::Hide();
    runSeconds(1.1f);
    EXPECT_FALSE(UICurtain::IsOpen());
    EXPECT_EQ(UICurtain::instance()->myAnimator->currentState(), UICurtain::kOpenState);
}

TEST_F(CurtainTest, ShowWithCallbackWaitsForTheClosedCurtain) {
    int calls = 0;
    UICurtain::Show([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    runSeconds(0.2f);
    EXPECT_EQ(calls, 0);  // still closing
    runSeconds(0.4f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(UICurtain::instance()->cover->color.a, 1.0f);
    runSeconds(3);
    EXPECT_EQ(calls, 1);

    // Without the closed state the callback comes after at most 3 s.
    UICurtain::instance()->myAnimator->play(UICurtain::kOpenState);
    UICurtain::instance()->myAnimator = {};
    UICurtain::Show([&] { ++calls; });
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
    EXPECT_FALSE(UICurtain::IsOpen());
}

TEST_F(CurtainTest, ShowAutoLeavesAnotherRequestShowing) {
    UICurtain::Show();
    UICurtain::ShowAuto();
    runSeconds(1.5f);
    EXPECT_TRUE(UICurtain::IsOpen());
    EXPECT_EQ(requests(), 1);
}

}  // namespace
