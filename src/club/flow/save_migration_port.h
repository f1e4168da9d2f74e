#pragma once

// What the save migrations need of the portrait rigs: the installed implementation is the rigs'
// own.

#include <memory>

#include "base/ports/port_slot.h"

namespace club {

class SaveMigrationPort {
  public:
    virtual ~SaveMigrationPort() = default;
    // The portrait rig exists in the scene.
    virtual void assurePortraitRig() = 0;
    // The team's rendered logo is deleted and forgotten.
    virtual void deleteAndClearLogo(int teamId) = 0;
    // The gamer's rendered photos are deleted (with the shirt ones when asked).
    virtual void deletePhotosForGamer(int gamerId, bool withShirt) = 0;
};

class PortraitRigMigrationPort : public SaveMigrationPort {
  public:
    void assurePortraitRig() override;
    void deleteAndClearLogo(int teamId) override;
    void deletePhotosForGamer(int gamerId, bool withShirt) override;
};

inline SaveMigrationPort& saveMigrationPort() {
    return base::port<SaveMigrationPort>();
}

}  // namespace club
