/*
 * Fills the data tables with made-up teams, gamers, bios and contracts, then shows the market over
 * them. Every value is computed from the loop index, without randomness, so the same count gives
 * the same world each time. A gamer's three records are tied together by one id, and the contract
 * points at a team id, which is why the teams are added first.
 */
#include "preview/club/market/market_preview.h"

#include <memory>
#include <string>

#include "base/ui/gui_type.h"
#include "data/catalogs/gamer_data.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/teams.h"
#include "preview/screen_previews.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {

namespace {

constexpr int kFirstGamer = 990800;
constexpr int kFirstTeam = 990900;
// Also the bound for indexing the team names, so it must not exceed their number.
constexpr int kTeams = 4;
const char* const kNicks[] = {"Vex",   "Nimbo", "Kaia",  "Drift", "Osk",   "Lumen", "Brisa",
                              "Tajo",  "Rook",  "Miel",  "Fenix", "Iris",  "Dune",  "Pixel",
                              "Sable", "Zorro", "Quark", "Nube",  "Talon", "Eco"};
const char* const kNames[] = {"Dani", "Ana", "Iker", "Leo", "Marta", "Hugo", "Sara", "Pau"};
const char* const kSurnames[] = {"Ortega", "Vidal", "Serra", "Luna", "Campos", "Rey", "Soto"};
const char* const kTeamNames[] = {"Halcones", "North Forge", "Marea Roja", "Ion Wolves"};
const char* const kProgressions[] = {"BRONZE", "SILVER", "GOLDEN"};

void addTeams() {
    for (int t = 0; t < kTeams; ++t) {
        // Teams already stored under these ids are kept as they are, so a repeated call does not
        // replace them.
        if (DB::DAO::kyn_team_data->getByid(kFirstTeam + t)) continue;
        auto team = std::make_shared<DB::Ckyn_team_data>();
        team->id = kFirstTeam + t;
        team->name = DB::DbString(kTeamNames[t]);
        team->id_country = 1 + t;
        DB::DAO::kyn_team_data->save(team, false);
    }
}

}  // namespace

void addMarketFixtureWorld(int gamers) {
    addTeams();
    for (int i = 0; i < gamers; ++i) {
        const int id = kFirstGamer + i * 7;
        auto gamer = std::make_shared<DB::CGamer_Data_Ceo>();
        gamer->id = id;
        // Every other gamer plays position 1, and levels fall along the list.
        const int position = i % 2 == 0 ? 1 : 1 + (i / 2) % 5;
        // Odd indices cycle through the positions: 1, 3, 5, 7 and 9 give positions 1 to 5, and 11
        // starts again at 1.
        gamer->natural_position = gamer->current_position = position;
        // The base stays within 36 to 58 and jumps about: the first five gamers get 58, 41, 47, 53
        // and 36. The skills then differ from it by at most 4.
        const int base = 58 - (i * 17) % 23;
        gamer->Skill1 = base + i % 5;
        gamer->Skill2 = base - i % 3;
        gamer->Skill3 = base + 2;
        gamer->Skill4 = base - 1;
        gamer->Mood_State = DB::DbString("Normal");
        gamer->gamer_progression = DB::DbString(kProgressions[i % 3]);
        gamer->progression_known = i % 4 == 1;
        DB::DAO::Gamer_Data_Ceo->save(gamer, false);

        auto bio = std::make_shared<DB::CCharacter_Bio>();
        bio->id = id;
        // The divisors 20, 8 and 7 are the lengths of the name arrays and must change with them.
        // Since 8 and 7 share no factor, a full name repeats only after 56 gamers.
        bio->Nick = DB::DbString(kNicks[i % 20]);
        bio->Name = DB::DbString(kNames[i % 8]);
        bio->Surname = DB::DbString(kSurnames[i % 7]);
        bio->age = 17 + i % 11;
        bio->id_Country = 1 + i % 6;
        DB::DAO::Character_Bio->save(bio, false);

        auto contract = std::make_shared<DB::Ckyn_team_member>();
        const bool free = i % 3 == 2;
        contract->id_gamer = id;
        // Team id 0 marks a free agent, who also has no clause and no years. Index 1 joins team
        // 990901 at 1750 with a clause of 21000 for 2 years; index 2 is free at 900.
        contract->id_team = free ? 0 : kFirstTeam + i % kTeams;
        contract->role = DB::DbString("STARTER");
        contract->contract_role = DB::DbString("STARTER");
        contract->salary = free ? 900.0f : 1500.0f + 250.0f * static_cast<float>(i % 9);
        contract->clausule = free ? 0.0f : contract->salary * 12;
        contract->years = free ? 0 : 1 + i % 3;
        DB::DAO::kyn_team_member->save(contract, true);
    }
}

void openMarketPreview() {
    ui::GameMode_GUIManager* manager = ui::UI::Get();
    if (!manager) return;
    addMarketFixtureWorld(30);
    manager->ShowGUI(ui::GUIType::CEO_MARKET);
}

namespace {

// The market of the fixture world.
const ScreenPreview kCeoMarketPreview{
    ui::GUIType::CEO_MARKET,
    [](ui::GameMode_GUIManager&, const layout::ScreenType&) { openMarketPreview(); }};

}  // namespace

}  // namespace vantaro
