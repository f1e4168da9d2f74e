#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/geometry.h"

namespace engine::ui {

class ScrollRect;

// A long list of rows of one height in a scroll view's content (a vertical layout group): only
// the rows in view and a few either side exist, and they are filled again with other items as
// the view scrolls. Item i always goes to the same row while it stays near the view, so a row
// that holds the focus keeps its item. Two spacers above and below the rows stand for the items
// not made, so the content is as tall as the whole list and the scrollbar is right.
class RecycledList : public Component {
  public:
    // The scroll view whose content this object is.
    Ref<ScrollRect> scroll;
    // Makes one row under the content; none on failure.
    std::function<GameObject*(Transform& parent)> makeRow;
    // Shows item `index` on the row.
    std::function<void(GameObject& row, int index)> fillRow;
    // Rows kept filled beyond each edge of the view.
    int margin = 1;

    // Lists `count` items and fills the rows again at the view's place.
    void setCount(int count);
    int count() const { return count_; }
    // Fills every row again, where the view is.
    void refresh() { bindWindow(true); }
    // The row showing the item, none when it is not near the view.
    GameObject* rowOf(int index) const;
    // The item shown on the row (or on the row holding the object), -1 for none.
    int indexOf(const GameObject& object) const;
    // The rows showing items, in item order.
    std::vector<GameObject*> rows() const;
    // The rows made so far (shown or not).
    size_t rowsMade() const { return pool_.size(); }
    // The distance from one row's top to the next (canvas units); 0 before the first row.
    float pitch() const { return pitch_; }

    void onDestroy() override;
    // Follows the view's size and place as the layout changes them.
    void update() override;

  private:
    struct Slot {
        Ref<GameObject> row;
        int index = -1;
    };
    void bindWindow(bool refill);
    void onScrolled(Vec2);
    void ensurePool(int size);
    GameObject& spacer(Ref<GameObject>& field, const char* name);
    float viewHeight() const;
    float canvasHeight() const;

    std::vector<Slot> pool_;
    Ref<GameObject> above_, below_;
    Ref<ScrollRect> heard_;
    int count_ = 0;
    int first_ = 0;
    float pitch_ = 0;
    float spacing_ = 0;
    float rowHeight_ = 0;
};

}  // namespace engine::ui
