#pragma once

// The favourite-team choice's line-up: up to five of the team's gamers in its shirt, each in a
// pose of its own, filmed by the render's camera into the picture the choice screen shows.

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "ui/frontend/creator/ui_character_creator_talents.h"

namespace engine {
class Camera;
class Runtime;
}  // namespace engine
namespace house {
class GameMode_SpawnerManager;
}
namespace DB {
class CCeo_List_Init_Teams_Data;
}

namespace ui {

class TeamSelectRender : public engine::Component {
  public:
    static constexpr const char* kAssetName = "TeamSelectRender";
    static constexpr int kSlots = 5;
    static constexpr int kPictureWidth = 1024;
    static constexpr int kPictureHeight = 512;
    static constexpr const char* kController = "Character/AC_Player_creator";
    static constexpr const char* kControllerFemale = "Character/AC_Player_creator_f";

    // The slots' objects; a gamer stands under each.
    std::vector<engine::Ref<engine::GameObject>> gamerParentTransforms;
    engine::Ref<engine::Camera> cam;
    std::vector<ProfileType> profileTypes;

    // The render, made from its asset on first use; none when the asset is missing.
    static TeamSelectRender* Get();
    // Takes slot i for gamer ids[i] while both last; the poses are dealt anew each time.
    void GenerateTeamRecording(const std::vector<int>& ids,
                               const DB::CCeo_List_Init_Teams_Data& team);
    engine::Camera* getCam();
    // Empties every slot of the render, when there is one.
    static void Clear();

    static void registerAsset(engine::Runtime& runtime);

    void onDestroy() override;

  private:
    static inline engine::Ref<TeamSelectRender> _instance;
    static inline engine::Ref<house::GameMode_SpawnerManager> spawner;
};

}  // namespace ui
