#pragma once

// The world context menu (CONTEXTUAL): a clicked prop's or character's options beside the
// pointer. While it is open the club clock and the house camera are held; an option closes it and
// becomes an event for the player, the manager, the clicked member or the bus.

#include <string>
#include <vector>

#include "base/view/context_option_type.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/widget_template.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui
namespace view {
class ContextMenuBuilder;
}
namespace core {
class UpdatedCameraEvent;
}
namespace house {
class CEOTeamMember;
}

namespace ui {

class ConsolePad;
class UIContextMenu;

// One option's button in the menu.
class UIContextOptionButton : public engine::Component {
  public:
    view::ContextOptionType contextOptionType = view::ContextOptionType::PLAY;
    engine::Ref<engine::ui::Text> optionText;
    engine::Ref<engine::ui::Button> optionButton;
    UIContextMenu* parent = nullptr;

    void Initialize(UIContextMenu* menu, view::ContextOptionType option);
    void DefaultUI();
    void ShowData();
    void FillData() {}
    void Clicked();
    void DisableButton();
    // Appends " - " and the money without decimals.
    void SetPrice(float price);
    // Appends " - " and the info; nothing for an empty info.
    void SetInfo(const std::string& info);
};

class UIContextMenu : public UIScreenBase {
  public:
    // Out of sight until the box has its laid-out size.
    static constexpr float kOffScreen = 1e9f;

    engine::Ref<engine::ui::RectTransform> menuBoxTransform;
    engine::Ref<engine::ui::Image> avatarImage;
    engine::Ref<engine::GameObject> contextMenuImage;
    engine::Ref<engine::ui::Image> contextNPCRelationImage;
    engine::Ref<engine::ui::Image> contextNPCRomanceImage;
    engine::Ref<engine::ui::Text> contextObjectText;
    engine::ui::WidgetTemplate contextOptionButton;
    engine::Ref<engine::GameObject> parentObject;
    engine::Ref<ConsolePad> navigationPad;

    engine::Ref<engine::GameObject> buttonObject;
    std::vector<engine::Ref<UIContextOptionButton>> optionButtonsList;
    engine::Ref<engine::GameObject> clickedObject;
    engine::Ref<view::ContextMenuBuilder> contextMenuBuilder;
    int idNpc = 0;
    bool wasCountingTime = false;
    // The box's place in canvas units from the screen's centre, y up.
    engine::Vec3 menuBoxVector;

    void SetData(view::ContextMenuBuilder& builder, engine::Transform* objTransform,
                 engine::Vec3 pointerPosition, int npcId);
    void Open() override;
    void FillData() override {}
    void ShowData() override {}
    void DefaultFocusSelection() override {}
    using UIScreenBase::CloseScreen;
    void CloseScreen(bool raiseCloseEvent) override;
    void ContextOptionClicked(view::ContextOptionType option);
    void OnUpdatedCameraEvent(core::UpdatedCameraEvent& e);
    void GetFocus();
    void FocusOut();

    // Where a box of that size goes for the stored position, in a screen of that size (canvas
    // units): inside the left, right and bottom edges; the top is left as it is.
    static engine::Vec3 ClampedPosition(engine::Vec3 wanted, float boxWidth, float boxHeight,
                                        float screenWidth, float screenHeight);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    void fillButtons();
    void placeBox();
    engine::Routine placeAtEndOfFrame();
    // The option's action; false for an option that fails.
    static house::CEOTeamMember* memberOf(int teamMemberIndex);
    bool runOption(view::ContextOptionType option, engine::Transform* clicked,
                   house::CEOTeamMember* member, const view::ContextMenuBuilder* builder);
    bool listening_ = false;
};

}  // namespace ui
