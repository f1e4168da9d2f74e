#pragma once

// What the club mode's start-up needs of subsystems that are not built yet: character builder,
// manager start-ups, the manager's controller and the play-pause input binding. The portrait
// stage check is the portrait rig's own.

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
    // The manager's controller starts in the flow state of that name.
    virtual void SetInitialState(const std::string& state) = 0;
    // The controller resolves the event it kept across the scene load.
    virtual void resolveKeptEvent() = 0;
    virtual void registerPlayPause(const void* owner, std::function<void()> handler) = 0;
    virtual void removePlayPause(const void* owner) = 0;
};

class NotBuiltCeoStartupPort : public CeoStartupPort {
  public:
    void resetCustomizerRandom() override;
    void SetInitialState(const std::string& state) override;
    void resolveKeptEvent() override;
    void registerPlayPause(const void* owner, std::function<void()> handler) override;
    void removePlayPause(const void* owner) override;
};

// The installed port, or the NotBuilt one; never none.
CeoStartupPort& ceoStartupPort();
// None puts the NotBuilt implementation back.
void installCeoStartupPort(std::shared_ptr<CeoStartupPort> port);

}  // namespace club
