// The save migrations of biographies and team looks: staff whose id clashes with the newcomer
// team's gamers, and team looks saved without a shirt.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "club/flow/save_migration_port.h"
#include "club/flow/save_migrations.h"
#include "data/characters/character_bio.h"
#include "data/characters/character_customizer_helper.h"
#include "data/club/balance.h"
#include "data/club/staff_state.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/team_customize.h"
#include "data/world/bd_initializer.h"
#include "data/world/init_teams.h"

namespace club {

// Gives a new biography and id to staff whose id also belongs to a gamer of the newcomer team's
// initial roster. The clashes are collected before any id changes, so the lookups work on the
// saved ids alone.
void SaveMigrations::solveDuplicateStaffIDs() {
    std::vector<DB::CCeo_Staff_StatePtr> clashing;
    for (const auto& initial :
         DB::DAO::Ceo_List_Init_team_members->fillByid_team(kSilverNewcomerId)) {
        auto staff =
            DB::DAO::Ceo_Staff_State->findFirst(&DB::CCeo_Staff_State::id_staff, initial->id_gamer);
        // A gamer listed twice would find the same staff row again; the test keeps that row from
        // being given two biographies.
        if (staff && std::find(clashing.begin(), clashing.end(), staff) == clashing.end())
            clashing.push_back(staff);
    }
    if (clashing.empty()) return;
    float women = (*DB::DAO::Ceo_GameBalance).gb_Gamers_Girls_Percentaje.value();
    DB::CareerRanges ranges = DB::CareerRanges::read();
    for (const auto& staff : clashing) {
        auto bio = DB::CharacterCustomizerHelper::GenerateRandomBio(
            std::make_shared<DB::CCharacter_Bio>(), -1, women);
        bio->age = DB::BDInitializer::rangeInclusive(ranges.gamerMinAge, ranges.gamerMaxAge);
        // Stored before the staff row takes its id, so id_staff refers to a row that exists. The
        // old biography is left as it is.
        DB::DAO::Character_Bio->save(bio, true);
        staff->id_staff = bio->id.get();
    }
}

// Works in three passes: find the initial design of each look without a shirt, delete the rendered
// pictures, then copy the designs. A missing design ends the step during the first pass, before
// anything has changed.
void SaveMigrations::solveWhiteTeamIcons() {
    auto white =
        DB::DAO::kyn_team_customize_data->fillWhere(&DB::Ckyn_team_customize_data::tshirt_team, 0);
    if (white.empty()) return;
    std::vector<DB::CCeo_List_Init_Teams_Customize_DataPtr> designs;
    for (const auto& look : white) {
        auto design = DB::DAO::Ceo_List_Init_Teams_Customize_Data->getByid(look->id.get());
        if (!design)
            return skipped("solveWhiteTeamIcons",
                           "no initial look row for team " + std::to_string(look->id.get()));
        designs.push_back(design);
    }
    SaveMigrationPort& portraits = saveMigrationPort();
    // Called only once there is something to repair, and before the first deletion.
    portraits.assurePortraitRig();
    for (const auto& look : white) {
        // The logo and the gamers' photos go before the look changes, so pictures of the old look
        // do not remain.
        portraits.deleteAndClearLogo(look->id.get());
        for (const auto& contract : DB::DAO::kyn_team_member->fillByid_team(look->id.get()))
            portraits.deletePhotosForGamer(contract->id_gamer, true);
    }
    // The first pass adds one design per look, in the same order, or leaves the function, so index
    // i matches in both lists.
    for (size_t i = 0; i < white.size(); ++i) {
        auto& look = *white[i];
        const auto& design = *designs[i];
        look.tshirt_team = design.tshirt_team;
        look.logo_color_01 = design.logo_color_01;
        look.logo_color_02 = design.logo_color_02;
        look.logo_color_03 = design.logo_color_03;
        look.shirt_color_01 = design.shirt_color_01;
        look.shirt_color_02 = design.shirt_color_02;
        look.shirt_color_03 = design.shirt_color_03;
        look.logo_icon = design.logo_icon;
        look.logo_background = design.logo_background;
        look.logo_screen = design.logo_screen;
        DB::DAO::kyn_team_customize_data->save(white[i], false);
    }
}

}  // namespace club
