#pragma once

// The weighted choices of random looks, read once from the random-definition table: per skin,
// its weight and its options of face, body, eyes, hair and hair colour. Faces and hair colours
// already handed out are avoided while others remain.

#include <string>
#include <vector>

#include "data/characters/character_types.h"
#include "data/characters/cloth.h"
#include "data/characters/morph_templates.h"
#include "data/characters/skins.h"

namespace characters {

class CustomizerRandomDefinition {
  public:
    struct SkinItem {
        std::string id;
        int prob = 0;
    };
    struct Skin {
        std::string id;
        int sex = 0;
        int prob = 0;
        std::vector<SkinItem> faces, bodies, eyes, hairs, hairColors;
    };
    // One option's share of a weighted draw: [min, max).
    struct ProbabilityLimits {
        std::string id;
        int min = 0, max = 0;
    };

    static void Initialize();
    static DB::CList_SkinsPtr GetRandomSkin(DB::SexType sex);
    static DB::CList_Morph_Faces_TemplatesPtr GetRandomFace(const std::string& skinId);
    static DB::CList_Morph_Bodies_TemplatesPtr GetRandomBody(const std::string& skinId);
    static DB::CList_SkinsPtr GetRandomEyes(const std::string& skinId);
    static DB::CList_ClothPtr GetRandomHair(const std::string& skinId);
    static DB::CList_SkinsPtr GetRandomHairColor(const std::string& skinId);
    // One weighted draw over the options not in `filteredIds` (all of them when that leaves
    // none); empty when there is nothing to draw.
    static std::string GetRandomListSkinItem(const std::vector<SkinItem>& list,
                                             const std::vector<std::string>* filteredIds);
    // Adds the option unless its weight is below 1, its id is empty or the list has it already.
    static void AddItemToList(const std::string& itemid, int itemprob, std::vector<SkinItem>& list);
    // Empties the used faces and hair colours; the definitions stay read.
    static void ResetRandomGenerator();
    // Forgets everything read (the reset between runs of the tests).
    static void resetForTesting();

    static const std::vector<Skin>& allSkins() { return state().allSkins; }
    static int maxSkinProb() { return state().maxSkinProb; }
    static const std::vector<std::string>& randomCustomizerUsedFaces() { return state().usedFaces; }
    static const std::vector<std::string>& randomCustomizerUsedHairColor() {
        return state().usedHairColors;
    }

  private:
    struct State {
        bool initialized = false;
        std::vector<Skin> allSkins;
        int maxSkinProb = 1;
        std::vector<std::string> usedFaces, usedHairColors;
    };
    static State& state();
    static const Skin* findSkin(const std::string& skinId);
};

}  // namespace characters
