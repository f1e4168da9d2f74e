#pragma once

// The shield and shirt designers of the new-club wizard's first page and their colour palette.
// Every change is shown at once on the shared team photo rig; the choices stay in the designer
// until the wizard stores them with the club.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace DB {
class Ckyn_team_customize_data;
}  // namespace DB

namespace engine::ui {
class Button;
class Image;
class RawImage;
class Toggle;
class ToggleGroup;
}  // namespace engine::ui

namespace characters {
enum class LogoPart;
}  // namespace characters

namespace ui {

class UICEOCommonToggleExtension;
class UICEOCreatorTeamColor;
class UICEOCreatorTeamEditor;

// One colour of the palette: its image's colour, picked through its toggle.
class UICEOCreatorTeamColorBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> colorImage;
    engine::Color color = engine::Color::clear();
    engine::Ref<UICEOCreatorTeamColor> parent;
    engine::Ref<engine::ui::Toggle> toggle;

    void Init(UICEOCreatorTeamColor* palette);
    void Onchanged(bool isOn);
    void MarkAsSelected();
};

class UICEOCreatorTeamColor : public engine::Component {
  public:
    using OncolorChanged = std::function<void(const engine::Color&)>;

    engine::Ref<engine::ui::ToggleGroup> colorToggleGroup;
    std::vector<engine::Ref<UICEOCreatorTeamColorBox>> colors;
    OncolorChanged OnColorchanged;

    // Collects the boxes among the children (hidden ones too) in layout order.
    void Init(OncolorChanged callback);
    // Switches on the first box of that colour; nothing when none has it.
    void MarkAsSelected(const engine::Color& color);
    // The colour of box `index` for 1 <= index < boxes; white otherwise (0 included).
    engine::Color GetColorAt(int index) const;
};

class UICEOCreatorTeamShield : public engine::Component {
  public:
    static constexpr int kBackgrounds = 13;
    static constexpr int kScreens = 13;
    static constexpr int kIcons = 39;

    engine::Ref<engine::ui::Button> saveButton, closeButton;
    engine::Ref<engine::ui::ToggleGroup> shieldToggleGroup, screenToggleGroup, iconsToggleGroup;
    std::vector<engine::Ref<UICEOCommonToggleExtension>> shieldsToggle, screenToggle, iconsToggle;
    engine::Ref<UICEOCreatorTeamColor> colorPanel;
    engine::Ref<engine::ui::ToggleGroup> colorToggleGroup;
    std::vector<engine::Ref<engine::ui::Toggle>> colorsToggle;
    std::vector<engine::Ref<engine::ui::Image>> colorsImage;
    std::vector<int> defaultColorIndexes;
    engine::Ref<engine::ui::RawImage> finalImage;
    engine::Ref<engine::GameObject> shieldFocus;
    engine::Ref<UICEOCreatorTeamEditor> parent;

    bool shieldSelected = false;
    int selectedcolor = 0;  // a characters::LogoPart
    int final_background = 4, final_screen = 1, final_icon = 17;
    engine::Color final_color1 = engine::Color::clear();
    engine::Color final_color2 = engine::Color::clear();
    engine::Color final_color3 = engine::Color::clear();

    void Init(UICEOCreatorTeamEditor* editor);
    void Open();
    void SaveData(DB::Ckyn_team_customize_data& row) const;
    void SetAndClose();
    void Close();
    void GetFocus();
    void FocusOut();
    void SelectColor1(bool isOn);
    void SelectColor2(bool isOn);
    void SelectColor3(bool isOn);
    void OnColorSelectorChanged(const engine::Color& color);
    void ChangeLogoModel(characters::LogoPart part, int model);

  private:
    void InitToggleBoxes();
    void selectSlot(int slot, bool isOn);
    engine::Routine closeAfterSave();
};

class UICEOCreatorTeamShirts : public engine::Component {
  public:
    static constexpr int kShirts = 30;

    engine::Ref<engine::ui::Button> saveButton, closeButton;
    std::vector<engine::Ref<UICEOCommonToggleExtension>> shirtsBox;
    engine::Ref<UICEOCreatorTeamColor> colorPanel;
    engine::Ref<engine::ui::ToggleGroup> colorsToggleGroup;
    std::vector<engine::Ref<engine::ui::Toggle>> colorsButton;
    std::vector<engine::Ref<engine::ui::Image>> colorsImage;
    std::vector<int> defaultColorIndexes;
    engine::Ref<engine::ui::RawImage> finalImage;
    engine::Ref<engine::GameObject> TshirtFocus;
    engine::Ref<UICEOCreatorTeamEditor> parent;

    bool shirtSelected = false;
    int selectedcolor = 0;
    int final_tshirt = 0;
    engine::Color final_color1 = engine::Color::clear();
    engine::Color final_color2 = engine::Color::clear();
    engine::Color final_color3 = engine::Color::clear();

    void Init(UICEOCreatorTeamEditor* editor);
    void Open();
    void SaveData(DB::Ckyn_team_customize_data& row) const;
    void SetAndClose();
    void Close();
    void GetFocus();
    void FocusOut();
    void SelectColor1(bool isOn);
    void SelectColor2(bool isOn);
    void SelectColor3(bool isOn);
    void OnColorSelectorChanged(const engine::Color& color);
    void ChangeShirtModel(int model);

  private:
    void selectSlot(int slot, bool isOn);
    engine::Routine closeAfterSave();
};

}  // namespace ui
