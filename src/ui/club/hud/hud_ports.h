#pragma once

// The open club HUD answering the game's calls: the play and pause key, the night's speed
// hand-back, the team refresh and the gamepad listeners.

#include "club/club_house_port.h"
#include "club/flow/night_ports.h"
#include "core/ports/core_ports.h"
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

// The week summary's part of the night is not built yet.
class HudNight : public club::NotBuiltNightPort {
  public:
    void restoreChosenSpeed() override;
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
