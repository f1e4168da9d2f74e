#pragma once

// The game mode of the story's first-start scene: it loads the game data, dresses the scene in
// the favourite team's colours, stages the opening and lets the player skip into the home.

#include "base/ports/port_slot.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace core {
class GameMode_DataManager;
}  // namespace core

namespace story {

// The scene's props in the favourite team's colours.
class TeamCosmeticsPort {
  public:
    virtual ~TeamCosmeticsPort() = default;
    virtual void InitTeamProCosmeticLoader() = 0;
};

// Runs every team cosmetics loader of the loaded scenes.
class SceneTeamCosmetics : public TeamCosmeticsPort {
  public:
    void InitTeamProCosmeticLoader() override;
};

class GameMode_SuperInitialScene : public engine::Component {
  public:
    // The input axis of the skip key (keyboard and pad).
    static constexpr const char* kSkipAxis = "SuperInitialCutscene_SkipKey";

    static GameMode_SuperInitialScene* Get() { return m_instance.get(); }
    core::GameMode_DataManager* DataManager() const { return m_dataManager; }

    void start() override;
    void update() override;
    engine::Routine Init();
    virtual engine::Routine InitializeAll();
    void InitSceneDirector();
    // From the second press on the home loads, once.
    void OnSkipKeyPressed();

    int skipKey_ocurrences = 0;

  private:
    static inline engine::Ref<GameMode_SuperInitialScene> m_instance;
    core::GameMode_DataManager* m_dataManager = nullptr;
    bool homeRequested_ = false;
};

}  // namespace story
