#pragma once

// The two overlays that float over a club member's head: the status icons shown one at a time
// in turn (moods, level-ups, injury, ban, waiting for the manager) and the individual task's
// icon, bar and end time.

#include <memory>
#include <optional>
#include <vector>

#include "base/house/house_types.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine::ui {
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine::ui
namespace core {
class TimeStartEvent;
class TimeStopEvent;
}  // namespace core
namespace assets {
class ResourceHandle;
}

namespace ui {

class UICEOWorld_GamerStatus : public engine::Component {
  public:
    using GamerStatusInfo = house::GamerStatusInfo;

    engine::Ref<engine::GameObject> goIconAnchor;
    engine::Ref<engine::GameObject> statusGO;
    engine::Ref<engine::ui::Image> statusImage;
    engine::Transform* myTrans = nullptr;
    engine::Transform* cameraTrans = nullptr;
    engine::Ref<engine::GameObject> workIconObject;
    float timeCounter = 0;
    float timeCounterCooldown = 0;
    bool counting = false;
    bool countingCooldown = false;
    bool isTimeActive = false;
    int showIndex = 0;
    float MAX_TIME = 4;
    float TIME_COOLDOWN = 14;
    std::optional<std::vector<GamerStatusInfo>> infos;
    GamerStatusInfo current = GamerStatusInfo::Mood_Angry;

    void AddStatusInfo(GamerStatusInfo info);
    void RemoveStatusInfo(GamerStatusInfo info);
    void setParentStatusInfoVisibility(bool active);
    void showStatus();
    static assets::ResourceHandle& GetStatusSprite(GamerStatusInfo info);

    void OnTimeStart(core::TimeStartEvent& e);
    void OnTimeStop(core::TimeStopEvent& e);
    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    engine::Routine waitAndShow();
    void hideCurrent();
    void checkNext();
    void faceCamera();
};

class UICEOWorld_TaskInfo : public engine::Component {
  public:
    engine::Ref<engine::GameObject> goIconAnchor;
    engine::Ref<engine::GameObject> workIconObject;
    engine::Ref<engine::ui::Text> endDateText;
    engine::Ref<engine::ui::Slider> progressSlider;
    engine::Ref<engine::ui::Image> taskIconSprite;
    engine::Transform* myTrans = nullptr;
    engine::Transform* cameraTrans = nullptr;
    float starttime = 0, endtime = 0, totaltime = 0;

    void SetData(std::shared_ptr<const engine::ui::Sprite> icon, float _starttime, float _endtime);
    void ClearInside();
    void update() override;
    // The bar's share of the task done at that game time; a task of no length shows full.
    float progressAt(float time) const;

  private:
    bool set_ = false;
    void faceCamera();
};

}  // namespace ui
