#pragma once

// One line of the standalone match's log, raised by whatever match code has something to report.

#include <string>
#include <utility>

#include "base/events/game_event.h"

namespace debug {

class CEOTEST_MatchLog : public core::GameEvent {
  public:
    explicit CEOTEST_MatchLog(std::string logText) : logText(std::move(logText)) {}
    std::string logText;
};

}  // namespace debug
