/*
 * Describes three career-end screens, one function per screen. Each returned ScreenType ties a
 * GUIType to its asset path, title key, screen class and layout function. The game over and
 * credits entries set closable to false, and their classes supply their own buttons for leaving.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/career_end/career_end_layouts.h"
#include "ui/club/career_end/career_end_requests.h"
#include "ui/club/career_end/ui_ceo_credit_screen.h"
#include "ui/club/career_end/ui_ceo_game_over.h"
#include "ui/club/career_end/ui_ceo_low_money_alert.h"

namespace layout {

namespace {

using L = ui::UIScreenBase::ESortingLayer;
using ui::GUIType;

}  // namespace

// The requests attached here carry the handler for the low-money alert, while the other two
// entries name none.
ScreenType screens::gameOver() {
    return {.type = GUIType::CEO_GAMEOVER,
            .assetPath = "CEOMode/UICEOGameOver/GUI_CEO_Game_Over",
            .titleKey = "_ui_title_game_over",
            .closable = false,
            .factory = screenOf<ui::UICEOGameOver>(),
            .layout = gameOverLayout,
            .requests = ui::addCareerEndRequests};
}

ScreenType screens::lowMoneyAlert() {
    return {.type = GUIType::CEO_FINANCES_ADVISE,
            .assetPath = "CEOMode/UICEOLowMoneyAlert/GUI_CEO_Low_Money_Alert",
            .titleKey = "_ui_title_low_money",
            .layer = L::GUI_Alerts,
            .frame = Frame::Popup,
            .factory = screenOf<ui::UICEOLowMoneyAlert>(),
            .layout = lowMoneyAlertLayout};
}

ScreenType screens::credits() {
    return {.type = GUIType::CEO_CREDITS,
            .assetPath = "Credits/GUI_CreditsScreen",
            .titleKey = "_ui_title_credits",
            .closable = false,
            .factory = screenOf<ui::UICEOCreditScreen>(),
            .layout = creditsLayout};
}

}  // namespace layout
