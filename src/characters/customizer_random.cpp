// Random looks: a small bio when there is none, random pieces, a skin with its tone, eyes, hair
// and hair colour, and the forty morphs drawn around ethnic, face and body templates.

#include <algorithm>

#include "characters/customizer.h"
#include "characters/customizer_random_definition.h"
#include "data/characters/character_aspect.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "data/world/bd_initializer.h"
#include "data/world/countries.h"
#include "data/world/world_ports.h"
#include "engine/core/random.h"

using namespace characters;

namespace {

using DB::ClothType;

// The face weights a random look draws (the thin eyebrows and the small mouth keep theirs).
constexpr const char* kDrawnFaceMorphs[] = {
    "cejas_anchas",      "cejas_gordas",    "cejas_interior",    "cejas_exterior",
    "cejas_centro",      "nariz_aguila",    "nariz_ancha",       "nariz_gorda",
    "nariz_pequeña",     "barbilla_sin",    "barbilla_ancha",    "barbilla_pequeña",
    "boca_grande",       "labios_gordos",   "mofletes_inflados", "cara_estrecha",
    "pomulos_abultados", "mandibula_ancha", "orejas_pequeñas",   "lagrimal",
    "ojo_enfadado",      "ojo_triste",      "ojos_pequeños",     "nariz_cerdo",
    "nariz_baja",        "nariz_ruda",      "nariz_tabique"};

// A weight drawn within a quarter of the template's percentage.
float around(float percent) {
    // Works on the 0 to 1 scale, with both ends cut to it. 10 gives a draw between 0 and 0.35, 90
    // between 0.65 and 1. A percentage of 0 does not mean a weight of 0: it still draws up to
    // 0.25.
    const float centre = percent / 100.0f;
    return engine::Random::Range(std::max(0.0f, centre - 0.25f), std::min(1.0f, centre + 0.25f));
}

// A name the template lacks counts as 0 percent, so around() still gives that morph a small random
// weight instead of skipping it.
float weightOf(const std::vector<std::pair<std::string, float>>& weights, const std::string& name) {
    for (const auto& [key, value] : weights)
        if (key == name) return value;
    return 0;
}

// The caller passes its 0 to 99 draw: 50 makes a man, 51 a woman. The id is left unset, so a bio
// made here belongs to no saved character yet.
DB::CCharacter_BioPtr randomBio(int a) {
    auto bio = std::make_shared<DB::CCharacter_Bio>();
    const DB::CareerRanges ranges = DB::CareerRanges::read();
    bio->setBirthday(engine::Random::Range(20, 350));
    // The upper end of an integer Range is left out, so the + 1 lets the highest age come up too.
    bio->age = engine::Random::Range(ranges.gamerMinAge, ranges.gamerMaxAge + 1);
    bio->sex = static_cast<int>(a <= 50 ? DB::SexType::Male : DB::SexType::Female);
    auto countries = DB::DAO::Ceo_List_Countries->FillData(nullptr, nullptr, 1, true);
    // The country has to be settled before the names, which are generated for it. An empty list
    // leaves country 0.
    const int country = countries.empty() ? 0 : countries.front()->id;
    bio->id_Country = country;
    auto& names = base::port<DB::PeopleNamesPort>();
    bio->Name = DB::DbString(bio->sex == 1 ? names.GenerateRandomMaleName(country, true)
                                           : names.GenerateRandomFemaleName(country, true));
    bio->Surname = DB::DbString(names.GenerateRandomSurname(country));
    bio->voicePitch = engine::Random::Range(0.5f, 1.5f);
    bio->voiceType = DB::DbString("None");
    return bio;
}

}  // namespace

// Both lists of used ids are shared by all customizers, so this frees the choices for every
// character drawn afterwards, not just for this one.
void Customizer::ResetRandomGenerator() {
    randomCustomizerUsedCloths().clear();
    CustomizerRandomDefinition::ResetRandomGenerator();
}

// The draw fills the rows first; SetClothData then drops the drawn pieces and builds them again
// from aspectData, so the two calls cannot change places.
void Customizer::RandomizePlayerCreation() {
    GenerateRandomData();
    SetClothData(false);
}

// Draws one piece for the slot, wears it and hands it aspectData to save its state, so aspectData
// should exist before the call.
DB::CList_ClothPtr Customizer::GetRandomCloth(ClothType slot, DB::SexType sex) {
    const std::string slotName = enumName(slot);
    const int wanted = static_cast<int>(sex);
    // Rows of sex 0 fit both sexes. Prob_Mult only lets a row in or keeps it out: rows with 1 and
    // 10 have the same chance afterwards.
    auto candidates = DB::DAO::List_Cloth->fillIf([&slotName, wanted](const DB::CList_Cloth& row) {
        return row.bodypart == slotName && (row.sex == 0 || row.sex == wanted) &&
               row.Prob_Mult > 0 && row.Shop != "Cosplay" && row.Shop != "Special" &&
               row.Shop != "Formal";
    });
    DB::CList_ClothPtr chosen;
    if (!candidates.empty())
        chosen = candidates[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(candidates.size())))];
    // With no candidate the slot still gets a piece, one without a row, and the caller receives
    // null.
    auto piece = std::make_shared<PlayerCloth>(slot, chosen);
    equiped.push_back(piece);
    piece->SaveState(aspectData.get(), true);
    if (chosen && (slot == ClothType::Hair || slot == ClothType::Torso))
        randomCustomizerUsedCloths()[slot].push_back(chosen->id.str());
    return chosen;
}

// Rerolls in place: an existing bio is kept, so the character stays the same person, and an
// existing aspectData is overwritten field by field. The skin is chosen before the eyes, hair,
// colours, face and body because its id selects their options.
void Customizer::GenerateRandomData() {
    if (!clothContainer) clothContainer = &transform();
    dropAllPieces();
    // Needed before the first GetRandomCloth, which passes this row on to each piece, and before
    // the skin fields are written.
    if (!aspectData) aspectData = std::make_shared<DB::CCharacter_Aspect>();

    const int a = engine::Random::Range(0, 100);
    if (!bioData) bioData = randomBio(a);
    // A bio without a sex of the two the looks know draws none of them: it takes one, so the
    // character is dressed and the bio agrees with the looks.
    if (bioData->sex != static_cast<int>(DB::SexType::Male) &&
        bioData->sex != static_cast<int>(DB::SexType::Female))
        bioData->sex =
            static_cast<int>(bioData->id.get() % 2 == 0 ? DB::SexType::Male : DB::SexType::Female);
    // From here the sex is one of the two. The parity of the id decides a missing one, so id 8
    // becomes a man and id 7 a woman, the same on each run.
    const auto sex = static_cast<DB::SexType>(bioData->sex);

    for (ClothType slot : {ClothType::Head, ClothType::Legs, ClothType::Shoes, ClothType::Torso})
        GetRandomCloth(slot, sex);
    for (ClothType slot : {ClothType::FacialHair, ClothType::Hat, ClothType::Necks,
                           ClothType::Piercing, ClothType::Glasses}) {
        // The draws 81 to 99 pass, so each optional slot is filled about 19 times in 100,
        // independently of the others. The rest are cleared because a reused aspectData may still
        // name a piece from an earlier look.
        if (engine::Random::Range(0, 100) >= 81)
            GetRandomCloth(slot, sex);
        else
            ClearClothData(slot);
    }

    // GetRandomSkin would read the definitions itself, but it is skipped when the bio's morphType
    // names a skin. Without this call the eyes, hair and templates would then find no options.
    CustomizerRandomDefinition::Initialize();
    DB::CList_SkinsPtr skin;
    if (!bioData->morphType.empty())
        skin = DB::DAO::List_Skins->getBytemplate_morf(bioData->morphType.str());
    if (!skin) skin = CustomizerRandomDefinition::GetRandomSkin(sex);
    // Without a skin the row stays empty and the rebuild takes the first basic skin.
    const std::string skinId = skin ? skin->id.str() : std::string();

    // An empty id matches no skin definition, so the draws below return null: eyes and colours
    // become empty, and no hair or template morphs are added.
    aspectData->skin = DB::DbString(skinId);
    aspectData->skin_tone = engine::Random::Range(0.0f, 1.0f);
    DB::CList_SkinsPtr eyes = CustomizerRandomDefinition::GetRandomEyes(skinId);
    aspectData->eyes = eyes ? eyes->id : DB::DbString("");
    // Hair comes from the weighted options of the skin, not from the shop filter in
    // GetRandomCloth, so it is worn and saved here by hand.
    if (DB::CList_ClothPtr hair = CustomizerRandomDefinition::GetRandomHair(skinId)) {
        auto piece = std::make_shared<PlayerCloth>(ClothType::Hair, hair);
        equiped.push_back(piece);
        piece->SaveState(aspectData.get(), true);
    }
    DB::CList_SkinsPtr hairColor = CustomizerRandomDefinition::GetRandomHairColor(skinId);
    // The colour stored is the tone_min of the drawn row, not its id. One draw serves hair,
    // eyebrows and facial hair so that they match.
    const DB::DbString colour = hairColor ? hairColor->tone_min : DB::DbString("");
    aspectData->hair_color = colour;
    aspectData->eyebrows_color = colour;
    aspectData->facehair_color = colour;

    if (skin)
        if (auto ethnic =
                DB::DAO::List_Morph_Templates->getByid(DB::DbString(skin->template_morf.str()))) {
            UpdateMorphValue("asian", around(ethnic->asian));
            UpdateMorphValue("african", around(ethnic->african));
        }
    if (auto face = CustomizerRandomDefinition::GetRandomFace(skinId)) {
        // The template is flattened to name and percentage pairs so that the fixed list of names
        // can pick from it; a name missing there is drawn between 0 and 0.25.
        const auto weights = faceWeightsOf(*face);
        for (const char* name : kDrawnFaceMorphs)
            UpdateMorphValue(name, around(weightOf(weights, name)));
    }
    auto body = CustomizerRandomDefinition::GetRandomBody(skinId);
    // Without a body template the body morphs keep the values they had.
    if (!body) return;
    const std::pair<const char*, float> bodyWeights[] = {
        {"cintura", body->cintura},         {"muslo", body->muslo},     {"rodilla", body->rodilla},
        {"pantorrilla", body->pantorrilla}, {"hombros", body->hombros}, {"brazos", body->brazos},
        {"dorsal", body->dorsal},           {"barriga", body->barriga}, {"pecho", body->pecho}};
    for (const auto& [name, percent] : bodyWeights)
        UpdateMorphValue(name, around(percent));
}
