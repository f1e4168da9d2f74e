/*
 * Lights up a world object through the highlighters on its renderers. Pointer events, pulses and
 * forcing only change flags and timers; lateUpdate reads them each frame, gets a colour from
 * FrameColor and switches the highlighters. RefreshRenderers has to collect the highlighters
 * before any of this can show. OutlineObject_Fixed is a plainer variant with one colour and no
 * pulse or passive outline.
 */
#include "base/view/outline_object.h"

#include <algorithm>
#include <cmath>

#include "base/house/game_prop_base.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/world/highlighter.h"
#include "engine/world/mesh_renderer.h"

namespace view {

namespace {

OutlineWorldPort& world() {
    return base::port<OutlineWorldPort>();
}

bool ignoredRenderer(const engine::Renderer* renderer,
                     const std::vector<engine::Ref<engine::Renderer>>& ignored) {
    return std::any_of(ignored.begin(), ignored.end(),
                       [renderer](const auto& other) { return other.get() == renderer; });
}

}  // namespace

// Appends to both lists, so the callers clear them first. An ignored renderer enters neither list.
void collectHighlighters(engine::Transform& root,
                         const std::vector<engine::Ref<engine::Renderer>>& ignored,
                         std::vector<engine::Ref<engine::Renderer>>& renderers,
                         std::vector<engine::Ref<engine::Highlighter>>& highlighters) {
    for (engine::Renderer* renderer :
         root.gameObject().getComponentsInChildren<engine::Renderer>(true)) {
        if (ignoredRenderer(renderer, ignored)) continue;
        renderers.emplace_back(renderer);
        engine::GameObject& object = renderer->gameObject();
        // Effects are recorded as renderers but get no highlighter.
        if (object.compareTag("VFX")) continue;
        auto* highlighter = object.getComponent<engine::Highlighter>();
        if (!highlighter) {
            // Only a highlighter created here gets these settings; one already on the object keeps
            // its own.
            highlighter = object.addComponent<engine::Highlighter>();
            highlighter->occluder = false;
            highlighter->seeThrough = true;
        }
        // Several renderers on one object share its highlighter, which must be listed once.
        bool known = std::any_of(highlighters.begin(), highlighters.end(),
                                 [highlighter](const auto& h) { return h.get() == highlighter; });
        if (!known) highlighters.emplace_back(highlighter);
    }
}

void OutlineObject::onEnable() {
    if (!parentProp) parentProp = gameObject().getComponentInParent<house::GamePropBase>();
    // An existing base transform is kept, so enabling again neither undoes an override nor
    // collects again.
    if (!baseWorkTransform) OverrideBaseWorkTransform(&transform());
    if (world().registerOutline(*this) && world().objectsLoaded()) Init();
}

void OutlineObject::Init() {
    isChangingHardware = false;
    if (!parentProp) parentProp = gameObject().getComponentInParent<house::GamePropBase>();
    if (!baseWorkTransform) OverrideBaseWorkTransform(&transform());
}

void OutlineObject::OverrideBaseWorkTransform(engine::Transform* newTrans) {
    baseWorkTransform = newTrans;
    RefreshRenderers();
}

void OutlineObject::RefreshRenderers() {
    isOutlined = false;
    syncForced();
    renderers.clear();
    highlighters.clear();
    // A null base falls back to the object's own transform. With outlineBrothersToo the search
    // starts one level up, which takes in the siblings; a root without a parent stays where it is.
    engine::Transform* root = baseWorkTransform ? baseWorkTransform : &transform();
    if (outlineBrothersToo && root->parent()) root = root->parent();
    collectHighlighters(*root, ignoreRenderers, renderers, highlighters);
}

void OutlineObject::SetHighlighters(const std::vector<engine::Ref<engine::Highlighter>>& hs) {
    // The given list lasts until the next RefreshRenderers, which collects afresh.
    highlighters = hs;
    for (const auto& h : highlighters)
        if (engine::Highlighter* highlighter = h.get()) highlighter->setEnabled(true);
}

bool OutlineObject::CameraLocked() const {
    // Counts as unlocked during a hardware change or without a camera manager, which is tested
    // before its lock is asked for.
    if (isChangingHardware || !world().hasCameraManager()) return false;
    return world().cameraManagerLocked();
}

void OutlineObject::OnPointerEnter() {
    // Recorded before the checks, because FrameColor needs to know about the pointer even when the
    // outline is refused.
    isMouseIn = true;
    if (!world().activeCamera() || world().gamepadControlled()) return;
    if (parentProp && !parentProp->IsInteractable()) return;
    SetOutline();
}

void OutlineObject::OnPointerOver() {
    // Tries again after a refused enter, for example once the camera is unlocked.
    if (!isOutlined) OnPointerEnter();
}

void OutlineObject::OnPointerExit() {
    isMouseIn = false;
    if (!forcingOutline) DisableOutline();
}

void OutlineObject::SetOutline() {
    // People waiting outside lift the lock for outlines only; OnClicked has no such exception.
    if (CameraLocked() && !world().peopleWaitingOutside()) return;
    isOutlined = true;
    syncForced();
    if (parentProp) parentProp->OnSetOutline();
}

void OutlineObject::DisableOutline() {
    isOutlined = false;
    syncForced();
    if (parentProp) parentProp->OnDisableOutline();
}

void OutlineObject::OnClicked(engine::Vec3 pointerPosition) {
    if (CameraLocked()) return;
    auto* prop = gameObject().getComponentInParent<house::GamePropBase>();
    if (!prop) return;
    prop->OnClicked(getComponent<engine::Collider>(), prop->transform().position(),
                    pointerPosition);
}

void OutlineObject::SetOutlinePulse(float duration) {
    // Both are set to the full duration so that the fade starts at alpha 1.
    outlinePulseTime = outlinePulseTime_Initial = duration;
    SetOutline();
    // SetOutline returns before its own sync when the camera is locked, so the sync is repeated
    // here.
    syncForced();
}

void OutlineObject::forceOutline() {
    forcingOutline = true;
    syncForced();
}

void OutlineObject::stopForcingOutline() {
    forcingOutline = false;
    syncForced();
}

// Forcing comes before a pulse, and a pulse before the passive colour; the pointer overrides all
// three with the full outline colour. A pulse does not count down while forced or hovered.
engine::Color OutlineObject::FrameColor(float timeSinceStart, float frameTime, bool& pulseEnded) {
    pulseEnded = false;
    if (forcingOutline && !isMouseIn) {
        // A slow, faint glow: the alpha swings between 0 and 1/40 (0.025), peaking at about 3.14
        // seconds and repeating every 6.28.
        float s = std::sin(0.5f * timeSinceStart);
        return {colorOutline.r, colorOutline.g, colorOutline.b, s * s / 40};
    }
    if (outlinePulseTime > 0 && !isMouseIn) {
        float alpha =
            outlinePulseTime_Initial > 0 ? outlinePulseTime / outlinePulseTime_Initial : 0;
        engine::Color color{colorOutline.r, colorOutline.g, colorOutline.b, alpha};
        // Subtracted after the colour is made: a pulse of 1 second at 0.5 seconds a frame shows
        // alpha 1, then 0.5, and ends on that second frame.
        outlinePulseTime -= frameTime;
        if (outlinePulseTime <= 0) {
            outlinePulseTime = 0;
            pulseEnded = true;
            syncForced();
        }
        return color;
    }
    if (!passiveOutline.active || isMouseIn) return colorOutline;
    return passiveOutline.color;
}

void OutlineObject::switchHighlighters(bool on, engine::Color color) {
    for (const auto& h : highlighters) {
        engine::Highlighter* highlighter = h.get();
        if (!highlighter) continue;
        highlighter->occluder = on;
        if (on)
            highlighter->ConstantOn(color);
        else
            highlighter->Off();
    }
}

void OutlineObject::lateUpdate() {
    if (!isOutlined && !passiveOutline.active) {
        switchHighlighters(false, {});
        return;
    }
    bool pulseEnded = false;
    engine::Color color =
        FrameColor(static_cast<float>(engine::Time::time()), engine::Time::deltaTime(), pulseEnded);
    switchHighlighters(true, color);
    // Comes after the switch so that the pulse's last colour is still applied; the next lateUpdate
    // acts on the cleared flag.
    if (pulseEnded) DisableOutline();
}

// Starts at its own transform, without a base override or siblings, and leaves isOutlined as it
// was.
void OutlineObject_Fixed::RefreshRenderers() {
    renderers.clear();
    highlighters.clear();
    collectHighlighters(transform(), ignoreRenderers, renderers, highlighters);
}

void OutlineObject_Fixed::SetHighlighters(const std::vector<engine::Ref<engine::Highlighter>>& hs) {
    highlighters = hs;
    for (const auto& h : highlighters)
        if (engine::Highlighter* highlighter = h.get()) highlighter->setEnabled(true);
}

void OutlineObject_Fixed::lateUpdate() {
    for (const auto& h : highlighters) {
        engine::Highlighter* highlighter = h.get();
        // A reference may have lost its highlighter since it was collected.
        if (!highlighter) continue;
        highlighter->occluder = isOutlined;
        if (isOutlined)
            highlighter->ConstantOn(colorOutline);
        else
            highlighter->Off();
    }
}

}  // namespace view
