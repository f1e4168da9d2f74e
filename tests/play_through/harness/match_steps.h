#pragma once

// Match days as a player lives them once the pre-match offers Play: every other match is
// watched, from the draft through the live match to its result, the others auto-resolved.

#include <functional>
#include <set>
#include <string>

#include "play_through/harness/play_steps.h"

namespace play_through {

// What the player answers on the way that is not the match itself (tips, lessons, alerts, the
// result's pages). True when it pressed one.
using Answer = std::function<bool(PlayDriver&)>;

// The player's choice between watching and auto-resolving, kept from one match day to the next.
struct MatchDays {
    // The date last decided on ("YYYY-MM-DD") and whether that match is watched.
    std::string decidedOn;
    bool watchThisOne = false;
    // Match days met with Play open, and the matches watched.
    int withPlay = 0;
    int watched = 0;
    // Every match is watched while fewer than this many were (the others: every other one).
    int watchEachUntil = 0;
    // The paces the watched matches were seen moving at (turn speed times clock speed).
    std::set<float> pacesSeen;
};

// The speed button a watched match is followed at, round after round: the n-th watched match
// of a career takes x1, x3 and the fast button in turn.
enum class WatchSpeed { X1, X3, Fast };
WatchSpeed speedOfTheWatched(int watchedBefore);

// On a match day whose pre-match offers Play, the match is watched when it is its turn (each
// one until `watchEachUntil` were watched, then every other one, and always while auto-resolve
// stays shut; see kWatchDrafts for the matches after the first) at the speed its place in the
// career gives: Play pressed, the match followed to its result and the result read. True when it
// watched one; false leaves the match to be auto-resolved by the caller.
bool watchTheMatchWhenItsTurn(PlayDriver& driver, MatchDays& days, const Answer& answerTheRest);

// A match watched from the pre-match's Play to the result closed: the first match's walk-through
// read by its Next presses, a hero chosen on each of the club's ban and pick turns, the live
// match followed to its end at `speed` (the first round paused and played again first), with a
// lane command, and every round's and the result's Next pressed. A fault when it does not get
// there within its frames, or when the match does not move at that speed. `paceSeen`, when
// given, gets the pace the match moved at.
bool watchTheMatch(PlayDriver& driver, const Answer& answerTheRest,
                   WatchSpeed speed = WatchSpeed::Fast, float* paceSeen = nullptr);

}  // namespace play_through
