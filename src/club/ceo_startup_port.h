#pragma once

// What the club mode's start-up needs of subsystems that are not built yet: character builder,
// manager start-ups and the play-pause input binding. The portrait stage check is the portrait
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

class NotBuiltCeoStartupPort : public CeoStartupPort {
  public:
    void resetCustomizerRandom() override;
    void registerPlayPause(const void* owner, std::function<void()> handler) override;
    void removePlayPause(const void* owner) override;
};

}  // namespace club

template <>
struct base::NotBuiltOf<club::CeoStartupPort> {
    using type = club::NotBuiltCeoStartupPort;
};

namespace club {

inline CeoStartupPort& ceoStartupPort() {
    return base::port<CeoStartupPort>();
}

}  // namespace club
