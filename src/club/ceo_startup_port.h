#pragma once

// What the club mode's start-up needs of subsystems that are not built yet: character builder,
// manager start-ups and the play-pause input binding. The portrait stage check is the portrait
// rig's own.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/routine.h"

namespace club {

class CeoStartupPort {
  public:
    virtual ~CeoStartupPort() = default;
    // A bulk stage of portraits is due in the current house.
    virtual bool hasToGenerateAllPhotos();
    virtual void resetCustomizerRandom() = 0;
    virtual void registerPlayPause(const void* owner, std::function<void()> handler) = 0;
    virtual void removePlayPause(const void* owner) = 0;
};

class NotBuiltCeoStartupPort : public CeoStartupPort {
  public:
    void resetCustomizerRandom() override;
    void registerPlayPause(const void* owner, std::function<void()> handler) override;
    void removePlayPause(const void* owner) override;
};

// The installed port, or the NotBuilt one; never none.
CeoStartupPort& ceoStartupPort();
// None puts the NotBuilt implementation back.
void installCeoStartupPort(std::shared_ptr<CeoStartupPort> port);

}  // namespace club
