/*
 * Answers a finished match by reporting the result screen as not built.
 */
#include "ui/club/match/match_result_screen_port.h"

namespace ui {

void NotBuiltMatchResultScreenPort::Init(const match::MatchCEOResult&) {
    base::notBuilt("UICEOMatchResult.Init");
}

}  // namespace ui
