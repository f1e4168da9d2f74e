#pragma once

#include <cstdint>

namespace engine {

// Frame time as the running engine reports it.
class Time {
  public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void setTimeScale(float scale);
    // Scaled seconds since start-up.
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static double timeSinceLevelLoad();
    static int64_t frameCount();
};

}  // namespace engine
