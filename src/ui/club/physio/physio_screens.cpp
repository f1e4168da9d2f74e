/*
 * Builds the entries of two pop-ups, each tying a GUIType to its asset, title, layer, factory and
 * layout.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/physio/physio_layouts.h"
#include "ui/club/physio/physio_requests.h"
#include "ui/club/physio/ui_ceo_fisio.h"
#include "ui/club/physio/ui_ceo_gamer_ban_injury.h"

namespace layout {

namespace {

using L = ui::UIScreenBase::ESortingLayer;
using ui::GUIType;

}  // namespace

// `requests` here serves both pop-ups, since addPhysioRequests adds both handlers; the fisio entry
// therefore names none.
ScreenType screens::gamerBanInjury() {
    return {.type = GUIType::CEO_GAMER_BANINJURY,
            .assetPath = "CEOMode/UICEOBanInjury/GUI_CEO_Alert_BanInjury",
            .titleKey = "_ui_title_ban_injury",
            .layer = L::GUI_Alerts,
            .frame = Frame::Popup,
            .factory = screenOf<ui::UICEOGamerBanInjury>(),
            .layout = gamerBanInjuryLayout,
            .requests = ui::addPhysioRequests};
}

// Gives its own size, 1200 by 680, where the other entry leaves popupWidth and popupHeight at
// their defaults.
ScreenType screens::fisio() {
    return {.type = GUIType::CEO_FISIO,
            .assetPath = "CEOMode/UICEOFisio/GUI_CEO_Fisio",
            .titleKey = "_ui_title_physio",
            .layer = L::GUI_Popups,
            .frame = Frame::Popup,
            .factory = screenOf<ui::UICEOFisio>(),
            .layout = fisioLayout,
            .popupWidth = 1200,
            .popupHeight = 680};
}

}  // namespace layout
