/*
 * Looks up the current game mode's active camera once, at start; the reference stays empty when
 * there is no mode or manager.
 */
#include "core/camera/camera_copy_main_values.h"

#include "core/camera/game_mode_camera_manager.h"
#include "core/game_mode/game_mode_base.h"

namespace core {

void CameraCopyMainValues::start() {
    GameMode_Base* mode = GameMode_Base::Get();
    GameMode_CameraManager* cameras = mode ? mode->CameraManager() : nullptr;
    mainCamera_ = engine::Ref<CameraHolder>(cameras ? cameras->ActiveCamera() : nullptr);
}

}  // namespace core
