/*
 * Signs sponsor contracts on a club team and checks the money they promise and the money that
 * reaches the ledger. SetUp loads a small catalogue of sponsors, objectives, fame levels and
 * balance values. A test then signs through the team, changes the stored contract, the followers
 * or the league table, and asks the team for amounts. Payments are read back from the finances
 * ledger, and several of them stay at nothing until a story block is unlocked, so the order of
 * unlocking and paying matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "club/club_ledger_fixture.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "data/club/finances.h"
#include "data/club/sponsor_state.h"
#include "data/hub/dao.h"

namespace {

// Sponsors 1 and 2 and objectives 1 (third place or better, money x1.5) and 3 (the fallback).
class SponsorIncomeTest : public ClubLedgerTest {
  protected:
    void SetUp() override {
        ClubLedgerTest::SetUp();
        // Season 2 is the current one: contracts signed with season -1 take it, and rankClub
        // writes its league under edition 2 to match.
        sheet("ceo_current_season")->Value = 2;
        load(tableSection("Ceo_List_Sponsors",
                          {"id", "seasson_money", "id_objective", "objective_money",
                           "seasson_events", "bonus_win_match", "bonus_ratio",
                           "win_percentage_required", "secondary_multiplier"},
                          {{"1", "10000", "1", "5000", "4", "300", "2000", "60", "0.5"},
                           {"2", "8000", "3", "1000", "2", "200", "1000", "50", "0.25"}}) +
             tableSection("Ceo_List_Sponsors_Objectives", {"id", "min_pos", "bonus_multiplier"},
                          {{"1", "3", "1.5"}, {"3", "6", "1"}}) +
             tableSection("Ceo_List_Fame_Levels",
                          {"id", "Followers_Min", "Followers_Max", "sponsor_money_mult"},
                          {{"local", "100", "999", "1.5"}}) +
             tableSection("Ceo_GameBalance_Match", {"id", "value"},
                          {{"gb_reward_win_match_no_sponsor", "250.9"}}) +
             tableSection("Ceo_GameBalance", {"id", "value"},
                          {{"gb_hype_max_bolitas", "5"}, {"gb_hype_bolitas_coeficiente", "1"}}) +
             tableSection("Ceo_List_HousesTeams", {"id", "Max_Followers"}, {{"1", "local"}}));
        // Starts from zero so that GetMoney later equals just what the test itself booked.
        setMoney(0);
    }
    static DB::CCeo_List_SponsorsPtr sponsor(int id) {
        return DB::DAO::Ceo_List_Sponsors->getByid(id);
    }
    static DB::CCeo_List_Sponsors_ObjectivesPtr objective(int id) {
        return DB::DAO::Ceo_List_Sponsors_Objectives->getByid(id);
    }
    // Returns the stored rows, not copies: a test that writes through one of these pointers
    // changes the contract the team reads next. isMain is 1 for the main sponsor and 0 for the
    // secondary one.
    static std::vector<DB::CCeo_Sponsor_StatePtr> active(int isMain) {
        std::vector<DB::CCeo_Sponsor_StatePtr> out;
        for (const auto& row : DB::DAO::Ceo_Sponsor_State->fillByactive(1))
            if (row->is_main_sponsor == isMain) out.push_back(row);
        return out;
    }
    // The club's standings in this season's Gold league: `place` of four, or absent (0).
    // The club at that place of a four-team table after `played` games each.
    static void rankClub(int place, int played = 1) {
        std::vector<std::vector<std::string>> rows;
        int team = 2;
        for (int at = 1; at <= 4; ++at) {
            // The club has id 1 and the rivals take 2 upwards in order. Place 3 gives the ids 2,
            // 3, 1, 4; place 0 matches no row, so the ids are 2, 3, 4, 5 and the club is off the
            // table.
            int id = at == place ? 1 : team++;
            rows.push_back({std::to_string(at), "1", std::to_string(id), std::to_string(100 - at),
                            std::to_string(played)});
        }
        load(tableSection("kyn_league_data", {"id", "type", "edition", "conference", "groupp"},
                          {{"1", "LeagueGold", "2", "Global", "1"}}) +
             tableSection("kyn_league_team",
                          {"id", "idLeague", "idTeam", "ranking_score", "games_played"}, rows));
    }
    float booked(club::FinancesType type) {
        return finances->GetResume(-1, 1000, type, club::FinancesEntrySign::None);
    }
};

// Season -1 stands for the current season, so the last secondary contract is stored with season 2,
// while the explicit 1 of the second main contract is kept.
TEST_F(SponsorIncomeTest, SigningKeepsOneActiveContractOfEachKind) {
    team->SetMainSponsor(sponsor(1), objective(1), -1);
    team->SetMainSponsor(sponsor(2), objective(3), 1);
    team->SetSecondarySponsor(sponsor(1), -1);
    EXPECT_TRUE(team->SetSecondarySponsor(sponsor(2), -1));

    auto main = active(1);
    ASSERT_EQ(main.size(), 1u);
    EXPECT_EQ(main[0]->id_sponsor, 2);
    EXPECT_EQ(main[0]->season, 1);
    auto secondary = active(0);
    ASSERT_EQ(secondary.size(), 1u);
    EXPECT_EQ(secondary[0]->id_sponsor, 2);
    EXPECT_EQ(secondary[0]->season, 2);
    // All four signings are still stored: a replaced contract loses its active mark but its row is
    // not deleted.
    EXPECT_EQ(DB::DAO::Ceo_Sponsor_State->fill()->size(), 4u);
}

TEST_F(SponsorIncomeTest, ANewContractTakesItsTermsFromTheCatalogueBeforeItIsActive) {
    team->SetMainSponsor(sponsor(1), objective(1), -1);
    // The vector is a temporary, but the reference stays usable because the table goes on holding
    // the row.
    const auto& main = *active(1)[0];
    EXPECT_EQ(main.season, 2);
    EXPECT_EQ(main.contract_years, 1);
    EXPECT_FLOAT_EQ(main.team_relation, 50);
    EXPECT_EQ(main.events_created, 4);
    EXPECT_EQ(main.objective, 1);
    EXPECT_EQ(main.bonus_winrate, 2000);
    EXPECT_EQ(main.bonus_main_objective, 7500);  // 5000 x objective 1.5
    EXPECT_EQ(main.season_money, 15000);         // 10000 x objective 1.5

    team->SetSecondarySponsor(sponsor(2), -1);
    const auto& secondary = *active(0)[0];
    // Secondary terms are scaled by the sponsor's secondary_multiplier instead of an objective:
    // 8000 x 0.25 = 2000, and below 1000 x 0.25 = 250. The objective stays 0.
    EXPECT_EQ(secondary.season_money, 2000);
    EXPECT_EQ(secondary.bonus_winrate, 250);
    EXPECT_EQ(secondary.objective, 0);
}

// Relation 80 gives a factor of 1.2, 50 gives 1 and 20 gives 0.8. The low factor cuts the season
// money only: at relation 20 the season gives 0.8 x 1.5 x 10000 = 12000, while the objective still
// gives 1.5 x 5000 x 1.5 = 11250.
TEST_F(SponsorIncomeTest, AnActiveSponsorsMoneyFollowsTheRelationAndTheFame) {
    team->SetMainSponsor(sponsor(1), objective(1), -1);
    struct Case {
        float relation;
        int followers;
        float season, objectiveMoney;
    };
    // Fame "local" multiplies by 1.5; below every level the fame factor is 1.
    for (const Case& c : {Case{80, 500, 1.2f * 1.5f * 10000, 1.2f * 1.5f * 5000 * 1.5f},
                          Case{50, 500, 1.5f * 10000, 1.5f * 5000 * 1.5f},
                          Case{20, 500, 0.8f * 1.5f * 10000, 1.5f * 5000 * 1.5f},
                          Case{50, 5, 10000, 5000 * 1.5f}}) {
        SCOPED_TRACE(std::to_string(c.relation) + " " + std::to_string(c.followers));
        active(1)[0]->team_relation = c.relation;
        team->TeamFollowers(c.followers);
        EXPECT_FLOAT_EQ(team->GetSponsorSeasonMoney(1, nullptr), c.season);
        // Passing an objective applies its multiplier on top, so the first case goes from 18000 to
        // 27000; with null the plain season money is returned.
        EXPECT_FLOAT_EQ(team->GetSponsorSeasonMoney(1, objective(1)), c.season * 1.5f);
        EXPECT_EQ(team->GetSponsorObjectiveAccomplishedMoney(1),
                  static_cast<int>(c.objectiveMoney));
    }
}

// The fraction is cut, not rounded: 2 of 3 is 66.67 and gives 66. No games played must give 0
// instead of dividing by zero. The contract is never saved, so the rate depends only on the row
// passed in.
TEST_F(SponsorIncomeTest, TheWinRateIsAWholePercentOfThePlayedGames) {
    struct Case {
        int won, played, rate;
    };
    for (const Case& c : {Case{2, 3, 66}, Case{0, 0, 0}, Case{3, 3, 100}}) {
        DB::CCeo_Sponsor_State state;
        state.games_winned = c.won;
        state.games_played = c.played;
        EXPECT_EQ(team->GetSponsorWinrate(state), c.rate) << c.won << "/" << c.played;
    }
}

TEST_F(SponsorIncomeTest, TheObjectiveIsMetAtOrAboveItsPlaceAndNeverOffTheTable) {
    team->SetMainSponsor(sponsor(1), objective(1), -1);
    struct Case {
        int place;
        bool met;
        int played;
    };
    // Before the first game the level table's first place meets nothing.
    for (const Case& c : {Case{3, true, 1}, Case{1, true, 1}, Case{4, false, 1}, Case{0, false, 1},
                          Case{1, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.place) + " after " + std::to_string(c.played));
        rankClub(c.place, c.played);
        // The position is reported as 1 even with no games played, so it is the objective check
        // that has to refuse an unplayed table.
        EXPECT_EQ(team->GetCurrentPositionInLeague(), c.place);
        EXPECT_EQ(team->IsSponsorObjectiveRelationshipMet(), c.met);
    }
}

TEST_F(SponsorIncomeTest, WithoutAMainSponsorTheObjectiveFallsBackAndAMissingRowIsNeverMet) {
    // First place lies within the fallback objective's limit of 6, so the later false can only
    // come from deleting its row.
    rankClub(1);
    engine::LogCapture log;
    auto fallback = team->GetSponsorObjective();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->id, 3);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Active sponsor not found!!! Defaulting"));
    EXPECT_TRUE(team->IsSponsorObjectiveRelationshipMet());
    DB::DAO::Ceo_List_Sponsors_Objectives->Delete(objective(3));
    EXPECT_FALSE(team->IsSponsorObjectiveRelationshipMet());
}

TEST_F(SponsorIncomeTest, TheWinBonusIsTheFixedRewardBeforeSponsorsAndTheMainSponsorsAfter) {
    // Nothing is paid until the hype preset is unlocked.
    team->SponsorPayWinPartido();
    EXPECT_FLOAT_EQ(booked(club::FinancesType::Bonus), 0);
    EXPECT_TRUE(finances->GetAllBalance().empty());

    unlock("HUD_PRESSET_HYPE");
    team->SponsorPayWinPartido();
    // The balance value 250.9 is paid as a whole number, 250.
    EXPECT_FLOAT_EQ(booked(club::FinancesType::Bonus), 250);
    EXPECT_EQ(finances->lastGameVictoryBonus, 250);

    // The hype block is listed again beside SPONSORS, so that gate stays open and the bonus of 0
    // comes from having sponsors unlocked with no main contract signed.
    load(tableSection("Ceo_HistoryBlocks", {"id", "id_block"},
                      {{"1", "HUD_PRESSET_HYPE"}, {"2", "SPONSORS"}}));
    EXPECT_EQ(team->calculeBonusWinMatch(), 0);
    team->SponsorPayWinPartido();
    // A win without a bonus still overwrites the last victory bonus, while the money stays at the
    // 250 paid by the earlier win.
    EXPECT_EQ(finances->lastGameVictoryBonus, 0);
    EXPECT_FLOAT_EQ(data->GetMoney(), 250);

    team->SetMainSponsor(sponsor(1), objective(1), -1);
    // The win bonus is the sponsor's 300 as listed; the objective's 1.5 does not scale it.
    EXPECT_EQ(team->calculeBonusWinMatch(), 300);
}

TEST_F(SponsorIncomeTest, HypeMoneyScalesWithTheHypeLevel) {
    unlock("HUD_PRESSET_HYPE");
    team->SetFollowersHype(0);
    EXPECT_EQ(team->calculeMoneyHypeMatch(), 0);
    team->SetFollowersHype(500);  // the top level of five hype balls
    // At the top level, with a coefficient of 1, the amount is the whole part of the 250.9 match
    // reward.
    EXPECT_EQ(team->calculeMoneyHypeMatch(), 250);
    team->hypePayPartido();
    EXPECT_FLOAT_EQ(booked(club::FinancesType::Bonus), 250);
}

TEST_F(SponsorIncomeTest, TheSeasonEndPaysTheWinRateAndObjectiveBonusesThroughTheSalariesGate) {
    team->SetMainSponsor(sponsor(1), objective(1), -1);
    auto main = active(1)[0];
    // 6 wins in 10 games make a rate of 60, level with the percentage sponsor 1 requires, and
    // second place is within objective 1's limit of 3.
    main->games_played = 10;
    main->games_winned = 6;
    rankClub(2);
    // With salaries locked the call books nothing and must leave the contract payable, because the
    // same call pays in full once the block is unlocked.
    team->CheckSponsorsSeasonEnd();
    EXPECT_TRUE(finances->GetAllBalance().empty());

    unlock("SALARIES");
    team->CheckSponsorsSeasonEnd();
    std::vector<std::pair<std::string, float>> rows;
    for (const auto& row : finances->GetAllBalance()) {
        EXPECT_EQ(row->related_id.str(), "1");
        rows.emplace_back(row->type.str(), row->amount);
    }
    // The order counts: the win-rate bonus is booked first, then the objective bonus of 5000 x 1.5
    // = 7500.
    EXPECT_EQ(rows,
              (std::vector<std::pair<std::string, float>>{{"Sponsor", 4000}, {"Sponsor", 7500}}));
}

}  // namespace
