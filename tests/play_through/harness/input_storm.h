#pragma once

// A storm of a careless player's input: random pointer moves, presses and drags of every
// button, wheel turns, keys pressed and held, typed text (tags, backslashes, accents and
// characters beyond the fonts included) and pad buttons and sticks, posted through the engine's
// input as the play-through's driver posts them, a few each frame. Its draws come from a
// generator of its own, so the game's random source goes as `--seed` makes it go.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/input/input_types.h"
#include "play_through/harness/play_steps.h"

namespace play_through {

class PlayDriver;

class InputStorm {
  public:
    InputStorm(PlayDriver& driver, uint32_t seed);

    // Runs up to `frames` frames with a storm before each; stops early when the game asks to
    // quit (a press on a Quit button is a player's input too). The frames run.
    int run(int frames);
    // Lets go of every key and button held, a frame.
    void releaseAll();

    // What was posted, for the test's report.
    std::string summary() const;

  private:
    void postSome();
    void movePointer();
    void toggleButton();
    void turnWheel();
    void toggleKey();
    void typeText();
    void movePad();
    int below(int top);
    float between(float low, float high);
    bool chance(float probability);

    PlayDriver& driver_;
    std::mt19937 random_;
    engine::Vec2 pointer_{};
    std::vector<engine::KeyCode> heldKeys_;
    std::vector<int> heldButtons_;
    int moves_ = 0, presses_ = 0, wheels_ = 0, keys_ = 0, texts_ = 0, pads_ = 0;
};

// The steps of `steps` up to and with the one named `last`; all of them when none is so named
// (the caller checks the name).
std::vector<Step> stepsThrough(const std::vector<Step>& steps, const std::string& last);
bool hasStep(const std::vector<Step>& steps, const std::string& name);

}  // namespace play_through
