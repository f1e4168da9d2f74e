#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/scene/scene_field.h"
#include "core/sound/sound_manager.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace view {
enum class ContextOptionType : int;
}  // namespace view

namespace core {

class PhotocallFinishedEvent;

class GameMode_Base;

// The scene's crowd of non-player characters.
class World_Info_CrowdSpawner : public engine::Component {
  public:
    // The crowd size at the highest graphics quality; scaled (in place) when the crowd spawns.
    int maxInstances = 0;
    // When not empty, every social character spawned in this scene offers these options.
    std::vector<view::ContextOptionType> NPCContextMenuOptions;

    // Who fills one spawn of the crowd.
    enum class SpawnKind { Fixed, Related, Extra };
    struct CrowdPlan {
        int total = 0;           // A: the crowd the scene aims at
        int relationsAsked = 0;  // A / 5
        int relations = 0;       // R: relations that came back
        std::vector<SpawnKind> spawns;
    };

    // The crowd size for a graphics quality (0 to 5).
    static int ScaleToQuality(int maxInstances, int quality);
    // The three passes with one shared counter: `relationsFor(asked)` tells how many relations
    // come back when `asked` are requested.
    static CrowdPlan Plan(int totalSpawnPoints, int mustFillSpawnPoints, int maxInstances,
                          const std::function<int(int asked)>& relationsFor);

    // Scales the crowd to the graphics quality and spawns it through the scene's spawner.
    void SearchAndSpawn();
};

// Context-menu options that the scene does not offer.
class World_Info_ContextualMenuBlocker : public engine::Component {
  public:
    std::vector<view::ContextOptionType> blockedOptions;
};

// The scene's settings and its start-up: loading screen, additional scenes, options and sounds,
// the game mode and its start-up, the crowd, and finally the scene-loaded event.
class World_Info_GameMode : public engine::Component {
  public:
    // The prefab created as the scene's game-mode object.
    std::string gameModeAsset;
    SceneField cosmeticScene;
    std::vector<SceneField> additiveScenes;
    std::string sceneInitialPostProcessingProfile;
    float minX = -50, maxX = 50;
    float minZ = -50, maxZ = 50;
    float minRadius = 4, maxRadius = 8;
    float minAngle = 30, maxAngle = 70;
    SoundManager_Environment sceneSoundInitialEnvironment = SoundManager_Environment::None;
    std::string sceneBaseMusic;
    std::string sceneBaseAmbient;
    bool createLisiner = true;
    // The scene's audio listener; the player's pawn carries it when there is one.
    engine::Ref<engine::AudioListener> audioListener;

    GameMode_Base* GameModeBase() const { return m_gameModeBase.get(); }
    // The application's version string.
    static std::string GetBuildVersion();
    // The blocker's options on this object or under it, found once; none without a blocker.
    const std::vector<view::ContextOptionType>* GetContextualMenuBlockedOptions();

    // The ending for scenes that render portraits first; the start-up does not subscribe it.
    void OnPhotocallFinished(PhotocallFinishedEvent& e);

    void awake() override;
    void onDestroy() override;

  private:
    engine::Routine loadingRoutine();
    void handOverCameraProfile();
    void finishLoading();
    engine::Routine loadAdditive(std::string sceneName);

    engine::Ref<GameMode_Base> m_gameModeBase;
    engine::Ref<World_Info_ContextualMenuBlocker> menuBlocker_;
    bool menuBlockerSought_ = false;
    engine::RoutineHandle m_loading = 0;
};

}  // namespace core
