/*
 * Turns a percentage into an amount of the club's money or followers, read through LeagueMailPort
 * at the moment of the call.
 */
#include "data/league/mail_templates.h"

#include <cmath>

#include "data/league/mail_ports.h"

namespace DB {

float CTemplate_KYN_Mails_RandomDAO::GetPercentMoney(float percent) {
    // Dividing by 1000 gives the share in tens: 5 percent of 12345 is 61.725, rounded to 62 and
    // returned as 620.
    float share = base::port<DB::LeagueMailPort>().GetMoney() * percent / 1000.0f;
    return std::nearbyint(share) * 10.0f;
}

int CTemplate_KYN_Mails_RandomDAO::GetPercentFollowers(float percent) {
    float share =
        static_cast<float>(base::port<DB::LeagueMailPort>().TeamFollowers()) * percent / 100.0f;
    int rounded = static_cast<int>(std::nearbyint(share));
    // The sign of the percent decides: 5 percent of 3 followers is 0.15 and gives 1, -5 percent
    // gives -1. Only a percent of 0 falls through and returns 0.
    if (rounded == 0 && percent > 0) return 1;
    if (rounded == 0 && percent < 0) return -1;
    return rounded;
}

}  // namespace DB
