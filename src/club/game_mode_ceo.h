#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/game_mode/game_mode_base.h"
#include "core/scene/scene_type.h"
#include "core/state/base_event.h"
#include "core/util/enum_util.h"

namespace core {
class CalendarEvent;
class DisableScreenEvent;
}  // namespace core

// The manager's character builder, handed in by the character-customising flow states.
class Customizer;

namespace club {

class GameMode_CEOTeam;
class GameMode_CEOHistory;
class GameMode_Finances;
class GameMode_CEOMarket;
class GameMode_CEOTimer;

// The game mode of every club scene: it loads the player data, builds the league world once per
// new game, brings older saves up to date, starts the scene's managers and the club managers in
// a fixed order, and puts the manager's controller into its first flow state.
class GameMode_CEO : public core::GameMode_Base {
  public:
    VANTARO_NESTED_ENUM(GameOverType, int, None = 0, Money = 1, Objectives = 2);
    VANTARO_NESTED_ENUM(CEOGamePeriod, int, NONE = 0, Period_League = 1, Period_Tournament = 2,
                        Period_preseason = 3);
    VANTARO_NESTED_ENUM(CEOPendingSpecialState, int, None = 0, LeagueStart = 1, LeagueEnd = 2,
                        TournamentsEnd = 3);

    // The newest save data version.
    static constexpr float kNewestDatabaseVersion = 0.81f;
    static constexpr float FOLLOWERS_BY_LEAGUE_05 = 0.5f;
    static constexpr float SPONSORS_BY_LEAGUE_051 = 0.51f;

    engine::Routine InitializeAll() override;
    void onDestroy() override;

    GameMode_CEOTeam* CEOTeam() const { return m_ceoTeam; }
    GameMode_CEOHistory* CEOHistory() const { return m_ceoHistory; }
    GameMode_Finances* CEOFinances() const { return m_ceoFinances; }
    GameMode_CEOMarket* CEOMarket() const { return m_ceoMarket; }
    GameMode_CEOTimer* CEOTimer() const { return m_ceoTimer; }

    virtual std::shared_ptr<Customizer> GetPlayerCustomizer() const { return _playerCustomizer; }
    void SetPlayerCustomizer(std::shared_ptr<Customizer> custom) {
        _playerCustomizer = std::move(custom);
    }

    static CEOGamePeriod getCurrentTimePeriod();
    static void setCurrentTimePeriod(CEOGamePeriod period);
    static CEOPendingSpecialState getPendingSpecialState();
    static void setPendingSpecialState(CEOPendingSpecialState state);
    static void SetTeamCreated();
    static bool HasCreatedTeam();
    // The controller calls it when a day ends in the idle state; nothing to do.
    void OnDayFinished() {}

    // The world of a new save first, then the migrations of an older one.
    static void PrepareSaveData();
    // Builds the league world when this save has none yet ("DINAMIC_TABLES_GENERATION" 0).
    static void GenerateWorldOnce();
    // Brings the save's data up to the newest version, one step after another.
    static void RunSaveMigrations();
    // The controller's first flow state in that scene; none for the houses and other scenes.
    static std::optional<std::string> InitialStateForScene(core::SceneType scene);
    // The event a house sends the controller on entry: the end-of-season time-lapse while it is
    // pending, else the stop-task event.
    static core::BaseEventPtr HouseEntryEvent();

    void OnCalendarEvent(core::CalendarEvent& e);

  private:
    void findClubManagers();
    engine::Routine startManagers();
    void finishStartUp();
    void onScreenClosed(core::DisableScreenEvent& e);

    GameMode_CEOTeam* m_ceoTeam = nullptr;
    GameMode_CEOHistory* m_ceoHistory = nullptr;
    GameMode_Finances* m_ceoFinances = nullptr;
    GameMode_CEOMarket* m_ceoMarket = nullptr;
    GameMode_CEOTimer* m_ceoTimer = nullptr;
    std::shared_ptr<Customizer> _playerCustomizer;
    bool m_listening = false;
};

// The club mode of the tournament scene.
class GameMode_CEOTournament : public GameMode_CEO {};

}  // namespace club
