/*
 * Reads the kernel's /proc/self/exe link; an error or a relative target gives an empty path.
 */
#include "engine/core/executable_folder.h"

#include <system_error>

namespace engine {

std::filesystem::path executableFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || !exe.is_absolute()) return {};
    return exe.parent_path();
}

}  // namespace engine
