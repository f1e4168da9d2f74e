/*
 * Fills the news page's slots with items sorted newest first and picks the background picture.
 * Showing the page runs Init, which fetches the latest items; the developer button adds an item
 * and refills from the whole table. Both paths end in fillSlots, where each slot draws its own
 * item. Player news gets its icon through a callback, other news directly from a resource path.
 */
#include "ui/story/ui_kyn_news.h"

#include <algorithm>

#include "characters/photocall.h"
#include "core/time/schedule_manager.h"
#include "data/hub/dao.h"
#include "data/league/news.h"
#include "league/kyn_news_generator.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widget_setters.h"

namespace ui {

namespace {

// Items with equal dates keep their order, and null items sink to the end: a null never sorts
// before anything, which keeps the ordering valid for the sort.
void newestFirst(std::vector<DB::Ckyn_news_dataPtr>& items) {
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return a && b ? a->date > b->date : static_cast<bool>(a);
    });
}

}  // namespace

void UIKYNNewsItem::Init(const DB::Ckyn_news_dataPtr& item) {
    isActive = true;
    // A null item is stored too, but the slot's texts and icon stay as they were.
    news = item;
    if (!item) return;
    // The texts were localised when the item was made; club names in them are typed by players.
    setPlainText(newsTitle.get(), item->title_localized.str());
    setPlainText(newsText.get(), item->text_localized.str());
    if (item->news_type.str() == enumName(DB::NewsType::PLAYER)) {
        characters::Photocall::GetPhoto(
            item->id_gamer,
            [self = engine::Ref<UIKYNNewsItem>(this)](
                std::shared_ptr<const engine::ui::Sprite> portrait) {
                UIKYNNewsItem* slot = self.get();
                // The slot may be gone or disabled by the time the portrait arrives; onDisable
                // clears the flag.
                if (!slot || !slot->isActive) return;
                if (engine::ui::Image* icon = slot->newsIcon.get())
                    icon->sprite = std::move(portrait);
            },
            false, false, characters::PhotocallPoseTypes::IDLE);
    } else if (engine::ui::Image* icon = newsIcon.get()) {
        icon->sprite = resourceSprite(item->url_icon.str());
    }
}

void UIKYNNews::Init() {
    std::vector<DB::Ckyn_news_dataPtr> items = league::KYNNewsGenerator::getLastNews(kNewsShown);
    // With no news the page keeps its present background and slots.
    if (items.empty()) return;
    if (engine::ui::Image* picture = background.get(); picture && items.front()) {
        // Taken before the sort, so the generator's first item decides, not necessarily the
        // newest. Id 12 gives 12 % 5 = 2, the third picture.
        const int index = items.front()->id % kBackgrounds;
        // A negative id leaves a negative remainder, -3 % 5 = -3, and the list may hold fewer
        // pictures; either way the background stays unchanged.
        if (index >= 0 && index < static_cast<int>(backgroundImages.size()))
            picture->sprite = backgroundImages[index];
    }
    newestFirst(items);
    fillSlots(items);
}

void UIKYNNews::onClickTESTNEXTDAY() {
    if (core::ScheduleManager* schedule = core::ScheduleManager::Instance.get())
        schedule->CheatFunction_AdvanceHours(24);
    league::KYNNewsGenerator::generateRandomNews(1);
    // The table's own shared list is sorted, as the generator's readers expect.
    auto all = DB::DAO::kyn_news_data->fill();
    newestFirst(*all);
    fillSlots(*all);
}

void UIKYNNews::fillSlots(const std::vector<DB::Ckyn_news_dataPtr>& items) {
    // Items beyond the last slot are dropped, the oldest first; with fewer items than slots, the
    // remaining slots aren't touched.
    const size_t count = std::min(items.size(), newsItems.size());
    for (size_t i = 0; i < count; ++i)
        if (UIKYNNewsItem* slot = newsItems[i].get()) slot->Init(items[i]);
}

}  // namespace ui
