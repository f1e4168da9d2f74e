#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/widget_template.h"
#include "ui/framework/locale_text.h"

namespace ui {

class DropDownZanth;

// One entry of a front-end dropdown: a self-localising label and its button.
class DropDownZanthItem : public engine::Component {
  public:
    engine::Ref<TextZanth> valueText;
    engine::Ref<engine::ui::Button> clickButton;
    int index = 0;
    std::string value;
    engine::Ref<DropDownZanth> parent;

    void Init(DropDownZanth& parent, int index, const std::string& value);
    void OnClick();
};

// The dropdown of the front-end option panels: entries from label keys, an integer value with a
// change action, and the chosen entry's text on its button.
class DropDownZanth : public engine::Component {
  public:
    std::function<void(int)> OnValueChanged;
    engine::Ref<engine::ui::Button> dropdownButton;
    engine::Ref<TextZanth> titleText;
    engine::Ref<engine::GameObject> optionsPanel;
    engine::Ref<engine::GameObject> contentParent;
    // Asset: the hidden look of an entry, and the builder of each entry's copy.
    engine::Ref<DropDownZanthItem> baseItem;
    engine::ui::WidgetTemplate itemTemplate;
    std::vector<std::string> valueList;

    void Init(const std::vector<std::string>& keys);
    int Value() const { return _value; }
    // Reports the value; the title shows the entry's text when the value names one.
    void setValue(int v);
    void OnClick();
    void HidePanel();

  private:
    int _value = 0;
};

// A vertical list of up to a fixed number of buttons with gamepad navigation.
class CustomDropdown : public engine::Component {
  public:
    std::vector<engine::Ref<engine::ui::Button>> buttons;
    engine::Ref<engine::ui::Button> backButton;
    std::vector<engine::Ref<engine::ui::Text>> titleText;
    std::vector<engine::Ref<engine::ui::Button>> navButtons;

    void Init(const std::vector<std::string>& options);
    // Shows the list; a frame later it links the buttons up and down (no wrap) and focuses the
    // first.
    void show();

  private:
    engine::Routine linkButtons();
};

// How a label looks: the engine's stand-in for a font material.
struct TextLook {
    engine::Color color = engine::Color::white();
    bool bold = false;
};

// The selected look of a toggle: its marker and the label's look follow the toggle.
class UICEOCommonToggleExtension : public engine::Component {
  public:
    engine::Ref<engine::ui::Toggle> thisToggle;
    engine::Ref<engine::GameObject> selectedGo;
    engine::Ref<engine::ui::Text> text;
    TextLook normalTextMat;
    TextLook selectedTextMat{{1, 0.83f, 0.3f, 1}, true};

    void isSelected();
    void setSelected();
    void setNotSelected();
    void onEnable() override;
    void onDisable() override;

  private:
    void onToggleChanged(bool);
};

// Raises its event with true when selected and false when deselected.
class HighlightingButton : public engine::Component,
                           public engine::ui::SelectHandler,
                           public engine::ui::DeselectHandler {
  public:
    engine::ui::UIEvent<bool> _onAction;
    void onSelect() override { _onAction.invoke(true); }
    void onDeselect() override { _onAction.invoke(false); }
};

// Tells the bus when its object is selected or deselected, and logs it.
class OnSelectListener : public engine::Component,
                         public engine::ui::SelectHandler,
                         public engine::ui::DeselectHandler {
  public:
    void onSelect() override;
    void onDeselect() override;
};

// Takes the gamepad focus each time it is enabled, showing its selected look at once.
class FirstSelected : public engine::Component {
  public:
    void onEnable() override;
};

// Gives the image back the colour it had when the handle was enabled.
class BoxSliderHandle : public engine::Component {
  public:
    engine::Color originalColor;
    engine::Ref<engine::ui::Image> image;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace ui
