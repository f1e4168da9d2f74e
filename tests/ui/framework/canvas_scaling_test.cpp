/*
 * Checks how wide a canvas's reference resolution becomes for a display and an interface size. The
 * width formula is tested alone with plain numbers, then through a shown screen and the main menu
 * canvas. Both read the display or option again when the size event is raised, so the tests change
 * the value first and then trigger the event.
 */
#include "core/events/screen_events.h"
#include "core/options/game_options.h"
#include "screen_fixture.h"

using core::GameMode_EventManager;
using core::GameOptions;
using core::GraphicUISizeChangeEvent;

namespace {

struct WidthCase {
    int width, height;
    float expected;
};

}  // namespace

// Displays wider and narrower than 16:9 both widen the canvas: 2340 x 1080 gives 2293.33 and 2048
// x 1536 gives 2261.33. Any 16:9 size keeps 1920. The tolerance covers expected values rounded to
// two decimals.
TEST(CanvasLoaderFormula, WidensTheReferenceWidthByTheDisplaysAspect) {
    const WidthCase cases[] = {
        {2340, 1080, 2293.33f}, {2048, 1536, 2261.33f}, {1280, 720, 1920}, {1920, 1080, 1920}};
    for (const WidthCase& c : cases)
        EXPECT_NEAR(
            ui::CanvasLoader::ReferenceWidthFor(static_cast<float>(c.width),
                                                static_cast<float>(c.height), {1920, 1080}, 1920),
            c.expected, 0.01f)
            << c.width << "x" << c.height;
    // A 1280 x 720 screen on any 16:9 canvas keeps its own size; a broken display adds nothing.
    EXPECT_FLOAT_EQ(ui::CanvasLoader::ReferenceWidthFor(1920, 1080, {1600, 900}, 1280), 1280);
    EXPECT_FLOAT_EQ(ui::CanvasLoader::ReferenceWidthFor(1920, 0, {1920, 1080}, 1920), 1920);
}

class CanvasScalingTest : public ScreenTest {};

TEST_F(CanvasScalingTest, ScreenCanvasesFollowTheDisplayAndTheSizeEvent) {
    engine::ui::Screen::setSize(2340, 1080);
    manager->ShowGUI(ui::GUIType::HUD_CEO);
    ui::CanvasLoader* hud = manager->GetGUI(ui::GUIType::HUD_CEO);
    EXPECT_NEAR(hud->canvasScaler->referenceResolution.x, 2293.33f, 0.01f);
    EXPECT_FLOAT_EQ(hud->canvasScaler->referenceResolution.y, 1080);
    EXPECT_EQ(hud->canvas->renderMode, engine::ui::RenderMode::ScreenSpaceOverlay);

    engine::ui::Screen::setSize(2048, 1536);
    GameMode_EventManager::TriggerEvent(GraphicUISizeChangeEvent());
    EXPECT_NEAR(hud->canvasScaler->referenceResolution.x, 2261.33f, 0.01f);

    // A closed screen's canvas no longer listens.
    manager->DisableGUI(ui::GUIType::HUD_CEO);
    engine::Runtime::get().frame();
    // The event is raised once more after this check, to show that nothing reaches for the closed
    // canvas.
    EXPECT_EQ(GameMode_EventManager::Instance()->listenerCount<GraphicUISizeChangeEvent>(), 0u);
    GameMode_EventManager::TriggerEvent(GraphicUISizeChangeEvent());
}

TEST_F(CanvasScalingTest, TheMainMenuCanvasWidensWithTheInterfaceSize) {
    auto* object = engine::GameObject::create("Main Canvas");
    object->addComponent<engine::ui::Canvas>();
    object->addComponent<engine::ui::CanvasScaler>()->referenceResolution = {1920, 1080};
    auto* main = object->addComponent<ui::CanvasLoaderMain>();
    // An interface size of 0.2 widens 1920 by a tenth, to 2112. Going back to 0 gives 1920 again,
    // so the widening starts from the first width and does not pile up.
    GameOptions::GetGraphicsOptions().uiSize = 0.2f;
    main->Init();
    EXPECT_FLOAT_EQ(main->canvasScaler->referenceResolution.x, 2112);
    EXPECT_FLOAT_EQ(main->canvasScaler->referenceResolution.y, 1080);
    GameOptions::GetGraphicsOptions().uiSize = 0;
    GameMode_EventManager::TriggerEvent(GraphicUISizeChangeEvent());
    EXPECT_FLOAT_EQ(main->canvasScaler->referenceResolution.x, 1920);
}
