#pragma once

#include <filesystem>

namespace engine {

// The folder of the running executable, from the kernel: no search path or variable moves it.
// Empty when the kernel does not say.
std::filesystem::path executableFolder();

}  // namespace engine
