/*
 * Runs the HUD's day prompts by following the club timer from task to task. The holder listens for
 * task changes and sponsor events, closes what is open, activates the right prompt and then calls
 * its Init, which reads the current data and fills the widgets. The end-of-day prompt goes on
 * listening while it is open, to change its caption and move its energy bar, and the play-match
 * prompt waits for its button and then sends the match to the manager's controller. Listeners are
 * added in onEnable and removed in onDisable and onDestroy.
 */
#include "ui/club/hud/hud_day_prompts.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "base/club/ceo_events.h"
#include "base/club/ceo_sponsor_events.h"
#include "base/events/event_manager.h"
#include "base/ports/port_slot.h"
#include "base/util/enum_util.h"
#include "club/ceo_timer_events.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_ceo_timer.h"
#include "core/events/time_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/screens/screen_service.h"
#include "core/sound/sound_manager.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/mission_types.h"
#include "data/club/ceo_history_events.h"
#include "data/club/sponsor_events.h"
#include "data/club/sponsor_state.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/friendly_matches.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "league/kyn_tournament_info.h"
#include "ui/club/hud/hud_match_screen_ports.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widgets/league_sprites.h"

namespace ui {

using club::CEOTimerTask;
using core::LocaleManager;
using Events = core::GameMode_EventManager;
using History = club::GameMode_CEOHistory;

namespace {

// A match is played today when it lies within half a day.
constexpr float kMatchDayWindow = 0.5f;
// At set-up the play prompt shows only for a match this close.
constexpr float kLoadMatchWindow = 0.3f;

// Without a schedule manager the time reads 0, so callers need no null check of their own.
float now() {
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    return clock ? clock->GetTime() : 0;
}

// Times are in days: a match at 10.4 seen at 10.0 is 0.4 away, inside the window of 0.5 but
// outside that of 0.3. A date already past gives a negative difference and counts as within.
bool within(float date, float window) {
    return date - now() < window;
}

// Without a timer the answer is None, a task for which the holder's Init opens nothing.
CEOTimerTask currentTask() {
    club::GameMode_CEOTimer* timer = club::GameMode_CEOTimer::Get();
    return timer ? timer->getCurrentTimerTask() : CEOTimerTask::None;
}

void playGuiSound(const char* clip) {
    if (core::SoundManager* sounds = core::SoundManager::Instance())
        sounds->PlaySound2D(std::string("GUI/") + clip, core::SoundManager_SoundLayer::GuiFx);
}

std::string upper(std::string text) {
    // std::toupper is undefined for negative values other than EOF, so a char that may be signed
    // goes through unsigned char first.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

bool activeInHierarchy(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

// A type without an entry gives null, which clears the image it is assigned to.
std::shared_ptr<const engine::ui::Sprite> leagueTypeSprite(DB::KYNLeagueType type) {
    const auto& icons = DB::Ckyn_league_dataDAO::LeagueIcons();
    auto found = icons.find(type);
    return found != icons.end() ? namedSprite(found->second.path) : nullptr;
}

club::PlayerControllerCEO* managerController() {
    core::GameMode_Base* mode = core::GM::Get();
    return mode ? mode->PlayerCEO() : nullptr;
}

}  // namespace

// --- End of day ---

void UICEOHUD_PressetsEndDay::setLabelKey(const char* key) {
    if (currentTaskText) currentTaskText->setText(LocaleManager::getLiteral(key));
}

// Called at each opening and again at breakfast while the prompt is still open. The caption
// follows the timer's current task, while newTask decides, together with the hour, whether the bar
// starts to fill.
void UICEOHUD_PressetsEndDay::Init(CEOTimerTask newTask) {
    playGuiSound("marvek_audio_fx_popup_info");
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    const int hour = clock ? clock->CurrentDate().hour() : 0;
    switch (currentTask()) {
        case CEOTimerTask::TeamEat:
            // TeamEat stands for both meals, so the hour tells them apart: 22 gives dinner, 8
            // gives breakfast.
            setLabelKey(hour > 21 ? "_ui_daily_schedule_dinner" : "_ui_daily_schedule_breakfast");
            break;
        case CEOTimerTask::TeamSleep:
            setLabelKey("_ui_daily_schedule_sleep");
            break;
        default:
            setLabelKey("_ui_daily_schedule_dinner");
            break;
    }
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    initEnergy = team ? team->TeamEnergy() : 0;
    const int gain = club::GameMode_CEOTeam::nightSleepEnergy();
    // The target stays on the bar's scale: energy 60 with a gain of 30 gives 90, while 85 with the
    // same gain gives 100 and not 115.
    finalEnergy = std::clamp(initEnergy + static_cast<float>(gain), 0.0f, 100.0f);

    // The bar fills once, when the prompt opens at dinner time.
    if (newTask == CEOTimerTask::TeamEat && hour == 22) {
        // Both bars start from the present energy; the target value reaches finalEnergySlider
        // later, through VisualMaxBarChange.
        for (auto* slider : {timeSlider.get(), finalEnergySlider.get()})
            if (slider) {
                slider->setRange(0, 100);
                slider->setValue(initEnergy);
            }
        currentEnergy = initEnergy;
        // Never negative, so a team already above the clamped target does not see its bar run
        // backwards.
        incrementEnergy = std::max(0.0f, finalEnergy - initEnergy);
        totalTime = 0.5f;
        // Half a day from now on the game clock, matching totalTime; calculeCurrentEnergy measures
        // its progress against this pair.
        endTime = now() + 0.5f;
        counting = true;
        // A rise from 60 to 90 over 3.5 seconds gives about 8.6 points per second, which update
        // adds frame by frame.
        ENERGY_PER_SECOND = incrementEnergy / TIME_DURATION;
    }
    // Until the END_DAY mission is completed, the prompt's animation is due to freeze. A pending
    // freeze is stopped first, so that a second Init restarts the wait and leaves one routine
    // running.
    if (!History::isMissionCompleted(DB::CEOMissions::END_DAY)) {
        if (stopAnim) stopRoutine(stopAnim);
        stopAnim = startRoutine(stopAnimationLater());
    }
}

engine::Routine UICEOHUD_PressetsEndDay::stopAnimationLater() {
    co_await engine::seconds(3);
    // The routine is about to end, so its handle is cleared; otherwise a later Init or
    // OnTutorialClosed would try to stop a finished routine.
    stopAnim = 0;
    // The prompt stands still while the end-of-day tutorial shows.
    if (endDayAnimator) endDayAnimator->speed = 0;
}

void UICEOHUD_PressetsEndDay::update() {
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    // The bar rests while the game clock is not counting, and before Init has set a rate and a
    // target.
    if (!clock || !counting || !clock->IsCOuntingTime()) return;
    // The minimum makes the last step land on finalEnergy itself, whatever the frame time;
    // VisualMaxBarChange compares against that exact value.
    currentEnergy =
        std::min(currentEnergy + ENERGY_PER_SECOND * engine::Time::deltaTime(), finalEnergy);
    if (timeSlider) timeSlider->setValue(currentEnergy);
}

// Acts only once the moving bar has reached the target: that bar drops to 0 and the other one
// takes over the final value.
void UICEOHUD_PressetsEndDay::VisualMaxBarChange() {
    if (!timeSlider || timeSlider->value() != finalEnergy) return;
    timeSlider->setValue(0);
    if (finalEnergySlider) finalEnergySlider->setValue(finalEnergy);
}

void UICEOHUD_PressetsEndDay::calculeCurrentEnergy(int, int) {
    // Derives the energy from the game time left instead of adding up frames. For a rise from 60
    // to 90, half a day left gives 60, a quarter of a day gives 75 and none gives 90.
    currentEnergy = finalEnergy - (endTime - now()) / totalTime * incrementEnergy;
    if (timeSlider) timeSlider->setValue(currentEnergy);
}

void UICEOHUD_PressetsEndDay::OnNextGap(club::CEOTimerChangedTaskEvent& e) {
    // Eating straight after sleep is breakfast; after any other task it is dinner. The holder
    // hears the same event and calls Init at breakfast, so the two captions have to agree.
    if (e.newTask == CEOTimerTask::TeamEat)
        setLabelKey(e.oldTask == CEOTimerTask::TeamSleep ? "_ui_daily_schedule_breakfast"
                                                         : "_ui_daily_schedule_dinner");
    else if (e.newTask == CEOTimerTask::TeamSleep)
        setLabelKey("_ui_daily_schedule_sleep");
}

// If the tutorial closes within the three seconds, the pending freeze is cancelled; if it closes
// later, the animator resumes from speed 0.
void UICEOHUD_PressetsEndDay::OnTutorialClosed(club::CEOTutorialClosed&) {
    if (stopAnim) stopRoutine(stopAnim);
    stopAnim = 0;
    if (endDayAnimator) endDayAnimator->speed = 1;
}

void UICEOHUD_PressetsEndDay::onEnable() {
    // Removing first keeps each handler registered once even if onEnable runs twice in a row. The
    // first call removes listeners that were never added, so RemoveListener has to accept that.
    stopListening();
    using P = UICEOHUD_PressetsEndDay;
    Events::AddListener<club::CEOTimerChangedTaskEvent>(this, &P::OnNextGap);
    Events::AddListener<club::CEOTutorialClosed>(this, &P::OnTutorialClosed);
    Events::AddListener<core::TimeTickEvent>(this, &P::OnTimeTick);
}

void UICEOHUD_PressetsEndDay::stopListening() {
    using P = UICEOHUD_PressetsEndDay;
    Events::RemoveListener<club::CEOTimerChangedTaskEvent>(this, &P::OnNextGap);
    Events::RemoveListener<club::CEOTutorialClosed>(this, &P::OnTutorialClosed);
    Events::RemoveListener<core::TimeTickEvent>(this, &P::OnTimeTick);
}

void UICEOHUD_PressetsEndDay::onDisable() {
    // Stops the filling here, so a prompt shown again stays still until Init starts a new count.
    counting = false;
    stopAnim = 0;
    stopListening();
}

void UICEOHUD_PressetsEndDay::onDestroy() {
    stopListening();
}

// --- Play match ---

void UICEOHUD_PressetsPlayMatch::showFriendlyTitle() {
    // Init turns the icon and the round back on when a league match follows, since this component
    // is reused from one match day to the next.
    if (leagueIcon) leagueIcon->gameObject().setActive(false);
    if (leagueName)
        leagueName->setText(
            upper(LocaleManager::getLiteral("_ui_ceo_notification_friendly_match_title")));
    if (jornadaText) jornadaText->gameObject().setActive(false);
}

// Runs at each opening and picks the match to show: the league's next one if it is close enough,
// else the friendly, else none. onPlayMatch repeats the same test in the same order, so the two
// must change together or the button would start another match than the one shown.
void UICEOHUD_PressetsPlayMatch::Init() {
    playGuiSound("marvek_audio_fx_popup_next_match");
    if (playMatchButton) {
        // Without this removal each opening would add one more listener, and a single click would
        // start the routine several times.
        playMatchButton->onClick.removeListener(this,
                                                &UICEOHUD_PressetsPlayMatch::onPlayMatchUnloader);
        playMatchButton->onClick.addListener(this,
                                             &UICEOHUD_PressetsPlayMatch::onPlayMatchUnloader);
    }
    match = DB::Ckyn_league_dataDAO::getMyNextMatch();
    friendlyMatch = DB::Ckyn_friendly_match_dataDAO::getMyNextFriendlyMatch();
    if (!History::isMissionCompleted(DB::CEOMissions::TASK_MATCH))
        Events::TriggerEvent(club::CEOMissionTriggerEvent(DB::CEOMissions::TASK_MATCH));

    // Empty rows stand in until a match is found, because the icon and name calls below
    // dereference both pointers in every case.
    auto own = std::make_shared<DB::Ckyn_team_data>();
    auto rival = std::make_shared<DB::Ckyn_team_data>();
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    auto clubTeam = [&] {
        auto row = team ? team->KynTeam() : nullptr;
        return row ? row : std::make_shared<DB::Ckyn_team_data>();
    };
    auto teamOrEmpty = [](int id) {
        auto row = DB::DAO::kyn_team_data->getByid(id);
        return row ? row : std::make_shared<DB::Ckyn_team_data>();
    };
    if (match && within(match->date, kMatchDayWindow)) {
        own = clubTeam();
        rival = teamOrEmpty(DB::Ckyn_league_dataDAO::getMyNextMatchRivalId());
        // Before the LEAGUES block is unlocked, a match from the league table is presented under
        // the friendly title; onPlayMatch sends it as a HISTORY_MATCH.
        if (History::isHistoryBlockUnlocked(DB::CEOHistoryBlock::LEAGUES)) {
            auto league = DB::DAO::kyn_league_data->getByid(match->idLeague);
            // The result is optional, so both the sprite lookup and the name below test it before
            // use.
            auto type =
                parseEnum<DB::KYNLeagueType>(league ? league->type.str() : std::string(), true);
            if (leagueIcon) {
                leagueIcon->gameObject().setActive(true);
                leagueIcon->sprite = type ? leagueTypeSprite(*type) : nullptr;
            }
            if (leagueName && type)
                leagueName->setText(upper(league::KYNTournamentInfo::getLeagueName(*type)));
            if (jornadaText) {
                jornadaText->gameObject().setActive(true);
                jornadaText->setText(upper(LocaleManager::getLiteral("_ui_ceo_jornada")) + " " +
                                     std::to_string(match->round));
            }
        } else {
            showFriendlyTitle();
        }
    } else if (friendlyMatch && within(friendlyMatch->date, kMatchDayWindow)) {
        own = clubTeam();
        rival = teamOrEmpty(friendlyMatch->id_rival_team);
        showFriendlyTitle();
    }

    // The icon may arrive after this call has returned, so the callbacks hold a Ref and test it,
    // along with the image, before touching either.
    engine::Ref<UICEOHUD_PressetsPlayMatch> self(this);
    DB::Ckyn_team_dataDAO::getTeamIcon(*own, [self](int, DB::LeagueSpritePtr logo) {
        if (self && self->myTeamIcon) self->myTeamIcon->sprite = widgets::toSprite(logo);
    });
    DB::Ckyn_team_dataDAO::getTeamIcon(*rival, [self](int, DB::LeagueSpritePtr logo) {
        if (self && self->rivalTeamIcon) self->rivalTeamIcon->sprite = widgets::toSprite(logo);
    });
    // The club's name is typed by the player: shown as plain text.
    auto clubData = team ? team->CEOTeamData() : nullptr;
    if (myTeamName) myTeamName->setPlainText(clubData ? clubData->name.str() : std::string());
    if (rivalTeamName) rivalTeamName->setPlainText(DB::Ckyn_team_dataDAO::getTeamName(*rival));

    // The task screen closes before the console UI is pointed at this prompt; onPlayMatch later
    // undoes that activation.
    core::screens().close(GUIType::CEO_3DTASKS);
    if (ConsoleUIManager* console = ConsoleUIManager::Instance())
        console->ActivateConsoleUI(&gameObject());
}

void UICEOHUD_PressetsPlayMatch::onPlayMatchUnloader() {
    // The click only starts the routine; the match begins once the unloading of unused assets has
    // finished.
    startRoutine(releaseThenPlay());
}

engine::Routine UICEOHUD_PressetsPlayMatch::releaseThenPlay() {
    engine::AsyncOperationPtr release = engine::Runtime::get().unloadUnusedAssets();
    // Checks once per frame without blocking; with no operation returned, the match starts
    // straight away.
    while (release && !release->isDone())
        co_await engine::nextFrame();
    onPlayMatch();
}

// Hides the prompt, then reads the next matches again rather than trusting the ones Init stored,
// as the tables may have changed while the prompt was open.
void UICEOHUD_PressetsPlayMatch::onPlayMatch() {
    gameObject().setActive(false);
    if (ConsoleUIManager* console = ConsoleUIManager::existing())
        console->DeactivateConsoleUI(&gameObject());
    club::PlayerControllerCEO* controller = managerController();
    auto next = DB::Ckyn_league_dataDAO::getMyNextMatch();
    auto friendly = DB::Ckyn_friendly_match_dataDAO::getMyNextFriendlyMatch();
    if (next && within(next->date, kMatchDayWindow)) {
        // The same match is sent as a league match or as a history match, depending on whether the
        // LEAGUES block is unlocked.
        const bool leagues = History::isHistoryBlockUnlocked(DB::CEOHistoryBlock::LEAGUES);
        if (controller)
            controller->ManageEvent(std::make_shared<club::CEOPlayMatchEvent>(
                next,
                leagues ? match::CEOMatchType::LEAGUE_MATCH : match::CEOMatchType::HISTORY_MATCH));
    } else if (friendly && within(friendly->date, kMatchDayWindow)) {
        if (controller)
            controller->ManageEvent(std::make_shared<club::CEOPlayMatchEvent>(friendly));
    } else {
        // Nothing to play: saving, switched off when the prompt opened, comes back on.
        engine::Log::warning("The play-match prompt found no match within half a day");
        if (controller) controller->setGameSaveable(true);
    }
}

// --- Holder ---

bool UICEOHUD_PressetsParent::IsOpenedAnyPresset() const {
    return activeInHierarchy(EndDayPressetGO) || activeInHierarchy(PlayMatchPressetGO) ||
           activeInHierarchy(startEventPanel);
}

bool UICEOHUD_PressetsParent::isTeamTask(CEOTimerTask task) const {
    return std::find(teamTasks.begin(), teamTasks.end(), task) != teamTasks.end();
}

// Listeners of OnOpenedPresset are told false even if nothing was open, so switching prompts
// reaches them as false and then true.
void UICEOHUD_PressetsParent::disableAll() {
    setActive(EndDayPressetGO, false);
    setActive(PlayMatchPressetGO, false);
    setActive(startEventPanel, false);
    OnOpenedPresset.invoke(false);
}

// The object is activated before Init, so that Init, which may start a routine, works on an active
// prompt.
void UICEOHUD_PressetsParent::openEndDay(CEOTimerTask task) {
    OnOpenedPresset.invoke(true);
    setActive(EndDayPressetGO, true);
    if (pressetEndDay) pressetEndDay->Init(task);
}

void UICEOHUD_PressetsParent::openPlayMatch() {
    OnOpenedPresset.invoke(true);
    setActive(PlayMatchPressetGO, true);
    if (pressetPlayMatch) pressetPlayMatch->Init();
}

void UICEOHUD_PressetsParent::openSponsorPanel(const DB::CCeo_Sponsor_EventPtr& sponsorEvent,
                                               const DB::CCeo_Sponsor_StatePtr& sponsorState) {
    OnOpenedPresset.invoke(true);
    setActive(startEventPanel, true);
    if (startEventPanel)
        base::port<SponsorEventStartPort>().SetData(*startEventPanel, sponsorEvent, sponsorState,
                                                    false);
}

// Restores the prompt that suits the task already running, since no task-changed event arrives for
// it. A match 0.4 days away opens nothing here, although the same match would pass the window used
// by the prompt itself.
void UICEOHUD_PressetsParent::Init() {
    disableAll();
    const CEOTimerTask task = currentTask();
    if (task == CEOTimerTask::TeamSleep || task == CEOTimerTask::TeamEat) {
        openEndDay(task);
    } else if (task == CEOTimerTask::TeamPlayMatch) {
        auto next = DB::Ckyn_league_dataDAO::getMyNextMatch();
        if (next && within(next->date, kLoadMatchWindow)) openPlayMatch();
    }
}

// A usual night runs from training to dinner, which opens the prompt, then to sleep, which no
// branch here handles so the prompt stays, then to breakfast, which refreshes it, and at last to a
// team task, which closes it.
void UICEOHUD_PressetsParent::onNextGapEvent(club::CEOTimerChangedTaskEvent& e) {
    if (e.newTask == CEOTimerTask::TeamEat) {
        if (e.oldTask == CEOTimerTask::TeamSleep) {
            // Breakfast: the prompt open since dinner takes its new values.
            if (pressetEndDay) pressetEndDay->Init(CEOTimerTask::TeamEat);
        } else {
            disableAll();
            openEndDay(CEOTimerTask::TeamEat);
        }
    } else if (e.newTask == CEOTimerTask::TeamPlayMatch) {
        disableAll();
        // Saving goes off before the prompt opens; onPlayMatch switches it back on itself only
        // when it finds no match to start.
        if (club::PlayerControllerCEO* controller = managerController())
            controller->setGameSaveable(false);
        openPlayMatch();
    } else if (isTeamTask(e.newTask) && !isTeamTask(e.oldTask)) {
        disableAll();
    }
}

void UICEOHUD_PressetsParent::onSponsorEvent(club::CEOSponsorEventStartEvent& e) {
    disableAll();
    openSponsorPanel(e.sponsorEvent, e.sponsorState);
}

void UICEOHUD_PressetsParent::showSponsorEvent() {
    // Everything closes first, so if there is no current event, no team or no active sponsor with
    // the event's id, no prompt is left open.
    disableAll();
    auto sponsorEvent = DB::CCeo_Sponsor_EventDAO::getCurrentEvent();
    if (!sponsorEvent) return;
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    if (!team) return;
    for (const auto& state : team->GetActiveSponsors())
        if (state && state->id_sponsor == sponsorEvent->id_sponsor) {
            openSponsorPanel(sponsorEvent, state);
            return;
        }
}

void UICEOHUD_PressetsParent::onEnable() {
    stopListening();
    using P = UICEOHUD_PressetsParent;
    Events::AddListener<club::CEOTimerChangedTaskEvent>(this, &P::onNextGapEvent);
    Events::AddListener<club::CEOSponsorEventStartEvent>(this, &P::onSponsorEvent);
}

void UICEOHUD_PressetsParent::stopListening() {
    using P = UICEOHUD_PressetsParent;
    Events::RemoveListener<club::CEOTimerChangedTaskEvent>(this, &P::onNextGapEvent);
    Events::RemoveListener<club::CEOSponsorEventStartEvent>(this, &P::onSponsorEvent);
}

void UICEOHUD_PressetsParent::onDisable() {
    stopListening();
}

void UICEOHUD_PressetsParent::onDestroy() {
    stopListening();
}

}  // namespace ui
