#pragma once

// The looks builder of every three-dimensional person: it turns the character's bio, looks and
// morph rows and the look catalogues into a dressed, shaped and coloured model, one piece per
// cloth slot, every piece bound to the character's single skeleton. Every edit goes through it
// and is written at once into the rows it was given (the tables' own rows for saved
// characters).

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ports/port_slot.h"
#include "characters/animation/animation_events.h"
#include "characters/player_cloth.h"
#include "data/characters/character_customizer_helper.h"
#include "data/characters/character_types.h"
#include "data/hub/table_fwd.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/render/material.h"

namespace engine {
class Animator;
class TemplateAsset;
struct AnimatorController;
}  // namespace engine

namespace DB {
struct LeagueMaterial;
}

namespace house {
class NPCController;
class NPCSpawnPoint;
}  // namespace house

namespace characters {

// What a spawn point asks of the looks of the character it spawns.
struct LooksSpawnPoint {
    DB::SexType sexType = DB::SexType::None;
    // An NPC preset's name; empty for random looks.
    std::string npcPreset;
    std::string clothTemplate, bodyTemplate, faceTemplate;
    std::vector<house::SpawnPoint_Prop> props;
    std::shared_ptr<const engine::AnimatorController> specialAnimator;
    // A puppet point: the character is not clickable and does not walk by itself.
    bool puppet = false;
};

class Customizer : public engine::Component {
  public:
    bool initialized = false;
    engine::Ref<house::NPCController> myNPCController;
    // Root of the character's skeleton (set on the character asset).
    engine::Ref<engine::GameObject> bipRoot;
    std::map<std::string, engine::Transform*> originalBones;
    engine::Transform* clothContainer = nullptr;
    int idPlayer = 0;
    std::vector<PlayerClothPtr> equiped;

    // Shared by every builder; emptied by ResetRandomGenerator.
    static std::map<DB::ClothType, std::vector<std::string>>& randomCustomizerUsedCloths();

    // --- building and whole-look operations ---
    void Init(int _idPlayer, engine::Animator* animator, const LooksSpawnPoint* spawnPoint,
              engine::Ref<house::NPCController> owner);
    void Reset(int _idPlayer, engine::Animator* animator);
    void SetData(DB::SexType sex);
    void SetClothData(bool prefabNPC);
    // Takes the preset's rows (the bio only when it has one), then rebuilds.
    void ApplyNPCData(const DB::CharacterCustomizerHelper::NPCDefinition& preset);
    void RandomizePlayerCreation();
    void GenerateRandomData();
    static void ResetRandomGenerator();
    // Wears a random everyday piece of the slot and sex (none when the catalogue has none).
    DB::CList_ClothPtr GetRandomCloth(DB::ClothType slot, DB::SexType sex);
    void RestoreAspectData(const DB::CCharacter_Aspect& copy);
    DB::CCharacter_AspectPtr GetAspectDataCopy() const;
    void SetBioData(DB::CCharacter_BioPtr bio) { bioData = std::move(bio); }

    const DB::CCharacter_BioPtr& BioData() const { return bioData; }
    const DB::CCharacter_AspectPtr& AspectData() const { return aspectData; }
    const DB::CCharacter_Aspect_MorphPtr& AspectMorph() const { return aspectMorph; }
    engine::Color SkinTone() const { return skinTone; }
    const DB::CList_SkinsPtr& SkinDB() const { return skinDB; }
    const DB::CList_SkinsPtr& EyesDB() const { return eyesDB; }
    const std::shared_ptr<engine::Material>& SkinMaterial() const { return skinMaterial; }
    const std::shared_ptr<engine::Material>& EyesMaterial() const { return eyesMaterial; }
    engine::Animator* GetAnimator() const { return animator.get(); }
    int GetSex() const;
    engine::Transform* GetMainChar() const { return transform().parent(); }
    void setMeshVisible(bool visible);

    // --- pieces ---
    void SetCloth(const std::string& clothId, bool setAsDefaultOption);
    void SetCloth(const DB::CList_ClothPtr& row, bool setAsDefaultOption);
    void ClearClothData(DB::ClothType slot);
    void SetDefaultCloth(DB::ClothType slot);
    void CheckClothActive(DB::ClothType slot);
    void CheckAllClothActive();
    void ConfigureClothPiece(PlayerCloth& piece, std::shared_ptr<engine::Material> material);
    void SetClothMaterial(std::shared_ptr<engine::Material> material, DB::ClothType slot);
    void SetClothSkin(PlayerCloth& piece);
    void SetTotalMorph(PlayerCloth& piece);
    static std::shared_ptr<engine::TemplateAsset> GetPrefabFromResources(const PlayerCloth* piece);
    static std::shared_ptr<engine::Material> GetMaterialFromResources(const std::string& folder,
                                                                      const std::string& name);
    // The first worn piece of the slot, or none.
    PlayerCloth* FindPiece(DB::ClothType slot) const;

    // --- team shirt and torso ---
    void SetTeamTShirt(int teamId, int sex);
    engine::Routine cSetTeamTShirt(int teamId, int sex);
    // A league shirt material (its image, when it has one) on the torso.
    void SetTeamShirtMaterial(const DB::LeagueMaterial& material);
    void RestoreDefaultTorso();
    void RestoreDefaultTorsoLight();
    void CleanStoredTorsoData();
    void CleanActualTorsoData();
    void ResolveSpawnPointProps(const std::vector<house::SpawnPoint_Prop>* props);

    // --- body, templates, colours and animation ---
    void ChangeSex(DB::SexType sex);
    void ChangeSkin(const std::string& id, bool forceDefaultSkinMorph);
    void ChangeSkinTone(float t);
    void ChangeEyes(const std::string& id);
    void UpdateBioDataSkin();
    void UpdateMorphValue(const std::string& name, float value);
    void ResolveClothTemplate(const std::string& id);
    void ResolveBodyTemplate(const std::string& id);
    void ResolveFaceTemplate(const std::string& id);
    void ChangeBodyTemplate(const DB::CList_Morph_Bodies_TemplatesPtr& body);
    void ChangeFaceTemplate(const DB::CList_Morph_Faces_TemplatesPtr& face);
    void CheckAndApplySkinTemplate(const std::string& id);
    void ChangeHairColor(const std::string& text);
    void ChangeHairColor(const engine::Color& color);
    void ChangeCejasColor(const std::string& text);
    void ChangeCejasColor(const engine::Color& color);
    void ChangeBarbaColor(const std::string& text);
    void ChangeBarbaColor(const engine::Color& color);
    engine::Color GetHairColor() const;
    engine::Color GetCejasColor() const;
    engine::Color GetBarbaColor() const;
    void SetAnimator(engine::Animator* newAnimator);
    void ResolveSpecialAnimator(
        const std::shared_ptr<const engine::AnimatorController>& controller);

    // Whether the last team shirt material request has been answered and applied.
    bool TeamShirtMaterialApplied() const {
        return shirtMaterialApplied_ && *shirtMaterialApplied_;
    }

  private:
    // Destroys every piece object under the container and forgets the worn list.
    void dropAllPieces();
    void readBones();
    // The preset's rows for a character without saved rows; false when it cannot be read.
    bool takePreset(const std::string& presetName, bool keepOwnBio);
    // Worn: in the list with an object and a row.
    PlayerCloth* wornPiece(DB::ClothType slot) const;
    bool nonEmptyWorn(DB::ClothType slot) const;
    void removePieces(DB::ClothType slot);
    void makePuppet(house::NPCController& owner);

    engine::Ref<engine::Animator> animator;
    DB::CCharacter_BioPtr bioData;
    DB::CCharacter_AspectPtr aspectData;
    DB::CCharacter_Aspect_MorphPtr aspectMorph;
    std::shared_ptr<engine::Material> skinMaterial, eyesMaterial;
    engine::Color skinTone = engine::Color::white();
    DB::CList_SkinsPtr skinDB, eyesDB;
    std::shared_ptr<bool> shirtMaterialApplied_;
};

// The colour of a colour text (with or without "#"), or `fallback` when it does not parse.
engine::Color parseLooksColor(std::string_view text, const engine::Color& fallback);
constexpr engine::Color kYellow{1, 0.92f, 0.016f, 1};

// The forty morph names in column order, and the morph row's column of a name (none for a name
// outside the forty).
const std::vector<std::string>& morphNames();
float* morphColumn(DB::CCharacter_Aspect_Morph& morph, std::string_view name);
// The 29 face weights of a face or ethnic template (percent), by morph name.
std::vector<std::pair<std::string, float>> faceWeightsOf(
    const DB::CList_Morph_Faces_Templates& row);
std::vector<std::pair<std::string, float>> faceWeightsOf(const DB::CList_Morph_Templates& row);

// Reads spawn points for the looks builder, makes puppets and places spawn-point props (the house
// answers: src/club/house/npc_spawn_point_looks.cpp, npc_locomotion_ports.cpp).
class LooksSpawnPort {
  public:
    virtual ~LooksSpawnPort() = default;
    virtual std::unique_ptr<LooksSpawnPoint> read(house::NPCSpawnPoint& spawnPoint);
    virtual void makePuppet(house::NPCController& owner);
    virtual void placeProp(house::NPCController& owner, const house::SpawnPoint_Prop& prop);
};

}  // namespace characters
