// The first start of the club mode: the league gamers' skills, pay, captains, favourite heroes
// and identities, the club's own first gamers and the teams' favourite tactics.

#include <algorithm>
#include <string>

#include "base/game_type.h"
#include "data/catalogs/catalog_util.h"
#include "data/catalogs/food_talents.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/negotiation_types.h"
#include "data/catalogs/tactics.h"
#include "data/characters/character_bio.h"
#include "data/characters/character_customizer_helper.h"
#include "data/club/balance.h"
#include "data/club/salaries.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/teams.h"
#include "data/world/init_gamers.h"
#include "data/world/init_teams.h"
#include "data/world/nick_generator.h"
#include "data/world/world_ports.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

using core::CurrentGameType;
using core::GameType;

namespace DB {
namespace {

// The team size a level budget is planned for: a team_level of 60 makes a budget of 300.
constexpr int kGamersPerBudget = 5;
// Limits of a rolled skill, applied after the position weight.
constexpr float kMinSkill = 30;
constexpr float kMaxSkill = 100;

float girlsPercentage() {
    return (*DAO::Ceo_GameBalance).gb_Gamers_Girls_Percentaje.value();
}

// Game types in which the league teams get skills, pay, captains and heroes. In the others
// generateInitGamers only sets the teams' countries and re-rolls the free agents.
bool rollsAttributes(GameType type) {
    return type == GameType::CEO_MODE || type == GameType::PRO_MODE || type == GameType::CEO_MATCH;
}

// Shares `budget` over the gamers of the contracts: each gets the whole part of what is left
// divided by the gamers still to come (never below 1). `perGamer` runs after each roll.
template <class PerGamer>
void shareLevelBudget(const Ckyn_team_memberDAO::List& contracts, float budget,
                      PerGamer&& perGamer) {
    // Counts down from five, whatever the length of the list. With a budget of 300 the first gamer
    // is rolled at 300 / 5 = 60; if he comes out at 64, 236 is left and the second is rolled at
    // 236 / 4 = 59. Luck with one gamer is thus evened out by those after him.
    int count = kGamersPerBudget;
    int index = 0;
    for (const auto& contract : contracts) {
        auto gamer = DAO::Gamer_Data_Ceo->getByid(contract->id_gamer);
        // A contract without a record uses up no budget, no share and no index, so the next gamer
        // takes its place.
        if (!gamer) {
            engine::Log::warning("Contract of gamer " + std::to_string(contract->id_gamer) +
                                 " has no gamer record: no attributes");
            continue;
        }
        // In a team of more than five, count reaches 0 and goes below it; the 1 keeps the division
        // valid.
        int divisor = std::max(count, 1);
        float average = CCeo_List_Init_Teams_DataDAO::setInitAttributes(
            truncToInt(budget / static_cast<float>(divisor)), *gamer);
        perGamer(*gamer, index++);
        budget -= average;
        --count;
    }
}

// Captain for the best starter, "STARTER" for the others; favourite heroes for all of them.
void nameCaptainAndStarters(const Ckyn_team_data& team) {
    auto contracts = DAO::kyn_team_member->fillByid_team(team.id.get());
    TeamRoleType pending = TeamRoleType::CAPTAIN;
    // The list comes ordered by level, so the first gamer in it who also has a contract becomes
    // captain.
    for (const auto& gamer : Ckyn_team_dataDAO::getGamersCEOForTeamOrderedByLevel(team.id.get())) {
        CGamer_Data_CeoDAO::assignFavouriteHero(*gamer);
        auto contract = std::find_if(contracts.begin(), contracts.end(),
                                     [&](const auto& c) { return c->id_gamer == gamer->id.get(); });
        // Such a gamer has his heroes already but takes no role, and a pending captaincy passes on
        // to the next.
        if (contract == contracts.end()) continue;
        (*contract)->role = DbString(enumName(pending));
        (*contract)->contract_role = DbString(enumName(pending));
        pending = TeamRoleType::STARTER;
    }
}

// Range leaves out its upper end, so four rows give an index from 0 to 3 and the result is always
// a valid row. An empty list gives 0, which the callers store as the id.
template <class Row>
int randomRowId(const std::shared_ptr<std::vector<std::shared_ptr<Row>>>& rows, const char* what) {
    if (rows->empty()) {
        engine::Log::warning(std::string("No ") + what + " to draw: 0 is kept");
        return 0;
    }
    return (*rows)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(rows->size())))]
        ->id;
}

}  // namespace

void CCeo_List_Init_Teams_DataDAO::generateInitGamers() {
    GameType type = CurrentGameType::get();
    float percentage = girlsPercentage();
    for (const auto& team : *DAO::kyn_team_data->fill()) {
        auto initTeam = DAO::Ceo_List_Init_Teams_Data->getByid(team->id.get());
        if (!initTeam) {
            engine::Log::warning("League team " + std::to_string(team->id.get()) +
                                 " has no initial team: left as it is");
            continue;
        }
        team->id_country = initTeam->id_country;
        if (!rollsAttributes(type)) continue;
        // Members of licensed teams keep the identity they came with; only the other teams are
        // re-rolled.
        if (!team->real_licence) checkConvertTeamMembersToFemales(team->id.get(), percentage);
        shareLevelBudget(DAO::kyn_team_member->fillByid_team(team->id.get()),
                         static_cast<float>(initTeam->team_level * kGamersPerBudget),
                         [](CGamer_Data_Ceo&, int) {});
        // Has to follow the sharing of the budget, because the captain is chosen by the levels
        // just rolled.
        nameCaptainAndStarters(*team);
    }
    // Free agents are re-rolled in every game type, but they get no skills or pay here.
    for (const auto& contract : DAO::kyn_team_member->fillByid_team(0))
        checkConvertGamerToFemale(contract->id_gamer, percentage);
}

void CCeo_List_Init_Teams_DataDAO::generateMyInitGamers(int teamId) {
    auto club = DAO::kyn_team_data->getByid(teamId);
    if (!club) {
        engine::Log::error("The club team " + std::to_string(teamId) +
                           " is not in the league: no first gamers");
        return;
    }
    // k is 1, 2 or 3. With k = 2 the gamers of index 0 and 1 are rolled with -1 in place of a
    // country, and those from index 2 on with the club's country.
    int k = engine::Random::Range(1, 4);
    float percentage = girlsPercentage();
    int clubCountry = club->id_country;
    // The budget of 275 puts the first gamer's roll at level 55. The biography is rolled after his
    // skills and changes nothing in the sharing.
    shareLevelBudget(DAO::kyn_team_member->fillByid_team(teamId),
                     static_cast<float>(kClubLevelBudget), [&](CGamer_Data_Ceo& gamer, int index) {
                         if (auto bio = DAO::Character_Bio->getByid(gamer.id.get()))
                             DB::CharacterCustomizerHelper::GenerateRandomBio(
                                 bio, index < k ? -1 : clubCountry, percentage);
                         else
                             engine::Log::warning("Club gamer " + std::to_string(gamer.id.get()) +
                                                  " has no biography to roll");
                         gamer.isNewRandom = true;
                     });
}

// Order matters here: the skills are written first, and the sum, the skill level and the pay are
// then worked out from them. The caller takes the returned average off its budget, so it has to be
// what the gamer really came out at, not the level asked for.
float CCeo_List_Init_Teams_DataDAO::setInitAttributes(int teamLevel, CGamer_Data_Ceo& gamer) {
    gamer.skill_experience = 0;
    gamer.unspent_skill_points = 0;
    float margin = (*DAO::Ceo_GameBalance).gb_teamlevel_skills_margin.value();
    double ponderator = (*DAO::Ceo_GameBalance).gb_teamlevel_skills_ponderator.value();
    float weights[4] = {1, 1, 1, 1};
    if (auto bonus = DAO::Ceo_List_Position_Skill_Bonus->getByid(gamer.natural_position)) {
        weights[0] = bonus->Skill1;
        weights[1] = bonus->Skill2;
        weights[2] = bonus->Skill3;
        weights[3] = bonus->Skill4;
    } else {
        engine::Log::warning("No skill weights for the position " +
                             std::to_string(gamer.natural_position) + ": all weights 1");
    }
    float* skills[4] = {&gamer.Skill1, &gamer.Skill2, &gamer.Skill3, &gamer.Skill4};
    auto level = static_cast<float>(teamLevel);
    for (int i = 0; i < 4; ++i) {
        // Each skill has a draw of its own, so one gamer's four skills can differ by up to twice
        // the margin before the weights.
        double r = engine::Random::Range(level - margin, level + margin);
        // (r + p r w) / (1 + p) with p in percent, so that whole results come out whole.
        double denominator = 100.0 + ponderator;
        // With r = 60, a ponderator of 50 and a weight of 1.2 this is 60 * 160 / 150 = 64. A
        // ponderator of 0 leaves r as it is, and the check covers -100, where the denominator
        // would be 0.
        double weighted =
            denominator != 0.0 ? r * (100.0 + ponderator * weights[i]) / denominator : r;
        *skills[i] = std::trunc(std::clamp(static_cast<float>(weighted), kMinSkill, kMaxSkill));
    }
    int id = gamer.id.get();
    // Both traits follow from the id alone and take the values 1, 26, 51 or 76. Id 6 has Ambition
    // 76 and Conflict 51; Ambition is one step ahead and wraps round to 1 when Conflict is 76.
    gamer.Ambition = std::clamp(static_cast<float>(((id + 1) % 4) * 25 + 1), 0.0f, 100.0f);
    gamer.Conflict = std::clamp(static_cast<float>((id % 4) * 25 + 1), 0.0f, 100.0f);
    gamer.captain_talent_id = randomRowId(DAO::Ceo_List_Captain_Talents->fill(), "captain talent");
    CGamer_Data_CeoDAO::setGamerTier(gamer);
    float sum = gamer.Skill1 + gamer.Skill2 + gamer.Skill3 + gamer.Skill4;
    // The level is the sum of the four skills, while pay and the result use their average: 60, 62,
    // 58 and 64 give a level of 244 and an average of 61.
    gamer.skill_level = truncToInt(sum);
    calculeSalary(gamer, truncToInt(sum / 4));
    return sum / 4;
}

void CCeo_List_Init_Teams_DataDAO::calculeSalary(const CGamer_Data_Ceo& gamer, int level) {
    level = std::clamp(level, 0, 100);
    auto contract = DAO::kyn_team_member->getByid_gamer(gamer.id.get());
    if (!contract) {
        engine::Log::warning("Gamer " + std::to_string(gamer.id.get()) +
                             " has no contract to price");
        return;
    }
    // Both ends belong to a band; where two bands share a level, the first match wins.
    auto band = DAO::Ceo_List_Player_Salaries->findFirstIf(
        [level](const auto& row) { return row.min_level <= level && level <= row.max_level; });
    if (!band) {
        engine::Log::warning("No salary band for the level " + std::to_string(level) +
                             ": the contract keeps its pay");
        return;
    }
    float span = static_cast<float>(band->max_level - band->min_level);
    // Level 65 in a band from 60 to 70 gives t = 0.5, so pay between 1000 and 2000 starts at 1500.
    // A band of a single level has no span and gives its minimum.
    float t = span > 0 ? static_cast<float>(level - band->min_level) / span : 0.0f;
    float salary = t * static_cast<float>(band->max_salary - band->min_salary) +
                   static_cast<float>(band->min_salary);
    float clausule = t * static_cast<float>(band->max_clausula - band->min_clausula) +
                     static_cast<float>(band->min_clausula);
    // Salary and clause vary separately by up to 5 percent: 1500 ends between 1425 and 1575. At
    // the edge of a band the result can therefore fall slightly outside it.
    contract->salary = salary * engine::Random::Range(0.95f, 1.05f);
    contract->clausule = clausule * engine::Random::Range(0.95f, 1.05f);
}

void CCeo_List_Init_Teams_DataDAO::checkConvertTeamMembersToFemales(int teamId, float percentage) {
    if (percentage == -1) percentage = girlsPercentage();
    for (const auto& contract : DAO::kyn_team_member->fillByid_team(teamId))
        checkConvertGamerToFemale(contract->id_gamer, percentage);
}

// Rolls the sex anew in both directions, so a woman can also become a man, and name, surname and
// nick are drawn again to match.
void CCeo_List_Init_Teams_DataDAO::checkConvertGamerToFemale(int gamerId, float percentage) {
    if (percentage == -1) percentage = girlsPercentage();
    float r = engine::Random::Range(0.0f, 100.0f);
    auto bio = DAO::Character_Bio->getByid(gamerId);
    if (!bio) return;
    auto& names = base::port<DB::PeopleNamesPort>();
    // A percentage of 30 makes a woman of every r below 30; at 0 there are none, since r does not
    // go below 0.
    bool woman = percentage > r;
    bio->Name = drawnOr(bio->Name, woman ? names.GenerateRandomFemaleName(bio->id_Country, true)
                                         : names.GenerateRandomMaleName(bio->id_Country, true));
    bio->Surname = drawnOr(bio->Surname, names.GenerateRandomSurname(bio->id_Country));
    bio->Nick = drawnOr(bio->Nick, woman ? DB::NickGenerator::generateFemaleNick()
                                         : DB::NickGenerator::generateMaleNick());
    bio->sex = woman ? 2 : 1;
}

void CCeo_List_Init_Teams_DataDAO::setFavouriteTactics() {
    // Fetched once, so all teams draw from the same list; several may get the same tactic, and an
    // empty list gives them 0.
    auto tactics = DAO::Ceo_Tactics_Qor->fill();
    for (const auto& team : *DAO::kyn_team_data->fill())
        team->favourite_tactic = randomRowId(tactics, "tactic");
}

}  // namespace DB
