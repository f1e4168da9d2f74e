/*
 * Renders a camera's view off screen through a spare camera and stores it as a picture file.
 * TakeShot copies the camera's settings, draws into a temporary render texture, reads the pixels
 * back and, if that worked, replaces the file at shotPath.
 */
#include "view/camera/take_camera_shot.h"

#include "core/save/save_data_manager.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/world/camera.h"

namespace view {

namespace {

// Copies pose and projection as well as clearing, depth and culling mask, but not the target
// texture, which TakeShot sets itself.
void copySettings(const engine::Camera& from, engine::Camera& to) {
    to.fieldOfView = from.fieldOfView;
    to.orthographic = from.orthographic;
    to.orthographicSize = from.orthographicSize;
    to.nearClipPlane = from.nearClipPlane;
    to.farClipPlane = from.farClipPlane;
    to.clearFlags = from.clearFlags;
    to.backgroundColor = from.backgroundColor;
    to.depth = from.depth;
    to.cullingMask = from.cullingMask;
    to.transform().setPosition(from.transform().position());
    to.transform().setRotation(from.transform().rotation());
}

}  // namespace

std::string TakeCameraShot::shotPath() {
    return (engine::Paths::persistentData() / kShotFileName).string();
}

void TakeCameraShot::TakeShot() {
    if (!camera || !auxCamera) return;
    engine::Camera& aux = *auxCamera;
    aux.setEnabled(true);
    copySettings(*camera, aux);
    auto target = engine::RenderTexture::create(kWidth, kHeight, 16);
    aux.targetTexture = target;
    engine::Texture image;
    aux.Render();
    // The readback takes the active target, so this must follow the render and come before the
    // reset below.
    engine::RenderTexture::setActive(target);
    const bool read = engine::readActiveTarget(image, engine::TextureFormat::RGBA32);
    aux.targetTexture = nullptr;
    engine::RenderTexture::setActive(nullptr);
    target.reset();
    aux.setEnabled(false);
    // Checked before DeleteFile, so a failed readback leaves the previous picture in place.
    if (!read) {
        engine::Log::warning("Camera shot: the view could not be read back");
        return;
    }
    DB::ISaveDataManager* saves = DB::SaveDataManager::Instance();
    if (!saves) return;
    const std::string path = shotPath();
    saves->DeleteFile(path);
    saves->SavePhoto(path, image, [](const std::string& message) { engine::Log::error(message); });
}

}  // namespace view
