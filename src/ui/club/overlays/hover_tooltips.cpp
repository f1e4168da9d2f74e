/*
 * Opens the hover cards beside the pointer and fills them with the data of the member or staff
 * member under it. The caller gives the subject through SetData first, since Open reads the stored
 * pointer. Open parks the card off the screen, starts the placing routine and fills the card; at
 * the end of the frame the routine measures the filled card and moves it to the pointer. While
 * enabled, a card listens for camera updates and closes itself on one.
 */
#include "ui/club/overlays/hover_tooltips.h"

#include <algorithm>

#include "base/events/event_manager.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/ceo_team_member.h"
#include "core/camera/camera_holder.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/events/screen_events.h"
#include "core/game_mode/game_mode_base.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/world/camera.h"
#include "input/input_manager.h"
#include "ui/framework/camera_pixels.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/interface_colors.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/staff_card.h"

namespace ui {

using Events = core::GameMode_EventManager;
using Tooltip = UICEOHoverTooltipBase;

namespace {

// Without a game mode or its GUI manager the bars turn white.
engine::Color lerpColor(float value) {
    core::GameMode_Base* mode = core::GM::Get();
    if (GameMode_GUIManager* manager = mode ? mode->GUIManager() : nullptr)
        return manager->GetLerpColor(value);
    return engine::Color::white();
}

// Sets the bar's maximum to 100, its value when given, and colours its fill for the value.
void fillBar(const engine::Ref<engine::ui::Slider>& bar, const float* value) {
    if (!bar) return;
    bar->setRange(0, 100);
    // A null value keeps what the bar already holds; the colour is then taken from the bar itself,
    // so it fits in both cases.
    if (value) bar->setValueWithoutNotify(*value);
    engine::ui::RectTransform* fill = bar->fillRect.get();
    auto* image = fill ? fill->gameObject().getComponent<engine::ui::Image>() : nullptr;
    if (image) image->color = lerpColor(bar->value());
}

}  // namespace

void Tooltip::CloseScreen(bool) {
    // The argument is ignored: the base class gets false whatever the caller passed.
    UIScreenBase::CloseScreen(false);
    core::GameMode_Base* mode = core::GM::Get();
    if (GameMode_GUIManager* manager = mode ? mode->GUIManager() : nullptr)
        manager->DisableGUI(guiType);
}

void Tooltip::MenuPosition() {
    if (menuBoxTransform) {
        // Anchors and pivot share the (0, 0) corner, so the position set later is the distance
        // from the parent's corner to the card's own.
        menuBoxTransform->anchorMin = menuBoxTransform->anchorMax = {0, 0};
        menuBoxTransform->pivot = {0, 0};
        // The size is not known until the card is filled, so it waits out of sight instead of
        // flashing at its last place.
        menuBoxTransform->anchoredPosition = {kOffScreen, 0};
    }
    startRoutine(CheckUIIsInScreenBounds());
}

engine::ui::Vec2 Tooltip::CardPositionFor(engine::ui::Vec2 pointerPixel) const {
    engine::ui::Vec2 pixels = activeCameraPixels();
    engine::Vec3 reference = ScalePixelPosition({pixels.x, pixels.y, 0});
    engine::ui::Vec2 screen = engine::ui::Screen::size();
    // Screen pixels become canvas units. With a 3840 wide screen and a 1920 wide reference, pixel
    // 600 becomes 300, in the left half, so the card starts at 400. Pixel 3000 becomes 1500, in
    // the right half, and a card 300 wide starts at 1100.
    float x = screen.x > 0 ? pointerPixel.x * reference.x / screen.x : pointerPixel.x;
    float y = screen.y > 0 ? pointerPixel.y * reference.y / screen.y : pointerPixel.y;
    if (x < reference.x * 0.5f) {
        x += kPointerGap;
    } else {
        float width = menuBoxTransform ? menuBoxTransform->size().x : 0;
        x -= width + kPointerGap;
    }
    // The card follows the pointer down, but stays whole on the screen, clear of its edges.
    const float height =
        menuBoxTransform
            ? engine::ui::preferredSizeOf(menuBoxTransform->gameObject(), reference.x).y
            : 0;
    // With a reference height of 1080 and a card 300 high, y stays between 24 and 756. The inner
    // max keeps the upper limit from falling below the lower one, which std::clamp forbids; a card
    // taller than the screen sits at 24.
    y = std::clamp(y, kEdgeGap, std::max(kEdgeGap, reference.y - height - kEdgeGap));
    return {x, y};
}

engine::Routine Tooltip::CheckUIIsInScreenBounds() {
    // Open fills the card after starting this routine, so measuring has to wait until the frame's
    // end.
    co_await engine::endOfFrame();
    engine::Vec3 pointer = input::InputManager::pointerPosition();
    engine::ui::Vec2 placed = CardPositionFor({pointer.x, pointer.y});
    if (menuBoxTransform) menuBoxTransform->anchoredPosition = placed;
}

void Tooltip::OnUpdatedCameraEvent(core::UpdatedCameraEvent&) {
    CloseScreen();
}

void Tooltip::onEnable() {
    UIScreenBase::onEnable();
    Events::AddListener<core::UpdatedCameraEvent>(this, &Tooltip::OnUpdatedCameraEvent);
}

void Tooltip::onDisable() {
    Events::RemoveListener<core::UpdatedCameraEvent>(this, &Tooltip::OnUpdatedCameraEvent);
    UIScreenBase::onDisable();
}

engine::ui::Rect Tooltip::RectTransformToScreenSpace(const engine::ui::RectTransform& transform) {
    return transform.pixelRect();
}

// ---------------------------------------------------------------- member card

void UICEONPCTolltipInfo::SetData(house::CEOTeamMember* member, engine::Vec3) {
    // The card does not own the member, so the member must still exist when Open reads it. The
    // pointer position is not needed: the placing routine reads the current one.
    teamMember = member;
}

void UICEONPCTolltipInfo::Open() {
    gameObject().setActive(true);
    MenuPosition();
    auto* box = gameObject().getComponentInChildren<UICEOCommonGamerAvatarBox>(true);
    avatarBox = engine::Ref<UICEOCommonGamerAvatarBox>(box);
    if (box && teamMember) box->Init(teamMember->GamerDataCEO, 0);
    // The club's energy: the members share it.
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    // Without a team the bar is set to 0 rather than left at an earlier reading.
    float energy = team ? team->TeamEnergy() : 0;
    fillBar(energySlider, &energy);
    float mood = teamMember ? teamMember->Mood() : 0;
    fillBar(moodSlider, &mood);
    float games = 0;
    fillBar(gamesSlider, &games);
    UIScreenBase::Open();
}

// ---------------------------------------------------------------- staff card

void UICEOStaffTolltipInfo::SetData(house::CEOStaffMember* staff, engine::Vec3) {
    staffMember = staff;
}

void UICEOStaffTolltipInfo::Open() {
    gameObject().setActive(true);
    MenuPosition();
    auto* box = gameObject().getComponentInChildren<UICEOCommonStaff>(true);
    staffBox = engine::Ref<UICEOCommonStaff>(box);
    // Filled before the frame ends, so the placing routine measures the card with this staff
    // member's data.
    if (box && staffMember) box->Init(staffMember->staffType, staffMember->staffData, false);
    UIScreenBase::Open();
}

}  // namespace ui
