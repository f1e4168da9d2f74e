/*
 * Fills the challenge panel's two views and plays their end animations. Init takes the catalog row
 * that supplies the texts and the required amount; later counts run through refreshAmount, which
 * keeps both views equal. Init has to come first, as counts are measured against its row.
 */
#include "ui/club/sponsors/ui_ceo_mission.h"

#include "data/catalogs/sponsor_catalogs.h"
#include "ui/framework/widget_setters.h"

namespace ui {

namespace {

// The panel's animators know their triggers once one is first pulled.
void trigger(const engine::Ref<engine::ui::Animator>& animator, const char* name) {
    if (!animator) return;
    bool known = false;
    for (const auto& parameter : animator->parameters())
        known = known || parameter.name == name;
    // Added just once: a repeated pull finds the name in the list and goes straight to setTrigger.
    if (!known) animator->addParameter({name, engine::AnimatorParameterType::Trigger});
    animator->setTrigger(name);
}

void setBar(const engine::Ref<engine::ui::Slider>& bar, int maximum, int value) {
    setSliderMaximum(bar.get(), static_cast<float>(maximum), static_cast<float>(value));
}

}  // namespace

// Zero without a challenge, so a count of 3 arriving before Init reads 3/0 instead of
// dereferencing null.
int UICEOMission::required() const {
    return challenge ? challenge->amount_required : 0;
}

void UICEOMission::Init(const std::shared_ptr<DB::CCeo_List_Sponsor_Challenges>& row) {
    challenge = row;
    // Text that parses to no known type becomes NONE, as does a null row.
    type = row ? parseEnum<SponsorChallengeType>(row->challenge_type.str(), true)
                     .value_or(SponsorChallengeType::NONE)
               : SponsorChallengeType::NONE;
    if (!row) return;
    const std::string description = DB::CCeo_List_Sponsor_ChallengesDAO::getChallengeDesc(*row);
    setText(longTitleText, DB::CCeo_List_Sponsor_ChallengesDAO::getChallengeName(*row));
    setText(longDescriptionBox, description);
    setText(shortDescriptionBox, description);
    refreshAmount(0);
}

std::string UICEOMission::getProgressText(int count) const {
    return std::to_string(count) + "/" + std::to_string(required());
}

void UICEOMission::refreshAmount(int count) {
    const std::string progress = getProgressText(count);
    setPlainText(longProgressText, progress);
    setPlainText(shortProgressText, progress);
    setBar(longProgressSlider, required(), count);
    setBar(shortProgressSlider, required(), count);
}

void UICEOMission::showCompleted(int count) {
    // Numbers first, so the view that plays the ending already shows the final count, such as 5/5.
    refreshAmount(count);
    trigger(shortAnim, "Completed");
    trigger(longAnim, "Completed");
}

void UICEOMission::showFailed(int count) {
    refreshAmount(count);
    trigger(shortAnim, "Failed");
    trigger(longAnim, "Failed");
}

void UICEOMission::PPointerEnter() {
    trigger(anim, "Show");
}

void UICEOMission::PPointerExit() {
    trigger(anim, "Hide");
}

}  // namespace ui
