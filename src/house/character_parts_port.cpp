#include "house/character_parts_port.h"

#include "engine/core/log.h"

namespace house {

namespace {

void notBuilt(const char* operation) {
    engine::Log::warning(std::string("NOT BUILT: ") + operation);
}

std::shared_ptr<CharacterPartsPort>& installed() {
    static std::shared_ptr<CharacterPartsPort> port;
    return port;
}

}  // namespace

void NotBuiltCharacterPartsPort::moveTo(NPCController&, engine::Vec3, const engine::Quat*,
                                        std::function<void()>) {
    notBuilt("NPCLocomotionController.MoveTo");
}
void NotBuiltCharacterPartsPort::lookAt(NPCController&, engine::Vec3, std::function<void()>) {
    notBuilt("NPCLocomotionController.LookAt");
}
void NotBuiltCharacterPartsPort::warpTo(NPCController&, engine::Vec3, const engine::Quat*) {
    notBuilt("NPCLocomotionController.Warp");
}

CharacterPartsPort& characterPartsPort() {
    static NotBuiltCharacterPartsPort fallback;
    return installed() ? *installed() : fallback;
}

void installCharacterPartsPort(std::shared_ptr<CharacterPartsPort> port) {
    installed() = std::move(port);
}

}  // namespace house
