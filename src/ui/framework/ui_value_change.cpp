/*
 * Shows value changes as short-lived numbers over a widget and reuses the pop-up objects through
 * valueChangePool_. ShowValueChange drops empty requests and starts the routine. The routine takes
 * a pooled object or instantiates the prefab, has Init place and fill it, waits
 * kValueChangeSeconds, then hides it and puts it back in the pool.
 */
#include "ui/framework/ui_value_change.h"

#include "core/localization/locale_manager.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace ui {

using core::LocaleManager;

void UIValueChangeEffect::Init(GameMode_GUIManager::ValueChangetype changeType,
                               engine::Transform& parentPositioner, float amount) {
    gameObject().transform().setParent(&parentPositioner, false);
    float n = amount;
    // Zero decimals are asked for below, so small changes are widened first: 0.3 becomes 1 and
    // -0.3 becomes -1, while 2.5 stays as it is.
    if (n > 0 && n < 1) n = 1;
    if (n < 0 && n > -1) n = -1;
    if (engine::ui::Text* text = numberText.get()) {
        text->setText(changeType == GameMode_GUIManager::ValueChangetype::HUDMoney
                          ? LocaleManager::formatMoney(n, 0)
                          : LocaleManager::formatNumber(n, 0));
        text->color = n > 0 ? up_color : down_color;
    }
    gameObject().setActive(true);
}

void GameMode_GUIManager::ShowValueChange(ValueChangetype changeType,
                                          engine::Transform* parentPositioner, float amount) {
    if (amount == 0 || !parentPositioner) return;
    startRoutine(cShowValueChange(
        changeType, engine::Ref<engine::GameObject>(&parentPositioner->gameObject()), amount));
}

engine::Routine GameMode_GUIManager::cShowValueChange(ValueChangetype changeType,
                                                      engine::Ref<engine::GameObject> positioner,
                                                      float amount) {
    engine::GameObject* effectObject = nullptr;
    // A pooled object may have been destroyed meanwhile, so dead references are popped and dropped
    // until a live one turns up or the pool is empty.
    while (!valueChangePool_.empty() && !effectObject) {
        effectObject = valueChangePool_.back().get();
        valueChangePool_.pop_back();
    }
    engine::Runtime& runtime = engine::Runtime::get();
    if (!effectObject && runtime.hasPrefab(UIValueChangeEffect::kAsset))
        effectObject = runtime.instantiate(UIValueChangeEffect::kAsset);
    auto* effect = effectObject ? effectObject->getComponent<UIValueChangeEffect>() : nullptr;
    if (!effect || !positioner) {
        engine::Log::warning("No value-change pop-up to show");
        co_return;
    }
    effectObject->transform().setPosition(positioner->transform().position());
    effect->Init(changeType, positioner->transform(), amount);
    // The wait may outlive the object, so a reference is held across it and tested afterwards
    // instead of the raw pointer.
    engine::Ref<engine::GameObject> shown(effectObject);
    co_await engine::seconds(kValueChangeSeconds);
    if (!shown) co_return;
    shown->setActive(false);
    // Moved back under the manager, so the resting object no longer hangs under the widget it was
    // shown on.
    shown->transform().setParent(&gameObject().transform(), false);
    valueChangePool_.push_back(shown);
}

}  // namespace ui
