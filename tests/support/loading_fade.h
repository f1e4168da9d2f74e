#pragma once

#include <cmath>

#include "engine/core/runtime.h"
#include "ui/frontend/loading.h"

namespace support {

// Steps the frames a hidden loading screen takes to close: its wait, then its fade (the test
// world steps a fixed time per frame).
inline void letTheLoadingScreenFade() {
    engine::Runtime& rt = engine::Runtime::get();
    const float seconds = ui::LoadingScreenBase::kHideWait + ui::LoadingScreenBase::kFadeTime;
    rt.runFrames(static_cast<int>(std::ceil(seconds / rt.fixedDelta().value_or(1.0f / 60))) + 2);
}

}  // namespace support
