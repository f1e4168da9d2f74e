// The news pop-up on the league's news of a signing, as the market publishes it.

#include "base/ui/gui_type.h"
#include "data/hub/dao.h"
#include "data/league/news.h"
#include "data/league/news_templates.h"
#include "league/kyn_news_generator.h"
#include "preview/screen_preview.h"
#include "preview/screen_previews.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {
namespace {

void openNewsPopup(ui::GameMode_GUIManager& manager, const layout::ScreenType& type) {
    if (auto signing = DB::DAO::Template_KYN_News->getBynews_type("HIRE"))
        if (auto news = league::KYNNewsGenerator::generateCEONews(signing, gamerToShow()))
            league::KYNNewsGenerator::CEOPendingNewsId = news->id;
    manager.ShowGUI(type.type);
}

const ScreenPreview kNewsPopupPreview{ui::GUIType::CEO_NEWS_POPUP, openNewsPopup};

}  // namespace
}  // namespace vantaro
