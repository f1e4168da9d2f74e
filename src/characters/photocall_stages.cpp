// The portrait rig's bulk stages: the idle portraits of the lower leagues' gamers, then of the
// upper leagues' and the free agents', rendered once per save game behind a loading screen.

#include <cmath>
#include <memory>

#include "base/events/event_manager.h"
#include "characters/photocall.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/events/photocall_events.h"
#include "core/scene/scene_loader.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/contracts.h"
#include "data/league/kyn_league_type.h"
#include "data/league/teams.h"
#include "engine/core/log.h"

namespace characters {
namespace {

using GamerList = std::vector<DB::CGamer_Data_CeoPtr>;

// Renders the gamers' idle portraits in two rounds and keeps the round reached as a number in the
// save game's history sheet. generateAllTeamsPhotos reads that number, collects the matching
// gamers and asks GetPhoto for each; the last delivery raises the number and announces the end.
// hasToGenerateAllPhotos answers, by scene and number, whether a round is due. A sheet without the
// row counts as 0.
int savedStage(const char* key) {
    auto row = core::GameMode_DataManager::GetPlayerHistorySheet(key);
    return row ? static_cast<int>(std::trunc(row->Value)) : 0;
}

// Without a row nothing is written, and savedStage goes on answering 0.
void storeStage(int value) {
    if (auto row = core::GameMode_DataManager::GetPlayerHistorySheet(Photocall::ALL_PHOTOS_KEY))
        row->Value = static_cast<float>(value);
}

// The gamers under contract with every league team of those divisions, in table order.
GamerList gamersOfDivisions(std::initializer_list<DB::KYNLeagueType> divisions) {
    GamerList gamers;
    const auto teams = DB::DAO::kyn_team_data->fill();
    if (!teams) return gamers;
    for (const auto& team : *teams) {
        // The flag is settled before any gamer is added, so a team's gamers are listed once even
        // if a division is named twice.
        bool wanted = false;
        for (DB::KYNLeagueType division : divisions)
            wanted = wanted || team->current_division == enumName(division);
        if (!wanted) continue;
        for (auto& gamer : DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*team, false))
            gamers.push_back(std::move(gamer));
    }
    return gamers;
}

// The stage is done: its value goes one up, as far as every portrait.
void finishStage(int stage) {
    constexpr int all = static_cast<int>(Photocall::PhotocallPhotoGenerated::ALL);
    // A value already at ALL stays there, but the event still goes out, so a listener waiting for
    // the end hears of it in that case too.
    if (stage < all) storeStage(stage + 1);
    core::GameMode_EventManager::TriggerEvent(core::PhotocallFinishedEvent());
    engine::Log::info("FINISHHHH");
}

}  // namespace

GamerList Photocall::getGarageGamers() {
    return gamersOfDivisions({DB::KYNLeagueType::LeagueBronze, DB::KYNLeagueType::LeagueSilver,
                              DB::KYNLeagueType::LeagueGold, DB::KYNLeagueType::LeaguePlatinum});
}

GamerList Photocall::getAllOtherGamers() {
    GamerList gamers =
        gamersOfDivisions({DB::KYNLeagueType::LeagueDiamond, DB::KYNLeagueType::LeagueChallenger});
    // Contracts with team 0 are the free agents'; one whose gamer has no row is left out.
    for (const auto& contract : DB::DAO::kyn_team_member->fillByid_team(0))
        if (auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(contract->id_gamer))
            gamers.push_back(std::move(gamer));
    return gamers;
}

GamerList Photocall::getGamersToGenerate() {
    switch (savedStage(ALL_PHOTOS_KEY)) {
        case static_cast<int>(PhotocallPhotoGenerated::NONE):
            return getGarageGamers();
        case static_cast<int>(PhotocallPhotoGenerated::GARAGE):
            return getAllOtherGamers();
        default:
            return {};
    }
}

void Photocall::generateAllTeamsPhotos() {
    // Read once and captured below: portraits may arrive frames later, and the stage that ends
    // must be the one the list was made for.
    const int stage = savedStage(ALL_PHOTOS_KEY);
    const GamerList gamers = getGamersToGenerate();
    // A stage with nothing to render would never deliver: it is done at once.
    if (gamers.empty()) return finishStage(stage);

    struct Progress {
        int counter = 0;
        int total = 0;
    };
    // Shared by the callbacks, which can outlive this call. The total is set before the first
    // request, so an early delivery cannot match it too soon: with 3 gamers the events report 1, 2
    // and 3 of 3, and the third ends the stage.
    auto progress = std::make_shared<Progress>();
    progress->total = static_cast<int>(gamers.size());
    const OnPhotoCallback delivered = [progress, stage](PortraitSprite) {
        ++progress->counter;
        core::GameMode_EventManager::TriggerEvent(
            core::PhotocallGamerFinishedEvent(progress->counter, progress->total));
        if (progress->counter == progress->total) finishStage(stage);
    };
    for (const auto& gamer : gamers)
        GetPhoto(gamer->id.get(), delivered, false, false, PhotocallPoseTypes::IDLE);
}

bool Photocall::hasToGenerateAllPhotos() {
    const int stage = savedStage(ALL_PHOTOS_KEY);
    // HOUSE_CEO_1 asks only for stage 0. HOUSE_CEO_2 also takes up stage 1, and still starts at 0
    // for a save that arrives there with nothing rendered.
    switch (core::SceneLoader::ActualScene()) {
        case core::SceneType::HOUSE_CEO_1:
            return stage == 0;
        case core::SceneType::HOUSE_CEO_2:
            return stage == 0 || stage == 1;
        default:
            return false;
    }
}

bool Photocall::hasToGenerateAllTShirts() {
    return savedStage(ALL_SHIRTS_KEY) == 0;
}

}  // namespace characters
