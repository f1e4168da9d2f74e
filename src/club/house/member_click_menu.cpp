// A member's click menu with his options, name, line-up index and portrait, and his hover
// information.

#include <memory>
#include <vector>

#include "base/ui/gui_type.h"
#include "base/view/context_menu_builder.h"
#include "base/view/outline_object.h"
#include "club/flow/ceo_state_people_waiting_outside.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/ceo_team_member.h"
#include "club/house/house_view_port.h"
#include "club/house/member_presence_ports.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "core/scene/scene_loader.h"
#include "core/screens/house_requests.h"
#include "core/screens/screen_service.h"
#include "data/catalogs/mission_types.h"
#include "data/characters/character_bio.h"
#include "data/club/member_state.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/ports/club_house_port.h"
#include "input/input_manager.h"

namespace house {

namespace {

// Compares the player's current state by name, and answers false when there is no game mode or no
// player yet.
bool peopleWaitingOutside() {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    core::PlayerControllerBase* player = mode ? mode->Player() : nullptr;
    return player && player->GetCurrentStateName() == club::CEOState_PeopleWaitingOutside::Name;
}

// The manager's own body: the club's permanent staff member of type CEO.
CEOStaffMember* managerCharacter() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    return team ? team->GetStaffByType(club::CEOStaffType::CEO, false) : nullptr;
}

}  // namespace

// Built afresh from the member's present state on each call. The office and conflict options
// exclude each other: a pending office visit with a free manager offers the office, a special mood
// without a pending visit offers resolving conflicts, and a pending visit while the manager is
// busy or absent offers neither.
std::vector<view::ContextOptionType> CEOTeamMember::getContextualOptions() {
    std::vector<view::ContextOptionType> options;
    if (club::GameMode_CEOHistory::isHistoryBlockUnlocked(DB::CEOHistoryBlock::PLAYER_INFO))
        options.push_back(view::ContextOptionType::CEO_PLAYER_INFO);
    auto state = MyState();
    const bool pendingOffice = state && state->pending_office;
    CEOStaffMember* manager = managerCharacter();
    if (manager && !club::clubHousePort().isStaffBusy(*manager) && pendingOffice)
        options.push_back(view::ContextOptionType::CEO_SEND_TO_OFFICE);
    else if (isInSpecialMoodState() && !pendingOffice)
        options.push_back(view::ContextOptionType::CEO_PLAYER_RESOLVE_CONFLICTS);
    // Renewal appears only when the contract relation holds exactly 1 year; a member without a
    // relation is passed over.
    if (teamRel && teamRel->years == 1) options.push_back(view::ContextOptionType::CEO_RENEW_GAMER);
    return options;
}

// Fills the builder, opens the menu, and lets the portrait follow through a callback.
void CEOTeamMember::ShowContextual() {
    view::ContextMenuBuilder* builder = contextMenuBuilder.get();
    if (!builder) return;
    builder->Prepare();
    if (core::SceneLoader::IsHome()) {
        // The builder is kept between clicks, so the old options go first or they would pile up.
        // Outside the home scene the builder keeps the options it already holds.
        builder->RemoveAllOptions();
        for (view::ContextOptionType option : getContextualOptions())
            builder->AddOption(option);
    } else if (core::SceneLoader::ActualScene() == core::SceneType::CEO_TOURNAMENT) {
        return;
    }
    // Checked after the options are rebuilt, so a member with nothing to offer opens no empty
    // menu.
    if (peopleWaitingOutside() || builder->OptionCount() == 0) return;
    // The member's own bio wins; the table is asked by id only without one, and if that finds
    // nothing the title is empty.
    DB::CCharacter_BioPtr bio = npcBio ? npcBio : DB::DAO::Character_Bio->getByid(GetId());
    builder->setTitle(bio ? bio->Name.str() : std::string());
    builder->TeamMemberIndex = TeamMemberIndex();
    core::screens().open(core::ContextMenuRequest{builder, &transform(), pointerPosition, -1});
    // The callback holds a Ref and tests it when the portrait arrives, because the builder may no
    // longer exist by then.
    engine::Ref<view::ContextMenuBuilder> menu(builder);
    memberHands().GetPhoto(*this, [menu](std::shared_ptr<const engine::ui::Sprite> portrait) {
        if (view::ContextMenuBuilder* shown = menu.get()) shown->menuSprite = std::move(portrait);
    });
}

void CEOTeamMember::OnSetOutline() {
    view::OutlineObject* own = outline.get();
    // A forced outline is not a hover, so it must not bring up the hover information.
    if (own && own->IsOutlineForced()) return;
    core::screens().open(core::TeamMemberHoverRequest{this, input::InputManager::aimPosition()});
}

void CEOTeamMember::OnDisableOutline() {
    // Closes by panel type, whichever member the panel was opened for.
    core::screens().close(ui::GUIType::CEO_CONTEXTUAL_INFO);
}

}  // namespace house
