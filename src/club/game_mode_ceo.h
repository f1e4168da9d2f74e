#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/assets/ts_resources.h"
#include "base/club/ceo_types.h"
#include "base/events/base_event.h"
#include "base/house/house_types.h"
#include "base/util/enum_util.h"
#include "core/game_mode/game_mode_base.h"
#include "core/scene/scene_type.h"

namespace core {
class CalendarEvent;
class DisableScreenEvent;
}  // namespace core

namespace characters {
// The manager's character builder, handed in by the character-customising flow states.
class Customizer;
}  // namespace characters

namespace DB {
class CCeo_List_HousesTeams;
}  // namespace DB

namespace house {
class GamePropIdleArea_CEO;
class CEOTaskGroup_NightSleep;
class CEOTaskGroup_NightEat;
class CEOTaskGroup_Training;
class CEOTaskGroup_Scouting;
class CEOTaskGroup_Iniciative;
class CEOTaskGroup_Hype;
class CEOTaskGroup_Rest;
class GamePropMettingOffice_CEO;
class GamePropDiscussionArea_CEO;
class GamePropDisobeingArea_CEO;
class GamePropStaffLiveArea_CEO;
class GamePropWaitingOutsideArea_CEO;
class GamePropTeamBuildingArea_CEO;
class GamePropPartyArea_CEO;
class GamePropIndividualRestArea_CEO;
class GamePropRelaxArea_CEO;
class GamePropIndividualSpeech_CEO;
class GamePropPC_CEO;
}  // namespace house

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

    // The manager's looks builder while it is dressed (its character's component), or none.
    virtual characters::Customizer* GetPlayerCustomizer() const;
    void SetPlayerCustomizer(characters::Customizer* custom);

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

    // The round-one competition notice of today.
    struct MessageInfo {
        base::TSResourceEntry leagueIconSprite;
        base::TSResourceEntry trophySprite;
        std::string competitionName;
    };

    // Sponsor events, special-character visits and the ends of their effects.
    void OnCalendarEvent(core::CalendarEvent& e);

    // The house's areas: the first registered prop of the class (and kind), or none.
    house::GamePropIdleArea_CEO* GetIdleArea() const;
    house::CEOTaskGroup_NightSleep* GetWakeUpArea() const;
    house::CEOTaskGroup_NightSleep* GetSleepArea() const;
    house::CEOTaskGroup_NightEat* GetEatArea() const;
    house::CEOTaskGroup_Training* GetTrainingArea() const;
    house::CEOTaskGroup_Training* GetCEOArea() const;
    house::CEOTaskGroup_Scouting* GetScoutingArea() const;
    house::CEOTaskGroup_Iniciative* GetIniciativeArea() const;
    house::CEOTaskGroup_Iniciative* GetCoachSpeechArea() const;
    house::CEOTaskGroup_Hype* GetHypeArea() const;
    house::CEOTaskGroup_Rest* GetRestArea() const;
    house::GamePropMettingOffice_CEO* GetMettingOfficeArea() const;
    house::GamePropDiscussionArea_CEO* GetDiscussionArea() const;
    house::GamePropDisobeingArea_CEO* GetDisobeingArea() const;
    house::GamePropStaffLiveArea_CEO* GetStaffLiveArea() const;
    house::GamePropWaitingOutsideArea_CEO* getWaitOutsideArea() const;
    house::GamePropTeamBuildingArea_CEO* GetTeamBuildingArea() const;
    house::GamePropPartyArea_CEO* GetPartyArea() const;
    house::GamePropIndividualRestArea_CEO* GetIndividualRestArea() const;
    house::GamePropRelaxArea_CEO* getRelaxArea(house::CEOMemberRelaxType type) const;
    house::GamePropIndividualSpeech_CEO* GetIndividualSpeechArea(CEOStaffType type) const;
    house::GamePropPC_CEO* GetPC(int memberIndex) const;

    // The house of the save's house level, or none past the last house.
    static std::shared_ptr<DB::CCeo_List_HousesTeams> GetHouseData();
    // "HouseIcons/_ui_ceo_house_sprite_0" followed by the house's id.
    static base::TSResourceEntry GetHouseIcon(const DB::CCeo_List_HousesTeams& house);
    // A next house exists and the club's money covers its moving price.
    static bool CanUpgradeHome();
    // Books the move, raises the house level and loads the next house; false when there is no
    // next house or the club cannot pay for it (nothing changes then).
    bool UpgradeHouse();
    static void OnCanNotExecuteTask();

    static void MarkGameAsLost(GameOverType losetype);
    static void UnSet_GameOver();
    static GameOverType GetGameOverType();
    static bool IsGameOver();
    static void CEO_NoMoneyEnd();
    static void CEO_WrongObjectivesEnd();

    // Once per save each; true when it ran now.
    bool CheckFirstTime();
    static bool CheckFirstTimeHouse();
    bool PrepareGameAfterCreation();

    // Moves the manager to the league team `idTeam` (a step-wise routine on the mode).
    void ExecuteTeamChange(int idTeam);
    engine::Routine cExecuteTeamChange(int idTeam);

    // Today's round-one notice of a competition the club plays in; none while the leagues are
    // locked, without such a match or with more than one.
    static std::optional<MessageInfo> GetRoundOneMessagesToShow();

  protected:
    // The first registered prop of class T that passes `keep`.
    template <class T, class Keep>
    T* findProp(Keep keep) const {
        for (house::GamePropBase* prop : GameProps())
            if (auto* found = dynamic_cast<T*>(prop); found && keep(*found)) return found;
        return nullptr;
    }
    template <class T>
    T* findProp() const {
        return findProp<T>([](const T&) { return true; });
    }

  protected:
    void findClubManagers();
    // The pause operation on the Start button and the pause screen's closing handler.
    void registerPauseHandlers();
    // Runs the mode's and the base's removal of listeners once.
    void removeListeners();

    GameMode_CEOTeam* m_ceoTeam = nullptr;
    GameMode_CEOHistory* m_ceoHistory = nullptr;
    GameMode_Finances* m_ceoFinances = nullptr;
    GameMode_CEOMarket* m_ceoMarket = nullptr;
    GameMode_CEOTimer* m_ceoTimer = nullptr;

  private:
    void finishStartUp();
    void onScreenClosed(core::DisableScreenEvent& e);

    engine::Ref<characters::Customizer> _playerCustomizer;
    bool m_listening = false;
};

}  // namespace club
