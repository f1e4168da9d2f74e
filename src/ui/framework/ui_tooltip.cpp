#include "ui/framework/ui_tooltip.h"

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
    gameObject().transform().localPosition = {parent->tooltipData.posX, parent->tooltipData.posY,
                                              0};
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
