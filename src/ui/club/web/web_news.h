#pragma once

// The web's news page (the newest item large, the others in boxes) and the pop-up that shows
// the pending club news item once.

#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/ui/widget_template.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace ui {

class UICEOCommonNewsBox;

class UICEOWebNews : public engine::Component {
  public:
    static constexpr engine::Color kNewestColor{27 / 255.0f, 40 / 255.0f, 56 / 255.0f, 1};

    engine::Ref<UICEOCommonNewsBox> mainNews;
    engine::Ref<engine::GameObject> parentNews;
    int MAX_NEWS = 8;
    std::vector<DB::Ckyn_news_dataPtr> news;
    std::vector<engine::Ref<UICEOCommonNewsBox>> newsBoxes;
    // The look of a box.
    engine::ui::WidgetTemplate newsBoxTemplate;

    void Init();

  private:
    bool boxesMade_ = false;
};

class UICEONewsPopup : public UIScreenBase {
  public:
    static constexpr engine::Color kBoxColor{1, 1, 1, 1};

    engine::Ref<UICEOCommonNewsBox> newsBox;
    engine::Ref<engine::ui::Button> showWebButton;

    void Open() override;
    void FillData() override {}
    void ShowData() override;
    void CloseScreen() override { CloseScreen(true); }
    void CloseScreen(bool raiseCloseEvent) override;
    // Only closes the pop-up.
    void onClickShowWeb();
};

}  // namespace ui
