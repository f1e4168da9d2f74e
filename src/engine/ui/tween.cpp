/*
 * Drives a float from one value to another over time and hands each step to a callback.
 * Tweens::run stores an entry in the component on the target object, and a frame update advances
 * the entries in two passes, one for game time and one for unscaled time. An entry first uses up
 * its delay; then its elapsed share of the duration goes through the easing curve and the result
 * to apply. The fade, move and scale shortcuts pass a callback that holds a Ref and does nothing
 * once it is empty.
 */
#include "engine/ui/tween.h"

#include <tweeny/tweeny.h>
#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

tweeny::tween<float> makeTween(Ease ease) {
    // The curve is read by fraction and not stepped by time, so the 1000 does not affect the
    // result; real durations are kept in Running.
    auto t = tweeny::from(0.f).to(1.f).during(1000);
    switch (ease) {
        case Ease::Linear:
            t.via(tweeny::easing::linear);
            break;
        case Ease::QuadIn:
            t.via(tweeny::easing::quadraticIn);
            break;
        case Ease::QuadOut:
            t.via(tweeny::easing::quadraticOut);
            break;
        case Ease::QuadInOut:
            t.via(tweeny::easing::quadraticInOut);
            break;
        case Ease::CubicOut:
            t.via(tweeny::easing::cubicOut);
            break;
        case Ease::SineInOut:
            t.via(tweeny::easing::sinusoidalInOut);
            break;
        case Ease::BackOut:
            t.via(tweeny::easing::backOut);
            break;
        case Ease::BounceOut:
            t.via(tweeny::easing::bounceOut);
            break;
        case Ease::ElasticOut:
            t.via(tweeny::easing::elasticOut);
            break;
    }
    return t;
}

}  // namespace

struct Tweens::Running {
    Id id = 0;
    float from = 0, to = 0, seconds = 0, elapsed = 0, delay = 0;
    bool unscaled = false;
    tweeny::tween<float> curve;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    bool finished = false;
};

float Tweens::evaluate(Ease ease, float t) {
    auto curve = makeTween(ease);
    // A non-finite t counts as 0, infinity too. The float argument makes tweeny seek by fraction;
    // an integer would be taken as a position within the 1000.
    return curve.seek(std::clamp(std::isfinite(t) ? t : 0.f, 0.f, 1.f), true);
}

Tweens::Id Tweens::run(GameObject& target, float from, float to, float seconds,
                       std::function<void(float)> apply, Options options) {
    auto* tweens = target.getComponent<Tweens>();
    if (!tweens) tweens = target.addComponent<Tweens>();
    auto entry = std::make_shared<Running>();
    entry->id = tweens->nextId_++;
    entry->from = from;
    entry->to = to;
    entry->seconds = std::isfinite(seconds) ? std::max(0.f, seconds) : 0.f;
    entry->delay = std::isfinite(options.delay) ? std::max(0.f, options.delay) : 0.f;
    entry->unscaled = options.unscaledTime;
    entry->curve = makeTween(options.ease);
    entry->apply = std::move(apply);
    entry->onComplete = std::move(options.onComplete);
    tweens->running_.push_back(entry);
    // With no length and no delay the end value is applied and onComplete called before run
    // returns, so the id then names a tween already gone. Other tweens on the same clock get a
    // zero step in this pass.
    if (entry->seconds <= 0 && entry->delay <= 0) tweens->advance(0, entry->unscaled);
    return entry->id;
}

void Tweens::kill(GameObject& target, Id id) {
    if (auto* tweens = target.getComponent<Tweens>())
        std::erase_if(tweens->running_, [id](const auto& r) { return r->id == id; });
}

void Tweens::killAll(GameObject& target) {
    if (auto* tweens = target.getComponent<Tweens>()) tweens->running_.clear();
}

size_t Tweens::runningOn(const GameObject& target) {
    auto* tweens = target.getComponent<Tweens>();
    return tweens ? tweens->running_.size() : 0;
}

Tweens::Id Tweens::fade(CanvasGroup& group, float to, float seconds, Options options) {
    return run(
        group.gameObject(), group.alpha, to, seconds,
        [g = Ref<CanvasGroup>(&group)](float v) {
            if (g) g->alpha = v;
        },
        std::move(options));
}

Tweens::Id Tweens::move(RectTransform& rect, Vec2 to, float seconds, Options options) {
    // Read now and not when a delay ends. Tweening the fraction from 0 to 1 lets one curve move
    // both axes.
    Vec2 from = rect.anchoredPosition;
    return run(
        rect.gameObject(), 0, 1, seconds,
        [r = Ref<RectTransform>(&rect), from, to](float t) {
            if (r) r->anchoredPosition = from + (to - from) * t;
        },
        std::move(options));
}

Tweens::Id Tweens::scale(GameObject& target, float to, float seconds, Options options) {
    // Only x is read but all three axes are written, so a scale of (2, 1, 1) turns uniform with
    // the first step.
    float from = target.transform().localScale.x;
    return run(
        target, from, to, seconds,
        [o = Ref<GameObject>(&target)](float v) {
            if (o) o->transform().localScale = Vec3(v, v, v);
        },
        std::move(options));
}

void Tweens::update() {
    Runtime& rt = Runtime::get();
    advance(rt.deltaTime(), false);
    advance(rt.unscaledDeltaTime(), true);
}

void Tweens::advance(float seconds, bool unscaled) {
    // A copy of the shared pointers: callbacks may start or kill tweens, which changes running_,
    // and the entries must stay alive until the loop is done.
    auto current = running_;
    for (auto& r : current) {
        if (r->unscaled != unscaled || r->finished) continue;
        float step = std::isfinite(seconds) ? std::max(0.f, seconds) : 0.f;
        if (r->delay > 0) {
            float used = std::min(r->delay, step);
            r->delay -= used;
            // What the delay does not use still counts: a delay of 0.1 and a step of 0.25 leave
            // 0.15 for elapsed.
            step -= used;
            if (r->delay > 0) continue;
        }
        r->elapsed += step;
        float t = r->seconds > 0 ? std::min(1.f, r->elapsed / r->seconds) : 1.f;
        float eased = r->curve.seek(t, true);
        if (r->apply) r->apply(r->from + (r->to - r->from) * eased);
        if (t >= 1) {
            // Marked and removed before onComplete, because a zero-length tween started there
            // advances the component again at once and must not finish this one twice.
            r->finished = true;
            std::erase(running_, r);
            if (r->onComplete) r->onComplete();
        }
    }
}

}  // namespace engine::ui
