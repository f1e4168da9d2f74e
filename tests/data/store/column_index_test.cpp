// The indexed finders of the match and standings tables (by competition, result and team)
// against a scan of every row, through saves, in-place results, deletes that free places for new
// rows, clears and loads.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "engine/core/log.h"

namespace DB {
namespace {

using MatchPtr = Ckyn_league_match_dataPtr;
using Matches = Ckyn_league_match_dataDAO::List;

// Makes a row that is not yet in any table, always team 1 against team 2. A winner of 0 stands for
// an undecided match, which is what hasUndecidedInLeague is checked for.
MatchPtr match(int id, int league, int winner = 0) {
    auto row = std::make_shared<Ckyn_league_match_data>();
    row->id = id;
    row->idLeague = league;
    row->idTeam1 = 1;
    row->idTeam2 = 2;
    row->idTeamWinner = winner;
    return row;
}

// Keeps the order of the rows, so comparing two id lists checks the finder's order as well as its
// choice of rows.
std::vector<int> idsOf(const Matches& rows) {
    std::vector<int> ids;
    for (const auto& row : rows)
        ids.push_back(row->id);
    return ids;
}

// What a scan of every row in the table's order finds.
Matches scan(Ckyn_league_match_dataDAO& table,
             const std::function<bool(const Ckyn_league_match_data&)>& keep) {
    Matches out;
    for (const auto& row : *table.fill())
        if (keep(*row)) out.push_back(row);
    return out;
}

// Asks each finder for values that rows hold and for values that none holds at that step, so empty
// answers are compared too. Competition -1 is looked up like any other.
void expectSameAsScan(Ckyn_league_match_dataDAO& table, const std::string& step) {
    for (int league : {-1, 1, 2, 3}) {
        auto inLeague = scan(table, [league](const auto& m) { return m.idLeague == league; });
        EXPECT_EQ(idsOf(table.fillByidLeague(league)), idsOf(inLeague))
            << step << ", league " << league;
        // Worked out from the scanned rows; a competition without rows therefore expects false.
        bool left = false;
        for (const auto& m : inLeague)
            left |= m->idTeamWinner == 0;
        EXPECT_EQ(table.hasUndecidedInLeague(league), left) << step << ", league " << league;
    }
    for (int team : {0, 1, 2, 3}) {
        // The condition picks a row once even if the team stands on both sides, so the finder must
        // not list it twice.
        EXPECT_EQ(
            idsOf(table.fillByTeam(team)),
            idsOf(scan(table,
                       [team](const auto& m) { return m.idTeam1 == team || m.idTeam2 == team; })))
            << step << ", team " << team;
    }
    EXPECT_EQ(idsOf(table.fillByidTeamWinner(0)),
              idsOf(scan(table, [](const auto& m) { return m.idTeamWinner == 0; })))
        << step;
    EXPECT_EQ(idsOf(table.fillByidTeamWinner(7)),
              idsOf(scan(table, [](const auto& m) { return m.idTeamWinner == 7; })))
        << step;
}

// One change to the table, made on top of what the steps before it left; the name goes into the
// failure messages.
struct Step {
    const char* name;
    std::function<void(Ckyn_league_match_dataDAO&)> apply;
};

TEST(MatchIndex, FindsWhatAScanFindsAfterEveryChange) {
    Ckyn_league_match_dataDAO table;
    // The order matters, since later steps fetch rows by ids that earlier ones stored. In the
    // second step the winner of row 2 is changed with no save, and the finders must already agree
    // with the scan.
    const std::vector<Step> steps{
        {"rows saved",
         [](auto& t) {
             // Even ids go to competition 1 and odd ids to 2: rows 2, 4, 6 and rows 1, 3, 5.
             for (int id = 1; id <= 6; ++id)
                 t.save(match(id, id % 2 + 1), false);
             t.save(match(7, -1), false);
         }},
        {"a result set in place, not saved", [](auto& t) { t.getByid(2)->idTeamWinner = 7; }},
        {"that result saved", [](auto& t) { t.save(t.getByid(2), true); }},
        {"a row saved again under another competition",
         [](auto& t) {
             // The stored row itself is changed before the save, so by then it no longer tells
             // that it was in competition 2. The finder must still drop it from there.
             t.getByid(3)->idLeague = 3;
             t.save(t.getByid(3), true);
         }},
        {"a row replaced by a new one under its id",
         [](auto& t) { t.save(match(4, 3, 7), false); }},
        {"sides set and saved: both open, one team on both sides, a new side",
         [](auto& t) {
             // Row 6 becomes 0 against 0, row 2 becomes 1 against 1 and row 7 becomes 3 against 2.
             // Team 2 must lose rows 6 and 2, and team 1 must keep row 2 only once.
             auto open = t.getByid(6);
             open->idTeam1 = open->idTeam2 = 0;
             t.save(open, true);
             t.getByid(2)->idTeam2 = 1;
             t.save(t.getByid(2), true);
             t.getByid(7)->idTeam1 = 3;
             t.save(t.getByid(7), true);
         }},
        {"rows deleted, new rows take their places",
         [](auto& t) {
             // Rows 20 and 21 go into the places freed by 1 and 5, so the table's order is no
             // longer the order of ids. The finders must follow the table.
             t.Delete(t.getByid(1));
             t.Delete(t.getByid(5));
             t.save(match(20, 2), false);
             t.save(match(21, 1), false);
         }},
        {"every result of a competition decided and saved",
         [](auto& t) {
             // By now row 20 is the only one left in competition 2: rows 1 and 5 were deleted, and
             // row 3 was moved. Deciding it must turn hasUndecidedInLeague(2) to false.
             for (const auto& m : t.fillByidLeague(2)) {
                 m->idTeamWinner = 7;
                 t.save(m, true);
             }
         }},
        {"the table cleared and filled again",
         [](auto& t) {
             t.clear();
             t.save(match(30, 1), false);
             t.save(match(31, 2, 7), false);
         }},
    };
    // Checking after each step ties a failure to the change that caused it.
    for (const auto& step : steps) {
        step.apply(table);
        expectSameAsScan(table, step.name);
    }
}

TEST(MatchIndex, ALoadedTextIsIndexedAsItsRowsStand) {
    engine::Log::setConsoleEnabled(false);
    // The tables belong to DAO and outlive a test, so this one starts by emptying them.
    DAO::createEmpty();
    // Each section is a "###" line with the table's name, a line of column names, TAB-separated
    // rows and a blank line. Match 1 is decided; 2 and 3 are open.
    DAO::loadDinData(
        "###kyn_league_match_data\n"
        "id\tidLeague\tidTeam1\tidTeam2\tidTeamWinner\tround\tidRow\tdate\tscoreTeam1\t"
        "scoreTeam2\tteam_followers_change\t\n"
        "1\t1\t1\t2\t1\t1\t1\t1.5\t2\t0\t0\t\n"
        "2\t1\t3\t4\t0\t1\t2\t1.5\t0\t0\t0\t\n"
        "3\t2\t5\t6\t0\t1\t1\t2.5\t0\t0\t0\t\n"
        "\n"
        "###kyn_league_team\n"
        "id\tidLeague\tidTeam\teliminated\tgames_played\twins\tdefeats\tranking_score\t"
        "rounds_win\trounds_lose\t\n"
        "1\t1\t1\t0\t1\t1\t0\t3\t2\t0\t\n"
        "2\t2\t5\t0\t0\t0\t0\t0\t0\t0\t\n"
        "3\t1\t2\t0\t1\t0\t1\t0\t0\t2\t\n"
        "\n");
    auto& matches = *DAO::kyn_league_match_data;
    EXPECT_EQ(idsOf(matches.fillByidLeague(1)), (std::vector<int>{1, 2}));
    EXPECT_EQ(idsOf(matches.fillByidTeamWinner(0)), (std::vector<int>{2, 3}));
    std::vector<int> standings;
    for (const auto& row : DAO::kyn_league_team->fillByidLeague(1))
        standings.push_back(row->id);
    EXPECT_EQ(standings, (std::vector<int>{1, 3}));
    EXPECT_EQ(idsOf(matches.fillByTeam(3)), (std::vector<int>{2}));
    EXPECT_EQ(DAO::kyn_league_team->fillByidTeam(5).size(), 1u);

    // A second load over the first replaces what the finders see.
    DAO::loadDinData(
        "###kyn_league_match_data\n"
        "id\tidLeague\tidTeam1\tidTeam2\tidTeamWinner\tround\tidRow\tdate\tscoreTeam1\t"
        "scoreTeam2\tteam_followers_change\t\n"
        "2\t1\t3\t4\t3\t1\t2\t1.5\t2\t1\t0\t\n"
        "\n");
    // The second text holds only match 2, now won by team 3. Match 3 is still found from the first
    // load, so a load replaces rows by id and leaves the others in place.
    EXPECT_EQ(idsOf(matches.fillByidTeamWinner(0)), (std::vector<int>{3}));
    // Match 1 was decided in the first load and match 2 in the second, which leaves nothing open
    // in competition 1.
    EXPECT_FALSE(matches.hasUndecidedInLeague(1));
    DAO::createEmpty();
    // Looked up through DAO again, because `matches` was bound before the tables were emptied.
    EXPECT_TRUE(DAO::kyn_league_match_data->fillByidLeague(1).empty());
}

}  // namespace
}  // namespace DB
