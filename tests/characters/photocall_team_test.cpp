#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "characters/photocall_team.h"
#include "core/save/save_game.h"
#include "data/hub/dao.h"
#include "data/league/league_ports.h"
#include "data/league/teams.h"
#include "engine/core/background_files.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/material.h"
#include "engine/ui/graphic.h"
#include "engine/world/camera.h"
#include "engine/world/mesh_renderer.h"
#include "ui/framework/widgets/league_sprites.h"

using characters::PhotocallTeam;
using characters::TeamSprite;
using characters::TeamTexture;

namespace {

// Two teams with a look: 3 wears model 7 with colours written with and without "#", 4 model 12;
// team 5 asks for a model without materials.
class PhotocallTeamTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        DB::DAO::createEmpty();
        DB::DAO::Load(DB::DAO::getDAOFromData(
            "###kyn_team_customize_data\n"
            "id\ttshirt_team\tshirt_color_01\tshirt_color_02\tshirt_color_03\tlogo_color_01\t"
            "logo_color_02\tlogo_color_03\tlogo_background\tlogo_screen\tlogo_icon\n"
            "3\t7\tFF0000\t#00FF00\t#0000FF\t#FFFF00\t00FFFF\t#FF00FF\t3\t1\t2\n"
            "4\t12\t#111111\t#222222\t#333333\t#444444\t#555555\t#666666\t1\t2\t3\n"
            "5\t99\t#111111\t#222222\t#333333\t#444444\t#555555\t#666666\t1\t2\t3\n"));
        useSave("9101");
    }
    void TearDown() override {
        PhotocallTeam::ClearSavegameDirectory(9101);
        PhotocallTeam::ClearSavegameDirectory(9102);
    }
    static void useSave(const std::string& id) { DB::SaveGame::SetGameID(id); }
    static void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine::Runtime::get().frame();
    }
    // Steps frames until the rig is idle with nothing queued; false when it never gets there.
    static bool drain(int maxFrames = 60) {
        for (int i = 0; i < maxFrames; ++i) {
            PhotocallTeam* rig = PhotocallTeam::Instance();
            if (!rig->isWorking() && rig->queued() == 0) return true;
            engine::Runtime::get().frame();
        }
        return false;
    }
    static std::string materialName(engine::MeshRenderer* renderer) {
        auto material = renderer ? renderer->material() : nullptr;
        return material ? material->name : "";
    }
};

TEST_F(PhotocallTeamTest, ShirtOfTeamLackingBothIsRenderedAfterTheEmblemItCarries) {
    std::vector<TeamTexture> delivered;
    bool logoStoredFirst = false;
    PhotocallTeam::GetTShirt(3, [&](int team, TeamTexture texture) {
        EXPECT_EQ(team, 3);
        // Reading waits for a write the file worker still holds.
        logoStoredFirst = engine::readFile(PhotocallTeam::logoFile(3)).has_value();
        delivered.push_back(texture);
    });
    ASSERT_TRUE(drain());

    ASSERT_EQ(delivered.size(), 1u);
    ASSERT_TRUE(delivered[0]);
    PhotocallTeam* rig = PhotocallTeam::Instance();
    EXPECT_EQ(delivered[0]->width(), rig->TShirtRender->width());
    EXPECT_TRUE(logoStoredFirst);
    engine::background_files::finishAll();  // images are written by the file worker
    EXPECT_TRUE(std::filesystem::exists(PhotocallTeam::shirtFile(3)));
    // The shirt wears the rendered emblem, and the layers are model 7 in the team's colours.
    auto logo = rig->TShirtLogo->material();
    ASSERT_TRUE(logo->mainTexture);
    EXPECT_EQ(logo->mainTexture->width(), rig->TLogoRender->width());
    EXPECT_EQ(materialName(rig->TShirtRenderer1.get()),
              "torso_b_tshirt_team_07_layer_0 (Instance)");
    EXPECT_EQ(rig->TShirtRenderer1->material()->color(), engine::Color(1, 0, 0, 1));
    // Done filming: neither camera goes on drawing every frame.
    EXPECT_FALSE(rig->photoCameraTShirt->enabled());
    EXPECT_FALSE(rig->photoCameraLogo->enabled());

    // Stored now: the next request answers at once from the file, at its stored size.
    delivered.clear();
    PhotocallTeam::GetTShirt(3, [&](int, TeamTexture texture) { delivered.push_back(texture); });
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0]->width(), rig->TShirtRender->width());
    EXPECT_EQ(rig->queued(), 0u);
}

TEST_F(PhotocallTeamTest, RequestsOfOneFrameRenderInTheOrderAsked) {
    std::vector<int> order;
    PhotocallTeam::GetLogo(4, [&](int team, TeamSprite sprite) {
        EXPECT_TRUE(sprite && sprite->texture);
        order.push_back(team);
    });
    PhotocallTeam::GetLogo(3, [&](int team, TeamSprite) { order.push_back(team); });
    EXPECT_EQ(PhotocallTeam::Instance()->queued(), 2u);
    EXPECT_TRUE(order.empty());
    // Both are taken in the next frame: a screen shows a league's emblems from its first frames.
    frames(1);
    EXPECT_EQ(order, (std::vector<int>{4, 3}));
    ASSERT_TRUE(drain());

    // A stored emblem without a callback asks for nothing.
    PhotocallTeam::GetLogo(4, nullptr);
    EXPECT_EQ(PhotocallTeam::Instance()->queued(), 0u);
    // A missing one without a callback is still rendered and stored.
    PhotocallTeam::DeleteAndClearLogo(4);
    EXPECT_FALSE(std::filesystem::exists(PhotocallTeam::logoFile(4)));
    PhotocallTeam::GetLogo(4, nullptr);
    ASSERT_TRUE(drain());
    engine::background_files::finishAll();
    EXPECT_TRUE(std::filesystem::exists(PhotocallTeam::logoFile(4)));
}

TEST_F(PhotocallTeamTest, ShirtModelLoadsItsLayersAndKeepsTheColours) {
    PhotocallTeam* rig = PhotocallTeam::Instance();
    struct Case {
        int model;
        const char* layer2;
    };
    for (const Case& c : {Case{7, "torso_b_tshirt_team_07_layer_2 (Instance)"},
                          Case{12, "torso_b_tshirt_team_12_layer_2 (Instance)"}}) {
        rig->SetTShirtColor(0, engine::Color(1, 0, 0, 1));
        rig->SetTShirtColor(2, engine::Color(0, 0, 1, 1));
        rig->SetTShirtType(c.model);
        EXPECT_EQ(materialName(rig->TShirtRenderer3.get()), c.layer2) << c.model;
        EXPECT_EQ(rig->TShirtRenderer1->material()->color(), engine::Color(1, 0, 0, 1));
        EXPECT_EQ(rig->TShirtRenderer3->material()->color(), engine::Color(0, 0, 1, 1));
    }
    // An index past the three layers changes nothing.
    rig->SetTShirtColor(3, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(rig->TShirtRenderer3->material()->color(), engine::Color(0, 0, 1, 1));
}

TEST_F(PhotocallTeamTest, ShirtModelWithoutMaterialsIsFilmedAsTheStageStands) {
    PhotocallTeam* rig = PhotocallTeam::Instance();
    rig->SetTShirtType(12);
    int calls = 0;
    PhotocallTeam::GetTShirt(5, [&](int, TeamTexture texture) {
        EXPECT_TRUE(texture);
        ++calls;
    });
    ASSERT_TRUE(drain());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(materialName(rig->TShirtRenderer1.get()),
              "torso_b_tshirt_team_12_layer_0 (Instance)");

    // The next request is served as usual.
    PhotocallTeam::GetTShirt(3, [&](int, TeamTexture) { ++calls; });
    ASSERT_TRUE(drain());
    EXPECT_EQ(calls, 2);
}

TEST_F(PhotocallTeamTest, EmblemColoursAreReadWithOrWithoutHash) {
    const characters::LogoComposition logo = PhotocallTeam::logoComposition(3);
    EXPECT_EQ(logo.background, 3);
    EXPECT_EQ(logo.screen, 1);
    EXPECT_EQ(logo.icon, 2);
    EXPECT_EQ(logo.c1, engine::Color(1, 1, 0, 1));
    EXPECT_EQ(logo.c2, engine::Color(0, 1, 1, 1));
    const characters::LogoComposition none = PhotocallTeam::logoComposition(77);
    EXPECT_EQ(none.background, 0);
    EXPECT_EQ(none.c1, engine::Color::clear());
}

TEST_F(PhotocallTeamTest, SaveGamesKeepSeparateImages) {
    PhotocallTeam::GetLogo(3, nullptr);
    ASSERT_TRUE(drain());
    const auto first = PhotocallTeam::logoFile(3);

    useSave("9102");
    const auto second = PhotocallTeam::logoFile(3);
    EXPECT_NE(first, second);
    EXPECT_FALSE(std::filesystem::exists(second));
    PhotocallTeam::GetLogo(3, nullptr);
    EXPECT_EQ(PhotocallTeam::Instance()->queued(), 1u);
    ASSERT_TRUE(drain());

    PhotocallTeam::ClearSavegameDirectory(9101);
    EXPECT_FALSE(std::filesystem::exists(first));
    EXPECT_TRUE(std::filesystem::exists(second));
}

TEST_F(PhotocallTeamTest, ResetDropsTheQueueAndFreesTheRig) {
    PhotocallTeam::GetLogo(3, nullptr);
    PhotocallTeam::GetLogo(4, nullptr);
    PhotocallTeam::Reset();
    PhotocallTeam* rig = PhotocallTeam::Instance();
    EXPECT_FALSE(rig->isWorking());
    EXPECT_EQ(rig->queued(), 0u);
    frames(8);
    EXPECT_FALSE(std::filesystem::exists(PhotocallTeam::logoFile(3)));
    // A new request starts a routine again.
    PhotocallTeam::GetLogo(3, nullptr);
    EXPECT_TRUE(rig->isWorking());
}

TEST_F(PhotocallTeamTest, LeaguePortHandsOutTheStoredImagePaths) {
    DB::LeagueTexturePtr shirt;
    base::port<DB::LeagueLookPort>().getTShirt(
        4, [&](int, DB::LeagueTexturePtr texture) { shirt = texture; });
    ASSERT_TRUE(drain());
    ASSERT_TRUE(shirt);
    EXPECT_EQ(shirt->path, PhotocallTeam::shirtFile(4).string());
    // The rendered image travels with its path, so the shirt can wear it at once.
    ASSERT_TRUE(shirt->image);
    EXPECT_FALSE(shirt->image->empty());
    EXPECT_TRUE(base::port<DB::LeagueLookPort>().loadMaterial(
        "Torso/tshirt_team/torso_b_tshirt_team_07_layer_1"));
    EXPECT_FALSE(base::port<DB::LeagueLookPort>().loadMaterial("Torso/tshirt_team/none"));
}

// A founded club's shield is an image rendered into the save's folder, no resource: what shows
// it gets the picture itself, rendered now or read back from its file.
TEST_F(PhotocallTeamTest, AFoundedClubsShieldReachesTheImagesWithItsPicture) {
    auto club = std::make_shared<DB::Ckyn_team_data>();
    club->id = 3;
    club->real_licence = false;
    DB::DAO::kyn_team_data->save(club, false);
    auto* image = engine::GameObject::create("Shield")->addComponent<engine::ui::Image>();
    for (const char* when : {"rendered now", "read back from its file"}) {
        SCOPED_TRACE(when);
        image->sprite = nullptr;
        widgets::requestTeamEmblem(*club, image);
        ASSERT_TRUE(drain());
        ASSERT_NE(image->sprite, nullptr);
        ASSERT_TRUE(image->sprite->texture);
        EXPECT_FALSE(image->sprite->texture->empty());
    }
}

}  // namespace
