#pragma once

// How the table hub has a saved game loaded: through the save-data manager.

#include <functional>
#include <string>
#include "base/ports/port_slot.h"

namespace DB {

class SaveLoadPort {
  public:
    virtual ~SaveLoadPort() = default;
    // Loads the game stored at `path`, then calls `onDone`.
    virtual void LoadGame(const std::string& path, std::function<void()> onDone) = 0;
};

}  // namespace DB
