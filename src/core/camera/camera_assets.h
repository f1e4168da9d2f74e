#pragma once

// The camera rigs the game modes create, built in code: the camera man that looks at the house,
// the interface camera that the canvases take, and the house intro's fly-through camera.

namespace engine {
class Runtime;
class GameObject;
}  // namespace engine

namespace core {

class GameMode_CameraManager;

struct CameraAssets {
    static constexpr const char* kCameraMan = "Cameras/Code_CameraMan";
    static constexpr const char* kCameraGUI = "Cameras/Code_CameraGUI";
    static constexpr const char* kCameraIntroHouse = "Cameras/Code_CameraIntroHouse";

    static void registerAll(engine::Runtime& runtime);
    // The camera man's lens and holder; the house view adds its orbit camera beside them.
    static void buildCameraMan(engine::GameObject& rig);
    // A game mode's camera manager with its rigs; the intro only where the house is shown.
    static void assign(GameMode_CameraManager& manager, bool houseIntro);
};

}  // namespace core
