#include "play_through/harness/house_steps.h"

#include "base/ports/port_slot.h"
#include "club/game_mode_ceo_timer.h"
#include "engine/input/input.h"
#include "engine/world/camera.h"
#include "input/input_ports.h"

namespace play_through {

Condition teamTaskIs(club::CEOTimerTask task) {
    return [task](const PlayDriver&) {
        club::GameMode_CEOTimer* timer = club::GameMode_CEOTimer::Get();
        return timer && timer->getCurrentTimerTask() == task;
    };
}

Action lookAroundTheHouseByKeys() {
    return [](PlayDriver& driver) {
        engine::Camera* camera = base::port<input::InputCameraPort>().ActiveCamera();
        if (!camera) return driver.fail("no active camera to look around with");
        const engine::Vec3 start = camera->transform().position();
        for (engine::KeyCode key :
             {engine::KeyCode::W, engine::KeyCode::Plus, engine::KeyCode::Minus}) {
            engine::inject::key(key, true);
            driver.frames(20);
            engine::inject::key(key, false);
            driver.frames(20);
        }
        if (engine::Vec3::distance(camera->transform().position(), start) < 0.1f)
            return driver.fail("the house's view did not move under W, + and -");
        return !driver.failed();
    };
}

}  // namespace play_through
