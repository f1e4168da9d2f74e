#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/locale_text.h"

namespace ui {

// What a tooltip shows and where its panel sits.
struct TooltipData {
    float posX = 0;
    float posY = 0;
    std::string titleKeyString;
    std::string descriptionKeyString;
    std::shared_ptr<const engine::ui::Sprite> titleImageSprite;
    std::shared_ptr<const engine::ui::Sprite> descriptionImageSprite;
};

// The tooltip of a widget: its data and the panel shown or hidden by `activate`. The pointer
// resting on the widget for `delayTime` real seconds shows the panel filled with the data;
// leaving it hides the panel.
class UIAddTooltip : public engine::Component,
                     public engine::ui::PointerEnterHandler,
                     public engine::ui::PointerExitHandler {
  public:
    TooltipData tooltipData;
    float tIn = 0;
    float delayTime = 0.5f;
    bool activate = false;
    engine::Ref<engine::GameObject> parentObject;
    engine::Ref<engine::GameObject> tooltipObject;

    void UpdateTooltip();
    void onPointerEnter(engine::ui::PointerEventData& data) override;
    void onPointerExit(engine::ui::PointerEventData& data) override;
    void onDisable() override;

  private:
    engine::Routine showAfterDelay();
    engine::RoutineHandle pending_;
};

// The tooltip panel: shows the data of its owner.
class UITooltip : public engine::Component {
  public:
    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::Ref<UIAddTooltip> parent;
    engine::Ref<TextZanth> titleText;
    engine::Ref<TextZanth> descriptionText;
    engine::Ref<engine::ui::Image> titleImage;
    engine::Ref<engine::ui::Image> descriptionImage;

    void Initialize(UIAddTooltip& owner);
    void DefaultUI();
    void TooltipPosition();
    void FillData();
};

}  // namespace ui
