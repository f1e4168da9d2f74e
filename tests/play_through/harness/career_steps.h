#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "play_through/harness/play_steps.h"

namespace play_through {

// A new career from the first start (no save, no preferences) through its first month: the
// favourite team, New game, the character creator, the name, the presentation, the new-club
// wizard, the house and the story's missions, the first match, a save from the pause menu,
// Exit to the title and Continue, up to the first morning after the first month.
const std::vector<Step>& careerSteps();
// The same career with the story's angry gamer calmed on January 8 through his pop-up, by one of
// its three solutions chosen by the seed (talk to the manager, the punching bag, the gym), and
// the January 9 visitor answered.
const std::vector<Step>& careerSteps(uint32_t seed);

// What a player presses whenever it shows once the lessons are done: tips and panels read,
// the summaries closed, the alerts accepted, each match day's match auto-resolved and its
// result read. True when it pressed one.
bool answerWhatShows(PlayDriver& driver);

// How a stretch of days is lived: until `done` holds, within `frameBudget` frames (else a
// fault naming `until`). `answer` presses first on what a stretch brings of its own (true when
// it pressed), then the usual presses; `watch` runs between them and stops the days with a
// fault by returning false.
struct DayLiving {
    std::string until;
    Condition done;
    std::function<bool(PlayDriver&)> answer = {};
    std::function<bool(PlayDriver&)> watch = {};
    // Tried when nothing else pressed.
    std::function<bool(PlayDriver&)> lastResort = {};
    int frameBudget = 100000;
};

// Day after day at fast speed, as a player lives them: the presses on what shows, the
// lessons followed, the door answered and an idle team sent to work.
Action liveTheDays(DayLiving living);

// The days lived until the morning of `day` ("YYYY-MM-DD") in the house's free time.
Action liveTheDaysUntil(std::string day);

// The name the player types for the manager and for the club.
inline constexpr const char* kManagerName = "Alma";
inline constexpr const char* kManagerSurname = "Rivas";
inline constexpr const char* kClubName = "Harbour Wolves";

}  // namespace play_through
