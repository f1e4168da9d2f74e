/*
 * Declares a screen whose members run in parallel sets: a holder object on the canvas, the rect
 * derived from it, and the world transform it follows. ShowData fills the derived members from the
 * holders and the current club, and lateUpdate reads them to place the elements. The holders and
 * widgets have to be assigned before ShowData, which only reads them.
 */
#pragma once

// The layer over the 3D house (CEO_3DTASKS) that holds the room task widgets and the tip
// holders, and keeps each over its room's anchor as the camera moves.

#include <vector>

#include "engine/core/object.h"
#include "ui/framework/ui_screen_base.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class RectTransform;
}
namespace house {
class CEOTaskGroup_Hype;
class CEOTaskGroup_Iniciative;
class CEOTaskGroup_Rest;
class CEOTaskGroup_Scouting;
class CEOTaskGroup_Training;
}  // namespace house

namespace ui {

class UIContextualTaskHype;
class UIContextualTaskInitiative;
class UIContextualTaskRelax;
class UIContextualTaskScouting;
class UIContextualTaskSleep;
class UIContextualTaskTraining;

class UICEO3DTasks : public UIScreenBase {
  public:
    // Names of the child transforms looked up beneath an area. Renaming one in the scene without
    // changing it here leaves the matching elements without an anchor.
    static constexpr const char* kCanvasAnchor = "CanvasAnchor";
    static constexpr const char* kTipAnchor = "TipAnchor";

    // An empty holder yields a null rect, and its element is then skipped.
    engine::Ref<engine::GameObject> iniciativaCanvas, scoutingCanvas, restCanvas, trainingCanvas,
        hypeCanvas, sleepCanvas, angryCanvas;
    engine::Ref<engine::GameObject> iniciativeTipParent, scoutingTipParent, restTipParent,
        trainingTipParent, hypeTipParent, sleepTipParent;
    engine::Ref<UIContextualTaskInitiative> iniciativaUI;
    engine::Ref<UIContextualTaskScouting> scoutingUI;
    engine::Ref<UIContextualTaskRelax> restUI;
    engine::Ref<UIContextualTaskTraining> trainingUI;
    engine::Ref<UIContextualTaskHype> hypeUI;
    engine::Ref<UIContextualTaskSleep> sleepUI;

    // Plain pointers to transforms that belong to the house areas; this screen does not own them.
    engine::Transform *iniciativaGO = nullptr, *scoutingGO = nullptr, *restGO = nullptr,
                      *trainingGO = nullptr, *hypeGO = nullptr, *sleepGO = nullptr,
                      *angryGO = nullptr;
    engine::Transform *iniciativaTipGO = nullptr, *scoutingTipGO = nullptr, *restTipGO = nullptr,
                      *trainingTipGO = nullptr, *hypeTipGO = nullptr, *sleepTipGO = nullptr;
    engine::Ref<engine::ui::RectTransform> iniciativaRect, scoutingRect, restRect, trainingRect,
        hypeRect, sleepRect, angryRect;
    engine::Ref<engine::ui::RectTransform> iniciativaTipRect, scoutingTipRect, restTipRect,
        trainingTipRect, hypeTipRect, sleepTipRect;

    engine::Ref<engine::Camera> Cam;
    engine::Ref<engine::ui::RectTransform> CanvasRect;

    house::CEOTaskGroup_Iniciative* iniciativeArea = nullptr;
    house::CEOTaskGroup_Scouting* scoutingArea = nullptr;
    house::CEOTaskGroup_Rest* restArea = nullptr;
    house::CEOTaskGroup_Training* trainingArea = nullptr;
    house::CEOTaskGroup_Hype* hypeArea = nullptr;

    // Zero until ShowData measures the canvas.
    float canvasX = 0, canvasY = 0;

    // Empty because all the lookup and setup is done in ShowData.
    void FillData() override {}
    void ShowData() override;
    void lateUpdate() override;
    // Puts the element over the anchor: its viewport point times the canvas size.
    void convertToViewport(engine::Transform* worldTransform,
                           const engine::Ref<engine::ui::RectTransform>& UI_Element);
};

}  // namespace ui
