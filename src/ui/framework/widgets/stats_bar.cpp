/*
 * Gives the smaller of the two amounts to the base slider and the larger to the coloured one.
 */
#include "ui/framework/widgets/stats_bar.h"

#include "ui/framework/interface_colors.h"

namespace ui {

void UICEOCommonStatsBar::Init(float baseAmount, float change, bool forceRed) {
    bool gain = change > 0;
    // Base 60 with change -10 gives 50 and 60.
    if (baseSlider) baseSlider->setValue(gain ? baseAmount : baseAmount + change);
    if (prevSlider) prevSlider->setValue(gain ? baseAmount + change : baseAmount);
    if (prevImage)
        prevImage->color = ColorHolderAsset::interfaceColors()->GetColor(
            gain && !forceRed ? "positive_bar" : "negative_bar");
}

}  // namespace ui
