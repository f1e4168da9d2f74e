#include "play_through/harness/unmended_faults.h"

#include <array>
#include <string_view>

namespace play_through {

namespace {

// A part of the line's text.
constexpr std::array<std::string_view, 4> kUnmendedFaultLines{
    // Fault 1: the founding refuses, the default gamers' positions having been drawn again.
    "The new club cannot be finished; missing:",
    // Fault 10 of the career's start: the presentation asks for the CEO of team 0.
    "NO HAY CEO EN EL EQUIPO 0",
    // Fault 10: the wizard's region icons through the league catalogue port installed as none.
    "NOT BUILT: TSResources.GetSprite",
    // The favourite-team choice's second team names a shirt material ("team4") that the
    // torso folder does not hold.
    "has no tshirt material",
};

}  // namespace

bool isUnmendedFaultLine(const std::string& line) {
    for (std::string_view fragment : kUnmendedFaultLines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace play_through
