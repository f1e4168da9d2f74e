#pragma once

// The league's news feed: random league news from the news templates, topped up and pruned on
// every read, and the club news made after the club's matches, signings and renewals.

#include <memory>
#include <vector>

#include "data/hub/table_fwd.h"

namespace league {

class KYNNewsGenerator {
  public:
    using NewsPtr = DB::Ckyn_news_dataPtr;
    using TemplatePtr = DB::CTemplate_KYN_NewsPtr;

    // The club news item waiting for the news pop-up; 0: none. Not saved.
    static inline int CEOPendingNewsId = 0;

    // Tops the feed up, then all items newest first, at most maxSize.
    static std::vector<NewsPtr> getLastNews(int maxSize);
    // At least ten items, day by day up to within a day of now; items older than ten days go.
    // Stops early when no template can be drawn.
    static void checkCreateNews();
    // The first priority, lowest first, that yields an item; the item is stored.
    static NewsPtr generateRandomNews(float newsTime);
    // An unsaved item of one eligible template of that priority, or none.
    static NewsPtr generateNewsForPriority(int priority, float time);
    static bool isNewsCandidate(const DB::CTemplate_KYN_News& newsTemplate, float time);
    // The template's newest item is at least days_between_news old at `time`.
    static bool isTimeCandidate(const DB::CTemplate_KYN_News& newsTemplate, float time);
    static bool isConditionCandidate(const DB::CTemplate_KYN_News& newsTemplate);
    // The unsaved item of the template's kind, dated now; none when the kind finds nothing to
    // write about.
    static NewsPtr GenerateNewsForType(const DB::CTemplate_KYN_News& newsTemplate);

    static NewsPtr generateTournamentWinnerNews(const DB::CTemplate_KYN_News& newsTemplate);
    static NewsPtr generateInvitesNews(const DB::CTemplate_KYN_News& newsTemplate);
    static NewsPtr generatePlayerNews(const DB::CTemplate_KYN_News& newsTemplate);
    static NewsPtr generateStaffNews(const DB::CTemplate_KYN_News& newsTemplate);
    static NewsPtr generateSeasonNews(const DB::CTemplate_KYN_News& newsTemplate);
    static NewsPtr generateTeamNews(const DB::CTemplate_KYN_News& newsTemplate);

    // A stored club news item about that gamer (-1: a random club member in the house).
    static NewsPtr generateCEONews(const TemplatePtr& newsTemplate, int extraId);
};

}  // namespace league
