#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "ui/framework/locale_text.h"

namespace ui {

// Says why a control cannot be used now. While it is locked the control is drawn disabled, its
// caption dimmed; it still takes the focus, and while the pointer rests on it or it has the
// focus a small panel beside it shows the reason. A press on it shows the reason and logs it,
// so no press goes unanswered.
class LockedReason : public engine::Component {
  public:
    engine::Ref<engine::ui::Selectable> control;
    // The hidden panel and its text (the layout puts them inside the control).
    engine::Ref<engine::GameObject> panel;
    engine::Ref<TextZanth> reasonText;

    // Disables the control and gives it the reason, a localisation key.
    void lock(const std::string& reasonKey);
    // Takes the reason away; whether the control is usable is its owner's to say.
    void unlock();
    bool locked() const { return !reasonKey_.empty(); }
    const std::string& reasonKey() const { return reasonKey_; }
    // The reason is on screen.
    bool showing() const;
    // Answers a press on the locked control: shows the reason and logs it.
    void tell() { tell(reasonKey_); }
    // Shows and logs that reason (for a press that the control's owner turns down).
    void tell(const std::string& reasonKey);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    void answerPress() { tell(reasonKey_); }
    void refresh();
    void place();
    void dimCaption(bool dim);
    void listen(bool on);
    std::string reasonKey_;
    bool listening_ = false;
};

// Makes the control usable, or locks it with the reason when it has a `LockedReason` (else only
// disables it).
void setUsable(engine::ui::Selectable* control, bool usable, const std::string& reasonKey);

}  // namespace ui
