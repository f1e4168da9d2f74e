#include "ui/framework/ui_tooltip.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace ui {

void UIAddTooltip::UpdateTooltip() {
    engine::GameObject* panel = tooltipObject.get();
    if (panel && panel->activeSelf() != activate) panel->setActive(activate);
}

void UIAddTooltip::onPointerEnter(engine::ui::PointerEventData&) {
    stopRoutine(pending_);
    pending_ = startRoutine(showAfterDelay());
}

void UIAddTooltip::onPointerExit(engine::ui::PointerEventData&) {
    stopRoutine(pending_);
    activate = false;
    UpdateTooltip();
}

void UIAddTooltip::onDisable() {
    activate = false;
    UpdateTooltip();
}

engine::Routine UIAddTooltip::showAfterDelay() {
    co_await engine::realSeconds(delayTime);
    engine::GameObject* panel = tooltipObject.get();
    if (!panel) co_return;
    if (auto* tooltip = panel->getComponentInChildren<UITooltip>(true)) tooltip->Initialize(*this);
    activate = true;
    UpdateTooltip();
}

void UITooltip::Initialize(UIAddTooltip& owner) {
    parent = engine::Ref<UIAddTooltip>(&owner);
    rectTransform =
        engine::Ref<engine::ui::RectTransform>(&engine::ui::rectTransformOf(gameObject()));
    DefaultUI();
    TooltipPosition();
    FillData();
}

void UITooltip::DefaultUI() {
    if (titleImage) titleImage->gameObject().setActive(false);
    if (descriptionImage) descriptionImage->gameObject().setActive(false);
}

void UITooltip::TooltipPosition() {
    if (!parent) return;
    engine::ui::RectTransform& rect = engine::ui::rectTransformOf(gameObject());
    // The panel sits beside the widget it is put in, toward the middle of the screen: right of
    // it in the left half, left of it in the right half; level with its top in the upper half
    // and with its bottom in the lower. (posX, posY) is its offset from that corner.
    const engine::Transform* holder = gameObject().transform().parent();
    engine::ui::Rect beside = holder ? engine::ui::worldRectOf(holder->gameObject())
                                     : engine::ui::worldRectOf(gameObject());
    engine::ui::Vec2 screen = engine::ui::Screen::size();
    if (auto* canvas = gameObject().getComponentInParent<engine::ui::Canvas>()) {
        engine::ui::Rect root = canvas->rootCanvas()->rootRect();
        screen = {root.x + root.width, root.y + root.height};
    }
    const bool toRight = beside.x + beside.width / 2 <= screen.x / 2;
    const bool downward = beside.y + beside.height / 2 <= screen.y / 2;
    const TooltipData& data = parent->tooltipData;
    rect.anchorMin = rect.anchorMax = {toRight ? 1.f : 0.f, downward ? 0.f : 1.f};
    rect.pivot = {toRight ? 0.f : 1.f, downward ? 0.f : 1.f};
    rect.anchoredPosition = {toRight ? data.posX : -data.posX, downward ? data.posY : -data.posY};
    // The panel fits its height to its text at its current width: give it its width before
    // the first fit, so that a wrapped description is measured as it is drawn.
    auto* element = gameObject().getComponent<engine::ui::LayoutElement>();
    if (element && element->preferredWidth > 0) rect.sizeDelta.x = element->preferredWidth;
}

void UITooltip::FillData() {
    if (!parent) return;
    const TooltipData& data = parent->tooltipData;
    if (titleText) titleText->SetKeyLabel(data.titleKeyString);
    if (descriptionText) descriptionText->SetKeyLabel(data.descriptionKeyString);
    if (titleImage) titleImage->sprite = data.titleImageSprite;
    if (descriptionImage) descriptionImage->sprite = data.descriptionImageSprite;
}

}  // namespace ui
