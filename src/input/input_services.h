#pragma once

// The input layer's side of the game core's input port.

#include "core/ports/core_ports.h"

class InputManagerPort : public core::InputPort {
  public:
    void Init() override;
    void CleanRegisters() override;
    void AddOnStart(const void* owner, std::function<void()> handler) override;
    void RemoveOnStart(const void* owner) override;
};
