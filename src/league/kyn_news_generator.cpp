/*
 * Turns news templates into stored news items, for a rolling feed about the league and for events
 * of the player's own club. Reading the feed through getLastNews first brings the table up to date
 * in checkCreateNews, which asks generateRandomNews for each new item. That walks the template
 * priorities, filters candidates by time and condition, and lets GenerateNewsForType choose a
 * builder; a builder without a subject returns null and another candidate gets its turn.
 * generateCEONews is a separate entry that takes a given template, skips those filters and saves
 * its item itself. The state between calls is in the tables: the spacing of a template is read
 * from saved items, so each item must be saved before the next is chosen.
 */
#include "league/kyn_news_generator.h"

#include <algorithm>
#include <string>

#include "base/util/extensions.h"
#include "core/names/gamer_generator.h"
#include "data/catalogs/gamer_data.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/contracts.h"
#include "data/league/fixtures.h"
#include "data/league/kyn_league_type.h"
#include "data/league/league_context.h"
#include "data/league/news.h"
#include "data/league/news_templates.h"
#include "data/league/teams.h"
#include "data/ports/club_port.h"
#include "data/ports/session_port.h"
#include "data/ports/text_port.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace league {

using core::Extensions;
using core::LocaleLabels;

using namespace DB;

namespace {

using TeamList = std::vector<Ckyn_team_dataPtr>;
using MatchList = std::vector<Ckyn_league_match_dataPtr>;

// Items dated more than this many days before now are removed from the feed.
constexpr float kFeedDays = 10;

// The list must not be empty, as there would be no valid index. The result refers into the list,
// so the list has to outlive it.
template <class T>
const std::shared_ptr<T>& pick(const std::vector<std::shared_ptr<T>>& list) {
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

std::string literal(const std::string& key, const LocaleLabels& labels) {
    return base::port<DB::TextPort>().getLiteral(key, labels);
}

// Variants are numbered from 1: a literals_amount of 3 gives 1, 2 or 3. An amount of 0 is treated
// as 1 and gives variant 1.
int variant(const CTemplate_KYN_News& newsTemplate) {
    return engine::Random::Range(1, std::max(1, newsTemplate.literals_amount) + 1);
}

// Title and text from the stems with independent variants.
void writeTexts(Ckyn_news_data& item, const CTemplate_KYN_News& newsTemplate,
                const LocaleLabels& titleLabels, const LocaleLabels& textLabels) {
    int title = variant(newsTemplate);
    int text = variant(newsTemplate);
    // The literal key is the stem with the number appended, so both the name and the desc stem
    // need a literal for each number that variant can return.
    item.title_localized =
        DbString(literal(newsTemplate.name.str() + std::to_string(title), titleLabels));
    item.text_localized =
        DbString(literal(newsTemplate.desc.str() + std::to_string(text), textLabels));
}

// An unknown team gives an empty name, so callers can put the result into labels without a check.
std::string teamName(int teamId) {
    auto team = DAO::kyn_team_data->getByid(teamId);
    return team ? Ckyn_team_dataDAO::getTeamName(*team) : std::string();
}

// Returns 0 when there is no club or the club has no league team row.
int clubLeagueTeamId() {
    ClubTeam* team = base::port<DB::ClubPort>().team();
    auto row = team ? team->KynTeam() : nullptr;
    return row ? row->id.get() : 0;
}

// Every league team; in the club modes without the club's own (its first club row).
TeamList leagueTeamsButClub() {
    // A copy of the table's list, so erasing the club below does not change what fill returned.
    TeamList teams = *DAO::kyn_team_data->fill();
    if (league_context::isClubMode()) {
        int clubId = league_context::firstClubRowId();
        std::erase_if(teams,
                      [clubId](const Ckyn_team_dataPtr& t) { return t->id.get() == clubId; });
    }
    return teams;
}

// The decided league matches of the last two days; in the club modes none of the club's.
MatchList recentDecidedMatches() {
    MatchList matches = Ckyn_league_dataDAO::getLastPlayedMatches(2);
    bool clubMode = league_context::isClubMode();
    int clubId = clubMode ? clubLeagueTeamId() : 0;
    std::erase_if(matches, [&](const Ckyn_league_match_dataPtr& m) {
        // Winner 0 marks a match without a result. It must go, because loserOf would name idTeam1
        // as the loser of such a match.
        if (m->idTeamWinner == 0) return true;
        return clubMode && (m->idTeam1 == clubId || m->idTeam2 == clubId);
    });
    return matches;
}

// Needs a decided match: for teams 3 and 8 with winner 3 it returns 8.
int loserOf(const Ckyn_league_match_data& match) {
    return match.idTeamWinner == match.idTeam1 ? match.idTeam2 : match.idTeam1;
}

// Walks all leagues of the type and keeps the highest edition; null when there is none, which
// callers have to handle.
Ckyn_league_dataPtr latestEdition(DB::KYNLeagueType type) {
    Ckyn_league_dataPtr latest;
    for (const auto& league : DAO::kyn_league_data->fillBytype(enumName(type)))
        if (!latest || league->edition > latest->edition) latest = league;
    return latest;
}

// The first `count` teams of the latest competition of that type, or random teams with the
// warning when there is none.
TeamList topTeamsOrRandom(DB::KYNLeagueType type, int count, const std::string& warning) {
    TeamList teams;
    if (auto league = latestEdition(type)) {
        teams = Ckyn_team_dataDAO::getTeamDataInLeague(league->id, count);
    } else {
        engine::Log::warning(warning);
        // Shuffled and cut as a copy. With fewer teams than count, all of them are returned, so
        // callers must not rely on the size.
        teams = *DAO::kyn_team_data->fill();
        Extensions::Shuffle(teams);
        if (static_cast<int>(teams.size()) > count) teams.resize(static_cast<size_t>(count));
    }
    return teams;
}

// The gamer shown in a player news item: one of the team's contracts, else the fallback.
CGamer_Data_CeoPtr newsGamer(int teamId) {
    auto contracts = DAO::kyn_team_member->fillByid_team(teamId);
    // Can still be null when the contract names a gamer without a row; generatePlayerNews copes
    // with that.
    if (!contracts.empty()) return DAO::Gamer_Data_Ceo->getByid(pick(contracts)->id_gamer);
    engine::Log::error("EQUIPO SIN MEMBERS");
    // Draws an id from 10000 to 10173 and falls back to any random gamer if that id has no row.
    auto gamer = DAO::Gamer_Data_Ceo->getByid(engine::Random::Range(10000, 10174));
    return gamer ? gamer : CGamer_Data_CeoDAO::getRandomGamer();
}

}  // namespace

// Reading has a side effect: the feed is refilled and trimmed first, so the list returned already
// holds the new items.
std::vector<KYNNewsGenerator::NewsPtr> KYNNewsGenerator::getLastNews(int maxSize) {
    checkCreateNews();
    std::vector<NewsPtr> items = *DAO::kyn_news_data->fill();
    std::stable_sort(items.begin(), items.end(),
                     [](const NewsPtr& a, const NewsPtr& b) { return a->date > b->date; });
    // A negative maxSize means no limit, while 0 returns an empty list.
    if (maxSize >= 0 && static_cast<int>(items.size()) > maxSize)
        items.resize(static_cast<size_t>(maxSize));
    return items;
}

// Works in three steps whose order matters: fill the table up to ten items, delete the expired
// ones, then add items day by day until the feed reaches the present. The last step reads the
// dates that the first two leave behind.
void KYNNewsGenerator::checkCreateNews() {
    auto& table = *DAO::kyn_news_data;
    float now = league_context::now();
    float cutoff = now - kFeedDays;
    float newsTime = cutoff;
    // Starts at the cutoff and moves a day per item: with now at 100 and an empty table, the dates
    // run from 90 to 99. The break matters, since without a new row the count would not grow and
    // the loop would not end.
    while (table.count() < 10) {
        auto item = generateRandomNews(newsTime);
        if (!item) break;
        // GenerateNewsForType stamped the item with the current time; the feed date replaces it
        // and is saved again, because later time checks read the stored date.
        item->date = newsTime;
        table.save(item, true);
        newsTime += 1;
    }

    // The loop runs over a copy of the list, so deleting rows does not disturb the iteration.
    auto items = *table.fill();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if ((*it)->date < cutoff) table.Delete(*it);

    items = *table.fill();
    // Index 1 is read below, so two items are needed; with fewer, newsTime keeps the value the
    // filling loop left.
    if (items.size() >= 2) {
        std::stable_sort(items.begin(), items.end(),
                         [](const NewsPtr& a, const NewsPtr& b) { return a->date > b->date; });
        newsTime = items[1]->date;
    }
    // Adds one item per missing day and stops once the gap is a day or less. From 96 with now at
    // 100, the new items are dated 97, 98 and 99.
    while (now - newsTime > 1) {
        auto item = generateRandomNews(newsTime);
        if (!item) break;
        newsTime += 1;
        item->date = newsTime;
        table.save(item, true);
    }
}

// Lower priority numbers come first: a higher number gets its turn only when the lower ones
// produced nothing. The item is returned already saved.
KYNNewsGenerator::NewsPtr KYNNewsGenerator::generateRandomNews(float newsTime) {
    auto templates = DAO::Template_KYN_News->fill();
    if (templates->empty()) return nullptr;
    // The sorted list serves only to read the lowest and highest priority; the candidates are
    // fetched again for each number.
    std::stable_sort(
        templates->begin(), templates->end(),
        [](const TemplatePtr& a, const TemplatePtr& b) { return a->priority < b->priority; });
    int low = templates->front()->priority;
    int high = templates->back()->priority;
    // Priorities may have gaps. A number without templates yields null and the loop moves on.
    for (int priority = low; priority <= high; ++priority) {
        if (auto item = generateNewsForPriority(priority, newsTime)) {
            DAO::kyn_news_data->save(item, true);
            return item;
        }
        if (priority == high) break;
    }
    return nullptr;
}

KYNNewsGenerator::NewsPtr KYNNewsGenerator::generateNewsForPriority(int priority, float time) {
    auto candidates = DAO::Template_KYN_News->fillBypriority(priority);
    // Runs backwards so that erasing an entry does not shift those still to be tested. The test
    // i-- > 0 also ends the loop at index 0 without letting the unsigned counter wrap before
    // another pass.
    for (size_t i = candidates.size(); i-- > 0;) {
        const auto& candidate = *candidates[i];
        if (!isTimeCandidate(candidate, time) || !isConditionCandidate(candidate))
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // A kind that finds nothing to write about gives way to the other candidates.
    while (!candidates.empty()) {
        // Each failed candidate is erased below, so the loop ends after at most one try per
        // template.
        auto at =
            static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())));
        if (auto item = GenerateNewsForType(*candidates[at])) return item;
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return nullptr;
}

bool KYNNewsGenerator::isNewsCandidate(const CTemplate_KYN_News& newsTemplate, float time) {
    return isTimeCandidate(newsTemplate, time) && isConditionCandidate(newsTemplate);
}

// A template with no stored item is free at once. Otherwise its newest item counts: dated 95 with
// 3 days between news, it is a candidate again from 98 on.
bool KYNNewsGenerator::isTimeCandidate(const CTemplate_KYN_News& newsTemplate, float time) {
    auto items = DAO::kyn_news_data->fillBytemplate_id(newsTemplate.id);
    if (items.empty()) return true;
    // The rows are not assumed to be in date order, so the maximum is searched over all of them.
    float newest = items.front()->date;
    for (const auto& item : items)
        newest = std::max(newest, item->date);
    if (newest + static_cast<float>(newsTemplate.days_between_news) <= time) return true;
    engine::Log::info("TEMPLATE " + newsTemplate.name.str() + " NO ES CANDIDATA POR TIEMPO");
    return false;
}

// The order of the tests matters: NONE is accepted first, so the exclusions below apply only to
// templates that carry a condition.
bool KYNNewsGenerator::isConditionCandidate(const CTemplate_KYN_News& newsTemplate) {
    if (newsTemplate.condition_type == "NONE") return true;
    if (newsTemplate.condition_type == "CEO_MODE") return false;
    if (newsTemplate.news_type == "GAMES") return false;
    // Ids 1 to 6 are the tournament winner and invitation news; with a condition set they stay out
    // of the random feed.
    if (newsTemplate.id >= 1 && newsTemplate.id <= 6) return false;
    if (newsTemplate.news_type == "SEASON") return false;
    // These templates are dropped early when there is no recent match to report. Others pass here
    // and may still get null from their builder.
    if (newsTemplate.id == 7 || newsTemplate.id == 8 || newsTemplate.id == 21)
        return !recentDecidedMatches().empty();
    return true;
}

// Ids are tested before news types, so for ids up to 6 the id alone decides the builder. A type
// that matches no branch gives an item without texts.
KYNNewsGenerator::NewsPtr KYNNewsGenerator::GenerateNewsForType(
    const CTemplate_KYN_News& newsTemplate) {
    NewsPtr item;
    if (newsTemplate.id <= 4)
        item = generateTournamentWinnerNews(newsTemplate);
    else if (newsTemplate.id == 5 || newsTemplate.id == 6)
        item = generateInvitesNews(newsTemplate);
    else if (newsTemplate.news_type == "PLAYER")
        item = generatePlayerNews(newsTemplate);
    else if (newsTemplate.news_type == "STAFF")
        item = generateStaffNews(newsTemplate);
    else if (newsTemplate.news_type == "SEASON")
        item = generateSeasonNews(newsTemplate);
    else if (newsTemplate.news_type == "TEAM")
        item = generateTeamNews(newsTemplate);
    else
        item = std::make_shared<Ckyn_news_data>();
    // Null is passed on so that generateNewsForPriority can try another template.
    if (!item) return nullptr;
    item->date = league_context::now();
    item->news_type = newsTemplate.news_type;
    // isTimeCandidate finds earlier items by this id; without it the template would have no
    // waiting time.
    item->template_id = newsTemplate.id;
    return item;
}

KYNNewsGenerator::NewsPtr KYNNewsGenerator::generateTournamentWinnerNews(
    const CTemplate_KYN_News& newsTemplate) {
    // Any news type other than the three named ones falls through to the Quenth playoff.
    DB::KYNLeagueType type =
        newsTemplate.news_type == "PRO_LEAGUE"   ? DB::KYNLeagueType::ProLeagueFinalPlayoff
        : newsTemplate.news_type == "HALVREN"    ? DB::KYNLeagueType::HalvrenPlayoff
        : newsTemplate.news_type == "OSTREL_CUP" ? DB::KYNLeagueType::OstrelFinalPlayoff
                                                 : DB::KYNLeagueType::QuenthFinalPlayoff;
    // If no such competition exists, one random team stands in as the winner, so the news can
    // appear before the first edition.
    TeamList winner =
        topTeamsOrRandom(type, 1, "NO HAY LIGA DE ESTE TIPO : " + newsTemplate.news_type.str());
    if (winner.empty()) return nullptr;
    auto item = std::make_shared<Ckyn_news_data>();
    // Only the text receives the team's name; the title is looked up without labels.
    writeTexts(*item, newsTemplate, {},
               {{"pro_team", Ckyn_team_dataDAO::getTeamName(*winner.front())}});
    return item;
}

KYNNewsGenerator::NewsPtr KYNNewsGenerator::generateInvitesNews(
    const CTemplate_KYN_News& newsTemplate) {
    // Every type other than OSTREL_INVITE is handled as Quenth, with six teams instead of four.
    bool ostrel = newsTemplate.news_type == "OSTREL_INVITE";
    TeamList teams = ostrel
                         ? topTeamsOrRandom(DB::KYNLeagueType::OstrelQualifiers, 4,
                                            "NO HAY OSTREL QUALITIERS! Cojemos 4 equipos random")
                         : topTeamsOrRandom(DB::KYNLeagueType::QuenthQualifiers, 6,
                                            "NO HAY QUENTH QUALITIERS! Cojemos 6 equipos random");
    LocaleLabels labels;
    // Labels count from 1, so four teams fill pro_team_npc_1 to pro_team_npc_4. With fewer teams
    // the remaining labels are not supplied.
    for (size_t i = 0; i < teams.size(); ++i)
        labels.emplace_back("pro_team_npc_" + std::to_string(i + 1),
                            Ckyn_team_dataDAO::getTeamName(*teams[i]));
    auto item = std::make_shared<Ckyn_news_data>();
    // The stems are used as complete keys here, with no variant number appended.
    item->title_localized = DbString(literal(newsTemplate.name.str(), {}));
    item->text_localized = DbString(literal(newsTemplate.desc.str(), labels));
    return item;
}

KYNNewsGenerator::NewsPtr KYNNewsGenerator::generatePlayerNews(
    const CTemplate_KYN_News& newsTemplate) {
    int teamId = 0;
    // Without a condition any league team will do; otherwise the team comes from a recent decided
    // match.
    if (newsTemplate.condition_type == "NONE") {
        TeamList teams = leagueTeamsButClub();
        if (teams.empty()) return nullptr;
        teamId = pick(teams)->id.get();
    } else {
        MatchList matches = recentDecidedMatches();
        if (matches.empty()) return nullptr;
        const auto& match = *pick(matches);
        // Only LOSE_MATCH takes the loser; every other condition reports on the winner.
        teamId = newsTemplate.condition_type == "LOSE_MATCH" ? loserOf(match) : match.idTeamWinner;
    }
    auto gamer = newsGamer(teamId);
    auto item = std::make_shared<Ckyn_news_data>();
    // A missing gamer does not stop the news: it is stored with gamer id 0 and the placeholder
    // name.
    item->id_gamer = gamer ? gamer->id : 0;
    std::string gamerName =
        gamer && gamer->id != 0 ? CGamer_Data_CeoDAO::GetName(*gamer) : std::string("SIN_GAMERS");
    LocaleLabels labels{{"pro_team_npc", teamName(teamId)}, {"pro_player_npc", gamerName}};
    writeTexts(*item, newsTemplate, labels, labels);
    return item;
}

KYNNewsGenerator::NewsPtr KYNNewsGenerator::generateStaffNews(
    const CTemplate_KYN_News& newsTemplate) {
    TeamList teams = leagueTeamsButClub();
    if (teams.empty()) return nullptr;
    auto team = pick(teams);
    // Range gives 0 to 4, so one in five persons gets a female name.
    bool female = engine::Random::Range(0, 5) == 0;
    auto& names = core::GamerGenerator::Instance();
    std::string person = names.GenerateRandomMaleName(-1, false);
    if (female) person = names.GenerateRandomFemaleName(-1, false);

    LocaleLabels textLabels{{"pro_team_npc", Ckyn_team_dataDAO::getTeamName(*team)}};
    int id = newsTemplate.id;
    // The template id decides which role the person has in the text, two ids per role. Ids outside
    // 11 to 18 get no person label, hence the null check.
    const char* personLabel = id == 11 || id == 12   ? "pro_team_ceo"
                              : id == 13 || id == 14 ? "pro_team_coach"
                              : id == 15 || id == 16 ? "pro_team_rel_pub"
                              : id == 17 || id == 18 ? "pro_team_psico"
                                                     : nullptr;
    if (personLabel) textLabels.emplace_back(personLabel, person);
    LocaleLabels titleLabels{{id == 11 ? "pro_team_ceo" : "", person}};

    auto item = std::make_shared<Ckyn_news_data>();
    // With an amount of 0 the stems are the full keys. writeTexts would append a 1 even then, so
    // this case has to bypass it.
    if (newsTemplate.literals_amount != 0) {
        writeTexts(*item, newsTemplate, titleLabels, textLabels);
    } else {
        item->title_localized = DbString(literal(newsTemplate.name.str(), titleLabels));
        item->text_localized = DbString(literal(newsTemplate.desc.str(), textLabels));
    }
    item->url_icon = DbString(Ckyn_team_dataDAO::getTeamIconURL(*team));
    return item;
}

KYNNewsGenerator::NewsPtr KYNNewsGenerator::generateSeasonNews(
    const CTemplate_KYN_News& newsTemplate) {
    // Relegation news looks at the first division, any other condition at the second.
    bool down = newsTemplate.condition_type == "PRO_LEAGUE_DIVISION_DOWN";
    auto league = latestEdition(down ? DB::KYNLeagueType::ProLeague1stDivision
                                     : DB::KYNLeagueType::ProLeague2ndDivision);
    if (!league) return nullptr;
    auto rows = DAO::kyn_league_team->fillByidLeague(league->id);
    // Puts the candidates at the front: the highest ranking_score first for relegation, the lowest
    // first otherwise. With an amount of 2 and scores 1 to 10, relegation chooses between 10 and
    // 9.
    std::stable_sort(rows.begin(), rows.end(),
                     [down](const Ckyn_league_teamPtr& a, const Ckyn_league_teamPtr& b) {
                         return down ? a->ranking_score > b->ranking_score
                                     : a->ranking_score < b->ranking_score;
                     });
    int amount = DAO::KYN_Balance->gb_kyn_pro_league_division_change_amount.value();
    // Keeps the random index inside the rows when the league has fewer teams than the balance
    // value; an empty league ends at the next check.
    amount = std::min(amount, static_cast<int>(rows.size()));
    if (amount <= 0) return nullptr;
    auto team = DAO::kyn_team_data->getByid(
        rows[static_cast<size_t>(engine::Random::Range(0, amount))]->idTeam);
    if (!team) return nullptr;
    auto item = std::make_shared<Ckyn_news_data>();
    item->url_icon = DbString(Ckyn_team_dataDAO::getTeamIconURL(*team));
    LocaleLabels labels{{"pro_team_npc", Ckyn_team_dataDAO::getTeamName(*team)}};
    writeTexts(*item, newsTemplate, labels, labels);
    return item;
}

KYNNewsGenerator::NewsPtr KYNNewsGenerator::generateTeamNews(
    const CTemplate_KYN_News& newsTemplate) {
    MatchList matches = recentDecidedMatches();
    // pick needs a non-empty list, and not every template was tested for recent matches in
    // isConditionCandidate.
    if (matches.empty()) return nullptr;
    const auto& match = *pick(matches);
    auto winner = DAO::kyn_team_data->getByid(match.idTeamWinner);
    auto item = std::make_shared<Ckyn_news_data>();
    // A winner without a row costs only the icon; its name label is then empty.
    if (winner) item->url_icon = DbString(Ckyn_team_dataDAO::getTeamIconURL(*winner));
    // The first label is the winner and the second the loser, an order the literals have to
    // follow.
    LocaleLabels labels{{"pro_team_npc_1", teamName(match.idTeamWinner)},
                        {"pro_team_npc_2", teamName(loserOf(match))}};
    writeTexts(*item, newsTemplate, labels, labels);
    return item;
}

// An extraId of -1 means a random club member, any other value is a gamer id. Missing club, team
// or gamer lead to empty names, not to a failure; only a missing template returns null.
KYNNewsGenerator::NewsPtr KYNNewsGenerator::generateCEONews(const TemplatePtr& newsTemplate,
                                                            int extraId) {
    if (!newsTemplate) {
        engine::Log::error("generateCEONews without a template");
        return nullptr;
    }
    ClubTeam* club = base::port<DB::ClubPort>().team();
    auto team = club ? club->KynTeam() : nullptr;
    CGamer_Data_CeoPtr gamer;
    if (extraId == -1) {
        auto members = club ? club->getTeamMembersGamerData() : std::vector<CGamer_Data_CeoPtr>{};
        // The check protects pick, which cannot draw from an empty list; without members the news
        // has no gamer.
        if (!members.empty()) gamer = pick(members);
    } else {
        gamer = DAO::Gamer_Data_Ceo->getByid(extraId);
    }
    std::string clubName = team ? Ckyn_team_dataDAO::getTeamName(*team) : std::string();
    std::string nick = gamer ? CGamer_Data_CeoDAO::GetName(*gamer) : std::string();
    auto item = std::make_shared<Ckyn_news_data>();
    // The player label is given to the text only, so a title cannot use it.
    writeTexts(*item, *newsTemplate, {{"pro_team_npc", clubName}, {"pro_player_npc", nick}},
               {{"pro_team_npc", clubName},
                {"pro_player_npc", nick},
                {"player", base::port<DB::SessionPort>().GetPlayerName()}});
    item->id_gamer = gamer ? gamer->id : 0;
    // The type is fixed here and does not follow the template's news_type.
    item->news_type = DbString(enumName(DB::NewsConditionType::CEO_MODE));
    item->date = league_context::now();
    // Saved before returning, as generateMailsAndNewsAfterMatch keeps only the id of one item and
    // relies on the rows being stored.
    DAO::kyn_news_data->save(item, true);
    return item;
}

}  // namespace league
