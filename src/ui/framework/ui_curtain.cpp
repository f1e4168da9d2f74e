/*
 * Covers the screen during transitions through one shared curtain that static calls reach by a
 * single pointer, set in awake and cleared in onDestroy. Show creates the curtain on demand and
 * counts a request; Hide takes one back and starts a timed hide when the count reaches zero. The
 * animator decides the phase, and update turns that phase into the cover's opacity each frame. A
 * generation number settles the race between a hide still waiting and a Show that arrives
 * meanwhile.
 */
#include "ui/framework/ui_curtain.h"

#include <algorithm>

#include "assets/resource_catalog.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace ui {

namespace {

UICurtain*& liveCurtain() {
    static UICurtain* curtain = nullptr;
    return curtain;
}

}  // namespace

UICurtain* UICurtain::instance() {
    return liveCurtain();
}

void UICurtain::awake() {
    if (liveCurtain() && liveCurtain() != this) {
        // A second curtain removes itself and returns before it can replace the live pointer.
        engine::destroyImmediate(&gameObject());
        return;
    }
    liveCurtain() = this;
    engine::dontDestroyOnLoad(&gameObject());
    myAnimator = engine::Ref<engine::ui::Animator>(
        gameObject().getComponentInChildren<engine::ui::Animator>(true));
    canvas = engine::Ref<engine::ui::Canvas>(gameObject().getComponent<engine::ui::Canvas>());
}

void UICurtain::onDestroy() {
    // The comparison matters for a duplicate: its destruction must not clear the pointer to the
    // curtain that stays.
    if (liveCurtain() == this) liveCurtain() = nullptr;
}

void UICurtain::update() {
    engine::ui::Image* image = cover.get();
    engine::ui::Animator* animator = myAnimator.get();
    if (!image || !animator) return;
    const std::string& state = animator->currentState();
    // Limited to 1 so the opacity stays in range if the time runs past the end. At 0.25 the
    // closing state gives 0.25 and the opening state 0.75; states not tested below give 0, which
    // also lets clicks through.
    float t = std::min(animator->normalizedTime(), 1.0f);
    float alpha = 0;
    if (state == kClosedState)
        alpha = 1;
    else if (state == kClosingState)
        alpha = t;
    else if (state == kOpeningState)
        alpha = 1 - t;
    image->color.a = alpha;
    image->raycastTarget = alpha > 0;
}

// The new copy registers itself in awake; this method does not set the pointer, so callers read
// liveCurtain again afterwards.
void UICurtain::CreateInstance() {
    if (liveCurtain()) return;
    // Headless runs without the screens' layouts have no curtain: transitions then go at once.
    auto* handle = dynamic_cast<assets::TemplateHandle*>(assets::findByPath(kAsset));
    std::shared_ptr<engine::TemplateAsset> asset = handle ? handle->Load() : nullptr;
    if (!asset || asset->isEmpty() || !engine::Runtime::get().hasPrefab(asset->prefab())) {
        engine::Log::warning("No curtain: " + std::string(kAsset) + " is missing");
        return;
    }
    engine::GameObject* copy = asset->instantiate(nullptr);
    if (!copy || !copy->getComponent<UICurtain>())
        engine::Log::error("The curtain cannot be created from " + std::string(kAsset));
}

void UICurtain::Show() {
    CreateInstance();
    UICurtain* curtain = liveCurtain();
    if (!curtain) return;
    ++curtain->openRequests_;
    if (curtain->isShown_) {
        // A request during the hide closes the curtain again and keeps it down until its own
        // Hide.
        if (curtain->hiding_) {
            curtain->hiding_ = false;
            // The waiting hideLater holds the old number, say 1; raising it to 2 makes that
            // routine end without marking the curtain hidden. The Hide trigger is reset so that it
            // cannot still fire after Show.
            ++curtain->hideGeneration_;
            if (curtain->myAnimator) {
                curtain->myAnimator->resetTrigger("Hide");
                curtain->myAnimator->setTrigger("Show");
            }
        }
        return;
    }
    curtain->gameObject().setActive(true);
    curtain->isShown_ = true;
    // The canvas is drawn as an overlay: the camera-less canvas needs no camera here.
    if (curtain->myAnimator) curtain->myAnimator->setTrigger("Show");
}

void UICurtain::Show(OnCourtainClosed callback) {
    CreateInstance();
    UICurtain* curtain = liveCurtain();
    if (!curtain) {
        // Without a curtain there is nothing to wait for, so the callback runs at once and the
        // transition goes on.
        if (callback) callback();
        return;
    }
    curtain->startRoutine(curtain->showAndWait(std::move(callback)));
}

engine::Routine UICurtain::showAndWait(OnCourtainClosed callback) {
    Show();
    co_await engine::nextFrame();
    double start = engine::Time::timeSinceLevelLoad();
    std::string state = myAnimator ? myAnimator->currentState() : std::string();
    // Ends on the closed state or after the time limit. Without an animator the state stays empty
    // and never matches, so the callback comes only when the limit has passed.
    while (engine::Time::timeSinceLevelLoad() < start + kCloseWaitSeconds &&
           state != kClosedState) {
        state = myAnimator ? myAnimator->currentState() : std::string();
        co_await engine::nextFrame();
    }
    if (callback) callback();
}

// After two Shows the first Hide lowers the count from 2 to 1 and returns; the second reaches 0
// and starts the hide.
void UICurtain::Hide() {
    // Hiding makes no curtain: without one nothing is shown.
    UICurtain* curtain = liveCurtain();
    if (!curtain || !curtain->isShown_) return;
    // The count drops at once, so a Show during the hide is matched by its own Hide.
    if (curtain->openRequests_ > 0 && --curtain->openRequests_ > 0) return;
    if (curtain->hiding_) return;
    curtain->startRoutine(curtain->hideLater());
}

// isShown_ stays true during the wait, so IsOpen still reports an open curtain and a Show in that
// time takes the interrupting branch.
engine::Routine UICurtain::hideLater() {
    int generation = ++hideGeneration_;
    hiding_ = true;
    if (myAnimator) myAnimator->setTrigger("Hide");
    co_await engine::seconds(kHideSeconds);
    if (generation != hideGeneration_) co_return;
    hiding_ = false;
    isShown_ = false;
}

// Adds one request and takes it back, so a curtain held by another user stays down.
void UICurtain::ShowAuto() {
    Show();
    Hide();
}

bool UICurtain::IsOpen() {
    return liveCurtain() && liveCurtain()->isShown_;
}

void UICurtain::resetForTesting() {
    liveCurtain() = nullptr;
}

}  // namespace ui
