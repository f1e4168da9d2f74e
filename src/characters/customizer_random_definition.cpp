/*
 * Reads the random-definition table into one shared list of skins and answers weighted draws from
 * it. Initialize groups the table rows by skin id; each later draw finds the skin by id, picks an
 * option id by weight and looks that id up in its own table. Faces and hair colours are also noted
 * as used, across all skins, which steers later draws to fresh ones. Initialize has to run before
 * draws for a given skin id, since an unknown skin simply yields null.
 */
#include "characters/customizer_random_definition.h"

#include <algorithm>

#include "data/characters/npc_random_definition.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace characters {

// A local static is built on first use, so callers need not care about the start-up order of other
// statics.
CustomizerRandomDefinition::State& CustomizerRandomDefinition::state() {
    static State state;
    return state;
}

// Clears the initialized flag as well, so the next Initialize reads the table again.
void CustomizerRandomDefinition::resetForTesting() {
    state() = State();
}

void CustomizerRandomDefinition::ResetRandomGenerator() {
    state().usedFaces.clear();
    state().usedHairColors.clear();
}

void CustomizerRandomDefinition::AddItemToList(const std::string& itemid, int itemprob,
                                               std::vector<SkinItem>& list) {
    if (itemprob < 1 || itemid.empty()) return;
    // The first weight wins: an option listed with 5 and later with 8 keeps 5. Repeats are normal
    // because several table rows can describe one skin.
    for (const SkinItem& item : list)
        if (item.id == itemid) return;
    list.push_back({itemid, itemprob});
}

void CustomizerRandomDefinition::Initialize() {
    State& s = state();
    if (s.initialized) return;
    s.allSkins.clear();
    for (const auto& row : *DB::DAO::List_Npc_Random_Definition->fill()) {
        const std::string id = row->List_skins_id.str();
        // A row without a skin id or skin weight is dropped whole, including the options it
        // carries.
        if (id.empty() || row->skin_prob <= 0) continue;
        auto skin = std::find_if(s.allSkins.begin(), s.allSkins.end(),
                                 [&id](const Skin& known) { return known.id == id; });
        // The first accepted row of a skin fixes its sex and weight; later rows only add options.
        // Rows of weight 10 and then 30 for one id leave the skin at 10, and maxSkinProb counts
        // only the 10.
        if (skin == s.allSkins.end()) {
            Skin added;
            added.id = id;
            added.sex = row->sex;
            added.prob = row->skin_prob;
            s.maxSkinProb = std::max(s.maxSkinProb, added.prob);
            s.allSkins.push_back(std::move(added));
            // push_back may move the vector's storage, so the iterator is taken afresh before
            // options are added through it.
            skin = s.allSkins.end() - 1;
        }
        AddItemToList(row->morph__faces_templates.str(), row->face_prob, skin->faces);
        AddItemToList(row->body_template.str(), row->body_prob, skin->bodies);
        AddItemToList(row->eyes_color.str(), row->eyes_prob, skin->eyes);
        AddItemToList(row->hair.str(), row->hair_prob, skin->hairs);
        AddItemToList(row->hair_color.str(), row->hair_color_prob, skin->hairColors);
    }
    s.initialized = true;
}

// The pointer leads into allSkins and holds only until that list is refilled or reset.
const CustomizerRandomDefinition::Skin* CustomizerRandomDefinition::findSkin(
    const std::string& skinId) {
    for (const Skin& skin : state().allSkins)
        if (skin.id == skinId) return &skin;
    return nullptr;
}

DB::CList_SkinsPtr CustomizerRandomDefinition::GetRandomSkin(DB::SexType sex) {
    Initialize();
    const State& s = state();
    // A threshold from 1 up to (not including) maxSkinProb - 2: light skins take part only under
    // low thresholds.
    const int threshold = engine::Random::Range(1, s.maxSkinProb - 2);
    // The weight works as an entry bar, not as a share. With maxSkinProb 10 the threshold is 1 to
    // 7, so a skin of weight 3 takes part at 1, 2 and 3, and those that pass are equally likely.
    // The sex must match exactly here.
    std::vector<const Skin*> candidates;
    for (const Skin& skin : s.allSkins)
        if (skin.prob >= threshold && skin.sex == static_cast<int>(sex))
            candidates.push_back(&skin);
    // maxSkinProb spans both sexes, so the threshold can lie above each skin of the wanted one.
    // The caller has to accept null.
    if (candidates.empty()) return nullptr;
    const Skin* chosen = candidates[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(candidates.size())))];
    return DB::DAO::List_Skins->getByid(DB::DbString(chosen->id));
}

std::string CustomizerRandomDefinition::GetRandomListSkinItem(
    const std::vector<SkinItem>& list, const std::vector<std::string>* filteredIds) {
    std::vector<const SkinItem*> candidates;
    for (const SkinItem& item : list)
        if (!filteredIds ||
            std::find(filteredIds->begin(), filteredIds->end(), item.id) == filteredIds->end())
            candidates.push_back(&item);
    if (candidates.empty())
        for (const SkinItem& item : list)
            candidates.push_back(&item);
    // Lays the weights end to end: 5, 0 and 3 become [0,5), nothing and [5,8) with a sum of 8. A
    // draw of 4 picks the first option, 5 the third.
    std::vector<ProbabilityLimits> limits;
    int sum = 0;
    for (const SkinItem* item : candidates) {
        if (item->prob <= 0) continue;
        limits.push_back({item->id, sum, sum + item->prob});
        sum += item->prob;
    }
    // Catches an empty list before a number is drawn from an empty range.
    if (sum <= 0) return {};
    const int r = engine::Random::Range(0, sum);
    for (const ProbabilityLimits& limit : limits)
        if (r >= limit.min && r < limit.max) return limit.id;
    return {};
}

DB::CList_Morph_Faces_TemplatesPtr CustomizerRandomDefinition::GetRandomFace(
    const std::string& skinId) {
    const Skin* skin = findSkin(skinId);
    if (!skin) return nullptr;
    std::string id = GetRandomListSkinItem(skin->faces, &state().usedFaces);
    if (id.empty()) return nullptr;
    // Noted before the lookup, so an id counts as used even if the table has no such row. Once a
    // skin's faces are all used, its whole list is open again.
    state().usedFaces.push_back(id);
    return DB::DAO::List_Morph_Faces_Templates->getByid(DB::DbString(id));
}

DB::CList_Morph_Bodies_TemplatesPtr CustomizerRandomDefinition::GetRandomBody(
    const std::string& skinId) {
    const Skin* skin = findSkin(skinId);
    if (!skin) return nullptr;
    std::string id = GetRandomListSkinItem(skin->bodies, nullptr);
    return id.empty() ? nullptr : DB::DAO::List_Morph_Bodies_Templates->getByid(DB::DbString(id));
}

DB::CList_SkinsPtr CustomizerRandomDefinition::GetRandomEyes(const std::string& skinId) {
    // Only reports the missing Initialize; the search then runs over an empty list and the result
    // is null.
    if (!state().initialized) engine::Log::error("ALLSKINS = null");
    const Skin* skin = findSkin(skinId);
    if (!skin) return nullptr;
    std::string id = GetRandomListSkinItem(skin->eyes, nullptr);
    return id.empty() ? nullptr : DB::DAO::List_Skins->getByid(DB::DbString(id));
}

DB::CList_ClothPtr CustomizerRandomDefinition::GetRandomHair(const std::string& skinId) {
    const Skin* skin = findSkin(skinId);
    if (!skin) return nullptr;
    std::string id = GetRandomListSkinItem(skin->hairs, nullptr);
    // Hair ids name rows of the cloth table, while eyes and hair colours are rows of the skins
    // table.
    return id.empty() ? nullptr : DB::DAO::List_Cloth->getByid(DB::DbString(id));
}

DB::CList_SkinsPtr CustomizerRandomDefinition::GetRandomHairColor(const std::string& skinId) {
    const Skin* skin = findSkin(skinId);
    if (!skin) return nullptr;
    std::string id = GetRandomListSkinItem(skin->hairColors, &state().usedHairColors);
    if (id.empty()) return nullptr;
    state().usedHairColors.push_back(id);
    return DB::DAO::List_Skins->getByid(DB::DbString(id));
}

}  // namespace characters
