#pragma once

// The league organisation books the club's own match result for the match engine.

#include "match/match_ports.h"

namespace league {

class LeagueResultBooking : public match::MatchResultPort {
  public:
    void saveMyMatchResult(const match::MatchCEOResult& result) override;
    void saveGamerMatchResults(const match::MatchCEOResult& result) override;
    void generateMailsAndNewsAfterMatch(const match::MatchCEOResult& result) override;
    void updateStatusAfterMyMatch(const match::MatchCEOResult& result) override;
    void processEndMatch(const DB::Ckyn_league_match_dataPtr& fixture) override;
};

}  // namespace league
