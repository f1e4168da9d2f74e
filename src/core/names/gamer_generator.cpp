/*
 * Draws names and small match figures at random, and passes the making of a whole gamer on to
 * RandomGamerPort. A name starts from the country id, which leads to a name group; first name and
 * surname are then drawn by that group from the tables of DB::DAO, with the whole table as
 * fallback. Nothing is remembered between draws, so calls can come in any order once those tables
 * exist.
 */
#include "core/names/gamer_generator.h"

#include <optional>

#include "data/catalogs/random_names.h"
#include "data/hub/dao.h"
#include "data/world/countries.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_instance.h"

namespace core {

namespace {

// The name group of the country, or none for no country.
std::optional<int> nameGroup(int countryId) {
    DB::CCeo_List_CountriesPtr country;
    if (countryId != -1) country = DB::DAO::Ceo_List_Countries->getByid(countryId);
    // Id -1 and an id without a row both arrive here with no country, and one random row stands
    // in.
    if (!country) {
        auto shuffled = DB::DAO::Ceo_List_Countries->FillData(nullptr, nullptr, 1, true);
        if (!shuffled.empty()) country = shuffled.front();
    }
    if (!country) return std::nullopt;
    return country->default_names;
}

// A name of the group drawn from the table, else any of its names; "" for an empty table.
template <class Table>
std::string drawName(Table& table, std::optional<int> group) {
    using Row = typename Table::RowType;
    if (group) {
        int g = *group;
        auto inGroup =
            table.FillData([g](const Row& row) { return row.country == g; }, nullptr, 1, true);
        if (!inGroup.empty()) return inGroup.front()->name.str();
    }
    // Reached without a group, and also when the group has no row in this table.
    auto any = table.FillData(nullptr, nullptr, 1, true);
    return any.empty() ? std::string() : any.front()->name.str();
}

template <class FirstNames>
std::string fullName(FirstNames& firstNames, int countryId, bool onlyName) {
    // Resolved once for both draws: with country -1 a second call could pick another country and
    // mix name groups.
    std::optional<int> group = nameGroup(countryId);
    std::string name = drawName(firstNames, group);
    if (onlyName || name.empty()) return name;
    std::string surname = drawName(*DB::DAO::Randonmatic_Human_Surnames, group);
    return surname.empty() ? name : name + " " + surname;
}

}  // namespace

GamerGenerator& GamerGenerator::Instance() {
    return engine::sceneInstance(_instance, "GamerGenerator");
}

std::string GamerGenerator::GenerateRandomFemaleName(int id_country, bool only_name) {
    return fullName(*DB::DAO::Randonmatic_Human_Names_Females, id_country, only_name);
}

std::string GamerGenerator::GenerateRandomMaleName(int id_country, bool only_name) {
    return fullName(*DB::DAO::Randonmatic_Human_Names_Male, id_country, only_name);
}

// Resolves the country anew, so with -1 its group may differ from that of a first name drawn
// separately.
std::string GamerGenerator::GenerateRandomSurname(int id_country) {
    return drawName(*DB::DAO::Randonmatic_Human_Surnames, nameGroup(id_country));
}

std::string GamerGenerator::GenerateGamerAvatarName() {
    auto names = DB::DAO::Randonmatic_Avatar_Names->fill();
    if (names->empty()) return {};
    // The upper bound is exclusive, so the highest index is size - 1; the empty check above rules
    // out a range without an index.
    int at = engine::Random::Range(0, static_cast<int>(names->size()));
    return (*names)[static_cast<size_t>(at)]->id.str();
}

int GamerGenerator::GenerateGameSkillMax() {
    return engine::Random::Range(1, 3);
}

int GamerGenerator::GenerateRandomMatchKills() {
    return engine::Random::Range(0, 6);
}

int GamerGenerator::GenerateRandomMatchDeaths() {
    return engine::Random::Range(0, 6);
}

std::shared_ptr<characters::Character> GamerGenerator::CreatePlayerForGame(const std::string& game,
                                                                           int trophies) {
    return base::port<RandomGamerPort>().CreateRandomGamerForGame(game, trophies);
}

}  // namespace core
