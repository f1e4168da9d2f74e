/*
 * Fills one talent box from values its caller passes in: a picture, a cost, two star counts and a
 * status that decides how the box looks. Init stores the status and hands it to ShowStatusTalent,
 * which changes only the look and leaves statusTalent alone. Widgets are tested before use, so a
 * box with some of them unbound still fills the rest.
 */
#include "ui/club/profile/ui_ceo_info_ceo_talents.h"

#include <string>

#include "core/localization/locale_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace ui {

namespace {

// Shared by both sliders, so they line up: 3 stars fill 0.6 of either one.
constexpr float kMostStars = 5.0f;

void showStars(engine::ui::Slider* stars, int count) {
    if (!stars) return;
    stars->setRange(0.0f, kMostStars);
    stars->setValueWithoutNotify(static_cast<float>(count));
}

}  // namespace

void UICEOInfoCEOTalentsPanelTalentBox::Init(UICEOInfoCEOTalentsPanel* owner,
                                             std::shared_ptr<const engine::ui::Sprite> image,
                                             float requirePoints, int maxLevel, int currentLevel,
                                             int status) {
    parent = engine::Ref<UICEOInfoCEOTalentsPanel>(owner);
    if (icon) icon->sprite = std::move(image);
    if (pointsText) pointsText->setText(core::LocaleManager::formatNumberShort(requirePoints, 0));
    showStars(maxStarsSlider.get(), maxLevel);
    showStars(currentStarsSlider.get(), currentLevel);
    statusTalent = status;
    ShowStatusTalent(statusTalent);
    if (addPointButton) {
        // Init can run again on the same box; clearing first keeps one press from calling the
        // handler twice.
        addPointButton->onClick.removeAllListeners();
        addPointButton->onClick.addListener(this,
                                            &UICEOInfoCEOTalentsPanelTalentBox::SetTalentButton);
    }
}

void UICEOInfoCEOTalentsPanelTalentBox::ShowStatusTalent(int status) {
    struct Look {
        float alpha;
        bool interactable, owned, available;
    };
    // The row number is the status, so the order matters: only row 2 lets the button be pressed.
    static constexpr Look kLooks[] = {
        {0.2f, false, false, false},
        {1.0f, false, false, false},
        {1.0f, true, false, true},
        {1.0f, false, true, false},
    };
    if (status < 0 || status > 3) return;
    const Look& look = kLooks[status];
    if (contentAlpha) contentAlpha->alpha = look.alpha;
    if (addPointButton) addPointButton->setInteractable(look.interactable);
    if (ownedBox) ownedBox->setActive(look.owned);
    if (availableBox) availableBox->setActive(look.available);
}

}  // namespace ui
