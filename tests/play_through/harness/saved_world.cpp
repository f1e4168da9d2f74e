/*
 * Checks that loading brings back the world that was saved, and clears the ground for a fresh
 * career. One action keeps the world's text in a static, and a later one takes the text again and
 * compares the two, so the remembering has to come first.
 */
#include "play_through/harness/saved_world.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

#include "data/hub/dao.h"
#include "engine/core/paths.h"
#include "engine/core/resets.h"
#include "support/stand_in.h"

namespace play_through {

namespace {

std::string& savedWorld() {
    static std::string text;
    return text;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace

// Sorts both texts, which set_difference requires, so lines that only moved are not reported. A
// changed line counts on both sides, once as missing and once as not saved. Repeats count too: a
// line held three times before and once after is missing twice.
std::string describeDifference(const std::string& saved, const std::string& now) {
    std::vector<std::string> before = linesOf(saved);
    std::vector<std::string> after = linesOf(now);
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    std::vector<std::string> lost;
    std::vector<std::string> gained;
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(),
                        std::back_inserter(lost));
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(gained));
    std::ostringstream out;
    out << lost.size() << " saved lines missing, " << gained.size() << " lines not saved";
    for (std::size_t i = 0; i < std::min<std::size_t>(lost.size(), 5); ++i)
        out << "\n  saved:  " << lost[i].substr(0, 160);
    for (std::size_t i = 0; i < std::min<std::size_t>(gained.size(), 5); ++i)
        out << "\n  loaded: " << gained[i].substr(0, 160);
    return out.str();
}

Action rememberTheSavedWorld() {
    return [](PlayDriver& driver) {
        savedWorld() = DB::DAO::getSaveGameData();
        // An empty text would leave the later comparison with nothing to prove.
        if (savedWorld().empty()) return driver.fail("the saved world's text is empty");
        return true;
    };
}

Action checkTheWorldIsAsSaved() {
    return [](PlayDriver& driver) {
        const std::string now = DB::DAO::getSaveGameData();
        // Compares the exact text, order included. If only the order differs, the check fails
        // while the description reports 0 lines on both sides.
        if (now == savedWorld()) return true;
        return driver.fail("the loaded world is not the saved one: " +
                           describeDifference(savedWorld(), now));
    };
}

void startAsNew() {
    support::takeOutStandIns();
    engine::resetAll();
    // With the error code, a folder that cannot be opened yields no entries instead of throwing.
    // The root folder itself stays.
    std::error_code ec;
    if (const auto root = engine::Paths::root())
        for (const auto& entry : std::filesystem::directory_iterator(*root, ec))
            std::filesystem::remove_all(entry.path(), ec);
}

}  // namespace play_through
