#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace ui {

// One news item: picture (the gamer's portrait for gamer news), title and text, tinted box.
class UICEOCommonNewsBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> newsImage;
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Text> descriptionText;

    // From a fill until the box is disabled; a portrait arriving meanwhile is dropped.
    bool isActive = false;

    // Both texts already localised.
    void Init(const std::string& title_localized, const std::string& text_localized);
    // Nothing for no row.
    void Init(const DB::Ckyn_news_dataPtr& news, engine::Color colorList);
    void SetPhoto(std::shared_ptr<const engine::ui::Sprite> sp);
    void onDisable() override;
};

}  // namespace ui
