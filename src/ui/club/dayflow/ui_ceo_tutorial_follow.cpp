/*
 * Places an interface element over a room by projecting a point in the house onto a canvas. The
 * start step looks up the element's rectangle, the camera, the canvas size and the room's anchor
 * once; each update then only projects and positions. If the camera, the anchor or the rectangle
 * was not found, the element stays where it is.
 */
#include "ui/club/dayflow/ui_ceo_tutorial_follow.h"

#include "base/ui/gui_type.h"
#include "club/game_mode_ceo.h"
#include "club/house/service_areas.h"
#include "club/house/task_areas.h"
#include "core/camera/camera_holder.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

namespace {

// Returns null without a running club mode, and for a value outside the five listed.
engine::Component* roomOf(UICEOTutorialFollow3DObject::TaskType type) {
    club::GameMode_CEO* mode = core::GMCEO::Get();
    if (!mode) return nullptr;
    using T = UICEOTutorialFollow3DObject::TaskType;
    switch (type) {
        case T::RELAX:
            return mode->GetRestArea();
        case T::SCOUTING:
            return mode->GetScoutingArea();
        case T::TRAINING:
            return mode->GetTrainingArea();
        case T::HYPE:
            return mode->GetHypeArea();
        case T::INITIATIVE:
            return mode->GetIniciativeArea();
    }
    return nullptr;
}

}  // namespace

void UICEOTutorialFollow3DObject::start() {
    thisRect = engine::Ref<engine::ui::RectTransform>(&engine::ui::rectTransformOf(gameObject()));
    core::GameMode_Base* mode = core::GM::Get();
    core::GameMode_CameraManager* cameras = mode ? mode->CameraManager() : nullptr;
    core::CameraHolder* holder = cameras ? cameras->ActiveCamera() : nullptr;
    // The camera is taken once, so a later change of active camera is not followed.
    if (holder) Cam = holder->myCamera;
    GameMode_GUIManager* manager = UI::Get();
    CanvasLoader* labels = manager ? manager->GetGUI(GUIType::CEO_3DTASKS) : nullptr;
    if (labels && labels->canvas) {
        // The size is also read once. Without the labels' canvas both factors stay 0, and the
        // element is placed at (0, 0).
        engine::ui::Rect rect = engine::ui::worldRectOf(labels->canvas->gameObject());
        canvasX = rect.width;
        canvasY = rect.height;
    }
    // The child's name has to match exactly; without it there is no target and update does
    // nothing.
    if (engine::Component* room = roomOf(selectedType))
        if (engine::Transform* anchor = room->transform().find("CanvasAnchor"))
            targetTransform = engine::Ref<engine::GameObject>(&anchor->gameObject());
}

void UICEOTutorialFollow3DObject::update() {
    convertToViewport(targetTransform ? &targetTransform->transform() : nullptr, thisRect.get());
}

void UICEOTutorialFollow3DObject::convertToViewport(const engine::Transform* worldTransform,
                                                    engine::ui::RectTransform* UI_Element) {
    if (!worldTransform || !UI_Element || !Cam) return;
    engine::Vec3 viewport = Cam->WorldToViewportPoint(worldTransform->position());
    // On a 1920 by 1080 canvas, a viewport point of (0.25, 0.75) gives x = 480 and y = 0.25 * 1080
    // = 270.
    UI_Element->anchoredPosition = {viewport.x * canvasX, (1.0f - viewport.y) * canvasY};
}

}  // namespace ui
