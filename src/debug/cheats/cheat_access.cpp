/*
 * Compares a first name with a single access name: the override when one is set, otherwise the
 * build's macro.
 */
#include "debug/cheats/cheat_access.h"

#include <optional>

#include "engine/core/resets.h"

#ifndef VANTARO_CHEAT_ACCESS_NAME
#define VANTARO_CHEAT_ACCESS_NAME ""
#endif

namespace debug {

namespace {

std::optional<std::string>& overridden() {
    static std::optional<std::string> name = [] {
        // Registered once, on the first call. The hook must not run during registration, since
        // `overridden` would then re-enter its own initialisation.
        engine::Resets::add("debug::CheatAccess", [] { overridden().reset(); });
        return std::optional<std::string>();
    }();
    return name;
}

}  // namespace

bool CheatAccess::grants(std::string_view firstName) {
    const std::string_view name = overridden() ? std::string_view(*overridden())
                                               : std::string_view(VANTARO_CHEAT_ACCESS_NAME);
    // An empty setting opens the cheats to no one.
    return !name.empty() && firstName == name;
}

void CheatAccess::setNameForTesting(std::string name) {
    overridden() = std::move(name);
}

void CheatAccess::reset() {
    overridden().reset();
}

}  // namespace debug
