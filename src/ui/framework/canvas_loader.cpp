/*
 * Fits two kinds of canvas to the display by rewriting their scaler's reference resolution, once
 * during setup and again on each interface-size event. For a screen's canvas Initialize has to
 * come first, because it finds the canvas and scaler that SetScreenCanvasData then works on. Both
 * loaders remember the reference they found at setup and compute from it, so repeated events do
 * not compound. Both unsubscribe when destroyed.
 */
#include "ui/framework/canvas_loader.h"

#include <cmath>

#include "assets/ts_sorting_layers.h"
#include "base/events/event_manager.h"
#include "core/events/screen_events.h"
#include "core/options/game_options.h"
#include "ui/framework/ui_screen_base.h"

namespace ui {

using core::GameMode_EventManager;
using core::GameOptions;
using core::GraphicUISizeChangeEvent;

void CanvasLoader::Initialize() {
    canvas = engine::Ref(gameObject().getComponentInChildren<engine::ui::Canvas>(true));
    canvasScaler = engine::Ref(gameObject().getComponentInChildren<engine::ui::CanvasScaler>(true));
    // There is no camera manager in this build, so no interface camera: the canvas draws as
    // an overlay.
    UiCamera.reset();
    if (engine::ui::Canvas* c = canvas.get())
        c->renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
}

void CanvasLoader::SetScreenCanvasData(UIScreenBase& attached) {
    screen = engine::Ref<UIScreenBase>(&attached);
    if (engine::ui::Canvas* c = canvas.get()) {
        c->setSortingLayerID(attached.sortingLayer.Id());
        c->sortingOrder = attached.orderInLayer;
    }
    // Parts of the screen that sort on their own without a layer of their own (a card brought
    // in front of its neighbours) sort on the screen's layer, counted from the screen's order,
    // so they stay over the screen they belong to.
    const int layer = attached.sortingLayer.Id();
    const int defaultLayer = assets::TSSortingLayers::Default().Id();
    if (layer != defaultLayer)
        for (engine::ui::Canvas* part :
             attached.gameObject().getComponentsInChildren<engine::ui::Canvas>(true))
            if (part != canvas.get() && part->overrideSorting &&
                part->sortingLayerID() == defaultLayer) {
                // Leaving the default layer also keeps the part from matching again, so a second
                // call does not add the order twice. A part at order 5 in a screen of order 200
                // ends at 205.
                part->setSortingLayerID(layer);
                part->sortingOrder += attached.orderInLayer;
            }
    // Must be read before the rescale below, which overwrites the scaler's value.
    if (engine::ui::CanvasScaler* scaler = canvasScaler.get())
        InitreferenceResolution = scaler->referenceResolution;
    ChangeCanvasScale();
    // The cast picks the overload that takes the event; onDestroy has to name the same one to
    // remove it.
    GameMode_EventManager::AddListener<GraphicUISizeChangeEvent>(
        this, static_cast<void (CanvasLoader::*)(GraphicUISizeChangeEvent&)>(
                  &CanvasLoader::ChangeCanvasScale));
    engine::Transform* parent = content ? &content->transform() : &transform();
    attached.transform().setParent(parent, false);
}

// A difference in aspect widens the result whichever way it goes, by half for a wider display and
// by 1/2.5 for a narrower one. With a 1920x1080 reference and a scale width of 1920, a 2560x1080
// display gives 2.370 - 1.778 = 0.593, halved to 0.296, so about 2489. A 1440x1080 display gives
// -0.444, then -0.178, so about 2261.
float CanvasLoader::ReferenceWidthFor(float displayWidth, float displayHeight,
                                      engine::ui::Vec2 initialReference, int canvasScaleWidth) {
    float a = displayWidth / displayHeight - initialReference.x / initialReference.y;
    // A zero height makes a quotient infinite or NaN; the result is then the plain
    // canvasScaleWidth.
    if (!std::isfinite(a)) a = 0;
    if (a < 0)
        a = a / 2.5f;
    else if (a > 0)
        a = a * 0.5f;
    auto width = static_cast<float>(canvasScaleWidth);
    return std::fabs(a) * width + width;
}

void CanvasLoader::ChangeCanvasScale(GraphicUISizeChangeEvent&) {
    ChangeCanvasScale();
}

void CanvasLoader::ChangeCanvasScale() {
    UIScreenBase* attached = screen.get();
    engine::ui::CanvasScaler* scaler = canvasScaler.get();
    if (!attached || !scaler) return;
    engine::ui::Vec2 display = engine::ui::Screen::size();
    // Only the width follows the aspect; the height is the screen's own setting.
    scaler->referenceResolution = {ReferenceWidthFor(display.x, display.y, InitreferenceResolution,
                                                     attached->canvasScaleWidth),
                                   static_cast<float>(attached->canvasScaleHeight)};
}

void CanvasLoader::IncreaseCanvasOrderInLayer(int increaseAmount) {
    if (engine::ui::Canvas* c = canvas.get()) c->sortingOrder += increaseAmount;
}

void CanvasLoader::onDestroy() {
    GameMode_EventManager::RemoveListener<GraphicUISizeChangeEvent>(
        this, static_cast<void (CanvasLoader::*)(GraphicUISizeChangeEvent&)>(
                  &CanvasLoader::ChangeCanvasScale));
}

void CanvasLoaderMain::Init() {
    canvasScaler = engine::Ref(getComponent<engine::ui::CanvasScaler>());
    if (engine::ui::CanvasScaler* scaler = canvasScaler.get())
        InitialReferenceResolution = scaler->referenceResolution;
    ChangeCanvasScale();
    GameMode_EventManager::AddListener<GraphicUISizeChangeEvent>(
        this, static_cast<void (CanvasLoaderMain::*)(GraphicUISizeChangeEvent&)>(
                  &CanvasLoaderMain::ChangeCanvasScale));
}

void CanvasLoaderMain::ChangeCanvasScale(GraphicUISizeChangeEvent&) {
    ChangeCanvasScale();
}

void CanvasLoaderMain::ChangeCanvasScale() {
    engine::ui::CanvasScaler* scaler = canvasScaler.get();
    if (!scaler) return;
    float x = InitialReferenceResolution.x;
    float size = GameOptions::GetGraphicsOptions().uiSize;
    // An option that is not a finite number counts as 0.2, which turns a width of 1920 into 1920 +
    // 1920 * 0.2 * 0.5 = 2112.
    if (!std::isfinite(size)) size = 0.2f;
    scaler->referenceResolution = {x + x * size * 0.5f, InitialReferenceResolution.y};
}

void CanvasLoaderMain::onDestroy() {
    GameMode_EventManager::RemoveListener<GraphicUISizeChangeEvent>(
        this, static_cast<void (CanvasLoaderMain::*)(GraphicUISizeChangeEvent&)>(
                  &CanvasLoaderMain::ChangeCanvasScale));
}

}  // namespace ui
