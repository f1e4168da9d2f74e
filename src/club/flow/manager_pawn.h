#pragma once

// The club manager's pawn: the asset the club modes' spawners place at a player point. It
// carries the manager's controller and the anchor of the scene's audio listener; the manager's
// body is the club's CEO staff member, which the controller moves.

namespace engine {
class Runtime;
}

namespace club {

class ManagerPawn {
  public:
    static constexpr const char* kPrefab = "Code_Pawn_CEO";
    static constexpr const char* kAudioListenerAnchor = "AudioListener_Anchor";

    static void registerAsset(engine::Runtime& runtime);
};

}  // namespace club
