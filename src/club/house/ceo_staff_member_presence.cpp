/*
 * Covers how a staff member looks and answers the pointer: dressing the character, the hover
 * tooltip and the click menu. Screens are opened and closed through the screen service, while
 * looks, outline and menu contents go through ports.
 */
#include <memory>
#include <string>

#include "base/ui/gui_type.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/house_view_port.h"
#include "club/house/member_animator_controllers.h"
#include "club/house/staff_ports.h"
#include "core/scene/scene_loader.h"
#include "core/screens/house_requests.h"
#include "core/screens/screen_service.h"
#include "data/characters/character_bio.h"
#include "data/ports/character_parts_port.h"
#include "engine/world/animator.h"

namespace house {

namespace {

// For two spaces, "Coach" and one space, first is 2 and last is 6, so 5 characters are kept. Text
// of blanks alone gives an empty string.
std::string trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

void CEOStaffMember::Customize() {
    CharacterPartsPort& parts = characterPartsPort();
    if (npcBio && parts.hasLooksBuilder(*this)) {
        parts.dressCharacter(*this, GetId());
        gameObject().setName("NPC_StaffMember_" + trimmed(npcBio->Name.str()));
    }
    // Comes after the dressing so that the outline works with the renderers the character has now.
    if (view::OutlineObject* own = outline.get()) houseViewPort().RefreshRenderers(*own);
    if (engine::Animator* body = Animator())
        body->setController(engine::AnimatorController::load(
            npcBio && npcBio->sex == 2 ? kMemberControllerFemale : kMemberController));
}

void CEOStaffMember::OnSetOutline() {
    view::OutlineObject* own = outline.get();
    // While the outline is forced on, it does not mean the pointer is over the staff member, so no
    // tooltip opens.
    if (own && staffScreens().IsOutlineForced(*own)) return;
    core::screens().open(core::StaffMemberHoverRequest{this, pointerPosition});
}

void CEOStaffMember::OnDisableOutline() {
    core::screens().close(ui::GUIType::CEO_CONTEXTUAL_STAFF_INFO);
}

void CEOStaffMember::ShowContextual() {
    view::ContextMenuBuilder* builder = contextMenuBuilder.get();
    if (!builder) return;
    // The options are counted only after this call, so that the test below sees the prepared menu.
    builder->Prepare();
    bool inTournament = core::SceneLoader::ActualScene() == core::SceneType::CEO_TOURNAMENT &&
                        !core::SceneLoader::IsHome();
    if (inTournament || staffScreens().OptionCount(*builder) == 0) return;

    // The portrait arrives through a callback, and staff member or menu may be gone by then. The
    // references are therefore checked again inside, where raw pointers could dangle.
    engine::Ref<CEOStaffMember> self(this);
    engine::Ref<view::ContextMenuBuilder> menu(builder);
    staffScreens().GetPhoto(*this, [self, menu](std::shared_ptr<engine::Texture> portrait) {
        CEOStaffMember* staff = self.get();
        view::ContextMenuBuilder* open = menu.get();
        if (!staff || !open || !staff->npcBio) return;
        open->setTitle(staff->npcBio->Name.str());
        staffScreens().SetMenuPicture(*open, std::move(portrait));
        core::screens().open(
            core::ContextMenuRequest{open, &staff->transform(), staff->pointerPosition, -1});
    });
}

}  // namespace house
