#pragma once

// The HUD's day bar: how far the working day has run and where today's match or sponsor event
// lies.

#include "engine/core/object.h"

namespace engine::ui {
class Slider;
}  // namespace engine::ui
namespace core {
class TimeTickEvent;
}  // namespace core
namespace club {
class CEOTimerChangedTaskEvent;
}  // namespace club

namespace ui {

class UICEOHUD_TimeBar : public engine::Component {
  public:
    engine::Ref<engine::ui::Slider> timeSlider;
    engine::Ref<engine::ui::Slider> eventSlider;
    engine::Ref<engine::GameObject> eventGO;
    float startingHour = 10;
    float EndHour = 22;

    void onEnable() override;
    void onDisable() override;

    void OnNextGapEvent(club::CEOTimerChangedTaskEvent& e);
    void OnTimeTickEvent(core::TimeTickEvent& e);

  private:
    // Shows the marker at today's next match, else at a sponsor event within a day, else hides
    // it.
    void placeMarker();
    void stopListening();
};

}  // namespace ui
