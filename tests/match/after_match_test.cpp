// The hand-over of a finished match by its kind: what is booked, in which order, who wins, and
// the analytics event.

#include "core/analytics/my_analytics.h"
#include "data/catalogs/hero_mastery.h"
#include "data/club/team_relation.h"
#include "data/league/competitions.h"
#include "league/league_result_booking.h"
#include "match/match_fixture.h"

using core::BaseEventPtr;
using core::IAnalyticsClient;
using core::MyAnalytics;
using house::GamerStatusInfo;

namespace {

using Calls = std::vector<std::string>;

// Hands built match results to KYNMatchSimulator::updateAfterMatch and reads back what it did. The
// fixture installs an analytics client that writes event names into a vector, resultOf turns a
// list of won and lost rounds into a result, and CEOMatchData carries the kind of match. matchClub
// notes the calls made on it in order, so comparing whole lists checks both which calls came and
// their sequence. A test with several hand-overs clears that list between them, or the calls of
// the first would count for the second.
class AnalyticsRecorder : public IAnalyticsClient {
  public:
    explicit AnalyticsRecorder(std::vector<std::string>& names) : events(names) {}
    void initialize() override {}
    void designEvent(const std::string& name) override { events.push_back(name); }
    // The value is dropped, so an event sent with a number is recorded just like one sent without.
    void designEvent(const std::string& name, float) override { events.push_back(name); }
    // A reference, because the client itself is given away to MyAnalytics; the vector has to
    // outlive the events sent through it.
    std::vector<std::string>& events;
};

// A house member of the club for the friendly's training.
class MemberStandIn : public DB::ClubMember {
  public:
    // Empty like the other overrides: the friendly is judged by the member's GamerDataCEO and hero
    // mastery, not by moods or status icons.
    void ManageEvent(const BaseEventPtr&) override {}
    void changeToSpecialMoodState(MoodState, float, bool, const std::string&, bool, bool) override {
    }
    void ShowWorldStatusInfo(GamerStatusInfo) override {}
    void RemoveStatusInfo(GamerStatusInfo) override {}
};

class AfterMatchTest : public MatchTest {
  protected:
    void SetUp() override {
        MatchTest::SetUp();
        // Installed anew for every test, since googletest builds a fresh fixture object each time
        // and the client of the previous test refers to a vector that is gone.
        MyAnalytics::setClient(std::make_unique<AnalyticsRecorder>(analytics));
        // The ids win_match and lose_match are the ones the story match passes to
        // addCEOExperience.
        loadTables(tableSection("Ceo_List_Ceo_Experience", {"id", "description", "experience"},
                                {{"win_match", "", "10"}, {"lose_match", "", "2"}}));
    }

    // Fills in nothing but who won each round, so {true, false, false} is a match lost one to two.
    // The match stays null unless given; the story and the friendly pass their fixture through
    // CEOMatchData alone.
    static match::MatchCEOResult resultOf(std::initializer_list<bool> rounds,
                                          DB::Ckyn_league_match_dataPtr match = nullptr) {
        match::MatchCEOResult result;
        result.match = std::move(match);
        for (bool won : rounds) {
            auto round = std::make_shared<match::MatchRoundResult>();
            round->myTeamWin = won;
            result.rounds.push_back(round);
        }
        return result;
    }

    std::vector<std::string> analytics;
};

TEST_F(AfterMatchTest, ALeagueMatchIsBookedInOrderAndReportedWithItsResolution) {
    struct Case {
        const char* what;
        // The lists are initialised in place, so the arrays behind them live as long as the cases;
        // a list assigned later would not keep its array alive.
        std::initializer_list<bool> rounds;
        bool simulated;
        const char* event;
        // The winner is a team id: 1 is the club and 2 the rival given to nextMatch.
        int winner;
    } cases[] = {
        {"resolved at once and won",
         {true, true},
         true,
         "Match:Partido simulado:Partido Ganado",
         1},
        {"played and lost one to two",
         {true, false, false},
         false,
         "Match:Partido jugado:Partido Perdido",
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each pass starts from an empty match table, so the fixture made below is the league's
        // one match when its finished flag is checked.
        DB::DAO::kyn_league_match_data->clear();
        matchClub->calls.clear();
        analytics.clear();
        auto fixture = nextMatch(2);
        match::CEOMatchData data(fixture, match::CEOMatchType::LEAGUE_MATCH);
        match::KYNMatchSimulator::updateAfterMatch(resultOf(c.rounds, fixture), data, c.simulated);
        // The whole list is compared, so a second event would fail the test as surely as a wrong
        // name.
        EXPECT_EQ(analytics, (std::vector<std::string>{c.event}));
        EXPECT_EQ(
            matchClub->calls,
            (Calls{"saveMyMatchResult", "saveGamerMatchResults", "generateMailsAndNewsAfterMatch",
                   "updateStatusAfterMyMatch", "updateMembersRelationAfterMatch"}));
        EXPECT_EQ(fixture->idTeamWinner, c.winner);
        // Booked in its league: no match is left there.
        EXPECT_TRUE(DB::DAO::kyn_league_data->getByid(7)->finished);
        // The league row outlives the pass. Left finished, it would let the next case pass even if
        // that case booked nothing.
        DB::DAO::kyn_league_data->getByid(7)->finished = false;
    }
}

TEST_F(AfterMatchTest, TheLeagueItselfBooksTheClubsResult) {
    // Swapped in before the hand-over, so that the booking goes through the league's code and its
    // effect is seen on the fixture instead of in the call list.
    standIn<match::MatchResultPort>(
        std::make_shared<league::LeagueResultBooking>());  // the league's own booking
    auto fixture = nextMatch(2);
    match::CEOMatchData data(fixture, match::CEOMatchType::LEAGUE_MATCH);
    // Starts after the fixture is built, so the messages searched below come from the hand-over.
    engine::LogCapture log;
    match::KYNMatchSimulator::updateAfterMatch(resultOf({true, true}, fixture), data, false);
    EXPECT_FALSE(log.containsPart("NOT BUILT: KYNTournamentGenerator"));
    EXPECT_FALSE(log.containsPart("it is not booked"));
    // A winner of 0 is what an unbooked fixture keeps, as the club match further down shows.
    EXPECT_NE(fixture->idTeamWinner, 0);
}

// A single round decides here. Both results pay the hype; a win adds the sponsor's pay and
// historyMatchWon, while a loss resets the victory bonus in their place. The gamers' results are
// saved before the match, the reverse of a league match.
TEST_F(AfterMatchTest, AStoryMatchNeedsOneRoundAndPaysAndRewardsByItsResult) {
    struct Case {
        const char* what;
        std::initializer_list<bool> rounds;
        int winner;
        Calls calls;
    } cases[] = {
        {"one won round wins",
         {true},
         1,
         {"hypePayPartido", "sponsorPayWinPartido", "historyMatchWon", "addCEOExperience win_match",
          "saveGamerMatchResults", "saveMyMatchResult"}},
        {"a lost round loses",
         {false},
         2,
         {"hypePayPartido", "resetLastGameVictoryBonus", "addCEOExperience lose_match",
          "saveGamerMatchResults", "saveMyMatchResult"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        matchClub->calls.clear();
        analytics.clear();
        // Both teams have to exist before CEOMatchData is built from the fixture's team ids.
        addTeam(1), addTeam(2);
        // A practice match of the story, not saved yet.
        auto fixture = std::make_shared<DB::Ckyn_league_match_data>();
        fixture->idLeague = -1;
        fixture->idTeam1 = 1;
        fixture->idTeam2 = 2;
        match::CEOMatchData data(fixture, match::CEOMatchType::HISTORY_MATCH);
        // The result carries no match here, so the winner and the save checked below can reach the
        // fixture only through data.
        match::KYNMatchSimulator::updateAfterMatch(resultOf(c.rounds), data, false);
        EXPECT_EQ(matchClub->calls, c.calls);
        EXPECT_EQ(fixture->idTeamWinner, c.winner);
        // Compares pointers: the hand-over saves this very object, and its id is read after the
        // save.
        EXPECT_EQ(DB::DAO::kyn_league_match_data->getByid(fixture->id), fixture);
        EXPECT_EQ(analytics.size(), 1u);
    }
}

// The two kinds share one fixture. The club match comes first because it must leave the winner at
// 0 and send no event; the tournament match then starts from that untouched state.
TEST_F(AfterMatchTest, AClubMatchSavesTheGamersOnlyAndATournamentMatchMarksTheVenue) {
    auto fixture = nextMatch(2);
    match::KYNMatchSimulator::updateAfterMatch(
        resultOf({true, true}, fixture),
        match::CEOMatchData(fixture, match::CEOMatchType::CEO_MATCH), false);
    EXPECT_EQ(matchClub->calls, (Calls{"saveGamerMatchResults"}));
    EXPECT_TRUE(analytics.empty());
    EXPECT_EQ(fixture->idTeamWinner, 0);

    // Only the call list needs clearing, since the club match has just been shown to send no
    // event.
    matchClub->calls.clear();
    match::KYNMatchSimulator::updateAfterMatch(
        resultOf({false, true, true}, fixture),
        match::CEOMatchData(fixture, match::CEOMatchType::TOURNAMENT_MATCH), true);
    // A tournament match saves the match before the gamers, as a league match does, but asks for
    // no mails, status or relation updates.
    EXPECT_EQ(matchClub->calls, (Calls{"saveMyMatchResult", "saveGamerMatchResults"}));
    EXPECT_EQ(matchClub->tournamentLastMatchId, fixture->id);
    // The first round is lost and the next two won, so the event follows the match result and not
    // the opening round.
    EXPECT_EQ(analytics, (std::vector<std::string>{"Match:Partido simulado:Partido Ganado"}));
}

// Unlike the story match, a friendly brings no payment and no experience for the CEO. Its effects
// are read from the friendly's row, the relation row and the hero mastery of the member.
TEST_F(AfterMatchTest, AWonFriendlyNamesTheClubRaisesTheRelationAndTrainsTheMembers) {
    // The training value is 10 with an offset of 0, which makes 10 the exact mastery gain expected
    // at the end.
    loadTables(tableSection("Ceo_GameBalance", {"id", "value"},
                            {{"gb_relation_after_friendly_match", "1.9"},
                             {"gb_Team_Training_Heroe_up", "10"},
                             {"gb_Team_Training_Heroe_Offset", "0"},
                             {"gb_hero_exp_req_base", "100"},
                             {"gb_hero_exp_req_multiplier", "1"}}));
    addTeam(1), addTeam(2);
    auto relation = std::make_shared<DB::CCeo_Team_Relation>();
    relation->idTeam = 2;
    relation->amount = 50;
    // The test keeps its pointer to the saved row and reads the new amount through it after the
    // hand-over.
    DB::DAO::Ceo_Team_Relation->save(relation, true);
    auto friendly = std::make_shared<DB::Ckyn_friendly_match_data>();
    friendly->id_rival_team = 2;
    addGamer(11, 1, 50, 1, 1);
    MemberStandIn member;
    member.GamerDataCEO = DB::DAO::Gamer_Data_Ceo->getByid(11);
    // Training goes to the hero selected last, so the mastery is looked up for gamer 11 and hero
    // 5.
    member.GamerDataCEO->last_selected_hero = 5;
    // The club gets a plain pointer to a local object, so the member must stay in scope through
    // the hand-over.
    matchClub->members[1] = &member;

    match::KYNMatchSimulator::updateAfterMatch(resultOf({true, false, true}),
                                               match::CEOMatchData(friendly), false);
    EXPECT_EQ(friendly->idTeamWinner, 1);
    // The friendly starts unsaved; an id other than 0 shows that the hand-over stored it.
    EXPECT_NE(friendly->id, 0);
    EXPECT_EQ(relation->amount, 51);  // 1.9 counts 1
    EXPECT_EQ(matchClub->calls, (Calls{"updateStatusAfterMyMatch"}));
    EXPECT_EQ(DB::CCeo_Gamer_DomainDAO::getDomain(11, 5)->domain_exp_points, 10);
    EXPECT_EQ(analytics, (std::vector<std::string>{"Match:Partido jugado:Partido Ganado"}));
}

}  // namespace
