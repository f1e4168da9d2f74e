#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace ui {

// A pop-up that explains one thing: icon, title and text, and a close button; it holds the
// gamepad focus while it is shown.
class UICEOCommonPopupInfo : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> descriptionText;
    engine::Ref<engine::ui::Button> closeButton;

    // Texts already localised.
    void Init(std::shared_ptr<const engine::ui::Sprite> icon, const std::string& title,
              const std::string& description);
    void onClose();
};

}  // namespace ui
