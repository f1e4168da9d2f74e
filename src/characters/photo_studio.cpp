/*
 * Gives the photo rigs their file paths, a light and a picture read back from a camera. Folders
 * are made through the save store when there is one, otherwise directly on disk. The functions
 * keep no state of their own, but a capture borrows the global active render target and puts it
 * back.
 */
#include "characters/photo_studio.h"

#include "core/save/save_data_manager.h"
#include "core/save/save_game.h"
#include "engine/core/paths.h"
#include "engine/render/render_texture.h"
#include "engine/world/camera.h"
#include "engine/world/light.h"

namespace characters {
namespace {

void makeFolder(const std::string& relative) {
    if (DB::ISaveDataManager* store = DB::SaveDataManager::Instance()) {
        store->CreateDirectory(relative);
        return;
    }
    engine::Paths::ensureDirectory(engine::Paths::persistentData().string() + relative);
}

}  // namespace

std::string savePhotoFile(const std::string& folder, int id) {
    const std::string root = "/" + folder;
    const std::string game = root + "/" + DB::SaveGame::GameID();
    // The outer folder goes first, since the game's folder lies inside it.
    makeFolder(root);
    makeFolder(game);
    return engine::Paths::persistentData().string() + game + "/" + std::to_string(id) + ".png";
}

void addKeyLight(engine::GameObject& cameraObject) {
    engine::GameObject* key = engine::GameObject::create("keyLight");
    key->transform().setParent(&cameraObject.transform(), false);
    key->transform().localRotation = engine::Quat::euler(18, -14, 0);
    key->addComponent<engine::Light>()->intensity = 1.0f;
}

std::shared_ptr<engine::Texture> captureCamera(engine::Camera* camera, int fallbackWidth,
                                               int fallbackHeight) {
    auto picture = std::make_shared<engine::Texture>();
    if (camera && camera->targetTexture) {
        // The read-back takes the active target, so the camera's is made active before drawing,
        // and the previous one returns for whoever was using it.
        std::shared_ptr<engine::RenderTexture> before = engine::RenderTexture::active();
        engine::RenderTexture::setActive(camera->targetTexture);
        camera->Render();
        engine::readActiveTarget(*picture);
        engine::RenderTexture::setActive(before);
    } else {
        picture->reset(fallbackWidth, fallbackHeight);
    }
    picture->markChanged();
    return picture;
}

}  // namespace characters
