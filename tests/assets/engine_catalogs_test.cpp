/*
 * Checks that the named catalog handles agree with the engine: scenes load by build index, sorting
 * layers follow the engine's drawing order, and input axes report the engine's current state.
 * Tests that touch the runtime or its input use the asset fixture, which sets up and resets it.
 * The sorting layers are one table shared by the tests, so the test that reconfigures it has to
 * restore it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "asset_fixture.h"
#include "assets/ts_input.h"
#include "assets/ts_sorting_layers.h"
#include "core/scene/ts_scenes.h"
#include "engine/core/sorting_layers.h"
#include "engine/input/input_axes.h"

using core::SceneHandle;

namespace {

using assets::InputAxisHandle;
using assets::TSInput;
using assets::TSSortingLayers;

class SceneHandleLoadTest : public AssetTest {};

// A handle loads whichever scene the build has at its index; its name plays no part.
TEST_F(SceneHandleLoadTest, LoadsByBuildIndex) {
    auto& rt = engine::Runtime::get();
    // Registration order gives the index: First is 0, Second 1 and Third 2. The handle below pairs
    // the name Third with index 1, so the two disagree on purpose.
    for (const char* name : {"First", "Second", "Third"})
        rt.registerScene(name, [](engine::Scene&) {});
    auto op = SceneHandle("Third", 1).LoadAsync();
    ASSERT_NE(op, nullptr);
    // Loading advances only with frames; the limit turns a load that never ends into a failed
    // check, not a hang.
    for (int i = 0; i < 20 && !op->isDone(); ++i)
        rt.frame();
    ASSERT_NE(rt.activeScene(), nullptr);
    EXPECT_EQ(rt.activeScene()->name(), "Second");
    engine::LogCapture log;
    // Index 3 is one past the last of the three scenes: no operation comes back and exactly one
    // error is logged.
    EXPECT_EQ(SceneHandle("Fourth", 3).LoadAsync(), nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
}

TEST(TSSortingLayersCatalog, FollowsTheEngineLayersInDrawingOrder) {
    const auto& layers = TSSortingLayers::all();
    ASSERT_EQ(layers.size(), 17u);
    EXPECT_EQ(layers[0].Name(), "Default");
    EXPECT_EQ(layers[0].Id(), 0);
    EXPECT_EQ(layers[16].Name(), "GUI_Loading");
    std::set<int> ids;
    for (size_t i = 0; i < layers.size(); ++i) {
        // insert() reports false for an identifier already seen, which is how duplicates show.
        EXPECT_TRUE(ids.insert(layers[i].Id()).second);
        EXPECT_EQ(engine::SortingLayers::nameOf(layers[i].Id()), layers[i].Name());
        EXPECT_EQ(engine::SortingLayers::positionOf(layers[i].Id()), static_cast<int>(i));
    }
    struct Accessor {
        const assets::SortingLayerHandle& handle;
        size_t position;
    };
    const Accessor accessors[]{
        {TSSortingLayers::Default(), 0},     {TSSortingLayers::GUI_World(), 2},
        {TSSortingLayers::GUI_HUD(), 4},     {TSSortingLayers::GUI_Contextual_Menu(), 6},
        {TSSortingLayers::GUI_Screens(), 8}, {TSSortingLayers::GUI_Popups(), 10},
        {TSSortingLayers::GUI_Alerts(), 12}, {TSSortingLayers::GUI_Tooltips(), 14},
        {TSSortingLayers::GUI_Loading(), 16}};
    // Compares addresses, so an accessor that returned an equal copy of the catalog's entry would
    // fail.
    for (const Accessor& accessor : accessors)
        EXPECT_EQ(&accessor.handle, &layers[accessor.position]) << accessor.handle.Name();
    EXPECT_LT(*engine::SortingLayers::positionOf(TSSortingLayers::GUI_Screens().Id()),
              *engine::SortingLayers::positionOf(TSSortingLayers::GUI_Popups().Id()));
}

TEST(EngineSortingLayers, DefaultKeepsIdentifierZero) {
    // The repeated Back is dropped, leaving Back, Default and Front. Default keeps identifier 0
    // although it stands at position 1, so identifiers and positions are separate things.
    engine::SortingLayers::configure({"Back", "Default", "Back", "Front"});
    EXPECT_EQ(engine::SortingLayers::idOf("Default"), 0);
    EXPECT_EQ(engine::SortingLayers::positionOf(0), 1);
    EXPECT_EQ(engine::SortingLayers::layers().size(), 3u);
    // A list without Default still gets it, at position 0, and Only receives identifier 1.
    engine::SortingLayers::configure({"Only"});
    EXPECT_EQ(engine::SortingLayers::positionOf(0), 0);
    EXPECT_EQ(engine::SortingLayers::nameOf(1), "Only");
    // Back to the game's layers for the tests that follow.
    engine::SortingLayers::configure(
        {TSSortingLayers::kNames.begin(), TSSortingLayers::kNames.end()});
}

TEST(TSInputCatalog, HoldsEveryAxisByItsFieldName) {
    ASSERT_EQ(TSInput::everyAxis().size(), 110u);
    std::set<std::string_view> names;
    for (const InputAxisHandle* axis : TSInput::everyAxis())
        EXPECT_TRUE(names.insert(axis->Name()).second) << axis->Name();
    // Engine names cannot be derived from field names by a rule: Mouse_X has a space in the
    // engine, while Gui_Tab_T_LeftPS4forPC keeps its underscores.
    EXPECT_EQ(TSInput::Mouse_X.Name(), "Mouse X");
    EXPECT_EQ(TSInput::VidrelMinigameUseCard.Name(), "VidrelMinigameUseCard");
    EXPECT_EQ(TSInput::GUI_Navigation_Joystick_Horizontal_A.Name(),
              "GUI Navigation Joystick Horizontal A");
    EXPECT_EQ(TSInput::Customize_Camera_Joystick_Horizontal_Rotation_PS4ForPC.Name(),
              "Customize Camera Joystick Horizontal Rotation PS4ForPC");
    EXPECT_EQ(TSInput::Gui_Tab_T_LeftPS4forPC.Name(), "Gui_Tab_T_LeftPS4forPC");
    EXPECT_EQ(TSInput::PauseMenu_PS4ForPC.Name(), "PauseMenu_PS4ForPC");
}

class InputAxisTest : public AssetTest {};

TEST_F(InputAxisTest, ReadsTheEngineAfreshOnEveryCall) {
    auto& rt = engine::Runtime::get();
    // An axis nobody has set reads as zero.
    EXPECT_EQ(TSInput::CameraZoomMouse.Value(), 0.0f);
    engine::InputAxes::setValue("CameraZoomMouse", 0.5f);
    EXPECT_EQ(TSInput::CameraZoomMouse.Value(), 0.5f);

    engine::InputAxes::setHeld("Gui_Aceptar", true);
    EXPECT_TRUE(TSInput::Gui_Aceptar.Down());
    EXPECT_TRUE(TSInput::Gui_Aceptar.IsPressed());
    // One frame ends Down, which marks only the start of a press, while IsPressed lasts until the
    // release. The release itself shows at once, without another frame.
    rt.frame();
    EXPECT_FALSE(TSInput::Gui_Aceptar.Down());
    EXPECT_TRUE(TSInput::Gui_Aceptar.IsPressed());
    engine::InputAxes::setHeld("Gui_Aceptar", false);
    EXPECT_FALSE(TSInput::Gui_Aceptar.IsPressed());
}

}  // namespace
