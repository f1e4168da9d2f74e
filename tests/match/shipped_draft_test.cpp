// The shipped hero catalogue is deep enough for a whole draft: six bans and ten picks never
// leave a gamer without a hero of his position.

#include "data/shipped_content.h"
#include "match/match_fixture.h"

namespace {

class ShippedDraftTest : public ShippedContent<MatchTest> {};

TEST_F(ShippedDraftTest, EveryAutomaticDraftGivesEachGamerAHeroOfHisPosition) {
    for (int team : {9001, 9002}) {
        addTeam(team);
        for (int position = 1; position <= 5; ++position)
            addGamer(team * 10 + position, team, 50 + position, position, position);
    }
    auto fixture = addMatch(-1, 9001, 9002, 5);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::setSource(std::make_unique<engine::SeededRandomSource>(seed));
        // The fixture is shared by all seeds, so the winner of the previous match is wiped to make
        // it unplayed again.
        fixture->idTeamWinner = 0;
        match::KYNMatchSimulator::matchData =
            std::make_shared<match::CEOMatchData>(fixture, match::CEOMatchType::LEAGUE_MATCH);
        engine::LogCapture log;
        auto result = simulator->SimulateAllMatch();
        EXPECT_GE(result.rounds.size(), 2u);
        // This message marks the fallback to a hero of another position. It covers both teams,
        // while the loop below looks at team 9001 alone.
        EXPECT_FALSE(log.containsPart("any free hero is picked"));
        for (int position = 1; position <= 5; ++position) {
            auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(90010 + position);
            auto hero = DB::DAO::Ceo_List_Heroes->getByid(gamer->last_selected_hero);
            ASSERT_TRUE(hero);
            EXPECT_EQ(DB::CCeo_List_HeroesDAO::getHeroPosition(*hero), position);
            // Cleared so that the next seed cannot pass on a hero left over from this one.
            gamer->last_selected_hero = 0;
        }
    }
}

}  // namespace
