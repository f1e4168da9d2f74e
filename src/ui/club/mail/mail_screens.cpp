/*
 * Describes the inbox screen by its GUI type, asset path, title key, the factory for UICEOMail and
 * the function that builds its layout.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/mail/mail_layouts.h"
#include "ui/club/mail/ui_ceo_mail.h"

namespace layout {

namespace {

using ui::GUIType;

}  // namespace

ScreenType screens::mail() {
    return {.type = GUIType::CEO_MAILS,
            .assetPath = "CEOMode/UICEOMail/GUI_CEO_Mail",
            .titleKey = "_ui_title_mail",
            .factory = screenOf<ui::UICEOMail>(),
            .layout = mailLayout};
}

}  // namespace layout
