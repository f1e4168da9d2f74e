#include "preview/preview_club.h"

#include <algorithm>
#include <string>

#include "base/club/ceo_types.h"
#include "base/game_type.h"
#include "club/flow/club_founding.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/save/save_game.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/mission_types.h"
#include "data/catalogs/negotiation_types.h"
#include "data/catalogs/sponsors.h"
#include "data/club/member_state.h"
#include "data/club/sponsor_state.h"
#include "data/club/staff_state.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/contracts.h"
#include "data/league/fixtures.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/world/camera.h"
#include "league/ceo_random_mail_generator.h"
#include "league/kyn_tournament_generator.h"

namespace vantaro {
namespace {

constexpr int kMaxSceneFrames = 3000;
constexpr const char* kClubScene = "CEO_Customize_Menu";
constexpr int kSubstitutes = 2;
constexpr int kContractYears = 2;
constexpr int kRoundsPlayed = 8;
constexpr int kClubWins = 6;
constexpr int kEventsAttended = 2;
constexpr float kSponsorRelation = 60.0f;
// The frame's length when the runtime steps by the clock.
constexpr float kDefaultStep = 1.0f / 60.0f;
// The club's name when the world has no team to found.
constexpr const char* kFallbackClubName = "Vantaro Gaming";

bool reach(engine::Runtime& runtime, const std::string& sceneName) {
    for (int i = 0; i < kMaxSceneFrames; ++i) {
        engine::Scene* active = runtime.activeScene();
        core::GameMode_Base* mode = core::GM::Get();
        if (active && active->name() == sceneName && mode && mode->GameLoaded()) return true;
        runtime.frame();
    }
    return false;
}

// Two free agents signed for the bench, as the market signs them.
void signSubstitutes(int clubId) {
    club::GameMode_CEOMarket* market = club::GameMode_CEOMarket::Get();
    if (!market) return;
    int signedCount = 0;
    // Signing stores contracts, which drops the table's shared list: iterate a list held here.
    const auto contracts = DB::DAO::kyn_team_member->fill();
    for (const auto& contract : *contracts) {
        if (signedCount == kSubstitutes) break;
        if (!contract || contract->id_team != 0) continue;
        auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(contract->id_gamer);
        if (!gamer || gamer->natural_position < 1 || gamer->natural_position > 5) continue;
        market->PlayerEndNegotiation_Success(clubId, gamer->id.get(), 800.0f, 4000.0f,
                                             kContractYears, DB::TeamRoleType::BENCH, 0, true);
        ++signedCount;
    }
}

// Every gamer of the club has his state row, as the house makes it when he first moves in.
void giveMembersTheirState(int clubId) {
    auto team = DB::DAO::kyn_team_data->getByid(clubId);
    if (!team) return;
    for (const auto& gamer : DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*team, false))
        if (gamer && !DB::DAO::Ceo_My_TeamMembers_State->getByid(gamer->id.get()))
            DB::CCeo_My_TeamMembers_StateDAO::generateMemberState(gamer->id.get());
}

// A coach, a marketing employee and a psychologist from the market's free staff.
void hireStaff(club::GameMode_CEOTeam& team) {
    for (club::CEOStaffType type :
         {club::CEOStaffType::Coach, club::CEOStaffType::Marketing, club::CEOStaffType::Shrink}) {
        auto free =
            club::GameMode_CEOMarket::GetFreeStaff(type, club::GameMode_CEO::GetHouseData());
        if (!free.empty()) team.HireStaff(free.front(), true);
    }
}

// A sponsor of the first league that the club has no contract with, signed as its secondary.
void signSecondarySponsor(club::GameMode_CEOTeam& team) {
    for (const auto& row : *DB::DAO::Ceo_List_Sponsors->fill())
        if (row && row->unlock_at_league.str() == "LeagueBronze" &&
            !team.GetSponsorStateByID(row->id) && team.SetSecondarySponsor(row, -1))
            return;
}

// The first quarter of every contract in force, as the season's start pays it.
void paySponsorQuarters() {
    club::GameMode_Finances* finances = club::GameMode_Finances::Get();
    if (!finances) return;
    for (const auto& contract : DB::DAO::Ceo_Sponsor_State->fillByactive(1))
        finances->ProcesarMovimientoDeDinero(club::FinancesType::Sponsor,
                                             static_cast<float>(contract->season_money) / 4.0f,
                                             std::to_string(contract->id_sponsor), false, false);
}

// Some rounds into the season: every table of this season's leagues has played them, the club
// near the top, and its sponsors have counted the games and their events.
void playRounds(int clubId) {
    core::GameMode_DataManager* data = core::DM::Get();
    const int season = data ? data->getCurrentSeason() : 0;
    for (const auto& row : *DB::DAO::kyn_league_team->fill()) {
        auto league = row ? DB::DAO::kyn_league_data->getByid(row->idLeague) : nullptr;
        if (!league || league->edition != season) continue;
        row->games_played = kRoundsPlayed;
        row->wins =
            row->idTeam == clubId ? kClubWins : (row->idTeam * 7 + row->id) % (kRoundsPlayed + 1);
        row->defeats = row->games_played - row->wins;
        row->ranking_score = 3 * row->wins;
        row->rounds_win = 2 * row->wins + row->defeats / 2;
        row->rounds_lose = 2 * row->defeats + row->wins / 3;
    }
    // Their first rounds' fixtures played, the club winning all but two of its own.
    int clubGames = 0;
    for (const auto& match : *DB::DAO::kyn_league_match_data->fill()) {
        auto league = match ? DB::DAO::kyn_league_data->getByid(match->idLeague) : nullptr;
        if (!league || league->edition != season || match->round > kRoundsPlayed) continue;
        const bool clubPlays = match->idTeam1 == clubId || match->idTeam2 == clubId;
        const bool clubWins = clubPlays && clubGames++ < kClubWins;
        const bool firstWins = clubPlays ? clubWins == (match->idTeam1 == clubId) : match->id % 2;
        match->idTeamWinner = firstWins ? match->idTeam1 : match->idTeam2;
        match->scoreTeam1 = firstWins ? 2 : 1;
        match->scoreTeam2 = firstWins ? 1 : 2;
    }
    club::GameMode_CEOHistory::unlockHistoryBlock(DB::CEOHistoryBlock::LEAGUES);
    for (const auto& contract : *DB::DAO::Ceo_Sponsor_State->fill()) {
        if (!contract || contract->active != 1) continue;
        contract->games_played = kRoundsPlayed;
        contract->games_winned = kClubWins;
        contract->events_assisted = std::min(contract->events_created, kEventsAttended);
        contract->team_relation = kSponsorRelation;
    }
}

// The club's own screens stand alone: the customisation's figure and its camera are not shown.
void hideTheWorld(engine::Runtime& runtime) {
    for (auto* camera : runtime.findObjectsOfType<engine::Camera>())
        if (!camera->targetTexture) camera->setEnabled(false);
}

}  // namespace

bool enterPreviewClub(engine::Runtime& runtime) {
    DB::SaveGame::CreateNewGame(core::GameType::CEO_MODE);
    if (!reach(runtime, kClubScene)) {
        engine::Log::error("The new game did not reach its customisation scene");
        return false;
    }
    if (!club_flow::ClubFounding::finish(club_flow::ClubFounding::defaultClub())) return false;
    club::GameMode_CEO* mode = core::GMCEO::Get();
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    if (!mode || !team) {
        engine::Log::error("The customisation scene has no club mode");
        return false;
    }
    // The first start's world: free agents, free staff, relations; the season under way.
    mode->CheckFirstTime();
    // No tutorial holds the club's screens.
    club::GameMode_CEOHistory::ignoreTutorialHard = true;
    if (core::GameMode_DataManager* data = core::DM::Get()) data->increaseCurrentSeason();
    league::KYNTournamentGenerator::Instance().generateLeagues();
    const int clubId = team->TeamId();
    signSubstitutes(clubId);
    giveMembersTheirState(clubId);
    hireStaff(*team);
    signSecondarySponsor(*team);
    DB::CCeo_List_SponsorsDAO::GenerateAllSeasonEvents();
    paySponsorQuarters();
    playRounds(clubId);
    league::CEORandomMailGenerator::Instance().checkMailGeneration();
    hideTheWorld(runtime);
    return true;
}

bool playUntil(const std::function<bool()>& done, float seconds) {
    engine::Runtime& runtime = engine::Runtime::get();
    const float step = runtime.fixedDelta().value_or(kDefaultStep);
    const int frames = static_cast<int>(seconds / step) + 1;
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        runtime.frame();
    }
    return done();
}

std::string previewClubName() {
    auto team = DB::DAO::kyn_team_data->getByid(club_flow::ClubFounding::foundingTeamId());
    return team ? team->name.str() : std::string(kFallbackClubName);
}

}  // namespace vantaro
