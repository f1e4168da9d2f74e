#pragma once

// The story mode's league news page (WEB_NEWS): a background picture and a fixed number of
// slots, filled with the newest news items.

#include <memory>
#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "ui/framework/locale_text.h"
#include "ui/framework/ui_screen_base.h"

namespace ui {

// One slot: a news item's title, text and icon (the gamer's portrait for player news).
class UIKYNNewsItem : public engine::Component {
  public:
    engine::Ref<TextZanth> newsTitle;
    engine::Ref<TextZanth> newsText;
    engine::Ref<engine::ui::Image> newsIcon;
    DB::Ckyn_news_dataPtr news;
    // Switched on and waiting for its portrait.
    bool isActive = false;

    void Init(const DB::Ckyn_news_dataPtr& item);
    void onDisable() override { isActive = false; }
};

class UIKYNNews : public UIScreenBase {
  public:
    static constexpr int kNewsShown = 7;
    static constexpr int kBackgrounds = 5;

    std::vector<engine::Ref<UIKYNNewsItem>> newsItems;
    std::vector<std::shared_ptr<const engine::ui::Sprite>> backgroundImages;
    engine::Ref<engine::ui::Image> background;

    void FillData() override {}
    void ShowData() override { Init(); }
    void Init();
    // Developer button: a day later, one more news item, the slots filled again.
    void onClickTESTNEXTDAY();

  private:
    void fillSlots(const std::vector<DB::Ckyn_news_dataPtr>& items);
};

}  // namespace ui
