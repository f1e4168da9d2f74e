#pragma once

#include <string>

namespace engine {

// The machine as SDL sees it; none of it needs SDL started.
struct SystemInfo {
    std::string platform;  // "Linux", "Windows", ...
    std::string architecture;
    int cpuCount = 0;
    int memoryMegabytes = 0;  // 0: not known
};

SystemInfo systemInfo();

}  // namespace engine
