/*
 * Describes the machine from compile-time macros for platform and architecture, and from sysconf
 * for processors and memory.
 */
#include "engine/platform/system_info.h"

#include <unistd.h>

namespace engine {

namespace {

// Fixed when the program is built, as is the architecture below.
const char* platform() {
#if defined(__linux__)
    return "Linux";
#else
    return "unknown";
#endif
}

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
    info.platform = platform();
    info.architecture = architecture();
    // Asked of the system directly: a report need not open SDL2 for them.
    const long cpus = ::sysconf(_SC_NPROCESSORS_ONLN);
    // sysconf answers -1 on failure; one processor is then assumed.
    info.cpuCount = cpus > 0 ? static_cast<int>(cpus) : 1;
    const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
    // Dividing by pages per megabyte avoids a large product: 4096-byte pages make 256 to the
    // megabyte, so 2097152 pages are 8192 MB.
    info.memoryMegabytes =
        pages > 0 && pageSize > 0 ? static_cast<int>(pages / (1024 * 1024 / pageSize)) : 0;
    return info;
}

}  // namespace engine
