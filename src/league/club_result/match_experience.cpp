// The hero mastery and skill experience a gamer earns from one stored match result.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "data/catalogs/food_talents.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/missions.h"
#include "data/club/balance.h"
#include "data/club/staff_state.h"
#include "data/hub/dao.h"
#include "data/league/fixtures.h"
#include "data/league/gamer_match_results.h"
#include "data/league/league_context.h"
#include "data/league/mail_ports.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "league/careers/ceo_gamer_progression.h"
#include "league/kyn_tournament_generator.h"

namespace league {

namespace {

using DB::DAO;
using Talents = DB::CCeo_List_Captain_TalentsDAO;

bool completed(const char* mission) {
    return DB::CCeo_MissionsDAO::isMissionCompleted(mission);
}

// The story start teaches with the club's first gamer, the house member with index 1.
bool isFirstMember(int gamerId) {
    // Without a member at index 1 the optional is empty and no gamer counts as the first.
    std::optional<int> first = base::port<DB::LeagueMailPort>().teamMemberIdByIndex(1);
    return first && *first == gamerId;
}

// The bonus needs the captain to have the talent and talents to be active; otherwise 1.0 leaves
// the product unchanged.
float talentFactor(Talents::CaptainTalentType type) {
    return Talents::CaptainHasTalent(type) && Talents::IsTalentActive()
               ? Talents::GetTalentMultiplier(type)
               : 1.0f;
}

// The bonus is a percentage: 20 becomes the factor 1.2.
float staffFactor(DB::CEOStaffBonus bonus) {
    return DB::CCeo_Staff_StateDAO::GetBonusAmount(bonus) / 100.0f + 1.0f;
}

}  // namespace

// A win with rating 8 gives 25 + 8 + 8 + 5 = 46 before the talent and staff factors. Until
// TASK_OPEN_PLAYER_HEROES is completed only half is paid, here 23.
float KYNTournamentGenerator::calculeHeroExpAfterMatch(const DB::Ckyn_gamer_match_result& row) {
    float x = (row.win ? 25.0f : 15.0f) + (row.rating + row.rating + 5.0f);
    x *= talentFactor(Talents::CaptainTalentType::HERO_XP);
    x *= staffFactor(DB::CEOStaffBonus::C3_Hero_XP);
    bool heroesOpen = completed("TASK_OPEN_PLAYER_HEROES");
    // Between these two missions the first member gets a fixed top-up instead of the computed
    // value, so factors and halving do not apply. If the next level needs 100 and 30 are unspent,
    // the result is 100 + 10 - 30 = 80, which carries the hero 10 past the threshold.
    if (completed("TASK_BAN_PLAYER") && !heroesOpen && isFirstMember(row.idGamer)) {
        int level = DB::CCeo_Gamer_DomainDAO::GetDomainLevel(row.idGamer, row.id_hero);
        int unspent = DB::CCeo_Gamer_DomainDAO::GetUnspentDomainExpPoints(row.idGamer, row.id_hero);
        return static_cast<float>(DB::CCeo_Gamer_DomainDAO::CalculateExpNeededForLevel(level + 1) +
                                  10 - unspent);
    }
    return heroesOpen ? x : x * 0.5f;
}

// Returns the amount only; the one change made to the gamer is the reset at the skill cap.
float KYNTournamentGenerator::calculeSkillExpAfterMatch(const DB::Ckyn_gamer_match_result& row) {
    auto gamer = DAO::Gamer_Data_Ceo->getByid(row.idGamer);
    if (!gamer) {
        engine::Log::warning("Skill experience: no gamer " + std::to_string(row.idGamer));
        return 0.0f;
    }
    // Each skill is cut to its whole points before adding, so 50.9 counts as 50.
    int skills =
        static_cast<int>(std::trunc(gamer->Skill1)) + static_cast<int>(std::trunc(gamer->Skill2)) +
        static_cast<int>(std::trunc(gamer->Skill3)) + static_cast<int>(std::trunc(gamer->Skill4));
    // Unspent points count towards the cap of 400: skills adding up to 380 with 20 unspent already
    // end the gain. The progress collected so far is cleared too.
    if (skills + gamer->unspent_skill_points >= 400) {
        gamer->skill_experience = 0;
        return 0.0f;
    }
    const auto& balance = *DAO::Ceo_GameBalance;
    float up = balance.gb_Team_Training_Skill_up.value();
    float offset = balance.gb_Team_Training_Skill_Offset.value();
    float r = engine::Random::Range(-offset, offset);

    // Stays 0 when the match or the rival's row is not found, which makes the product below 0 as
    // well.
    float rivalLevel = 0.0f;
    if (auto match = DAO::kyn_league_match_data->getByid(row.idMatch)) {
        // Whichever side is not the club is the rival; if the club is not idTeam1, idTeam1 is
        // taken.
        int clubId = DB::league_context::clubTeamId();
        int rivalId = match->idTeam1 == clubId ? match->idTeam2 : match->idTeam1;
        if (auto rival = DAO::kyn_team_data->getByid(rivalId))
            rivalLevel = static_cast<float>(DB::Ckyn_team_dataDAO::getTeamLevel(*rival, true));
    }
    float average = DB::CGamer_Data_CeoDAO::getGamerSkillAvg(gamer, false);
    // A gamer without skills has nothing to compare the rival with.
    if (average <= 0.0f) return 0.0f;

    // Rating 10 gives the neutral factor 10 / 20 + 0.5 = 1. A rival of level 60 against an average
    // of 50 multiplies by 1.2, so stronger rivals teach more.
    float d = ((up + r) * (row.rating / 20.0f + 0.5f)) * (rivalLevel / average);
    d *= staffFactor(DB::CEOStaffBonus::C1_Gamer_XP);
    d *= talentFactor(Talents::CaptainTalentType::SKILL_XP);
    d *= CEOGamerProgression::getProgressionExpMultiplier(*gamer);
    // While TASK_MARKETING is done and TASK_ASSIGN_POINT is not, the first member is lifted to 110
    // experience whatever the match gave: with 30 collected, d becomes 80.
    if (completed("TASK_MARKETING") && !completed("TASK_ASSIGN_POINT") &&
        isFirstMember(gamer->id.get()))
        d = static_cast<float>(100 + 10 - gamer->skill_experience);
    // A random offset larger than the base, or more than 110 experience in the mission case, would
    // make d negative; a match never takes experience away.
    return std::max(0.0f, d);
}

}  // namespace league
