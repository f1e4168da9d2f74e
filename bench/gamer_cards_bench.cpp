/*
 * Times how long a fixed set of gamer cards takes to refill from records held in memory. The
 * fixture saves four linked records per gamer under one shared id, and the cards are expanded from
 * their layout before timing starts, so the loop measures Init alone. Global state is reset before
 * the fixture is built and again after the loop.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_content.h"
#include "base/game_type.h"
#include "data/catalogs/gamer_data.h"
#include "data/characters/character_bio.h"
#include "data/club/member_state.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/layouts/framework/gamer_layouts.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

constexpr int kCards = 100;

// A hundred gamers of a small league: biographies, contracts, member states, every fifth injured
// and every seventh banned.
std::vector<DB::CGamer_Data_CeoPtr> fixtureGamers() {
    // The store is emptied first, then given three small tables as text: a ### line with the name,
    // a tab-separated header, the rows and a blank line.
    DB::DAO::createEmpty();
    DB::DAO::loadDinData(
        "###Ceo_GameBalance\nid\tvalue\t\ngb_Gamer_Bad_position_Debuff\t0.8\t\n\n"
        "###Ceo_List_Gamer_States\nid\tattencion_multiply\t\nNormal\t1\t\nSad\t0.9\t\n\n"
        "###Ceo_List_Injurys\nid\tplayer_media_debuff\t\nTendinitis\t0.5\t\n\n");
    std::vector<DB::CGamer_Data_CeoPtr> gamers;
    for (int i = 0; i < kCards; ++i) {
        const int id = 5000 + i;
        auto gamer = std::make_shared<DB::CGamer_Data_Ceo>();
        gamer->id = id;
        // Skills run from 40 to 89 and start over at gamer 50.
        gamer->Skill1 = gamer->Skill2 = gamer->Skill3 = gamer->Skill4 = 40.0f + i % 50;
        // The mood, like the injury further down, is the id of a row in the tables loaded above,
        // so the strings must match.
        gamer->Mood_State = DB::DbString(i % 3 == 0 ? "Sad" : "Normal");
        gamer->natural_position = 1 + i % 5;
        // Adding i / 10 shifts the pairing every ten gamers, so some play in their natural
        // position and others do not: gamer 4 gets 5 and 5, gamer 5 gets natural 1 and current 6.
        gamer->current_position = 1 + (i + i / 10) % 6;
        DB::DAO::Gamer_Data_Ceo->save(gamer, false);
        auto bio = std::make_shared<DB::CCharacter_Bio>();
        bio->id = id;
        bio->Name = DB::DbString("Gamer");
        bio->Nick = DB::DbString("Nick" + std::to_string(i));
        bio->age = 18 + i % 12;
        DB::DAO::Character_Bio->save(bio, false);
        auto contract = std::make_shared<DB::Ckyn_team_member>();
        contract->id = id;
        contract->id_gamer = id;
        // Five gamers to a team: 0 to 4 join team 1 and 95 to 99 join team 20, with the first of
        // each five as captain.
        contract->id_team = 1 + i / 5;
        contract->role = DB::DbString(i % 5 == 0 ? "CAPTAIN" : "STARTER");
        DB::DAO::kyn_team_member->save(contract, false);
        auto state = std::make_shared<DB::CCeo_My_TeamMembers_State>();
        state->id = id;
        state->ceo_relationship = static_cast<float>(i);
        if (i % 5 == 0) {
            state->injury_id = DB::DbString("Tendinitis");
            state->injury_end_date = 1e6f;
        }
        // Independent of the injury test, so gamers 0, 35 and 70 are both injured and banned.
        if (i % 7 == 0) {
            state->ban_id = DB::DbString("Ban_Cheats_Light");
            state->ban_end_date = 1e6f;
        }
        DB::DAO::Ceo_My_TeamMembers_State->save(state, false);
        gamers.push_back(gamer);
    }
    return gamers;
}

// Filling 100 cards, each built once from the full card layout, with 100 gamers. No frame runs,
// so the portrait requests wait in the portrait rig's queue.
void BM_FillGamerCards(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    engine::Paths::setRoot(std::filesystem::temp_directory_path() / "vantaro_gamer_cards_bench");
    vantaro::installPorts();
    vantaro::registerResets();
    engine::Resets::resetAll();
    core::CurrentGameType::set(core::GameType::CEO_MODE);
    std::vector<DB::CGamer_Data_CeoPtr> gamers = fixtureGamers();
    auto* parent = engine::GameObject::create("Cards");
    std::vector<ui::UICEOCommonGamerAvatarBox*> cards;
    for (int i = 0; i < kCards; ++i) {
        cards.push_back(toolkit::expand(layout::gamerAvatarBoxLayout(), *parent)
                            .getComponent<ui::UICEOCommonGamerAvatarBox>());
    }
    // Moves the gamers along by one card per pass, so no card is refilled with the gamer it
    // already shows. Card 99 shows gamer 99 in the first pass and gamer 0 in the second.
    int shift = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCards; ++i)
            cards[i]->Init(gamers[(i + shift) % kCards]);
        ++shift;
        benchmark::DoNotOptimize(cards.back()->ratingText.get());
    }
    state.SetItemsProcessed(state.iterations() * kCards);
    engine::Resets::resetAll();
}

}  // namespace

BENCHMARK(BM_FillGamerCards)->Unit(benchmark::kMillisecond);
