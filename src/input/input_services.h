#pragma once

// The input layer's side of the game core's input port, and the camera manager's side of the
// input layer's camera port.

#include "core/ports/core_ports.h"
#include "input/input_ports.h"

namespace input {

class InputManagerPort : public core::InputPort {
  public:
    void Init() override;
    void CleanRegisters() override;
    void AddOnStart(const void* owner, std::function<void()> handler) override;
    void RemoveOnStart(const void* owner) override;
};

class CameraManagerInputPort : public input::InputCameraPort {
  public:
    engine::Camera* ActiveCamera() override;
    bool GUICameraActive() override;
};

}  // namespace input
