#pragma once

#include "engine/core/runtime.h"

namespace hud_test {

inline void frames(int count) {
    for (int i = 0; i < count; ++i)
        engine::Runtime::get().frame();
}
// The club fixtures step a quarter of a second per frame.
inline void seconds(float value) {
    frames(static_cast<int>(value * 4 + 0.5f));
}

}  // namespace hud_test
