/*
 * Describes the time-lapse panel between two seasons, a title over a large time value in one
 * centred column, with both texts bound to SeasonLapse.
 */
#include "ui/layouts/club/preseason_layouts.h"

#include "ui/club/preseason/ui_ceo_time_lapse_season.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using SeasonLapse = ui::UICEOTimeLapseSeason;

// The column does not add SeasonLapse itself; the object it is built on has to supply it. The
// title is given a minimum width of 420 and ends in an ellipsis where it does not fit, while the
// time has no such limits.
Node timeLapseSeasonLayout() {
    return Column("Time Lapse Season", {Label("_ui_ceo_time_lapse_season_title")
                                            .name("Title")
                                            .font(30)
                                            .bold()
                                            .fit(TextFit::Ellipsis)
                                            .min(420, 0)
                                            .textAlign(HorizontalAlign::Center)
                                            .bind(&SeasonLapse::titleText),
                                        Value("Time", 64)
                                            .bold()
                                            .textAlign(HorizontalAlign::Center)
                                            .bind(&SeasonLapse::timeText)})
        .spacing(12)
        .padding(32, 24)
        .align(Align::Center)
        .color(palette::panel);
}

}  // namespace layout
