#pragma once

// The open club HUD answering the game's calls: the play and pause key, the night's speed
// hand-back, the team refresh and the gamepad listeners.

#include "club/flow/night_ports.h"
#include "core/ports/core_ports.h"
#include "data/ports/club_house_port.h"
#include "ui/club/dayflow/hud_pads_port.h"

namespace ui {

class UICEOHUD;

// The open HUD, or none.
UICEOHUD* openHud();

class HudTimeControls : public core::HudTimeControlsPort {
  public:
    void OnTimeControlPlay() override;
    void OnTimeControlPause() override;
};

// The night's HUD speed and the open week summary's follow-up.
class HudNight : public club::NightPort {
  public:
    void restoreChosenSpeed() override;
    void setAfterSummaryAction(std::function<void()> action) override;
};

class HudPads : public HudPadsPort {
  public:
    void RemoveConsolePadListeners() override;
    void AddConsolePadListeners(bool clearFocus) override;
};

class HudTeamHooks : public club::ClubTeamHooksPort {
  public:
    void refreshHudTeam() override;
    void startRenewalNegotiation(int gamerId) override;
};

}  // namespace ui
