// Special visitors: dressed from their row's templates, with their effect and sound.

#include "club/house/game_mode_spawner_manager.h"
#include "club/house/social_npc_controller.h"
#include "core/sound/sound_manager.h"
#include "data/catalogs/special_characters.h"
#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace house {
namespace {

// The effect of the visitor under the anchor; none when the row names none or it is missing.
engine::GameObject* spawnEffect(const std::string& effectPath, engine::Transform* anchor) {
    // An empty path has to stop here, because the folder name put in front of it would make it
    // look like a real path.
    if (effectPath.empty()) return nullptr;
    // The cast gives null both for a missing asset and for one of another kind, and both end as
    // "no effect".
    auto asset = std::dynamic_pointer_cast<engine::TemplateAsset>(engine::AssetStore::load(
        engine::AssetKind::Template,
        std::string(GameMode_SpawnerManager::kSpecialEffectFolder) + effectPath));
    return asset ? asset->instantiate(anchor) : nullptr;
}

// A row without a sound and a sound that does not load end the same way: one error in the log and
// no playback.
void playEffectSound(const std::string& soundPath) {
    std::shared_ptr<engine::AudioClip> clip =
        soundPath.empty()
            ? nullptr
            : engine::AudioClip::load(std::string(GameMode_SpawnerManager::kSpecialEffectFolder) +
                                      soundPath);
    if (!clip) {
        engine::Log::error("fxAudio SpecialCharacter NOT FOUND!");
        return;
    }
    core::SoundManager::Instance()->PlaySound2D(clip, core::SoundManager_SoundLayer::WorldFx, false,
                                                0, true, true);
}

}  // namespace

engine::Transform* GameMode_SpawnerManager::SpawnSpecialCharacter(
    const DB::CCeo_List_Special_Characters& row, engine::Transform* anchor, int storyId) {
    // The spawn, the clothes, the body and the animator all come from SpawnNPCFromTemplate, which
    // also hides the relation bubble. What follows adds just what is particular to a special
    // visitor.
    engine::Transform* node =
        SpawnNPCFromTemplate(DB::SexType::None, row.cloth_template_id.str(),
                             row.body_template_id.str(), row.animator.str(), anchor);
    SocialNPCController* npc = SocialNPCOn(node);
    // The node may itself be null here, so callers have to check the result.
    if (!npc) return node;
    npc->isSpecialCharacter = true;
    npc->specialCharacterStoryId = storyId;
    // The effect is created under the anchor and not under the character, so it does not follow
    // him when he walks off. The pointer kept on the character is the way to reach it later.
    npc->specialCharacterFX = spawnEffect(row.fx_prefab_path.str(), anchor);
    // The sound belongs to the effect: when the row names no effect or it is missing, the sound is
    // not tried and no error is logged for it.
    if (npc->specialCharacterFX) playEffectSound(row.audio_fx.str());
    MakeClickable(*npc);
    return node;
}

}  // namespace house
