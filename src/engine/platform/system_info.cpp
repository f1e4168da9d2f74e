#include "engine/platform/system_info.h"

#include <SDL.h>

namespace engine {

namespace {

const char* architecture() {
#if defined(__x86_64__) || defined(_M_X64)
    return "x86_64";
#elif defined(__aarch64__) || defined(_M_ARM64)
    return "arm64";
#elif defined(__i386__) || defined(_M_IX86)
    return "x86";
#else
    return "unknown";
#endif
}

}  // namespace

SystemInfo systemInfo() {
    SystemInfo info;
    const char* platform = SDL_GetPlatform();
    info.platform = platform ? platform : "unknown";
    info.architecture = architecture();
    info.cpuCount = SDL_GetCPUCount();
    info.memoryMegabytes = SDL_GetSystemRAM() > 0 ? SDL_GetSystemRAM() : 0;
    return info;
}

}  // namespace engine
