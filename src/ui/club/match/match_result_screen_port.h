#pragma once

// What the live match screen needs of the match result screen, which is not built yet: it takes
// the finished match. The NotBuilt stand-in logs "NOT BUILT: <operation>".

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

class NotBuiltMatchResultScreenPort : public MatchResultScreenPort {
  public:
    void Init(const match::MatchCEOResult& result) override;
};

}  // namespace ui

template <>
struct base::NotBuiltOf<ui::MatchResultScreenPort> {
    using type = ui::NotBuiltMatchResultScreenPort;
};
