#pragma once

// The radial task menu (COMMON_RADIAL_MENU): one item per team task around an anchor, picked by
// the right stick while the hold key is down; the selection at closing runs its task.

#include <functional>
#include <string>
#include <vector>

#include "base/club/ceo_team_events.h"
#include "engine/core/object.h"
#include "engine/ui/geometry.h"
#include "engine/ui/widget_template.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace ui {

class UIConsolePadIcon;

class UICommonRadialMenuItem : public engine::Component {
  public:
    // Why a task's item cannot be chosen yet.
    static constexpr const char* kLockReason = "_ui_radial_task_locked";

    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Image> _mainIcon;
    engine::Ref<engine::ui::Image> _repairIcon;
    engine::Ref<engine::ui::Text> _title;

    engine::ui::Button* Button() const { return _button.get(); }
    engine::ui::Image* MainIcon() const { return _mainIcon.get(); }
    engine::ui::Image* RepairIcon() const { return _repairIcon.get(); }
    bool IsInteractable() const;
    void SetInteractable(bool value);

    void Init(const std::string& img, const std::string& text);
    void Remove();
};

// The repair control: shown for a selected task whose structure is broken.
class UIRepair : public engine::Component {
  public:
    engine::Ref<UIConsolePadIcon> _icon;
    std::function<void()> _onClick;
    bool _isListening = false;

    bool IsActiveRepair() const;
    void SetActive(bool active, std::function<void()> onAction);
    void OnClickedButton();
    void AddListeners();
    void RemoveListeners();

    void onEnable() override;
    void onDisable() override;
};

struct RadialItemData {
    std::string Icon;
    std::string Text;
};

struct UIRadialItem {
    club::CoreValues Type;
    engine::Ref<UICommonRadialMenuItem> Item;
};

class UICommonRadialMenu : public UIScreenBase {
  public:
    engine::Ref<engine::GameObject> _directionalSignal;
    engine::Ref<engine::GameObject> anchorTrans;
    engine::ui::WidgetTemplate menuitem;
    engine::Ref<UIRepair> _repair;
    // The tasks wear the icons of the HUD's task bonuses.
    RadialItemData _itemFame{"HudBonusIcons/bonus_hype", "_ui_radial_task_hype"};
    RadialItemData _itemIniciative{"HudBonusIcons/bonus_initiative", "_ui_radial_task_initiative"};
    RadialItemData _itemRelax{"HudBonusIcons/bonus_rest", "_ui_radial_task_rest"};
    RadialItemData _itemScouting{"HudBonusIcons/bonus_scouting", "_ui_radial_task_scouting"};
    RadialItemData _itemTraining{"HudBonusIcons/bonus_train", "_ui_radial_task_training"};
    std::vector<UIRadialItem> _list;
    engine::Ref<UICommonRadialMenuItem> _lastItem;
    bool _isRepairing = false;

    void FillData() override;
    void ShowData() override {}

    UICommonRadialMenuItem* SetActiveTask(club::CoreValues taskType, bool active);
    bool TryGetRadialItem(club::CoreValues taskType, UICommonRadialMenuItem*& item) const;
    bool TryGetRadialTask(const UICommonRadialMenuItem* item, club::CoreValues& taskType) const;
    void AddRadialItem(club::CoreValues taskType, const std::string& sprite,
                       const std::string& label);
    static bool IsBrokenTask(club::CoreValues taskType);
    bool IsBrokenTask(const UICommonRadialMenuItem* item) const;
    void SetDirection(float x, float y);
    void OnNavigateRight(float up, float down, float left, float right);
    void UpdateSelectedItem(UICommonRadialMenuItem* item);
    void OnClickedRepair();
    void ResetList();

    void onEnable() override;
    void onDisable() override;

  private:
    void listenRightStick(bool on);
    // Where the next item goes around the anchor.
    engine::ui::Vec2 itemPosition(size_t index) const;
};

}  // namespace ui
