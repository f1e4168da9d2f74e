/*
 * Shows a gamer's four skills and previews how a hero would change them, once as text and once as
 * bars. Init stores the gamer with his penalty multiplier, and each later call derives its numbers
 * from those two, so the previews never alter the gamer. Hovering a hero calls for showHoverStats
 * and leaving it for clearHoverStats, which brings back the plain values. Both boxes take their
 * hero numbers from heroStatsForGamer and their skills from gamerSkill.
 */
#include "ui/framework/widgets/gamer_skill_boxes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/localization/locale_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "match/kyn_match_simulator.h"
#include "ui/framework/widgets/widget_icons.h"

namespace ui {

using core::LocaleManager;
using DB::CGamer_Data_CeoDAO;

namespace {

std::string whole(float value) {
    return LocaleManager::formatNumber(value, 0);
}

}  // namespace

// A negative index also falls to the default and reads the fourth skill.
float gamerSkill(const DB::CGamer_Data_Ceo& gamer, int index) {
    switch (index) {
        case 0:
            return gamer.Skill1;
        case 1:
            return gamer.Skill2;
        case 2:
            return gamer.Skill3;
        default:
            return gamer.Skill4;
    }
}

// The order of the array is a contract with gamerSkill: the boxes add entry n to skill n, so
// changing one order without the other would add a stat to the wrong skill.
std::array<int, 4> heroStatsForGamer(const DB::CCeo_List_Heroes& hero,
                                     const DB::CGamer_Data_Ceo& gamer) {
    match::TeamGlobalStats s = match::KYNMatchSimulator::calculeStatsForGamerHero(hero, gamer);
    return {s.HeroAttack, s.HeroDefense, s.CoreAttack, s.CoreDefense};
}

// ---- Data box ----

std::array<engine::ui::Text*, 4> UICEOCommonGamerDataBox::texts() const {
    return {skill1Text.get(), skill2Text.get(), skill3Text.get(), skill4Text.get()};
}

float UICEOCommonGamerDataBox::base(int n) const {
    // Needs a gamer; the public methods check for one before they get here. A skill of 80 with a
    // multiplier of 0.5 gives 40.
    return gamerSkill(*gamerData, n) * multiplier;
}

void UICEOCommonGamerDataBox::Init(DB::CGamer_Data_CeoPtr gamer) {
    gamerData = std::move(gamer);
    // The multiplier is read once per fill, so a penalty that changes later shows only after
    // another Init. It goes back to 1 when the gamer is cleared.
    multiplier = gamerData ? CGamer_Data_CeoDAO::getPenaltiesMultiplier(*gamerData) : 1;
    if (!gamerData) {
        Hide();
        return;
    }
    clearHoverStats();
}

void UICEOCommonGamerDataBox::showHoverStats(const DB::CCeo_List_Heroes& hero) {
    if (!gamerData) return;
    std::array<int, 4> stats = heroStatsForGamer(hero, *gamerData);
    std::array<engine::ui::Text*, 4> labels = texts();
    for (int n = 0; n < 4; ++n) {
        engine::ui::Text* label = labels[n];
        if (!label) continue;
        float b = base(n);
        int d = stats[n];
        // The sum is held between 0 and 250, and the bracket shows the change that is left after
        // that: base 240 with a stat of 20 reads 250(+10), not +20.
        float v = std::clamp(b + static_cast<float>(d), 0.0f, MAX_VAL);
        // A clamped change can be fractional, and truncation never overstates it: base 245.5 with
        // a stat of 10 gives 4.5, shown as +4.
        int change = static_cast<int>(std::trunc(v - b));
        // The stat's sign picks the colour, not the clamped change, so a skill already at 250
        // still turns positive and reads (+0).
        if (d >= 1) {
            label->setText(whole(v) + "(+" + std::to_string(change) + ")");
            label->color = widgets::interfaceColor("positive_result");
        } else if (d < 0) {
            label->setText(whole(v) + "(" + std::to_string(change) + ")");
            label->color = widgets::interfaceColor("negative_result");
        } else {
            // A zero stat resets the colour and writes no text. It relies on the label already
            // showing the base value, as it does after Init or clearHoverStats.
            label->color = engine::Color::white();
        }
    }
}

void UICEOCommonGamerDataBox::clearHoverStats() {
    if (!gamerData) return;
    std::array<engine::ui::Text*, 4> labels = texts();
    for (int n = 0; n < 4; ++n)
        if (engine::ui::Text* label = labels[n]) {
            label->setText(whole(base(n)));
            label->color = engine::Color::white();
        }
}

// Unlike the hover preview this rewrites the text for a zero stat too, so it does not depend on
// what the label showed before.
void UICEOCommonGamerDataBox::setHeroStats(const DB::CCeo_List_Heroes& hero) {
    if (!gamerData) return;
    std::array<int, 4> stats = heroStatsForGamer(hero, *gamerData);
    std::array<engine::ui::Text*, 4> labels = texts();
    for (int n = 0; n < 4; ++n) {
        engine::ui::Text* label = labels[n];
        if (!label) continue;
        int d = stats[n];
        label->setText(whole(base(n) + static_cast<float>(d)));
        label->color = d >= 1  ? widgets::interfaceColor("positive_result")
                       : d < 0 ? widgets::interfaceColor("negative_result")
                               : engine::Color::white();
    }
}

void UICEOCommonGamerDataBox::Show() {
    gameObject().setActive(true);
}

void UICEOCommonGamerDataBox::Hide() {
    gameObject().setActive(false);
}

// ---- Sliders box ----

float UICEOCommonGamerSkillsSlidersBox::base(int n) const {
    return gamerSkill(*gamerData, n) * multiplier;
}

// A slider's value, and its fill's colour when one is given.
void UICEOCommonGamerSkillsSlidersBox::setBar(engine::ui::Slider* slider, float value,
                                              const engine::Color* fill) {
    if (!slider) return;
    slider->setValueWithoutNotify(value);
    // A null colour means that only the value changes, which is how the preview bars are emptied.
    if (!fill || !slider->fillRect) return;
    if (auto* image = slider->fillRect->gameObject().getComponent<engine::ui::Image>())
        image->color = *fill;
}

void UICEOCommonGamerSkillsSlidersBox::Init(DB::CGamer_Data_CeoPtr gamer) {
    gamerData = std::move(gamer);
    multiplier = gamerData ? CGamer_Data_CeoDAO::getPenaltiesMultiplier(*gamerData) : 1;
    // The two preview colours are looked up at each fill, so Init has to come before the first
    // hover.
    positiveColor = widgets::interfaceColor("positive_result");
    negativeColor = widgets::interfaceColor("negative_result");
    if (!gamerData) {
        Hide();
        return;
    }
    // Base and preview bars share one range, so the same value has the same length on both and the
    // difference between them can be read as the change.
    for (engine::ui::Slider* slider :
         {skill1Slider.get(), skill2Slider.get(), skill3Slider.get(), skill4Slider.get(),
          bonus1Slider.get(), bonus2Slider.get(), bonus3Slider.get(), bonus4Slider.get()})
        if (slider) slider->setRange(0, MAX_VAL);
    for (engine::ui::Slider* preview :
         {bonus1Slider.get(), bonus2Slider.get(), bonus3Slider.get(), bonus4Slider.get()})
        setBar(preview, 0, nullptr);
    clearHoverStats();
}

void UICEOCommonGamerSkillsSlidersBox::showHoverStats(const DB::CCeo_List_Heroes& hero) {
    if (!gamerData) return;
    std::array<int, 4> stats = heroStatsForGamer(hero, *gamerData);
    std::array<engine::ui::Slider*, 4> bases{skill1Slider.get(), skill2Slider.get(),
                                             skill3Slider.get(), skill4Slider.get()};
    std::array<engine::ui::Slider*, 4> previews{bonus1Slider.get(), bonus2Slider.get(),
                                                bonus3Slider.get(), bonus4Slider.get()};
    for (int n = 0; n < 4; ++n) {
        float b = base(n);
        float d = static_cast<float>(stats[n]);
        // A gain keeps the base bar and lengthens the preview: base 60 with a stat of 15 sets 60
        // and 75, and the stretch from 60 to 75 is the gain.
        if (d > 0) {
            setBar(bases[n], b, &baseColor);
            setBar(previews[n], b + d, &positiveColor);
        } else if (d < 0) {
            // A loss shortens the base bar and leaves the preview at the old value: base 60 with a
            // stat of -15 sets 45 and 60, and the stretch between them is the loss.
            setBar(bases[n], b + d, &baseColor);
            setBar(previews[n], b, &negativeColor);
        } else {
            setBar(bases[n], b, &baseColor);
            // An unchanged skill needs its preview emptied, or the bar of the hero shown before
            // would remain.
            setBar(previews[n], 0, nullptr);
        }
    }
}

void UICEOCommonGamerSkillsSlidersBox::clearHoverStats() {
    if (!gamerData) return;
    std::array<engine::ui::Slider*, 4> bases{skill1Slider.get(), skill2Slider.get(),
                                             skill3Slider.get(), skill4Slider.get()};
    for (int n = 0; n < 4; ++n)
        setBar(bases[n], base(n), &baseColor);
    for (engine::ui::Slider* preview :
         {bonus1Slider.get(), bonus2Slider.get(), bonus3Slider.get(), bonus4Slider.get()})
        setBar(preview, 0, nullptr);
}

void UICEOCommonGamerSkillsSlidersBox::setHeroStats(const DB::CCeo_List_Heroes& hero) {
    if (gamerData) (void)heroStatsForGamer(hero, *gamerData);
}

void UICEOCommonGamerSkillsSlidersBox::Show() {
    gameObject().setActive(true);
}

void UICEOCommonGamerSkillsSlidersBox::Hide() {
    gameObject().setActive(false);
}

}  // namespace ui
