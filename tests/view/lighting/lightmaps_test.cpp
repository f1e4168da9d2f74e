/*
 * Tests the sorting of lightmap names, two ways of exchanging day and night lightmaps, and a
 * component that holds the ambient light. Both exchanges replace the static list
 * LightmapSettings::lightmaps, so the tests read their result there and tell textures apart by
 * pointer. The name order matters to the switcher because it joins near and far maps by their
 * place in the sorted lists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/immediate_gui.h"
#include "engine/world/light.h"
#include "engine/world/lightmaps.h"
#include "view/lighting/light_map_switcher.h"
#include "view/lighting/lightmaps_swap.h"
#include "view/lighting/natural_sort_comparer.h"

using view::NaturalSortComparer;

namespace {

// Each pair is compared in both directions, where the descending result is the ascending one with
// its sign turned. As plain text "Lightmap-10" would come before "Lightmap-2"; by value 2 is less
// than 10, which gives -1.
TEST(NaturalSortComparer, NumbersInsideNamesCompareByValue) {
    struct Case {
        std::string x, y;
        int ascending;
    };
    // "x10" splits into a text and a number while "x" is a single part, so "x10" goes first.
    // 99999999999 is above 2147483647, the largest 32-bit int; as text its leading 9 still sorts
    // after 2, which gives 1.
    const std::vector<Case> cases{
        {"Lightmap-2", "Lightmap-10", -1},
        {"Lightmap-10", "Lightmap-2", 1},
        {"a 1", "a1", 0},  // spaces do not count
        {"x10", "x", -1},  // more parts first
        {"x", "x10", 1},
        {"b", "a", 1},              // plain texts
        {"a99999999999", "a2", 1},  // too long for a number: compared as text
        {"same", "same", 0},
    };
    NaturalSortComparer ascending(true);
    NaturalSortComparer descending(false);
    for (const Case& c : cases) {
        EXPECT_EQ(ascending.Compare(c.x, c.y), c.ascending) << c.x << " / " << c.y;
        EXPECT_EQ(descending.Compare(c.x, c.y), -c.ascending) << c.x << " / " << c.y;
    }
    // Dispose must not leave the comparer unusable: whatever it drops has to be built again on the
    // next Compare.
    ascending.Dispose();
    EXPECT_EQ(ascending.Compare("Lightmap-2", "Lightmap-10"), -1) << "works again after Dispose";
}

// A new object on each call, so two maps are equal only if they are the same texture.
std::shared_ptr<engine::Texture> texture() {
    return std::make_shared<engine::Texture>(1, 1);
}

class LightMapSwitcherTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Runtime::get().setFixedDelta(1.0f / 60); }
    view::LightMapSwitcher* make() {
        return engine::GameObject::create("Lightmaps")->addComponent<view::LightMapSwitcher>();
    }
    // Press and release are in separate frames, so the on-screen buttons get to see the mouse both
    // down and up.
    static void click(engine::Vec2 at) {
        engine::inject::mouseMove(at);
        engine::inject::mouseButton(0, true);
        engine::Runtime::get().frame();
        engine::inject::mouseButton(0, false);
        engine::Runtime::get().frame();
    }
};

TEST_F(LightMapSwitcherTest, PairsNearAndFarMapsInNaturalNameOrder) {
    auto near2 = texture(), near10 = texture(), far2 = texture(), far10 = texture();
    auto nightNear = texture(), nightFar = texture();
    view::LightMapSwitcher* switcher = make();
    // The near list starts with 10 and the far list with 2. Joined as given, near10 would meet
    // far2; each list must be sorted before the pairs are made.
    switcher->DayNear = {{"Lightmap-10_dir", near10}, {"Lightmap-2_dir", near2}};
    switcher->DayFar = {{"Lightmap-2_light", far2}, {"Lightmap-10_light", far10}};
    switcher->NightNear = {{"Lightmap-0_dir", nightNear}};
    switcher->NightFar = {{"Lightmap-0_light", nightFar}};
    // The sets are built during the first frame, so the four lists have to be filled before it.
    engine::Runtime::get().frame();

    ASSERT_EQ(switcher->dayLightMaps.size(), 2u);
    EXPECT_EQ(switcher->dayLightMaps[0].lightmapDir.texture, near2);
    EXPECT_EQ(switcher->dayLightMaps[0].lightmapColor.texture, far2);
    EXPECT_EQ(switcher->dayLightMaps[1].lightmapDir.texture, near10);
    EXPECT_EQ(switcher->dayLightMaps[1].lightmapColor.texture, far10);

    // The two on-screen buttons install the sets.
    click({50, 90});
    // Night has one pair and day has two, so the size of the installed list already tells which
    // set is active.
    ASSERT_EQ(engine::LightmapSettings::lightmaps.size(), 1u);
    EXPECT_EQ(engine::LightmapSettings::lightmaps[0].lightmapColor.texture, nightFar);
    click({50, 140});
    EXPECT_EQ(engine::LightmapSettings::lightmaps.size(), 2u);
    click({150, 140});  // beside both buttons
    EXPECT_EQ(engine::LightmapSettings::lightmaps.size(), 2u);
    const auto& drawn = engine::ImmediateGui::buttons();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].label, "night");
    EXPECT_EQ(drawn[1].label, "day");
}

TEST_F(LightMapSwitcherTest, ListsOfUnequalLengthBuildNoSets) {
    engine::LogCapture log;
    view::LightMapSwitcher* switcher = make();
    // DayFar stays empty, so the lengths are 1 and 0; the switcher logs the message and leaves its
    // day set empty.
    switcher->DayNear = {{"a", texture()}};
    engine::Runtime::get().frame();
    EXPECT_TRUE(log.contains(
        "In order for LightMapSwitcher to work, the Near and Far LightMap lists must be of equal "
        "length"));
    EXPECT_TRUE(switcher->dayLightMaps.empty());
    // A lightmap is installed by hand so that the effect of SetToDay is visible: the empty day set
    // replaces it, and the scene ends up with no lightmaps.
    engine::LightmapSettings::lightmaps = {
        {{"Lightmap-0_light", texture()}, {"Lightmap-0_dir", texture()}}};
    switcher->SetToDay();
    EXPECT_TRUE(engine::LightmapSettings::lightmaps.empty());
}

TEST(SetAmbientLight, KeepsTheAmbientFlatAtItsColourAndIntensity) {
    auto* ambient = engine::GameObject::create("Ambient")->addComponent<view::SetAmbientLight>();
    ambient->colorAmbient = {0.1f, 0.2f, 0.3f, 1};
    ambient->ambientIntensity = 0.5f;
    engine::Runtime::get().frame();
    EXPECT_EQ(engine::RenderSettings::ambientMode, engine::AmbientMode::Flat);
    // Another writer changes the ambient light, and one frame later the component's colour is
    // back. While it is active, a change has to go through colorAmbient to last.
    engine::RenderSettings::ambientLight = engine::Color::white();
    engine::Runtime::get().frame();
    EXPECT_EQ(engine::RenderSettings::ambientLight, ambient->colorAmbient);
    EXPECT_EQ(engine::RenderSettings::ambientIntensity, 0.5f);
}

}  // namespace

namespace {

// A day set whose colour map has a night twin in the folder and whose direction map has none,
// with one reflection probe whose night twin exists too.
class LightmapsSwapTest : public ::testing::Test {
  protected:
    static constexpr const char* kFolder = "Countries";

    void SetUp() override {
        day = std::make_shared<engine::Texture>(2, 2);
        dayDir = std::make_shared<engine::Texture>(2, 2);
        // Night twins are looked up by these names in the night folder, so the names decide the
        // outcome and the pixels do not.
        engine::LightmapSettings::lightmaps = {{{"Brazil", day}, {"Atlantis_dir", dayDir}}};
        probe = engine::GameObject::create("Probe")->addComponent<engine::ReflectionProbe>();
        probe->bakedTexture = {"Argentina", std::make_shared<engine::Texture>(2, 2)};
        engine::GameObject* object = engine::GameObject::create("Lighting");
        choice = object->addComponent<engine::ui::Dropdown>();
        choice->addOptions(std::vector<std::string>{"Day", "Night"});
        // No frame is run in SetUp. The swap does its loading in the first frame, so a test can
        // still set nightpath before that.
        swap = object->addComponent<view::LightmapsSwap>();
        swap->dropdown = engine::Ref<engine::ui::Dropdown>(choice);
    }

    std::shared_ptr<engine::Texture> day, dayDir;
    engine::ReflectionProbe* probe = nullptr;
    engine::ui::Dropdown* choice = nullptr;
    view::LightmapsSwap* swap = nullptr;
};

TEST_F(LightmapsSwapTest, TheDropdownSwitchesToTheNightTexturesOfTheSameNames) {
    // Must be set before the first frame; if it is left unset, the swap takes the active scene's
    // name instead.
    swap->nightpath = kFolder;
    engine::Runtime::get().frame();
    // The night set keeps one entry for the one day entry. A map without a twin leaves a null
    // texture in its slot, so the indices of both sets still match.
    ASSERT_EQ(swap->Nightdata.size(), 1u);
    EXPECT_NE(swap->Nightdata[0].lightmapColor.texture, nullptr);
    EXPECT_NE(swap->Nightdata[0].lightmapColor.texture, day);
    EXPECT_EQ(swap->Nightdata[0].lightmapDir.texture, nullptr) << "no night twin";
    EXPECT_EQ(probe->mode, engine::ReflectionProbeMode::Custom);
    EXPECT_EQ(probe->texture().texture, probe->bakedTexture.texture);

    // The checks follow without a frame in between, so choosing an option has to exchange the
    // lightmaps and the probe's texture within this call.
    choice->setValue(view::LightmapsSwap::kNight);
    ASSERT_EQ(engine::LightmapSettings::lightmaps.size(), 1u);
    EXPECT_EQ(engine::LightmapSettings::lightmaps[0].lightmapColor.texture,
              swap->Nightdata[0].lightmapColor.texture);
    EXPECT_NE(probe->texture().texture, nullptr);
    EXPECT_NE(probe->texture().texture, probe->bakedTexture.texture);

    choice->setValue(view::LightmapsSwap::kDay);
    // The same texture object as before comes back, so the day set must be kept while night is
    // shown.
    EXPECT_EQ(engine::LightmapSettings::lightmaps[0].lightmapColor.texture, day);
    EXPECT_EQ(probe->texture().texture, probe->bakedTexture.texture);
}

TEST_F(LightmapsSwapTest, TheNightFolderIsTheScenesOwnAndAnUnknownSetChangesNothing) {
    engine::Runtime::get().frame();
    ASSERT_NE(engine::Runtime::get().activeScene(), nullptr);
    EXPECT_EQ(swap->nightpath, engine::Runtime::get().activeScene()->name());
    engine::LogCapture log;
    // The dropdown offers two sets, so 2 is just past the end. The call logs the number and
    // returns with the day map still installed.
    swap->SwapLightmaps(2);
    EXPECT_TRUE(log.containsPart("LightmapsSwap: no lighting set 2"));
    EXPECT_EQ(engine::LightmapSettings::lightmaps[0].lightmapColor.texture, day);
}

}  // namespace
