#include "ui/frontend/loading.h"

#include <cstdio>

#include "engine/core/log.h"

namespace ui {

void Loading::Show() {
    s_open = true;
    s_progress = 0;
    s_textKey.clear();
}

void Loading::SetProgress(float percent, const std::string& textKey) {
    if (percent != 0 && percent <= s_progress) return;
    s_progress = percent;
    s_textKey = textKey;
    char text[32];
    std::snprintf(text, sizeof text, "%g", percent);
    engine::Log::info(std::string("Loading ") + text + " " + textKey);
    if (percent >= 100)
        Hide();
    else
        s_open = true;
}

void Loading::Hide() {
    s_open = false;
}

void Loading::resetForTesting() {
    s_open = false;
    s_progress = 0;
    s_textKey.clear();
}

}  // namespace ui
