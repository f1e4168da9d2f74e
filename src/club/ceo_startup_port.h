#pragma once

// What the club mode's start-up needs of the character builder and the input: a fresh random
// source for the builder and the play-pause binding. The portrait stage check is the portrait
// rig's own (club_portraits.h).

#include <functional>
#include <memory>
#include <string>

#include "engine/core/routine.h"

#include "base/ports/port_slot.h"

namespace club {

class CeoStartupPort {
  public:
    virtual ~CeoStartupPort() = default;
    virtual void resetCustomizerRandom() = 0;
    virtual void registerPlayPause(const void* owner, std::function<void()> handler) = 0;
    virtual void removePlayPause(const void* owner) = 0;
};

class CeoStartup : public CeoStartupPort {
  public:
    void resetCustomizerRandom() override;
    // The binding "PauseGamePlayButton", one per owner; it takes effect in the next frame.
    void registerPlayPause(const void* owner, std::function<void()> handler) override;
    void removePlayPause(const void* owner) override;
};

inline CeoStartupPort& ceoStartupPort() {
    return base::port<CeoStartupPort>();
}

}  // namespace club
