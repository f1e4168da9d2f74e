#pragma once

// The standalone match scene's test module: keeps every match log line raised after its start,
// so that the match cheat screen can show them whenever it opens.

#include <string>
#include <vector>

#include "core/platform/module_base.h"
#include "debug/match/ceotest_match_log.h"

namespace debug {

class CEOMatchModeController : public core::ModuleBase {
  public:
    // Lines in order of arrival; empty before Init.
    std::vector<std::string> logs;

    engine::Routine Init() override;
    void OnMatchLog(CEOTEST_MatchLog& e);
    void onDestroy() override;

  private:
    bool listening_ = false;
};

}  // namespace debug
