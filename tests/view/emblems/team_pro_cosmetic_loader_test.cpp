/*
 * Checks how team cosmetics reach scene objects, with two fixtures. The first loads a table of two
 * teams and a look port that puts the requested path into the material's name, so the name on a
 * prop tells which path the loader chose; a loader is then handed props or emblem holders and
 * initialised. The second writes one icon file into the asset fixture's folder, has the 3D logos
 * built, and inspects their plates, faces and colours.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../assets/asset_fixture.h"
#include "assets/team_logos.h"
#include "assets/ts_resources_catalog.h"
#include "core/options/game_options.h"
#include "data/hub/dao.h"
#include "data/league/league_ports.h"
#include "engine/core/runtime.h"
#include "engine/render/image_codec.h"
#include "engine/render/material.h"
#include "engine/world/mesh_renderer.h"
#include "support/stand_in.h"
#include "view/emblems/team_pro_cosmetic_loader.h"

namespace {

// Every shirt material is found, named by its path.
class PathLook : public DB::LeagueLookPort {
  public:
    DB::LeagueSpritePtr loadSprite(const std::string& path) override {
        return std::make_shared<DB::LeagueSprite>(DB::LeagueSprite{path});
    }
    DB::LeagueMaterialPtr loadMaterial(const std::string& path) override {
        // A request for "Torso/torso_m_tshirt_foxes" comes back named
        // "Test/Torso/torso_m_tshirt_foxes", which is what the shirt test compares.
        return std::make_shared<DB::LeagueMaterial>(DB::LeagueMaterial{"Test/" + path, nullptr});
    }
    // The callbacks here are dropped uncalled, so no logo or shirt picture arrives through this
    // port.
    void getLogo(int, DB::SpriteCallback) override {}
    void getTShirt(int, DB::TextureCallback) override {}
};

class TeamProCosmeticLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Tab-separated: a line with the table's name, one with the columns, then a row per team.
        // Team 3 has a torso material of its own, while team 6 carries "generic".
        DB::DAO::Load(
            DB::DAO::getDAOFromData("###kyn_team_data\nid\tname\ttorso_material\n"
                                    "3\tFoxes\tfoxes\n6\tEagles\tgeneric\n"));
        standIn<DB::LeagueLookPort>(std::make_shared<PathLook>());
    }

    static engine::MeshRenderer* shirtProp(int materials) {
        auto* prop = engine::GameObject::create("Shirt")->addComponent<engine::MeshRenderer>();
        for (int i = 0; i < materials; ++i)
            prop->materials.push_back(
                std::make_shared<engine::Material>("Slot" + std::to_string(i)));
        return prop;
    }
};

TEST_F(TeamProCosmeticLoaderTest, TheFavouriteTeamDressesTheShirtsAndNoneChosenShowsTeamSix) {
    struct Case {
        int favourite;
        const char* shirt;
    };
    // Favourite 0 means none chosen and falls back to team 6, whose "generic" leads to the shared
    // team shirt. Team 3's "foxes" becomes the end of the material's path instead.
    for (const Case& c : {Case{0, "Test/Torso/tshirt_team/torso_m_team"},
                          Case{3, "Test/Torso/torso_m_tshirt_foxes"}}) {
        SCOPED_TRACE(c.favourite);
        core::GameOptions::SetFavouriteTeam(c.favourite);
        // A new loader and new props for each case, so nothing dressed by the first case reaches
        // the second.
        auto* loader =
            engine::GameObject::create("Set")->addComponent<view::TeamProCosmeticLoader>();
        // Of the three slots, the first gives way to the team's shirt, the second keeps its place
        // and the third is dropped.
        engine::MeshRenderer* three = shirtProp(3);
        engine::MeshRenderer* single = shirtProp(1);
        // Held before Init changes the list, so the checks compare the very same material objects
        // and not just equal names.
        auto second = three->materials[1];
        auto only = single->materials[0];
        loader->part2TShirts = {engine::Ref<engine::Renderer>(single)};
        loader->part3TShirts = {engine::Ref<engine::Renderer>(three)};
        loader->Init();
        ASSERT_EQ(three->materials.size(), 2u) << "the shirt and the former second material";
        ASSERT_NE(three->materials[0], nullptr);
        EXPECT_EQ(three->materials[0]->name, c.shirt);
        EXPECT_EQ(three->materials[1], second);
        ASSERT_EQ(single->materials.size(), 1u);
        EXPECT_EQ(single->materials[0], only) << "a single material is left alone";
    }
}

TEST_F(TeamProCosmeticLoaderTest, TheFlatEmblemsGoUnderTheirHolders) {
    // The favourite is set through a static call and could still hold another test's value, so it
    // is chosen here again.
    core::GameOptions::SetFavouriteTeam(3);
    auto* loader = engine::GameObject::create("Set")->addComponent<view::TeamProCosmeticLoader>();
    engine::GameObject* left = engine::GameObject::create("Left");
    engine::GameObject* right = engine::GameObject::create("Right");
    loader->leftHUDLogo = engine::Ref<engine::GameObject>(left);
    loader->rightHUDLogo = engine::Ref<engine::GameObject>(right);
    loader->Init();
    for (engine::GameObject* holder : {left, right}) {
        // Exactly one child: a missing emblem fails, and so does one attached twice. Being an
        // ASSERT, it also guards child(0) below.
        ASSERT_EQ(holder->transform().childCount(), 1u);
        auto& logo = holder->transform().child(0)->gameObject();
        EXPECT_NE(logo.getComponent<engine::MeshRenderer>(), nullptr);
    }
}

// The league's 3D logos, each built from its team's icon in a resources root of its own.
class ThreeDLogos : public AssetTest {};

TEST_F(ThreeDLogos, EveryEntryIsBuiltAsAPlateBearingWhateverIconItsTeamHas) {
    engine::Texture red(4, 4);
    // One flat colour, so any pixel read back later shows the same value however the picture was
    // scaled.
    red.fill({200, 20, 20, 255});
    std::string png;
    ASSERT_TRUE(engine::encodePng(red, png).ok);
    // Written before the content is registered, so the icon is on disk whenever a logo comes to
    // read it.
    writeFile("kyn_Team_Icons/kyn_team_icon_Red_hawks.png", png);
    view::TeamProCosmeticLoader::registerContent(engine::Runtime::get());

    const std::string prefix = assets::TeamLogos::k3DPrefix;
    for (assets::ResourceHandle* handle : assets::TSResources::ProTeamLogos3D::GetContents()) {
        SCOPED_TRACE(handle->Name());
        // Cuts by length without comparing the prefix, so handle names must begin with it; substr
        // throws if a name is shorter than the prefix.
        const std::string stem = handle->Name().substr(prefix.size());
        // Opened anew for each entry and before the logo is built, so a warning is counted against
        // the logo that caused it.
        engine::LogCapture log;
        auto logo = assets::TeamLogos::Logo3D(assets::TeamLogos::kIconPrefix + stem, stem);
        ASSERT_NE(logo, nullptr);
        EXPECT_FALSE(logo->isEmpty());
        EXPECT_EQ(log.count(engine::LogLevel::Warning), 0u);
        engine::GameObject* built = logo->instantiate();
        ASSERT_NE(built, nullptr);
        auto* plate = built->getComponent<engine::MeshRenderer>();
        ASSERT_TRUE(plate && plate->material());
        // A team without a picture yet gets a bare plate, no blank square.
        const bool pictured = stem == "Red_hawks";
        ASSERT_EQ(built->transform().childCount(), pictured ? 1u : 0u);
        if (!pictured) continue;
        // The picture on the disc is the one in the icon folder, and the metal takes its hue.
        auto* face = built->transform().child(0)->gameObject().getComponent<engine::MeshRenderer>();
        ASSERT_TRUE(face && face->material() && face->material()->mainTexture);
        EXPECT_EQ(face->material()->mainTexture->pixel(1, 1), (engine::Rgba8{200, 20, 20, 255}));
        const engine::Color metal = plate->material()->color();
        // The icon's red is ten times its green. Asking for just over double still passes when the
        // hue is mixed with a neutral metal tone, but fails for plain grey.
        EXPECT_GT(metal.r, 2 * metal.g);
    }
}

}  // namespace
