/*
 * Shows the house members as a row of portraits and reports a press as an event carrying the
 * gamer's data. The strip holds the id of the gamer it was filled for; each slot compares its own
 * gamer with that id to decide on its mark. Portraits arrive through a callback, separately from
 * the rest of the fill.
 */
#include "ui/club/players/players_sheet_strip.h"

#include <algorithm>

#include "base/club/ceo_gamer_events.h"
#include "base/events/event_manager.h"
#include "characters/photocall.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_team_member.h"
#include "data/catalogs/gamer_data.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "ui/console/console_pad_directional.h"
#include "ui/framework/widget_setters.h"

namespace ui {

namespace {

using Slot = UICEOPlayersInfoFullScreen_Player;
using Strip = UICEOPlayersInfoFullScreen_PanelPlayers;

// Gives -1 for a missing member or one without gamer data; callers test for 0 or more before using
// the id.
int gamerIdOf(const house::CEOTeamMember* member) {
    return member && member->GamerDataCEO ? member->GamerDataCEO->id.get() : -1;
}

std::vector<house::CEOTeamMember*> membersByPosition() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    return team ? team->GetTeamMembersOrderedByPosition() : std::vector<house::CEOTeamMember*>{};
}

}  // namespace

void Slot::Init(Strip& container, house::CEOTeamMember* member) {
    parent = engine::Ref<Strip>(&container);
    teamMember = engine::Ref<house::CEOTeamMember>(member);
    // The slot keeps its old portrait and mark when there is no member.
    if (!member) return;
    const int gamerId = gamerIdOf(member);
    if (gamerId >= 0)
        characters::Photocall::GetPhoto(
            gamerId,
            [self = engine::Ref<Slot>(this)](std::shared_ptr<const engine::ui::Sprite> portrait) {
                // The slot may be gone by the time the portrait arrives, so the handle is tested
                // here and not only when asking.
                if (self && self->avatarImage) self->avatarImage->sprite = std::move(portrait);
            });
    // The test against 0 keeps a member without gamer data unmarked when the strip's id is -1 as
    // well.
    setShown(selected, gamerId >= 0 && gamerId == container.idGamerSelected);
    if (playerButton) {
        playerButton->onClick.removeAllListeners();
        playerButton->onClick.addListener([self = engine::Ref<Slot>(this)] {
            if (self) self->OnClick();
        });
    }
}

void Slot::OnClick() {
    // Clears every slot, this one included, so it must come before the own mark is set.
    if (parent) parent->ClearSelected();
    setShown(selected, true);
    if (teamMember && teamMember->GamerDataCEO)
        core::GameMode_EventManager::TriggerEvent(
            club::ChangePlayerInfoFullScreen(teamMember->GamerDataCEO));
}

void Strip::Init(int gamerId) {
    // Must be set before the loop: each slot reads it from the strip during its Init.
    idGamerSelected = gamerId;
    const auto members = membersByPosition();
    for (size_t k = 0; k < teamMembers.size() && k < members.size(); ++k)
        if (teamMembers[k] && members[k]) teamMembers[k]->Init(*this, members[k]);
}

void Strip::ClearSelected() {
    for (const auto& slot : teamMembers)
        if (slot) setShown(slot->selected, false);
}

// Puts the pad on the selected gamer when the strip appears. If no member matches, the pad is left
// as it was.
void Strip::onEnable() {
    if (!navigationPad) return;
    auto members = membersByPosition();
    // The pad's index counts from the end of the position order: with five members and five slots,
    // the first member has index 4.
    std::reverse(members.begin(), members.end());
    for (size_t k = 0; k < teamMembers.size() && k < members.size(); ++k)
        if (teamMembers[k] && gamerIdOf(members[k]) == idGamerSelected && idGamerSelected >= 0) {
            navigationPad->SetIndex(static_cast<int>(k));
            navigationPad->SetConsolePadActive(true);
        }
}

}  // namespace ui
