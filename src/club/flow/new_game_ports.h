#pragma once

// What the new-game states need of subsystems that are not built yet: the cinematic scene, the
// camera manager, the spawner, the customisable character's looks builder and the scene's
// mirrors. The NotBuilt implementation logs "NOT BUILT: <operation>" and returns the neutral
// value. The character's locomotion is its own (new_game_pawn_port.h).

#include <memory>
#include <string>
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
    // The presentation the next cinematic scene plays.
    virtual void setCinematicType(CEOCinematicType type) = 0;

    // Camera manager: the main camera with its camera component is there.
    virtual bool hasMainCamera() = 0;
    virtual void moveCameraTo(engine::Transform* anchor, bool lerp) = 0;
    virtual void cameraDefaultLocation(bool isInstant) = 0;

    // Spawner: a new customisable character for the biography at the anchor (its transform,
    // none when it could not be made); a random player spawn point, none without one.
    virtual engine::Transform* spawnGenericCustomizer(int bioId, engine::Transform& anchor) = 0;
    virtual engine::Transform* playerSpawnPoint() = 0;

    // The spawned character's looks builder.
    virtual std::shared_ptr<characters::Customizer> customizerOf(engine::Transform& pawn) = 0;

    // The scene's mirrors (the objects carrying a mirror effect) and their reflection quality.
    virtual std::vector<engine::GameObject*> findMirrors() = 0;
    virtual void prepareMirror(engine::GameObject& mirror) = 0;
    virtual void releaseMirror(engine::GameObject& mirror) = 0;
};

class NotBuiltNewGamePort : public NewGamePort {
  public:
    void setCinematicType(CEOCinematicType type) override;
    bool hasMainCamera() override;
    void moveCameraTo(engine::Transform* anchor, bool lerp) override;
    void cameraDefaultLocation(bool isInstant) override;
    engine::Transform* spawnGenericCustomizer(int bioId, engine::Transform& anchor) override;
    engine::Transform* playerSpawnPoint() override;
    std::shared_ptr<characters::Customizer> customizerOf(engine::Transform& pawn) override;
    std::vector<engine::GameObject*> findMirrors() override;
    void prepareMirror(engine::GameObject& mirror) override;
    void releaseMirror(engine::GameObject& mirror) override;
};

}  // namespace club

template <>
struct base::NotBuiltOf<club::NewGamePort> {
    using type = club::NotBuiltNewGamePort;
};

namespace club {

inline NewGamePort& newGamePort() {
    return base::port<NewGamePort>();
}

}  // namespace club
