/*
 * Each method only reports its call by name to base::notBuilt; the action is never kept.
 */
#include "club/flow/night_ports.h"

namespace club {

void NotBuiltNightPort::restoreChosenSpeed() {
    base::notBuilt("UICEOHUD.SetCurrentMultiplier");
}
void NotBuiltNightPort::setAfterSummaryAction(std::function<void()>) {
    base::notBuilt("UICEOWeekSummary.SetAfterSummaryAction");
}

}  // namespace club
