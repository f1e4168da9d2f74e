#pragma once

// Under gamepad control, scrolls a scroll view smoothly so that the list element holding the
// interface focus is in view.

#include "engine/core/object.h"

namespace engine::ui {
class ScrollRect;
}  // namespace engine::ui

namespace ui {

class ScrollPositionerGamepad : public engine::Component {
  public:
    // The scroll view to move: the one on the same object unless set.
    engine::Ref<engine::ui::ScrollRect> scroll;
    // The parent whose children are the list's elements (or whose recycled rows stand for
    // them).
    engine::Ref<engine::GameObject> contentParent;
    bool IsVertical = true;
    int ElementsPerLine = 4;
    float scrollLerpSpeed = 10;
    // The normalised position the view eases toward.
    float scrollDestiny = 1;

    void start() override;
    void update() override;

  private:
    void updateDestiny(engine::GameObject* focus);

    engine::Ref<engine::GameObject> lastSelectedObject;
};

}  // namespace ui
