#pragma once

// What the save service asks of the screens when a save cannot be loaded: tell the player, and
// offer an earlier good save of the same game when there is one.

#include <functional>
#include <string>

#include "base/ports/port_slot.h"

namespace DB {

class LoadRefusedAlertPort {
  public:
    virtual ~LoadRefusedAlertPort() = default;
    // A plain alert with that title and text (localisation keys).
    virtual void showLoadRefused(const std::string& titleKey, const std::string& textKey) = 0;
    // An alert that asks to load the backup: `onAccept` runs when the player accepts.
    virtual void offerBackup(const std::string& titleKey, const std::string& textKey,
                             const std::string& acceptKey, const std::string& cancelKey,
                             std::function<void()> onAccept) = 0;
};

}  // namespace DB
