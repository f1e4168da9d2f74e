/*
 * Switches toggles on and off and keeps a group to a single one that is on. Clicks, submits and
 * both setters meet in Toggle::set, which ignores an unchanged value, stores the new one, updates
 * the check mark, lets the group switch the others off and calls its own listeners last. The group
 * calls back into the others' setters, raising allowSwitchOff meanwhile so that they may go off.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

namespace engine::ui {

void Toggle::setIsOn(bool value) {
    set(value, true);
}

void Toggle::setIsOnWithoutNotify(bool value) {
    set(value, false);
}

void Toggle::set(bool value, bool notify) {
    if (isOn_ == value) return;
    if (!value && group_ && !group_->allowSwitchOff && isActiveAndEnabled()) {
        // The group keeps one toggle on: switching the last one off does nothing.
        auto on = group_->activeToggles();
        if (on.size() == 1 && on.front() == this) return;
    }
    isOn_ = value;
    if (Graphic* check = graphic.get()) check->setEnabled(value);
    if (value && group_) group_->notifyToggleOn(*this, notify);
    if (notify) onValueChanged.invoke(value);
}

void Toggle::setGroup(ToggleGroup* group) {
    if (group_) group_->unregisterToggle(*this);
    group_ = Ref<ToggleGroup>(group);
    if (group) {
        group->registerToggle(*this);
        // Joining while on switches the group's other toggles off, listeners included; this
        // toggle's own listeners hear nothing, as its value stays.
        if (isOn_) group->notifyToggleOn(*this);
    }
}

void Toggle::onPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !isInteractable()) return;
    setIsOn(!isOn_);
}

void Toggle::onSubmit() {
    if (isInteractable()) setIsOn(!isOn_);
}

void Toggle::onDestroy() {
    if (group_) group_->unregisterToggle(*this);
}

void ToggleGroup::registerToggle(Toggle& toggle) {
    for (auto& t : toggles_)
        if (t.get() == &toggle) return;
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::unregisterToggle(Toggle& toggle) {
    // Empty references are dropped on the way too.
    std::erase_if(toggles_, [&toggle](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::notifyToggleOn(Toggle& toggle, bool sendCallback) {
    // Works on a copy, since listeners called below may add or remove toggles and so disturb the
    // iteration.
    auto copy = toggles_;
    for (auto& t : copy) {
        if (!t || t.get() == &toggle || !t->isOn()) continue;
        bool keep = allowSwitchOff;
        allowSwitchOff = true;  // the group itself may switch the others off
        if (sendCallback)
            t->setIsOn(false);
        else
            t->setIsOnWithoutNotify(false);
        allowSwitchOff = keep;
    }
}

bool ToggleGroup::anyTogglesOn() const {
    return !activeToggles().empty();
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> on;
    // Goes by isOn alone, so a disabled toggle that is on counts too.
    for (auto& t : toggles_)
        if (t && t->isOn()) on.push_back(t.get());
    return on;
}

void ToggleGroup::setAllTogglesOff(bool sendCallback) {
    bool keep = allowSwitchOff;
    // Raised for the whole loop; otherwise the last toggle still on could refuse to go off.
    allowSwitchOff = true;
    for (auto& t : std::vector<Ref<Toggle>>(toggles_)) {
        if (!t) continue;
        if (sendCallback)
            t->setIsOn(false);
        else
            t->setIsOnWithoutNotify(false);
    }
    allowSwitchOff = keep;
}

}  // namespace engine::ui
