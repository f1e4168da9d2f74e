/*
 * Prepares the data behind the gamer card, opens the card through the screen service and finds it
 * again among the stacked screens. SetUp loads the limits and prices, saves the second team and
 * sets the money. A test then adds gamers with squad() or addGamer(), adjusts them through
 * state(), and calls open(), which needs the gamer's rows to exist. The remaining helpers read the
 * alert on screen and build the text it is expected to show.
 */
#pragma once

// The gamer card over a small club: club 1 with `squad` gamers (gamer 1, typed name "<i>Rex</i>",
// first), team 20 beside it, a sale after 5 matches, renewal from relation 40, three fame levels
// unlocking the three tiers and the discovery prices 500, 1,500 and 4,000.

#include <memory>
#include <string>

#include "../../framework/widgets/card_controls.h"
#include "../../framework/widgets/club_cards_fixture.h"
#include "core/localization/locale_manager.h"
#include "core/screens/gamer_requests.h"
#include "core/screens/screen_service.h"
#include "data/catalogs/gamer_data.h"
#include "data/characters/character_bio.h"
#include "data/club/member_state.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "ui/club/gamer_card/ui_ceo_player_info.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/ui_ceo_alert_text.h"

class PlayerInfoTest : public ClubCardsTest {
  protected:
    static constexpr int kGamer = 1;
    static constexpr int kOtherTeam = 20;
    // Holds markup on purpose: if the name reached a rich text label unescaped, the tags would be
    // taken as formatting instead of shown as typed.
    static constexpr const char* kTypedName = "<i>Rex</i>";

    void SetUp() override {
        ClubCardsTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the loading below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        // The fame ranges meet without a gap or overlap: 999 followers still count as "local" and
        // LowTier, 1000 as "nacional" and MidTier.
        load(tableSection("Ceo_GameBalance", {"id", "value"},
                          {{"gb_matches_completed_to_sell", "5"},
                           {"gb_Last_year_relation_leave_team", "40"}}) +
             tableSection("Ceo_GameBalance_Progression", {"id", "value"},
                          {{"gb_discover_progression_price_lowtier", "500"},
                           {"gb_discover_progression_price_midtier", "1500"},
                           {"gb_discover_progression_price_hightier", "4000"}}) +
             tableSection("Ceo_List_Fame_Levels",
                          {"id", "Followers_Min", "Followers_Max", "gamer_unlock_tier"},
                          {{"local", "0", "999", "LowTier"},
                           {"nacional", "1000", "99999", "MidTier"},
                           {"mundial", "100000", "9999999", "TopTier"}}));
        auto other = std::make_shared<DB::Ckyn_team_data>();
        other->id = kOtherTeam;
        other->name = DB::DbString("North Wolves");
        DB::DAO::kyn_team_data->save(other, false);
        // Enough for the dearest discovery twice, 2 x 4000 = 8000, but not a third time with the
        // 2000 left.
        sheet("money")->Value = 10000;
    }

    // Gamers 1 to `count` under contract with the club, gamer 1 in the line-up.
    void squad(int count) {
        // The first five gamers take positions 1 to 5 and later ones share 6, so squad(7) gives 1,
        // 2, 3, 4, 5, 6, 6.
        for (int id = 1; id <= count; ++id)
            addGamer(id, kClub, id <= 5 ? id : 6);
    }
    // A gamer with a contract with `team` (0: a free agent without one) at `position`.
    DB::CGamer_Data_CeoPtr addGamer(int id, int team, int position = 1,
                                    const char* tier = "LowTier") {
        auto gamer = std::make_shared<DB::CGamer_Data_Ceo>();
        gamer->id = id;
        gamer->Skill1 = gamer->Skill2 = gamer->Skill3 = gamer->Skill4 = 60;
        gamer->natural_position = gamer->current_position = position;
        gamer->Gamer_tier = DB::DbString(tier);
        // The gamer, bio and contract rows and the member state all go by the same id, which is
        // how they belong together.
        DB::DAO::Gamer_Data_Ceo->save(gamer, false);
        auto bio = std::make_shared<DB::CCharacter_Bio>();
        bio->id = id;
        bio->Nick = DB::DbString(id == kGamer ? kTypedName : "Gamer " + std::to_string(id));
        DB::DAO::Character_Bio->save(bio, false);
        // A free agent gets no contract row at all, rather than one that names team 0.
        if (team != 0) {
            auto contract = std::make_shared<DB::Ckyn_team_member>();
            contract->id = id;
            contract->id_gamer = id;
            contract->id_team = team;
            contract->years = 1;
            contract->salary = 3000;
            DB::DAO::kyn_team_member->save(contract, false);
        }
        auto state = DB::CCeo_My_TeamMembers_StateDAO::getMemberState(id);
        // Five matches just meet the sale limit and a relation of 60 clears the renewal limit of
        // 40, so a test of a refusal has to lower them through state().
        state->matches_since_contract = 5;
        state->ceo_relationship = 60;
        return gamer;
    }
    static DB::CCeo_My_TeamMembers_StatePtr state(int id) {
        return DB::CCeo_My_TeamMembers_StateDAO::getMemberState(id);
    }

    // The gamer's stacked card, opened as the game opens it.
    ui::UICEOPlayerInfo* open(int id = kGamer) {
        // The request goes through the service and frames then run before the lookup; the result
        // is null if no open card shows this gamer.
        core::screens().open(core::StackedGamerCardRequest{id});
        engine::Runtime::get().runFrames(2);
        return card(id);
    }
    // Several cards can be stacked, so the gamer's id picks the right one. Null entries, other
    // screen types and cards without gamer data are passed over.
    ui::UICEOPlayerInfo* card(int id = kGamer) const {
        for (const auto& copy : gui->StackableOpenGUIs())
            if (auto* shown =
                    dynamic_cast<ui::UICEOPlayerInfo*>(copy ? copy->screen.get() : nullptr);
                shown && shown->IsOpen() && shown->gamerDataCeo &&
                shown->gamerDataCeo->id.get() == id)
                return shown;
        return nullptr;
    }
    ui::UICEOAlertText* alert() const {
        // Asked first, so that an alert screen that isn't open is never reported.
        if (!gui->IsScreenOpen(ui::GUIType::CEO_ALERT)) return nullptr;
        ui::CanvasLoader* loader = gui->GetGUI(ui::GUIType::CEO_ALERT);
        return loader ? dynamic_cast<ui::UICEOAlertText*>(loader->screen.get()) : nullptr;
    }
    // The open alert's message, empty without one.
    std::string alertMessage() const {
        // An alert without a text label also gives an empty string, so use alert() to tell whether
        // one is open.
        ui::UICEOAlertText* shown = alert();
        return shown && shown->messageText ? shown->messageText->text() : "";
    }
    // Builds the expected text with gamer 1's name, escaped as rich text; extra adds the other
    // labels a message needs.
    static std::string message(const char* key, core::LocaleLabels extra = {}) {
        core::LocaleLabels labels{{"player_name", engine::ui::escapeRichText(kTypedName)}};
        labels.insert(labels.end(), extra.begin(), extra.end());
        return core::LocaleManager::getLiteral(key, labels);
    }
    // Counts as shown only if the parents are active too; a null part counts as hidden.
    static bool shown(const engine::Component* part) {
        return part && part->gameObject().activeInHierarchy();
    }
    static bool shown(const engine::GameObject* part) { return part && part->activeInHierarchy(); }
};
