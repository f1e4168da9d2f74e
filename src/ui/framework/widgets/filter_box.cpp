/*
 * Copies a list of on/off values onto a row of toggles and reports the row back as a list. Init
 * subscribes to the toggles, a change runs reportValues, and onDestroy removes the subscriptions
 * recorded in handlers_.
 */
#include "ui/framework/widgets/filter_box.h"

#include "ui/framework/selection_widgets.h"

namespace ui {

void UICEOCommonFilterBox::SetSelectedValues(const std::vector<bool>& values) {
    for (size_t i = 0; i < filters.size(); ++i) {
        engine::ui::Toggle* toggle = filters[i].get();
        if (!toggle) continue;
        bool on = i < values.size() && values[i];
        toggle->setIsOn(on);
        if (auto* look = toggle->gameObject().getComponent<UICEOCommonToggleExtension>()) {
            if (on)
                look->setSelected();
            else
                look->setNotSelected();
        }
    }
}

void UICEOCommonFilterBox::Init(const std::vector<bool>& values, OnValueChanged callback) {
    // On a first Init the states are set before the callback and handlers exist, so the initial
    // fill is not reported as a change.
    SetSelectedValues(values);
    valueChangedCallback = std::move(callback);
    for (const auto& filter : filters) {
        engine::ui::Toggle* toggle = filter.get();
        if (!toggle) continue;
        int id = toggle->onValueChanged.addListener(
            [self = engine::Ref<UICEOCommonFilterBox>(this)](bool) {
                if (self) self->reportValues();
            });
        handlers_.push_back({filter, id});
    }
}

void UICEOCommonFilterBox::reportValues() {
    if (!valueChangedCallback) return;
    std::vector<bool> values;
    values.reserve(filters.size());
    for (const auto& filter : filters)
        values.push_back(filter && filter->isOn());
    valueChangedCallback(values);
}

void UICEOCommonFilterBox::onDestroy() {
    for (const Handler& handler : handlers_)
        if (handler.toggle) handler.toggle->onValueChanged.removeListener(handler.id);
    handlers_.clear();
}

}  // namespace ui
