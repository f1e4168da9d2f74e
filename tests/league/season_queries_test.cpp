// The per-match season queries over a history of two seasons answer what a scan of every row
// answers, in the same order, and a saved game loaded again answers the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/hub/player_history_sheet.h"
#include "data/league/club_season.h"
#include "data/league/league_context.h"
#include "data/ports/clock_port.h"
#include "data/ports/club_port.h"
#include "league/kyn_team_inscriber.h"
#include "season_fixture.h"

using namespace DB;

namespace {

using MatchPtr = Ckyn_league_match_dataPtr;

// The earliest undecided match the predicate keeps, the first stored among equal dates.
MatchPtr earliestScanned(const std::function<bool(const Ckyn_league_match_data&)>& keep) {
    MatchPtr first;
    // The strict comparison keeps the match found first when two dates are equal; with "less or
    // equal" the last one stored would win.
    for (const auto& match : *DAO::kyn_league_match_data->fill())
        if (match->idTeamWinner == 0 && keep(*match) && (!first || match->date < first->date))
            first = match;
    return first;
}

// A missing row becomes -1, so two queries that both find nothing compare as equal.
template <class Ptr>
int idOf(const Ptr& row) {
    return row ? static_cast<int>(row->id) : -1;
}

// A null entry keeps its place as -1, so a difference in length or order still shows.
template <class List>
std::vector<int> idsOf(const List& rows) {
    std::vector<int> ids;
    for (const auto& row : rows)
        ids.push_back(row ? static_cast<int>(row->id) : -1);
    return ids;
}

bool plays(const Ckyn_league_match_data& match, int team) {
    return match.idTeam1 == team || match.idTeam2 == team;
}

// Every match the predicate keeps, in table order.
std::vector<MatchPtr> scanned(const std::function<bool(const Ckyn_league_match_data&)>& keep) {
    std::vector<MatchPtr> out;
    for (const auto& match : *DAO::kyn_league_match_data->fill())
        if (keep(*match)) out.push_back(match);
    return out;
}

// Gives 0 when the port has no team.
int clubPortTeam() {
    auto* team = base::port<DB::ClubPort>().team();
    return team ? team->TeamId() : 0;
}

// A window of days around now that the club's matches fall in and out of.
struct Window {
    // The scan below treats low as excluded and high as included.
    float low, high;
};
Window seasonWindow() {
    // Both sets of answers work out this window from the current time, so the clock must not move
    // between them. At 10.4 it runs from -9.6 to 30.4.
    float now = league_context::now();
    return {now - 20.0f, now + 20.0f};
}

// What the season asks per match, as ids, so two states can be compared.
struct Answers {
    // The lists join the results of all leagues or teams without a key, so both functions that
    // fill them must walk the tables in the same order.
    std::vector<int> leftPerLeague;
    std::vector<int> standings;
    int myNext = -1;
    int nextComputer = -1;
    std::vector<int> clubMatches;
    int myLast = -1;
    std::vector<int> myRecent;
    std::vector<int> monthly;
    std::vector<int> clubLeagues;
    std::vector<int> teamStandings;
    std::vector<int> divisionLeagues;
    std::vector<int> teamMatches;
    std::vector<int> unfinished;
    bool operator==(const Answers&) const = default;
};

Answers answers() {
    Answers out;
    for (const auto& league : *DAO::kyn_league_data->fill()) {
        // Stored as 0 or 1, to match the flag that the scan stores.
        out.leftPerLeague.push_back(Ckyn_league_dataDAO::isAnyMatchLeft(*league));
        for (const auto& row : DAO::kyn_league_team->fillByidLeague(league->id))
            out.standings.push_back(row->id);
    }
    out.myNext = idOf(Ckyn_league_dataDAO::getMyNextMatch());
    out.nextComputer = idOf(Ckyn_league_dataDAO::getNextIAMatch());
    Window window = seasonWindow();
    out.clubMatches = idsOf(club_season::clubMatches(window.low, window.high));
    out.myLast = idOf(Ckyn_league_dataDAO::getMyLastPlayedMatch());
    // The argument is a number of days and not of matches, as the scan for the same field shows.
    out.myRecent = idsOf(Ckyn_league_dataDAO::getMyLastPlayedMatches(6));
    // The month opens ten days before the current date, so it holds matches already played as well
    // as coming ones.
    out.monthly = idsOf(Ckyn_league_dataDAO::getMonthlyMatchesFromMyLeagues(
        base::port<DB::ClockPort>().CurrentDate().addDays(-10), 30));
    out.clubLeagues = idsOf(club_season::myCurrentLeagues());
    out.unfinished = idsOf(Ckyn_league_dataDAO::getCurrentLeagues());
    for (const auto& team : *DAO::kyn_team_data->fill()) {
        int id = team->id.get();
        for (const auto& row : DAO::kyn_league_team->fillByidTeam(id))
            out.teamStandings.push_back(row->id);
        out.divisionLeagues.push_back(idOf(Ckyn_league_dataDAO::GetTeamCurrrentLeague(id)));
        // Covers decided and undecided matches of every season stored, not just the current one.
        for (const auto& match : DAO::kyn_league_match_data->fillByTeam(id))
            out.teamMatches.push_back(match->id);
    }
    return out;
}

// The same answers from scans of every row.
Answers scannedAnswers() {
    Answers out;
    for (const auto& league : *DAO::kyn_league_data->fill()) {
        // One undecided match is enough to set the flag; a league without matches has none left.
        bool left = false;
        for (const auto& match : *DAO::kyn_league_match_data->fill())
            left |= match->idLeague == league->id && match->idTeamWinner == 0;
        out.leftPerLeague.push_back(left);
        for (const auto& row : *DAO::kyn_league_team->fill())
            if (row->idLeague == league->id) out.standings.push_back(row->id);
    }
    // The club's id is read from several sources in this function, and each scan uses its own.
    // Replacing them with one variable would hide a query that reads a different source.
    int mine = league_context::firstClubRowId();
    // No lower limit on the date here: an overdue match of the club is still its next one. The
    // search for the next computer match, in contrast, starts at the current time.
    out.myNext = idOf(
        earliestScanned([mine](const auto& m) { return m.idTeam1 == mine || m.idTeam2 == mine; }));
    float now = league_context::now();
    int club = league_context::clubTeamStateId();
    out.nextComputer = idOf(earliestScanned(
        [&](const auto& m) { return m.date >= now && m.idTeam1 != club && m.idTeam2 != club; }));

    Window window = seasonWindow();
    int portTeam = clubPortTeam();
    out.clubMatches = idsOf(scanned([&](const auto& m) {
        return window.low < m.date && m.date <= window.high && plays(m, portTeam);
    }));
    // Among matches of equal date the strict comparison keeps the first stored.
    MatchPtr last;
    for (const auto& m :
         scanned([mine](const auto& m) { return m.idTeamWinner != 0 && plays(m, mine); }))
        if (!last || m->date > last->date) last = m;
    out.myLast = idOf(last);
    // Both ends are included: at 20.5 the dates from 14.5 to 20.5 count. The winner is not
    // checked, so a match that is due but undecided is listed too.
    out.myRecent = idsOf(scanned(
        [&](const auto& m) { return m.date <= now && m.date + 6 >= now && plays(m, club); }));

    // The month: the club's matches, then the ones waiting for both sides in its current
    // competitions, latest stored first; then by date.
    core::GameDate from = base::port<DB::ClockPort>().CurrentDate().addDays(-10);
    float start = base::port<DB::ClockPort>().GetDateToTime(from);
    float end = base::port<DB::ClockPort>().GetDateToTime(from.addDays(30));
    // The end is excluded, so a match exactly 30 days after the start belongs to the next month.
    auto month = scanned([&](const auto& m) { return start <= m.date && m.date < end; });
    std::vector<MatchPtr> monthly;
    for (const auto& m : month)
        if (plays(*m, club)) monthly.push_back(m);
    // Competitions from which the club has been eliminated are left out, so their open matches do
    // not appear in its month.
    std::vector<int> current;
    for (const auto& row : *DAO::kyn_league_team->fill())
        if (row->idTeam == club && !row->eliminated) current.push_back(row->idLeague);
    // Walks backwards to put the latest stored first. A match with both sides at 0 has no teams
    // yet and could still become one of the club's.
    for (auto it = month.rbegin(); it != month.rend(); ++it)
        if ((*it)->idTeam1 == 0 && (*it)->idTeam2 == 0 &&
            std::find(current.begin(), current.end(), (*it)->idLeague) != current.end())
            monthly.push_back(*it);
    // The sort must be stable: among equal dates it has to keep the club's matches ahead of the
    // open ones, and the open ones in reverse storage order.
    std::stable_sort(monthly.begin(), monthly.end(),
                     [](const MatchPtr& a, const MatchPtr& b) { return a->date < b->date; });
    out.monthly = idsOf(monthly);

    // Goes through the standings rows and not the leagues, because the expected order is that of
    // the club's rows. A row whose league no longer exists is skipped.
    for (const auto& row : *DAO::kyn_league_team->fill()) {
        if (row->idTeam != club_season::clubTeamId()) continue;
        auto league = DAO::kyn_league_data->getByid(row->idLeague);
        if (league && !league->finished) out.clubLeagues.push_back(league->id);
    }
    for (const auto& league : *DAO::kyn_league_data->fill())
        if (!league->finished) out.unfinished.push_back(league->id);
    // Division names repeat every season. Without the edition, the league of the first season
    // would be found first during the second.
    int edition = league_context::currentSeason();
    for (const auto& team : *DAO::kyn_team_data->fill()) {
        int id = team->id.get();
        for (const auto& row : *DAO::kyn_league_team->fill())
            if (row->idTeam == id) out.teamStandings.push_back(row->id);
        // Stays null, and so becomes -1, when the team's division has no league in the current
        // season.
        Ckyn_league_dataPtr division;
        for (const auto& league : *DAO::kyn_league_data->fill())
            if (!division && league->type == team->current_division && league->edition == edition)
                division = league;
        out.divisionLeagues.push_back(idOf(division));
        for (const auto& match : scanned([id](const auto& m) { return plays(m, id); }))
            out.teamMatches.push_back(match->id);
    }
    return out;
}

// Field by field, so a failure names the query.
void expectSame(const Answers& got, const Answers& want, const std::string& step) {
    SCOPED_TRACE(step);
    // These are expectations and not assertions, so one run reports every query that differs.
    EXPECT_EQ(got.leftPerLeague, want.leftPerLeague);
    EXPECT_EQ(got.standings, want.standings);
    EXPECT_EQ(got.myNext, want.myNext);
    EXPECT_EQ(got.nextComputer, want.nextComputer);
    EXPECT_EQ(got.clubMatches, want.clubMatches);
    EXPECT_EQ(got.myLast, want.myLast);
    EXPECT_EQ(got.myRecent, want.myRecent);
    EXPECT_EQ(got.monthly, want.monthly);
    EXPECT_EQ(got.clubLeagues, want.clubLeagues);
    EXPECT_EQ(got.teamStandings, want.teamStandings);
    EXPECT_EQ(got.divisionLeagues, want.divisionLeagues);
    EXPECT_EQ(got.teamMatches, want.teamMatches);
    EXPECT_EQ(got.unfinished, want.unfinished);
}

class SeasonQueriesTest : public SeasonTest {
  protected:
    // Ids 25 to 36 form the Gold division, so the club starts there.
    static constexpr int kClub = 30;

    void SetUp() override {
        SeasonTest::SetUp();
        clock = startClockAt(10.4);
        buildWorld(kClub);
        // The seed is set but no league is generated yet; the test does that itself, so its first
        // comparison sees a season with no match played.
        engine::Random::seed(5);
    }

    // Plays the season's match days up to `days` of them, as the whole season would.
    void playDays(int days) {
        for (int day = 0; day < days; ++day) {
            // Each pass moves the clock to one hour after the earliest undecided match, so that
            // match and others of the same hour are due.
            auto next = league_world::earliestUndecided();
            if (!next) return;
            clock->setCurrentDate(core::ScheduleManager::GetTimeToDate(next->date).addHours(1));
            generator.resolveMatches();
            // The club's own matches are left open by resolveMatches, so they are decided here one
            // by one. Each decided match gives way to the next, and the loop stops at the first
            // one that is not due yet.
            while (auto mine = Ckyn_league_dataDAO::getMyNextMatch()) {
                if (mine->date > clock->GetTime()) break;
                generator.resolveAIMatch(mine, false);
            }
        }
    }
};

TEST_F(SeasonQueriesTest, OverTwoSeasonsTheQueriesAnswerWhatAScanAnswers) {
    generator.generateLeagues();
    expectSame(answers(), scannedAnswers(), "a new season");
    playDays(8);
    expectSame(answers(), scannedAnswers(), "mid-season");
    league_world::playSeason(*clock);
    expectSame(answers(), scannedAnswers(), "every match decided");
    // The teams must change division while the finished standings are still those of the current
    // season, before the season number goes up.
    league::KYNTeamInscriber::changeTeamsDivision();
    generator.generatePreSeason();
    // The season number has to be raised before the leagues are generated, since the scan matches
    // leagues to it by edition.
    sheet("ceo_current_season")->Value = 2;
    // Well past the first season, so its matches and the new ones do not overlap in time.
    setNow(50.4);
    generator.generateLeagues();
    playDays(5);
    Answers second = answers();
    expectSame(second, scannedAnswers(), "the second season under way");
    // Two empty answers would also be equal. These checks make sure that the comparison above had
    // real rows to work on.
    EXPECT_NE(second.myNext, -1);
    EXPECT_NE(second.myLast, -1);
    EXPECT_FALSE(second.teamMatches.empty());
    EXPECT_FALSE(second.myRecent.empty());
    EXPECT_FALSE(second.monthly.empty());
    EXPECT_FALSE(second.clubLeagues.empty());

    // A saved game loaded again: the same answers and the same saved text.
    std::string saved = DAO::getSaveGameData();
    DAO::loadDinData(saved);
    // Loading replaces the rows, but the earlier answers hold ids and not pointers, so they can
    // still be compared. The clock has not moved, which the queries that depend on the time need.
    expectSame(answers(), second, "the saved game loaded again");
    // Saving again must give the same text, which also covers stored values that the queries do
    // not read.
    EXPECT_EQ(DAO::getSaveGameData(), saved);
}

}  // namespace
