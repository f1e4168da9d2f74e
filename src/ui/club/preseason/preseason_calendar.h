#pragma once

#include <string>
#include <vector>

#include "base/time/game_date.h"
#include "engine/core/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace core {
class TimeTickEvent;
}

namespace ui {

class UICEOHUD_PreSeasonCalendar;

// The tints of the pre-season's milestone days.
struct ColorDefinitions {
    engine::Color periodStartColor{0.27f, 0.62f, 0.33f, 1};
    engine::Color periodEndColor{0.75f, 0.26f, 0.22f, 1};
    engine::Color changeHomeColor{0.3f, 0.45f, 0.78f, 1};
    engine::Color fichajesStartColor{0.86f, 0.64f, 0.2f, 1};
    engine::Color fichajesEndColor{0.62f, 0.36f, 0.7f, 1};
};

// The icons of the pre-season's milestone days, as resource paths.
struct SpriteDefinitions {
    std::string periodSprite = "NotificationIcons/_ui_notification_event";
    std::string changeHomeSprite = "NotificationIcons/_ui_notification_ceo_meeting";
    std::string fichajesSprite = "NotificationIcons/_ui_notification_signing";
    std::string mensajesSprite = "NotificationIcons/_ui_notification_ceo_renew";
};

// One day of the strip: weekday, day of the month, its milestone and its negotiations.
class UICEOHUD_PreSeasonCalendarBox : public engine::Component {
  public:
    engine::Ref<UICEOHUD_PreSeasonCalendar> parent;
    core::GameDate mydate;
    engine::Ref<engine::ui::Text> dayNameText;
    engine::Ref<engine::ui::Text> dayNumberText;
    engine::Ref<engine::ui::Text> descriptionText;
    engine::Ref<engine::ui::Image> dayIcon;
    engine::Ref<engine::ui::Image> dayBoxColor;
    std::vector<engine::Ref<engine::ui::Image>> gamerRoleIcons;
    std::vector<engine::Ref<engine::ui::Text>> gamerLevelTexts;

    void Init(UICEOHUD_PreSeasonCalendar* owner, const core::GameDate& date);
};

// The strip of day boxes across the pre-season HUD, from three days back.
class UICEOHUD_PreSeasonCalendar : public engine::Component {
  public:
    std::vector<engine::Ref<UICEOHUD_PreSeasonCalendarBox>> dayboxes;
    ColorDefinitions colors;
    SpriteDefinitions sprites;

    void Init();
};

// How much of today has gone, while it is enabled.
class UICEOHUD_PreSeasonCurrentCalendarBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Slider> dayProgressBar;

    void onEnable() override;
    // Built from a layout, the bar is bound only after the first enabling.
    void start() override;
    void onDisable() override;
    void OnTimeTick(core::TimeTickEvent& e);

  private:
    void showProgress(float time);
};

}  // namespace ui
