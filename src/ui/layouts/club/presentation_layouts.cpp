/*
 * Registers a prefab whose builder sets up a canvas of its own and lays a caption band along the
 * bottom. The caption's label takes its name from the header's constant, which lets other code
 * find it to write the text.
 */
#include "ui/layouts/club/presentation_layouts.h"

#include "assets/ts_sorting_layers.h"
#include "engine/ui/canvas.h"
#include "ui/toolkit/layout_interpreter.h"
#include "ui/toolkit/layout_prefabs.h"
#include "ui/toolkit/palette.h"

namespace layout {

namespace {

using namespace toolkit;
using engine::GameObject;

constexpr engine::Color kCaptionBand{0.02f, 0.03f, 0.06f, 0.78f};

// Matching is set to 1, so the scale follows the screen's height alone: at 720 high it is 720 /
// 1080, about 0.67, and the 150-high band takes 100 pixels.
void buildPresentationCaption(GameObject& root) {
    auto* canvas = root.addComponent<engine::ui::Canvas>();
    canvas->setSortingLayerID(assets::TSSortingLayers::GUI_Screens().Id());
    auto* scaler = root.addComponent<engine::ui::CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 1;
    // The band image comes before the label, so the text is drawn on top of it.
    expandOnto(Stack("Presentation",
                     {
                         Stack("Caption Band",
                               {
                                   Image("Band").color(kCaptionBand),
                                   Value(kPresentationCaptionLabel, 44)
                                       .bold()
                                       .fit(engine::ui::TextFit::BestFit)
                                       .minFont(24)
                                       .textAlign(engine::ui::HorizontalAlign::Center)
                                       .padding(48, 18),
                               })
                             .height(150)
                             .anchor(Edge::Bottom, {0, 0, 0, 60}),
                     }),
               root);
}

}  // namespace

// Hands over the builder without calling it.
void registerPresentationPrefabs(engine::Runtime& runtime) {
    toolkit::registerLayoutPrefab(runtime, kPresentationCaptionPrefab, buildPresentationCaption);
}

}  // namespace layout
