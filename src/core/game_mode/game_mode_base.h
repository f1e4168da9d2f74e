#pragma once

#include <vector>

#include "core/scene/task_start_point.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace core {

class World_Info_GameMode;
class GameMode_DataManager;
class GameMode_EventManager;
class GameMode_Challenges;
class GameMode_CameraManager;
class SpawnerManagerBase;

}  // namespace core
namespace ui {
class GameMode_GUIManager;
}  // namespace ui
namespace core {

class GameMode_GameOver;
class CheatsComponent;
class MatchCheatsComponent;
class PlayerControllerBase;
class DisableScreenEvent;

}  // namespace core
namespace house {
class GamePropBase;
}  // namespace house
namespace club {
class PlayerControllerCEO;
}  // namespace club
namespace view {
class OutlineObject;
}  // namespace view
namespace core {

class ModuleBase;

// The component that makes its object the game's current mode: it finds the managers beside it,
// starts them in a fixed order, registers the scene's props, outlines and modules, and owns
// pausing. Managers are placed on the game-mode asset; the hub does not create them, and an
// absent optional manager is skipped without a message.
class GameMode_Base : public engine::Component {
  public:
    // The current game mode, or none.
    static GameMode_Base* Get();

    // Entry point for the scene's world information: registers this mode and runs its start-up.
    engine::Routine Init(World_Info_GameMode* worldInfoParent);
    // The start-up sequence; the game modes of the scenes replace it.
    virtual engine::Routine InitializeAll();
    // Registers props and outlines, then starts the scene's modules one after the other.
    engine::Routine InitializeSceneObjects();

    // The destruction hook; overrides run this first.
    void onDestroy() override;

    GameMode_DataManager* DataManager() const { return m_dataManager; }
    GameMode_CameraManager* CameraManager() const { return m_cameraManager; }
    SpawnerManagerBase* SpawnerManager() const { return m_spawnerManager; }
    ui::GameMode_GUIManager* GUIManager() const { return m_GUIManager; }
    GameMode_EventManager* EventManager() const { return m_eventManager; }
    GameMode_Challenges* Challenges() const { return m_challenges; }
    GameMode_GameOver* GameOver() const { return m_gameOver; }
    CheatsComponent* Cheats() const { return m_cheats; }
    MatchCheatsComponent* MatchCheats() const { return m_matchCheats; }
    // Runs the start of each cheat component present, one after the other.
    engine::Routine startCheats();
    const std::vector<house::GamePropBase*>& GameProps() const { return m_gameProps; }
    const std::vector<ModuleBase*>& Modules() const { return m_Modules; }
    const std::vector<view::OutlineObject*>& Outlines() const { return m_outlines; }
    bool ObjectsLoaded() const { return m_objectsLoaded; }
    bool GameLoaded() const { return m_gameLoaded; }
    void setGameLoaded(bool loaded) { m_gameLoaded = loaded; }
    PlayerControllerBase* Player() const { return m_player; }
    // The player as the club manager's controller; none without a player or for another kind.
    club::PlayerControllerCEO* PlayerCEO() const;

    // The scene's world information that started this mode.
    World_Info_GameMode* worldInfoParent = nullptr;

    void RegisterGameProp(house::GamePropBase* prop);
    void UnRegisterGameProp(house::GamePropBase* prop);
    void RegisterOutline(view::OutlineObject* outline);
    void UnRegisterOutline(view::OutlineObject* outline);

    // The Start (pause) button: nothing in the cinematics or the character creator, while a text
    // field has the focus, while the club creation is open or without a player.
    void PauseGameButton();
    // Opens or closes the pause screen of the scene; opening stops time and keeps the focus.
    void PauseGame();
    void UnPauseGame();
    // Closing the pause screen resumes and gives the focus back.
    void OnScreenPauseClose(DisableScreenEvent& e);
    // The play/pause control of the club HUD.
    void PauseGamePlayButton();
    // A story task's start marker of that kind in the loaded scenes, chosen at random; none
    // without one.
    TaskStartPoint* GetStartPoint(TaskStartPoint::EType type) const;
    // True without a player, or while the player talks to a character ("TalkNPC").
    bool AreNPCBlocked() const;
    void RestoreGameOver();

    // Forgets the current mode (tests).
    static void resetForTesting() { m_instance.reset(); }

  protected:
    // Looks the managers up on the game-mode object.
    void findManagers();
    // Progress 22, one frame, then the data manager's start-up (an error without one).
    engine::Routine startDataManager();
    static void progress(float percent, const char* textKey);

    GameMode_DataManager* m_dataManager = nullptr;
    GameMode_CameraManager* m_cameraManager = nullptr;
    SpawnerManagerBase* m_spawnerManager = nullptr;
    ui::GameMode_GUIManager* m_GUIManager = nullptr;
    GameMode_EventManager* m_eventManager = nullptr;
    GameMode_Challenges* m_challenges = nullptr;
    GameMode_GameOver* m_gameOver = nullptr;
    CheatsComponent* m_cheats = nullptr;
    MatchCheatsComponent* m_matchCheats = nullptr;
    std::vector<house::GamePropBase*> m_gameProps;
    std::vector<ModuleBase*> m_Modules;
    std::vector<view::OutlineObject*> m_outlines;
    bool m_gameLoaded = false;
    bool m_objectsLoaded = false;
    PlayerControllerBase* m_player = nullptr;
    // The focus when the pause screen opened.
    engine::Ref<engine::GameObject> previousFocus;

  private:
    static inline engine::Ref<GameMode_Base> m_instance;

    // Spawner start-up and the player it placed.
  protected:
    // Waits for the spawner's start-up when the mode has a spawner.
    engine::Routine startSpawner();
    // With a spawner, the player is the pawn it placed (none when it placed none).
    void takePlayerFromSpawner();
    // The player's first state for the scene ("Customize" in the customising menu, else
    // "Idle"), then its pending event; nothing without a player.
    void startPlayer();
};

// The current game mode.
class GM {
  public:
    static GameMode_Base* Get() { return GameMode_Base::Get(); }
};

}  // namespace core

namespace club {
class GameMode_CEO;
}  // namespace club
namespace club {
class GameMode_CEOTournament;
}  // namespace club

namespace core {

// The current game mode when it is the club mode (or derived from it), else none.
class GMCEO {
  public:
    static club::GameMode_CEO* Get();
};

// The current game mode when it is the club tournament mode, else none.
class GMCEOTournament {
  public:
    static club::GameMode_CEOTournament* Get();
};

// The current game mode's data manager; logs "Failed to access DataManager" when there is none.
class DM {
  public:
    static GameMode_DataManager* Get();
};

}  // namespace core
