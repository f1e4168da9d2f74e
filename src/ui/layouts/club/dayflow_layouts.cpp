/*
 * Describes the time-lapse overlay as one centred column whose icon, title and time are tied to
 * fields of the time-lapse component, which supplies their content.
 */
#include "ui/layouts/club/dayflow_layouts.h"

#include "ui/club/dayflow/ui_ceo_time_lapse.h"
#include "ui/toolkit/layout_interpreter.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using Lapse = ui::UICEOTimeLapse;

// The title has a minimum width rather than a fixed one, so a short title does not shrink the
// panel: 420 plus 32 of padding on both sides gives at least 484.
Node timeLapseLayout() {
    return Column(
               "Time Lapse",
               {Image("Sponsor Icon").size(96, 96).bind(&Lapse::sponsorIcon),
                Value("Title", 30)
                    .bold()
                    .fit(TextFit::Ellipsis)
                    .min(420, 0)
                    .textAlign(HorizontalAlign::Center)
                    .bind(&Lapse::titleText),
                Value("Time", 64).bold().textAlign(HorizontalAlign::Center).bind(&Lapse::timeText)})
        .spacing(12)
        .padding(32, 24)
        .align(Align::Center)
        .color(palette::panel);
}

}  // namespace layout
