#pragma once

// What the spawner needs of the house view's clickable manager, which is not built yet. The
// NotBuilt implementation logs "NOT BUILT: <Class.Operation>".

#include <memory>

namespace house {

class ClickableNPCPort {
  public:
    virtual ~ClickableNPCPort() = default;
    // The clickable manager reloads the clickable character.
    virtual void TryLoadingClickableNPC() = 0;
};

class NotBuiltClickableNPCPort : public ClickableNPCPort {
  public:
    void TryLoadingClickableNPC() override;
};

// The installed port, or the NotBuilt one; never none.
ClickableNPCPort& clickableNPCs();
// None puts the NotBuilt implementation back.
void installClickableNPCPort(std::shared_ptr<ClickableNPCPort> port);

}  // namespace house
