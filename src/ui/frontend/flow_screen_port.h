#pragma once

// The screens' side of the manager flow's port: the screen manager opens, closes and shows
// alerts and the hiring and player screens; the rest stays NotBuilt.

#include "club/flow/flow_ports.h"

class FlowScreens : public club::NotBuiltFlowPort {
  public:
    bool isScreenOpen(GUIType guiType) override;
    void showScreen(GUIType guiType) override;
    void closeScreen(GUIType guiType) override;
    void showCEOAlert(const std::string& title, const std::string& desc, bool hasCancel,
                      std::function<void(bool ok)> answer) override;
    void showHireStaff(club::CEOStaffType staffType) override;
    void showPlayerInfoStackable(int gamerId) override;
};
