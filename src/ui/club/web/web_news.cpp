/*
 * Fills the web's news page and the pop-up for one pending news item. The page loads the latest
 * items, sorts them by date with the newest in front, and gives that one to the large box and the
 * rest to small boxes, which are built once and refilled on later calls. The pop-up takes its item
 * id from the news generator and clears it once the item has been shown.
 */
#include "ui/club/web/web_news.h"

#include <algorithm>

#include "data/hub/dao.h"
#include "data/league/news.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "input/input_event_manager.h"
#include "league/kyn_news_generator.h"
#include "ui/club/web/web_competitions.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widgets/news_box.h"

namespace ui {

// --- News page ---

void UICEOWebNews::Init() {
    news = league::KYNNewsGenerator::getLastNews(MAX_NEWS);
    if (!boxesMade_) {
        boxesMade_ = true;
        if (engine::GameObject* container = parentNews.get()) {
            if (!container->transform().children().empty()) {
                // Has to go before the boxes are added: it is found by position, and afterwards
                // the first child could be a real box.
                engine::GameObject& placeholder =
                    container->transform().children().front()->gameObject();
                placeholder.setActive(false);
                engine::destroy(&placeholder);
            }
            // One box fewer than items, because the front item goes to mainNews: 8 items make 7
            // boxes.
            for (int i = 0; i + 1 < static_cast<int>(news.size()) && i < MAX_NEWS; ++i) {
                engine::GameObject* copy = newsBoxTemplate.instantiate(container->transform());
                auto* box = copy ? copy->getComponentInChildren<UICEOCommonNewsBox>(true) : nullptr;
                if (!box) break;
                newsBoxes.emplace_back(box);
            }
        }
    }
    std::stable_sort(news.begin(), news.end(),
                     [](const auto& a, const auto& b) { return a && b && a->date > b->date; });
    if (!news.empty() && mainNews) mainNews->Init(news.front(), kNewestColor);
    // Box k shows item k + 1, so box 0 gets news[1] in the first colour and box 1 gets news[2] in
    // the second.
    for (size_t k = 0; k + 1 < news.size() && k < newsBoxes.size(); ++k)
        if (newsBoxes[k])
            newsBoxes[k]->Init(news[k + 1], k % 2 == 0 ? kWebFirstRowColor : kWebSecondRowColor);
    if (!input::InputEventManager::IsGamePadControlled() || newsBoxes.empty() || !newsBoxes[0])
        return;
    GameMode_GUIManager* manager = UI::Get();
    engine::GameObject* first = &newsBoxes[0]->gameObject();
    if (auto* selectable = first->getComponentInChildren<engine::ui::Selectable>(true))
        first = &selectable->gameObject();
    if (manager && manager->GetFocus() != first) manager->SetFocus(first);
}

// --- Pop-up ---

void UICEONewsPopup::Open() {
    if (ConsoleUIManager* console = ConsoleUIManager::Instance())
        console->ActivateConsoleUI(&gameObject());
    UIScreenBase::Open();
}

void UICEONewsPopup::ShowData() {
    // A reference, so the reset at the end of this method clears the generator's own id.
    int& pending = league::KYNNewsGenerator::CEOPendingNewsId;
    if (auto item = DB::DAO::kyn_news_data->getByid(pending); item && newsBox) {
        // The pop-up's white tints nothing: the box keeps the colour its layout gives it, where a
        // plain white fill would put its light texts on white.
        const auto* own = newsBox->gameObject().getComponent<engine::ui::Image>();
        newsBox->Init(item, own ? own->color : kBoxColor);
    }
    if (engine::ui::Button* button = showWebButton.get()) {
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICEONewsPopup::onClickShowWeb);
    }
    pending = 0;
}

void UICEONewsPopup::onClickShowWeb() {
    CloseScreen();
}

void UICEONewsPopup::CloseScreen(bool raiseCloseEvent) {
    // Deactivates only while this pop-up is the current console UI, so another screen that has
    // taken over stays active.
    if (ConsoleUIManager* console = ConsoleUIManager::existing();
        console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
    UIScreenBase::CloseScreen(raiseCloseEvent);
}

}  // namespace ui
