// A licensed team's ready-made look against an invented team's generated one.

#include <gtest/gtest.h>

#include "data/league/tables.h"
#include "data/league/team_customize.h"
#include "data/league/teams.h"
#include "engine/core/object.h"
#include "league_fixture.h"

using namespace DB;

// The three teams cover the choice between a ready-made look and a generated one: a look row leads
// to generation just for a team without a licence. The fixture's look object stands in for the
// resources and the renderer. It knows which paths exist, records what is loaded, and keeps logo
// and shirt requests pending until a test answers them. Callbacks for generated looks therefore
// run later than those for ready-made ones.
class TeamLookTest : public LeagueTest {
  protected:
    // Team 1 licensed with a look row, team 2 invented with one, team 3 invented without.
    void SetUp() override {
        // The base set-up has to run first, because the teams and the look object used below
        // depend on it.
        LeagueTest::SetUp();
        licensed = addTeam(1);
        licensed->real_licence = true;
        licensed->icon = DbString("kyn_team_icon_eagle");
        licensed->torso_material = DbString("eagle");
        invented = addTeam(2);
        invented->torso_material = DbString("generic");
        bare = addTeam(3);
        bare->icon = DbString("kyn_team_icon_owl");
        bare->torso_material = DbString("owl");
        // Team 1 gets a row as well, so the tests can show that the licence outranks it.
        for (int id : {1, 2}) {
            auto row = std::make_shared<Ckyn_team_customize_data>();
            row->id = id;
            DAO::kyn_team_customize_data->save(row, false);
        }
        look->existing = {"Torso/torso_m_tshirt_eagle", "Torso/tshirt_team/torso_f_team",
                          "kyn_Team_Icons/kyn_team_icon_owl"};
    }
    Ckyn_team_dataPtr licensed, invented, bare;
};

TEST_F(TeamLookTest, IconComesReadyMadeUnlessTheLookIsGenerated) {
    std::vector<std::pair<int, LeagueSpritePtr>> got;
    SpriteCallback record = [&](int id, LeagueSpritePtr sprite) { got.emplace_back(id, sprite); };
    Ckyn_team_dataDAO::getTeamIcon(*invented, record);
    EXPECT_EQ(look->logoRequests, std::vector<int>{2});
    // The generated logo has merely been requested at this point. The callback stays silent until
    // the renderer answers, so a caller must not expect a sprite on return.
    EXPECT_TRUE(got.empty());
    Ckyn_team_dataDAO::getTeamIcon(*bare, record);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].second->path, "kyn_Team_Icons/kyn_team_icon_owl");
    Ckyn_team_dataDAO::getTeamIcon(*licensed, record);
    ASSERT_EQ(got.size(), 2u);
    // A missing icon still calls back, with a null sprite, so a callback has to check what it
    // receives.
    EXPECT_FALSE(got[1].second);  // the resource does not exist
    // Clearing the record first makes the next check meaningful: with a null callback, not even a
    // load is attempted.
    look->loaded.clear();
    Ckyn_team_dataDAO::getTeamIcon(*licensed, nullptr);
    EXPECT_TRUE(look->loaded.empty());
}

TEST_F(TeamLookTest, ShirtMaterialPathAndClothBySex) {
    Ckyn_team_dataDAO::getShirtTeamMaterial(*licensed, 0);
    Ckyn_team_dataDAO::getShirtTeamMaterial(*licensed, 2);
    Ckyn_team_dataDAO::getShirtTeamMaterial(*invented, 2);
    // The record lists attempts, not successes: torso_f_tshirt_eagle is absent from the existing
    // paths and still appears. The invented team uses the shared team path instead of its own
    // material name.
    EXPECT_EQ(look->loaded,
              (std::vector<std::string>{"Torso/torso_m_tshirt_eagle", "Torso/torso_f_tshirt_eagle",
                                        "Torso/tshirt_team/torso_f_team"}));
    // Sex 0 gives the female cloth here, while it gave the male path for the material above. A
    // caller that passes 0 to both methods gets two different answers.
    EXPECT_EQ(Ckyn_team_dataDAO::getShirtTeamCloth(0, 5), "torso_f_esport_tshirt");
    EXPECT_EQ(Ckyn_team_dataDAO::getShirtTeamCloth(1, 5), "torso_m_esport_tshirt");
    EXPECT_EQ(Ckyn_team_dataDAO::getShirtTeamCloth(2, 5), "torso_f_esport_tshirt");
    EXPECT_EQ(Ckyn_team_dataDAO::getShirtTeamCloth(1, 129), "torso_m_tshirt_team");
}

TEST_F(TeamLookTest, GeneratedShirtTextureReachesACopyOfTheMaterial) {
    std::vector<LeagueMaterialPtr> got;
    Ckyn_team_dataDAO::getShirtMaterialCB(*invented, 2,
                                          [&](int, LeagueMaterialPtr m) { got.push_back(m); });
    EXPECT_TRUE(got.empty());
    ASSERT_EQ(look->pendingShirts.size(), 1u);
    auto texture = std::make_shared<LeagueTexture>(LeagueTexture{"shirt_2"});
    // The test plays the renderer and hands over the texture. Just then is the material delivered,
    // with that texture set as its main one.
    look->pendingShirts[0].second(2, texture);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->mainTexture, texture);

    auto material = Ckyn_team_dataDAO::getShirtTeamMaterial(*licensed, 1);
    ASSERT_TRUE(material);
    EXPECT_FALSE(material->mainTexture);
    EXPECT_EQ(look->pendingShirts.size(), 1u);  // a licensed team asks no renderer

    engine::LogCapture log;
    EXPECT_FALSE(Ckyn_team_dataDAO::getShirtTeamMaterial(*bare, 2));
    // Sex 2 was asked for, yet the logged path is the male one.
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "team Team 3 has no tshirt material: Torso/torso_m_tshirt_owl"));
}

TEST_F(TeamLookTest, ThreeDLogoByIconNameOrAnEmptyObject) {
    look->logos3D = {"kyn_team_icon_3d_hawk", "kyn_team_icon_3d_eagle"};
    // The 3D name is the icon name with "3d_" put before its last part. The hawk is listed first
    // to show that the match goes by name, not by position.
    EXPECT_EQ(Ckyn_team_dataDAO::get3DLogo(*licensed)->name(), "kyn_team_icon_3d_eagle");
    engine::LogCapture log;
    auto* empty = Ckyn_team_dataDAO::get3DLogo(*bare);
    // Without a logo the caller still gets an object, and the warning is what tells the two
    // outcomes apart.
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "el equipo Team 3 no tiene logo 3D"));
}
