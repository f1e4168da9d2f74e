#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/geometry.h"

namespace engine::ui {

class CanvasGroup;
class RectTransform;

enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicOut,
    SineInOut,
    BackOut,
    BounceOut,
    ElasticOut
};

struct TweenOptions {
    Ease ease = Ease::QuadOut;
    bool unscaledTime = false;
    float delay = 0;
    std::function<void()> onComplete;
};

// Eased values over time on an object (tweeny does the easing). Tweens run in the object's
// frame updates and end with it.
class Tweens : public Component {
  public:
    using Id = int;
    using Options = TweenOptions;

    // Calls `apply` with the value each frame, from `from` to `to` over `seconds` (at once when
    // not positive). The tweens component is added to the object when it has none.
    static Id run(GameObject& target, float from, float to, float seconds,
                  std::function<void(float)> apply, Options options = {});
    static void kill(GameObject& target, Id id);
    static void killAll(GameObject& target);
    static size_t runningOn(const GameObject& target);

    // Shortcuts: a group's opacity, a rectangle's anchored position, an object's scale.
    static Id fade(CanvasGroup& group, float to, float seconds, Options options = {});
    static Id move(RectTransform& rect, Vec2 to, float seconds, Options options = {});
    static Id scale(GameObject& target, float to, float seconds, Options options = {});

    // The eased fraction of an ease curve at t (0..1).
    static float evaluate(Ease ease, float t);

    void update() override;
    // Advances every tween by that many seconds.
    void advance(float seconds, bool unscaled);

  private:
    struct Running;
    std::vector<std::shared_ptr<Running>> running_;
    Id nextId_ = 1;
};

}  // namespace engine::ui
