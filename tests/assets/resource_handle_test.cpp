/*
 * Checks how a catalog handle finds its asset, shares it while somebody holds it and reads it
 * again once it was released. Each test puts files or templates in place through the fixture, asks
 * a handle from TSResources for the asset, and compares pointers, contents, log lines and the
 * store's read counter. Failed loads are tested on the same handle as later successful ones, which
 * shows that a failure is not remembered.
 */
#include <gtest/gtest.h>

#include <memory>

#include "asset_fixture.h"
#include "assets/resource_catalog.h"
#include "assets/ts_resources_catalog.h"
#include "engine/core/object.h"

namespace {

using assets::TSResources;

class ResourceHandleTest : public AssetTest {};

TEST_F(ResourceHandleTest, ALiveAssetIsReturnedWithoutReadingAgain) {
    writeFile("BanIcons/_ui_sprite_insult_light.png", "picture");
    auto& handle = TSResources::BanIcons::_ui_sprite_insult_light();

    auto first = handle.Load();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::static_pointer_cast<engine::FileAsset>(first)->bytes(), "picture");
    // Sampled after the first Load, so the comparison below covers the second one alone.
    int64_t reads = engine::AssetStore::reads();
    auto second = handle.Load();
    EXPECT_EQ(first, second);
    EXPECT_EQ(engine::AssetStore::reads(), reads);
}

TEST_F(ResourceHandleTest, AfterReleasingUnusedAssetsItIsReadAgain) {
    writeFile("Audio/World/Audio_Click_Floor.wav", "first");
    auto& handle = TSResources::Audio::World::Audio_Click_Floor();
    // The returned pointer is a temporary that dies with this statement, so nothing here still
    // holds the asset at the release.
    ASSERT_NE(handle.Load(), nullptr);
    int64_t reads = engine::AssetStore::reads();

    // The handle does not keep its asset alive: once nothing holds it, it is released.
    releaseUnusedAssets();
    EXPECT_FALSE(handle.IsLoaded());
    // The changed contents tell a fresh read from the old asset handed out again.
    writeFile("Audio/World/Audio_Click_Floor.wav", "second");
    auto again = std::static_pointer_cast<engine::FileAsset>(handle.Load());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->bytes(), "second");
    EXPECT_EQ(engine::AssetStore::reads(), reads + 1);
}

TEST_F(ResourceHandleTest, AnAssetInUseSurvivesTheRelease) {
    writeFile("ClassIcons/sprite_class_01.png", "icon");
    auto& handle = TSResources::ClassIcons::sprite_class_01();
    std::shared_ptr<engine::Asset> held = handle.Load();
    // held is the outside owner that carries the asset through this call.
    releaseUnusedAssets();
    EXPECT_TRUE(handle.IsLoaded());
    EXPECT_EQ(handle.Load(), held);
}

TEST_F(ResourceHandleTest, AMissingAssetWarnsOnEveryLoadAndStaysEmpty) {
    engine::LogCapture log;
    auto& handle = TSResources::MoodIcons::sprite_mood_icon_sad();
    EXPECT_EQ(handle.Load(), nullptr);
    EXPECT_EQ(handle.Load(), nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(log.containsPart("MoodIcons/sprite_mood_icon_sad"));
    EXPECT_FALSE(handle.IsLoaded());

    // A file of another kind at the path is not the asset either.
    writeFile("MoodIcons/sprite_mood_icon_sad.wav", "sound");
    EXPECT_EQ(handle.Load(), nullptr);
    // The wrong-kind file is still there; adding the right one is enough for the same handle to
    // succeed.
    writeFile("MoodIcons/sprite_mood_icon_sad.png", "picture");
    EXPECT_NE(handle.Load(), nullptr);
}

TEST_F(ResourceHandleTest, TemplatesComeFromTheRegisteredBuilders) {
    auto& handle = TSResources::Curtain::GUI_Curtain();
    {
        engine::LogCapture log;
        EXPECT_EQ(handle.Instantiate(), nullptr);
        EXPECT_TRUE(log.containsPart("Curtain/GUI_Curtain"));
    }
    registerTemplate("GUI_Curtain");
    engine::GameObject* curtain = handle.Instantiate();
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(curtain->name(), "GUI_Curtain(Clone)");
    // The asset keeps the plain template name; only the instance carries "(Clone)".
    EXPECT_EQ(handle.Load()->prefab(), "GUI_Curtain");
}

TEST_F(ResourceHandleTest, MissingEntriesAreCountedWithoutLoading) {
    size_t before = assets::missingEntries().size();
    // With nothing supplied, the whole catalog is missing. The sprite and the template added below
    // fill one entry each: 779 - 2 = 777. Both numbers and the message change with the catalog's
    // size.
    EXPECT_EQ(before, 779u);
    writeFile("Positions/sprite_position_01.png", "x");
    registerTemplate("GUI_Loading");
    engine::LogCapture log;
    EXPECT_EQ(assets::reportMissingEntries(), 777u);
    EXPECT_TRUE(log.contains(engine::LogLevel::Info,
                             "Asset catalog: 777 of 779 entries have no asset in this build"));
    // The sprite was found by the count, yet must not have been loaded by it.
    EXPECT_FALSE(TSResources::Positions::sprite_position_01().IsLoaded());
}

}  // namespace
