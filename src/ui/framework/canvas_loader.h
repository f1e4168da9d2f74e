#pragma once

#include "engine/core/object.h"
#include "engine/ui/canvas.h"

namespace core {
class GraphicUISizeChangeEvent;
}  // namespace core

namespace ui {

class UIScreenBase;

// The component of the generic canvas asset: the canvas a screen is drawn on. It takes the
// screen under its content parent, gives the canvas the screen's layer and order, and widens
// the scaler's reference width by the display's aspect.
class CanvasLoader : public engine::Component {
  public:
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::ui::CanvasScaler> canvasScaler;
    engine::Ref<engine::Component> UiCamera;
    engine::ui::Vec2 InitreferenceResolution{1920, 1080};
    // Asset: the parent of the screen (none: the canvas object itself).
    engine::Ref<engine::GameObject> content;
    engine::Ref<UIScreenBase> screen;

    void Initialize();
    void SetScreenCanvasData(UIScreenBase& screen);
    void ChangeCanvasScale(core::GraphicUISizeChangeEvent& sizeEvent);
    void ChangeCanvasScale();
    void IncreaseCanvasOrderInLayer(int increaseAmount);
    void onDestroy() override;

    // The reference width for a display of that size (the aspect formula).
    static float ReferenceWidthFor(float displayWidth, float displayHeight,
                                   engine::ui::Vec2 initialReference, int canvasScaleWidth);
};

// The scaling of the main menu's canvas: its reference width follows the interface-size option.
class CanvasLoaderMain : public engine::Component {
  public:
    engine::Ref<engine::ui::CanvasScaler> canvasScaler;
    engine::ui::Vec2 InitialReferenceResolution{1920, 1080};

    void Init();
    void ChangeCanvasScale(core::GraphicUISizeChangeEvent& sizeEvent);
    void ChangeCanvasScale();
    void onDestroy() override;
};

}  // namespace ui
