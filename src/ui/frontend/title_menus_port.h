#pragma once

// The title scene's main menu root and favourite-team selection, which are not built yet. The
// NotBuilt implementation logs "NOT BUILT: <operation>" and does nothing.

#include <vector>

#include "base/ports/port_slot.h"
#include "data/store/save_game_slot_data.h"

namespace ui {

class TitleMenusPort {
  public:
    virtual ~TitleMenusPort() = default;
    virtual void SetSavegameSlots(const std::vector<DB::SaveGameSlotData>& slots) = 0;
    virtual void SetMainMenuActive(bool active) = 0;
    virtual void SetTeamSelectionActive(bool active) = 0;
    virtual void InitTeamSelection() = 0;
};

class NotBuiltTitleMenusPort : public TitleMenusPort {
  public:
    void SetSavegameSlots(const std::vector<DB::SaveGameSlotData>& slots) override;
    void SetMainMenuActive(bool active) override;
    void SetTeamSelectionActive(bool active) override;
    void InitTeamSelection() override;
};

}  // namespace ui

template <>
struct base::NotBuiltOf<ui::TitleMenusPort> {
    using type = ui::NotBuiltTitleMenusPort;
};
