/*
 * Builds and opens a visitor's click menu, and turns a generated character into stored database
 * rows. ShowContextual readies the visitor's menu builder, picks its options and hands it to the
 * screen service, while the photo comes through a callback that does not hold up the opening. Both
 * jobs hang on idNPC: it selects the kind of photo, and GenerateDatabaseNPC replaces it with the
 * id the new bio row receives.
 */
#include "club/flow/ceo_state_people_waiting_outside.h"
#include "club/flow/player_controller_ceo.h"
#include "club/house/house_view_port.h"
#include "club/house/social_npc_controller.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/screens/house_requests.h"
#include "core/screens/screen_service.h"
#include "data/characters/character_aspect.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "data/ports/social_npc_ports.h"
#include "data/story/npc_relation.h"
#include "engine/core/log.h"

// The visitor's click menu and the storing of a generated character.

namespace house {

namespace {

// A special character waits at the door.
bool specialCharacterWaits() {
    club::PlayerControllerCEO* player = club::PlayerControllerCEO::Current();
    core::HStateMachine* machine = player ? player->stateMachine() : nullptr;
    auto* waiting = machine ? dynamic_cast<club::CEOState_PeopleWaitingOutside*>(
                                  machine->GetState(club::CEOState_PeopleWaitingOutside::Name))
                            : nullptr;
    // Having the state is not enough: its character must have been spawned, and the data manager
    // must name the waiting kind as special.
    if (!waiting || !waiting->isCharacterSpawned) return false;
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    core::GameMode_DataManager* data = mode ? mode->DataManager() : nullptr;
    return data && data->getPeopleWaitingType() == core::CEOPeopleWaitingType::SPECIAL_CHARACTERS;
}

// The row id takes a new value; a set id is cleared first, since the record now belongs to the
// new character.
template <class Row>
void giveId(Row& row, int id) {
    if (row.id.isSet()) row.id.clear();
    row.id = id;
}

}  // namespace

void SocialNPCController::ShowContextual() {
    if (idNPC == kNoMenuId) return;
    view::ContextMenuBuilder* builder = contextMenuBuilder.get();
    if (builder) builder->Prepare();
    // The visitor's own options win: the waiting special character is asked about only when there
    // are none. Both cases replace the options after Prepare has run, so they have the last word.
    if (!_UniqueContextualOptions.empty()) {
        if (builder) {
            builder->RemoveAllOptions();
            for (view::ContextOptionType option : _UniqueContextualOptions)
                builder->AddOption(option);
        }
    } else if (specialCharacterWaits()) {
        if (builder)
            builder->OverrideOptions({view::ContextOptionType::CEO_SPECIAL_CHARACTER_TALK});
        engine::Log::error(
            "CEO_SPECIAL_CHARACTER_TALK con _UniqueContextualOptions null || "
            "_UniqueContextualOptions.Count=0 !!!");
    }

    // The photo callbacks may run after the visitor is gone, so they hold a Ref and test it
    // instead of capturing this.
    engine::Ref<SocialNPCController> self(this);
    if (idNPC != 0) {
        socialNPCLooks().GetPhoto(idNPC, [self](std::shared_ptr<const engine::ui::Sprite> picture) {
            SocialNPCController* npc = self.get();
            if (!npc || !npc->contextMenuBuilder || !npc->npcBio) return;
            npc->contextMenuBuilder->menuSprite = std::move(picture);
        });
        // The photo is requested before this test, so a visitor without a bio still asks for it
        // but opens no menu.
        if (!builder || !npcBio) return;
        builder->setTitle(npcBio->Name.str());
        builder->npcRelation = Relation();
        core::screens().open(
            core::ContextMenuRequest{builder, &transform(), pointerPosition, idNPC});
        return;
    }
    // Id 0 takes the main character's photo. Title and relation are set inside the callback here,
    // and a missing bio only leaves out the title.
    socialNPCLooks().GetMainCharacterPhoto(
        *this, [self](std::shared_ptr<const engine::ui::Sprite> picture) {
            SocialNPCController* npc = self.get();
            view::ContextMenuBuilder* menu = npc ? npc->contextMenuBuilder.get() : nullptr;
            if (!menu) return;
            if (npc->npcBio) menu->setTitle(npc->npcBio->Name.str());
            menu->npcRelation = npc->Relation();
            menu->menuSprite = std::move(picture);
        });
    // The request carries -1 because there is no stored character to point to.
    if (builder)
        core::screens().open(core::ContextMenuRequest{builder, &transform(), pointerPosition, -1});
}

void SocialNPCController::OverrideContextMenuOptions(
    const std::vector<view::ContextOptionType>& options) {
    if (view::ContextMenuBuilder* builder = contextMenuBuilder.get())
        builder->OverrideOptions(options);
}

// Returns true once a new bio is stored; a missing aspect or morph does not change that. The early
// exits leave idNPC as it was.
bool SocialNPCController::GenerateDatabaseNPC() {
    if (DB::DAO::Character_Bio->getByid(idNPC)) return false;
    SocialNPCLooksPort& looks = socialNPCLooks();
    if (!looks.hasCustomizer(*this)) return false;
    DB::CCharacter_BioPtr bio = looks.BioData(*this);
    if (!bio) return false;
    bio->id.clear();  // the bio is stored as a new character
    DB::DAO::Character_Bio->save(bio, true);
    // The id is read after the save, which assigns it. The aspect and morph rows below need it to
    // belong to the same character.
    idNPC = bio->id;
    if (DB::CCharacter_AspectPtr aspect = looks.AspectData(*this)) {
        giveId(*aspect, idNPC);
        DB::DAO::Character_Aspect->save(aspect, false);
    }
    if (DB::CCharacter_Aspect_MorphPtr morph = looks.AspectMorph(*this)) {
        giveId(*morph, idNPC);
        DB::DAO::Character_Aspect_Morph->save(morph, false);
    }
    // A cached relation row may hold another id, which cannot be changed: take the new id's row.
    if (!_relation || _relation->id.get() != idNPC) {
        // The old row is dropped first, and idNPC already holds the new id when Relation() runs.
        _relation.reset();
        Relation();
    }
    return true;
}

}  // namespace house
