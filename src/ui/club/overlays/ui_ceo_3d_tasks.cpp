/*
 * Keeps the widgets and tips of the house rooms above their places in the 3D scene. ShowData
 * collects the areas from the current club, finds the anchor transforms beneath them, prepares the
 * canvas rects, and then initialises the areas and the widgets. It also stores the camera and the
 * canvas size that convertToViewport needs later. After that, lateUpdate projects the anchors
 * through the camera and moves the matching rects. With no initiative anchor, lateUpdate does
 * nothing and ShowData spreads the widgets over the canvas instead.
 */
#include "ui/club/overlays/ui_ceo_3d_tasks.h"

#include <algorithm>
#include <iterator>

#include "club/game_mode_ceo.h"
#include "club/house/service_areas.h"
#include "club/house/task_areas.h"
#include "core/camera/camera_holder.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "ui/club/overlays/room_task_widgets.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

namespace {

// A null area gives a null anchor, which convertToViewport skips, so callers need no check of
// their own.
engine::Transform* childNamed(engine::Component* area, const char* name) {
    return area ? area->transform().find(name) : nullptr;
}

engine::Ref<engine::ui::RectTransform> rectOf(const engine::Ref<engine::GameObject>& holder) {
    if (!holder) return nullptr;
    engine::ui::RectTransform& rect = engine::ui::rectTransformOf(*holder);
    // Placed from the canvas's top-left corner, centred on the anchor's point.
    rect.anchorMin = rect.anchorMax = {0, 0};
    // The clamp in convertToViewport allows half a label on either side of the point, so it
    // depends on this centred pivot.
    rect.pivot = {0.5f, 0.5f};
    return engine::Ref<engine::ui::RectTransform>(&rect);
}

// A template because the widget types differ; it needs only a room field and Init. The room is
// stored before Init runs, so Init can already use it. Without a club the room is null and Init is
// still called.
template <class Widget>
void initWidget(const engine::Ref<Widget>& widget, house::GamePropBase* room) {
    if (!widget) return;
    widget->room = engine::Ref<house::GamePropBase>(room);
    widget->Init();
}

void initArea(house::CEOTaskGroup_Base* area) {
    if (area) area->Init();
}

}  // namespace

// Looks everything up afresh on each call. The order matters: areas first, then the anchors found
// beneath them, then the rects, and the Init calls last.
void UICEO3DTasks::ShowData() {
    club::GameMode_CEO* club = core::GMCEO::Get();
    iniciativeArea = club ? club->GetIniciativeArea() : nullptr;
    scoutingArea = club ? club->GetScoutingArea() : nullptr;
    restArea = club ? club->GetRestArea() : nullptr;
    trainingArea = club ? club->GetTrainingArea() : nullptr;
    hypeArea = club ? club->GetHypeArea() : nullptr;

    // This anchor also serves as the sign that a house is present: both the fallback row below and
    // lateUpdate test it.
    iniciativaGO = childNamed(iniciativeArea, kCanvasAnchor);
    scoutingGO = childNamed(scoutingArea, kCanvasAnchor);
    restGO = childNamed(restArea, kCanvasAnchor);
    trainingGO = childNamed(trainingArea, kCanvasAnchor);
    hypeGO = childNamed(hypeArea, kCanvasAnchor);
    // The sleep and discussion areas are not kept in members; they are asked for where they are
    // needed.
    sleepGO = childNamed(club ? club->GetSleepArea() : nullptr, kCanvasAnchor);
    angryGO = childNamed(club ? club->GetDiscussionArea() : nullptr, kCanvasAnchor);
    iniciativaTipGO = childNamed(iniciativeArea, kTipAnchor);
    scoutingTipGO = childNamed(scoutingArea, kTipAnchor);
    restTipGO = childNamed(restArea, kTipAnchor);
    trainingTipGO = childNamed(trainingArea, kTipAnchor);
    hypeTipGO = childNamed(hypeArea, kTipAnchor);

    iniciativaRect = rectOf(iniciativaCanvas);
    scoutingRect = rectOf(scoutingCanvas);
    restRect = rectOf(restCanvas);
    trainingRect = rectOf(trainingCanvas);
    hypeRect = rectOf(hypeCanvas);
    sleepRect = rectOf(sleepCanvas);
    angryRect = rectOf(angryCanvas);
    iniciativaTipRect = rectOf(iniciativeTipParent);
    scoutingTipRect = rectOf(scoutingTipParent);
    restTipRect = rectOf(restTipParent);
    trainingTipRect = rectOf(trainingTipParent);
    hypeTipRect = rectOf(hypeTipParent);
    sleepTipRect = rectOf(sleepTipParent);

    // A missing link anywhere in this chain leaves Cam null, and convertToViewport then leaves the
    // elements where they are.
    core::GameMode_Base* mode = core::GM::Get();
    core::GameMode_CameraManager* cameras = mode ? mode->CameraManager() : nullptr;
    core::CameraHolder* active = cameras ? cameras->ActiveCamera() : nullptr;
    Cam = active ? active->myCamera : nullptr;
    CanvasRect = engine::Ref<engine::ui::RectTransform>(&engine::ui::rectTransformOf(gameObject()));

    // Areas get their Init before the widgets that are handed them, so a widget never starts on an
    // area that is still to be initialised here.
    initArea(iniciativeArea);
    initArea(scoutingArea);
    initArea(restArea);
    initArea(trainingArea);
    initArea(hypeArea);
    initWidget(iniciativaUI, iniciativeArea);
    initWidget(scoutingUI, scoutingArea);
    initWidget(restUI, restArea);
    initWidget(trainingUI, trainingArea);
    initWidget(hypeUI, hypeArea);
    initWidget(sleepUI, club ? club->GetSleepArea() : nullptr);

    // The canvas this screen was loaded on; alone (a test, --open-screen) its own root canvas.
    GameMode_GUIManager* manager = mode ? mode->GUIManager() : nullptr;
    // The loader is asked for only once the manager reports this screen as loaded.
    CanvasLoader* loader = manager && manager->IsGUILoaded(GUIType::CEO_3DTASKS)
                               ? manager->GetGUI(GUIType::CEO_3DTASKS)
                               : nullptr;
    engine::GameObject* canvasObject =
        loader && loader->canvas ? &loader->canvas->gameObject() : nullptr;
    if (!canvasObject)
        if (auto* canvas = gameObject().getComponentInParent<engine::ui::Canvas>())
            canvasObject = &canvas->gameObject();
    // With neither a loader canvas nor a parent canvas, the screen's own rect gives the size. The
    // two numbers kept from it scale every later projection.
    engine::ui::Rect rect = engine::ui::worldRectOf(canvasObject ? *canvasObject : gameObject());
    canvasX = rect.width;
    canvasY = rect.height;
    // Without a house (the screen opened alone) the widgets stand in a row to be seen.
    if (!iniciativaGO) {
        const engine::Ref<engine::ui::RectTransform>* row[] = {
            &iniciativaRect, &scoutingRect, &restRect, &trainingRect,
            &hypeRect,       &sleepRect,    &angryRect};
        // Each widget takes the middle of one of seven equal columns, at alternating heights. On a
        // 1400 by 1000 canvas the first stands at (100, 350) and the second at (300, 650).
        const float count = static_cast<float>(std::size(row));
        for (size_t i = 0; i < std::size(row); ++i)
            if (*row[i])
                (*row[i])->anchoredPosition = {canvasX * (static_cast<float>(i) + 0.5f) / count,
                                               canvasY * (i % 2 == 0 ? 0.35f : 0.65f)};
    }
}

void UICEO3DTasks::lateUpdate() {
    // While the initiative anchor is null nothing is moved, so the row laid out by ShowData stays
    // in place.
    if (!iniciativaGO) return;
    convertToViewport(iniciativaGO, iniciativaRect);
    convertToViewport(scoutingGO, scoutingRect);
    convertToViewport(restGO, restRect);
    convertToViewport(trainingGO, trainingRect);
    convertToViewport(hypeGO, hypeRect);
    convertToViewport(sleepGO, sleepRect);
    convertToViewport(angryGO, angryRect);
    convertToViewport(iniciativaTipGO, iniciativaTipRect);
    convertToViewport(scoutingTipGO, scoutingTipRect);
    convertToViewport(restTipGO, restTipRect);
    convertToViewport(trainingTipGO, trainingTipRect);
    convertToViewport(hypeTipGO, hypeTipRect);
}

void UICEO3DTasks::convertToViewport(engine::Transform* worldTransform,
                                     const engine::Ref<engine::ui::RectTransform>& UI_Element) {
    // Either half of a pair may be missing, for example a room without a tip anchor; that element
    // then keeps its position.
    if (!worldTransform || !UI_Element || !Cam) return;
    engine::Vec3 viewport = Cam->WorldToViewportPoint(worldTransform->position());
    // Viewport y grows upwards while the element's y grows downwards from the top, hence the flip.
    // On a 1920 by 1080 canvas the viewport point (0.25, 0.75) becomes (480, 270).
    engine::Vec2 at{viewport.x * canvasX, (1.0f - viewport.y) * canvasY};
    // A label partly in sight is moved wholly into it; one out of sight stays out. The holder
    // has no size of its own: its label is drawn centred on it.
    if (viewport.z > 0) {
        // Measured on every call, so a label whose content changes is clamped by its present size.
        // This applies only to anchors in front of the camera, where the viewport depth is above
        // zero.
        const engine::Vec2 size = engine::ui::preferredSizeOf(UI_Element->gameObject(), canvasX);
        // Half the label, and a little room from the screen's edges.
        constexpr float kEdgeGap = 8;
        const float halfWidth = size.x / 2 + kEdgeGap, halfHeight = size.y / 2 + kEdgeGap;
        // An empty label has no size and is not clamped. With a label 200 wide, halfWidth is 108:
        // a centre at x = -50 still reaches 58 and counts as seen, while one at -120 ends at -12
        // and does not.
        const bool seen = size.x > 0 && size.y > 0 && at.x + halfWidth > 0 &&
                          at.x - halfWidth < canvasX && at.y + halfHeight > 0 &&
                          at.y - halfHeight < canvasY;
        if (seen) {
            // The inner max keeps the upper bound from falling below the lower one, which
            // std::clamp does not allow. On a canvas 200 wide with halfWidth 108, the bound 92 is
            // raised to 108 and the label is pinned there.
            at.x = std::clamp(at.x, halfWidth, std::max(halfWidth, canvasX - halfWidth));
            at.y = std::clamp(at.y, halfHeight, std::max(halfHeight, canvasY - halfHeight));
        }
    }
    UI_Element->anchoredPosition = at;
}

}  // namespace ui
