#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/geometry.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Graphic;
class Canvas;

// One graphic as the last layout placed it, in drawing order.
struct PlacedGraphic {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the canvas entry it is drawn with
    Rect rect;                 // pixels
    float scale = 1;           // pixels per canvas unit
    float alpha = 1;
    render::Clip clip;
    bool blocksRaycasts = true;
};

// Lays out every active screen-space canvas for a target of that size (the screen size from
// then on): layout groups, content fitters and scroll views arrange their children, and every
// graphic is placed. Canvases come in drawing order: by layer, then order in layer, then the
// order in which they stand in the scenes.
const std::vector<PlacedGraphic>& layoutCanvases(int width, int height);
// Canvases are laid out again only when something their layout reads has changed since; this
// counts the root canvases laid out so far (tests and benchmarks read it).
size_t canvasLayoutCount();
// The canvases of the last layout, in drawing order.
const std::vector<Canvas*>& sortedCanvases();

// The canvas pass: layout, then every placed graphic into the list, back to front.
void collectCanvases(render::DrawList& list, int width, int height);

// The object of the topmost graphic under the pixel that takes the pointer, after a fresh
// layout at the screen size; none when nothing does.
GameObject* raycastAt(Vec2 pixel);
// The same within a layout already made (what layoutCanvases returned).
GameObject* raycastAt(Vec2 pixel, const std::vector<PlacedGraphic>& placed);
// The objects of every graphic under the pixel that takes the pointer, front first.
std::vector<GameObject*> raycastAllAt(Vec2 pixel);

// Something that places its object's children before they are laid out (layout groups,
// scroll views), given its own rectangle in canvas units.
class LayoutController {
  public:
    virtual ~LayoutController() = default;
    virtual void arrangeChildren(const Rect& rect) = 0;
};

// Something that sets its own object's size before it is placed (content fitters).
class LayoutSelfController {
  public:
    virtual ~LayoutSelfController() = default;
    virtual void fitSize(const Rect& parent) = 0;
};

}  // namespace engine::ui

namespace engine::ui {
// Forgets the screen size, the last layout and the event systems (tests, resets).
void resetCanvasLayer();
}  // namespace engine::ui
