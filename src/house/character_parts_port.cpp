/*
 * Keeps one process-wide port; while none is installed, or after a null one is, callers share a
 * single default CharacterPartsPort.
 */
#include "house/character_parts_port.h"

namespace house {

namespace {

std::shared_ptr<CharacterPartsPort>& installed() {
    static std::shared_ptr<CharacterPartsPort> port;
    return port;
}

}  // namespace

CharacterPartsPort& characterPartsPort() {
    static CharacterPartsPort fallback;
    return installed() ? *installed() : fallback;
}

void installCharacterPartsPort(std::shared_ptr<CharacterPartsPort> port) {
    installed() = std::move(port);
}

}  // namespace house
