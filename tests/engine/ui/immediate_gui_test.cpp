// Immediate-mode sliders: the value under a held pointer, kept otherwise, recorded per frame.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/immediate_gui.h"
#include "ui_fixture.h"

namespace {

// Feeds the returned value back in on the next update, so the component, not the GUI, keeps it
// between frames.
class SliderUser : public engine::Component {
  public:
    void update() override {
        value = engine::ImmediateGui::HorizontalSlider({100, 25, 100, 30}, value, 0, 100);
    }
    float value = 60;
};

class ImmediateGuiTest : public UiTest {};

TEST_F(ImmediateGuiTest, ASliderTakesTheValueUnderAHeldPointerOnly) {
    struct Case {
        const char* name;
        engine::Vec2 at;
        bool held;
        float value;
    };
    // The slider spans x 100 to 200, so 125 gives 25 of 100, and 250 is past its end. At 150 a
    // held button would give 50; the starting 60 shows that hovering changes nothing.
    const std::vector<Case> cases = {{"held at a quarter", {125, 40}, true, 25},
                                     {"held beside it", {250, 40}, true, 60},
                                     {"not held", {150, 40}, false, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* user = engine::GameObject::create("User")->addComponent<SliderUser>();
        engine::inject::mouseMove(c.at);
        engine::inject::mouseButton(0, c.held);
        engine::Runtime::get().frame();
        // Let go before the checks, so the next case does not begin with a button held.
        engine::inject::mouseButton(0, false);
        EXPECT_FLOAT_EQ(user->value, c.value);
        ASSERT_EQ(engine::ImmediateGui::sliders().size(), 1u);
        EXPECT_FLOAT_EQ(engine::ImmediateGui::sliders()[0].value, c.value);
        // The extra frame runs without this user, so the next case finds only its own slider
        // recorded.
        engine::destroyImmediate(&user->gameObject());
        engine::Runtime::get().frame();
    }
}

}  // namespace
