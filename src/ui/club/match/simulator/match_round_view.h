#pragma once

// The round view of the live match screen: it shows one round and plays its turns. A turn is a
// numbered run of steps, each doing its part of the match and then waiting a scaled time that
// the speed buttons divide; the engine computes every piece, the view orders, paces and shows
// them.

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "match/kyn_match_simulator.h"
#include "match/match_enums.h"
#include "match/match_records.h"

namespace club {
class CEOGameUnpausedEvent;
class CEOTutorialClosed;
}  // namespace club

namespace match {
class CEOMatchPresentationClosed;
}

namespace engine {
class Animator;
namespace ui {
class Button;
}  // namespace ui
}  // namespace engine

namespace ui {

class UICEOMatchSimulator;
class UICEOMatchSimulatorExtendedDragon;
class UICEOMatchSimulatorExtendedLaneChance;
class UICEOMatchSimulatorExtendedSetTeam;
class UICEOMatchSimulatorGameButtons;
class UICEOMatchSimulatorGameLog;
class UICEOMatchSimulatorRivalCommands;
class UICEOMatchSimulatorSponsorMissionBox;

class UICEOMatchSimulatorExtendedSet : public engine::Component {
  public:
    // Base waits, in seconds of game time.
    static constexpr float INIT_TIME_WAIT = 1.5f;
    static constexpr float TIME_WAIT_PRE_ATTACK = 1.6f;
    static constexpr float TIME_WAIT_KILL = 0.6f;
    // The pause after the round-ending turn, whatever the speed.
    static constexpr float kRoundOverWait = 5 * TIME_WAIT_KILL;
    static constexpr int kEnded = -1;

    // --- Widgets ---
    engine::Ref<UICEOMatchSimulatorGameLog> gameLog;
    engine::Ref<UICEOMatchSimulatorGameButtons> commands;
    engine::Ref<UICEOMatchSimulatorRivalCommands> rivalCommands;
    engine::Ref<UICEOMatchSimulatorExtendedSetTeam> playerPanel;
    engine::Ref<UICEOMatchSimulatorExtendedSetTeam> rivalPanel;
    engine::Ref<engine::GameObject> myTurnGO;
    engine::Ref<engine::GameObject> rivalTurnGO;
    engine::Ref<UICEOMatchSimulatorExtendedDragon> dragonBox;
    std::vector<engine::Ref<UICEOMatchSimulatorExtendedLaneChance>> laneChances;
    engine::Ref<UICEOMatchSimulatorSponsorMissionBox> missionBox;
    engine::Ref<engine::GameObject> speedPanel;
    std::vector<engine::Ref<engine::ui::Button>> speedButtons;
    engine::Ref<engine::ui::Button> playButton;
    engine::Ref<engine::ui::Button> pauseButton;
    engine::Ref<engine::ui::Button> fastButton;
    std::vector<engine::Ref<engine::GameObject>> speedImagesSelected;
    engine::Ref<engine::ui::Button> autoresolveButton;
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::GameObject> myRoundWonGO;
    engine::Ref<engine::GameObject> rivalRoundWonGO;
    // Optional: the dark overlay behind a highlighted lane.
    engine::Ref<engine::Animator> blackPanelAnimator;

    // --- Round state ---
    match::MatchRoundResultPtr roundResult;
    DB::Ckyn_team_dataPtr myteam;
    DB::Ckyn_team_dataPtr rivalteam;
    engine::Ref<UICEOMatchSimulator> uiParent;
    match::MatchTeamRoundStatsPtr myStats;
    match::MatchTeamRoundStatsPtr rivalStats;
    int myWP = 0;
    int rivalWP = 0;
    float myIniciativaChance = 50;
    float rivalIniciativaChance = 50;
    float currentSpeed = 1;
    int selectedSpeedButtonIndex = 1;
    engine::RoutineHandle matchCoroutine;
    engine::RoutineHandle waitCoroutine;

    // --- Turn state ---
    match::MatchTurn turn;
    bool isPlayersTowerAlive = false;
    bool isRivalsTowerAlive = false;
    bool hasToDisableAutoResolve = false;
    // The step whose work ran last and whose wait runs now; kEnded outside a turn.
    int currentStep = kEnded;
    // Turns started in this round.
    int turnsPlayed = 0;

    void Init(match::MatchRoundResultPtr _roundResult, DB::Ckyn_team_dataPtr _myteam,
              DB::Ckyn_team_dataPtr _rivalTeam, UICEOMatchSimulator* _uiParent);
    void StartMatch();
    void onClickx1() { currentSpeed = 1; }
    void onClickx3() { currentSpeed = 3; }
    void onClickx6() { currentSpeed = 15; }
    void onClickPlay() { selectSpeed(1); }
    void onClickPause() { selectSpeed(0); }
    void onClickFast() { selectSpeed(2); }
    void onClickAutoresolve();
    void onClickContinue();
    static float GetcurrentSpeed();
    void TEST_IncreaseMyWP(int amount);
    void TEST_IncreaseRivalWP(int amount);

    // Stops the round in play: no turn goes on, nothing waits.
    void StopRound();

    // --- Turn operations ---
    engine::Routine makeStep();
    engine::Routine waitAndStartCombat();
    engine::Routine autocompleteMatch();
    void clearDices();
    void setTurnCosmetics(bool myTurn);
    void cleanTurnCosmetics();
    void updateRoundKill(const match::MatchRoundResult& round);
    void HighlightTeam(UICEOMatchSimulatorExtendedSetTeam* panel, bool turnOn);

    // Runs one step's work; gives the next step and the wait before it.
    int runStep(int step, float& wait);

    void awake() override { bindButtons(); }
    void onEnable() override;
    void onDisable() override;

  private:
    void selectSpeed(int index);
    void showSelectedSpeed();
    void bindButtons();
    void restoreTimeScale(club::CEOGameUnpausedEvent& e);
    void onPresentationClosed(match::CEOMatchPresentationClosed& e);
    void onTutorialClosed(club::CEOTutorialClosed& e);
    void removeStartListeners();
    void afterPresentation();
    void startCombatWait();
    void releasePhase(match::CEOMatchLogPhaseType phase);
    void showRoundWinner();
    UICEOMatchSimulatorExtendedSetTeam* attackerPanel() const;
    UICEOMatchSimulatorExtendedSetTeam* defenderPanel() const;
    int stepTurnStart();
    int stepInitiative();
    int stepLaneFight();
    int stepFightResult(float& wait);
    int stepQuickAttack();
    int stepDamageDisplay(float& wait);
    int stepSpikes();
    int damageSummary(float& wait);
    int stepDamageApplied();
    int stepTurnEnd(float& wait);
    bool listeningForPresentation = false;
    bool listeningForTutorial = false;
};

}  // namespace ui
