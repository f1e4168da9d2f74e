#pragma once

// The behaviour states of a club member whose own behaviour is still to come: each keeps its
// name, the base's handlers and the order that brought it in.

#include <optional>
#include <string>
#include <utility>

#include "club/house/tm_state_base.h"

namespace house {

class TMState_Named : public TMState_Base {
  public:
    explicit TMState_Named(std::string name) : name_(std::move(name)) { Reset(); }
    std::string GetName() const override { return name_; }
    // Keeps the order; a relax or speech order gives the sub-type the save keeps.
    void InjectValues(const core::BaseEventPtr& e) override;
    std::optional<int> SavedSubType() const override { return subType_; }

    core::BaseEventPtr injectedEvent;

  private:
    std::string name_;
    std::optional<int> subType_;
};

}  // namespace house
