#pragma once

// Keeps an interface element over a room of the house: each frame the room's canvas anchor is
// projected by the house camera onto the task labels' canvas.

#include "engine/core/object.h"

namespace engine {
class Camera;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace ui {

class UICEOTutorialFollow3DObject : public engine::Component {
  public:
    enum class TaskType { RELAX = 0, SCOUTING = 1, TRAINING = 2, HYPE = 3, INITIATIVE = 4 };

    TaskType selectedType = TaskType::RELAX;
    // The room's anchor point.
    engine::Ref<engine::GameObject> targetTransform;
    engine::Ref<engine::ui::RectTransform> thisRect;
    engine::Ref<engine::Camera> Cam;
    float canvasX = 0.0f, canvasY = 0.0f;

    void start() override;
    void update() override;
    // Places the element at the target's viewport point scaled to the canvas; the canvas's y
    // grows downwards, so the viewport's height is measured from the top.
    void convertToViewport(const engine::Transform* worldTransform,
                           engine::ui::RectTransform* UI_Element);
};

}  // namespace ui
