/*
 * Measures one round of a selection panel: open, filter, close and the frame after it. The fixture
 * writes gamers, biographies and contracts straight into the data tables, and a small layout gives
 * the panel just a container and a card model to work with. The tables are filled after the reset
 * and before the panel is built, and the same panel serves every pass.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_content.h"
#include "base/game_type.h"
#include "data/catalogs/gamer_data.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "ui/club/new_club/new_club_layouts.h"
#include "ui/club/new_club/ui_ceo_creator_team_gamers.h"
#include "ui/framework/ui_ceo_dropdown.h"
#include "ui/toolkit/layout_interpreter.h"
#include "ui/toolkit/layout_tree.h"

namespace {

constexpr int kFreeAgents = 600;

// 600 free agents of one position with biographies and contracts, and 100 contracted ones the
// panel leaves out.
void fixtureGamers() {
    DB::DAO::createEmpty();
    DB::DAO::loadDinData(
        "###Ceo_GameBalance\nid\tvalue\t\ngb_Gamer_Bad_position_Debuff\t0.8\t\n\n"
        "###Ceo_List_Gamer_States\nid\tattencion_multiply\t\nNormal\t1\t\n\n");
    // Gamer, biography and contract share one id, from 7000 to 7699, which ties the three records
    // together. Ids up to 7599 get team 0 and count as free; the last 100 get team 1.
    for (int i = 0; i < kFreeAgents + 100; ++i) {
        const int id = 7000 + i;
        auto gamer = std::make_shared<DB::CGamer_Data_Ceo>();
        gamer->id = id;
        // Skills run from 30 to 89 and repeat every 60 gamers, so each level occurs ten times
        // among the 600: gamer 75 gets 30 + 15 = 45.
        gamer->Skill1 = gamer->Skill2 = gamer->Skill3 = gamer->Skill4 = 30.0f + i % 60;
        gamer->Mood_State = DB::DbString("Normal");
        gamer->natural_position = 1;
        gamer->current_position = 99;
        DB::DAO::Gamer_Data_Ceo->save(gamer, false);
        auto bio = std::make_shared<DB::CCharacter_Bio>();
        bio->id = id;
        bio->Name = DB::DbString("Gamer");
        bio->Nick = DB::DbString("Nick" + std::to_string(i));
        DB::DAO::Character_Bio->save(bio, false);
        auto contract = std::make_shared<DB::Ckyn_team_member>();
        contract->id = id;
        contract->id_gamer = id;
        contract->id_team = i < kFreeAgents ? 0 : 1;
        contract->salary = 500.0f + static_cast<float>(i);
        DB::DAO::kyn_team_member->save(contract, false);
    }
}

// Opening the roster's selection panel on a position of 600 free agents (a card each), then a
// level-band filter over them, then closing it.
void BM_CreatorSelectionPanel600FreeAgents(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    engine::Paths::setRoot(std::filesystem::temp_directory_path() / "vantaro_selection_bench");
    vantaro::installPorts();
    vantaro::registerResets();
    engine::Resets::resetAll();
    core::CurrentGameType::set(core::GameType::CEO_MODE);
    fixtureGamers();
    using namespace toolkit;
    using Panel = ui::UICEOCreatorTeamGamerSelectionPanel;
    engine::GameObject& root =
        expand(Column("Panel", {Grid("Candidates", {}).bind(&Panel::gamerBoxContainer)})
                   .with<Panel>()
                   .copies(&Panel::gamerBoxModel, layout::creatorTeamCandidateLayout()),
               *engine::GameObject::create("Selection"));
    auto* panel = root.getComponent<Panel>();
    size_t listed = 0;
    for (auto _ : state) {
        panel->Open(nullptr, 1);
        panel->OnAveragesChanged("40");
        // Taken after the filter and before the panel closes, so the counter describes the
        // filtered list.
        listed = panel->gamerBoxInstanceList.size();
        panel->Close();
        // Destroyed objects go at the end of a frame, so running one inside the loop charges that
        // work to the pass that caused it and keeps it from piling up.
        engine::Runtime::get().frame();
    }
    state.counters["candidates"] = static_cast<double>(listed);
    // Counts the free agents alone, not the 100 under contract, so the rate reads as candidates
    // per second.
    state.SetItemsProcessed(state.iterations() * kFreeAgents);
    engine::Resets::resetAll();
}

}  // namespace

BENCHMARK(BM_CreatorSelectionPanel600FreeAgents)->Unit(benchmark::kMillisecond);
