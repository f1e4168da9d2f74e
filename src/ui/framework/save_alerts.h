#pragma once

#include <functional>
#include <string>

namespace ui {

// The save storage's disk-full alert on the screens: a plain alert without cancel button,
// shown when a screen manager is there.
void showDiskFullAlert(const std::string& titleKey, const std::string& textKey);

// A save that cannot be loaded: a plain alert, or one whose accept loads the backup (keys for the
// title, the text and the two captions).
void showLoadRefused(const std::string& titleKey, const std::string& textKey);
void offerBackup(const std::string& titleKey, const std::string& textKey,
                 const std::string& acceptKey, const std::string& cancelKey,
                 std::function<void()> onAccept);

}  // namespace ui
