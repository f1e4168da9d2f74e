/*
 * Ties the CEO_DIETS type to its asset path, title key and UICEODiets factory, and hands over
 * dietsLayout as a function, not a built tree.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/diets/diets_layouts.h"
#include "ui/club/diets/ui_ceo_diets.h"

namespace layout {

namespace {

using ui::GUIType;

}  // namespace

ScreenType screens::diets() {
    return {.type = GUIType::CEO_DIETS,
            .assetPath = "CEOMode/UICEODiets/GUI_CEO_Diets",
            .titleKey = "_ui_title_diets",
            .factory = screenOf<ui::UICEODiets>(),
            .layout = dietsLayout};
}

}  // namespace layout
