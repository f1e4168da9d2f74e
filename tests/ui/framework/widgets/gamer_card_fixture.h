/*
 * Prepares the game type and a few balance rows on top of the screen fixture, then offers static
 * helpers that save one gamer, contract or state each and return the record. The gamer's id ties
 * them together: biography and state use it as their own id, and the contract points to it. Tests
 * save what they need, build a card from the layout and only then fill it.
 */
#pragma once

// A fixture club for the gamer widgets: a running screen manager, the club game type, a few
// gamers with biographies, contracts and member states, and the card built from its layout.

#include <memory>
#include <string>

#include "../screen_fixture.h"
#include "base/game_type.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/characters/character_bio.h"
#include "data/club/member_state.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/contracts.h"
#include "ui/layouts/framework/gamer_layouts.h"
#include "ui/toolkit/layout_interpreter.h"

class GamerCardTest : public ScreenTest {
  protected:
    // Only ids that contracts refer to; no team row is saved for either here.
    static constexpr int kClubTeam = 7700;
    static constexpr int kRivalTeam = 7701;

    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        core::CurrentGameType::set(core::GameType::CEO_MODE);
        // Each table is a ### name, a tab-separated header and its rows, closed by a blank line.
        // The debuff of 0.8 is what turns a rating of 60 into 48 for a gamer out of position, and
        // the states are the moods a test can give.
        DB::DAO::loadDinData(
            "###Ceo_GameBalance\nid\tvalue\t\ngb_Gamer_Bad_position_Debuff\t0.8\t\n\n"
            "###Ceo_List_Gamer_States\nid\tattencion_multiply\t\nNormal\t1\t\nSick\t1\t\n"
            "Sad\t1\t\nOnFire\t1\t\n\n");
    }

    // A gamer of skills 60 (natural and current position 1, Normal mood) with a biography.
    static DB::CGamer_Data_CeoPtr addGamer(int id, const std::string& nick = "Nick") {
        auto gamer = std::make_shared<DB::CGamer_Data_Ceo>();
        gamer->id = id;
        // Equal skills make the average 60 and easy to follow: raising one of them to 80 gives 65.
        gamer->Skill1 = gamer->Skill2 = gamer->Skill3 = gamer->Skill4 = 60;
        gamer->Mood = 70;
        gamer->Mood_State = DB::DbString("Normal");
        gamer->natural_position = 1;
        gamer->current_position = 1;
        DB::DAO::Gamer_Data_Ceo->save(gamer, false);
        auto bio = std::make_shared<DB::CCharacter_Bio>();
        bio->id = id;
        bio->Name = DB::DbString("Ana");
        bio->Nick = DB::DbString(nick);
        bio->Surname = DB::DbString("Lopez");
        bio->age = 21;
        DB::DAO::Character_Bio->save(bio, false);
        return gamer;
    }
    static DB::Ckyn_team_memberPtr addContract(int gamerId, int teamId, int years = 3,
                                               const char* role = "STARTER") {
        auto contract = std::make_shared<DB::Ckyn_team_member>();
        // Derived from the gamer, so 8101 gets contract 108101. A second contract for the same
        // gamer would have the same id, so use one for each gamer.
        contract->id = gamerId + 100000;
        contract->id_gamer = gamerId;
        contract->id_team = teamId;
        contract->role = DB::DbString(role);
        contract->contract_role = DB::DbString(role);
        contract->salary = 1500;
        contract->clausule = 25000;
        contract->years = years;
        DB::DAO::kyn_team_member->save(contract, false);
        return contract;
    }
    static DB::CCeo_My_TeamMembers_StatePtr addState(int gamerId) {
        auto state = std::make_shared<DB::CCeo_My_TeamMembers_State>();
        // The state has no id of its own; it is found by the gamer's.
        state->id = gamerId;
        state->ceo_relationship = 62.5f;
        DB::DAO::Ceo_My_TeamMembers_State->save(state, false);
        return state;
    }
    static void clubCreated() {
        // Call this before Init on a card that should have a clickable portrait; a card filled
        // earlier was wired without it.
        DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet("ceo_HasCreatedTeam")->Value = 1;
    }

    // A card with every part wired, under a canvas of the screen manager's scene.
    static ui::UICEOCommonGamerAvatarBox* fullCard() {
        // Each call makes a new parent object, so a test can hold several cards at once. The card
        // component sits on the root of the expanded layout, so no search through the children is
        // needed.
        engine::GameObject& root =
            toolkit::expand(layout::gamerAvatarBoxLayout(), *engine::GameObject::create("Card"));
        return root.getComponent<ui::UICEOCommonGamerAvatarBox>();
    }
};
