/*
 * Brings the rows of an older save in line with newer rules by changing them in place. Each step
 * reads what it needs from the tables itself, and the steps share only the small helpers at the
 * top. Those that need the club's id take it from the history sheet, except the renewal step,
 * which uses the first club row. Careers and contract years are drawn at random, so running those
 * steps again can give other values.
 */
#include "club/flow/save_migrations.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/util/enum_util.h"
#include "club/game_mode_ceo.h"
#include "core/save/save_game.h"
#include "data/catalogs/catalog_util.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/special_stories.h"
#include "data/characters/character_bio.h"
#include "data/club/balance.h"
#include "data/club/fame_levels.h"
#include "data/club/houses.h"
#include "data/club/member_state.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/competitions.h"
#include "data/league/contracts.h"
#include "data/league/kyn_league_type.h"
#include "data/league/teams.h"
#include "data/store/save_game_data.h"
#include "data/world/bd_initializer.h"
#include "data/world/init_teams.h"
#include "engine/core/log.h"
#include "league/careers/ceo_gamer_progression.h"

namespace club {
namespace {

constexpr int kLastLanePosition = 5;

// The row is used without a null test, so the key has to be one whose row exists.
float sheet(const char* key) {
    return DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(key)->Value;
}

int clubTeamId() {
    return DB::truncToInt(sheet(DB::SheetKey::mode_CEO_team_id));
}

std::string lowerCase(std::string text) {
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values other than EOF, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The match is exact and case-sensitive; null when no level has the id.
DB::CCeo_List_Fame_LevelsPtr fameLevel(const std::string& id) {
    for (const auto& level : *DB::DAO::Ceo_List_Fame_Levels->fill())
        if (level->id.str() == id) return level;
    return nullptr;
}

DB::Ckyn_league_dataPtr leagueOfSeason(DB::KYNLeagueType type, int season) {
    for (const auto& league : DB::DAO::kyn_league_data->fillBytype(enumName(type)))
        if (league->edition == season) return league;
    return nullptr;
}

// Moves the contract to team 0, which the salary step passes over, and keeps the row. The position
// goes back to the natural one even for a gamer without a contract.
void freeGamer(DB::CGamer_Data_Ceo& gamer) {
    if (auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamer.id.get()))
        DB::DAO::kyn_team_member->setTeam(contract, 0);
    gamer.current_position = gamer.natural_position;
}

int renewYears(const DB::CareerRanges& ranges) {
    return DB::BDInitializer::rangeInclusive(ranges.renewMinYears, ranges.renewMaxYears);
}

}  // namespace

void SaveMigrations::skipped(const std::string& step, const std::string& missing) {
    engine::Log::warning("Save migration " + step + " skipped: " + missing);
}

void SaveMigrations::AdaptSaveGameToFollowersLeagueProgress() {
    const std::string step = "AdaptSaveGameToFollowersLeagueProgress";
    auto save = DB::SaveGame::FindSaveGameData();
    // Having no save data or no house is no failure here, so the step leaves without a warning.
    if (!save || save->House < 1) return;
    int id = clubTeamId();
    auto club = DB::DAO::Ceo_Team_Data->getByid(id);
    auto team = DB::DAO::kyn_team_data->getByid(id);
    if (!club || !team) return skipped(step, "no club row or league team " + std::to_string(id));
    auto division = parseEnum<DB::KYNLeagueType>(team->current_division.str());
    if (!division) return skipped(step, "the club's division is unknown");
    // LeagueChallenger is treated as the last division, so the step up below must not run for it.
    if (*division == DB::KYNLeagueType::LeagueChallenger) return;
    // Relies on the enum listing the divisions from lower to higher without gaps.
    auto next = static_cast<DB::KYNLeagueType>(static_cast<int>(*division) + 1);
    int season = DB::truncToInt(sheet(DB::SheetKey::ceo_current_season));
    // The league row itself is not used further; finding it shows that the next division exists
    // this season.
    if (!leagueOfSeason(next, season))
        return skipped(step,
                       "no " + enumName(next) + " league of season " + std::to_string(season));
    // Lowered because fameLevel compares exactly.
    auto required =
        fameLevel(lowerCase(DB::CCeo_List_Fame_LevelsDAO::GetFameLevelRequiredByLeagueIds(next)));
    if (!required) return skipped(step, "no fame level for " + enumName(next));
    auto house = GameMode_CEO::GetHouseData();
    auto houseLevel = house ? fameLevel(house->Max_Followers.str()) : nullptr;
    if (!houseLevel) return skipped(step, "no house or no fame level for its maximum");

    int followers = club->followers;
    int minimum = required->Followers_Min;
    if (followers >= minimum) return;
    // With a minimum of 1001, half is 500: a club with 300 followers is raised towards 500, while
    // one with 500 or more stays as it is.
    int half = minimum / 2;
    if (followers >= half) return;
    // Widened to 64 bits so that adding 1 cannot overflow when Followers_Max is at the int limit.
    // The smaller value wins below: with a half of 500 and a Followers_Max of 399, the club gets
    // 400.
    int64_t houseCap = static_cast<int64_t>(houseLevel->Followers_Max) + 1;
    club->followers = static_cast<int>(std::min<int64_t>(half, houseCap));
}

void SaveMigrations::recalculeGamerSalariesClausules() {
    for (const auto& contract : *DB::DAO::kyn_team_member->fill()) {
        // Gamers without a team are not priced.
        if (contract->id_team <= 0) continue;
        auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(contract->id_gamer);
        if (!gamer) continue;
        DB::CCeo_List_Init_Teams_DataDAO::calculeSalary(
            *gamer, DB::truncToInt(DB::CGamer_Data_CeoDAO::getGamerSkillAvg(gamer, false)));
    }
}

void SaveMigrations::setMyGamersWithFiveMatchesPlayed() {
    if (sheet(DB::SheetKey::ceo_CheckFirstTime) == 0) return;
    int id = clubTeamId();
    if (!DB::DAO::Ceo_Team_Data->getByid(id)) return;
    // The count is set to exactly what the balance asks for before a sale, so the gamers meet it
    // at once. A gamer without a state row is passed over.
    int matches = DB::truncToInt((*DB::DAO::Ceo_GameBalance).gb_matches_completed_to_sell.value());
    for (const auto& contract : DB::DAO::kyn_team_member->fillByid_team(id))
        if (auto state = DB::CCeo_My_TeamMembers_StateDAO::getMemberState(contract->id_gamer))
            state->matches_since_contract = matches;
}

void SaveMigrations::adaptSaveGameToCharacterProgress() {
    DB::CareerRanges ranges = DB::CareerRanges::read();
    league::CEOGamerProgression& progression = league::CEOGamerProgression::Instance();
    // A copy: the list is not changed, but the rows are.
    auto gamers = *DB::DAO::Gamer_Data_Ceo->fill();
    for (const auto& gamer : gamers) {
        // Drawn before the age is settled, because it caps the age below: an age of 34 against a
        // retiring age of 30 becomes 30.
        gamer->retiring_age =
            DB::BDInitializer::rangeInclusive(ranges.retireMinAge, ranges.retireMaxAge);
        gamer->gamer_progression = enumName(progression.getRandomProgression(*gamer));
        bool licensed = false;
        // Without an initial row the saved real_licence stays, but the gamer counts as unlicensed
        // for the age below.
        if (auto initial = DB::DAO::Ceo_List_Init_team_members->getByid_gamer(gamer->id.get())) {
            auto initialTeam = initial->id_team >= 1
                                   ? DB::DAO::Ceo_List_Init_Teams_Data->getByid(initial->id_team)
                                   : nullptr;
            gamer->real_licence = initialTeam && initialTeam->real_licence;
            licensed = gamer->real_licence;
        }
        // Licensed gamers keep their saved age and the others get a new one; the cap applies to
        // both.
        if (auto bio = DB::DAO::Character_Bio->getByid(gamer->id.get())) {
            if (!licensed)
                bio->age =
                    DB::BDInitializer::rangeInclusive(ranges.gamerMinAge, ranges.gamerMaxAge);
            bio->age = std::min(bio->age, gamer->retiring_age);
        }
        auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamer->id.get());
        // Contracts that still have a year or more keep their length.
        if (contract && contract->years < 1) contract->years = renewYears(ranges);
    }
}

void SaveMigrations::cleanOldBuffsDebuffs() {
    // The clock has not started yet: its saved row holds the time.
    float now = sheet(DB::SheetKey::time_since_day_start_in_minutes);
    auto& effects = *DB::DAO::Ceo_Special_Characters_Effects_State;
    // The comparison is strict, so an effect that ends exactly now is kept.
    for (const auto& effect : effects.fillIf([now](const auto& row) { return row.endTime < now; }))
        effects.Delete(effect);
}

void SaveMigrations::checkAllTeamsHaveGamers() {
    if (sheet(DB::SheetKey::ceo_CheckFirstTime) == 0) return;
    int club = clubTeamId();
    if (!DB::DAO::Ceo_Team_Data->getByid(club)) return;
    auto teams = *DB::DAO::kyn_team_data->fill();
    for (const auto& team : teams) {
        // The player's own club keeps its roster; only the other teams are put in order.
        if (team->id.get() == club) continue;
        // Substitutes are freed before the review, so that it finds them already out of the team.
        for (const auto& substitute : DB::Ckyn_team_dataDAO::getSuplentGamersFromTeam(*team))
            freeGamer(*substitute);
        DB::Ckyn_team_dataDAO::ReviewTeamHasAllGamerPositions(team->id.get());
        for (int position = 1; position <= kLastLanePosition; ++position) {
            // Reads the starters anew on each pass and frees the first of those sharing the
            // position, until one or none is left. With three on position 2, two passes free one
            // each and the third ends the loop. This relies on freeGamer taking the gamer out of
            // the team's starters; otherwise the count would never fall.
            while (true) {
                DB::CGamer_Data_CeoPtr first;
                int holders = 0;
                for (const auto& starter : DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*team, true))
                    if (starter->current_position == position && holders++ == 0) first = starter;
                if (holders <= 1) break;
                freeGamer(*first);
            }
        }
    }
}

void SaveMigrations::setGamersWithRenewingYears() {
    auto first = DB::DAO::Ceo_Team_Data->fill();
    int club = first->empty() ? 0 : first->front()->id.get();
    DB::CareerRanges ranges = DB::CareerRanges::read();
    for (const auto& gamer : *DB::DAO::Gamer_Data_Ceo->fill()) {
        auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamer->id.get());
        // The club's own contracts are passed over even when they have run out.
        if (contract && contract->years < 1 && contract->id_team != club)
            contract->years = renewYears(ranges);
    }
}

}  // namespace club
