#pragma once

// Steps in the house shared by the play-throughs: presses on its rooms and what the team does.

#include <optional>

#include "base/view/context_option_type.h"
#include "club/game_mode_ceo.h"
#include "engine/physics/collider.h"
#include "play_through/harness/play_steps.h"

namespace play_through {

// A press through the camera's ray on what the box shows: its middle, or else the first part
// of it in sight that no panel covers; where none is, the player zooms out a notch and looks
// again.
bool clickTheBox(PlayDriver& driver, engine::BoxCollider* box);

// A press through the camera's ray on a visitor waiting with a menu of his own (one offering
// `option`, when given), in view and not covered. True when it pressed one.
bool pressAVisitor(PlayDriver& driver, std::optional<view::ContextOptionType> option = {});

// A press on a room of the house, where the room shows.
template <typename Area>
Action clickTheRoom(Area* (club::GameMode_CEO::*area)() const) {
    return [area](PlayDriver& driver) {
        club::GameMode_CEO* mode = core::GMCEO::Get();
        Area* room = mode ? (mode->*area)() : nullptr;
        return clickTheBox(driver, room ? room->GetClickCollider() : nullptr);
    };
}

// A press on the club's staff member of that kind, where he stands.
Action clickTheStaff(club::CEOStaffType type);

// The open context menu offers an option labelled with the text of `labelKey` that can be
// pressed; choosing presses it, as a player who reads the labels.
Condition theMenuOffers(std::string labelKey);
Action chooseInTheMenu(std::string labelKey);

// What a player does while someone waits at the door, one press at a time: presses a visitor
// (a special character, or a gamer on the benches), takes the last option of his menu (the talk,
// or sending the gamer away) and gives the meeting's first answer. True when it pressed one.
bool answerTheDoor(PlayDriver& driver);
// A visit holds the house: the door's banner, the visitor's menu or the meeting shows.
bool someoneAtTheDoor(const PlayDriver& driver);

// The team's current task is `task`.
Condition teamTaskIs(club::CEOTimerTask task);

// The keys' way through the house: X steps round the things in view that a click reaches,
// Return on each opens what a click opens there and Escape closes it. A fault when Escape leaves
// one open or fewer than `atLeast` things opened anything.
Action openWhatTheKeysPick(int atLeast);

// A look around by the keyboard: W, S, + and - each held a moment; a fault when one of them
// does not move the house's view.
Action lookAroundTheHouseByKeys();

}  // namespace play_through
