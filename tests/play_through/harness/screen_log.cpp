/*
 * Keeps a picture log of the screens a play goes through. afterFrame is called once a frame and
 * counts how long each screen has been open without a break, which decides when its picture is
 * taken through the save callback. write then turns the record into a Markdown page, joined with
 * the list of mended screens that was read when the log was made from the environment.
 */
#include "play_through/harness/screen_log.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "base/ui/gui_type.h"

namespace play_through {

namespace {

bool isScreenType(const std::string& name) {
    return ::parseEnum<ui::GUIType>(name, false).has_value();
}

}  // namespace

std::string fileSafeName(const std::string& text) {
    std::string name;
    // The cast matters because isalnum is undefined for negative char values. "Main Menu-2"
    // becomes "Main_Menu_2", and texts that differ only in their punctuation share a name.
    for (char c : text)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

std::vector<MendedScreen> readMendedScreens(std::istream& in, std::vector<std::string>& warnings) {
    std::vector<MendedScreen> out;
    std::string line;
    // Counts blank and comment lines too, so a warning gives the line's real place in the list.
    for (int number = 1; std::getline(in, line); ++number) {
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        std::istringstream words(line.substr(start));
        MendedScreen entry;
        words >> entry.screen;
        // Takes the rest of the line, spaces included. When the screen name stands alone the look
        // stays empty and is warned about below.
        std::getline(words >> std::ws, entry.look);
        // Also drops the carriage return that Windows line endings leave behind.
        while (!entry.look.empty() && std::isspace(static_cast<unsigned char>(entry.look.back())))
            entry.look.pop_back();
        const std::string where = "line " + std::to_string(number) + ": ";
        if (!isScreenType(entry.screen))
            warnings.push_back(where + "\"" + entry.screen + "\" is no screen type");
        else if (entry.look.empty())
            warnings.push_back(where + entry.screen + " says nothing to look at");
        else
            out.push_back(std::move(entry));
    }
    return out;
}

std::vector<MendedScreen> mendedScreens(std::vector<std::string>& warnings) {
    std::ifstream in(VANTARO_SCREEN_LOG_LIST);
    if (!in) {
        warnings.push_back(std::string("cannot read ") + VANTARO_SCREEN_LOG_LIST);
        return {};
    }
    return readMendedScreens(in, warnings);
}

ScreenLog::ScreenLog(std::filesystem::path folder, std::vector<MendedScreen> mended,
                     SavePicture save)
    : folder_(std::move(folder)), mended_(std::move(mended)), save_(std::move(save)) {}

std::optional<ScreenLog> ScreenLog::fromEnvironment(SavePicture save) {
    const char* folder = std::getenv("VANTARO_SCREEN_LOG");
    // A variable set to nothing counts as not set, so no log is made.
    if (!folder || !*folder) return std::nullopt;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::vector<std::string> warnings;
    std::vector<MendedScreen> mended = mendedScreens(warnings);
    return ScreenLog(folder, std::move(mended), std::move(save));
}

void ScreenLog::afterFrame(const std::vector<std::string>& open, const std::string& step) {
    // A set, so a screen listed twice in one frame still counts one frame.
    const std::set<std::string> openNow(open.begin(), open.end());
    // A screen that closes starts counting from zero again but keeps its order, step and picture.
    // One open for 40 frames, closed and opened again needs a full 60 to count as settled.
    for (auto& [screen, met] : met_)
        if (!openNow.count(screen)) met.framesOpen = 0;
    for (const std::string& screen : openNow) {
        auto [entry, isNew] = met_.try_emplace(screen);
        Met& met = entry->second;
        if (isNew) {
            // The size already includes the new entry, so orders run 1, 2, 3. Screens first met in
            // the same frame are numbered by name.
            met.order = static_cast<int>(met_.size());
            met.step = step;
        }
        ++met.framesOpen;
        if (met.done || (met.framesOpen != kShownFrames && met.framesOpen != kSettledFrames))
            continue;
        const std::filesystem::path picture = folder_ / (fileSafeName(screen) + ".png");
        std::error_code error;
        // Only asked while this log has saved no picture of the screen. Otherwise its own early
        // picture would pass for another play's and never be replaced by the settled one.
        if (!met.pictured && std::filesystem::exists(picture, error)) {
            met.pictured = met.done = true;  // another play's picture
            continue;
        }
        const bool saved = save_(picture.string());
        met.pictured = met.pictured || saved;
        // A failed save ends the attempts for this screen, though a picture taken earlier still
        // counts. Normally frame 3 saves and leaves it open, and frame 60 saves over that and
        // finishes it.
        met.done = !saved || met.framesOpen == kSettledFrames;
    }
}

bool ScreenLog::write(const std::string& name) const {
    // The map is sorted by name, so pointers to its entries are sorted by order of meeting
    // instead.
    std::vector<std::pair<std::string, const Met*>> inOrder;
    for (const auto& [screen, met] : met_)
        inOrder.emplace_back(screen, &met);
    std::sort(inOrder.begin(), inOrder.end(),
              [](const auto& a, const auto& b) { return a.second->order < b.second->order; });
    const auto lookOf = [this](const std::string& screen) -> const MendedScreen* {
        for (const MendedScreen& entry : mended_)
            if (entry.screen == screen) return &entry;
        return nullptr;
    };

    std::ofstream out(folder_ / (fileSafeName(name) + ".md"));
    out << "# Screens met by " << name << "\n\n";
    for (const auto& [screen, met] : inOrder) {
        out << "- " << screen << " (step \"" << met->step << "\")";
        if (met->pictured) out << ": " << fileSafeName(screen) << ".png";
        if (const MendedScreen* mended = lookOf(screen)) out << "\n  - look: " << mended->look;
        out << "\n";
    }
    bool heading = false;
    for (const MendedScreen& entry : mended_) {
        if (met_.count(entry.screen)) continue;
        // The heading waits for the first unmet screen, so a play that met them all gets no empty
        // section.
        if (!heading) out << "\n# Mended screens this play did not meet\n\n";
        heading = true;
        out << "- " << entry.screen << ": `vantaro --open-screen " << entry.screen
            << " --screenshot " << fileSafeName(entry.screen) << ".png`\n  - look: " << entry.look
            << "\n";
    }
    return static_cast<bool>(out);
}

}  // namespace play_through
