#pragma once

// What the club's wardrobe and portrait scenes share: the five club managers, the manager's
// character builder and the start-up steps of a club scene without props, flow state or
// calendar. These modes are not club game modes: the club-mode accessor yields none while they
// run.

#include <memory>

#include "club/club_mode_startup.h"
#include "core/game_mode/game_mode_base.h"

namespace characters {
class Customizer;
}  // namespace characters

namespace core {
class DisableScreenEvent;
}  // namespace core

namespace club {

class ClubSceneMode : public core::GameMode_Base {
  public:
    GameMode_CEOTeam* CEOTeam() const { return m_managers.team; }
    GameMode_CEOHistory* CEOHistory() const { return m_managers.history; }
    GameMode_Finances* CEOFinances() const { return m_managers.finances; }
    GameMode_CEOMarket* CEOMarket() const { return m_managers.market; }
    GameMode_CEOTimer* CEOTimer() const { return m_managers.timer; }

    virtual std::shared_ptr<characters::Customizer> GetPlayerCustomizer() const {
        return _playerCustomizer;
    }
    void SetPlayerCustomizer(std::shared_ptr<characters::Customizer> custom) {
        _playerCustomizer = std::move(custom);
    }

    void onDestroy() override;

  protected:
    // The common start-up; `correctGameType` applies the club's game-type rule first.
    engine::Routine startClubScene(bool correctGameType);

  private:
    void onScreenClosed(core::DisableScreenEvent& e);

    ClubManagers m_managers;
    std::shared_ptr<characters::Customizer> _playerCustomizer;
};

}  // namespace club
