// Gamer careers: the season change (ageing, retirement, contracts, replacements and the club's
// refill), the pre-season retirements, the progression draw and the figures shown for a gamer.

#include <gtest/gtest.h>

#include "career_fixture.h"
#include "data/catalogs/market.h"
#include "data/characters/character_aspect.h"
#include "data/league/gamer_match_results.h"
#include "data/league/mails.h"
#include "league/careers/gamer_bios.h"

using namespace DB;

// Runs the gamer progression service over small hand-made rosters and reads the result back from
// the contract, gamer, biography, profile and mail tables. The club is team 1, team 2 belongs to
// the computer, and team 0 on a contract stands for a free agent. The season change test covers
// the whole chain from ageing to refilling a lane, and the others isolate one step or one figure.
// Contract rows are held by pointer across the service calls, because a replacement rewrites the
// gamer id in the same row.
class GamerCareersTest : public CareerTest {
  protected:
    void SetUp() override {
        CareerTest::SetUp();
        club->teamId = 1;
        addTeam(1);
        addTeam(2);
    }

    static void addMail(int gamerId, const char* condition) {
        auto mail = std::make_shared<Ckyn_mail_data>();
        mail->id_gamer = gamerId;
        mail->condition_type = DbString(condition);
        DAO::kyn_mail_data->save(mail, true);
    }

    league::CEOGamerProgression& careersService() {
        return league::CEOGamerProgression::Instance();
    }
};

// One season change is run twice on a rebuilt world, with only the salary of the club's released
// gamer changed. That salary decides whether the club signs another free agent or takes its own
// gamer back.
TEST_F(GamerCareersTest, SeasonChangeAgesReplacesRetiringGamersAndRefillsTheClub) {
    struct Case {
        float releasedSalary;
        int signedGamer;
    };
    // The season change makes draws that are not scripted here, so the seed keeps runs repeatable
    // and drawn contract lengths are checked as ranges.
    engine::Random::seed(7);
    // The club's gamer 15 (lane 5) runs out of contract; free agents 31 and 32 play lane 5.
    for (const Case& c : {Case{300, 32}, Case{50, 15}}) {
        SCOPED_TRACE(c.signedGamer);
        // Emptying the tables drops the previous case's gamers and contracts, so the content and
        // both teams have to be set up again.
        DAO::createEmpty();
        load(balanceText());
        addTeam(1);
        addTeam(2);
        for (int lane = 1; lane <= 4; ++lane)
            addCareerGamer(10 + lane, 1, 20, 30, 2, lane);
        addCareerGamer(15, 1, 20, 30, 1, 5, c.releasedSalary);
        addCareerGamer(31, 0, 20, 30, 0, 5, 500);
        addCareerGamer(32, 0, 20, 30, 0, 5, 100);
        // The cheapest free agent of all, but of lane 3: he must stay free, which shows that
        // position is matched before salary is compared.
        addCareerGamer(33, 0, 20, 30, 0, 3, 10);
        // Computer gamer 21 turns 33, his retirement age, as his contract runs out.
        auto retiring = addCareerGamer(21, 2, 32, 33, 1, 1);
        // Same expiring contract as gamer 21 but far from retirement, so he is renewed and not
        // replaced.
        auto renewed = addCareerGamer(22, 2, 25, 33, 1, 2);
        auto result = std::make_shared<Ckyn_gamer_match_result>();
        result->idGamer = 21;
        DAO::kyn_gamer_match_result->save(result, true);
        auto aspect = std::make_shared<CCharacter_Aspect>();
        aspect->id = 21;
        DAO::Character_Aspect->save(aspect, true);
        addMail(21, "MOOD");
        addMail(21, "NO_EVENT");  // a sponsor-event mail: 21 is a sponsor id here
        // A staff biography above every gamer id: the replacement must not take its id.
        addBio(600, 40, "coach");

        auto* service =
            engine::GameObject::create("Careers")->addComponent<league::CEOGamerProgression>();
        service->UpdateAfterSeason();

        // Ageing reaches staff as well as gamers, and the unchanged nick shows that the
        // replacement did not overwrite this biography.
        EXPECT_EQ(DAO::Character_Bio->getByid(600)->age, 41);
        EXPECT_EQ(DAO::Character_Bio->getByid(600)->Nick, "coach");
        EXPECT_EQ(DAO::Character_Bio->getByid(11)->age, 21);

        // The contract row survives the replacement and now names the newcomer, so the new id is
        // read from the pointer taken before the update.
        int newId = retiring->id_gamer;
        EXPECT_NE(newId, 21);
        EXPECT_GT(newId, 600);
        EXPECT_EQ(DAO::kyn_team_member->getByid_gamer(newId), retiring);
        EXPECT_EQ(retiring->id_team, 2);
        EXPECT_GE(retiring->years, 1);
        EXPECT_LE(retiring->years, 3);
        auto newGamer = DAO::Gamer_Data_Ceo->getByid(newId);
        ASSERT_TRUE(newGamer);
        EXPECT_EQ(newGamer->current_position, 1);
        EXPECT_EQ(newGamer->Mood_State, "Normal");
        auto newBio = DAO::Character_Bio->getByid(newId);
        ASSERT_TRUE(newBio);
        // The biography and the retirement age must agree, or the newcomer would start past his
        // own retirement.
        EXPECT_LE(newBio->age, newGamer->retiring_age);
        EXPECT_TRUE(DAO::kyn_profile->getByid(newId));
        // The retired gamer's own rows must go with him, along with his match results, his mood
        // mail and his photo. The sponsor mail that shares his number stays.
        EXPECT_FALSE(DAO::Gamer_Data_Ceo->getByid(21));
        EXPECT_FALSE(DAO::Character_Bio->getByid(21));
        EXPECT_FALSE(DAO::kyn_profile->getByid(21));
        EXPECT_FALSE(DAO::Character_Aspect->getByid(21));
        EXPECT_TRUE(DAO::kyn_gamer_match_result->fillByidGamer(21).empty());
        ASSERT_EQ(DAO::kyn_mail_data->fillByid_gamer(21).size(), 1u);
        EXPECT_EQ(DAO::kyn_mail_data->fillByid_gamer(21)[0]->condition_type, "NO_EVENT");
        EXPECT_NE(std::find(careers->photosDeleted.begin(), careers->photosDeleted.end(), 21),
                  careers->photosDeleted.end());

        EXPECT_GE(renewed->years, 1);
        EXPECT_LE(renewed->years, 3);
        EXPECT_EQ(renewed->id_gamer, 22);

        // The club's lane 5 goes to the cheapest free agent of that natural position.
        auto signedContract = DAO::kyn_team_member->getByid_gamer(c.signedGamer);
        EXPECT_EQ(signedContract->id_team, 1);
        EXPECT_EQ(signedContract->years, 2);
        EXPECT_EQ(signedContract->role, "STARTER");
        // Release sets this flag, so signing gamer 15 back in the second case has to clear it
        // again.
        EXPECT_FALSE(signedContract->is_retired);
        EXPECT_EQ(DAO::Gamer_Data_Ceo->getByid(c.signedGamer)->current_position, 5);
        EXPECT_TRUE(DAO::Gamer_Data_Ceo->getByid(c.signedGamer)->progression_known);
        EXPECT_EQ(DAO::kyn_team_member->getByid_gamer(33)->id_team, 0);
        // Only in the first case does gamer 15 stay released; in the second his row is the signed
        // contract checked above.
        if (c.signedGamer != 15) {
            auto released = DAO::kyn_team_member->getByid_gamer(15);
            EXPECT_EQ(released->id_team, 0);
            EXPECT_TRUE(released->is_retired);
        }
        auto fire = DAO::Gamer_Market_Transfers->fillByid_gamer(15);
        // The firing is recorded in both cases, and signing him back adds no second transfer row
        // under his id.
        ASSERT_EQ(fire.size(), 1u);
        EXPECT_EQ(fire[0]->transfer_type, "Fire");
        EXPECT_EQ(fire[0]->team1, 1);
    }
}

// Both gamers are flagged as retiring at the same age, so the remaining contract years alone
// separate them: one year is replaced, two years stay.
TEST_F(GamerCareersTest, PreSeasonReplacesOnlyRetiringClubGamersInTheirLastYear) {
    auto lastYear = addCareerGamer(11, 1, 30, 30, 1, 1);
    auto twoYears = addCareerGamer(12, 1, 30, 30, 2, 2);
    DAO::Gamer_Data_Ceo->getByid(11)->is_retiring = true;
    DAO::Gamer_Data_Ceo->getByid(12)->is_retiring = true;
    careersService().removeMyRetiringGamersInPreseason();
    EXPECT_NE(lastYear->id_gamer, 11);
    EXPECT_EQ(lastYear->id_team, 0);  // the replacement starts as a free agent
    EXPECT_EQ(twoYears->id_gamer, 12);
    // The list must hold gamer 11 alone, so the gamer who stays is not reported as having left the
    // house.
    EXPECT_EQ(careers->leftHouse, std::vector<int>{11});
}

TEST_F(GamerCareersTest, ProgressionDrawByContract) {
    struct Case {
        int team;  // -1: no contract
        int draw;
        league::GamerProgressionType expected;
    };
    addTeam(3);
    // Without a team, 69 is bronze and 70 silver, and even 100 gives no gold. A contract with team
    // 0 counts as having no team. With a real team, 84 is still silver and 85 is the first golden
    // draw.
    for (const Case& c : {Case{-1, 69, league::GamerProgressionType::BRONZE},
                          Case{-1, 70, league::GamerProgressionType::SILVER},
                          Case{0, 100, league::GamerProgressionType::SILVER},
                          Case{3, 49, league::GamerProgressionType::BRONZE},
                          Case{3, 84, league::GamerProgressionType::SILVER},
                          Case{3, 85, league::GamerProgressionType::GOLDEN}}) {
        CGamer_Data_Ceo gamer;
        // The sums give a different id per case, from 952 to 1000, so a contract saved by one case
        // is not found by another.
        gamer.id = 900 + c.draw + c.team;
        if (c.team >= 0) addGamer(gamer.id.get(), c.team);
        random->pushInt(c.draw);
        EXPECT_EQ(careersService().getRandomProgression(gamer), c.expected)
            << c.team << " " << c.draw;
    }
}

TEST_F(GamerCareersTest, MultiplierFinalLevelAndDiscoveryPrice) {
    addCareerGamer(11, 1, 31, 33, 1, 1);
    auto gamer = DAO::Gamer_Data_Ceo->getByid(11);
    gamer->gamer_progression = DbString("SILVER");
    EXPECT_FLOAT_EQ(league::CEOGamerProgression::getProgressionExpMultiplier(*gamer), 1.2f);
    gamer->is_retiring = true;
    // Retiring halves the silver multiplier of a gamer under contract, 1.2 to 0.6.
    EXPECT_FLOAT_EQ(league::CEOGamerProgression::getProgressionExpMultiplier(*gamer), 0.6f);
    CGamer_Data_Ceo noContract;
    noContract.is_retiring = true;
    noContract.gamer_progression = DbString("GOLDEN");
    // Without a contract the retiring flag takes nothing off: golden keeps its full 1.5.
    EXPECT_FLOAT_EQ(league::CEOGamerProgression::getProgressionExpMultiplier(noContract), 1.5f);

    // 50 + trunc(0.6 x 11 x (33 - 31) x 20 / 400) = 50 + 0; a young golden gamer is capped.
    EXPECT_EQ(careersService().calculeGamerFinalAverage(*gamer), 50);
    // With the flag off the golden multiplier counts in full. If the factors 11 and 20 of the sum
    // above hold, 1.5 x 11 x (33 - 17) x 20 / 400 = 13.2, and 95 + 13 = 108 is cut to 100.
    gamer->is_retiring = false;
    gamer->gamer_progression = DbString("GOLDEN");
    gamer->Skill1 = gamer->Skill2 = gamer->Skill3 = gamer->Skill4 = 95;
    DAO::Character_Bio->getByid(11)->age = 17;
    EXPECT_EQ(careersService().calculeGamerFinalAverage(*gamer), 100);

    // Only the tier changes between the rounds, so the price follows from it and not from the
    // gamer's skills, age or progression.
    for (auto [tier, price] : {std::pair{"LowTier", 500}, std::pair{"MidTier", 1500},
                               std::pair{"TopTier", 4000}, std::pair{"Legend", 2000}}) {
        gamer->Gamer_tier = DbString(tier);
        EXPECT_EQ(league::CEOGamerProgression::calculeDiscoverProgressionPrice(*gamer), price)
            << tier;
    }
}

TEST_F(GamerCareersTest, ProgressionTextsWithoutAndWithKnowledge) {
    setTexts({{"_ui_ceo_unknown_progression_title", "Unknown"},
              {"_ui_ceo_golden_progression_title", "Golden"},
              {"_ui_ceo_bronze_progression_desc", "Slow"}});
    EXPECT_EQ(league::CEOGamerProgression::getProgressionTitle(league::GamerProgressionType::GOLDEN,
                                                               false),
              "Unknown");
    EXPECT_EQ(league::CEOGamerProgression::getProgressionTitle(league::GamerProgressionType::GOLDEN,
                                                               true),
              "Golden");
    EXPECT_EQ(
        league::CEOGamerProgression::getProgressionDesc(league::GamerProgressionType::BRONZE, true),
        "Slow");
    // A value without a text of its own gives fixed words. The capitals tell this fallback from
    // the loaded text "Unknown", which is used when the progression is not known.
    EXPECT_EQ(league::CEOGamerProgression::getProgressionTitle(
                  static_cast<league::GamerProgressionType>(7), true),
              "UNKNOWN");
    EXPECT_EQ(league::CEOGamerProgression::getProgressionDesc(
                  static_cast<league::GamerProgressionType>(7), true),
              "UNKNOWN_DESC");
}

TEST_F(GamerCareersTest, AGamerWithoutABiographyGetsOneOnHisFirstProfileLookupOnly) {
    // Installs the real biography service behind the port, since the lookup is expected to create
    // the biography through it.
    standIn<GamerBioPort>(std::make_shared<league::GamerBios>());
    addGamer(40, 1);
    // Lowers the upper bound of the drawn age from 24 to 20, so the retirement limit is put to
    // use.
    DAO::Gamer_Data_Ceo->getByid(40)->retiring_age = 20;
    // Capturing starts before the first lookup, so that the count below covers both lookups.
    engine::LogCapture log;
    ASSERT_TRUE(Ckyn_profileDAO::getProfileFromGamer(40));
    auto bio = DAO::Character_Bio->getByid(40);
    ASSERT_TRUE(bio);
    // A new gamer's age (17 to 24), never past his retirement age.
    EXPECT_GE(bio->age, 17);
    EXPECT_LE(bio->age, 20);
    ASSERT_TRUE(Ckyn_profileDAO::getProfileFromGamer(40));
    // The same pointer proves that the second lookup reused the biography; an equal age alone
    // would not.
    EXPECT_EQ(DAO::Character_Bio->getByid(40), bio);
    size_t missingBio = 0;
    for (const auto& line : log.lines())
        missingBio += line.text == "ESTOY INTENTANDO CREAR UN CHARACTER CON ID: 40";
    EXPECT_EQ(missingBio, 1u);
    EXPECT_FALSE(log.containsPart("NOT BUILT"));
}
