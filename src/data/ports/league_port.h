#pragma once

// What the table rules need of the league organisation and the match engine.

#include <memory>

namespace DB {

class Ckyn_gamer_match_result;
class Ckyn_team_data;

class LeaguePort {
  public:
    virtual ~LeaguePort() = default;
    // The hero mastery experience a gamer earns from his match result.
    virtual float calculeHeroExpAfterMatch(const Ckyn_gamer_match_result& result) = 0;
    // The skill experience a gamer earns from his match result (0 or more).
    virtual float calculeSkillExpAfterMatch(const Ckyn_gamer_match_result& result) = 0;
    // The league team of the club's next rival, or none when there is no next match.
    virtual std::shared_ptr<Ckyn_team_data> GetRivalTeamData() = 0;
    // KYNNextMatchInfo.getCeoRivalIniciative: the next rival's prepared initiative (0 without).
    virtual int getCeoRivalIniciative() = 0;
};

class NotBuiltLeaguePort : public LeaguePort {
  public:
    float calculeHeroExpAfterMatch(const Ckyn_gamer_match_result& result) override;
    float calculeSkillExpAfterMatch(const Ckyn_gamer_match_result& result) override;
    std::shared_ptr<Ckyn_team_data> GetRivalTeamData() override;
    int getCeoRivalIniciative() override;
};

}  // namespace DB
