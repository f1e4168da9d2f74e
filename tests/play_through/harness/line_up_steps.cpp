/*
 * Picks the one line-up change that gains most and carries it out by mouse on the players' screen.
 * The choice is made from the squad's data before anything is opened, so a day without a
 * worthwhile change costs no presses. The chosen gamer and position are then looked up again as
 * boxes on the open screen, and one is dragged onto the other.
 */
#include "play_through/harness/line_up_steps.h"

#include <iostream>
#include <optional>
#include <string>

#include "club/game_mode_ceo_team.h"
#include "data/catalogs/gamer_data.h"
#include "data/club/member_state.h"
#include "engine/input/input_types.h"
#include "play_through/harness/screen_names.h"
#include "ui/club/players/players_line_up.h"
#include "ui/framework/widgets/gamer_avatar_box.h"

namespace play_through {

namespace {

constexpr const char* kPlayers = "CEO_PLAYERS";
// A change is worth making when the position is played this much better.
constexpr float kBetterBy = 3;

struct Move {
    int gamer = 0;
    int position = 0;
};

// Rates a copy with its position changed, so trying out a position leaves the squad's own data as
// it was.
float ratingAt(const DB::CGamer_Data_Ceo& gamer, int position) {
    DB::CGamer_Data_Ceo there = gamer;
    there.current_position = position;
    return DB::CGamer_Data_CeoDAO::getGamerSkillAvg(&there, true);
}

// The change that gains most: a gamer of the bench into a position, or two starters each into
// the other's place.
std::optional<Move> bestMove() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    if (!team) return std::nullopt;
    const auto squad = team->getAllGamerDataCeo();
    // Indexed by position 1 to 5; slot 0 stays empty.
    DB::CGamer_Data_CeoPtr starters[6];
    for (const auto& gamer : squad)
        if (gamer && gamer->current_position >= 1 && gamer->current_position <= 5)
            starters[gamer->current_position] = gamer;
    std::optional<Move> best;
    float bestGain = kBetterBy;
    for (const auto& gamer : squad) {
        if (!gamer || DB::CCeo_My_TeamMembers_StateDAO::isBanned(gamer->id.get())) continue;
        const int to = gamer->natural_position;
        // Only a move to the gamer's natural position is considered, and only where a starter
        // stands to compare him with.
        if (to < 1 || to > 5 || gamer->current_position == to || !starters[to]) continue;
        const DB::CGamer_Data_Ceo& there = *starters[to];
        float gain = ratingAt(*gamer, to) - ratingAt(there, to);
        const int from = gamer->current_position;
        // A starter's move is a swap, so the other's change counts too: +6 for the gamer and -4
        // for the one he displaces is a gain of 2, not enough to beat the 3 that `bestGain` starts
        // from.
        if (from >= 1 && from <= 5) gain += ratingAt(there, from) - ratingAt(*gamer, from);
        if (gain > bestGain) {
            bestGain = gain;
            best = Move{gamer->id.get(), to};
        }
    }
    return best;
}

// Looks through the five positions before the bench, skipping hidden boxes and those without a
// gamer; null when he is in none.
ui::UICEOCommonGamerAvatarBox* boxOf(ui::UICEOPlayersAlineacion& lineUp, int gamer) {
    auto holds = [gamer](ui::UICEOCommonGamerAvatarBox* box) {
        return box && box->gameObject().activeInHierarchy() && box->gamerDataCeo &&
               box->gamerDataCeo->id.get() == gamer;
    };
    for (int position = 1; position <= 5; ++position)
        if (holds(lineUp.mainBox(position))) return lineUp.mainBox(position);
    for (const auto& bench : lineUp.suplentBoxList)
        if (holds(bench.get())) return bench.get();
    return nullptr;
}

}  // namespace

bool putTheBestInTheLineUp(PlayDriver& driver) {
    static std::string lookedOn;
    if (PlayDriver::flowState() != "CEO_Idle" || !driver.pressable(kHud, "Players Button"))
        return false;
    for (const char* covering : {kNegotiation, kContextMenu, kCeoAlert, kVisitorBanner})
        if (driver.screen(covering)) return false;
    const std::string day = PlayDriver::clock().substr(0, 10);
    if (day == lookedOn) return false;
    // Set only once the house is free, so a covered screen doesn't use up the day, and before the
    // search, so a day with no change is not searched again.
    lookedOn = day;
    const std::optional<Move> move = bestMove();
    if (!move) return false;
    if (!driver.click(kHud, "Players Button")) return false;
    ui::UICEOPlayersAlineacion* lineUp = nullptr;
    // The screen is looked up anew on each check, and the wait ends only when both boxes exist and
    // the target can be pressed.
    if (!driver.waitUntil("the line-up", [&] {
            engine::GameObject* root = driver.screen(kPlayers);
            lineUp = root ? root->getComponentInChildren<ui::UICEOPlayersAlineacion>() : nullptr;
            return lineUp && boxOf(*lineUp, move->gamer) && lineUp->mainBox(move->position) &&
                   PlayDriver::pressPointOf(lineUp->mainBox(move->position)->gameObject());
        }))
        return false;
    auto from = PlayDriver::pressPointOf(boxOf(*lineUp, move->gamer)->gameObject());
    auto to = PlayDriver::pressPointOf(lineUp->mainBox(move->position)->gameObject());
    // When either point is missing the drag is left out, but the screen is still closed below.
    if (from && to) {
        std::cout << "line-up: gamer " << move->gamer << " takes position " << move->position
                  << " on " << day << "\n";
        driver.drag(*from, *to);
        driver.frames(3);
    }
    driver.press(engine::KeyCode::Escape);
    return driver.waitUntil("the line-up closed", [&] { return !driver.screen(kPlayers); });
}

}  // namespace play_through
