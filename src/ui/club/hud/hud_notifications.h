#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/club/ceo_types.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine::ui {
class CanvasGroup;
}
namespace core {
class TimeTickEvent;
class CalendarEvent;
}  // namespace core
namespace club {
class CEOTimerChangedTaskEvent;
class CEORefreshNotificationEvent;
}  // namespace club

namespace ui {

class UIAddTooltip;

// One card of the HUD's notification column: icon, title, progress bar and text.
class UICEOHUD_NotificationItem : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> notificationIcon;
    engine::Ref<engine::ui::Text> notificationTitle;
    engine::Ref<engine::ui::Text> progressText;
    engine::Ref<engine::ui::Slider> progressSlider;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::ui::Image> sliderImg;
    engine::Ref<engine::ui::Button> notificationButton;
    engine::Ref<engine::ui::Image> iconBackground;
    engine::Ref<engine::ui::Image> titleBackground;
    engine::Ref<UIAddTooltip> tooltip;

    club::CEONotificationType type = club::CEONotificationType::GAMER_INJURY;
    float currentProgress = -1;
    float maxProgress = -1;
    bool isActive = false;

    void Init(club::CEONotificationType notificationType);
    void HideFast();
    void ShowDirect(float current, float max);
    void refresh(float current);
    void refreshRemaining(float remaining) { refresh(maxProgress - remaining); }
    void SetCompleted() { refresh(maxProgress); }
    void onClickNotification();
    void onDisable() override;

  private:
    bool fading_ = false;
    engine::Routine completion();
    void writeProgress();
};

// The HUD's column of notification cards, one per condition of the club that wants attention.
class UICEOHUD_Notifications : public engine::Component {
  public:
    // The twelve cards in type order, GAMER_INJURY first.
    std::vector<engine::Ref<UICEOHUD_NotificationItem>> notificationsGO;
    std::map<club::CEONotificationType, engine::Ref<UICEOHUD_NotificationItem>> notifications;

    static const std::map<club::CEONotificationType, std::string>& NotificationIcons();
    static const std::map<club::CEONotificationType, engine::Color>& NotificationColors();

    void Init();
    void ShowNotification(club::CEONotificationType type);
    void refreshNotification(club::CEONotificationType type);
    void checkCurrentState();
    static float calculeEndAmount(club::CEONotificationType type);
    static float getNextSponsorsPayment();
    static std::string getNotificationTitle(club::CEONotificationType type);
    static std::string getNotificationTip(club::CEONotificationType type);
    static std::string getProgressText(club::CEONotificationType type, float currentAmount,
                                       float maxAmount);

    // The card of a type; none for HERO_LEVEL or a card missing from the layout.
    UICEOHUD_NotificationItem* card(club::CEONotificationType type);

    void checkStructureBroken();
    void checkSkillPoints();
    void checkMoney();
    void checkFollowers();
    void checkInjuries();
    void checkBans();
    void checkCeoMeeting();
    void checkNewEvent();
    void checkSigning();
    void checkTalkCEO();
    void checkRenewGamers();
    void checkRetiringGamers();

    void OnTimeTick(core::TimeTickEvent& e);
    void OnCalendarEvent(core::CalendarEvent& e);
    void OnTimerGap(club::CEOTimerChangedTaskEvent& e);
    void OnRefreshNotification(club::CEORefreshNotificationEvent& e);
    void onDestroy() override;

    // Drops the class-wide icon and colour maps.
    static void resetForTesting();

  private:
    void buildCards();
    // Shows the card with (0, n) for a positive count, else completes a shown card.
    void showCount(club::CEONotificationType type, float count);
    void completeIfShown(club::CEONotificationType type);
};

}  // namespace ui
