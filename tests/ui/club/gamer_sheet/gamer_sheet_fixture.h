/*
 * Puts on top of the ClubCardsTest club the rows that the sheet reads, and gives the tests small
 * probes for what is on screen. SetUp stores a gamer, his bio and his contract under one id. A
 * test then adjusts them and calls open(), which goes through the screen service and returns the
 * live screen. The gamer pointer is the object the sheet itself works on, so a choice made on
 * screen can be read back from it.
 */
#pragma once

// The gamer sheet over a small club: gamer 1 under contract, a bad-position debuff of 0.8, and
// the sheet opened as the game opens it.

#include <memory>
#include <string>

#include "../../framework/widgets/club_cards_fixture.h"
#include "core/screens/gamer_requests.h"
#include "core/screens/screen_service.h"
#include "data/catalogs/gamer_data.h"
#include "data/characters/character_bio.h"
#include "data/club/member_state.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui/club/gamer_sheet/sheet_overview.h"
#include "ui/club/gamer_sheet/sheet_stat_tabs.h"
#include "ui/club/gamer_sheet/sheet_status.h"
#include "ui/club/gamer_sheet/ui_ceo_player_info_fullscreen.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/ui_ceo_alert_text.h"

class GamerSheetTest : public ClubCardsTest {
  protected:
    static constexpr int kGamer = 1;

    void SetUp() override {
        ClubCardsTest::SetUp();
        // A fatal assertion in the base set-up returns only from that function, so without this
        // check the rows below would be loaded over a half-built club.
        if (HasFatalFailure()) return;
        load(tableSection("Ceo_GameBalance", {"id", "value"},
                          {{"gb_Gamer_Bad_position_Debuff", "0.8"}}));
        gamer = std::make_shared<DB::CGamer_Data_Ceo>();
        gamer->id = kGamer;
        gamer->Skill1 = 57;
        gamer->Skill2 = gamer->Skill3 = gamer->Skill4 = 60;
        // Equal positions keep the debuff off until a test moves current_position. Skill1 then
        // drops from 57 to 45.6, shown as 46.
        gamer->natural_position = gamer->current_position = 2;
        gamer->Mood_State = DB::DbString("Normal");
        DB::DAO::Gamer_Data_Ceo->save(gamer, false);
        auto bio = std::make_shared<DB::CCharacter_Bio>();
        bio->id = kGamer;
        bio->Nick = DB::DbString("Vex");
        DB::DAO::Character_Bio->save(bio, false);
        auto contract = std::make_shared<DB::Ckyn_team_member>();
        contract->id = kGamer;
        contract->id_gamer = kGamer;
        contract->id_team = kClub;
        contract->years = 1;
        contract->salary = 3000;
        DB::DAO::kyn_team_member->save(contract, false);
        DB::CCeo_My_TeamMembers_StateDAO::getMemberState(kGamer)->ceo_relationship = 60;
        sheet("money")->Value = 1000;
    }

    ui::UICEOPlayerInfoFullScreen* open() {
        core::screens().open(core::GamerSheetRequest{kGamer});
        // The opening gets two frames to settle before the loader is looked up.
        engine::Runtime::get().runFrames(2);
        // A missing loader or a screen of another type gives null, so callers assert on the result
        // before using it.
        ui::CanvasLoader* loader = gui->GetGUI(ui::GUIType::CEO_PLAYER_INFO_FULLSCREEN);
        return loader ? dynamic_cast<ui::UICEOPlayerInfoFullScreen*>(loader->screen.get())
                      : nullptr;
    }
    ui::UICEOAlertText* alert() const {
        if (!gui->IsScreenOpen(ui::GUIType::CEO_ALERT)) return nullptr;
        ui::CanvasLoader* loader = gui->GetGUI(ui::GUIType::CEO_ALERT);
        return loader ? dynamic_cast<ui::UICEOAlertText*>(loader->screen.get()) : nullptr;
    }
    // Asks for the state in the hierarchy, so a part that is itself active under a hidden panel
    // counts as not shown.
    static bool shown(const engine::Component* part) {
        return part && part->gameObject().activeInHierarchy();
    }
    static bool shown(const engine::GameObject* part) { return part && part->activeInHierarchy(); }
    // An unset label gives a marker text, so a comparison fails with a readable message instead of
    // dereferencing null.
    static std::string textOf(const engine::Ref<engine::ui::Text>& label) {
        return label ? label->text() : std::string("<none>");
    }

    DB::CGamer_Data_CeoPtr gamer;
};
