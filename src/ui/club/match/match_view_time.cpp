/*
 * Keeps one selected play speed for the live match view and derives the slow motion from it. The
 * setter stores the number and leaves the engine's time scale alone; slowMotion applies it, first
 * reduced and then in full.
 */
#include "ui/club/match/match_view_time.h"

#include "core/sound/sound_manager.h"
#include "engine/core/random.h"
#include "engine/core/resets.h"
#include "engine/core/time.h"

namespace ui {

namespace {

constexpr float kSlowFactor = 0.1f;
constexpr float kSlowSeconds = 0.1f;

// The reset is registered once, on first use, and puts the speed back to 1.
float& selectedSpeed() {
    static float speed = [] {
        engine::Resets::add("ui::MatchViewSpeed", [] { selectedSpeed() = 1; });
        return 1.0f;
    }();
    return speed;
}

}  // namespace

float MatchViewSpeed::selected() {
    return selectedSpeed();
}

void MatchViewSpeed::setSelected(float speed) {
    selectedSpeed() = speed < 0 ? 0 : speed;
}

namespace {
// Goes back to the selected speed when the slow motion ends, also when its routine is stopped
// halfway (the view closed meanwhile).
struct BackToSelectedSpeed {
    // Reads the speed at the moment of ending, so a change made during the slow motion wins.
    ~BackToSelectedSpeed() { engine::Time::setTimeScale(MatchViewSpeed::selected()); }
};
}  // namespace

engine::Routine slowMotion(float delay, std::string clip) {
    if (delay > 0) co_await engine::seconds(delay);
    // A selected speed of 2 runs at 0.2 here, and a paused 0 stays 0.
    engine::Time::setTimeScale(kSlowFactor * MatchViewSpeed::selected());
    BackToSelectedSpeed back;
    co_await engine::seconds(kSlowSeconds);
    playMatchSound(clip);
}

void playMatchSound(const std::string& clip) {
    if (core::SoundManager* sound = core::SoundManager::Instance())
        sound->PlaySound2D(clip, core::SoundManager_SoundLayer::GuiFx);
}

void playRandomMatchSound(const std::vector<std::string>& clips) {
    if (clips.empty()) return;
    if (clips.size() == 1) return playMatchSound(clips.front());
    // Passing the size as upper bound relies on Range leaving it out: three clips must give 0, 1
    // or 2.
    playMatchSound(
        clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
}

}  // namespace ui
