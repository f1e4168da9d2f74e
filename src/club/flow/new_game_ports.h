#pragma once

// What the new-game states need of the camera manager, the spawner, the customisable character's
// looks builder and the scene's mirrors, and what they and the season start need of the
// cinematics scene. The character's locomotion is its own (new_game_pawn_port.h).

#include <vector>

#include "base/ports/port_slot.h"

#include "base/util/enum_util.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace characters {
class Customizer;
}  // namespace characters

namespace club {

// The presentation the cinematic scene plays.
VANTARO_ENUM(CEOCinematicType, int, PresentacionCEO = 0, PresentacionFichaje = 1,
             PresentacionEquipo = 2, PresentacionCEO_MANAGER_START = 3);

class NewGamePort {
  public:
    virtual ~NewGamePort() = default;

    // Camera manager: the main camera with its camera component is there.
    virtual bool hasMainCamera() = 0;
    virtual void moveCameraTo(engine::Transform* anchor, bool lerp) = 0;
    virtual void cameraDefaultLocation(bool isInstant) = 0;

    // Spawner: a new customisable character for the biography at the anchor (its transform,
    // none when it could not be made); a random player spawn point, none without one.
    virtual engine::Transform* spawnGenericCustomizer(int bioId, engine::Transform& anchor) = 0;
    virtual engine::Transform* playerSpawnPoint() = 0;

    // The spawned character's looks builder, none without one.
    virtual characters::Customizer* customizerOf(engine::Transform& pawn) = 0;

    // The scene's mirrors (the objects carrying a mirror effect) and their reflection quality.
    virtual std::vector<engine::GameObject*> findMirrors() = 0;
    virtual void prepareMirror(engine::GameObject& mirror) = 0;
    virtual void releaseMirror(engine::GameObject& mirror) = 0;
};

// The running game mode's camera manager and spawner, the pawn's looks builder and the loaded
// scenes' mirrors; nothing without them.
class SceneNewGamePort : public NewGamePort {
  public:
    bool hasMainCamera() override;
    void moveCameraTo(engine::Transform* anchor, bool lerp) override;
    void cameraDefaultLocation(bool isInstant) override;
    engine::Transform* spawnGenericCustomizer(int bioId, engine::Transform& anchor) override;
    engine::Transform* playerSpawnPoint() override;
    characters::Customizer* customizerOf(engine::Transform& pawn) override;
    std::vector<engine::GameObject*> findMirrors() override;
    void prepareMirror(engine::GameObject& mirror) override;
    void releaseMirror(engine::GameObject& mirror) override;
};

class CinematicPort {
  public:
    virtual ~CinematicPort() = default;
    // The presentation the next cinematic scene plays.
    virtual void setCinematicType(CEOCinematicType type) = 0;
};

}  // namespace club

namespace club {

inline NewGamePort& newGamePort() {
    return base::port<NewGamePort>();
}

inline CinematicPort& cinematicPort() {
    return base::port<CinematicPort>();
}

}  // namespace club
