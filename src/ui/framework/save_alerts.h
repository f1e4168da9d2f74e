#pragma once

#include <string>

namespace ui {

// The save storage's disk-full alert on the screens: a plain alert without cancel button,
// shown when a screen manager is there.
void showDiskFullAlert(const std::string& titleKey, const std::string& textKey);

}  // namespace ui
