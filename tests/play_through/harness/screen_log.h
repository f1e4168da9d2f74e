#pragma once

// The screens a play-through meets, each pictured once as a player first sees it settled. With
// VANTARO_SCREEN_LOG=<folder> the judged play-throughs save <folder>/<screen>.png the first time
// a screen shows, taken again once it has stood open for a second (a picture another
// play-through saved is kept), and write
// <folder>/<test>.md: the screens met, with the step that opened them and what the list of
// mended screens (tests/play_through/screen_log.txt) says to look at on them, then the listed
// screens this play did not meet, with the command that opens each alone.

#include <filesystem>
#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace play_through {

// The text as a file name: letters and digits kept, anything else an underscore.
std::string fileSafeName(const std::string& text);

// A screen mended lately and what to look at on it.
struct MendedScreen {
    std::string screen;
    std::string look;
};

// The list's lines, "SCREEN  what to look at"; '#' starts a comment line. A line whose first
// word is no screen type of the game, or that says nothing to look at, is skipped with a
// warning.
std::vector<MendedScreen> readMendedScreens(std::istream& in, std::vector<std::string>& warnings);
// The tree's list; empty, with a warning, when it cannot be read.
std::vector<MendedScreen> mendedScreens(std::vector<std::string>& warnings);

class ScreenLog {
  public:
    // Saves the frame shown now as a PNG at the path; false when it cannot.
    using SavePicture = std::function<bool(const std::string& path)>;
    // Frames a screen stands open before its picture is taken (laid out, if not settled), and
    // before it is taken again, settled: one second of the fixed frames.
    static constexpr int kShownFrames = 3;
    static constexpr int kSettledFrames = 60;

    ScreenLog(std::filesystem::path folder, std::vector<MendedScreen> mended, SavePicture save);
    // The log VANTARO_SCREEN_LOG asks for; none when it is not set.
    static std::optional<ScreenLog> fromEnvironment(SavePicture save);

    // After each frame: the screens open now, topmost first, and the step being played.
    void afterFrame(const std::vector<std::string>& open, const std::string& step);
    // Writes <folder>/<name>.md; false when it cannot.
    bool write(const std::string& name) const;

  private:
    struct Met {
        int order = 0;
        std::string step;
        int framesOpen = 0;
        bool pictured = false;
        bool done = false;  // pictured settled, or left as another play pictured it
    };
    std::filesystem::path folder_;
    std::vector<MendedScreen> mended_;
    SavePicture save_;
    std::map<std::string, Met> met_;
};

}  // namespace play_through
