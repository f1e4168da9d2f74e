/*
 * Finds the size by walking from the game mode to its camera manager, the active holder and the
 * holder's camera; a link missing anywhere in that chain falls through to the screen's size.
 */
#include "ui/framework/camera_pixels.h"

#include "core/camera/camera_holder.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"

namespace ui {

engine::ui::Vec2 activeCameraPixels() {
    core::GameMode_Base* mode = core::GM::Get();
    core::GameMode_CameraManager* cameras = mode ? mode->CameraManager() : nullptr;
    core::CameraHolder* holder = cameras ? cameras->ActiveCamera() : nullptr;
    if (engine::Camera* camera = holder ? holder->myCamera.get() : nullptr)
        return {static_cast<float>(camera->pixelWidth()),
                static_cast<float>(camera->pixelHeight())};
    return engine::ui::Screen::size();
}

}  // namespace ui
