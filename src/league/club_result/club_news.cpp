// Club news after the club's match: the result and the line-up, each by its template's chance.

#include <vector>

#include "data/catalogs/gamer_data.h"
#include "data/hub/dao.h"
#include "data/league/news.h"
#include "data/league/news_templates.h"
#include "data/ports/club_port.h"
#include "engine/core/random.h"
#include "league/kyn_news_generator.h"
#include "league/kyn_tournament_generator.h"
#include "match/match_records.h"

namespace league {

namespace {

using DB::DAO;
using NewsList = std::vector<KYNNewsGenerator::NewsPtr>;

// The upper bound is never drawn: draw(0, 101) gives 0 to 100, draw(1, 6) gives 1 to 5.
int draw(int low, int highExclusive) {
    return engine::Random::Range(low, highExclusive);
}

// A gamerId of -1 lets generateCEONews choose a random club member. The news is already saved when
// it returns; the list only gathers what may become the pending item.
void add(NewsList& items, const KYNNewsGenerator::TemplatePtr& newsTemplate, int gamerId) {
    if (auto item = KYNNewsGenerator::generateCEONews(newsTemplate, gamerId)) items.push_back(item);
}

// News about the club member at that line-up position, when there is one.
void addMemberNews(NewsList& items, const KYNNewsGenerator::TemplatePtr& newsTemplate,
                   DB::ClubTeam& team, int position) {
    // Both the member and its GamerDataCEO link can be null; then nothing is added.
    DB::ClubMember* member = team.GetTeamMemberByCurrentPosition(position);
    if (member && member->GamerDataCEO) add(items, newsTemplate, member->GamerDataCEO->id.get());
}

}  // namespace

void KYNTournamentGenerator::generateMailsAndNewsAfterMatch(const match::MatchCEOResult& result) {
    int wins = 0;
    int losses = 0;
    // A null round counts as a loss, just like a round the club did not win.
    for (const auto& round : result.rounds)
        (round && round->myTeamWin ? wins : losses) += 1;
    NewsList items;
    auto& templates = *DAO::Template_KYN_News;

    // A tie such as 1-1 falls into the else branch and is reported as a lost match.
    if (wins > losses) {
        int d = draw(0, 101);
        auto won = templates.getBycondition_type("WIN_MATCH");
        // A chance of 30 passes for the draws 0 to 29, so 0 switches the news off.
        if (won && d < won->chance) add(items, won, -1);
    } else {
        auto fight = templates.getBynews_type("FIGHT");
        int c = draw(0, 101);
        // Fight and defeat have separate draws, so one match can bring both, one or neither.
        if (fight && c < fight->chance) add(items, fight, -1);
        int d = draw(0, 101);
        auto lost = templates.getBycondition_type("LOSE_MATCH");
        if (lost && d < lost->chance) add(items, lost, -1);
    }

    DB::ClubTeam* team = base::port<DB::ClubPort>().team();
    auto starter = templates.getBynews_type("TITULAR");
    // A missing template counts as chance 0, which no draw can be below; starter is therefore not
    // null inside the block.
    if (draw(0, 101) < (starter ? starter->chance : 0)) {
        int position = draw(1, 6);
        if (team) addMemberNews(items, starter, *team, position);
    }

    auto substitute = templates.getBynews_type("SUPLENTE");
    int s = draw(0, 101);
    if (substitute && s < substitute->chance && team) {
        // Substitutes begin at position 6, so five or fewer members bring no news. With 7 members
        // the draw is 6 or 7.
        int present = static_cast<int>(team->getTeamMembersGamerData().size());
        if (present >= 6) addMemberNews(items, substitute, *team, draw(6, present + 1));
    }

    auto tired = templates.getBynews_type("TIRED");
    if (draw(0, 100) < (tired ? tired->chance : 0)) add(items, tired, -1);

    // One of the new items becomes the pending one, the others just stay saved. Without new items
    // the earlier pending id is kept, and the check also keeps draw from an empty range.
    if (!items.empty())
        KYNNewsGenerator::CEOPendingNewsId =
            items[static_cast<size_t>(draw(0, static_cast<int>(items.size())))]->id;
}

}  // namespace league
