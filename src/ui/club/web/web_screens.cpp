/*
 * Builds the screen entries of the club's web and its news popup, pairing each screen class with
 * its asset path, title key and layout function.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/web/ui_ceo_web.h"
#include "ui/club/web/web_layouts.h"
#include "ui/club/web/web_news.h"
#include "ui/club/web/web_requests.h"

namespace layout {

namespace {

using L = ui::UIScreenBase::ESortingLayer;
using ui::GUIType;

}  // namespace

// Of the two entries this one carries addWebRequests, although the handler it adds opens a league
// in UICEOWeb; web() itself sets no requests.
ScreenType screens::newsPopup() {
    return {.type = GUIType::CEO_NEWS_POPUP,
            .assetPath = "CEOMode/UICEONewsPopup/GUI_CEO_News_Popup",
            .titleKey = "_ui_title_news",
            .layer = L::GUI_Popups,
            .frame = Frame::Popup,
            .factory = screenOf<ui::UICEONewsPopup>(),
            .layout = newsPopupLayout,
            .requests = ui::addWebRequests};
}

ScreenType screens::web() {
    return {.type = GUIType::CEO_WEB,
            .assetPath = "CEOMode/UICEOWeb/GUI_CEO_Web",
            .titleKey = "_ui_title_web",
            .factory = screenOf<ui::UICEOWeb>(),
            .layout = webLayout,
            .finish = finishWeb};
}

}  // namespace layout
