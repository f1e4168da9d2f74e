/*
 * Keeps the HUD's column of notification cards in step with the state of the club. Init gives the
 * cards their types, subscribes to four events and runs the full set of checks; after that, time
 * ticks, timer changes and refresh requests rerun some of them. A check reads the game data afresh
 * and then shows its card with ShowDirect, moves its bar with refresh, or completes it by
 * refreshing to maxProgress. Cards are found through a map built on demand from the layout's list,
 * so the order of that list decides which card serves which type. Icons and colours sit in two
 * class-wide caches shared by all instances.
 */
#include "ui/club/hud/hud_notifications.h"

#include <algorithm>

#include "base/club/ceo_team_events.h"
#include "base/events/event_manager.h"
#include "base/util/enum_util.h"
#include "club/ceo_timer_events.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/ceo_team_member.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/events/time_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/market.h"
#include "data/club/houses.h"
#include "data/club/member_state.h"
#include "data/club/sponsor_events.h"
#include "data/club/sponsor_state.h"
#include "data/club/structures.h"
#include "data/club/team_relation.h"
#include "data/hub/dao.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/interface_colors.h"

namespace ui {

using club::CEONotificationType;
using core::LocaleManager;
using Events = core::GameMode_EventManager;

namespace {

// Enum values 0 to 11 double as indices into the layout's list, so the types with a card must stay
// contiguous from zero and in the list's order.
constexpr int kCards = 12;
// The follower cap means nothing in the last house.
constexpr int kLastHouse = 5;

// Both caches are filled on first use and then kept; an empty optional means not built yet.
std::optional<std::map<CEONotificationType, std::string>> s_icons;
std::optional<std::map<CEONotificationType, engine::Color>> s_colors;

// Without a schedule the day is 1, which keeps the renew and retire checks below their threshold
// of 15.
int dayOfMonth() {
    return core::ScheduleManager::Instance ? core::ScheduleManager::Instance->CurrentDate().day()
                                           : 1;
}

// Builds the stem of the localization keys from the enum's own name, so GAMER_BAN gives
// _ui_ceo_notification_gamer_ban. Renaming an enum value therefore changes the keys looked up for
// its title, tip and description.
std::string lowerName(CEONotificationType type) {
    std::string name(enumNameView(type));
    // The lambda takes unsigned char because tolower is undefined for negative char values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "_ui_ceo_notification_" + name;
}

// The requested negotiations, earliest answer first.
std::vector<DB::CGamer_Market_DataPtr> pendingByTime() {
    club::GameMode_CEOMarket* market = club::GameMode_CEOMarket::Get();
    if (!market) return {};
    // A local vector, so sorting it leaves the order of the market's own list alone.
    std::vector<DB::CGamer_Market_DataPtr> pending = market->getPendingNegotiations();
    // Stable, so negotiations with equal times keep the market's order, and checkSigning and
    // getProgressText pick the same front entry. The entries must not be null, as the comparison
    // reads through them.
    std::stable_sort(pending.begin(), pending.end(), [](const auto& a, const auto& b) {
        return a->negotiation_time < b->negotiation_time;
    });
    return pending;
}

// Counts the line-up gamers whose saved state holds a text in `field`.
template <class Field>
int startersWith(Field field) {
    // `field` is a pointer to a member of the saved state, which lets injuries and bans share this
    // loop. No team counts as zero.
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    if (!team) return 0;
    int count = 0;
    for (const auto& gamer : team->getTitularGamersDataCeo()) {
        // A gamer without a team member or without a saved state is skipped, not counted.
        house::CEOTeamMember* member = gamer ? team->GetTeamMemberById(gamer->id.get()) : nullptr;
        DB::CCeo_My_TeamMembers_StatePtr state = member ? member->MyState() : nullptr;
        if (state && !((*state).*field).str().empty()) ++count;
    }
    return count;
}

}  // namespace

// References handed out earlier by NotificationIcons and NotificationColors are invalid after
// this, so callers must fetch the maps again.
void UICEOHUD_Notifications::resetForTesting() {
    s_icons.reset();
    s_colors.reset();
}

// The map has no entry for HERO_LEVEL, so look types up with find, or be ready for at() to throw.
const std::map<CEONotificationType, std::string>& UICEOHUD_Notifications::NotificationIcons() {
    if (!s_icons) {
        s_icons = std::map<CEONotificationType, std::string>{
            {CEONotificationType::GAMER_INJURY, "NotificationIcons/_ui_notification_injury"},
            {CEONotificationType::GAMER_BAN, "NotificationIcons/_ui_notification_ban"},
            {CEONotificationType::ZONE_DAMAGE, "NotificationIcons/_ui_notificacion_zone_damage"},
            {CEONotificationType::NEW_EVENT, "NotificationIcons/_ui_notification_event"},
            {CEONotificationType::SIGNING, "NotificationIcons/_ui_notification_signing"},
            {CEONotificationType::MONEY_OUT, "NotificationIcons/_ui_notification_money_out"},
            {CEONotificationType::CEO_MEETING, "NotificationIcons/_ui_notification_ceo_meeting"},
            {CEONotificationType::FOLLOWERS, "NotificationIcons/_ui_notification_max_followers"},
            {CEONotificationType::SKILL_POINTS, "NotificationIcons/_ui_notification_skill_points"},
            {CEONotificationType::TALK_CEO, "StatusIcons/gamer_status_waiting_ceo_talk"},
            {CEONotificationType::GAMER_RENEW, "NotificationIcons/_ui_notification_ceo_renew"},
            {CEONotificationType::GAMER_RETIRE,
             "NotificationIcons/_ui_notification_ceo_retire_gamer"},
        };
    }
    return *s_icons;
}

// Resolves the palette keys to colours once, at the first call. The GUI manager is asked if it
// exists by then, otherwise the interface colour asset. Whichever answered stays cached, so a
// manager that appears later does not change the colours.
const std::map<CEONotificationType, engine::Color>& UICEOHUD_Notifications::NotificationColors() {
    if (!s_colors) {
        const std::pair<CEONotificationType, const char*> rows[] = {
            {CEONotificationType::GAMER_INJURY, "Notification_Yellow"},
            {CEONotificationType::GAMER_BAN, "Notification_Red"},
            {CEONotificationType::ZONE_DAMAGE, "Notification_Yellow"},
            {CEONotificationType::NEW_EVENT, "Notification_Blue"},
            {CEONotificationType::SIGNING, "Notification_Blue"},
            {CEONotificationType::MONEY_OUT, "Notification_Red"},
            {CEONotificationType::CEO_MEETING, "Notification_Blue"},
            {CEONotificationType::FOLLOWERS, "Notification_Yellow"},
            {CEONotificationType::SKILL_POINTS, "Notification_Yellow"},
            {CEONotificationType::TALK_CEO, "Notification_Yellow"},
            {CEONotificationType::GAMER_RENEW, "Notification_Yellow"},
            {CEONotificationType::GAMER_RETIRE, "Notification_Red"},
        };
        // Filled as a local map and moved into the cache at the end, so a lookup that throws
        // leaves no half-filled cache behind.
        std::map<CEONotificationType, engine::Color> colors;
        GameMode_GUIManager* manager = UI::Get();
        for (const auto& [type, key] : rows)
            colors[type] = manager ? manager->GetGUIColor(key)
                                   : ColorHolderAsset::interfaceColors()->GetColor(key);
        s_colors = std::move(colors);
    }
    return *s_colors;
}

// A non-empty map ends the work, so cards added to notificationsGO afterwards are not picked up.
// While the list is still empty the map stays empty too, and the next call tries again.
void UICEOHUD_Notifications::buildCards() {
    if (!notifications.empty()) return;
    // Stops at the shorter of the two limits: a layout with 10 cards maps types 0 to 9, and types
    // 10 and 11 have no card.
    for (int i = 0; i < kCards && i < static_cast<int>(notificationsGO.size()); ++i)
        notifications[static_cast<CEONotificationType>(i)] = notificationsGO[i];
}

// Builds the map first, so it also works before Init. The pointer is not owned by the caller and
// may be null, which is why the checks test it before use.
UICEOHUD_NotificationItem* UICEOHUD_Notifications::card(CEONotificationType type) {
    buildCards();
    auto found = notifications.find(type);
    return found == notifications.end() ? nullptr : found->second.get();
}

void UICEOHUD_Notifications::Init() {
    buildCards();
    // The cards must know their type before checkCurrentState below, which may show them at once.
    for (int i = 0; i < kCards; ++i)
        if (auto* item = card(static_cast<CEONotificationType>(i)))
            item->Init(static_cast<CEONotificationType>(i));
    // Each listener added here has its removal in onDestroy; change the two lists together.
    Events::AddListener<core::TimeTickEvent>(this, &UICEOHUD_Notifications::OnTimeTick);
    Events::AddListener<core::CalendarEvent>(this, &UICEOHUD_Notifications::OnCalendarEvent);
    Events::AddListener<club::CEOTimerChangedTaskEvent>(this, &UICEOHUD_Notifications::OnTimerGap);
    Events::AddListener<club::CEORefreshNotificationEvent>(
        this, &UICEOHUD_Notifications::OnRefreshNotification);
    // The listeners report later changes; this pass picks up conditions that already hold.
    checkCurrentState();
}

// The listeners are bound to this object, so they have to go before it does, or a later event
// could call into a destroyed component.
void UICEOHUD_Notifications::onDestroy() {
    Events::RemoveListener<core::TimeTickEvent>(this, &UICEOHUD_Notifications::OnTimeTick);
    Events::RemoveListener<core::CalendarEvent>(this, &UICEOHUD_Notifications::OnCalendarEvent);
    Events::RemoveListener<club::CEOTimerChangedTaskEvent>(this,
                                                           &UICEOHUD_Notifications::OnTimerGap);
    Events::RemoveListener<club::CEORefreshNotificationEvent>(
        this, &UICEOHUD_Notifications::OnRefreshNotification);
}

// Shows the card from zero without testing whether its condition holds; use refreshNotification
// when the data should decide.
void UICEOHUD_Notifications::ShowNotification(CEONotificationType type) {
    if (auto* item = card(type)) item->ShowDirect(0, calculeEndAmount(type));
}

// Reruns the type's check instead of showing the card outright, so the club's present data decides
// what happens to it, not the request.
void UICEOHUD_Notifications::refreshNotification(CEONotificationType type) {
    switch (type) {
        case CEONotificationType::GAMER_INJURY:
            return checkInjuries();
        case CEONotificationType::GAMER_BAN:
            return checkBans();
        case CEONotificationType::ZONE_DAMAGE:
            return checkStructureBroken();
        case CEONotificationType::NEW_EVENT:
            return checkNewEvent();
        case CEONotificationType::SIGNING:
            return checkSigning();
        case CEONotificationType::MONEY_OUT:
            return checkMoney();
        case CEONotificationType::CEO_MEETING:
            return checkCeoMeeting();
        case CEONotificationType::FOLLOWERS:
            return checkFollowers();
        case CEONotificationType::SKILL_POINTS:
            return checkSkillPoints();
        case CEONotificationType::TALK_CEO:
            return checkTalkCEO();
        case CEONotificationType::GAMER_RENEW:
            return checkRenewGamers();
        case CEONotificationType::GAMER_RETIRE:
            return checkRetiringGamers();
        default:
            return;  // hero levels show on the member boxes
    }
}

// Runs the same twelve checks that refreshNotification can pick from; a new card type needs an
// entry in both.
void UICEOHUD_Notifications::checkCurrentState() {
    checkStructureBroken();
    checkSkillPoints();
    checkMoney();
    checkFollowers();
    checkInjuries();
    checkBans();
    checkCeoMeeting();
    checkNewEvent();
    checkSigning();
    checkTalkCEO();
    checkRenewGamers();
    checkRetiringGamers();
}

// A meeting's bar is as long as the meeting, in schedule time, so OnTimeTick can feed it the
// elapsed time directly. Checks that have a count or an amount pass their own maximum instead of
// the 1 given here.
float UICEOHUD_Notifications::calculeEndAmount(CEONotificationType type) {
    if (type == CEONotificationType::CEO_MEETING)
        return DB::CCeo_Team_RelationDAO::getMeetingDuration(
            DB::CCeo_Team_RelationDAO::getCurrentMeetingId());
    return 1;
}

// Adds a quarter of the season money of each active sponsor of the current season: sponsors with
// 4000 and 2000 give 1500. Without a data manager the season is taken as 0.
float UICEOHUD_Notifications::getNextSponsorsPayment() {
    core::GameMode_DataManager* data = core::DM::Get();
    int season = data ? data->getCurrentSeason() : 0;
    float total = 0;
    for (const auto& sponsor : DB::DAO::Ceo_Sponsor_State->fillByactive(1))
        if (sponsor->season == season) total += 0.25f * static_cast<float>(sponsor->season_money);
    return total;
}

std::string UICEOHUD_Notifications::getNotificationTitle(CEONotificationType type) {
    return LocaleManager::getLiteral(lowerName(type) + "_title");
}

std::string UICEOHUD_Notifications::getNotificationTip(CEONotificationType type) {
    return LocaleManager::getLiteral(lowerName(type) + "_tip");
}

// Both amounts must be in the same unit, as the text tells what is left: 3 of 10 prints 7. A card
// shown with (0, n) therefore prints n itself.
std::string UICEOHUD_Notifications::getProgressText(CEONotificationType type, float currentAmount,
                                                    float maxAmount) {
    const std::string key = lowerName(type) + "_desc";
    switch (type) {
        case CEONotificationType::NEW_EVENT:
        case CEONotificationType::CEO_MEETING:
            return LocaleManager::getLiteral(
                key, {{"amount", LocaleManager::formatTimeLeft(maxAmount - currentAmount, true)}});
        // Names the gamer of the earliest pending negotiation and ignores both amounts. Without a
        // negotiation or a matching gamer the name is empty, and the text is still built.
        case CEONotificationType::SIGNING: {
            std::string name;
            auto pending = pendingByTime();
            if (!pending.empty())
                if (auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(pending.front()->id_gamer))
                    name = DB::CGamer_Data_CeoDAO::GetName(*gamer);
            return LocaleManager::getLiteral(key, {{"gamer_name", name}});
        }
        default:
            return LocaleManager::getLiteral(
                key, {{"amount", LocaleManager::formatNumber(maxAmount - currentAmount, 0)}});
    }
}

// Refreshing to maxProgress is how a card learns that its condition has ended. The isActive test
// keeps a check that found nothing from touching a hidden card.
void UICEOHUD_Notifications::completeIfShown(CEONotificationType type) {
    UICEOHUD_NotificationItem* item = card(type);
    if (item && item->isActive) item->refresh(item->maxProgress);
}

// A new count replaces the old one even on a card already shown: three injured gamers and then two
// give ShowDirect(0, 3) and then ShowDirect(0, 2).
void UICEOHUD_Notifications::showCount(CEONotificationType type, float count) {
    UICEOHUD_NotificationItem* item = card(type);
    if (!item) return;
    if (count > 0)
        item->ShowDirect(0, count);
    else if (item->isActive)
        item->refresh(item->maxProgress);
}

// The query is a plain yes or no over the structures, so no count is passed, and repairing one of
// two broken structures does not complete the card.
void UICEOHUD_Notifications::checkStructureBroken() {
    if (DB::CCeo_StructuresDAO::isAnyStructureBroken()) {
        if (auto* item = card(CEONotificationType::ZONE_DAMAGE)) item->ShowDirect(0, 0);
    } else {
        completeIfShown(CEONotificationType::ZONE_DAMAGE);
    }
}

// Adds up the whole team, not just the line-up: members with 2, 0 and 3 unspent points give 5.
// Without a team the sum is 0, which completes a shown card.
void UICEOHUD_Notifications::checkSkillPoints() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    float points = 0;
    if (team)
        for (const auto& gamer : team->getTeamMembersGamerData())
            if (gamer) points += static_cast<float>(gamer->unspent_skill_points);
    showCount(CEONotificationType::SKILL_POINTS, points);
}

void UICEOHUD_Notifications::checkMoney() {
    UICEOHUD_NotificationItem* item = card(CEONotificationType::MONEY_OUT);
    if (!item) return;
    // Until the LEAGUES block is unlocked no balance is worked out, and the card is told to
    // complete.
    if (!club::GameMode_CEOHistory::isHistoryBlockUnlocked(DB::CEOHistoryBlock::LEAGUES)) {
        item->refresh(item->maxProgress);
        return;
    }
    club::GameMode_Finances* finances = club::GameMode_Finances::Get();
    core::GameMode_DataManager* data = core::DM::Get();
    // Without these two there is no balance to judge, so the card keeps its state.
    if (!finances || !data) return;
    // Sets a quarter of the total expenses plus a week of diets against the money in hand plus the
    // sponsors' quarter. Expenses of 8000 and diets of 500 need 2500; money of 1000 and sponsors
    // paying 1200 make 2200, so the card shows.
    float need = 0.25f * finances->calculeTotalExpenses() + finances->calculeWeeklyDietExpenses();
    float available = data->GetMoney() + getNextSponsorsPayment();
    // The card gets the whole need as its maximum, not the shortfall. On an exact tie neither
    // branch runs and the card stays as it was.
    if (need > available)
        item->ShowDirect(0, need);
    else if (need < available)
        completeIfShown(CEONotificationType::MONEY_OUT);
}

void UICEOHUD_Notifications::checkFollowers() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    auto house = club::GameMode_CEO::GetHouseData();
    // Missing house data counts as not being in the last house, so the cap still applies.
    bool lastHouse = house && house->id == kLastHouse;
    // Reaching the cap is enough: 500 followers of 500 show the card, with 500 as its amount.
    if (team && !lastHouse && team->TeamFollowers() >= team->GetMaxFollowers()) {
        if (auto* item = card(CEONotificationType::FOLLOWERS))
            item->ShowDirect(0, static_cast<float>(team->GetMaxFollowers()));
    } else {
        completeIfShown(CEONotificationType::FOLLOWERS);
    }
}

// Looks at the line-up alone, so taking an injured gamer out of it lowers the count at the next
// check.
void UICEOHUD_Notifications::checkInjuries() {
    showCount(CEONotificationType::GAMER_INJURY,
              static_cast<float>(startersWith(&DB::CCeo_My_TeamMembers_State::injury_id)));
}

// Independent of the injury count: a starter with both a ban and an injury counts on both cards.
void UICEOHUD_Notifications::checkBans() {
    showCount(CEONotificationType::GAMER_BAN,
              static_cast<float>(startersWith(&DB::CCeo_My_TeamMembers_State::ban_id)));
}

void UICEOHUD_Notifications::checkCeoMeeting() {
    UICEOHUD_NotificationItem* item = card(CEONotificationType::CEO_MEETING);
    if (!item) return;
    float time = core::ScheduleManager::CurrentTime();
    float start = DB::CCeo_Team_RelationDAO::getCurrentMeetingStartTime();
    float duration = calculeEndAmount(CEONotificationType::CEO_MEETING);
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    house::CEOStaffMember* ceo =
        team ? team->GetStaffByType(club::CEOStaffType::CEO, false) : nullptr;
    // getDurationOutFromHome is compared with the current time, so it acts as a moment, not a
    // length. The bar resumes where the meeting stands: begun at 10.0 and lasting 0.5, at 10.25 it
    // shows 0.25 of 0.5.
    if (ceo && ceo->getDurationOutFromHome() > time) item->ShowDirect(time - start, duration);
    // Comes second so that it overrides the line above for a meeting still to come: with a start
    // of 10.5, at 10.0 the elapsed time would be -0.5, and this shows the card from 0 instead.
    if (start > time) ShowNotification(CEONotificationType::CEO_MEETING);
}

void UICEOHUD_Notifications::checkNewEvent() {
    UICEOHUD_NotificationItem* item = card(CEONotificationType::NEW_EVENT);
    if (!item) return;
    auto event = DB::CCeo_Sponsor_EventDAO::GetNextEvent();
    // Times count in days, so the card covers the last day before the event. With no event the 2
    // lies beyond that day.
    float left = event ? event->time - core::ScheduleManager::CurrentTime() : 2;
    if (!event || left > 1) {
        completeIfShown(CEONotificationType::NEW_EVENT);
        return;
    }
    // A hidden card opens part-way, at 0.25 when three quarters of a day remain; a shown one just
    // has its bar moved, without a new ShowDirect.
    if (!item->isActive)
        item->ShowDirect(1 - left, 1);
    else if (left < 1)
        item->refresh(1 - left);
}

void UICEOHUD_Notifications::checkSigning() {
    UICEOHUD_NotificationItem* item = card(CEONotificationType::SIGNING);
    if (!item) return;
    auto pending = pendingByTime();
    if (pending.empty()) {
        completeIfShown(CEONotificationType::SIGNING);
        return;
    }
    // The answer comes at 10:00 of the negotiation's day.
    float due = std::floor(pending.front()->negotiation_time) + 10.0f / 24.0f;
    // A negotiation time of 20.8 is floored to 20, so the answer is due at about 20.417. At 20.0
    // that leaves 0.417 of a day and a progress of 0.583.
    float left = due - core::ScheduleManager::CurrentTime();
    // A day or more ahead the card is left untouched.
    if (left >= 1) return;
    if (!item->isActive) item->ShowDirect(1 - left, 1);
    // Also runs straight after ShowDirect, so a card first seen when the answer is already due
    // gets its full progress in the same call.
    item->refresh(1 - left);
}

// Counts members waiting for a gift across the whole team, in the line-up or not.
void UICEOHUD_Notifications::checkTalkCEO() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    int waiting = 0;
    if (team)
        for (const auto& gamer : team->getTeamMembersGamerData()) {
            house::CEOTeamMember* member =
                gamer ? team->GetTeamMemberById(gamer->id.get()) : nullptr;
            if (member && member->IsWaitingForGift()) ++waiting;
        }
    showCount(CEONotificationType::TALK_CEO, static_cast<float>(waiting));
}

void UICEOHUD_Notifications::checkRenewGamers() {
    UICEOHUD_NotificationItem* item = card(CEONotificationType::GAMER_RENEW);
    // From the 1st to the 14th the card is left as it is, shown or hidden; from the 15th the
    // team's data decides.
    if (!item || dayOfMonth() < 15) return;
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    if (team && team->isAnyMemberFinishingPendingRenewThisYear()) {
        // The isActive test keeps repeated checks from starting a shown card over.
        if (!item->isActive) item->ShowDirect(0, 1);
    } else {
        completeIfShown(CEONotificationType::GAMER_RENEW);
    }
}

// Follows the same mid-month rule as checkRenewGamers. The time tick runs neither of the two; a
// refresh request for the type does.
void UICEOHUD_Notifications::checkRetiringGamers() {
    UICEOHUD_NotificationItem* item = card(CEONotificationType::GAMER_RETIRE);
    if (!item || dayOfMonth() < 15) return;
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    if (team && team->isAnyMemberRetiringThisYear()) {
        if (!item->isActive) item->ShowDirect(0, 1);
    } else {
        completeIfShown(CEONotificationType::GAMER_RETIRE);
    }
}

// Moves the cards that run on the clock, and just while they are shown, so hidden ones cost no
// data queries here. Raising a hidden card is left to the other paths, such as Init or a refresh
// request.
void UICEOHUD_Notifications::OnTimeTick(core::TimeTickEvent&) {
    UICEOHUD_NotificationItem* meeting = card(CEONotificationType::CEO_MEETING);
    if (meeting && meeting->isActive)
        meeting->refresh(core::ScheduleManager::CurrentTime() -
                         DB::CCeo_Team_RelationDAO::getCurrentMeetingStartTime());
    UICEOHUD_NotificationItem* event = card(CEONotificationType::NEW_EVENT);
    if (event && event->isActive) checkNewEvent();
    UICEOHUD_NotificationItem* signing = card(CEONotificationType::SIGNING);
    if (signing && signing->isActive) checkSigning();
}

void UICEOHUD_Notifications::OnCalendarEvent(core::CalendarEvent&) {}

// The event's content is not read, because the four checks go back to the game data themselves.
void UICEOHUD_Notifications::OnTimerGap(club::CEOTimerChangedTaskEvent&) {
    checkSkillPoints();
    checkBans();
    checkInjuries();
    checkNewEvent();
}

// Lets other code ask for a card by type without holding this component.
void UICEOHUD_Notifications::OnRefreshNotification(club::CEORefreshNotificationEvent& e) {
    refreshNotification(e.type);
}

}  // namespace ui
