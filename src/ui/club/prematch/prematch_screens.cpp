/*
 * Describes the three pre-match screens as ScreenType entries: each ties a GUIType to its asset
 * path, the factory for its screen class and the function that builds its layout. Fields left out
 * keep the defaults of ScreenType, and designated initialisers must follow the order in which it
 * declares its fields.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/prematch/prematch_layouts.h"
#include "ui/club/prematch/ui_ceo_prematch.h"
#include "ui/club/prematch/ui_ceo_prematch_autoresolve.h"
#include "ui/club/prematch/ui_ceo_prematch_buttons.h"

namespace layout {

namespace {

using L = ui::UIScreenBase::ESortingLayer;
using ui::GUIType;

}  // namespace

ScreenType screens::prematchButtons() {
    return {.type = GUIType::CEO_PREMATCH_INFO,
            .assetPath = "CEOMode/UICEOInfoMatch/GUI_CEO_Info_Pre_Match",
            // No title card: it would cover the title of the prematch beneath.
            .layer = L::GUI_Popups,
            .frame = Frame::Overlay,
            .closable = false,
            .factory = screenOf<ui::UICEOPrematchButtons>(),
            .layout = prematchButtonsLayout};
}

// Names no layer, unlike the other two entries, which both sit in GUI_Popups.
ScreenType screens::prematch() {
    return {.type = GUIType::CEO_PREMATCH,
            .assetPath = "CEOMode/UICEOPrematch/GUI_CEO_Prematch",
            .titleKey = "_ui_title_prematch",
            .closable = false,
            .factory = screenOf<ui::UICEOPrematch>(),
            .layout = prematchLayout};
}

// Shares its layer with the command bar, so the screen's orderInLayer decides which is on top.
ScreenType screens::prematchAutoresolve() {
    return {.type = GUIType::CEO_PREMATCH_AUTORESOLVE,
            .assetPath = "CEOMode/UICEOPrematch/GUI_CEO_Prematch_Autoresolver",
            .titleKey = "_ui_title_prematch_auto",
            .layer = L::GUI_Popups,
            .factory = screenOf<ui::UICEOPrematchAutoresolve>(),
            .layout = prematchAutoresolveLayout};
}

}  // namespace layout
