/*
 * Fills the win-power screen from the CEO team: club header, one box per starter, then the
 * category bars. ShowData passes a present member's record to the box of the same position, and
 * Init there fills the texts and asks for a portrait that arrives through a callback. The flag
 * isActive links Init, that callback and onDisable, so a disabled box takes no portrait. Without a
 * league record the header and level keep what they had, while the boxes and bars are still
 * updated.
 */
#include "ui/club/players/win_power.h"

#include <cmath>
#include <string>

#include "assets/resource_handle.h"
#include "characters/photocall.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_team_member.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/league_sprites.h"

namespace ui {

using core::LocaleManager;

namespace {

constexpr float kGamerBarMax = 100;

// Moves only the upper end of the range and keeps the slider's own minimum; an unbound slider is
// skipped.
void setBar(const engine::Ref<engine::ui::Slider>& slider, float maximum) {
    if (slider) slider->setRange(slider->minValue(), maximum);
}

}  // namespace

void UICEOWinpowerGamer::Init(const DB::CGamer_Data_CeoPtr& gamer) {
    if (!gamer) return;
    if (nameText) nameText->setPlainText(DB::CGamer_Data_CeoDAO::GetName(*gamer));
    setText(levelText,
            LocaleManager::formatNumber(DB::CGamer_Data_CeoDAO::getGamerSkillAvg(gamer, true), 0));
    for (const auto* bar : {&focusSlider, &rivalStudySlider, &chemistrySlider})
        setBar(*bar, kGamerBarMax);
    if (moodImage) {
        // A mood without a sprite gives null here: the image is then cleared and its object
        // switched off, so no earlier mood stays visible.
        assets::ResourceHandle* mood =
            house::CEOTeamMember::GetMoodStateSprite(gamer->Mood_State.str());
        moodImage->sprite = mood ? namedSprite(mood->Path()) : nullptr;
        moodImage->gameObject().setActive(mood != nullptr);
    }
    // The mood by the name the gamer cards give it.
    setText(moodText,
            LocaleManager::getLiteral(house::CEOTeamMember::GetMoodName(gamer->Mood_State.str())));
    // Raised before the photo request, since the callback drops the portrait while the flag is
    // down.
    isActive = true;
    characters::Photocall::GetPhoto(
        gamer->id.get(),
        [self = engine::Ref<UICEOWinpowerGamer>(this)](
            std::shared_ptr<const engine::ui::Sprite> portrait) {
            if (self && self->isActive && self->gamerImage)
                self->gamerImage->sprite = std::move(portrait);
        },
        false, false, characters::PhotocallPoseTypes::IDLE);
}

void UICEOWinpowerGamer::onDisable() {
    isActive = false;
}

void UICEOWinpower::ShowData() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    std::shared_ptr<DB::Ckyn_team_data> league = team ? team->KynTeam() : nullptr;
    if (league) {
        // The club's name is typed by the player: shown as plain text.
        if (nameText) nameText->setPlainText(DB::Ckyn_team_dataDAO::getTeamName(*league));
        setText(winpowerText,
                LocaleManager::formatNumber(DB::Ckyn_team_dataDAO::getIniciative(*league), 0));
        widgets::requestTeamEmblem(*league, teamImage.get());
    }

    // A position without a member has no box to show.
    for (size_t i = 0; i < gamersBox.size(); ++i) {
        UICEOWinpowerGamer* box = gamersBox[i].get();
        if (!box) continue;
        // Boxes count from 0 and team members from 1: box 0 asks for member 1, box 4 for member 5.
        house::CEOTeamMember* member =
            team ? team->GetTeamMemberByIndex(static_cast<int>(i) + 1) : nullptr;
        DB::CGamer_Data_CeoPtr gamer = member ? member->GamerDataCEO : nullptr;
        box->gameObject().setActive(gamer != nullptr);
        if (gamer) box->Init(gamer);
    }

    // NaN or infinity becomes 0 first, because converting either to an integer is undefined. A
    // maximum of 10.7 gives the bars 10.7 but the text "1 / 10".
    float maximum = (*DB::DAO::Ceo_GameBalance).gb_Winner_Potencial_Max_Category_Value.value();
    if (!std::isfinite(maximum)) maximum = 0;
    for (const auto* bar :
         {&avgFocusSlider, &avgMoodSlider, &avgRivalStudySlider, &avgChemistrySlider})
        setBar(*bar, maximum);
    const std::string fixed = "1 / " + std::to_string(static_cast<long long>(std::trunc(maximum)));
    // These three bars and their texts show a fixed 1, whatever the team; the focus bar gets a
    // range only.
    for (const auto* bar : {&avgMoodSlider, &avgRivalStudySlider, &avgChemistrySlider})
        if (*bar) (*bar)->setValue(1);
    for (const auto* text : {&avgMoodText, &avgRivalStudyText, &avgChemistryText})
        setText(*text, fixed);

    if (league)
        setText(avglevelText, std::to_string(DB::Ckyn_team_dataDAO::getTeamLevel(*league, true)));
}

}  // namespace ui
