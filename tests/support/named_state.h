#pragma once

// A player state that does nothing but answer to its name.

#include <string>
#include <utility>

#include "core/state/base_state.h"

class NamedPlayerState : public core::BaseState {
  public:
    explicit NamedPlayerState(std::string name) : name_(std::move(name)) {}
    void OnEnter() override {}
    void OnUpdate(float) override {}
    void OnExit() override {}
    void ManageEvent(const core::BaseEventPtr&) override {}
    std::string GetName() const override { return name_; }

  private:
    std::string name_;
};
