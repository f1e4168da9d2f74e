#pragma once

// The small cards that open beside the pointer while it rests on a club member
// (CEO_CONTEXTUAL_INFO) or a staff member (CEO_CONTEXTUAL_STAFF_INFO) in the house. Both open
// towards the middle of the screen and close when the house camera moves.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/geometry.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class RectTransform;
class Slider;
}  // namespace engine::ui
namespace house {
class CEOStaffMember;
class CEOTeamMember;
}  // namespace house
namespace core {
class UpdatedCameraEvent;
}

namespace ui {

class UICEOCommonGamerAvatarBox;
class UICEOCommonStaff;

// What both cards share: the placing beside the pointer and the closing.
class UICEOHoverTooltipBase : public UIScreenBase {
  public:
    // The gap between the pointer and the card, in canvas units.
    static constexpr float kPointerGap = 100;
    static constexpr float kOffScreen = 1e9f;
    // The least room the card keeps from the screen's top and bottom, in canvas units.
    static constexpr float kEdgeGap = 24;

    engine::Ref<engine::ui::RectTransform> menuBoxTransform;
    engine::Vec3 menuboxVector;

    void FillData() override {}
    void ShowData() override {}
    void CloseScreen(bool raiseCloseEvent) override;
    using UIScreenBase::CloseScreen;
    void MenuPosition();
    // Where the card goes for a pointer at that pixel: towards the middle, 100 units off.
    engine::ui::Vec2 CardPositionFor(engine::ui::Vec2 pointerPixel) const;
    void OnUpdatedCameraEvent(core::UpdatedCameraEvent& e);
    void onEnable() override;
    void onDisable() override;
    // Screen pixels, origin at the top left.
    static engine::ui::Rect RectTransformToScreenSpace(const engine::ui::RectTransform& transform);

  private:
    engine::Routine CheckUIIsInScreenBounds();
};

class UICEONPCTolltipInfo : public UICEOHoverTooltipBase {
  public:
    house::CEOTeamMember* teamMember = nullptr;
    engine::Ref<engine::ui::Slider> energySlider, moodSlider, gamesSlider, focusSlider;
    engine::Ref<UICEOCommonGamerAvatarBox> avatarBox;

    void SetData(house::CEOTeamMember* member, engine::Vec3 pointerPosition);
    void Open() override;
};

class UICEOStaffTolltipInfo : public UICEOHoverTooltipBase {
  public:
    house::CEOStaffMember* staffMember = nullptr;
    engine::Ref<UICEOCommonStaff> staffBox;

    void SetData(house::CEOStaffMember* staff, engine::Vec3 pointerPosition);
    void Open() override;
};

}  // namespace ui
