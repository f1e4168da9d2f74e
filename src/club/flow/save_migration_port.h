#pragma once

// What the save migrations need of the portrait rig, which is not built yet. The NotBuilt
// implementation logs "NOT BUILT: <operation>" and does nothing.

#include <memory>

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

class NotBuiltSaveMigrationPort : public SaveMigrationPort {
  public:
    void assurePortraitRig() override;
    void deleteAndClearLogo(int teamId) override;
    void deletePhotosForGamer(int gamerId, bool withShirt) override;
};

// The installed port, or the NotBuilt one; never none.
SaveMigrationPort& saveMigrationPort();
// None puts the NotBuilt implementation back.
void installSaveMigrationPort(std::shared_ptr<SaveMigrationPort> port);

}  // namespace club
