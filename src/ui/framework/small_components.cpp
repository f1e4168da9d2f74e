/*
 * Drives three small components: one removes its object or gives its image a gamepad glyph at
 * start, one fills a skill box from the catalogue, and one turns its object towards the active
 * camera on every update. The first shares a glyph cache, a replaceable sprite loader and an
 * optional quality level between its instances, held in function-local statics. The loader and the
 * level are read while start or changeButtons runs, so set them before that.
 */
#include "ui/framework/small_components.h"

#include "characters/pawn/pawn_rotation_math.h"
#include "club/game_mode_ceo.h"
#include "core/camera/camera_holder.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/options/game_options.h"
#include "data/catalogs/tactic_catalogs.h"
#include "engine/world/camera.h"
#include "ui/framework/resource_sprite.h"

namespace ui {

using core::GameOptions;

namespace {

using Glyphs =
    std::map<DestroyByPlatform::ButtonsJoystick, std::shared_ptr<const engine::ui::Sprite>>;

// The key is the button alone, so the first glyph loaded for a button serves later calls whatever
// folder they name.
Glyphs& glyphCache() {
    static Glyphs cache;
    return cache;
}

DestroyByPlatform::SpriteLoader& spriteLoader() {
    static DestroyByPlatform::SpriteLoader loader;
    return loader;
}

std::optional<int>& qualityOverride() {
    static std::optional<int> level;
    return level;
}

// The test asks whether a level is set, not whether it is non-zero, so an override of 0 still wins
// over the options.
int qualityLevel() {
    if (qualityOverride()) return *qualityOverride();
    return GameOptions::GetGraphicsOptions().Quality;
}

}  // namespace

void DestroyByPlatform::setSpriteLoader(SpriteLoader loader) {
    spriteLoader() = std::move(loader);
}

void DestroyByPlatform::setQualityLevel(std::optional<int> level) {
    qualityOverride() = level;
}

void DestroyByPlatform::resetForTesting() {
    glyphCache().clear();
    spriteLoader() = nullptr;
    qualityOverride().reset();
}

void DestroyByPlatform::start() {
    if (engine::GameObject* child = childToActivate.get(); child && !child->activeSelf())
        child->setActive(true);
    buttonImage = engine::Ref<engine::ui::Image>(gameObject().getComponent<engine::ui::Image>());
    destroyed = false;
    // The game runs as the Android build.
    if (destroyForAndroid) {
        destroyed = true;
        engine::destroy(&gameObject());
        return;
    }
    changeButtons(kPlatformFolder);
    int level = qualityLevel();
    // Level 1 with destroyForQualityMedium set removes the object; a level outside 0 to 2 matches
    // nothing and keeps it.
    if ((level == 0 && destroyForQualityLow) || (level == 1 && destroyForQualityMedium) ||
        (level == 2 && destroyForQualityHigh)) {
        destroyed = true;
        engine::destroy(&gameObject());
    }
}

void DestroyByPlatform::changeButtons(const std::string& path_root) {
    engine::ui::Image* image = buttonImage.get();
    if (!image || !loadButtonJoystick) return;
    Glyphs& cache = glyphCache();
    auto cached = cache.find(buttonJoystick);
    std::shared_ptr<const engine::ui::Sprite> sprite;
    if (cached != cache.end()) {
        sprite = cached->second;
    } else {
        std::string path = kButtonFolder + path_root + enumName(buttonJoystick);
        sprite = spriteLoader() ? spriteLoader()(path) : resourceSprite(path);
        // A failed load is not remembered: the image keeps its present sprite and the next call
        // tries the path again.
        if (sprite) cache[buttonJoystick] = sprite;
    }
    if (sprite) image->sprite = sprite;
}

void UICEOCommonTacticSkillBox::Init(const DB::CCeo_List_Tacticals_Skills& skill, bool isUnlocked) {
    int id = skill.id;
    if (nameText) nameText->setText(DB::CCeo_List_Tacticals_SkillsDAO::GetSkillName(id));
    if (descriptionText)
        descriptionText->setText(DB::CCeo_List_Tacticals_SkillsDAO::GetSkillDesc(id));
    if (engine::ui::Image* icon = iconImage.get()) {
        icon->sprite =
            ui::namedSprite(DB::CCeo_List_Tacticals_SkillsDAO::GetTacticalSkillSprite(id).path);
        // Without a greyscale material a locked skill looks like an unlocked one.
        if (!isUnlocked && greyscaleMaterial) {
            iconMaterial = greyscaleMaterial;
            icon->color = greyscaleMaterial->tint;
        }
    }
}

void LookAtCamera::update() {
    // Each link of this chain may be null; the object then keeps its last rotation.
    club::GameMode_CEO* mode = core::GMCEO::Get();
    core::GameMode_CameraManager* cameras = mode ? mode->CameraManager() : nullptr;
    core::CameraHolder* holder = cameras ? cameras->ActiveCamera() : nullptr;
    engine::Camera* camera = holder ? holder->myCamera.get() : nullptr;
    if (!camera) return;
    engine::Vec3 toCamera = camera->transform().position() - transform().position();
    transform().setRotation(core::lookRotation(toCamera));
}

}  // namespace ui
