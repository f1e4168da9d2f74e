/*
 * Fills two small panels about a gamer: a pair of coloured bars and a row of statistics labels.
 * Both follow the same pattern: Init stores the gamer, hides the panel when there is none, and
 * otherwise writes the wired parts. Init does not switch a hidden panel back on, so the caller
 * uses Show for that.
 */
#include "ui/framework/widgets/gamer_info_boxes.h"

#include "club/game_mode_ceo_team.h"
#include "data/catalogs/gamer_data.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/framework/widgets/widget_icons.h"

namespace ui {

namespace {

// A bar of 0 to 100 coloured by its value.
void setLerpBar(engine::ui::Slider* slider, float value) {
    if (!slider) return;
    slider->setRange(0, 100);
    slider->setValueWithoutNotify(value);
    // The colour belongs to the image on the slider's fill; a slider without a fill, or a fill
    // without an image, still gets its value.
    if (!slider->fillRect) return;
    if (auto* image = slider->fillRect->gameObject().getComponent<engine::ui::Image>())
        image->color = widgets::lerpColor(value);
}

}  // namespace

void UICEOCommonGamerGeneralBox::Init(DB::CGamer_Data_CeoPtr gamer) {
    gamerDataCeo = std::move(gamer);
    if (!gamerDataCeo) {
        Hide();
        return;
    }
    club::GameMode_CEOTeam* club = club::GameMode_CEOTeam::Get();
    // Energy belongs to the club, not to the gamer: two gamers show the same bar, and it reads 0
    // when no club mode is running.
    setLerpBar(energySlider.get(), club ? club->TeamEnergy() : 0.0f);
    setLerpBar(moodSlider.get(), gamerDataCeo->Mood);
}

void UICEOCommonGamerGeneralBox::Show() {
    gameObject().setActive(true);
}

void UICEOCommonGamerGeneralBox::Hide() {
    gameObject().setActive(false);
}

void UICEOCommonGamerStatsBox::Init(DB::CGamer_Data_CeoPtr gamer) {
    gamerData = std::move(gamer);
    if (!gamerData) {
        Hide();
        return;
    }
    for (engine::ui::Text* count :
         {gamesWonText.get(), mvpText.get(), killsText.get(), deathsText.get(), winsText.get(),
          drawText.get(), losesText.get()})
        widgets::setLabel(count, kCount);
    widgets::setLabel(avarageText.get(), kAverage);
}

void UICEOCommonGamerStatsBox::Show() {
    gameObject().setActive(true);
}

void UICEOCommonGamerStatsBox::Hide() {
    gameObject().setActive(false);
}

}  // namespace ui
