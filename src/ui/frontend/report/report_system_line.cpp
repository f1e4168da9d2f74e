/*
 * Joins the device, graphics, system and processor facts into four lines, writing "unknown" for
 * what is missing.
 */
#include "ui/frontend/report/report_system_line.h"

#include <cstdio>

namespace ui {

namespace {

// Megabytes as gigabytes with two decimals and the "Gb" unit; "unknown" when not told.
std::string gigabytes(int megabytes) {
    // Zero and negative sizes count as not told. Otherwise 1536 megabytes give "1.50Gb" and 8192
    // give "8.00Gb".
    if (megabytes <= 0) return "unknown";
    char text[32];
    std::snprintf(text, sizeof text, "%.2fGb", megabytes / 1024.0);
    return text;
}

std::string orUnknown(const std::string& text) {
    return text.empty() ? "unknown" : text;
}

}  // namespace

std::string ReportSystemLine(const engine::SystemInfo& system,
                             const engine::render::GraphicsDevice& graphics) {
    // Vendor and renderer are joined only when both are set. A vendor without a renderer leaves
    // the text empty, so the line reads "unknown" there.
    std::string device = graphics.vendor.empty() || graphics.renderer.empty()
                             ? graphics.renderer
                             : graphics.vendor + " " + graphics.renderer;
    std::string processor =
        system.cpuCount > 0 ? std::to_string(system.cpuCount) + " CPUs" : std::string("unknown");
    return "Desktop " + orUnknown(system.architecture) + " unknown\n" + orUnknown(device) + "/" +
           orUnknown(graphics.version) + "/Memory=" + gigabytes(graphics.memoryMegabytes) + "\n" +
           orUnknown(system.platform) + "\n" + processor +
           "/ RAM=" + gigabytes(system.memoryMegabytes);
}

}  // namespace ui
