#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/geometry.h"

namespace engine::ui {

// The size of the display the canvases are drawn for: a size set by code (the canvas pass
// sets the target it draws), else the back end's, else 1920 x 1080.
class Screen {
  public:
    static Vec2 size();
    static int width() { return static_cast<int>(size().x); }
    static int height() { return static_cast<int>(size().y); }
    static void setSize(int width, int height);
    // Back to the back end's size.
    static void clearSize();
};

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// A surface of widgets drawn as one, in the order of its drawing layer and its order within
// the layer. A canvas nested in another is drawn with its parent unless it overrides the
// sorting, in which case it takes its own place among the canvases.
class Canvas : public Component {
  public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // The camera a camera-space canvas is drawn with (none: drawn as an overlay).
    Ref<Component> worldCamera;
    bool overrideSorting = false;
    int sortingOrder = 0;

    int sortingLayerID() const { return sortingLayerID_; }
    // An identifier the layer configuration does not know is kept and drawn with "Default".
    void setSortingLayerID(int id) { sortingLayerID_ = id; }
    // False (and no change) for a name the configuration does not have.
    bool setSortingLayerName(const std::string& name);
    std::string sortingLayerName() const;

    // A root canvas has no canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Whether it is drawn as an entry of its own: a root, or nested with overrideSorting.
    bool sortsOnItsOwn() const { return isRootCanvas() || overrideSorting; }
    // Canvas units to pixels (a root canvas's scaler decides; nested canvases share it).
    float scaleFactor() const;
    // A root canvas covers the screen: its rectangle in its own units.
    Rect rootRect() const;

  private:
    int sortingLayerID_ = 0;
};

// How a root canvas's units map to pixels.
class CanvasScaler : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1920, 1080};
    // 0 follows the width, 1 the height, between them a blend (in log space).
    float matchWidthOrHeight = 0.5f;
    float scaleFactor = 1;

    // Pixels per canvas unit on a screen of that size.
    float scaleFor(Vec2 screen) const;
};

// Fades a part of the tree and switches its input off.
class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// Clips what its object's descendants draw to its rectangle (scroll views).
class RectMask2D : public Component {};

// The groups above an object, combined.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState groupStateOf(const GameObject& object);

}  // namespace engine::ui
