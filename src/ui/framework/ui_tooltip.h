#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/locale_text.h"

// What a tooltip shows and where its panel sits.
struct TooltipData {
    float posX = 0;
    float posY = 0;
    std::string titleKeyString;
    std::string descriptionKeyString;
    std::shared_ptr<const engine::ui::Sprite> titleImageSprite;
    std::shared_ptr<const engine::ui::Sprite> descriptionImageSprite;
};

// The tooltip of a widget: its data and the panel shown or hidden by `activate`.
class UIAddTooltip : public engine::Component {
  public:
    TooltipData tooltipData;
    float tIn = 0;
    float delayTime = 0.5f;
    bool activate = false;
    engine::Ref<engine::GameObject> parentObject;
    engine::Ref<engine::GameObject> tooltipObject;

    void UpdateTooltip();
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
