#pragma once

// The transfer market opened through the screen manager over the club screen's fixture club
// (gamers 1 to 7 of team 7; gamer 5 plays position 1), with league gamers added one by one.

#include <string>
#include <vector>

#include "../team/team_screen_fixture.h"
#include "base/club/ceo_gamer_events.h"
#include "base/events/event_manager.h"
#include "data/characters/character_bio.h"
#include "data/league/contracts.h"
#include "engine/ui/recycled_list.h"
#include "ui/club/market/market_player_row.h"
#include "ui/club/market/market_players_panel.h"
#include "ui/club/market/ui_ceo_market.h"

class MarketTest : public TeamScreenTest {
  protected:
    static constexpr int kFree = 0;
    static constexpr int kRival = 8;

    // The club with the market's tier bounds (60 and 75).
    void openWorld() {
        openClub(core::GameDate(2018, 1, 10, 12),
                 tableSection("Ceo_List_Countries", {"id", "name"},
                              {{"1", "Spain"}, {"2", "France"}, {"3", "Italy"}}));
        load(tableSection(
            "Ceo_GameBalance", {"id", "value"},
            {{"gb_midtier_gamers_min_level", "60"}, {"gb_toptier_gamers_min_level", "75"}}));
    }

    struct League {
        int id;
        int team = kFree;
        int position = 1;
        int level = 50;
        bool known = false;
        int country = 1;
    };
    // A gamer of the league world, his bio and his contract.
    static void add(const League& g) {
        auto gamer = std::make_shared<DB::CGamer_Data_Ceo>();
        gamer->id = g.id;
        gamer->natural_position = gamer->current_position = g.position;
        gamer->Skill1 = gamer->Skill2 = gamer->Skill3 = gamer->Skill4 = g.level;
        gamer->Mood_State = DB::DbString("Normal");
        gamer->gamer_progression = DB::DbString("SILVER");
        gamer->progression_known = g.known;
        DB::DAO::Gamer_Data_Ceo->save(gamer, false);
        auto bio = std::make_shared<DB::CCharacter_Bio>();
        bio->id = g.id;
        bio->Nick = DB::DbString("Nick" + std::to_string(g.id));
        bio->age = 20;
        bio->id_Country = g.country;
        DB::DAO::Character_Bio->save(bio, false);
        auto contract = std::make_shared<DB::Ckyn_team_member>();
        contract->id_gamer = g.id;
        contract->id_team = g.team;
        contract->salary = 1000;
        contract->clausule = 8000;
        contract->years = 2;
        DB::DAO::kyn_team_member->save(contract, true);
    }
    // `count` free agents of position 1, tier 0, ids from `first`, best first.
    static void addMany(int first, int count) {
        for (int i = 0; i < count; ++i)
            add({first + i, kFree, 1, 55 - i % 50});
    }

    // Opens the market and runs frames until its list is filled.
    ui::UICEOMarket& open() {
        gui->ShowGUI(ui::GUIType::CEO_MARKET);
        ui::CanvasLoader* loader = gui->GetGUI(ui::GUIType::CEO_MARKET);
        market = dynamic_cast<ui::UICEOMarket*>(loader ? loader->screen.get() : nullptr);
        EXPECT_NE(market, nullptr);
        if (market) settle();
        return *market;
    }
    // Frames until the running filling is over.
    void settle() {
        engine::Runtime& rt = engine::Runtime::get();
        for (int i = 0; i < 600 && players().generateRowsRoutine != 0; ++i)
            rt.frame();
        EXPECT_EQ(players().generateRowsRoutine, 0u);
    }
    ui::UICEOMarket_Players& players() { return *market->playersPanel; }

    // The gamer ids the list holds, in order (rows exist only for those near the view).
    std::vector<int> listed() { return players().listedGamers(); }
    // The gamer ids of the rows made and showing gamers, in order.
    std::vector<int> rowGamers() {
        std::vector<int> ids;
        for (auto* row : players().shownRows())
            ids.push_back(row->gamerId());
        return ids;
    }
    // Rows made so far, shown or not.
    size_t rowsMade() { return players().rows ? players().rows->rowsMade() : 0; }

    ui::UICEOMarket* market = nullptr;
};
