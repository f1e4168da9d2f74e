/*
 * Checks that the people of the house spread out and move, by comparing floor positions. The first
 * step stores where the members stand in one shared map, and the second compares the team against
 * that map after a day, so it has to run later. Both also compare the people in sight pair by
 * pair, staff included.
 */
#include "play_through/harness/people_steps.h"

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "club/house/ceo_staff_member.h"
#include "club/house/ceo_team_member.h"
#include "engine/core/runtime.h"

namespace play_through {

namespace {

// Closer than this on the floor, two people stand on one point; farther than a seat's width
// from where he was, a member has moved.
constexpr float kOnePoint = 0.5f;
constexpr float kMoved = 1.0f;

// Height is left out: from (1, 0, 2) to (4, 3, 6) is 5, from the sides 3 and 4.
float flatDistance(const engine::Vec3& a, const engine::Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

bool inSight(const engine::Component& who) {
    return who.gameObject().activeInHierarchy();
}

// The members in sight, by name, where they stand.
std::map<std::string, engine::Vec3> whereTheTeamStands() {
    // Keyed by object name, so two members of the same name would share one entry and lower the
    // count that the noting step tests.
    std::map<std::string, engine::Vec3> out;
    for (auto* member : engine::Runtime::get().findObjectsOfType<house::CEOTeamMember>())
        if (member->GamerDataCEO && inSight(*member))
            out[member->gameObject().name()] = member->transform().position();
    return out;
}

// The members and the staff in sight, with where they stand.
std::vector<std::pair<std::string, engine::Vec3>> whereThePeopleStand() {
    std::vector<std::pair<std::string, engine::Vec3>> out;
    for (const auto& [name, at] : whereTheTeamStands())
        out.emplace_back(name, at);
    for (auto* staff : engine::Runtime::get().findObjectsOfType<house::CEOStaffMember>())
        if (inSight(*staff))
            out.emplace_back(staff->gameObject().name(), staff->transform().position());
    return out;
}

std::map<std::string, engine::Vec3>& noted() {
    static std::map<std::string, engine::Vec3> places;
    return places;
}

bool peopleStandApart() {
    const auto people = whereThePeopleStand();
    for (size_t i = 0; i < people.size(); ++i)
        for (size_t j = i + 1; j < people.size(); ++j)
            if (flatDistance(people[i].second, people[j].second) < kOnePoint) return false;
    // An empty house does not pass as people standing apart.
    return !people.empty();
}

bool teamHasMovedSinceNoted() {
    // With nothing noted, the loop below would find nothing to object to and report a move.
    if (noted().empty()) return false;
    const auto team = whereTheTeamStands();
    for (const auto& [name, was] : noted()) {
        auto now = team.find(name);
        // A noted member who is out of sight now counts as not moved.
        if (now == team.end() || flatDistance(was, now->second) < kMoved) return false;
    }
    return true;
}

}  // namespace

Step noteWhereThePeopleStand() {
    return {"the people of the house stand apart, each at his own place",
            [](PlayDriver&) {
                noted() = whereTheTeamStands();
                return true;
            },
            [](const PlayDriver&) { return noted().size() == 5 && peopleStandApart(); }, 1};
}

Step thePeopleHaveMovedAndStandApart() {
    return {"after a played day every member has moved and no two people stand on one point",
            nothing(),
            [](const PlayDriver&) { return teamHasMovedSinceNoted() && peopleStandApart(); }, 600};
}

}  // namespace play_through
