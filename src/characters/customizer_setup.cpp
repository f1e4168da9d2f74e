// Setting a character up: its rows, the full rebuild from them, and its animator controller.

#include <algorithm>

#include "characters/animation/biped_bones.h"
#include "characters/customizer.h"
#include "core/player/player_controller_base.h"
#include "data/characters/character_aspect.h"
#include "data/characters/character_bio.h"
#include "data/characters/cloth.h"
#include "data/characters/skins.h"
#include "data/hub/dao.h"
#include "engine/world/animator.h"
#include "engine/world/skinned_mesh_renderer.h"

using namespace characters;

namespace {

constexpr const char* kPlayerController = "Character/AC_Character_player";
constexpr const char* kPlayerControllerFemale = "Character/AC_Character_player_f_Override";
constexpr const char* kSocialController = "NPCs/AC_NPC_Social_Crow";
constexpr const char* kSocialControllerFemale = "NPCs/AC_NPC_Social_Crow_f_Override";

// The torso the rebuild wears: a team shirt is never rebuilt from the row.
std::string rebuiltTorso(const DB::CCharacter_Aspect& looks, bool prefabNPC) {
    // A prefab NPC prefers the stored torso; other characters turn to it when the worn one is
    // empty or carries the team-shirt mark. If the chosen id is empty, SetClothData makes no torso
    // piece.
    const std::string& torso = looks.torso.str();
    const std::string& stored = looks.stored_torso.str();
    if (prefabNPC) return stored.empty() ? torso : stored;
    if (torso.empty() || torso.find(DB::kTeamShirtMark) != std::string::npos) return stored;
    return torso;
}

}  // namespace

// One map for the whole program, shared by all customizers and emptied by ResetRandomGenerator.
std::map<DB::ClothType, std::vector<std::string>>& Customizer::randomCustomizerUsedCloths() {
    static std::map<DB::ClothType, std::vector<std::string>> used;
    return used;
}

// Clears first, so a character without a root ends with no bones instead of old ones. The
// BipedBones component is added on first use and reused later.
void Customizer::readBones() {
    originalBones.clear();
    engine::GameObject* root = bipRoot.get();
    if (!root) return;
    auto* bones = root->getComponent<BipedBones>();
    if (!bones) bones = root->addComponent<BipedBones>();
    originalBones = bones->GetBones();
}

// Runs in a fixed order: bones, then the rows (saved, preset or random), then the spawn point's
// templates, then the rebuild, then the animator, which needs the sex from the bio.
void Customizer::Init(int _idPlayer, engine::Animator* newAnimator,
                      const LooksSpawnPoint* spawnPoint, engine::Ref<house::NPCController> owner) {
    // Further calls do nothing until Reset lowers the flag.
    if (initialized) return;
    myNPCController = std::move(owner);
    if (newAnimator) animator = newAnimator;
    clothContainer = &transform();
    idPlayer = _idPlayer;
    readBones();

    // Id 0 means a character without saved rows: it takes the spawn point's preset, or a random
    // look when no preset is named or the name is unknown.
    if (idPlayer != 0) {
        SetData(spawnPoint ? spawnPoint->sexType : DB::SexType::None);
    } else {
        const std::string preset = spawnPoint ? spawnPoint->npcPreset : std::string();
        if (preset.empty() || !takePreset(preset, false)) GenerateRandomData();
    }

    if (spawnPoint) {
        ResolveClothTemplate(spawnPoint->clothTemplate);
        ResolveBodyTemplate(spawnPoint->bodyTemplate);
        ResolveFaceTemplate(spawnPoint->faceTemplate);
        if (owner) ResolveSpawnPointProps(&spawnPoint->props);
        SetClothData(false);
        if (!spawnPoint->clothTemplate.empty() || !spawnPoint->bodyTemplate.empty() ||
            !spawnPoint->faceTemplate.empty())
            ChangeSex(bioData ? static_cast<DB::SexType>(bioData->sex) : DB::SexType::None);
    } else {
        SetClothData(false);
    }

    SetAnimator(nullptr);
    // Has to follow SetAnimator, which would otherwise replace the special controller with the
    // standard one.
    if (spawnPoint) ResolveSpecialAnimator(spawnPoint->specialAnimator);
    if (spawnPoint && spawnPoint->puppet && owner) makePuppet(*owner);
    initialized = true;
}

// The bio is not cleared, so a reset to id 0 draws new looks for the same person. A null animator
// keeps the current one, and the controller reference is emptied.
void Customizer::Reset(int _idPlayer, engine::Animator* newAnimator) {
    initialized = false;
    Init(_idPlayer, newAnimator, nullptr, nullptr);
}

// An unknown preset returns false before anything has changed. On success the sex is written even
// to a bio that is kept, 0 if the preset has no bio, so that clothes and looks agree. The looks
// are taken by pointer, so later edits go to the objects GetNPCData returned.
bool Customizer::takePreset(const std::string& presetName, bool keepOwnBio) {
    auto preset = DB::CharacterCustomizerHelper::GetNPCData(presetName);
    if (!preset) return false;
    int presetSex = preset->BioData ? preset->BioData->sex : 0;
    if (!keepOwnBio && !bioData) bioData = std::make_shared<DB::CCharacter_Bio>();
    if (bioData) bioData->sex = presetSex;
    aspectData = preset->AspectData;
    aspectMorph = preset->AspectMorph;
    return true;
}

// Ends in one of three ways: a preset's looks on the character's own bio, the saved looks, or, for
// a bio without saved looks, random ones that are saved at once so the next load finds the same.
void Customizer::SetData(DB::SexType sex) {
    bioData = DB::DAO::Character_Bio->getByid(idPlayer);
    if (bioData && !bioData->Special_prefab().empty()) {
        // The preset's looks on this character's own bio.
        takePreset(bioData->Special_prefab().str(), true);
        // Characters with a special prefab never reach the reading and saving of looks below.
        return;
    }
    // Changes the bio in memory only; this method does not save it.
    if (sex != DB::SexType::None && bioData) bioData->sex = static_cast<int>(sex);
    aspectData = DB::DAO::Character_Aspect->getByid(idPlayer);
    aspectMorph = DB::DAO::Character_Aspect_Morph->getByid(idPlayer);
    // Without a bio there is no id to save new looks under, so nothing is drawn.
    if (!bioData || aspectData) return;
    GenerateRandomData();
    const int id = bioData->id.get();
    // The new rows take the bio's id, since later loads look them up by the character's id.
    if (!aspectData->id.isSet()) aspectData->id = id;
    // A draw without a skin sets no template morphs, so a morph row is made sure of here before
    // its id is set and it is saved.
    if (!aspectMorph) aspectMorph = std::make_shared<DB::CCharacter_Aspect_Morph>();
    if (!aspectMorph->id.isSet()) aspectMorph->id = id;
    DB::DAO::Character_Aspect->save(aspectData, false);
    DB::DAO::Character_Aspect_Morph->save(aspectMorph, false);
}

// Unlike takePreset, this swaps in the preset's whole bio when it has one, not just the sex. The
// animator comes last because its controller depends on that sex.
void Customizer::ApplyNPCData(const DB::CharacterCustomizerHelper::NPCDefinition& preset) {
    if (preset.BioData) bioData = preset.BioData;
    aspectData = preset.AspectData;
    aspectMorph = preset.AspectMorph;
    SetClothData(false);
    SetAnimator(nullptr);
}

// Destroys all children of the container, whether or not they are listed in equiped, so nothing
// else should be parented there. Without a container only the list is emptied.
void Customizer::dropAllPieces() {
    equiped.clear();
    if (!clothContainer) return;
    for (engine::Transform* child : clothContainer->children())
        engine::destroy(&child->gameObject());
}

// Rebuilds the whole look from the rows: old pieces go, new ones are listed, then configured, and
// skin and colours follow. With no aspectData the slots stay bare and the fallback skin is used.
void Customizer::SetClothData(bool prefabNPC) {
    if (!clothContainer) clothContainer = &transform();
    dropAllPieces();

    using DB::ClothType;
    const DB::CCharacter_Aspect* looks = aspectData.get();
    auto idOf = [looks](const DB::DbString DB::CCharacter_Aspect::*column) {
        return looks ? (looks->*column).str() : std::string();
    };
    const std::vector<std::pair<ClothType, std::string>> slots = {
        {ClothType::Hair, idOf(&DB::CCharacter_Aspect::hair)},
        {ClothType::Head, idOf(&DB::CCharacter_Aspect::head)},
        {ClothType::Legs, idOf(&DB::CCharacter_Aspect::legs)},
        {ClothType::Shoes, idOf(&DB::CCharacter_Aspect::foot)},
        {ClothType::Torso, looks ? rebuiltTorso(*looks, prefabNPC) : std::string()},
        {ClothType::FacialHair, idOf(&DB::CCharacter_Aspect::facialhair)},
        {ClothType::Hat, idOf(&DB::CCharacter_Aspect::hat)},
        {ClothType::Necks, idOf(&DB::CCharacter_Aspect::neck)},
        {ClothType::Piercing, idOf(&DB::CCharacter_Aspect::piercings)},
        {ClothType::Glasses, idOf(&DB::CCharacter_Aspect::glasses)},
        {ClothType::Mask, idOf(&DB::CCharacter_Aspect::mask)}};
    for (const auto& [slot, id] : slots) {
        if (id.empty()) continue;
        DB::CList_ClothPtr row = DB::DAO::List_Cloth->getByid(DB::DbString(id));
        // A row for the other sex is dropped but the slot still gets a piece, now without a row;
        // an empty id above gives no piece at all. Rows of sex 0 fit everyone.
        if (row && bioData && row->sex != 0 && row->sex != bioData->sex) row.reset();
        equiped.push_back(std::make_shared<PlayerCloth>(slot, row));
    }
    CheckAllClothActive();
    // Walks a copy, so the loop stays valid and the pieces stay alive even if configuring one
    // changes equiped.
    const std::vector<PlayerClothPtr> pieces = equiped;
    for (const PlayerClothPtr& piece : pieces)
        ConfigureClothPiece(*piece, nullptr);

    // Skin: a skin that names no row falls back to the first basic skin of the sex, with its
    // ethnic template.
    DB::CList_SkinsPtr skin =
        looks ? DB::DAO::List_Skins->getByid(DB::DbString(looks->skin.str())) : nullptr;
    bool force = false;
    if (!skin) {
        // Without a bio the fallback skin is looked up for sex 1.
        const int sex = bioData ? bioData->sex : 1;
        skin = DB::DAO::List_Skins->findFirstIf([sex](const DB::CList_Skins& row) {
            return row.part == "skin" && row.type == "Basic" && (row.sex == 0 || row.sex == sex);
        });
        force = true;
    }

    const std::string skinId = skin ? skin->id.str() : std::string();
    const std::string eyes = looks ? looks->eyes.str() : std::string();
    ChangeSkin(skinId, force);
    ChangeSkinTone(aspectData ? aspectData->skin_tone : 0.0f);
    ChangeEyes(eyes);
    ChangeCejasColor(aspectData ? aspectData->eyebrows_color.str() : std::string());
    ChangeBarbaColor(aspectData ? aspectData->facehair_color.str() : std::string());
    ChangeHairColor(aspectData ? aspectData->hair_color.str() : std::string());

    // A hat of two materials takes the hair's colour on its first.
    PlayerCloth* hat = FindPiece(ClothType::Hat);
    PlayerCloth* hair = FindPiece(ClothType::Hair);
    // Has to come after ChangeHairColor, because it reads the colour now on the hair's first
    // material. Either piece may lack a mesh or material, hence the chain of checks.
    if (hat && hat->piece && hat->mesh() && hat->mesh()->materials.size() >= 2 && hair &&
        hair->mesh() && !hair->mesh()->materials.empty() && hair->mesh()->materials[0] &&
        hat->mesh()->materials[0])
        hat->mesh()->materials[0]->setColor(hair->mesh()->materials[0]->color());
}

// The copy is detached, so later changes to the looks leave it alone and it can be given back to
// RestoreAspectData. Without data it is an empty row, never null.
DB::CCharacter_AspectPtr Customizer::GetAspectDataCopy() const {
    if (!aspectData) return std::make_shared<DB::CCharacter_Aspect>();
    return std::make_shared<DB::CCharacter_Aspect>(*aspectData);
}

// Puts the copy back through the ordinary setters instead of swapping the row. Skin, skin tone,
// eyes and morphs are not touched.
void Customizer::RestoreAspectData(const DB::CCharacter_Aspect& copy) {
    ChangeCejasColor(copy.eyebrows_color.str());
    ChangeBarbaColor(copy.facehair_color.str());
    ChangeHairColor(copy.hair_color.str());
    for (const DB::DbString* id :
         {&copy.facialhair, &copy.hair, &copy.head, &copy.legs, &copy.foot, &copy.torso})
        SetCloth(id->str(), true);
    using DB::ClothType;
    const std::vector<std::pair<ClothType, const DB::DbString*>> optional = {
        {ClothType::Mask, &copy.mask},
        {ClothType::Glasses, &copy.glasses},
        {ClothType::Necks, &copy.neck},
        {ClothType::Piercing, &copy.piercings},
        {ClothType::Hat, &copy.hat}};
    // An empty id here means the slot was bare, so whatever was put on since has to be cleared.
    for (const auto& [slot, id] : optional) {
        if (id->empty())
            ClearClothData(slot);
        else
            SetCloth(id->str(), true);
    }
    if (!aspectData) return;
    // The empty-hat and empty-mask ids are not blank strings yet do not count as worn, so they
    // leave the hair visible.
    const bool hat = !aspectData->hat.empty() && aspectData->hat != DB::kEmptyHat;
    const bool mask = !aspectData->mask.empty() && aspectData->mask != DB::kEmptyMask;
    if (hat || mask)
        if (PlayerCloth* hair = FindPiece(ClothType::Hair))
            if (engine::GameObject* object = hair->piece.get()) object->setActive(false);
}

// Switches the whole game object, not just its renderers.
void Customizer::setMeshVisible(bool visible) {
    gameObject().setActive(visible);
}

// Null keeps the animator already held, which is how Init and ApplyNPCData refresh only the
// controller. Call it again after the sex changes.
void Customizer::SetAnimator(engine::Animator* newAnimator) {
    if (newAnimator) animator = newAnimator;
    // A character without saved rows (id 0) is never the player's own, even before the player's
    // id is saved.
    const bool player = idPlayer != 0 && idPlayer == core::PlayerControllerBase::GetPlayerId();
    // A character without a bio gets the controller that is not for women.
    const bool woman = bioData && bioData->sex == static_cast<int>(DB::SexType::Female);
    const char* path = player ? (woman ? kPlayerControllerFemale : kPlayerController)
                              : (woman ? kSocialControllerFemale : kSocialController);
    auto controller = engine::AnimatorController::load(path);
    // If the controller fails to load, the animator keeps its current one.
    if (engine::Animator* own = animator.get(); own && controller)
        own->setController(std::move(controller));
}

void Customizer::ResolveSpecialAnimator(
    const std::shared_ptr<const engine::AnimatorController>& controller) {
    if (!controller) return;
    if (engine::Animator* own = animator.get()) own->setController(controller);
}

void Customizer::makePuppet(house::NPCController& owner) {
    base::port<LooksSpawnPort>().makePuppet(owner);
}
