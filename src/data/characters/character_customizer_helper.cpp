/*
 * Fills a biography with random details, changing the given one in place or making a new one when
 * none is given. The country is settled first because the morph type and the names depend on it,
 * then the sex, which selects the name and nick generators and the morph suffix. A bio whose team
 * has a real licence is returned untouched. The result is handed back without being saved here.
 */
#include "data/characters/character_customizer_helper.h"

#include "data/characters/character_bio.h"
#include "data/characters/conference_morph_templates.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "data/world/bd_initializer.h"
#include "data/world/countries.h"
#include "data/world/init_teams.h"
#include "data/world/nick_generator.h"
#include "data/world/world_ports.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace DB {

namespace {

bool keepsOwnIdentity(int bioId) {
    using namespace DB;
    // A missing contract, a team id of 0 or less and an unknown team all count as having no own
    // identity, so such a bio may be randomised.
    auto contract = DAO::Ceo_List_Init_team_members->getByid_gamer(bioId);
    if (!contract || contract->id_team <= 0) return false;
    auto team = DAO::Ceo_List_Init_Teams_Data->getByid(contract->id_team);
    return team && team->real_licence;
}

DB::CCeo_List_CountriesPtr randomCountry() {
    auto countries = DB::DAO::Ceo_List_Countries->FillData(nullptr, nullptr, 1, true);
    return countries.empty() ? nullptr : countries.front();
}

}  // namespace

std::shared_ptr<DB::CCharacter_Bio> CharacterCustomizerHelper::GenerateRandomBio(
    std::shared_ptr<DB::CCharacter_Bio> bioData, int preferred_country, float percentFemales) {
    using namespace DB;
    if (bioData && keepsOwnIdentity(bioData->id.get())) return bioData;
    CCeo_List_CountriesPtr country;
    if (preferred_country == -1) {
        country = randomCountry();
    } else {
        country = DAO::Ceo_List_Countries->getByid(preferred_country);
        if (!country) {
            engine::Log::warning("No country " + std::to_string(preferred_country) +
                                 ": a random one is taken");
            country = randomCountry();
        }
    }
    // The country is still null here only when the random draw found none either; generation then
    // goes on with country id 0 and an empty raza.
    if (!country) engine::Log::error("The country list is empty: a biography has no country");
    if (!bioData) bioData = std::make_shared<CCharacter_Bio>();
    CareerRanges ranges = CareerRanges::read();
    bioData->setBirthday(engine::Random::Range(20, 350));
    bioData->age = engine::Random::Range(ranges.gamerMinAge, ranges.gamerMaxAge + 1);
    // The comparison is strict and the draw starts at 0, so a percentage of 0 never gives a woman.
    bool woman = engine::Random::Range(0.0f, 100.0f) < percentFemales;
    bioData->sex = woman ? 2 : 1;
    int countryId = country ? country->id : 0;
    bioData->id_Country = countryId;
    std::string morph = GetMorphType(country ? country->raza.str() : std::string());
    bioData->morphType = DbString(woman ? morph + "_f" : morph);
    auto& names = base::port<DB::PeopleNamesPort>();
    bioData->Name = drawnOr(bioData->Name, woman ? names.GenerateRandomFemaleName(countryId, true)
                                                 : names.GenerateRandomMaleName(countryId, true));
    bioData->Nick = drawnOr(bioData->Nick, woman ? NickGenerator::generateFemaleNick()
                                                 : NickGenerator::generateMaleNick());
    bioData->Surname = drawnOr(bioData->Surname, names.GenerateRandomSurname(countryId));
    bioData->voicePitch = engine::Random::Range(0.5f, 1.5f);
    bioData->voiceType = DbString("None");
    return bioData;
}

std::string CharacterCustomizerHelper::GetMorphType(const std::string& raza) {
    auto row = DB::DAO::Ceo_List_Conference_MorphTemplates->getByconference_id(raza);
    if (!row) return {};
    int a = row->africane, b = row->arabe, c = row->chinito, g = row->german, l = row->latin;
    int sum = a + b + c + g + l;
    // The five counts are weights laid end to end. With 10, 20, 30, 25 and 15, a draw of 35 fails
    // the tests against 10 and 30 but passes the one against 60, giving "etnia_chinito". When all
    // five are 0, x is 0, no strict test passes and the result is "etnia_latin".
    int x = sum > 0 ? engine::Random::Range(0, sum) : 0;
    if (x < a) return "etnia_africane";
    if (x < a + b) return "etnia_arabe";
    if (x < a + b + c) return "etnia_chinito";
    if (x < a + b + c + g) return "etnia_german";
    return "etnia_latin";
}

}  // namespace DB
