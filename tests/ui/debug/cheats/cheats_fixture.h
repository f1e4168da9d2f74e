#pragma once

// The fixture club with its clock and screen manager, for the cheat component, the cheat bar,
// its overlays and the club cheat screen; the player is "Dani Ortega".

#include <memory>
#include <string>

#include "../../club/team/team_screens_fixture.h"
#include "base/ui/gui_type.h"
#include "data/characters/character_bio.h"
#include "debug/cheats/cheat_access.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"

class CheatsTest : public TeamScreensTest {
  protected:
    static constexpr const char* kAccessName = "TESTINGTHECHEATS";
    static constexpr int kPlayerBio = 900;

    void SetUp() override {
        TeamScreensTest::SetUp();
        debug::CheatAccess::setNameForTesting(kAccessName);
        auto bio = std::make_shared<DB::CCharacter_Bio>();
        bio->id = kPlayerBio;
        bio->Name = DB::DbString("Dani");
        bio->Surname = DB::DbString("Ortega");
        DB::DAO::Character_Bio->save(bio, false);
        sheet("character_bio_id")->Value = kPlayerBio;
    }

    static void playerNamed(const std::string& name, const std::string& surname = "Ortega") {
        auto bio = DB::DAO::Character_Bio->getByid(kPlayerBio);
        bio->Name = DB::DbString(name);
        bio->Surname = DB::DbString(surname);
    }

    // The open screen of that type, as its class.
    template <class Screen>
    Screen* opened(ui::GUIType type) {
        if (!gui->IsScreenOpen(type)) gui->ShowGUI(type);
        ui::CanvasLoader* loader = gui->GetGUI(type);
        return loader && loader->screen ? dynamic_cast<Screen*>(loader->screen.get()) : nullptr;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine::Runtime::get().frame();
    }
};
