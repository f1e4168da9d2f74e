#pragma once

// The live match hands its finished match to the result screen the screen manager holds.

#include "ui/club/match/match_result_screen_port.h"

namespace ui {

class ScreenMatchResult : public MatchResultScreenPort {
  public:
    void Init(const match::MatchCEOResult& result) override;
};

}  // namespace ui
