/*
 * Copies the initial catalog rows into the live tables of a new game and settles by random draws
 * what the catalogs leave open, such as contract years and retiring ages. A team brings its design
 * row along, a free agent passes through contract, gamer record and profile in that order, and
 * staff get new biographies. The catalogs, the balance rows and the biographies have to be loaded
 * before these steps run.
 */
#include "data/world/bd_initializer.h"

#include "data/catalogs/catalog_util.h"
#include "data/catalogs/gamer_data.h"
#include "data/characters/character_bio.h"
#include "data/characters/character_customizer_helper.h"
#include "data/club/balance.h"
#include "data/club/staff_state.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/profiles.h"
#include "data/league/team_customize.h"
#include "data/league/teams.h"
#include "data/world/init_gamers.h"
#include "data/world/init_teams.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace DB {

namespace {
constexpr int kTeamsInLeague = 12;
constexpr int kManagerBioId = 1;
constexpr int kManagerTeamId = 1;
}  // namespace

// Reads the balance row anew at every call, so a caller works with the values of that moment and
// nothing is cached here.
CareerRanges CareerRanges::read() {
    const auto& balance = *DAO::Ceo_GameBalance_Progression;
    CareerRanges ranges;
    ranges.renewMinYears = truncToInt(balance.gb_renew_min_years.value());
    ranges.renewMaxYears = truncToInt(balance.gb_renew_max_years.value());
    ranges.retireMinAge = truncToInt(balance.gb_gamer_retire_min_age.value());
    ranges.retireMaxAge = truncToInt(balance.gb_gamer_retire_max_age.value());
    ranges.gamerMinAge = truncToInt(balance.gb_gamer_min_age.value());
    ranges.gamerMaxAge = truncToInt(balance.gb_gamer_max_age.value());
    return ranges;
}

// For whole numbers Random::Range leaves its upper end out, hence the + 1: low 1 and high 3 call
// Range(1, 4), which draws 1, 2 or 3.
int BDInitializer::rangeInclusive(int low, int high) {
    return engine::Random::Range(low, high + 1);
}

// The league team takes over the initial team's id, and later steps rely on that to find the
// initial row of a league team. The name is settled here by licence, so the league row carries a
// single name.
void BDInitializer::GenerateKYNTeamData(const CCeo_List_Init_Teams_Data& initTeam,
                                        DB::KYNLeagueType division, int index) {
    auto team = std::make_shared<Ckyn_team_data>();
    team->id = initTeam.id;
    team->name = DbString(CCeo_List_Init_Teams_DataDAO::getName(initTeam));
    team->CEO_name = initTeam.CEO_name;
    team->conference = initTeam.conference;
    team->real_licence = initTeam.real_licence;
    team->torso_material = initTeam.torso_material;
    team->icon = initTeam.icon;
    team->id_country = initTeam.id_country;
    team->current_division = DbString(enumName(division));
    // The ranking starts again with every block of twelve: index 0 ranks 1, index 11 ranks 12 and
    // index 12 ranks 1 again.
    team->natural_ranking = index % kTeamsInLeague + 1;
    team->calculated_avg = static_cast<float>(initTeam.team_level);
    DAO::kyn_team_data->save(team, true);
    GenerateKYNTeamCustomizeData(initTeam);
}

void BDInitializer::GenerateKYNTeamCustomizeData(const CCeo_List_Init_Teams_Data& initTeam) {
    auto design = DAO::Ceo_List_Init_Teams_Customize_Data->getByid(initTeam.id);
    // A team without a design keeps its league row, stored just before, and only goes without a
    // look row.
    if (!design) {
        engine::Log::error("Initial team " + std::to_string(initTeam.id) + " has no design row");
        return;
    }
    auto look = std::make_shared<Ckyn_team_customize_data>();
    look->id = design->id;
    look->tshirt_team = design->tshirt_team;
    look->logo_color_01 = design->logo_color_01;
    look->logo_color_02 = design->logo_color_02;
    look->logo_color_03 = design->logo_color_03;
    look->shirt_color_01 = design->shirt_color_01;
    look->shirt_color_02 = design->shirt_color_02;
    look->shirt_color_03 = design->shirt_color_03;
    look->logo_icon = design->logo_icon;
    look->logo_background = design->logo_background;
    look->logo_screen = design->logo_screen;
    DAO::kyn_team_customize_data->save(look, true);
}

// Team and roles come from the initial row, while the years are a fresh draw between the two
// renewal limits.
void BDInitializer::GenerateTeamMember(const CCeo_List_Init_team_members& initMember, int forceID) {
    CareerRanges ranges = CareerRanges::read();
    auto contract = std::make_shared<Ckyn_team_member>();
    contract->id_team = initMember.id_team;
    contract->role = initMember.role;
    contract->contract_role = initMember.contract_role;
    contract->id_gamer = forceID == -1 ? initMember.id_gamer : forceID;
    contract->years = rangeInclusive(ranges.renewMinYears, ranges.renewMaxYears);
    DAO::kyn_team_member->save(contract, true);
}

CGamer_Data_CeoPtr BDInitializer::GenerateGamerDataCeo(const CCeo_List_Init_Gamer_Data& initGamer,
                                                       int forceID) {
    CareerRanges ranges = CareerRanges::read();
    auto gamer = std::make_shared<CGamer_Data_Ceo>();
    gamer->id = forceID == -1 ? initGamer.id : forceID;
    gamer->natural_position = initGamer.natural_position;
    gamer->current_position = initGamer.current_position;
    gamer->isCaptain = initGamer.isCaptain;
    gamer->Mood_State = DbString("Normal");
    gamer->Mood = 50.0f;
    gamer->retiring_age = rangeInclusive(ranges.retireMinAge, ranges.retireMaxAge);
    bool licensed = false;
    // The licence is looked up by the initial id even when an id is forced, because the initial
    // contracts know the gamer only by that one. The biography further down is looked up by the
    // new record's id.
    auto contract = DAO::Ceo_List_Init_team_members->getByid_gamer(initGamer.id);
    // Team 0 marks a free agent, who has no team to take a licence from and so counts as
    // unlicensed.
    if (contract && contract->id_team >= 1) {
        auto team = DAO::Ceo_List_Init_Teams_Data->getByid(contract->id_team);
        licensed = team && team->real_licence;
    }
    gamer->real_licence = licensed;
    if (auto bio = DAO::Character_Bio->getByid(gamer->id.get())) {
        // A gamer of a licensed team keeps the age in his biography; the others get a drawn one.
        if (!licensed) bio->age = rangeInclusive(ranges.gamerMinAge, ranges.gamerMaxAge);
        // Nobody starts older than his own retiring age: an age of 30 against a retiring age of 27
        // becomes 27.
        bio->age = std::min(bio->age, gamer->retiring_age);
    }
    DAO::Gamer_Data_Ceo->save(gamer, true);
    return gamer;
}

// Sets the id alone, the initial gamer's own, and leaves the other columns at their defaults.
void BDInitializer::GenerateKYNProfile(const CCeo_List_Init_Gamer_Data& initGamer) {
    auto profile = std::make_shared<Ckyn_profile>();
    profile->id = initGamer.id;
    DAO::kyn_profile->save(profile, true);
}

void BDInitializer::generateFreeMembers() {
    for (const auto& row : DAO::Ceo_List_Init_team_members->fillByid_team(0)) {
        // The contract is stored before the gamer row is looked up, so a free agent without that
        // row ends up with a contract but no record or profile.
        GenerateTeamMember(*row, -1);
        auto initGamer = DAO::Ceo_List_Init_Gamer_Data->getByid(row->id_gamer);
        if (!initGamer) {
            engine::Log::error("Free agent " + std::to_string(row->id_gamer) +
                               " has no initial gamer row");
            continue;
        }
        GenerateGamerDataCeo(*initGamer, -1);
        GenerateKYNProfile(*initGamer);
    }
}

void BDInitializer::generateStaff() {
    auto manager = std::make_shared<CCeo_Staff_State>();
    manager->id_staff = kManagerBioId;
    manager->id_team = kManagerTeamId;
    manager->type = DbString("CEO");
    DAO::Ceo_Staff_State->save(manager, true);
    int count = truncToInt((*DAO::Ceo_GameBalance).gb_init_staff_member_generation.value());
    // The manager is stored by now, so a count of 0 leaves him as the one staff row of this call.
    if (count < 1) return;
    float women = (*DAO::Ceo_GameBalance).gb_Gamers_Girls_Percentaje.value();
    CareerRanges ranges = CareerRanges::read();
    for (int i = 0; i < count; ++i) {
        auto bio = DB::CharacterCustomizerHelper::GenerateRandomBio(
            std::make_shared<CCharacter_Bio>(), -1, women);
        bio->age = rangeInclusive(ranges.gamerMinAge, ranges.gamerMaxAge);
        // The biography goes in ahead of the staff row, which takes its id_staff from the
        // biography's id.
        DAO::Character_Bio->save(bio, true);
        auto staff = std::make_shared<CCeo_Staff_State>();
        staff->id_staff = bio->id.get();
        // Team 0 keeps the generated staff apart from the manager, who belongs to team 1.
        staff->id_team = 0;
        DAO::Ceo_Staff_State->save(staff, true);
    }
}

}  // namespace DB
