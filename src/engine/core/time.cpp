/*
 * Forwards each call to the current Runtime, which holds the clock; nothing is cached here, so the
 * values are those of the moment of the call.
 */
#include "engine/core/time.h"

#include "engine/core/runtime.h"

namespace engine {

float Time::deltaTime() {
    return Runtime::get().deltaTime();
}
float Time::unscaledDeltaTime() {
    return Runtime::get().unscaledDeltaTime();
}
float Time::timeScale() {
    return Runtime::get().timeScale();
}
// The runtime stores a negative scale as 0, so after -0.5 timeScale() answers 0.
void Time::setTimeScale(float scale) {
    Runtime::get().setTimeScale(scale);
}
double Time::time() {
    return Runtime::get().time();
}
double Time::unscaledTime() {
    return Runtime::get().unscaledTime();
}
double Time::realtimeSinceStartup() {
    return Runtime::get().realtimeSinceStartup();
}
double Time::timeSinceLevelLoad() {
    return Runtime::get().timeSinceLevelLoad();
}
int64_t Time::frameCount() {
    return Runtime::get().frameCount();
}

}  // namespace engine
