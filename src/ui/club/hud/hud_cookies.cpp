/*
 * Queues short notices, called cookies, and shows them one at a time on the HUD. Cookie events go
 * straight into pendingCookies, while calendar dates are first turned into cookie events that come
 * back the same way. showRoutine takes the front item, has showCookie fill and activate the
 * matching panel, and hands over to hideRoutine, which hides it and starts the next turn. A
 * non-zero showCoroutine marks the chain as busy through both the showing and the gap, so only one
 * chain runs. The panels look up their rows by the id the cookie carries, or ask the data layer
 * for the current meeting.
 */
#include "ui/club/hud/hud_cookies.h"

#include <cmath>

#include "base/events/event_manager.h"
#include "characters/photocall.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_team_member.h"
#include "core/events/time_events.h"
#include "core/localization/locale_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "data/club/member_state.h"
#include "data/club/sponsor_events.h"
#include "data/club/team_relation.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/mails.h"
#include "data/league/teams.h"
#include "data/time/calendar_date.h"
#include "engine/core/log.h"
#include "engine/ui/rich_text.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widgets/league_sprites.h"

namespace ui {

using club::CEOCookieType;
using core::LocaleManager;
using Events = core::GameMode_EventManager;

namespace {

constexpr float kShowSeconds = 3;
constexpr float kGapSeconds = 1;
// One mark stands for up to this many mood points.
constexpr int kMoodPointsPerMark = 20;

void requestPortrait(int id, engine::ui::Image* image) {
    characters::Photocall::GetPhoto(
        id,
        [target = engine::Ref<engine::ui::Image>(image)](
            std::shared_ptr<const engine::ui::Sprite> portrait) {
            // The portrait may arrive after the image has gone, so the callback keeps a Ref and
            // tests it.
            if (target) target->sprite = std::move(portrait);
        },
        false, false, characters::PhotocallPoseTypes::IDLE);
}

void requestEmblem(int teamId, engine::ui::Image* image) {
    if (!image) return;
    if (auto team = DB::DAO::kyn_team_data->getByid(teamId))
        widgets::requestTeamEmblem(*team, image);
}

// An unknown team gives an empty name, which leaves a gap in the title but still shows the cookie.
std::string teamName(int teamId) {
    auto team = DB::DAO::kyn_team_data->getByid(teamId);
    return team ? DB::Ckyn_team_dataDAO::getTeamName(*team) : std::string();
}

}  // namespace

void UICEOHUD_CookiesPanel_Basic::Init(int id) {
    auto mail = DB::DAO::kyn_mail_data->getByid(id);
    if (title) title->setText(LocaleManager::getLiteral("_ui_cookies_new_mail"));
    // The portrait is the sender's, found through the mail row; the title is set even if the mail
    // no longer exists.
    if (mail && icon) requestPortrait(mail->id_gamer, icon.get());
}

void UICEOHUD_CookiesPanel_Match::Init(int id) {
    auto match = DB::DAO::kyn_league_match_data->getByid(id);
    if (title) title->setText(LocaleManager::getLiteral("_ui_cookies_new_match"));
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    if (!match || !team) return;
    int club = team->TeamId();
    // The rival is whichever side is not the player's club. For club 7, a match of 3 against 7
    // gives 3, and so does 7 against 3. The club's own emblem goes on the left, home or away.
    int rival = match->idTeam2 == club ? match->idTeam1 : match->idTeam2;
    requestEmblem(club, leftIcon.get());
    requestEmblem(rival, rightIcon.get());
}

bool UICEOHUD_CookiesPanel_Event::Init(int id) {
    auto event = DB::DAO::Ceo_Sponsor_Event->getByid_event(id);
    // Without the event row there is nothing to fill, so the caller gets false and the widgets
    // stay untouched.
    if (!event) {
        engine::Log::error("Se ha intentado mostrar una CEOCookieType.NextEvent con id: " +
                           std::to_string(id));
        return false;
    }
    // The kind supplies only a name; if its row is absent the text is empty and the rest is still
    // shown.
    auto kind = DB::DAO::Ceo_List_Sponsors_Events->getByid(event->id_event);
    if (icon)
        icon->sprite = resourceSprite(DB::CCeo_List_SponsorsDAO::GetSprite(event->id_sponsor).path);
    if (timer)
        timer->setText(
            LocaleManager::formatHour(core::ScheduleManager::GetTimeToDate(event->time)));
    std::string kindText = kind ? LocaleManager::getLiteral(kind->locale.str()) : std::string();
    if (title)
        title->setText(LocaleManager::getLiteral("_ui_cookies_next_event", {{"event", kindText}}));
    if (typeText) typeText->setText(kindText);
    return true;
}

void UICEOHUD_CookiesPanel_Gamer::Init(int id) {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    house::CEOTeamMember* member = team ? team->GetTeamMemberById(id) : nullptr;
    // Returns before touching any widget when the member or his data is absent.
    if (!member || !member->GamerDataCEO) return;
    if (icon) requestPortrait(id, icon.get());
    // Gamer names can hold what the player typed: the placeholder is filled as plain text.
    if (title)
        title->setText(LocaleManager::getLiteral(
            "_ui_cookies_gamer_back_individual",
            {{"gamer_name", engine::ui::escapeRichText(
                                DB::CGamer_Data_CeoDAO::GetName(*member->GamerDataCEO))}}));
    size_t marks = 0;
    bool special = member->isInSpecialMoodState();
    if (special) {
        auto state = member->MyState();
        int value = state ? static_cast<int>(state->special_mood_value) : 0;
        // Rounds up, so any positive value earns a mark: 45 gives (45 + 19) / 20 = 3, 20 gives 1
        // and 21 gives 2. Zero gives none, and negative values are held at 0 before the cast to an
        // unsigned type, where they would become huge.
        marks =
            static_cast<size_t>(std::max(0, (value + kMoodPointsPerMark - 1) / kMoodPointsPerMark));
    }
    // Walks all the points and not just the earned ones, so marks left from the previous gamer are
    // switched off. Marks beyond the number of points are not drawn.
    for (size_t i = 0; i < statusPoints.size(); ++i)
        if (statusPoints[i]) statusPoints[i]->setActive(special && i < marks);
    // Shown in place of the mood marks when the gamer came back without a special mood.
    if (gamerRestCompleted) gamerRestCompleted->setActive(!special);
}

// Shared by both kinds of cookie on this panel. A team without a relation row counts as 0 on the 0
// to 100 slider.
void UICEOHUD_CookiesPanel_CEO::showRelation(int teamId) {
    auto relation = DB::DAO::Ceo_Team_Relation->getByidTeam(teamId);
    int amount = relation ? relation->amount : 0;
    if (relationSlider) {
        relationSlider->setRange(0, 100);
        relationSlider->setValueWithoutNotify(static_cast<float>(amount));
    }
    if (pointsText) pointsText->setText(LocaleManager::formatNumber(amount));
    requestEmblem(teamId, icon.get());
}

// The cookie's id is not used: the team is the one the data layer holds as the current meeting.
void UICEOHUD_CookiesPanel_CEO::InitAsMeetingEnd(int) {
    int change = DB::CCeo_Team_RelationDAO::calculeRelationIncrement();
    int teamId = DB::CCeo_Team_RelationDAO::getCurrentMeetingId();
    showRelation(teamId);
    if (valueChangeText) {
        // Must be switched on again here, because a relation cookie on the same panel hides it.
        valueChangeText->gameObject().setActive(true);
        // Negative numbers bring their own sign, so only the others need a plus: 5 reads "+5", 0
        // reads "+0" and -3 reads "-3".
        valueChangeText->setText(change >= 0 ? "+" + std::to_string(change)
                                             : std::to_string(change));
    }
    if (title)
        title->setText(LocaleManager::getLiteral(
            "_ui_cookies_ceo_back_meeting",
            {{"team_name", engine::ui::escapeRichText(teamName(teamId))}}));
}

void UICEOHUD_CookiesPanel_CEO::InitAsRelationDown(int id, const std::string& value) {
    showRelation(id);
    if (valueChangeText) valueChangeText->gameObject().setActive(false);
    std::string relationName;
    // The value carries the relation type as text; if it matches no type, the name in the title
    // stays empty.
    if (auto type = parseEnum<DB::CEOTeamRelationType>(value))
        relationName = DB::CCeo_Team_RelationDAO::getRelationTypeText(*type);
    if (title)
        title->setText(
            LocaleManager::getLiteral("_ui_cookies_team_relacionship",
                                      {{"team_name", engine::ui::escapeRichText(teamName(id))},
                                       {"team_relation_type", relationName}}));
}

void UICEOHUD_CookiesPanel::Init() {
    // The clock is taken as running until a TimeStopEvent arrives.
    paused = false;
    Events::RemoveListener<club::CEOQueueCookieEvent>(this, &UICEOHUD_CookiesPanel::OnQueueEvent);
    Events::AddListener<club::CEOQueueCookieEvent>(this, &UICEOHUD_CookiesPanel::OnQueueEvent);
    Events::AddListener<core::TimeStartEvent>(this, &UICEOHUD_CookiesPanel::OnTimeStart);
    Events::AddListener<core::TimeStopEvent>(this, &UICEOHUD_CookiesPanel::OnTimeStop);
    Events::AddListener<core::CalendarEvent>(this, &UICEOHUD_CookiesPanel::OnCalendarEvent);
}

void UICEOHUD_CookiesPanel::onDestroy() {
    Events::RemoveListener<club::CEOQueueCookieEvent>(this, &UICEOHUD_CookiesPanel::OnQueueEvent);
    Events::RemoveListener<core::TimeStartEvent>(this, &UICEOHUD_CookiesPanel::OnTimeStart);
    Events::RemoveListener<core::TimeStopEvent>(this, &UICEOHUD_CookiesPanel::OnTimeStop);
    Events::RemoveListener<core::CalendarEvent>(this, &UICEOHUD_CookiesPanel::OnCalendarEvent);
    // The routines work on this panel's members, so they must stop with it.
    stopAllRoutines();
    showCoroutine = 0;
}

void UICEOHUD_CookiesPanel::OnQueueEvent(club::CEOQueueCookieEvent& e) {
    // The item goes in before the routine starts, since showRoutine ends at once on an empty
    // queue. If a chain is already running, hideRoutine picks the item up after the gap.
    pendingCookies.push_back({e.type, e.extraId, e.extravalue});
    if (!showCoroutine) showCoroutine = startRoutine(showRoutine());
}

void UICEOHUD_CookiesPanel::OnTimeStop(core::TimeStopEvent&) {
    paused = true;
}

void UICEOHUD_CookiesPanel::OnTimeStart(core::TimeStartEvent&) {
    paused = false;
}

void UICEOHUD_CookiesPanel::OnCalendarEvent(core::CalendarEvent& e) {
    // Flags gather the whole batch, so several dates of the same kind produce one cookie.
    bool nextEvent = false, nextMatch = false;
    for (const auto& entry : e.calendarDates) {
        if (!entry) continue;
        nextEvent |= entry->eventType == core::CalendarDateType::CEO_COOKIE_NEXTEVENT;
        nextMatch |= entry->eventType == core::CalendarDateType::CEO_COOKIE_NEXTMATCH;
    }
    // The calendar entry only says that it is time; the event itself is looked up now, and nothing
    // is queued if there is none.
    if (nextEvent)
        if (auto event = DB::CCeo_Sponsor_EventDAO::GetNextEvent())
            Events::TriggerEvent(
                club::CEOQueueCookieEvent(CEOCookieType::NextEvent, event->id_event, ""));
    if (nextMatch)
        if (auto match = DB::Ckyn_league_dataDAO::getMyNextMatch())
            Events::TriggerEvent(
                club::CEOQueueCookieEvent(CEOCookieType::NextMatch, match->id, ""));
}

engine::Routine UICEOHUD_CookiesPanel::showRoutine() {
    if (pendingCookies.empty()) {
        // Clearing the handle lets the next queued cookie start a new chain.
        showCoroutine = 0;
        co_return;
    }
    // Copied, because pop_front destroys the element in the queue.
    CookieItem item = pendingCookies.front();
    pendingCookies.pop_front();
    showCookie(item);
    co_await engine::seconds(kShowSeconds);
    // The stopped clock does not cut the timed wait short; it is checked afterwards and keeps the
    // cookie up until time runs again. With the clock running, two cookies queued together show at
    // 0 to 3 s and 4 to 7 s.
    while (paused)
        co_await engine::nextFrame();
    hideCoroutine = startRoutine(hideRoutine());
    co_await engine::nextFrame();
    co_await engine::nextFrame();
}

engine::Routine UICEOHUD_CookiesPanel::hideRoutine() {
    hideCurrentCookie();
    co_await engine::seconds(kGapSeconds);
    while (paused)
        co_await engine::nextFrame();
    // The handle passes straight to the next turn or drops to 0. It must not be cleared earlier,
    // or a cookie arriving during the gap would start a second chain.
    showCoroutine = pendingCookies.empty() ? 0 : startRoutine(showRoutine());
}

void UICEOHUD_CookiesPanel::showCookie(const CookieItem& item) {
    // Remembers the panel as well as showing it, since hideCurrentCookie knows only currentCookie.
    // The cases below fill a panel before activating it, so it appears with its new content.
    auto activate = [this](engine::Component* panel) {
        if (!panel) return;
        currentCookie = engine::Ref<engine::GameObject>(&panel->gameObject());
        panel->gameObject().setActive(true);
    };
    switch (item.type) {
        case CEOCookieType::Mail:
            if (basicPanel) basicPanel->Init(item.extraId);
            activate(basicPanel.get());
            return;
        case CEOCookieType::NextMatch:
            if (core::SoundManager* sound = core::SoundManager::Instance())
                sound->ChangeDefaultMusic("GUI/marvek_audio_fx_popup_next_match_on");
            if (matchPanel) matchPanel->Init(item.extraId);
            activate(matchPanel.get());
            return;
        // The queue still spends the full showing time and gap on this cookie.
        case CEOCookieType::NextEvent:
            // The event takes its turn without showing: its panel is current, not filled.
            if (eventPanel)
                currentCookie = engine::Ref<engine::GameObject>(&eventPanel->gameObject());
            return;
        case CEOCookieType::IndividualTaskEnd:
            if (gamerPanel) gamerPanel->Init(item.extraId);
            activate(gamerPanel.get());
            return;
        case CEOCookieType::CeoMeetingEnd:
            if (ceoPanel) ceoPanel->InitAsMeetingEnd(item.extraId);
            activate(ceoPanel.get());
            return;
        case CEOCookieType::TeamRelationDown:
            if (ceoPanel) ceoPanel->InitAsRelationDown(item.extraId, item.extraValue);
            activate(ceoPanel.get());
            return;
        // Other types bring back the last panel with the content it had, or nothing if none has
        // been shown.
        default:
            if (currentCookie) currentCookie->setActive(true);
            return;
    }
}

void UICEOHUD_CookiesPanel::hideCurrentCookie() {
    // The reference is kept after hiding, which is what lets the default case above show that
    // panel again.
    if (currentCookie) currentCookie->setActive(false);
}

}  // namespace ui
