#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/club/ceo_cookie_events.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace core {
class CalendarEvent;
class TimeStartEvent;
class TimeStopEvent;
}  // namespace core

namespace ui {

// A new mail: its sender's portrait.
class UICEOHUD_CookiesPanel_Basic : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Image> icon;
    void Init(int id);
};

// The club's next match: both clubs' logos.
class UICEOHUD_CookiesPanel_Match : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Image> leftIcon;
    engine::Ref<engine::ui::Image> rightIcon;
    void Init(int id);
};

// The next sponsor event: the sponsor's logo, its kind and its hour.
class UICEOHUD_CookiesPanel_Event : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> typeText;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> timer;
    bool Init(int id);
};

// A gamer back from an individual task, with the marks of his special mood.
class UICEOHUD_CookiesPanel_Gamer : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::GameObject> gamerRestCompleted;
    engine::Ref<engine::ui::Image> statusIcon;
    std::vector<engine::Ref<engine::GameObject>> statusPoints;
    void Init(int id);
};

// The manager back from a meeting, or a relation that changed band.
class UICEOHUD_CookiesPanel_CEO : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Slider> relationSlider;
    engine::Ref<engine::ui::Text> pointsText;
    engine::Ref<engine::ui::Text> valueChangeText;
    void InitAsMeetingEnd(int id);
    void InitAsRelationDown(int id, const std::string& value);

  private:
    void showRelation(int teamId);
};

// The HUD's toasts: queued cookies shown one at a time, 3 s each with a 1-s gap, held while the
// clock stands.
class UICEOHUD_CookiesPanel : public engine::Component {
  public:
    struct CookieItem {
        club::CEOCookieType type;
        int extraId;
        std::string extraValue;
    };

    engine::Ref<UICEOHUD_CookiesPanel_Basic> basicPanel;
    engine::Ref<UICEOHUD_CookiesPanel_Match> matchPanel;
    engine::Ref<UICEOHUD_CookiesPanel_Event> eventPanel;
    engine::Ref<UICEOHUD_CookiesPanel_Gamer> gamerPanel;
    engine::Ref<UICEOHUD_CookiesPanel_CEO> ceoPanel;

    std::deque<CookieItem> pendingCookies;
    engine::RoutineHandle showCoroutine = 0;
    engine::RoutineHandle hideCoroutine = 0;
    bool paused = false;
    engine::Ref<engine::GameObject> currentCookie;

    void Init();
    void OnQueueEvent(club::CEOQueueCookieEvent& e);
    void OnTimeStop(core::TimeStopEvent& e);
    void OnTimeStart(core::TimeStartEvent& e);
    void OnCalendarEvent(core::CalendarEvent& e);
    void showCookie(const CookieItem& item);
    void hideCurrentCookie();
    void onDestroy() override;

  private:
    engine::Routine showRoutine();
    engine::Routine hideRoutine();
};

}  // namespace ui
