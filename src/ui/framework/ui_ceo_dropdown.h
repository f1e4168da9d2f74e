#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/widget_template.h"

namespace ui {

// One option of a club dropdown: its value, icon and the name shown (already localised).
struct DataOption {
    std::string value;
    std::shared_ptr<const engine::ui::Sprite> sprite;
    std::string name;
};

class UICEODropdown;

// One item of a club dropdown's list.
class UICEODropdownItem : public engine::Component, public engine::ui::CancelHandler {
  public:
    std::string itemValue;
    engine::Ref<engine::ui::Text> itemNameText;
    engine::Ref<engine::ui::Image> itemIcon;
    engine::Ref<engine::GameObject> selectedBackground;
    engine::Ref<UICEODropdown> parent;
    engine::Ref<engine::ui::Button> mybutton;

    void Init(UICEODropdown& parent);
    void Init(UICEODropdown& parent, const std::string& value,
              std::shared_ptr<const engine::ui::Sprite> optionsprite,
              const std::string& optionName);
    void OnClicked();
    // Escape on an item of the open list closes the list alone.
    void onCancel() override;
    bool takesCancel() const override;
};

// The dropdown of the club screens: a button that opens a list of items; choosing one makes it
// the active item, shows it on the button and raises the change event with its value.
class UICEODropdown : public engine::Component {
  public:
    using OnDropdownChanged = engine::ui::UIEvent<const std::string&>;

    engine::Ref<engine::ui::Text> selectedText;
    engine::Ref<engine::ui::Image> selectedImage;
    engine::Ref<engine::GameObject> listObject;
    engine::Ref<engine::GameObject> listItemContainer;
    engine::Ref<engine::ui::Button> listCloseButton;
    engine::Ref<UICEODropdownItem> itemActive;
    engine::Ref<engine::ui::Button> mybutton;

    // Asset: builds one more list item (an object with a UICEODropdownItem).
    engine::ui::WidgetTemplate itemTemplate;
    std::vector<engine::Ref<UICEODropdownItem>> allItems;
    std::vector<DataOption> datas;
    bool hasDatas = false;
    // Made anew by each Init: listeners are added after it.
    std::shared_ptr<OnDropdownChanged> onDropdownChanged;

    // From the items already under the dropdown.
    void Init();
    // Builds one item per option: the item template makes the missing ones, the surplus go
    // (the first stays, hidden, when there is no option).
    void Init(const std::vector<DataOption>& options);
    // The item of that value (the first item when none has it) becomes active.
    void setSelectedValue(const std::string& val);
    void SetItemActive(UICEODropdownItem* item);
    void UpdateActiveValues();
    void ToggleList();
    bool isListOpen() const;

  private:
    void collectItems();
    void adoptOwnButton();
    void bindToggle();
};

}  // namespace ui
