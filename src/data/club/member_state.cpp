/*
 * Applies the rules that change a gamer's row in the member-state table: creation, conflicts,
 * injuries, bans and their healing. setInjury and setBan follow one path: they fetch the row and
 * the clock, draw a catalog row, write the dates, then show, announce and schedule the result.
 * checkTeamRecovery later compares the end dates with the clock and passes due rows to healBan and
 * healInjury. A non-empty ban_id or injury_id is what marks a gamer as banned or injured; the
 * dates alone do not. The icon maps are keyed by those same ids.
 */
#include "data/club/member_state.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/club/ceo_flow_events.h"
#include "base/club/ceo_team_events.h"
#include "base/club/ceo_types.h"
#include "base/events/event_manager.h"
#include "base/house/house_types.h"
#include "base/ui/gui_type.h"
#include "base/util/extensions.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/injuries_bans.h"
#include "data/club/balance.h"
#include "data/club/member_state_events.h"
#include "data/hub/dao.h"
#include "data/ports/clock_port.h"
#include "data/ports/club_port.h"
#include "data/ports/session_port.h"
#include "data/ports/text_port.h"
#include "data/time/calendar_date.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

using club::CEONotificationType;
using club::CEORefreshNotificationEvent;
using club::CEOShowTMGUIEvent;
using club::CEOTimerTask;
using core::CalendarDate;
using core::CalendarDateType;
using core::Extensions;
using core::GameMode_EventManager;
using core::LocaleLabels;
using house::GamerStatusInfo;
using house::WeeklyEventType;

namespace DB {
namespace {

using Row = CCeo_My_TeamMembers_State;
using RowPtr = CCeo_My_TeamMembers_StatePtr;

CCeo_My_TeamMembers_StateDAO* table() {
    return DAO::Ceo_My_TeamMembers_State.get();
}

// The house member of the gamer, when the club team is there and has one.
DB::ClubMember* houseMember(int gamerId) {
    DB::ClubTeam* team = base::port<DB::ClubPort>().team();
    return team ? team->GetTeamMemberById(gamerId) : nullptr;
}

// Announces the new state, opens the ban and injury screen for the gamer and puts the healing
// entry into the calendar.
void announceBanInjury(DB::ClockPort& clock, int gamerId, float endDate) {
    GameMode_EventManager::TriggerEvent(DB::CEOBanInjuryStateEvent(gamerId));
    base::port<DB::SessionPort>().playerManageEvent(std::make_shared<CEOShowTMGUIEvent>(
        ui::GUIType::CEO_GAMER_BANINJURY, gamerId, ui::GUIType::NONE, true));
    // The entry is not given the gamer's id. Healing does not depend on it here: checkTeamRecovery
    // decides from the end date in the row.
    clock.ScheduleEvent(
        std::make_shared<CalendarDate>(base::port<DB::ClockPort>().GetTimeToDate(endDate),
                                       CalendarDateType::CEO_GAMER_BAN_INJURY_HEAL, "-1", 1));
}

// The row and the clock that setBan and setInjury need; none (with a warning) without them.
RowPtr rowForCondition(const CGamer_Data_Ceo& gamer, const char* what, DB::ClockPort*& clock) {
    // The out parameter is written before either check and may be null. A caller may dereference
    // it only when a row comes back, since a missing clock also returns none.
    clock = DB::runningClock();
    RowPtr row = table()->getByid(gamer.id.get());
    if (!row) {
        engine::Log::warning(std::string("No member state for gamer ") +
                             std::to_string(gamer.id.get()) + "; no " + what + " is set");
        return nullptr;
    }
    if (!clock) {
        engine::Log::warning(std::string("No game clock; no ") + what + " is set");
        return nullptr;
    }
    return row;
}

// Keys the icon by the catalog row's id, the value that setBan and setInjury store in ban_id and
// injury_id, so a state row finds its icon directly. A name without a row is logged and left out,
// so a lookup in the finished map can miss.
template <class Named>
void addIcon(std::map<std::string, base::TSResourceEntry>& icons, const Named& named,
             const base::TSResourceEntry& entry, const char* list) {
    if (const auto& row = named.row())
        icons[row->id.str()] = entry;
    else
        engine::Log::warning(std::string("No icon for the missing row ") + named.key() + " of " +
                             list);
}

}  // namespace

// Columns not assigned here, ban_id and injury_id among them, keep the defaults of a new row. The
// gamer's own record is touched only when it exists; the state row is saved either way.
RowPtr CCeo_My_TeamMembers_StateDAO::generateMemberState(int gamerId) {
    auto row = std::make_shared<Row>();
    row->id = gamerId;
    row->ceo_relationship = DAO::Ceo_GameBalance->gb_Init_team_relation.value();
    row->mood_historial = 100;
    row->health = 100;
    row->weekly_event_pending = enumName(WeeklyEventType::NONE);
    row->weekly_event_date = 0;
    row->special_mood_value = 100;
    row->individual_task = enumName(CEOTimerTask::None);
    row->individual_remaining_time = 0;
    row->individual_total_time = 0;
    if (auto gamer = DAO::Gamer_Data_Ceo->getByid(gamerId)) {
        gamer->Mood_State = enumName(DB::ClubMember::MoodState::Normal);
        gamer->Mood = 50;
    }
    table()->save(row, true);
    return row;
}

// A miss does more than add a row: generateMemberState also resets the gamer's mood. Code that
// only wants to look should use getByid, as isBanned and isInjuried do.
RowPtr CCeo_My_TeamMembers_StateDAO::getMemberState(int gamerId) {
    if (auto row = table()->getByid(gamerId)) return row;
    return generateMemberState(gamerId);
}

void CCeo_My_TeamMembers_StateDAO::updateMatchPlayed() {
    for (const auto& row : *table()->fill())
        row->matches_since_contract += 1;
}

// The 50 is fixed here, while a new row starts from gb_Init_team_relation, so a reset row and a
// fresh one can differ.
void CCeo_My_TeamMembers_StateDAO::resetAllCeoRelations() {
    for (const auto& row : *table()->fill())
        row->ceo_relationship = 50;
}

void CCeo_My_TeamMembers_StateDAO::setConflict(DB::ClubMember* member) {
    DB::ClubTeam* team = base::port<DB::ClubPort>().team();
    if (!team || !member || !member->GamerDataCEO) return;
    std::vector<CGamer_Data_CeoPtr> others = team->getTeamMembersGamerData();
    int ownId = member->GamerDataCEO->id.get();
    // The member's own entry is taken out so that it cannot be drawn against itself. The test on g
    // lets the search pass over null entries.
    auto own = std::find_if(others.begin(), others.end(),
                            [&](const CGamer_Data_CeoPtr& g) { return g && g->id.get() == ownId; });
    if (own != others.end()) others.erase(own);
    if (others.empty()) {
        engine::Log::warning("No other member in the house for a conflict with gamer " +
                             std::to_string(ownId));
        return;
    }
    // Taking the front of the shuffled list is the random draw. If the team has no member object
    // for the drawn gamer, the conflict is dropped without a second draw.
    Extensions::Shuffle(others);
    DB::ClubMember* angry = team->GetTeamMemberById(others.front()->id.get());
    if (!angry) return;
    float now = base::port<DB::ClockPort>().GetTime();
    setConflicts(member, angry, now, 100);
}

void CCeo_My_TeamMembers_StateDAO::setConflicts(DB::ClubMember* otherMember,
                                                DB::ClubMember* angryMember, float conflictDate,
                                                float value) {
    if (!otherMember || !angryMember) return;
    // The upper bound is excluded, so n runs from 1 to 10; a draw of 7 reads the text
    // _ceo_gamers_meet_conflicts_desc_7.
    int n = engine::Random::Range(1, 11);
    std::string otherName =
        otherMember->GamerDataCEO ? CGamer_Data_CeoDAO::GetName(*otherMember->GamerDataCEO) : "";
    std::string playerName = base::port<DB::SessionPort>().GetPlayerName();
    std::string text = base::port<DB::TextPort>().getLiteral(
        kConflictTextKey + std::to_string(n),
        LocaleLabels{{"name_player_npc", otherName}, {"player", playerName}});

    angryMember->changeToSpecialMoodState(DB::ClubMember::MoodState::Angry, value, true, text,
                                          false, false);
    // Both rows are written before the events below go out, so whatever handles
    // TMStartDiscussionEvent finds the conflict date and pending_office in place. pending_conflict
    // is cleared because the conflict has now begun. A member without a state row is skipped here
    // but still gets its event.
    for (DB::ClubMember* member : {otherMember, angryMember}) {
        if (RowPtr state = member->MyState()) {
            state->conflict_start_date = conflictDate;
            state->pending_office = true;
            state->pending_conflict = false;
        }
    }
    otherMember->ManageEvent(std::make_shared<DB::TMStartDiscussionEvent>());
    angryMember->ManageEvent(std::make_shared<DB::TMStartDiscussionEvent>());
}

// Members are chosen by isInDiscussion(), not by the flags in their rows, so a conflict that is
// still pending for a member outside a discussion keeps its flags.
void CCeo_My_TeamMembers_StateDAO::ResetStartedConflicts() {
    DB::ClubTeam* team = base::port<DB::ClubPort>().team();
    if (!team) return;
    for (const auto& gamer : team->getTeamMembersGamerData()) {
        if (!gamer) continue;
        DB::ClubMember* member = team->GetTeamMemberById(gamer->id.get());
        if (!member || !member->isInDiscussion()) continue;
        RowPtr state = member->MyState();
        state->pending_office = false;
        state->conflict_start_date = 0;
        state->pending_conflict = false;
        // Runs for each member reset here, and not at all when no member was in a discussion.
        base::port<DB::ClubPort>().restoreTeamPressetTask();
    }
}

std::shared_ptr<CCeo_List_Injurys> CCeo_My_TeamMembers_StateDAO::getRandomInjury() {
    return CCeo_List_InjurysDAO::getRandomInjury();
}

std::shared_ptr<CCeo_List_Bans> CCeo_My_TeamMembers_StateDAO::getRandomBan() {
    return CCeo_List_BansDAO::getRandomBan();
}

// Nothing is written until the row, the clock and the injury are all at hand, so a failed draw
// leaves the row as it was. A gamer who is already injured gets the new id and dates in place of
// the old ones.
void CCeo_My_TeamMembers_StateDAO::setInjury(const CGamer_Data_Ceo& gamer) {
    DB::ClockPort* clock = nullptr;
    RowPtr row = rowForCondition(gamer, "injury", clock);
    if (!row) return;
    auto injury = getRandomInjury();
    if (!injury) {
        engine::Log::warning("The injury draw gave none; gamer " + std::to_string(gamer.id.get()) +
                             " stays healthy");
        return;
    }
    float now = clock->GetTime();
    row->injury_start_date = now;
    row->injury_id = injury->id;
    // Range leaves out its upper bound, hence the + 1: recovery times of 3 and 7 give 3 to 7 days.
    // The clock counts in days, so a draw of 5 at time 120.5 ends at 125.5.
    int days = engine::Random::Range(injury->recovery_time_min, injury->recovery_time_max + 1);
    row->injury_end_date = now + static_cast<float>(days);
    if (DB::ClubMember* member = houseMember(gamer.id.get()))
        member->ShowWorldStatusInfo(GamerStatusInfo::Injuried);
    // Comes last because listeners may read the row at once and must find the id and the end date
    // already set.
    announceBanInjury(*clock, gamer.id.get(), row->injury_end_date);
}

void CCeo_My_TeamMembers_StateDAO::setBan(const CGamer_Data_Ceo& gamer) {
    DB::ClockPort* clock = nullptr;
    RowPtr row = rowForCondition(gamer, "ban", clock);
    if (!row) return;
    auto ban = getRandomBan();
    if (!ban) {
        engine::Log::warning("The ban draw gave none; gamer " + std::to_string(gamer.id.get()) +
                             " is not banned");
        return;
    }
    float now = clock->GetTime();
    row->ban_start_date = now;
    row->ban_id = ban->id;
    // Unlike an injury, a ban has no drawn length: a ban_time of 14 set at time 120.0 ends at
    // 134.0.
    row->ban_end_date = now + static_cast<float>(ban->ban_time);
    if (DB::ClubMember* member = houseMember(gamer.id.get()))
        member->ShowWorldStatusInfo(GamerStatusInfo::Banned);
    announceBanInjury(*clock, gamer.id.get(), row->ban_end_date);
}

// Looks at the id alone, so the answer stays true after the end date until checkTeamRecovery heals
// the row. A gamer without a row counts as healthy, and no row is created.
bool CCeo_My_TeamMembers_StateDAO::isInjuried(int gamerId) {
    RowPtr row = table()->getByid(gamerId);
    return row && !row->injury_id.isNullOrEmpty();
}

bool CCeo_My_TeamMembers_StateDAO::isBanned(int gamerId) {
    RowPtr row = table()->getByid(gamerId);
    return row && !row->ban_id.isNullOrEmpty();
}

namespace {

// The flag is kept apart from the map so that a map that came out empty is not rebuilt, with its
// warnings repeated, on each read.
struct IconCache {
    std::map<std::string, base::TSResourceEntry> icons;
    bool built = false;
};

IconCache& banIcons() {
    static IconCache cache;
    return cache;
}

IconCache& injuryIcons() {
    static IconCache cache;
    return cache;
}

}  // namespace

// Assigning an empty cache also resets `built`, so the next read builds from the rows loaded by
// then. A map reference handed out earlier stays valid but sees an empty map, while pointers to
// its entries do not survive.
void CCeo_My_TeamMembers_StateDAO::dropIconCaches() {
    banIcons() = {};
    injuryIcons() = {};
}

const std::map<std::string, base::TSResourceEntry>& CCeo_My_TeamMembers_StateDAO::BanIcons() {
    auto& [icons, built] = banIcons();
    if (!built) {
        built = true;
        const auto& bans = *DAO::Ceo_List_Bans;
        // Icons are matched by position: the heavy bans take 0 to 3 and the light ones 4 to 7 in
        // the same order of kinds, so light cheats sit at 1 + 4 = 5. Reordering the resource list
        // would swap icons without a warning.
        const auto& entries = base::TSResources::BanIcons();
        const char* list = CCeo_List_Bans::kTableName;
        addIcon(icons, bans.Ban_bad_Languague_Heavy, entries[0], list);
        addIcon(icons, bans.Ban_Cheats_Heavy, entries[1], list);
        addIcon(icons, bans.Ban_Drugs_Heavy, entries[2], list);
        addIcon(icons, bans.Ban_Insult_Heavy, entries[3], list);
        addIcon(icons, bans.Ban_bad_Languague_Light, entries[4], list);
        addIcon(icons, bans.Ban_Cheats_Light, entries[5], list);
        addIcon(icons, bans.Ban_Drugs_Light, entries[6], list);
        addIcon(icons, bans.Ban_Insult_Light, entries[7], list);
    }
    return icons;
}

const std::map<std::string, base::TSResourceEntry>& CCeo_My_TeamMembers_StateDAO::InjuryIcons() {
    auto& [icons, built] = injuryIcons();
    if (!built) {
        built = true;
        const auto& injuries = *DAO::Ceo_List_Injurys;
        // The position rule of BanIcons holds here too, from Bursitis at 0 to Tendinitis at 4.
        const auto& entries = base::TSResources::InjuryIcons();
        const char* list = CCeo_List_Injurys::kTableName;
        addIcon(icons, injuries.Bursitis, entries[0], list);
        addIcon(icons, injuries.Cervical_spondylosis, entries[1], list);
        addIcon(icons, injuries.Epicondylitis, entries[2], list);
        addIcon(icons, injuries.Quervain_syndrome, entries[3], list);
        addIcon(icons, injuries.Tendinitis, entries[4], list);
    }
    return icons;
}

// Does nothing while the clock is not running, since there is no current time to compare with. Ban
// and injury are tested separately, so one pass can heal both on the same row.
void CCeo_My_TeamMembers_StateDAO::checkTeamRecovery() {
    if (!base::port<DB::ClockPort>().running()) return;
    float now = base::port<DB::ClockPort>().GetTime();
    auto rows = table()->fill();
    for (const auto& row : *rows) {
        // The id test is needed as well as the date: healing sets the end date to 0, which any
        // later time passes, so without it healed rows would raise their events on each check. The
        // end itself counts as over: an end of 125.5 heals at 125.5.
        if (!row->ban_id.isNullOrEmpty() && now >= row->ban_end_date) healBan(row);
        if (!row->injury_id.isNullOrEmpty() && now >= row->injury_end_date) healInjury(row);
    }
}

// The row is cleared before the events go out, so a listener that calls isBanned gets false.
// Whether a ban was set is not checked: a call for an unbanned gamer still raises both events.
// ban_start_date keeps its old value.
void CCeo_My_TeamMembers_StateDAO::healBan(const RowPtr& row) {
    if (!row) return;
    row->ban_id = "";
    row->ban_end_date = 0;
    if (DB::ClubMember* member = houseMember(row->id.get()))
        member->RemoveStatusInfo(GamerStatusInfo::Banned);
    GameMode_EventManager::TriggerEvent(DB::CEOBanInjuryStateEvent(row->id.get()));
    GameMode_EventManager::TriggerEvent(
        CEORefreshNotificationEvent(CEONotificationType::GAMER_BAN, -1));
}

// Keeps the order of healBan, clearing the row first and then telling the house member and the
// listeners. injury_start_date stays as it was.
void CCeo_My_TeamMembers_StateDAO::healInjury(const RowPtr& row) {
    if (!row) return;
    row->injury_id = "";
    row->injury_end_date = 0;
    if (DB::ClubMember* member = houseMember(row->id.get()))
        member->RemoveStatusInfo(GamerStatusInfo::Injuried);
    GameMode_EventManager::TriggerEvent(DB::CEOBanInjuryStateEvent(row->id.get()));
    GameMode_EventManager::TriggerEvent(
        CEORefreshNotificationEvent(CEONotificationType::GAMER_INJURY, -1));
}

// Both heals run whatever the row holds, so their events go out even for a healthy gamer. The
// relationship, match count, special mood and individual task columns carry over into the new
// season.
void CCeo_My_TeamMembers_StateDAO::clearStateEndSeason(const RowPtr& row) {
    if (!row) return;
    healBan(row);
    healInjury(row);
    row->ask_gift_date = -1;
    row->waiting_for_gift = false;
    // A cleared conflict date is -1 here but 0 after ResetStartedConflicts, so both values occur
    // in rows without a conflict.
    row->conflict_start_date = -1;
    row->pending_conflict = false;
    row->pending_office = false;
    row->mood_historial = 100;
    row->health = 100;
    row->weekly_event_pending = enumName(WeeklyEventType::NONE);
    row->weekly_event_date = 0;
}

}  // namespace DB
