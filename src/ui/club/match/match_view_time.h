#pragma once

// The speed the live match view's play buttons chose, the slow motion of a fallen building or
// dragon that comes back to it, and the view's interface sounds.

#include <string>
#include <vector>

#include "engine/core/routine.h"

namespace ui {

class MatchViewSpeed {
  public:
    // 1 until the view chooses another; 0 while paused.
    static float selected();
    static void setSelected(float speed);
};

// Waits `delay` scaled seconds, runs at a tenth of the selected speed for 0.1 s, plays `clip` on
// the interface effects layer and goes back to the selected speed.
engine::Routine slowMotion(float delay, std::string clip);

// Plays the clip on the interface effects layer; none without a sound manager.
void playMatchSound(const std::string& clip);
// One of the clips, drawn uniformly; nothing for none.
void playRandomMatchSound(const std::vector<std::string>& clips);

}  // namespace ui
