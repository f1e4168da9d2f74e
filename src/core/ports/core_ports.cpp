/*
 * Lets the game run without a display, leaving graphics options unchanged.
 */
#include "core/ports/core_ports.h"

namespace core {

void NoDisplayPort::applyGraphics(GameOptions::Graphics&) {}
GameOptions::Resolution NoDisplayPort::defaultResolution() {
    return {};
}

}  // namespace core
