#pragma once

// What the save storage asks of the screens when a write finds the disk full: the alert.

#include <string>

#include "base/ports/port_slot.h"

namespace DB {

class DiskFullAlertPort {
  public:
    virtual ~DiskFullAlertPort() = default;
    // Shows the alert with that title and text (localisation keys).
    virtual void showDiskFullAlert(const std::string& titleKey, const std::string& textKey) = 0;
};

}  // namespace DB
