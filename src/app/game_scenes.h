#pragma once

namespace engine {
class Runtime;
}

namespace view {
class CEOCinematicPresentationsController;
}

namespace core {

// The scenes of the build, in build order, and the prefabs they create.
class GameScenes {
  public:
    static constexpr const char* kGameModeMainMenu = "Code_GameMode_MainMenu";
    static constexpr const char* kGameModeCredits = "Code_GameMode_Credits";
    static constexpr const char* kGameModeCEO = "Code_GameMode_CEO";
    // The tournament venue's mode; the build has no venue scene yet.
    static constexpr const char* kGameModeCEOTournament = "Code_GameMode_CEOTournament";
    static constexpr const char* kGameModePhotocall = "Code_GameMode_CEOPhotocallGamerGeneration";
    static constexpr const char* kMobileInicialization = "Code_MobileInicialization";

    // Registers every scene of TSScenes (so that engine build indices match) and the prefabs.
    static void registerAll(engine::Runtime& runtime);
    static void registerPrefabs(engine::Runtime& runtime);
    static void registerScenes(engine::Runtime& runtime);
    // The presentation stage of the cut-scene scene with its caption bar; the caption prefab
    // comes from the screen layouts.
    static view::CEOCinematicPresentationsController* buildPresentationStage();
};

}  // namespace core
