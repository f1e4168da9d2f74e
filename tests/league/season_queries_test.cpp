// The per-match season queries over a history of two seasons answer what a scan of every row
// answers, and a saved game loaded again answers the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/hub/player_history_sheet.h"
#include "data/league/league_context.h"
#include "league/kyn_team_inscriber.h"
#include "season_fixture.h"

using namespace DB;

namespace {

using MatchPtr = Ckyn_league_match_dataPtr;

// The earliest undecided match the predicate keeps, the first stored among equal dates.
MatchPtr earliestScanned(const std::function<bool(const Ckyn_league_match_data&)>& keep) {
    MatchPtr first;
    for (const auto& match : *DAO::kyn_league_match_data->fill())
        if (match->idTeamWinner == 0 && keep(*match) && (!first || match->date < first->date))
            first = match;
    return first;
}

int idOf(const MatchPtr& match) {
    return match ? match->id : -1;
}

// What the season asks per match, as ids, so two states can be compared.
struct Answers {
    std::vector<int> leftPerLeague;
    std::vector<int> standings;
    int myNext = -1;
    int nextComputer = -1;
    bool operator==(const Answers&) const = default;
};

Answers answers() {
    Answers out;
    for (const auto& league : *DAO::kyn_league_data->fill()) {
        out.leftPerLeague.push_back(Ckyn_league_dataDAO::isAnyMatchLeft(*league));
        for (const auto& row : DAO::kyn_league_team->fillByidLeague(league->id))
            out.standings.push_back(row->id);
    }
    out.myNext = idOf(Ckyn_league_dataDAO::getMyNextMatch());
    out.nextComputer = idOf(Ckyn_league_dataDAO::getNextIAMatch());
    return out;
}

// The same answers from scans of every row.
Answers scannedAnswers() {
    Answers out;
    for (const auto& league : *DAO::kyn_league_data->fill()) {
        bool left = false;
        for (const auto& match : *DAO::kyn_league_match_data->fill())
            left |= match->idLeague == league->id && match->idTeamWinner == 0;
        out.leftPerLeague.push_back(left);
        for (const auto& row : *DAO::kyn_league_team->fill())
            if (row->idLeague == league->id) out.standings.push_back(row->id);
    }
    int mine = league_context::firstClubRowId();
    out.myNext = idOf(
        earliestScanned([mine](const auto& m) { return m.idTeam1 == mine || m.idTeam2 == mine; }));
    float now = league_context::now();
    int club = league_context::clubTeamStateId();
    out.nextComputer = idOf(earliestScanned(
        [&](const auto& m) { return m.date >= now && m.idTeam1 != club && m.idTeam2 != club; }));
    return out;
}

class SeasonQueriesTest : public SeasonTest {
  protected:
    static constexpr int kClub = 30;

    void SetUp() override {
        SeasonTest::SetUp();
        clock = startClockAt(10.4);
        buildWorld(kClub);
        engine::Random::seed(5);
    }

    // Plays the season's match days up to `days` of them, as the whole season would.
    void playDays(int days) {
        for (int day = 0; day < days; ++day) {
            auto next = league_world::earliestUndecided();
            if (!next) return;
            clock->setCurrentDate(core::ScheduleManager::GetTimeToDate(next->date).addHours(1));
            generator.resolveMatches();
            while (auto mine = Ckyn_league_dataDAO::getMyNextMatch()) {
                if (mine->date > clock->GetTime()) break;
                generator.resolveAIMatch(mine, false);
            }
        }
    }
};

TEST_F(SeasonQueriesTest, OverTwoSeasonsTheQueriesAnswerWhatAScanAnswers) {
    generator.generateLeagues();
    ASSERT_EQ(answers(), scannedAnswers()) << "a new season";
    playDays(8);
    ASSERT_EQ(answers(), scannedAnswers()) << "mid-season";
    league_world::playSeason(*clock);
    ASSERT_EQ(answers(), scannedAnswers()) << "every match decided";
    league::KYNTeamInscriber::changeTeamsDivision();
    generator.generatePreSeason();
    sheet("ceo_current_season")->Value = 2;
    setNow(50.4);
    generator.generateLeagues();
    playDays(5);
    Answers second = answers();
    EXPECT_EQ(second, scannedAnswers()) << "the second season under way";
    EXPECT_NE(second.myNext, -1);

    // A saved game loaded again: the same answers and the same saved text.
    std::string saved = DAO::getSaveGameData();
    DAO::loadDinData(saved);
    EXPECT_EQ(answers(), second);
    EXPECT_EQ(DAO::getSaveGameData(), saved);
}

}  // namespace
