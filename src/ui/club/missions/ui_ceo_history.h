#pragma once

// The story missions screen (CEO_HISTORY): a box per kept mission, up to three objective rows
// in each.

#include <string>
#include <vector>

#include "data/catalogs/mission_types.h"
#include "data/hub/table_fwd.h"
#include "engine/core/routine.h"
#include "ui/framework/ui_screen_base.h"

namespace club {
class CEOCurrentMission;
class CEONewMissionActiveEvent;
class CEOMissionHideShowEvent;
class CEORefreshMissionEvent;
}  // namespace club

namespace engine {
class Animator;
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace ui {

// One objective of a mission: its text, a slider for targets above 1, and the effect shown
// once it is reached.
class UICEOHistoryMissionObjective : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> objTitleText;
    engine::Ref<engine::ui::Text> sliderText;
    engine::Ref<engine::ui::Image> objectiveImg;
    engine::Ref<engine::ui::Slider> progressSlider;
    engine::Ref<engine::GameObject> completedEffectGo;
    engine::Ref<engine::Animator> animObjective;

    DB::CEOMissionObjective objective = DB::CEOMissionObjective::NONE;
    float maxAmount = 0.0f;
    DB::CCeo_List_MissionsPtr submissionDef;

    static constexpr float kOutDelaySeconds = 1.5f;

    void Init(DB::CEOMissionObjective _objective, float currentProgress, float maxProgress);

  private:
    engine::Routine DelayHideObjective();
};

// One mission: its title, its background by blocking, and its objective rows.
class UICEOHistoryMissionBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> missionTitleText;
    std::vector<engine::Ref<UICEOHistoryMissionObjective>> objectives;
    engine::Ref<engine::ui::Image> missionImage;
    engine::Ref<engine::GameObject> BGBlocking;
    engine::Ref<engine::GameObject> BGNotBlocking;
    engine::Ref<engine::Animator> animMission;

    DB::CCeo_List_MissionsPtr missionDef;
    DB::CCeo_MissionsPtr progress;
    DB::CEOMissions mission{};

    static constexpr float kHideDelaySeconds = 2.0f;

    void Init(const DB::CCeo_List_MissionsPtr& _missionDef, const DB::CCeo_MissionsPtr& _progress);
    void InitializeObjective(UICEOHistoryMissionObjective* objBox, const std::string& objectiveType,
                             const std::string& objectiveValue, float objectiveProgress);
    void OnMissionRefreshed(club::CEORefreshMissionEvent& e);

    void onEnable() override;
    void onDisable() override;

  private:
    engine::Routine waitAndComplete();
};

class UICEOHistory : public UIScreenBase {
  public:
    std::vector<engine::Ref<UICEOHistoryMissionBox>> missionsBox;
    std::vector<std::shared_ptr<club::CEOCurrentMission>> activeMissions;

    void FillData() override;
    void ShowData() override;
    void fillMissions();
    void onNewMission(club::CEONewMissionActiveEvent& e);
    void onShowHideMission(club::CEOMissionHideShowEvent& e);

    void onEnable() override;
    void onDisable() override;
};

}  // namespace ui
