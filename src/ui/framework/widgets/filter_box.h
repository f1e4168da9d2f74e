#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/toggle.h"

namespace ui {

// A row of filter toggles that reports all their states whenever one changes.
class UICEOCommonFilterBox : public engine::Component {
  public:
    using OnValueChanged = std::function<void(const std::vector<bool>& values)>;

    std::vector<engine::Ref<engine::ui::Toggle>> filters;
    OnValueChanged valueChangedCallback;

    // Sets the toggles and adds the change handler to each (a second Init adds it again).
    void Init(const std::vector<bool>& values, OnValueChanged callback);
    // Toggle i on exactly when values[i]; a missing value reads off.
    void SetSelectedValues(const std::vector<bool>& values);
    void onDestroy() override;

  private:
    void reportValues();
    struct Handler {
        engine::Ref<engine::ui::Toggle> toggle;
        int id = 0;
    };
    std::vector<Handler> handlers_;
};

}  // namespace ui
