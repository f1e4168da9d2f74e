/*
 * Describes the competition-start alert as a tree of nodes whose widgets are tied to fields of the
 * alert component by member pointer. Building the tree fills those fields, and the component then
 * writes names, images and text through them.
 */
#include "ui/layouts/club/competition_layouts.h"

#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using Alert = ui::UICEOAlertStartCompetition;

// The heading is the widest row: 72 + 12 + 400 + 12 + 72 = 568, against 560 for the description
// and 476 for the buttons. A long name is cut with an ellipsis so the trophy stays in place, while
// the description wraps and makes the alert taller.
Node alertStartCompetitionLayout() {
    return Column("Start Competition",
                  {Row("Heading", {Image("Logo").size(72, 72).bind(&Alert::logoImage),
                                   Value("Name", 30)
                                       .bold()
                                       .width(400)
                                       .fit(TextFit::Ellipsis)
                                       .bind(&Alert::nameText),
                                   Image("Trophy").size(72, 72).bind(&Alert::trophyImage)})
                       .spacing(12)
                       .align(Align::Center),
                   Value("Description", 20)
                       .width(560)
                       .fit(TextFit::Wrap)
                       .textAlign(HorizontalAlign::Center)
                       .bind(&Alert::descriptionText),
                   Row("Buttons", {Button("_ui_alert_start_competition_view")
                                       .name("View")
                                       .height(52)
                                       .width(260)
                                       .bind(&Alert::viewButton),
                                   Button("_ui_alert_start_competition_close")
                                       .name("Close")
                                       .height(52)
                                       .width(200)
                                       .bind(&Alert::closeButton)})
                       .spacing(16)})
        .spacing(16)
        .padding(24)
        .align(Align::Center);
}

}  // namespace layout
