/*
 * Runs gamer careers over the shared DAO tables, where a contract with id_team 0 marks a free
 * agent. At a season change it replaces retiring free agents, ages the biographies, runs contracts
 * down and fills the club's gaps, each step working on what the one before left in the tables. A
 * replaced gamer hands his contract row to a new gamer, whose records are made before the old ones
 * are deleted. The remaining methods derive progression type, expected level, price, texts and
 * icon from a gamer's data and the balance tables.
 */
#include "league/careers/ceo_gamer_progression.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/icon_sets.h"
#include "data/catalogs/catalog_util.h"
#include "data/characters/character_aspect.h"
#include "data/characters/character_bio.h"
#include "data/characters/character_customizer_helper.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/gamer_match_results.h"
#include "data/league/league_context.h"
#include "data/league/mails.h"
#include "data/league/profiles.h"
#include "data/ports/text_port.h"
#include "data/world/init_teams.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_instance.h"
#include "league/careers/career_ports.h"
#include "league/careers/club_contracts.h"

namespace league {

namespace {

using DB::DAO;

int balanceInt(float value) {
    return DB::truncToInt(value);
}

// A whole number from [low, high], both ends included.
int drawInclusive(int low, int high) {
    // Range leaves out its upper bound for whole numbers, hence the + 1: drawInclusive(0, 100) has
    // 101 possible results.
    return engine::Random::Range(low, high + 1);
}

std::string idText(const DB::CGamer_Data_Ceo& gamer) {
    return std::to_string(gamer.id.get());
}

// Mails of sponsor events keep the sponsor's id in the gamer column.
bool isAboutGamer(const DB::Ckyn_mail_data& mail, int gamerId) {
    // Without the two exclusions, deleting gamer 7 would also delete the sponsor mails whose
    // sponsor id is 7.
    return mail.id_gamer == gamerId && mail.condition_type != "NO_EVENT" &&
           mail.condition_type != "LOW_EVENT_RATE";
}

}  // namespace

CEOGamerProgression& CEOGamerProgression::Instance() {
    return engine::sceneInstance(instance_, "CEOGamerProgression");
}

CEOGamerProgression::CEOGamerProgression() {
    // The progression balance must be loaded before the first use of Instance(), as it is
    // dereferenced here. Later changes to it do not reach these copies.
    const auto& balance = *DAO::Ceo_GameBalance_Progression;
    retireMinAge_ = balanceInt(balance.gb_gamer_retire_min_age.value());
    retireMaxAge_ = balanceInt(balance.gb_gamer_retire_max_age.value());
    newGamerMinAge_ = balanceInt(balance.gb_gamer_generation_min_age.value());
    newGamerMaxAge_ = balanceInt(balance.gb_gamer_generation_max_age.value());
    gamerMinAge_ = balanceInt(balance.gb_gamer_min_age.value());
    gamerMaxAge_ = balanceInt(balance.gb_gamer_max_age.value());
    renewYearsMin_ = balanceInt(balance.gb_renew_min_years.value());
    renewYearsMax_ = balanceInt(balance.gb_renew_max_years.value());
}

int CEOGamerProgression::AverageExpPerMatch() {
    // 0 stands for "not read yet", so a balance value that is cut to 0 is read again on the next
    // call.
    if (averageExpPerMatch_ == 0)
        averageExpPerMatch_ = balanceInt(DAO::Ceo_GameBalance->gb_Team_Training_Skill_up.value());
    return averageExpPerMatch_;
}

int CEOGamerProgression::drawYears() const {
    return drawInclusive(renewYearsMin_, renewYearsMax_);
}

// The order matters. Ageing sets is_retiring before the contracts are settled, so a gamer who
// reaches his retiring age now can be replaced on the same pass. A free agent flagged by this
// ageing is not replaced yet, because the free-agent check has already run. The refill comes last,
// since settling contracts can empty positions in the club.
void CEOGamerProgression::UpdateAfterSeason() {
    CheckAlreadyRetiringFreeAgents();
    IncreaseAgeAfterSeason();
    UpdateGamerContracts();
    CheckFillMyTeam();
}

void CEOGamerProgression::CheckAlreadyRetiringFreeAgents() {
    for (const auto& contract : DAO::kyn_team_member->fillByid_team(0)) {
        auto gamer = DAO::Gamer_Data_Ceo->getByid(contract->id_gamer);
        // The contract row stays and only changes its gamer, so each replaced free agent leaves a
        // new one on the market.
        if (gamer && gamer->is_retiring) RetireIAMember(contract);
    }
}

void CEOGamerProgression::IncreaseAgeAfterSeason() {
    auto bios = *DAO::Character_Bio->fill();
    for (const auto& bio : bios) {
        bio->age += 1;
        auto gamer = DAO::Gamer_Data_Ceo->getByid(bio->id.get());
        // Biographies without a gamer grow older too, but have no retiring age to reach. With a
        // retiring_age of 30, a gamer of 29 turns 30 here and is flagged; the flag only marks him,
        // and the contract steps do the replacing.
        if (gamer && bio->age >= gamer->retiring_age) gamer->is_retiring = true;
    }
}

void CEOGamerProgression::UpdateGamerContracts() {
    int clubId = DB::league_context::clubTeamId();
    auto contracts =
        DAO::kyn_team_member->fillIf([](const DB::Ckyn_team_member& c) { return c.id_team != 0; });
    for (const auto& contract : contracts) {
        contract->years -= 1;
        // A contract with 2 years left drops to 1 and runs on; one with 1 left drops to 0 and is
        // settled below.
        if (contract->years >= 1) continue;
        auto gamer = DAO::Gamer_Data_Ceo->getByid(contract->id_gamer);
        if (!gamer) {
            engine::Log::warning("Contract " + std::to_string(contract->id) + " names no gamer " +
                                 std::to_string(contract->id_gamer) + ": left as it is");
            continue;
        }
        // An expired contract with the player's club is never renewed here: the gamer is released,
        // even when retiring, and no replacement is made for him on this pass. Other teams keep
        // the contract row, which either passes to a new gamer or gets a freshly drawn term.
        if (clubId != 0 && contract->id_team == clubId)
            league::FreeGamerFromTeam(*gamer);
        else if (gamer->is_retiring)
            RetireIAMember(contract);
        else
            contract->years = drawYears();
    }
}

void CEOGamerProgression::CheckFillMyTeam() {
    int clubId = DB::league_context::clubTeamId();
    if (clubId == 0) return;
    // Indexed directly by position 1 to 5, so slot 0 stays unused. The range test below keeps
    // gamers in other positions from counting and from writing outside the array.
    bool taken[6] = {};
    for (const auto& contract : DAO::kyn_team_member->fillByid_team(clubId)) {
        auto gamer = DAO::Gamer_Data_Ceo->getByid(contract->id_gamer);
        if (gamer && gamer->current_position >= 1 && gamer->current_position <= 5)
            taken[gamer->current_position] = true;
    }
    auto freeAgents = DAO::kyn_team_member->fillByid_team(0);
    // Cheapest first, and stable, so free agents with equal salaries keep the order in which the
    // table gave them.
    std::stable_sort(freeAgents.begin(), freeAgents.end(),
                     [](const auto& a, const auto& b) { return a->salary < b->salary; });
    for (int position = 1; position <= 5; ++position) {
        if (taken[position]) continue;
        DB::CGamer_Data_CeoPtr chosen;
        for (const auto& contract : freeAgents) {
            // The list was read before any signing, so contracts that have gained a team since
            // then are passed over.
            if (contract->id_team != 0) continue;
            auto gamer = DAO::Gamer_Data_Ceo->getByid(contract->id_gamer);
            // The first match is the cheapest because of the sort: with salaries 300, 500 and 800,
            // where only the last two play this position, the gamer at 500 is taken.
            if (gamer && gamer->natural_position == position) {
                chosen = gamer;
                break;
            }
        }
        if (!chosen) {
            engine::Log::warning("No free agent plays position " + std::to_string(position) +
                                 ": the club's line-up keeps the gap");
            continue;
        }
        league::signFreeAgent(clubId, *chosen, 2);
        chosen->current_position = position;
        // The contract is looked up again by gamer after the signing; if none is found, only the
        // position is set.
        if (auto contract = DAO::kyn_team_member->getByid_gamer(chosen->id.get()))
            contract->role = DB::DbString(enumName(DB::TeamRoleType::STARTER));
    }
}

void CEOGamerProgression::removeMyRetiringGamersInPreseason() {
    int clubId = DB::league_context::clubTeamId();
    if (clubId == 0) return;
    for (const auto& contract : DAO::kyn_team_member->fillByid_team(clubId)) {
        auto gamer = DAO::Gamer_Data_Ceo->getByid(contract->id_gamer);
        // One year left means the coming season change would take the contract to 0. Retiring
        // gamers with a longer term stay.
        if (!gamer || contract->years != 1 || !gamer->is_retiring) continue;
        // The release must come first. RetireIAMember leaves the contract's team alone, so in the
        // other order the replacement would take the seat in the club, and the gamer to release
        // would already be deleted.
        league::FreeGamerFromTeam(*gamer);
        RetireIAMember(contract);
    }
}

// A null contract is ignored, and one that names no gamer is logged and left unchanged.
void CEOGamerProgression::RetireIAMember(const DB::Ckyn_team_memberPtr& contract) {
    if (!contract) return;
    auto oldGamer = DAO::Gamer_Data_Ceo->getByid(contract->id_gamer);
    if (!oldGamer) {
        engine::Log::warning("RetireIAMember: contract " + std::to_string(contract->id) +
                             " names no gamer " + std::to_string(contract->id_gamer));
        return;
    }
    // Creation precedes deletion because the new gamer takes his level, positions and progression
    // odds from the old one. The biography needs the id and retiring age that generateNewGamer
    // sets.
    auto newGamer = generateNewGamer(*oldGamer, *contract);
    generateCharacterBio(*newGamer);
    deleteAllGamerReferences(*oldGamer);
}

DB::CGamer_Data_CeoPtr CEOGamerProgression::generateNewGamer(const DB::CGamer_Data_Ceo& oldGamer,
                                                             DB::Ckyn_team_member& contract) {
    float level = DB::CGamer_Data_CeoDAO::getGamerSkillAvg(&oldGamer, false);
    auto gamer = std::make_shared<DB::CGamer_Data_Ceo>();
    gamer->natural_position = oldGamer.natural_position;
    gamer->current_position = oldGamer.current_position;
    gamer->isCaptain = oldGamer.isCaptain;
    // Drawn for the old gamer while the contract still names him, since the odds depend on his
    // team. The new gamer has no contract yet and would get the free agents' odds.
    gamer->gamer_progression = DB::DbString(enumName(getRandomProgression(oldGamer)));
    // Staff and other characters share the biography ids: the new id is free in both tables.
    int id = std::max(DAO::Gamer_Data_Ceo->au, DAO::Character_Bio->au);
    // The search starts at the higher of the two tables' counters: with 120 and 134 it tries 134
    // first, then 135 if either table already holds 134.
    while (DAO::Gamer_Data_Ceo->getByid(id) || DAO::Character_Bio->getByid(id))
        ++id;
    gamer->id = id;
    DAO::Gamer_Data_Ceo->save(gamer, true);
    // From here the contract belongs to the new gamer. Only gamer and term change in this method;
    // the team and the other terms carry over.
    contract.id_gamer = gamer->id.get();
    contract.years = drawYears();
    // The old gamer's skill average, cut to a whole number, sets the starting attributes: 63.8 is
    // passed on as 63.
    DB::CCeo_List_Init_Teams_DataDAO::setInitAttributes(DB::truncToInt(level), *gamer);
    DB::CGamer_Data_CeoDAO::assignFavouriteHero(*gamer);
    gamer->Mood = 50;
    gamer->Mood_State = DB::DbString("Normal");
    gamer->retiring_age = drawInclusive(retireMinAge_, retireMaxAge_);
    // Stores what was filled in since the first save, which had only the id, positions, captaincy
    // and progression.
    DAO::Gamer_Data_Ceo->save(gamer, true);
    generateKYNProfile(*gamer);
    return gamer;
}

std::shared_ptr<DB::CCharacter_Bio> CEOGamerProgression::generateCharacterBio(
    const DB::CGamer_Data_Ceo& gamer) {
    auto bio = std::make_shared<DB::CCharacter_Bio>();
    bio->id = gamer.id.get();
    DAO::Character_Bio->save(bio, true);
    float women = DAO::Ceo_GameBalance->gb_Gamers_Girls_Percentaje.value();
    DB::CharacterCustomizerHelper::GenerateRandomBio(bio, -1, women);
    // Set after the random biography, so an age given there is replaced. The cap keeps a newcomer
    // from starting beyond his own retiring age: with a retiring age of 30 and a draw of 33 he
    // starts at 30, and the next ageing flags him.
    bio->age = std::min(gamer.retiring_age, drawInclusive(newGamerMinAge_, newGamerMaxAge_));
    return bio;
}

// Contracts are not touched: in RetireIAMember the row already names the replacement. Other
// callers must reassign the contract first, or it will name a gamer who no longer exists.
void CEOGamerProgression::deleteAllGamerReferences(const DB::CGamer_Data_Ceo& gamer) {
    int id = gamer.id.get();
    if (auto profile = DAO::kyn_profile->getByid(id))
        DAO::kyn_profile->Delete(profile);
    else
        engine::Log::warning("Gamer " + idText(gamer) + " has no league profile to delete");
    if (auto bio = DAO::Character_Bio->getByid(id))
        DAO::Character_Bio->Delete(bio);
    else
        engine::Log::warning("Gamer " + idText(gamer) + " has no biography to delete");
    if (auto aspect = DAO::Character_Aspect->getByid(id)) DAO::Character_Aspect->Delete(aspect);
    auto results = DAO::kyn_gamer_match_result->fillByidGamer(id);
    // The list is this method's own, so deleting rows from the table does not disturb the walk
    // over it.
    for (auto it = results.rbegin(); it != results.rend(); ++it)
        DAO::kyn_gamer_match_result->Delete(*it);
    auto mails = DAO::kyn_mail_data->fillIf(
        [id](const DB::Ckyn_mail_data& mail) { return isAboutGamer(mail, id); });
    for (auto it = mails.rbegin(); it != mails.rend(); ++it)
        DAO::kyn_mail_data->Delete(*it);
    // Portraits are cached in two kinds, with and without the shirt, so both calls are needed.
    base::port<league::CareerClubPort>().deletePhotosForGamer(id, false);
    base::port<league::CareerClubPort>().deletePhotosForGamer(id, true);
    if (auto record = DAO::Gamer_Data_Ceo->getByid(id)) DAO::Gamer_Data_Ceo->Delete(record);
}

void CEOGamerProgression::generateKYNProfile(const DB::CGamer_Data_Ceo& gamer) {
    auto profile = std::make_shared<DB::Ckyn_profile>();
    // The profile shares the gamer's id, which is how deleteAllGamerReferences finds it again.
    profile->id = gamer.id.get();
    DAO::kyn_profile->save(profile, true);
}

GamerProgressionType CEOGamerProgression::getRandomProgression(const DB::CGamer_Data_Ceo& gamer) {
    // The strict comparisons below make a chance of 70 cover the draws 0 to 69. For a free agent,
    // 70 to 100 then give SILVER.
    int r = drawInclusive(0, 100);
    const auto& balance = *DAO::Ceo_GameBalance_Progression;
    auto contract = DAO::kyn_team_member->getByid_gamer(gamer.id.get());
    if (!contract || contract->id_team == 0)
        return balance.gb_chance_bronze_progresion_free.value() > static_cast<float>(r)
                   ? GamerProgressionType::BRONZE
                   : GamerProgressionType::SILVER;
    float bronze = balance.gb_chance_bronze_progresion_team.value();
    if (bronze > static_cast<float>(r)) return GamerProgressionType::BRONZE;
    // The chances are stacked: with bronze 50 and silver 35, draws 0 to 49 give BRONZE, 50 to 84
    // SILVER and 85 to 100 GOLDEN.
    if (bronze + balance.gb_chance_silver_progresion_team.value() > static_cast<float>(r))
        return GamerProgressionType::SILVER;
    return GamerProgressionType::GOLDEN;
}

float CEOGamerProgression::getProgressionExpMultiplier(const DB::CGamer_Data_Ceo& gamer) {
    const auto& balance = *DAO::Ceo_GameBalance_Progression;
    auto contract = DAO::kyn_team_member->getByid_gamer(gamer.id.get());
    // Both conditions must hold: a retiring gamer with 2 years left keeps the normal multiplier,
    // and so does one without a contract.
    bool retiring = contract && contract->years <= 1 && gamer.is_retiring;
    if (gamer.gamer_progression == "BRONZE")
        return retiring ? balance.gb_bronze_progression_retiring_multiplier.value()
                        : balance.gb_bronze_progression_multiplier.value();
    if (gamer.gamer_progression == "SILVER")
        return retiring ? balance.gb_silver_progression_retiring_multiplier.value()
                        : balance.gb_silver_progression_multiplier.value();
    // Any text other than BRONZE and SILVER ends up here, not just GOLDEN.
    return retiring ? balance.gb_gold_progression_retiring_multiplier.value()
                    : balance.gb_gold_progression_multiplier.value();
}

int CEOGamerProgression::calculeGamerFinalAverage(const DB::CGamer_Data_Ceo& gamer) {
    int average = DB::truncToInt(DB::CGamer_Data_CeoDAO::getGamerSkillAvg(&gamer, false));
    auto bio = DAO::Character_Bio->getByid(gamer.id.get());
    if (!bio) {
        engine::Log::warning("Gamer " + idText(gamer) +
                             " has no biography: no growth in his expected final level");
        return std::min(100, average);
    }
    float multiplier = getProgressionExpMultiplier(gamer);
    // The years left are counted to the general maximum retiring age, not to the gamer's own. With
    // multiplier 1.5, maximum age 30, age 22 and 20 experience per match, growth is 1.5 * 11 * 8 *
    // 20 / 400 = 6.6, which adds 6 levels: an average of 70 becomes 76.
    float growth = multiplier * 11.0f * static_cast<float>(retireMaxAge_ - bio->age) *
                   static_cast<float>(AverageExpPerMatch()) / 400.0f;
    return std::min(100, average + static_cast<int>(std::trunc(growth)));
}

int CEOGamerProgression::calculeDiscoverProgressionPrice(const DB::CGamer_Data_Ceo& gamer) {
    const auto& balance = *DAO::Ceo_GameBalance_Progression;
    if (gamer.Gamer_tier == "LowTier")
        return balanceInt(balance.gb_discover_progression_price_lowtier.value());
    if (gamer.Gamer_tier == "MidTier")
        return balanceInt(balance.gb_discover_progression_price_midtier.value());
    if (gamer.Gamer_tier == "TopTier")
        return balanceInt(balance.gb_discover_progression_price_hightier.value());
    // Any other tier text costs this fixed price, which does not come from the balance.
    return 2000;
}

namespace {

// An int-based enum can hold a number that has no name, such as 7. Callers test for that before
// asking enumName for a text.
bool isKnownType(GamerProgressionType type) {
    return type == GamerProgressionType::BRONZE || type == GamerProgressionType::SILVER ||
           type == GamerProgressionType::GOLDEN;
}

std::string progressionText(GamerProgressionType type, bool known, const char* part,
                            const char* unknownText) {
    auto& text = base::port<DB::TextPort>();
    // Tested before the type, so an undiscovered gamer shows the same text whatever his real type
    // is.
    if (!known) return text.getLiteral(std::string("_ui_ceo_unknown_progression_") + part);
    if (!isKnownType(type)) return unknownText;
    std::string name = enumName(type);
    // Text keys use the lower-case name: SILVER with the part "title" gives
    // "_ui_ceo_silver_progression_title". The lambda takes an unsigned char because tolower is
    // undefined for negative values other than EOF.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text.getLiteral("_ui_ceo_" + name + "_progression_" + part);
}

}  // namespace

std::string CEOGamerProgression::getProgressionTitle(GamerProgressionType type, bool known) {
    return progressionText(type, known, "title", "UNKNOWN");
}

std::string CEOGamerProgression::getProgressionDesc(GamerProgressionType type, bool known) {
    return progressionText(type, known, "desc", "UNKNOWN_DESC");
}

assets::ResourceHandle& CEOGamerProgression::getProgressionIcon(GamerProgressionType type,
                                                                bool known) {
    // An undiscovered type and an invalid one share the same fallback icon, but only the invalid
    // one is logged.
    if (!known) return assets::IconSets::TierIcon("");
    if (!isKnownType(type)) {
        engine::Log::warning("NO SE DE QUE ME ESTAIS HABLANDO: " +
                             std::to_string(static_cast<int>(type)));
        return assets::IconSets::TierIcon("");
    }
    return assets::IconSets::TierIcon(enumName(type));
}

}  // namespace league
