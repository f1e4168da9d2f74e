/*
 * Writes a time given in days into the screen's label as a localised countdown.
 */
#include "ui/story/ui_time_left.h"

#include "core/localization/locale_manager.h"

namespace ui {

void UITimeLeft::SetTimeLeft(float timeInDays) {
    if (TextZanth* label = gameTimeLeft.get())
        label->SetKeyLabel(core::LocaleManager::formatTimeLeftCountdown(timeInDays, true));
}

}  // namespace ui
