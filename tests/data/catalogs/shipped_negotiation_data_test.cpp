#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/catalogs/gamer_data.h"
#include "data/catalogs/recruit_balance.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "data/club/salaries.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

// The shipped salary lists cover every level, and the shipped negotiation values make a
// contract winnable but not free.
namespace DB {
namespace {

class ShippedNegotiationData : public ::testing::Test {
  protected:
    // The shipped texts, loaded anew for each test (the test runner empties the hub between
    // tests).
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        engine::Resources::setRoot({});
        DAO::loadDefaultEst();
    }
};

TEST_F(ShippedNegotiationData, GamerBandsCoverEveryLevelInOrder) {
    int previousId = 0;
    int previousSalary = 0;
    for (int level = 0; level <= 100; ++level) {
        auto band = CCeo_List_Player_SalariesDAO::GetSalaryRange(level);
        ASSERT_TRUE(band) << "level " << level;
        EXPECT_LT(band->min_level, band->max_level) << "band " << band->id;
        EXPECT_GE(band->id, previousId) << "level " << level;
        int salary = static_cast<int>(band->salaryAt(level));
        EXPECT_GE(salary, previousSalary) << "level " << level;
        EXPECT_LE(band->min_clausula, band->max_clausula) << "band " << band->id;
        previousId = band->id;
        previousSalary = salary;
    }
}

TEST_F(ShippedNegotiationData, StaffBandsCoverEveryQuality) {
    for (const char* type : {"Coach", "Marketing", "Shrink"}) {
        auto rows = DAO::Ceo_List_Staff_Salaries->fillByempleado(type);
        for (int quality = 0; quality <= 100; ++quality) {
            bool held = false;
            for (const auto& row : rows) {
                if (row->min_level <= quality && quality <= row->max_level) {
                    EXPECT_LT(row->min_level, row->max_level) << type << " row " << row->id;
                    held = true;
                    break;
                }
            }
            EXPECT_TRUE(held) << type << " quality " << quality;
        }
    }
    for (int level = 0; level <= 100; ++level)
        EXPECT_TRUE(CCeo_List_Staff_AverageDAO::GetByLevel(static_cast<float>(level))) << level;
}

TEST_F(ShippedNegotiationData, EveryRecruitKeyIsPresentAndSane) {
    const auto& b = *DAO::Ceo_GameBalance_Recruit;
    for (const auto* field : b.namedRows())
        EXPECT_TRUE(*field) << field->key();
    EXPECT_LT(b.gb_negotiation_counteroffer_percentage.value(), 0);
    for (float fraction : {b.gb_negotiation_points_salary_full_points.value(),
                           b.gb_negotiation_points_clause_full_points.value()}) {
        EXPECT_GT(fraction, 0);
        EXPECT_LT(fraction, 1);
    }
    EXPECT_GT(b.gb_gamer_renegotiate_time_to_go.value(), 0);
    EXPECT_LE(b.gb_gamer_renegotiate_improve_salary_percentaje_min.value(),
              b.gb_gamer_renegotiate_improve_salary_percentaje_max.value());
}

TEST_F(ShippedNegotiationData, ARebuiltClubKeepsItsOwnGamersUnderEveryBronzeOffer) {
    // The new club's creation recomputes its five gamers' contracts at their skill mean less
    // 42; after the first month's practice that mean stays below 72, so each asks at most the
    // dearest salary of level 29, random factor included. None of the free agents is cheaper, so
    // a budget below that would leave the creation with no roster it can finish.
    auto band = CCeo_List_Player_SalariesDAO::GetSalaryRange(29);
    ASSERT_TRUE(band);
    const float ownTeam = 5 * band->salaryAt(29) * 1.05f;
    const float share =
        DAO::Ceo_GameBalance_Recruit->gb_New_Team_Recruit_Sponsor_Percentage.value();
    int offers = 0;
    for (const auto& sponsor : *DAO::Ceo_List_Sponsors->fill()) {
        if (sponsor->unlock_at_league.str() != "LeagueBronze") continue;
        if (sponsor->id_objective == 3) continue;  // the creation offers objectives 1, 2 and 4
        auto objective = DAO::Ceo_List_Sponsors_Objectives->getByid(sponsor->id_objective);
        ASSERT_TRUE(objective) << "sponsor " << sponsor->id;
        const float budget = std::trunc(static_cast<float>(sponsor->seasson_money) *
                                        objective->bonus_multiplier * share);
        EXPECT_GE(budget, ownTeam) << "sponsor " << sponsor->id;
        ++offers;
    }
    EXPECT_GE(offers, 3);
}

TEST_F(ShippedNegotiationData, ANegotiationIsWinnableButNotFree) {
    // A gamer of 70 and a team whose only starter is 70, both in Gold.
    DAO::loadDinData(
        "###Gamer_Data_Ceo\nid\tSkill1\tSkill2\tSkill3\tSkill4\tcurrent_position\t\n"
        "1\t70\t70\t70\t70\t1\t\n2\t70\t70\t70\t70\t1\t\n\n"
        "###Character_Bio\nid\tage\t\n1\t22\t\n2\t24\t\n\n"
        "###kyn_team_data\nid\tcurrent_division\t\n1\tLeagueGold\t\n2\tLeagueGold\t\n\n"
        "###kyn_team_member\nid\tid_gamer\tid_team\t\n1\t1\t1\t\n2\t2\t2\t\n\n");
    const auto& gamer = *DAO::Gamer_Data_Ceo->getByid(1);
    const auto& team = *DAO::kyn_team_data->getByid(2);
    using Recruit = CCeo_GameBalance_RecruitDAO;

    auto respond = [&](const ContractInfo& offer) {
        auto asking = Recruit::CalculateAskingContract(gamer, 1.0f, 70.0f);
        return Recruit::CalculateContractNegotiationResponse(gamer, 1.0f, team, asking, offer)
            .negotiationReaction;
    };
    auto asking = Recruit::CalculateAskingContract(gamer, 1.0f, 70.0f);
    ASSERT_GT(asking->salary, 0);

    ContractInfo full = *asking;
    full.salary = asking->negotiatedSalary;
    EXPECT_EQ(respond(full), NegotiationReactionType::ACCEPTED);

    ContractInfo empty = full;
    empty.salary = 0;
    EXPECT_NE(respond(empty), NegotiationReactionType::ACCEPTED);

    // Following the counter-offers of a screen that starts from nothing ends in a deal.
    auto running = Recruit::CalculateAskingContract(gamer, 1.0f, 70.0f);
    ContractInfo offer = *running;
    offer.salary = 0;
    NegotiationReactionType reaction = NegotiationReactionType::TOTALLY_REJECTED;
    for (int round = 0; round < 5 && reaction != NegotiationReactionType::ACCEPTED; ++round) {
        reaction = Recruit::CalculateContractNegotiationResponse(gamer, 1.0f, team, running, offer)
                       .negotiationReaction;
        offer.salary = running->negotiatedSalary;
        offer.clause = running->clause;
    }
    EXPECT_EQ(reaction, NegotiationReactionType::ACCEPTED);
    EXPECT_LT(running->negotiatedSalary, running->salary);
}

TEST_F(ShippedNegotiationData, NearbyGamersAreWinnableButNeverFree) {
    // A team of level 70 in Gold; gamers from four bands below it to three above, as free
    // agents and as players of a higher (Challenger) or lower (Silver) division.
    DAO::loadDinData(
        "###Gamer_Data_Ceo\nid\tSkill1\tSkill2\tSkill3\tSkill4\tcurrent_position\t\n"
        "100\t70\t70\t70\t70\t1\t\n"
        "101\t52\t52\t52\t52\t1\t\n102\t57\t57\t57\t57\t1\t\n"
        "103\t62\t62\t62\t62\t1\t\n104\t67\t67\t67\t67\t1\t\n"
        "105\t72\t72\t72\t72\t1\t\n106\t77\t77\t77\t77\t1\t\n"
        "107\t82\t82\t82\t82\t1\t\n108\t87\t87\t87\t87\t1\t\n"
        "109\t72\t72\t72\t72\t1\t\n110\t52\t52\t52\t52\t1\t\n\n"
        "###kyn_team_data\nid\tcurrent_division\t\n"
        "100\tLeagueGold\t\n101\tLeagueChallenger\t\n102\tLeagueSilver\t\n\n"
        "###kyn_team_member\nid\tid_gamer\tid_team\t\n"
        "100\t100\t100\t\n101\t109\t101\t\n102\t110\t102\t\n\n");
    const auto& team = *DAO::kyn_team_data->getByid(100);
    using Recruit = CCeo_GameBalance_RecruitDAO;

    for (int gamerId = 101; gamerId <= 110; ++gamerId) {
        const auto& gamer = *DAO::Gamer_Data_Ceo->getByid(gamerId);
        auto respond = [&](int salary) {
            auto asking = Recruit::CalculateAskingContract(gamer, 1.0f, 70.0f);
            ContractInfo offer = *asking;
            offer.salary = salary < 0 ? asking->salary : salary;
            return Recruit::CalculateContractNegotiationResponse(gamer, 1.0f, team, asking, offer)
                .negotiationReaction;
        };
        // Everything he asks for is a deal; the same terms without pay are not.
        EXPECT_EQ(respond(-1), NegotiationReactionType::ACCEPTED) << "gamer " << gamerId;
        EXPECT_NE(respond(0), NegotiationReactionType::ACCEPTED) << "gamer " << gamerId;
    }
}

}  // namespace
}  // namespace DB
