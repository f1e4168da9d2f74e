/*
 * Checks how materials are read from JSON texts, shared between loads and copied. The fixture
 * points Resources at a temporary directory, each test writes its texts there and then loads them
 * by their path without the extension. What a load cannot use shows up as a null material or a
 * default value, together with a warning in the log.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/material.h"
#include "engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::Material;

// A resources root of its own holding material texts.
class MaterialTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test processes that run side by side out of each other's files. A
        // directory left under the same name is removed first, so no old text can be loaded.
        root = fs::temp_directory_path() / ("vantaro-materials-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "Skin");
        engine::Resources::setRoot(root);
    }
    void TearDown() override {
        // The root is reset before its directory goes, so Resources does not point at a deleted
        // place.
        engine::Resources::setRoot({});
        fs::remove_all(root);
        EngineTest::TearDown();
    }
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before a load. Directories are not made here: only Skin exists.
    void write(const std::string& path, const std::string& text) {
        std::ofstream(root / (path + ".material")) << text;
    }
    fs::path root;
};

TEST_F(MaterialTest, ACopyIsAnInstanceWhoseTintLeavesTheAssetAlone) {
    write("Skin/skin", R"({"shader": "lit", "_Color": "#E0B090", "_Color2": [0.1, 0.2, 0.3]})");
    auto asset = Material::load("Skin/skin");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->name, "skin");
    EXPECT_EQ(Material::load("Skin/skin"), asset) << "loads share the asset";

    auto copy = asset->copy();
    EXPECT_EQ(copy->name, "skin (Instance)");
    // Three numbers in the text give an opaque colour, with alpha 1.
    EXPECT_EQ(copy->getColor("_Color2"), (Color{0.1f, 0.2f, 0.3f, 1}));
    copy->setColor(Color::red());
    copy->setColor("_Color2", Color::blue());
    EXPECT_EQ(copy->color(), Color::red());
    EXPECT_FALSE(asset->color() == Color::red());
    EXPECT_EQ(asset->getColor("_Color2"), (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(copy->copy()->name, "skin (Instance) (Instance)");
}

TEST_F(MaterialTest, BadMaterialTextsWarnAndFallBack) {
    write("Skin/broken", "{not json");
    write("Skin/odd", R"({"shader": "glass", "_Color": "pink", "_Color2": "#00FF00"})");
    engine::LogCapture log;
    EXPECT_FALSE(Material::load("Skin/broken"));
    EXPECT_FALSE(Material::load("Skin/missing"));
    EXPECT_TRUE(log.containsPart("Skin/missing"));

    auto odd = Material::load("Skin/odd");
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->shading, engine::ShadingModel::Lit);
    EXPECT_EQ(odd->color(), Color::white()) << "an unreadable colour stays unset";
    EXPECT_EQ(odd->getColor("_Color2"), Color::green());
    // One each for the broken text, the missing file, the unknown shader and the unreadable
    // colour.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 4u);
}

}  // namespace
