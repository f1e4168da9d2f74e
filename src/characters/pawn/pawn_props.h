#pragma once

namespace engine {
class Runtime;
}

namespace core {

// The phone a pawn takes out of the pool into its hand.
inline constexpr const char* kPhoneTemplate = "GP_Mobile";

// Registers the templates of the props the pawn itself holds.
void registerPawnProps(engine::Runtime& runtime);

}  // namespace core
