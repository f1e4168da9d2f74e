#pragma once

// What the photo rigs share: the image files of the current save game and the read-back of a
// camera's off-screen picture.

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/render/texture.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace characters {

// A rig's single persistent instance: true when `self` has just become it and must set up; a
// second rig destroys itself, and the instance itself has nothing more to do.
template <class Rig>
bool claimRigInstance(Rig*& slot, Rig& self) {
    if (slot == &self) return false;
    if (slot) {
        engine::destroy(&self.gameObject());
        return false;
    }
    slot = &self;
    engine::dontDestroyOnLoad(&self.gameObject());
    return true;
}

// "<persistent data>/<folder>/<game id>/<id>.png"; the folder and its game-id subfolder are made
// when missing (a folder that cannot be made is a warning, and the path is still given).
std::string savePhotoFile(const std::string& folder, int id);

// Gives the camera's object a key light of its own, from the front and a little above and aside,
// that shines for that camera alone, so a face reads whatever the scene's light is doing.
void addKeyLight(engine::GameObject& cameraObject);

// Draws the camera once into its target texture and reads the whole target back. Without a
// camera or target the picture is a blank one of the fallback size.
std::shared_ptr<engine::Texture> captureCamera(engine::Camera* camera, int fallbackWidth,
                                               int fallbackHeight);

}  // namespace characters
