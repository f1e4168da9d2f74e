#include "engine/platform/system_info.h"

#include <SDL.h>

#include "engine/platform/sdl_library.h"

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
    info.architecture = architecture();
    const SdlLibrary* sdl = SdlLibrary::get();
    const char* platform = sdl ? sdl->getPlatform() : nullptr;
    info.platform = platform ? platform : "unknown";
    info.cpuCount = sdl ? sdl->getCpuCount() : 0;
    const int memory = sdl ? sdl->getSystemRam() : 0;
    info.memoryMegabytes = memory > 0 ? memory : 0;
    return info;
}

}  // namespace engine
