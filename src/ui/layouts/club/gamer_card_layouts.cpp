#include "ui/layouts/club/gamer_card_layouts.h"

#include "engine/ui/selectable.h"
#include "ui/club/gamer_card/ui_ceo_progression_alert_popup.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::TextFit;
using Popup = ui::UICEOProgressionAlertPopup;

Node progressionAlertLayout() {
    return Column("Progression Alert",
                  {Label("_ui_ceo_progression_alert_title").font(26).bold().fit(TextFit::Ellipsis),
                   Row("Progression", {Image("Icon").size(96, 96).bind(&Popup::progressionIcon),
                                       Column("Texts", {Value("Title", 24)
                                                            .bold()
                                                            .width(420)
                                                            .fit(TextFit::Ellipsis)
                                                            .bind(&Popup::progressionTitle),
                                                        Value("Description", 18)
                                                            .width(420)
                                                            .fit(TextFit::Wrap)
                                                            .bind(&Popup::progressionDesc)})
                                           .spacing(8)})
                       .spacing(16)
                       .align(Align::Center),
                   Row("Level", {Label("_ui_ceo_progression_alert_level")
                                     .font(20)
                                     .color(palette::muted)
                                     .width(320)
                                     .fit(TextFit::Ellipsis),
                                 Value("Level", 28).bold().bind(&Popup::levelText)})
                       .spacing(12)
                       .align(Align::Center),
                   Button("_ui_ceo_progression_alert_continue")
                       .name("Continue")
                       .height(52)
                       .width(260)
                       .bind(&Popup::continueButton)})
        .spacing(16)
        .padding(24)
        .align(Align::Center);
}

}  // namespace layout
