// The play-through's hands: a click reaches a widget only through the event system at its place
// on screen, and a widget that another screen covers there is reported, not pressed.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/standalone_input_module.h"
#include "play_through/harness/play_driver.h"

namespace {

using engine::GameObject;

class PlayDriverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Runtime::get().setFixedDelta(1.0f / 60.0f);
        engine::ui::Screen::setSize(1280, 720);
        GameObject* events = GameObject::create("EventSystem");
        events->addComponent<engine::ui::EventSystem>();
        events->addComponent<engine::ui::StandaloneInputModule>();
        button = buttonOn(*screen("Lower", 0), "Accept");
        button->onClick.addListener([this] { ++clicks; });
        driver.frame();
    }
    void TearDown() override { engine::ui::Screen::clearSize(); }

    static GameObject* screen(const std::string& name, int order) {
        GameObject* root = GameObject::create(name);
        auto* canvas = root->addComponent<engine::ui::Canvas>();
        canvas->sortingOrder = order;
        return root;
    }
    // A widget with an image at a fixed place of its screen.
    static GameObject* panelOn(GameObject& root, const std::string& name) {
        GameObject* object = GameObject::create(name);
        object->transform().setParent(&root.transform());
        engine::ui::rectTransformOf(*object).setTopLeft(100, 100, 300, 80);
        object->addComponent<engine::ui::Image>();
        return object;
    }
    static engine::ui::Button* buttonOn(GameObject& root, const std::string& name) {
        return panelOn(root, name)->addComponent<engine::ui::Button>();
    }

    play_through::PlayDriver driver;
    engine::ui::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(PlayDriverTest, AClickAtTheWidgetsPlacePressesItOnce) {
    EXPECT_TRUE(driver.pressable("Lower", "Accept"));
    ASSERT_TRUE(driver.click("Lower", "Accept")) << driver.failure();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PlayDriverTest, AWidgetCoveredByAnotherScreenIsReportedAndNotPressed) {
    panelOn(*screen("Upper", 1), "Backdrop");
    EXPECT_FALSE(driver.pressable("Lower", "Accept"));
    EXPECT_FALSE(driver.click("Lower", "Accept"));
    EXPECT_EQ(clicks, 0);
    EXPECT_NE(driver.failure().find("covered"), std::string::npos) << driver.failure();
    EXPECT_NE(driver.failure().find("Upper"), std::string::npos) << driver.failure();
}

TEST_F(PlayDriverTest, AMissingOrDisabledWidgetFailsTheActionAndTheOnesAfterIt) {
    button->setInteractable(false);
    EXPECT_FALSE(driver.click("Lower", "Accept"));
    EXPECT_NE(driver.failure().find("not interactable"), std::string::npos);
    button->setInteractable(true);
    EXPECT_FALSE(driver.click("Lower", "Accept")) << "the first fault stands";
    EXPECT_EQ(clicks, 0);
}

TEST_F(PlayDriverTest, AWaitNamesTheStepAndWhatWasOnScreen) {
    driver.setStep("the accept step");
    EXPECT_FALSE(driver.waitUntil(
        "nothing", [] { return false; }, 3));
    EXPECT_NE(driver.failure().find("step 'the accept step'"), std::string::npos);
    EXPECT_NE(driver.failure().find("[Accept]"), std::string::npos) << driver.failure();
}

}  // namespace
