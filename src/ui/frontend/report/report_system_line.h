#pragma once

// The report's "system" field: the device, its graphics device and memory, its system and
// processor, as the engine learnt them from SDL and the drawing context.

#include <string>

#include "engine/platform/system_info.h"
#include "engine/render/graphics_device.h"

namespace ui {

std::string ReportSystemLine(const engine::SystemInfo& system,
                             const engine::render::GraphicsDevice& graphics);

}  // namespace ui
