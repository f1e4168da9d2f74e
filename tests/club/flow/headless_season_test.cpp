// A whole season cycle of the generated world through the manager's flow, headless: the test
// plays the matches, stands in for the league organisation's end flag and for the team
// presentation cinematic.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/time/game_date.h"
#include "club/flow/season_cycle_fixture.h"
#include "club/flow/world_generation.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "core/scene/scene_loader.h"
#include "data/catalogs/market.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "data/club/finances.h"
#include "data/club/season_history.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/init_entries_rewards.h"
#include "data/league/seasons.h"
#include "data/league/teams.h"
#include "data/shipped_content.h"
#include "data/world/init_teams.h"
#include "engine/core/log.h"
#include "league/league_world.h"

using club::CEOState_PeopleWaitingOutside;

using club::GameMode_CEOMarket;

using club::CEOState_IdleInterSeason;
using club::CEOState_PreSeasonStart;
using club::CEOState_SeasonEnd;
using club::CEOState_SeasonStart;
using club::GameMode_CEO;

using namespace club;
using core::GameDate;
using Special = GameMode_CEO::CEOPendingSpecialState;

namespace {

// Fixture with a generated world that the manager's club is placed into. The helpers read the
// season through the data manager and the tables, so they follow the flow as it moves from one
// season to the next.
class HeadlessSeasonTest : public SeasonCycleFixture<ShippedContent<ClubTeamTest>> {
  protected:
    static constexpr int kMyTeam = DB::CCeo_List_Init_Teams_DataDAO::kClubTeamId;

    void SetUp() override {
        SeasonCycleFixture::SetUp();
        // Seeded before generation, so the draws that build the world repeat from run to run.
        engine::Random::seed(23);
        ASSERT_TRUE(club_flow::WorldGeneration::generateNewGameWorld());
        ASSERT_TRUE(club_flow::WorldGeneration::prepareFirstStart());
        // The world is generated first and the club's own row is added to it afterwards, under the
        // team id that the sheet value and leagueClub also get; the three have to agree.
        auto row = std::make_shared<DB::CCeo_Team_Data>();
        row->id = kMyTeam;
        DB::DAO::Ceo_Team_Data->save(row, false);
        load(tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, {{"1", "SALARIES"}}));
        sheet("mode_CEO_team_id")->Value = kMyTeam;
        sheet("ceo_CheckFirstTime")->Value = 1;
        leagueClub->teamId = kMyTeam;
        leagueClub->fameOkToPromote = true;
        leagueClub->leaguesUnlocked = true;
    }

    int season() const { return data->getCurrentSeason(); }

    // Stands in for the sponsor screens' continue: the sponsor signs as main sponsor, with its
    // own objective, for `contractSeason`.
    static void signMainSponsor(int sponsorId, int contractSeason) {
        // A failed ASSERT leaves just this helper, not the test that called it, so an unknown
        // sponsor id is reported here and not by a null access below.
        auto sponsor = DB::DAO::Ceo_List_Sponsors->getByid(sponsorId);
        ASSERT_TRUE(sponsor);
        GameMode_CEOTeam::Get()->SetMainSponsor(
            sponsor, DB::DAO::Ceo_List_Sponsors_Objectives->getByid(sponsor->id_objective),
            contractSeason);
    }

    // Gives an empty string when the season has no history row, so a comparison fails with a
    // readable message instead of reading through null.
    static std::string seasonObjective(int number) {
        auto row = DB::DAO::Ceo_Season_History_Ceo->getByseason(number);
        return row ? row->objective_id.str() : std::string();
    }

    // Stands in for the door: the gamers due to negotiate are sent away, back to the hub.
    void sendAwayVisitors() {
        auto* market = GameMode_CEOMarket::Get();
        // At most ten rounds, so visitors who keep coming end in a failed state check in the test
        // and not in an endless loop.
        for (int i = 0; i < 10 && current() == CEOState_PeopleWaitingOutside::Name; ++i) {
            for (const auto& row : market->getPendingNegotiationsForDay())
                market->PlayerEndNegotiation_Fail(row->id_gamer);
            send(std::make_shared<core::StopTaskEvent>());
        }
    }

    DB::Ckyn_league_dataPtr myLeague() const {
        auto division = DB::DAO::kyn_team_data->getByid(kMyTeam)->current_division.str();
        // A division can have leagues of several editions, so the type alone is not enough; the
        // edition has to be the current season. Null when there is none.
        for (const auto& league : DB::DAO::kyn_league_data->fillBytype(division))
            if (league->edition == season()) return league;
        return nullptr;
    }

    void expectSeasonStarted(int number) {
        SCOPED_TRACE("season " + std::to_string(number));
        ASSERT_EQ(current(), CEOState_SeasonStart::Name);
        EXPECT_EQ(season(), number);
        EXPECT_EQ(DB::DAO::kyn_league_data->fillByedition(number).size(), 6u);
        // The first season's flow was started on day 20, yet day 1 at 10:00 is expected: entering
        // the season start moves the clock.
        GameDate now = clock->CurrentDate();
        EXPECT_EQ(now.day(), 1);
        EXPECT_EQ(now.hour(), 10);
        EXPECT_EQ(now.minute(), 0);
        EXPECT_TRUE(DB::DAO::Ceo_Season_History_Ceo->getByseason(number));
        EXPECT_TRUE(screens->isScreenOpen(ui::GUIType::CEO_START_LEAGUE));
    }
};

TEST_F(HeadlessSeasonTest, ASeasonRunsFromTheLeagueStartToTheNextOne) {
    // Captures from before the flow starts, because the last check of the test looks for an error
    // in the whole run.
    engine::LogCapture log;
    startFlow(GameDate(2018, 1, 20, 10));
    // The new club's contract, for the season its league start begins.
    signMainSponsor(1, 1);
    data->setSeasonActive(true);
    // Set before the stop event, since going home is the moment when the pending state is looked
    // at.
    GameMode_CEO::setPendingSpecialState(Special::LeagueStart);
    send(std::make_shared<core::StopTaskEvent>());
    expectSeasonStarted(1);
    EXPECT_EQ(seasonObjective(1), "_ui_objetive_sponsors_win_league");
    next(ui::GUIType::CEO_START_LEAGUE);
    // Used up by now; a flag left standing would send a later stop event to the season start
    // again.
    EXPECT_EQ(GameMode_CEO::getPendingSpecialState(), Special::None);

    league_world::playSeason(*clock);
    ASSERT_FALSE(league_world::earliestUndecided());
    GameMode_CEO::setPendingSpecialState(Special::LeagueEnd);
    send(std::make_shared<core::StopTaskEvent>());
    ASSERT_EQ(current(), CEOState_SeasonEnd::Name);
    auto league = myLeague();
    ASSERT_TRUE(league);
    int prize = DB::DAO::KYN_League_Rewards->getCashForPlace(
        league->type.str(), DB::Ckyn_league_dataDAO::getMyPositionInLeague(*league));
    auto prizes = DB::DAO::Ceo_Finances->fillIf(
        [](const DB::CCeo_Finances& row) { return row.type == "Torneo"; });
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_EQ(prizes[0]->amount, static_cast<float>(prize));
    // Without this a prize of zero on both sides would pass as equal.
    EXPECT_GT(prize, 0);

    next(ui::GUIType::CEO_END_LEAGUE);
    next(ui::GUIType::CEO_SPONSOR_RESULTS);
    ASSERT_EQ(current(), CEOState_PreSeasonStart::Name);
    EXPECT_FALSE(data->isSeasonActive());
    // Teams that change division have to balance out, leaving twelve in each.
    for (const auto& division : league_world::divisionNames())
        EXPECT_EQ(DB::DAO::kyn_team_data->fillBycurrent_division(division).size(), 12u) << division;
    EXPECT_EQ(clock->CurrentDate().day(), 15);
    auto preSeason = DB::DAO::kyn_pre_season_data->getByedition(1);
    ASSERT_TRUE(preSeason);
    GameDate preSeasonStart = core::ScheduleManager::GetTimeToDate(preSeason->start_date);
    EXPECT_EQ(preSeasonStart.day(), 15);
    EXPECT_EQ(core::ScheduleManager::GetTimeToDate(preSeason->end_date).day(), 28);
    EXPECT_EQ(core::ScheduleManager::GetTimeToDate(preSeason->fichajes_end).day(), 25);

    next(ui::GUIType::CEO_START_PRESEASON);
    // The pre-season signs for the next season.
    signMainSponsor(2, season() + 1);
    next(ui::GUIType::CEO_SPONSORS);
    ASSERT_TRUE(screens->isScreenOpen(ui::GUIType::CEO_MOVEHOUSE));  // not the top house
    next(ui::GUIType::CEO_MOVEHOUSE);
    sendAwayVisitors();
    ASSERT_EQ(current(), CEOState_IdleInterSeason::Name);

    // The pre-season days, one by one, until the hub starts the season.
    for (int day = 0; day < 20 && !data->isSeasonActive(); ++day) {
        // One step is one day. From day 15 to the pre-season's end on day 28 takes about 13 steps,
        // so the limit of 20 leaves room and still ends the loop if the season never starts.
        clock->AddHoursHard(24, false);
        for (auto& answer : screens->answers)
            answer(true);
        screens->answers.clear();
        if (!data->isSeasonActive()) sendAwayVisitors();
    }
    ASSERT_TRUE(data->isSeasonActive());
    // Activating the season asks for the cinematic's scene, which the test leaves unplayed.
    EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::CEO_CINEMATICS);
    EXPECT_GE(clock->GetTime(), preSeason->end_date);

    // The cinematic sets the league start; the house is back.
    GameMode_CEO::setPendingSpecialState(Special::LeagueStart);
    send(std::make_shared<core::StopTaskEvent>());
    expectSeasonStarted(2);
    // Sponsor 1 signed for season 1 and sponsor 2 for season 2, so a different objective shows
    // that the start took the contract of its own season.
    EXPECT_EQ(seasonObjective(2), "_ui_objetive_sponsors_promote");
    // Both league starts and the season's end found the club's main sponsor.
    EXPECT_FALSE(log.contains(engine::LogLevel::Error, "Active sponsor not found!!! Defaulting"));
}

}  // namespace
