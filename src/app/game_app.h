#pragma once

#include "app/launch_options.h"

namespace vantaro {

// Starts the engine with a back end, loads the first scene and runs the frame loop.
int runGame(const LaunchOptions& options);

}  // namespace vantaro
