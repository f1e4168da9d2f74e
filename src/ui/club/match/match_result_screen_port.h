#pragma once

// What the live match screen needs of the match result screen: it takes the finished match.

#include "base/ports/port_slot.h"

namespace match {
class MatchCEOResult;
}

namespace ui {

class MatchResultScreenPort {
  public:
    virtual ~MatchResultScreenPort() = default;
    // UICEOMatchResult.Init: the result screen shows the match it is handed.
    virtual void Init(const match::MatchCEOResult& result) = 0;
};

}  // namespace ui
