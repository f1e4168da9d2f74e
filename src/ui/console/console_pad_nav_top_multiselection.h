#pragma once

// A row of independent toggles: the tab pair moves a cursor from tab to tab and a shortcut
// switches the tab under the cursor, whose glyph alone is shown.

#include <vector>

#include "ui/console/console_pad_nav_top.h"

namespace ui {

class ConsolePadNavTopMultiselection : public ConsolePadNavTop {
  public:
    input::ButtonsShortcuts buttonShortcut = input::ButtonsShortcuts::Gui_Aceptar;
    // One glyph per tab, parallel to the tab list.
    std::vector<engine::Ref<engine::ui::Image>> buttonImages;

    void SetConsolePadActive(bool value) override;

    void OnDeviceChanged(input::InputDeviceChangedEvent& event) override;
    void OnbuttonChangeImage() override;
    void SetFocus() override;
    void ClearFocus() override;
    void AddListener() override;
    void RemoveListener() override;
    void OnButtonLeftPressed() override;
    void OnButtonRightPressed() override;
    void OnButtonPressed();

    void onEnable() override;

  private:
    void moveCursor(bool right);
    engine::ui::Image* imageAt(size_t index) const;
    input::StaticEvent<>* _shortcutSubscribed = nullptr;
};

}  // namespace ui
