#pragma once

// A founded club in a club scene, for the screens that read the club through the club mode.

#include <functional>
#include <string>

namespace engine {
class Runtime;
}

namespace vantaro {

// From the main scene: a new game's club founded with the default picks, its first season's
// leagues drawn, in the club's customisation scene. False, with the reason logged, when the
// club does not come.
bool enterPreviewClub(engine::Runtime& runtime);

// Steps frames until `done` holds, for a screen that shows its parts in a timed sequence; at most
// `seconds` of game time. Whether it came.
bool playUntil(const std::function<bool()>& done, float seconds);

// The name of the club a new career founds, for the fixtures that name the player's club.
std::string previewClubName();

}  // namespace vantaro
