/*
 * Describes three screens, each as a ScreenType record that binds a GUI type to an asset path, a
 * sorting layer, a frame and a factory for the screen class. The two alerts share the alerts layer
 * and the popup frame and name a layout function, while the auto-save screen is an overlay on the
 * loading layer.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/framework/alert_requests.h"
#include "ui/framework/framework_layouts.h"
#include "ui/framework/ui_alert_text.h"
#include "ui/framework/ui_auto_save.h"
#include "ui/framework/ui_ceo_alert_text.h"

namespace layout {

namespace {

using L = ui::UIScreenBase::ESortingLayer;
using ui::GUIType;

}  // namespace

// Of the records here, this is the one that also hands over a requests function.
ScreenType screens::clubAlert() {
    return {.type = GUIType::CEO_ALERT,
            .assetPath = "CEOMode/UICEOAlertText/GUI_CEO_Alert_Text",
            .layer = L::GUI_Alerts,
            .frame = Frame::Popup,
            .factory = screenOf<ui::UICEOAlertText>(),
            .layout = clubAlertLayout,
            .requests = ui::addAlertRequests};
}

ScreenType screens::alert() {
    return {.type = GUIType::ALERT,
            .assetPath = "Common/GUI_Alert_Text",
            .layer = L::GUI_Alerts,
            .frame = Frame::Popup,
            .factory = screenOf<ui::UIAlertText>(),
            .layout = alertLayout};
}

ScreenType screens::autoSave() {
    return {.type = GUIType::AUTO_SAVE,
            .assetPath = "Common/GUI_AutoSave",
            .titleKey = "_ui_title_auto_save",
            .layer = L::GUI_Loading,
            .frame = Frame::Overlay,
            .closable = false,
            .factory = screenOf<ui::UIAutoSave>()};
}

}  // namespace layout
