/*
 * Pairs each scene name of the build with its position in the build's list and offers the pairs as
 * shared handles. The position in kNames is the build index, so the order of that array is the one
 * fact everything else rests on. all() turns the array into handles, the named accessors pick from
 * that list by fixed number, and a handle's LoadAsync gives its number to the engine.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace core {

// One scene of the build: its name and build index. Loading it replaces all loaded scenes.
class SceneHandle {
  public:
    // The index is stored unchecked. The name plays no part in loading: a handle with a wrong
    // index loads whatever scene sits there, whatever its name says.
    SceneHandle(std::string name, int buildIndex)
        : name_(std::move(name)), buildIndex_(buildIndex) {}

    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    // A background load, in single mode, of whichever scene the build has at this index;
    // none when the build has no such index.
    engine::AsyncOperationPtr LoadAsync() const;

  private:
    std::string name_;
    int buildIndex_;
};

// The build's scene list, by build index.
class TSScenes {
  public:
    // Must equal the number of names below. A longer list does not compile, while a shorter one
    // leaves null entries, from which all() cannot build a std::string.
    static constexpr int kCount = 24;
    static constexpr std::array<const char*, kCount> kNames{"SplashScreen",
                                                            "Main",
                                                            "Loading",
                                                            "CEO_Customize_Menu",
                                                            "CEO_Customize_Menu_Cosmetc_mobile",
                                                            "CEO_CreateTeam_Menu",
                                                            "CEO_SelectTeam_Menu",
                                                            "Ceo_CutScene_Present",
                                                            "House_Team_Garage",
                                                            "House_Team_Garage_cosmetic_mobile",
                                                            "House_Team_Novatos",
                                                            "House_Team_Novatos_Cosmetic_mobile",
                                                            "House_team_building",
                                                            "House_Team_building_cosmetic_mobile",
                                                            "House_Team_Mansion",
                                                            "House_Team_mansion_cosmetic_mobile",
                                                            "House_Team_Scifi",
                                                            "House_Team_Scifi_cosmetic_mobile",
                                                            "Credits",
                                                            "Scene_Base",
                                                            "PhotocallGeneration",
                                                            "PlayerWardroveTest",
                                                            "DeveloperToolsTest",
                                                            "CEO_ManagerStart"};

    // Every handle ("__all"); element i has build index i.
    static const std::vector<SceneHandle>& all();

    // These accessors use literal positions, so a name inserted in kNames shifts the later ones
    // without a compile error: with a new entry at index 3, House_Team_Garage() would return the
    // handle named Ceo_CutScene_Present. The references stay valid because the list is never
    // changed once built.
    static const SceneHandle& Main() { return all()[1]; }
    static const SceneHandle& Loading() { return all()[2]; }
    static const SceneHandle& CEO_Customize_Menu() { return all()[3]; }
    static const SceneHandle& CEO_CreateTeam_Menu() { return all()[5]; }
    static const SceneHandle& CEO_SelectTeam_Menu() { return all()[6]; }
    static const SceneHandle& Ceo_CutScene_Present() { return all()[7]; }
    // The house scenes sit at the even indexes 8 to 16, each followed by its cosmetic mobile scene
    // at the next odd index. Those partners have no accessor and are reached through all().
    static const SceneHandle& House_Team_Garage() { return all()[8]; }
    static const SceneHandle& House_Team_Novatos() { return all()[10]; }
    static const SceneHandle& House_team_building() { return all()[12]; }
    static const SceneHandle& House_Team_Mansion() { return all()[14]; }
    static const SceneHandle& House_Team_Scifi() { return all()[16]; }
    static const SceneHandle& Credits() { return all()[18]; }
    static const SceneHandle& PhotocallGeneration() { return all()[20]; }
    static const SceneHandle& PlayerWardroveTest() { return all()[21]; }
    static const SceneHandle& DeveloperToolsTest() { return all()[22]; }
    static const SceneHandle& CEO_ManagerStart() { return all()[23]; }
};

}  // namespace core
