/*
 * Runs the club's relations with the league teams: it creates the rows, lowers active ones weekly,
 * changes them through meetings and turns the good ones into a followers multiplier. A meeting
 * spans two calls: performMeeting charges for it and stores its team and start time in the history
 * sheet, and finishMeeting reads the team back from there, so those entries must survive in
 * between. A change that moves an amount into another band adds to a counter in the same sheet,
 * which grows until clearTeamRelationChanges sets it to 0.
 */
#include "data/club/team_relation.h"

#include <cctype>
#include <string>
#include <vector>

#include "base/club/ceo_cookie_events.h"
#include "base/events/event_manager.h"
#include "base/house/staff_events.h"
#include "base/util/list_sort.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/league_lookup.h"
#include "data/club/balance.h"
#include "data/club/experience.h"
#include "data/club/meeting_notice_port.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/mail_templates.h"
#include "data/league/mails.h"
#include "data/league/teams.h"
#include "data/ports/clock_port.h"
#include "data/ports/club_port.h"
#include "data/ports/text_port.h"
#include "engine/core/log.h"

using club::CEOCookieType;
using club::CEOQueueCookieEvent;
using club::CEOStaffType;
using club::FinancesType;
using core::GameMode_EventManager;
using core::ListSort;
using house::TMLeaveHomeEvent;
using house::TMStopTeamTaskEvent;

namespace DB {
namespace {

float sheetValue(const char* key) {
    return DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(key)->Value;
}

void setSheetValue(const char* key, float value) {
    DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(key)->Value = value;
}

float gameNow() {
    return base::port<DB::ClockPort>().GetTime();
}

void raiseRelationCookie(CEOCookieType type, int teamId, const std::string& value) {
    GameMode_EventManager::TriggerEvent(CEOQueueCookieEvent(type, teamId, value));
}

// The conference of a league team as text ("" without the team).
std::string conferenceOf(const std::shared_ptr<Ckyn_team_data>& team) {
    return team ? team->conference.str() : std::string();
}

std::string clubConference() {
    auto* club = base::port<DB::ClubPort>().team();
    return conferenceOf(club ? club->KynTeam() : nullptr);
}

// Missing names compare equal too: when neither the team nor a league team of the club is found,
// both sides are "" and the same-conference price and duration apply.
bool sameConferenceAsClub(int teamId) {
    auto team = DAO::kyn_team_data->getByid(teamId);
    return conferenceOf(team) == clubConference();
}

// The change of a meeting by the team's finished meetings this week.
int meetingChange(int weekMeetings) {
    if (weekMeetings < 2) return 5;
    if (weekMeetings == 2) return 3;
    return -3;
}

}  // namespace

void CCeo_Team_RelationDAO::InitTeamRelations() {
    for (const auto& team : *DAO::kyn_team_data->fill()) {
        int teamId = team->id.get();
        // Teams that already have a row keep their amount, so a repeated call only fills gaps.
        if (DAO::Ceo_Team_Relation->getByidTeam(teamId)) continue;
        auto row = std::make_shared<CCeo_Team_Relation>();
        row->idTeam = teamId;
        // 50 is the top of INDIFERENT, so a single point more makes a new relation GOOD.
        row->amount = 50;
        DAO::Ceo_Team_Relation->save(row, true);
    }
}

// The bounds are exclusive: 76 is EXCELENT but 75 is GOOD, 50 is INDIFERENT and 25 is BAD. Amounts
// are not checked against a range, so negative ones also count as BAD.
CEOTeamRelationType CCeo_Team_RelationDAO::getRelationType(int amount) {
    if (amount > 75) return CEOTeamRelationType::EXCELENT;
    if (amount > 50) return CEOTeamRelationType::GOOD;
    if (amount > 25) return CEOTeamRelationType::INDIFERENT;
    return CEOTeamRelationType::BAD;
}

std::string CCeo_Team_RelationDAO::getRelationTypeText(int amount) {
    return getRelationTypeText(getRelationType(amount));
}

// Builds the text key from the enumerator's name in lower case, so GOOD looks up
// "_ui_relation_team_npc_good". Renaming an enumerator therefore changes the key, and the texts
// must follow.
std::string CCeo_Team_RelationDAO::getRelationTypeText(CEOTeamRelationType type) {
    std::string name = enumName(type);
    for (auto& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return base::port<DB::TextPort>().getLiteral("_ui_relation_team_npc_" + name);
}

void CCeo_Team_RelationDAO::incrementTeamRelationChanges() {
    auto row =
        DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(SheetKey::ceo_team_relation_changes);
    row->Value += 1;
}

void CCeo_Team_RelationDAO::clearTeamRelationChanges() {
    setSheetValue(SheetKey::ceo_team_relation_changes, 0);
}

void CCeo_Team_RelationDAO::updateWeelkyRelations() {
    auto rows = DAO::Ceo_Team_Relation->fill();
    for (const auto& row : *rows) {
        // Cleared before the activity test, so inactive relations also start the week with no
        // meetings.
        row->week_meetings = 0;
        if (!row->is_active) continue;
        // Both bands are needed to notice a crossing, so the new one is worked out before the
        // amount changes. From 51 to 49 GOOD becomes INDIFERENT and the event is raised; from 60
        // to 58 nothing is reported.
        auto after = getRelationType(row->amount - 2);
        if (getRelationType(row->amount) != after) {
            raiseRelationCookie(CEOCookieType::TeamRelationDown, row->idTeam, enumName(after));
            incrementTeamRelationChanges();
        }
        row->amount -= 2;
    }
}

float CCeo_Team_RelationDAO::calculeTotalFollowersMultiplier() {
    int sum = 0;
    std::string own = clubConference();
    for (const auto& row : *DAO::Ceo_Team_Relation->fill()) {
        // Only GOOD and EXCELENT relations count, whether active or not. Two of the club's own
        // conference and one of another sum to 2 + 3 = 5, which gives 1.05.
        if (row->amount <= 50) continue;
        auto team = DAO::kyn_team_data->getByid(row->idTeam);
        if (!team) continue;
        sum += team->conference.str() == own ? 1 : 3;
    }
    return 1.0f + static_cast<float>(sum) / 100.0f;
}

float CCeo_Team_RelationDAO::getMeetingPrice(int teamId) {
    auto& b = *DAO::Ceo_GameBalance;
    return sameConferenceAsClub(teamId) ? b.gb_meeting_relation_same_conference_price.value()
                                        : b.gb_meeting_relation_different_conference_price.value();
}

float CCeo_Team_RelationDAO::getMeetingDuration(int teamId) {
    auto& b = *DAO::Ceo_GameBalance;
    float hours = sameConferenceAsClub(teamId)
                      ? b.gb_meeting_relation_same_conference_duration.value()
                      : b.gb_meeting_relation_different_conference_duration.value();
    // The balance values are hours and callers get days: 12 hours become 0.5.
    return hours / 24.0f;
}

void CCeo_Team_RelationDAO::performMeeting(int teamId) {
    auto* club = base::port<DB::ClubPort>().team();
    DB::ClubStaff* ceo = club ? club->GetStaffByType(CEOStaffType::CEO, false) : nullptr;
    // Without a CEO the call ends here, before any event, payment or sheet entry is made.
    if (!ceo) {
        engine::Log::error("NO CEO found on performMeeting!");
        return;
    }
    float duration = getMeetingDuration(teamId);
    // The current team task is stopped first, then the CEO leaves home for the meeting's duration
    // in days.
    ceo->ManageEvent(std::make_shared<TMStopTeamTaskEvent>());
    ceo->ManageEvent(std::make_shared<TMLeaveHomeEvent>(duration));
    float price = getMeetingPrice(teamId);
    base::port<DB::ClubPort>().ProcesarMovimientoDeDinero(FinancesType::Eventos, -price,
                                                          std::to_string(teamId), false, true);
    setSheetValue(SheetKey::ceo_current_team_metting_id, static_cast<float>(teamId));
    setSheetValue(SheetKey::ceo_team_metting_start_time, gameNow());
    base::port<DB::MeetingNoticePort>().showMeetingNotification();
    club->AddCEOExperience(DAO::Ceo_List_Ceo_Experience->team_meeting);
}

int CCeo_Team_RelationDAO::calculeRelationIncrement() {
    int teamId = getCurrentMeetingId();
    auto row = DAO::Ceo_Team_Relation->getByidTeam(teamId);
    // With no relation row the answer is -3, the same as for a team met too often.
    if (!row) {
        engine::Log::warning("RELACION ES NULA CON EL TEAM ID: " + std::to_string(teamId));
        return -3;
    }
    return meetingChange(row->week_meetings);
}

void CCeo_Team_RelationDAO::finishMeeting() {
    int teamId = getCurrentMeetingId();
    // Raised before the relation is looked up, so the end of the meeting is announced even if the
    // row is missing and the method stops early.
    raiseRelationCookie(CEOCookieType::CeoMeetingEnd, teamId, "");

    std::vector<CGamer_Data_CeoPtr> gamers;
    auto team = DAO::kyn_team_data->getByid(teamId);
    if (team) {
        gamers = league_lookup::teamGamers(*team, true);
        // Ascending id order makes front() below the gamer with the lowest id, whatever order the
        // lookup returned.
        ListSort::sort(gamers, [](const CGamer_Data_CeoPtr& a, const CGamer_Data_CeoPtr& b) {
            int x = a->id.get(), y = b->id.get();
            return x < y ? -1 : (x > y ? 1 : 0);
        });
    }

    auto row = DAO::Ceo_Team_Relation->getByidTeam(teamId);
    if (!row) {
        engine::Log::error("RELATION NULL " + std::to_string(teamId));
        return;
    }
    auto expected = getRelationType(row->amount + calculeRelationIncrement());
    if (getRelationType(row->amount) != expected)
        raiseRelationCookie(CEOCookieType::TeamRelationDown, row->idTeam, enumName(expected));

    // The count before this meeting picks both the change and the mail condition, so it is read
    // before the row's count goes up.
    int w = row->week_meetings;
    row->week_meetings = w + 1;
    int change = w == 0 ? 5 : (w == 1 ? 3 : -3);
    const char* condition =
        w == 0 ? "FIRST_TEAM_MEETING" : (w == 1 ? "SECOND_TEAM_MEETING" : "THIRD_TEAM_MEETING");
    // Has to run before the amount is updated, since it compares the old band with the coming one.
    // A first meeting at 48 leads to 53, from INDIFERENT to GOOD, and is counted.
    if (getRelationType(row->amount) != getRelationType(row->amount + change))
        incrementTeamRelationChanges();
    row->amount += change;

    auto mailTemplate =
        DAO::Template_KYN_Mails->findFirst(&CTemplate_KYN_Mails::condition_type, condition);
    // The mail needs a template and a starting gamer of the met club.
    if (!mailTemplate || gamers.empty()) {
        engine::Log::warning(std::string("No team relation mail for ") + condition + " with team " +
                             std::to_string(teamId));
        // Only the mail is dropped here; the new amount and meeting count stay.
        return;
    }
    Ckyn_mail_dataDAO::generateTeamRelationMail(mailTemplate, teamId, gamers.front()->id.get());
}

int CCeo_Team_RelationDAO::getCurrentMeetingId() {
    // Sheet values are floats, which hold whole numbers exactly up to 16,777,216, so team ids
    // within that limit come back unchanged.
    return static_cast<int>(sheetValue(SheetKey::ceo_current_team_metting_id));
}

float CCeo_Team_RelationDAO::getCurrentMeetingStartTime() {
    return sheetValue(SheetKey::ceo_team_metting_start_time);
}

void CCeo_Team_RelationDAO::ResetPlayersSoldThisSeason() {
    for (const auto& row : *DAO::Ceo_Team_Relation->fill())
        row->players_sold_this_season = 0;
}

void CCeo_Team_RelationDAO::IncreasePlayersSoldThisSeason(int team) {
    // A team without a relation row is passed over silently.
    if (auto row = DAO::Ceo_Team_Relation->getByidTeam(team)) row->players_sold_this_season += 1;
}

}  // namespace DB
