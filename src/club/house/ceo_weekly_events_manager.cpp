/*
 * Draws the week's happenings from a saved deck and later applies those that fall due.
 * CheckWeeklyEvents runs drawWeek, which tests cards with isValidCandidate and hands the accepted
 * ones to storeWeeklyEvent; that starts a special story or a structure break, or writes the
 * happening and its date into one member's state. From then on the member's state carries it:
 * getMemberCurrentEvent finds it once the date has passed, and processTeamMemberEvent clears and
 * applies it. The deck in memory and its saved table are changed together, so a reload continues
 * with the same cards.
 */
#include "club/house/ceo_weekly_events_manager.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/util/extensions.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_house_structures_manager.h"
#include "club/house/ceo_team_member.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/missions.h"
#include "data/catalogs/special_stories.h"
#include "data/club/houses.h"
#include "data/club/member_state.h"
#include "data/club/weekly_events.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/league_context.h"
#include "data/time/calendar_date.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace house {
namespace {

using WeeklyEventType = CEOWeeklyEventsManager::WeeklyEventType;
using MoodState = DB::ClubMember::MoodState;

// Text stored in a member's state when no happening is pending.
constexpr const char* kNone = "NONE";

bool isBlockUnlocked(const char* block) {
    // A block counts as unlocked when its row exists; no field of the row is read.
    return DB::DAO::Ceo_HistoryBlocks->findFirst(&DB::CCeo_HistoryBlocks::id_block, block) !=
           nullptr;
}

int membersInMood(MoodState mood) {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    return team ? team->countMembersInMood(mood) : 0;
}

float clockTime() {
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    // Without a clock the time is 0, and since isDue needs a date before now, no drawn happening
    // falls due.
    return clock ? clock->GetTime() : 0;
}

WeeklyEventType kindOf(const CEOWeeklyEventsManager::Card& card) {
    // A missing card and a type text that does not parse both give NONE, which isValidCandidate
    // treats as an unknown type.
    if (!card) return WeeklyEventType::NONE;
    return parseEnum<WeeklyEventType>(card->type.str()).value_or(WeeklyEventType::NONE);
}

}  // namespace

CEOWeeklyEventsManager* CEOWeeklyEventsManager::Instance() {
    // An object of this name without the component is not enough: a new object is then created
    // with it.
    if (auto* object = engine::GameObject::find("CEOWeeklyEventsManager"))
        if (auto* manager = object->getComponent<CEOWeeklyEventsManager>()) return manager;
    return engine::GameObject::create("CEOWeeklyEventsManager")
        ->addComponent<CEOWeeklyEventsManager>();
}

// --- The draw ---

void CEOWeeklyEventsManager::CheckWeeklyEvents() {
    auto house = club::GameMode_CEO::GetHouseData();
    int amount = house ? house->weekly_events_amount : 0;
    if (drawWeek(amount)) return;
    // The deck held too few valid cards: once more from a fresh deck, then the week keeps what
    // it drew.
    discardDeck();
    if (!drawWeek(amount))
        engine::Log::warning("Weekly events: too few valid kinds this week, the draw stops");
}

bool CEOWeeklyEventsManager::drawWeek(int amount) {
    // Kinds are unique within one pass only, so the record of the previous pass is dropped first.
    selectedTypes.clear();
    if (!remainingEvents) {
        // The saved cards are read only when no deck is in memory, after a load or after
        // discardDeck.
        remainingEvents.emplace(*DB::DAO::Ceo_Remaining_Weekly_Events->fill());
        core::Extensions::Shuffle(*remainingEvents);
    }
    // Counted over the whole pass, not per card: ten refusals spread over several draws end it as
    // well.
    int failures = 0;
    int index = 0;
    for (int draw = 0; draw < amount; ++draw) {
        for (;;) {
            if (index >= static_cast<int>(remainingEvents->size())) {
                // Past the end, a full new deck is added and everything reshuffled. The index
                // returns to 0 because the cards skipped earlier are now mixed in and may be tried
                // again.
                generateEventsDeck();
                index = 0;
                if (remainingEvents->empty()) {
                    engine::Log::warning("Weekly events: the deck is empty, no card to draw");
                    // A deck still empty after being generated cannot improve on a second try, so
                    // this reports success and spares the caller the start-over.
                    return true;
                }
            }
            if (failures >= kMaxFailures) return false;
            // Copied, not referenced: storeWeeklyEvent erases this element from the vector and
            // still uses the card afterwards.
            const Card card = (*remainingEvents)[static_cast<size_t>(index)];
            if (isValidCandidate(card)) {
                // The index stays put, since erasing moves the next card into its place. With
                // cards A, B, C, if A is refused and B is taken at index 1, the next try at index
                // 1 is C, while A stays in the deck.
                storeWeeklyEvent(card, index);
                break;
            }
            ++failures;
            ++index;
        }
    }
    return true;
}

void CEOWeeklyEventsManager::discardDeck() {
    if (remainingEvents)
        for (const Card& card : *remainingEvents)
            DB::DAO::Ceo_Remaining_Weekly_Events->Delete(card);
    remainingEvents.reset();
}

void CEOWeeklyEventsManager::generateEventsDeck() {
    if (!remainingEvents) remainingEvents.emplace();
    for (const auto& kind : *DB::DAO::CEO_List_Weekly_Events->fill()) {
        // The amount is the weight of the kind: a kind with 3 in the deck gets three separate
        // cards, each with its own saved row.
        for (int copy = 0; copy < kind->amount_in_deck; ++copy) {
            auto card = std::make_shared<DB::CCeo_Remaining_Weekly_Events>();
            card->type = kind->id;
            DB::DAO::Ceo_Remaining_Weekly_Events->save(card);
            remainingEvents->push_back(card);
        }
    }
    core::Extensions::Shuffle(*remainingEvents);
}

bool CEOWeeklyEventsManager::isValidCandidate(const Card& card) {
    WeeklyEventType kind = kindOf(card);
    // A kind already drawn in this pass is refused, so its other copies wait in the deck.
    if (std::find(selectedTypes.begin(), selectedTypes.end(), kind) != selectedTypes.end())
        return false;
    std::vector<CEOTeamMember*> candidates = getCandidatesforMoodEvent();
    bool anyCandidate = !candidates.empty();
    switch (kind) {
        case WeeklyEventType::CONFLICT:
        case WeeklyEventType::GIFT_REQUEST:
            return anyCandidate;
        case WeeklyEventType::NERVOUS:
            return membersInMood(MoodState::Nervous) == 0 && anyCandidate;
        case WeeklyEventType::STRESSED:
            // Stress needs three things: nobody stressed yet, a free member to take it, and at
            // least two recent matches not won.
            return membersInMood(MoodState::Stressed) == 0 && anyCandidate && areLastMatchesLost();
        case WeeklyEventType::DEPRESSED:
            // A non-empty low relations list already implies a candidate, so no separate test is
            // needed.
            return membersInMood(MoodState::Depressed) == 0 && !getLowRelations(candidates).empty();
        case WeeklyEventType::BAN:
        case WeeklyEventType::INJURY:
            return isBlockUnlocked("BANS_INJURIES");
        case WeeklyEventType::STRUCTURE_BREAK:
            return isBlockUnlocked("STRUCTURE_BREAK");
        case WeeklyEventType::SPECIAL_CHARACTERS:
            return true;
        default:
            engine::Log::warning("UNKNOWN TYPE = " + (card ? card->type.str() : enumName(kind)));
            return true;
    }
}

void CEOWeeklyEventsManager::storeWeeklyEvent(const Card& card, int index) {
    engine::Log::info("PENDING: " + card->type.str());
    WeeklyEventType kind = kindOf(card);
    // Recorded before the effect, so later cards of this kind are refused even if no member could
    // be found for it.
    selectedTypes.push_back(kind);
    if (remainingEvents && index >= 0 && index < static_cast<int>(remainingEvents->size()))
        remainingEvents->erase(remainingEvents->begin() + index);
    DB::DAO::Ceo_Remaining_Weekly_Events->Delete(card);
    switch (kind) {
        case WeeklyEventType::SPECIAL_CHARACTERS:
            DB::CCeo_List_Special_Characters_HistoriesDAO::GenerateWeekHistories();
            break;
        case WeeklyEventType::STRUCTURE_BREAK:
            CEOHouseStructuresManager::Instance()->prepareFutureBreak();
            break;
        default:
            setMemberWeeklyEventPending(kind);
            break;
    }
}

void CEOWeeklyEventsManager::setMemberWeeklyEventPending(WeeklyEventType kind) {
    std::vector<CEOTeamMember*> pool;
    std::string name = enumName(kind);
    if (isMoodEvent(name)) {
        pool = getCandidatesforMoodEvent();
        // Must match the test in isValidCandidate: depression only strikes members with a low
        // relationship.
        if (kind == WeeklyEventType::DEPRESSED) pool = getLowRelations(pool);
    } else if (club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get()) {
        pool = team->getMembers();
    }
    if (pool.empty()) {
        engine::Log::warning("NO HAY MEMBERS QUE NO ESTEN EN ESTADO ESPECIAL");
        return;
    }
    float now = clockTime();
    float days = engine::Random::Range(1.0f, 5.0f);
    float hour = engine::Random::Range(11.0f, 19.0f);
    core::Extensions::Shuffle(pool);
    CEOTeamMember* chosen = pool.front();
    // Times are in days, with the hour as a fraction. With now 12.3, days 2.9 and hour 12, the
    // floor of 15.2 is 15 and the date is 15.5, noon of that day. As days is at least 1, the date
    // never falls on the current day.
    float date = std::floor(now + days) + hour / 24.0f;
    auto state = chosen->MyState();
    state->weekly_event_pending = name;
    state->weekly_event_date = date;
    // The date is also put on the calendar; without a clock the happening stays only in the
    // member's state.
    if (core::ScheduleManager* clock = core::ScheduleManager::Instance.get())
        clock->ScheduleEvent(std::make_shared<core::CalendarDate>(
            core::ScheduleManager::GetTimeToDate(date),
            core::CalendarDateType::CEO_WEEKLY_GAMER_EVENT, "-1", 1));
    engine::Log::info("EVENTOOOO: " + std::to_string(date) + "   del tipo : " + name);
}

bool CEOWeeklyEventsManager::isMoodEvent(const std::string& kind) const {
    // Conflicts and gift requests are on this list too, so a member waiting for either is no
    // candidate for another happening of the list.
    return std::find(moodEvents.begin(), moodEvents.end(), kind) != moodEvents.end();
}

// --- Candidates ---

std::vector<CEOTeamMember*> CEOWeeklyEventsManager::getCandidatesforMoodEvent() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    if (!team) return {};
    std::vector<CEOTeamMember*> members = team->getMembersNotInSpecialState();
    engine::Log::info("Members not in state: " + std::to_string(members.size()));
    std::erase_if(members, [&](CEOTeamMember* member) {
        return !member || isMoodEvent(member->MyState()->weekly_event_pending.str());
    });
    engine::Log::info("Members candidates: " + std::to_string(members.size()));
    return members;
}

std::vector<CEOTeamMember*> CEOWeeklyEventsManager::getLowRelations(
    const std::vector<CEOTeamMember*>& members) {
    std::vector<CEOTeamMember*> low;
    // The limit is strict: a relationship of 39.9 is low, 40 is not.
    for (CEOTeamMember* member : members)
        if (member && member->GamerRelationship() < kLowRelation) low.push_back(member);
    return low;
}

bool CEOWeeklyEventsManager::areLastMatchesLost() {
    int clubId = DB::league_context::clubTeamStateId();
    int notWon = 0;
    // Any match whose winner is not the club counts, so one without a winner counts like a defeat.
    // One such match is not enough, two are.
    for (const auto& match : DB::Ckyn_league_dataDAO::getMyLastPlayedMatches(kLastMatchesDays))
        if (match && match->idTeamWinner != clubId) ++notWon;
    return notWon > 1;
}

// --- Due happenings ---

bool CEOWeeklyEventsManager::isDue(CEOTeamMember& member, float now) {
    auto state = member.MyState();
    return state->weekly_event_pending.str() != kNone && state->weekly_event_date < now;
}

CEOTeamMember* CEOWeeklyEventsManager::getMemberCurrentEvent() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    if (!team) return nullptr;
    float now = clockTime();
    // When several members are due, the lowest index comes first; the others wait for later calls.
    for (int index = 1; index <= 5; ++index)
        if (CEOTeamMember* member = team->GetTeamMemberByIndex(index))
            if (isDue(*member, now)) return member;
    return nullptr;
}

bool CEOWeeklyEventsManager::isMemberWeeklyEventTime() {
    return getMemberCurrentEvent() != nullptr;
}

bool CEOWeeklyEventsManager::hasToShowTeamMemberEventPopup() {
    if (CEOTeamMember* member = getMemberCurrentEvent()) processTeamMemberEvent(member);
    return false;
}

void CEOWeeklyEventsManager::processTeamMemberEvent(CEOTeamMember* member) {
    // A member passed in is not checked for its date: whatever is pending is applied now.
    if (!member) member = getMemberCurrentEvent();
    if (!member) return;
    auto state = member->MyState();
    WeeklyEventType kind = parseEnum<WeeklyEventType>(state->weekly_event_pending.str())
                               .value_or(WeeklyEventType::NONE);
    // The kind has been read, so the pending entry is cleared before the effect runs. This makes
    // the happening apply once, and text that does not parse is dropped without effect.
    state->weekly_event_pending = kNone;
    state->weekly_event_date = 0;
    switch (kind) {
        case WeeklyEventType::CONFLICT:
            DB::CCeo_My_TeamMembers_StateDAO::setConflict(member);
            break;
        case WeeklyEventType::GIFT_REQUEST:
            if (club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get())
                team->askGiftDay(*member);
            break;
        case WeeklyEventType::NERVOUS:
            member->SetNervous();
            break;
        case WeeklyEventType::STRESSED:
            member->SetStressed();
            break;
        case WeeklyEventType::DEPRESSED:
            member->SetDepressed();
            break;
        case WeeklyEventType::BAN:
            if (member->GamerDataCEO)
                DB::CCeo_My_TeamMembers_StateDAO::setBan(*member->GamerDataCEO);
            break;
        case WeeklyEventType::INJURY:
            if (member->GamerDataCEO)
                DB::CCeo_My_TeamMembers_StateDAO::setInjury(*member->GamerDataCEO);
            break;
        default:
            break;
    }
}

}  // namespace house
