#pragma once

#include <vector>

#include "engine/ui/selectable.h"

namespace engine::ui {

class ToggleGroup;

// An on/off switch; its check mark graphic shows while it is on.
class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
  public:
    UIEvent<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    // Sets the value; the listeners hear a change. Within a group switching one on switches
    // the others off.
    void setIsOn(bool value);
    void setIsOnWithoutNotify(bool value);
    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* group);

    void onPointerClick(PointerEventData& data) override;
    void onSubmit() override;
    void onDestroy() override;

  private:
    void set(bool value, bool notify);
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

// At most one toggle of the group is on; with `allowSwitchOff` cleared one always is.
class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;

    void registerToggle(Toggle& toggle);
    void unregisterToggle(Toggle& toggle);
    // Switches the others off (notifying them).
    void notifyToggleOn(Toggle& toggle, bool sendCallback = true);
    bool anyTogglesOn() const;
    std::vector<Toggle*> activeToggles() const;
    void setAllTogglesOff(bool sendCallback = true);
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

  private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
