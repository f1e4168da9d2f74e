#pragma once

// A player who chooses: at every turn it looks at what can be pressed now (the controls drawn,
// inside the window, on top and enabled; the house's things a click through the camera
// reaches; a few keys; a look around the house; waiting) and picks one at random, more often
// the one an open mission or tip names, less often one that would end the career for nothing.
// It lets the game run a while between choices.
//
// It stops on a dead end: the game clock standing still for longer than two game hours at its
// speed where nothing stops it by design (the driver's watch, and the chooser's own for the
// house's states beside its free time), or nothing changing, whatever is pressed, for as long.
// Every choice is kept, so the seed and the path replay the way there. VANTARO_CHOOSER_TRACE=1
// prints each choice as it is made, with its frame and the options it was picked from.

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "data/catalogs/mission_types.h"
#include "play_through/harness/play_steps.h"

namespace play_through {

// One choice made: its number, the game's date, the screen it was made on and what was
// pressed there.
struct Choice {
    int number = 0;
    std::string date;
    std::string screen;
    std::string what;
};

class ChoosingPlayer {
  public:
    ChoosingPlayer(PlayDriver& driver, uint32_t seed);

    // Chooses and plays on until `done` holds. False, with the driver's fault naming the dead
    // end (or the missed goal, `what`, when `frameBudget` frames pass first) and the path.
    bool playUntil(const std::string& what, const Condition& done, int frameBudget);
    // As an action of a step.
    Action until(std::string what, Condition done, int frameBudget);

    const std::vector<Choice>& path() const { return path_; }
    // The seed and every choice, one a line.
    std::string pathText() const;

  private:
    struct Option;
    std::vector<Option> optionsNow();
    void addControls(std::vector<Option>& options);
    void addHouseThings(std::vector<Option>& options);
    void addLooksAndKeys(std::vector<Option>& options);
    const Option& pick(const std::vector<Option>& options);
    void make(const Option& option);
    // After a press that asked to leave the career: the confirmation it opened is declined.
    void declineTheLeaving();
    void letTimePass(int least, int most);
    // Frames pass while the clock runs, until it stops for a moment.
    void waitForTheDays(int least, int most);
    bool deadEnd(const std::string& why);
    // After a choice and the frames since `framesBefore`: a dead end when the clock stands
    // where it should run, or nothing changed for too long.
    bool watch(int framesBefore, const std::vector<Option>& options);
    int below(int top);

    PlayDriver& driver_;
    uint32_t seed_;
    std::mt19937 random_;
    std::vector<Choice> path_;
    bool tracing_ = false;
    // The clock watch: the game time last seen moving and the real seconds it stood since.
    float lastGameTime_ = -1;
    float stillSeconds_ = 0;
    // Real seconds the clock has stood, whatever stopped it.
    float heldSeconds_ = 0;
    // What the player saw last (flow state, screens, game time, what could be pressed) and the
    // real seconds it has stayed so.
    std::string lastSeen_;
    float unchangedSeconds_ = 0;
    // How often each choice a mission or tip points at was made since the missions last moved.
    std::set<DB::CEOMissionObjective> lastObjectives_;
    std::map<std::string, int> triesOfNamed_;
    // Choices made since the house's free time was last left.
    int choicesAway_ = 0;
};

// The first day of the month after that of `date` ("YYYY-MM-DD..."), as "YYYY-MM-DD"; empty
// when `date` is not a date.
std::string firstDayOfNextMonth(const std::string& date);

}  // namespace play_through
