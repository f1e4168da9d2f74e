/*
 * Fills the mood overlay in two stages: ShowData pairs the team's gamers with the overlay's rows
 * by index and calls Init on each pair, and update then copies the member's current values to the
 * widgets. Init stores the member in tm, and until that is set update does nothing for the row.
 * The portrait comes through a callback, which checks the row again before touching it.
 */
#include "ui/debug/cheats/ui_cheat_screen_ceo_status.h"

#include <string>

#include "characters/photocall.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_team_member.h"
#include "data/catalogs/gamer_data.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/framework/widget_setters.h"

namespace ui {

namespace {

constexpr float kSliderTop = 100;

void showValue(engine::Ref<engine::ui::Slider>& slider, engine::Ref<engine::ui::Text>& text,
               float value) {
    // Set without notifying, so that a write made on every update does not run the slider's change
    // listeners. The text drops the fraction: 67.9 reads 67.
    if (slider) slider->setValueWithoutNotify(value);
    setText(text, std::to_string(static_cast<int>(value)));
}

}  // namespace

void UICheatCEOStatusGamer::Init(int gamerId) {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    house::CEOTeamMember* member = team ? team->GetTeamMemberById(gamerId) : nullptr;
    if (!member) return;
    tm = engine::Ref<house::CEOTeamMember>(member);
    // Nicknames may be typed by the player: plain text.
    setPlainText(gamerName, member->GamerDataCEO
                                ? DB::CGamer_Data_CeoDAO::GetName(*member->GamerDataCEO)
                                : std::string());
    // Must be set before the photo is requested, because the callback drops the portrait while
    // this is false; that holds even if it runs inside the call.
    enabled = true;
    characters::Photocall::GetPhoto(
        gamerId,
        [self = engine::Ref<UICheatCEOStatusGamer>(this)](
            std::shared_ptr<const engine::ui::Sprite> portrait) {
            // The row may have been disabled or lost while the photo was being made; onDisable
            // clears the flag and the late portrait is then ignored.
            if (!self || !self->enabled || !self->gamerImage) return;
            // The dark fill only stands in until the portrait arrives.
            self->gamerImage->sprite = std::move(portrait);
            self->gamerImage->color = engine::Color::white();
        },
        false, false, characters::PhotocallPoseTypes::IDLE);
    for (auto* slider : {&focusSlider, &moodSlider, &stressSlider, &analysisSlider, &healthSlider,
                         &moodHistorialSlider})
        if (*slider) (*slider)->setRange(0, kSliderTop);
}

void UICheatCEOStatusGamer::update() {
    house::CEOTeamMember* member = tm.get();
    if (!member) return;
    showValue(moodSlider, moodValue, member->Mood());
    showValue(healthSlider, healthValue, member->Health());
    showValue(moodHistorialSlider, moodHistorialValue, member->Mood_Historial());
    showValue(CEORelSlider, CEORelValue, member->GamerRelationship());
    setText(stateVal, member->GetCurrentStateName());
}

void UICheatScreenCEOStatus::ShowData() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    if (!team) return;
    const auto gamerRows = team->getTeamMembersGamerData();
    // The shorter list decides: with 7 gamers and 5 rows, i runs from 0 to 4 and the last two
    // gamers are not shown. An empty entry on either side skips that index without shifting the
    // others.
    for (size_t i = 0; i < gamerRows.size() && i < gamers.size(); ++i)
        if (gamers[i] && gamerRows[i]) gamers[i]->Init(gamerRows[i]->id);
}

}  // namespace ui
