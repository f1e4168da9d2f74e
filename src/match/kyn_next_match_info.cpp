#include "match/kyn_next_match_info.h"

#include "data/league/teams.h"
#include "engine/core/log.h"

KYNNextMatchInfo& KYNNextMatchInfo::Instance() {
    static KYNNextMatchInfo instance;
    return instance;
}

std::shared_ptr<DB::Ckyn_team_data> KYNNextMatchInfo::GetRivalTeamData() {
    engine::Log::error("NOT BUILT: KYNNextMatchInfo.GetRivalTeamData");
    return nullptr;
}
