/*
 * Keeps a locked control answering: attention changes and presses on the disabled control arrive
 * as events, and the reason key decides what they show. lock() and unlock() set that key, flag the
 * control through explainsWhenDisabled and dim or restore its caption, then refresh() settles
 * whether the panel is up. Presses go to tell(), which opens the panel without asking for
 * attention. The events are hooked up once and stay hooked while the component is disabled, until
 * it is destroyed.
 */
#include "ui/framework/locked_reason.h"

#include "core/localization/locale_manager.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ui {

namespace {

// How much of its caption a locked control still shows.
constexpr float kDimmedCaption = 0.4f;
// The gap between the control and the panel.
constexpr float kGap = 8;

}  // namespace

// A control assigned beforehand is kept; otherwise the selectable on the same object is used.
void LockedReason::awake() {
    if (!control)
        control = engine::Ref<engine::ui::Selectable>(
            gameObject().getComponent<engine::ui::Selectable>());
}

void LockedReason::onEnable() {
    listen(true);
    refresh();
}

void LockedReason::onDisable() {
    if (panel) panel->setActive(false);
}

void LockedReason::onDestroy() {
    listen(false);
}

// Adding and removing are paired by listening_, so repeated calls never register twice. Without a
// control nothing happens and the flag is unchanged, which lets a later lock() or unlock() hook up
// a control assigned after onEnable().
void LockedReason::listen(bool on) {
    engine::ui::Selectable* target = control.get();
    if (!target || on == listening_) return;
    listening_ = on;
    auto* button = dynamic_cast<engine::ui::Button*>(target);
    if (on) {
        target->onAttentionChanged.addListener(this, &LockedReason::refresh);
        if (button) button->onPressedWhileDisabled.addListener(this, &LockedReason::answerPress);
    } else {
        target->onAttentionChanged.removeListener(this, &LockedReason::refresh);
        if (button) button->onPressedWhileDisabled.removeListener(this, &LockedReason::answerPress);
    }
}

// An empty key still disables the control and dims the caption, but locked() is then false and the
// panel stays hidden.
void LockedReason::lock(const std::string& reasonKey) {
    if (isActiveAndEnabled()) listen(true);
    reasonKey_ = reasonKey;
    if (engine::ui::Selectable* target = control.get()) {
        target->explainsWhenDisabled = !reasonKey_.empty();
        target->setInteractable(false);
    }
    dimCaption(true);
    refresh();
}

void LockedReason::unlock() {
    if (isActiveAndEnabled()) listen(true);
    reasonKey_.clear();
    if (engine::ui::Selectable* target = control.get()) target->explainsWhenDisabled = false;
    dimCaption(false);
    refresh();
}

bool LockedReason::showing() const {
    return panel && panel->activeInHierarchy();
}

void LockedReason::tell(const std::string& reasonKey) {
    if (reasonKey.empty()) return;
    const std::string name = control ? control->gameObject().name() : gameObject().name();
    // Logged before the panel is checked, so a reason is recorded even where it cannot be shown.
    engine::Log::info("Locked: " + name + ": " + core::LocaleManager::getLiteral(reasonKey));
    if (!panel || !gameObject().activeInHierarchy()) return;
    if (reasonText) reasonText->SetKeyLabel(reasonKey);
    place();
    // The next refresh() hides it again unless the control is locked, disabled and attended, in
    // which case the text goes back to reasonKey_.
    panel->setActive(true);
}

void LockedReason::refresh() {
    engine::ui::Selectable* target = control.get();
    const bool attended = target && (target->isHighlighted() || target->isSelected());
    const bool shown = locked() && target && !target->interactable() && attended &&
                       gameObject().activeInHierarchy();
    if (!panel) return;
    if (shown) {
        if (reasonText) reasonText->SetKeyLabel(reasonKey_);
        place();
    }
    if (panel->activeSelf() != shown) panel->setActive(shown);
}

void LockedReason::dimCaption(bool dim) {
    engine::ui::Selectable* target = control.get();
    if (!target) return;
    for (engine::ui::Text* text :
         target->gameObject().getComponentsInChildren<engine::ui::Text>(true)) {
        // The panel may sit inside the control; its own text must not be dimmed with the caption.
        if (panel && text->transform().isChildOf(panel->transform())) continue;
        text->stateTint = dim ? engine::Color{1, 1, 1, kDimmedCaption} : engine::Color::white();
    }
}

void LockedReason::place() {
    if (!panel) return;
    engine::ui::RectTransform& rect = engine::ui::rectTransformOf(*panel);
    // Toward the middle of the screen: over the control in the lower half and under it in the
    // upper, its left edge with the control's in the left half and its right edge in the right.
    engine::ui::Rect beside = engine::ui::worldRectOf(gameObject());
    engine::ui::Vec2 screen = engine::ui::Screen::size();
    if (auto* canvas = gameObject().getComponentInParent<engine::ui::Canvas>()) {
        engine::ui::Rect root = canvas->rootCanvas()->rootRect();
        screen = {root.x + root.width, root.y + root.height};
    }
    // On a 1920 by 1080 screen, a control centred at (300, 200) makes both true: anchor (0, 1),
    // pivot (0, 0) and offset 8, so the panel's bottom left corner lies 8 above the control's top
    // left.
    const bool fromLeft = beside.x + beside.width / 2 <= screen.x / 2;
    const bool below = beside.y + beside.height / 2 <= screen.y / 2;
    rect.anchorMin = rect.anchorMax = {fromLeft ? 0.f : 1.f, below ? 1.f : 0.f};
    rect.pivot = {fromLeft ? 0.f : 1.f, below ? 0.f : 1.f};
    rect.anchoredPosition = {0, below ? kGap : -kGap};
    // The panel fits its height to its wrapped text at its own width.
    auto* element = panel->getComponent<engine::ui::LayoutElement>();
    // Both anchors coincide, so sizeDelta.x is the width itself.
    if (element && element->preferredWidth > 0) rect.sizeDelta.x = element->preferredWidth;
}

void setUsable(engine::ui::Selectable* control, bool usable, const std::string& reasonKey) {
    if (!control) return;
    LockedReason* reason = control->gameObject().getComponent<LockedReason>();
    if (usable) {
        if (reason) reason->unlock();
        // unlock() does not enable the control, so that is done here.
        control->setInteractable(true);
        return;
    }
    if (reason)
        reason->lock(reasonKey);
    else
        control->setInteractable(false);
}

}  // namespace ui
