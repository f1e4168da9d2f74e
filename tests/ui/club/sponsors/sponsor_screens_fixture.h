/*
 * Seeds a catalog of seven sponsors on top of the card tests' club and gives the sponsor tests
 * their helpers for opening screens, hiring marketing staff and counting results. SetUp runs once
 * per test, so a test changes rows or hires afterwards, before it shows a screen. Results are read
 * in two places: the events collected on the player and the active contract rows.
 */
#pragma once

// The club of the card tests with a sponsor catalog for the choice screens: sponsors 1 to 4 are
// the candidates of objectives 1 to 4 (3 and 4 unlocked at Silver), 5 to 7 are Bronze sponsors
// of objective 3 that only the secondary grid offers.

#include <memory>
#include <string>

#include "../../framework/widgets/club_cards_fixture.h"
#include "club/flow/ceo_flow_state_events.h"
#include "data/characters/character_bio.h"
#include "data/club/staff_state.h"
#include "engine/core/runtime.h"
#include "ui/framework/canvas_loader.h"

class SponsorScreensTest : public ClubCardsTest {
  protected:
    void SetUp() override {
        ClubCardsTest::SetUp();
        if (HasFatalFailure()) return;
        const struct {
            int id, objective;
            const char* unlock;
        } sponsors[] = {{1, 1, "LeagueBronze"}, {2, 2, "LeagueBronze"}, {3, 3, "LeagueSilver"},
                        {4, 4, "LeagueSilver"}, {5, 3, "LeagueBronze"}, {6, 3, "LeagueBronze"},
                        {7, 3, "LeagueBronze"}};
        for (const auto& s : sponsors) {
            auto row = std::make_shared<DB::CCeo_List_Sponsors>();
            row->id = s.id;
            row->name = DB::DbString("_sponsor_name_0" + std::to_string(s.id));
            row->unlock_at_league = DB::DbString(s.unlock);
            // The pay differs by sponsor, for example 33000 for sponsor 3.
            row->seasson_money = 30000 + 1000 * s.id;
            row->id_objective = s.objective;
            row->seasson_events = 6;
            row->bonus_ratio = 2000;
            row->win_percentage_required = 50;
            row->secondary_multiplier = 0.5f;
            DB::DAO::Ceo_List_Sponsors->save(row, false);
        }
        placeClub(4);
    }

    // A marketing employee whose quality gives that level (0: none).
    void hireMarketing(int level) {
        if (level <= 0) return;
        // The bio is saved first because the staff row takes its id from it.
        auto bio = std::make_shared<DB::CCharacter_Bio>();
        bio->Name = DB::DbString("Noa");
        DB::DAO::Character_Bio->save(bio, true);
        auto row = std::make_shared<DB::CCeo_Staff_State>();
        row->id_staff = bio->id;
        row->id_team = kClub;
        row->type = DB::DbString("Marketing");
        // Twenty points of quality make one level: 60 gives level 3 and 100 gives level 5.
        row->quality = 20.0f * static_cast<float>(level);
        DB::DAO::Ceo_Staff_State->save(row, true);
        team->HireStaff(row, true);
    }

    template <class Screen>
    Screen* show(ui::GUIType type) {
        // Null covers both a missing loader and a screen of another type.
        gui->ShowGUI(type);
        ui::CanvasLoader* loader = gui->GetGUI(type);
        return dynamic_cast<Screen*>(loader ? loader->screen.get() : nullptr);
    }

    template <class Event>
    int raised() const {
        int count = 0;
        // Compares the exact type, so an event derived from the asked one is not counted.
        for (const auto& e : player->events)
            if (e && typeid(*e) == typeid(Event)) ++count;
        return count;
    }

    static std::vector<DB::CCeo_Sponsor_StatePtr> active(int isMain) {
        std::vector<DB::CCeo_Sponsor_StatePtr> rows;
        // Ended contracts are left out by the query; isMain is 1 for main sponsors and 0 for
        // secondary ones.
        for (const auto& row : DB::DAO::Ceo_Sponsor_State->fillByactive(1))
            if (row->is_main_sponsor == isMain) rows.push_back(row);
        return rows;
    }
};
