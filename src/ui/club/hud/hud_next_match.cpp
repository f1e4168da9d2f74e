/*
 * Fills the next-match box and its scouting and training panels from the league tables, the
 * rival's match info and the club's history, then keeps them current through game events. The
 * box's Init fetches the match, writes its fields and passes on to the scouting panel's Init.
 * After that, time ticks rewrite the countdown, a new day may swap the match, and changes in the
 * club's state regrade its preparation. The box and the training panel register their listeners
 * when enabled, but the scouting panel registers in Init, so it hears nothing until Init has run.
 * Both panels' buttons lead to showNextMatchInformation.
 */
#include "ui/club/hud/hud_next_match.h"

#include <cctype>
#include <cmath>
#include <string>

#include "base/club/ceo_team_events.h"
#include "base/events/event_manager.h"
#include "base/ports/port_slot.h"
#include "base/util/enum_util.h"
#include "club/ceo_timer_events.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/member_events.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/events/time_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/mission_types.h"
#include "data/club/ceo_history_events.h"
#include "data/club/member_state_events.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/teams.h"
#include "engine/core/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "league/kyn_tournament_info.h"
#include "match/ceo_game_info.h"
#include "match/kyn_match_simulator.h"
#include "match/kyn_next_match_info.h"
#include "ui/club/hud/hud_match_screen_ports.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/interface_colors.h"
#include "ui/framework/resource_sprite.h"

namespace ui {

using core::LocaleManager;
using DB::ScoutRevealType;
using Events = core::GameMode_EventManager;
using History = club::GameMode_CEOHistory;

namespace {

// Widget references may be unbound, so these helpers skip null ones and callers need no checks of
// their own.
void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

void setLabel(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}

// Without match info the answer is no, so a fact stays hidden rather than being shown without a
// value.
bool canSee(ScoutRevealType type) {
    match::KYNNextMatchInfo* info = match::KYNNextMatchInfo::Instance();
    return info && info->canSeeMatchRival(type);
}

// Game days from now to `date`; without a clock, from the start date.
float daysUntil(float date) {
    // The result keeps its fraction, which carries the hours: a date of 12.5 at time 10 gives 2.5.
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    return clock ? date - clock->GetTime() : date;
}

// Asks the running mode's GUI manager first and falls back to the shared colour asset when there
// is no mode or no manager.
engine::Color interfaceColor(const std::string& key) {
    core::GameMode_Base* mode = core::GM::Get();
    if (GameMode_GUIManager* manager = mode ? mode->GUIManager() : nullptr)
        return manager->GetGUIColor(key);
    return ColorHolderAsset::interfaceColors()->GetColor(key);
}

// Makes the given click the button's only listener. Init can run several times on one panel, and
// without the removal each run would add another call per click. Listeners added elsewhere on the
// same button are dropped too.
void bindOnce(const engine::Ref<engine::ui::Button>& button, std::function<void()> click) {
    if (!button) return;
    button->onClick.removeAllListeners();
    button->onClick.addListener(std::move(click));
}

}  // namespace

// Shared by the buttons of both panels. The controller's event needs a running mode with a club
// controller, but the screen port is called either way.
void showNextMatchInformation() {
    core::GameMode_Base* mode = core::GM::Get();
    if (club::PlayerControllerCEO* controller = mode ? mode->PlayerCEO() : nullptr)
        controller->ManageEvent(
            std::make_shared<club::CEOShowGenericGUIEvent>(GUIType::CEO_INFO_MATCH));
    base::port<MatchInfoScreenPort>().showNextLeagueMatch();
    // The action counts towards the history only until TASK_INFO_MATCH is completed; later
    // openings report nothing.
    if (!History::isMissionCompleted(DB::CEOMissions::TASK_INFO_MATCH))
        Events::TriggerEvent(
            club::CEOHistoryActionEvent(DB::CEOMissionObjective::EVENT_INFO_MATCH, 1, true, false));
}

// --- Scouting panel ---

const std::vector<UICEOHUDNextMatchScoutingInfo::Fact>& UICEOHUDNextMatchScoutingInfo::facts() {
    using P = UICEOHUDNextMatchScoutingInfo;
    // One row per fact: its type, its seen flag, then its empty, filled and animation objects.
    // Member pointers let one constant table serve every panel instance, and a new fact needs only
    // a row here, plus a branch in writeValue if it shows a value.
    static const std::vector<Fact> all = {
        {ScoutRevealType::INICIATIVE, &P::canSeeIniciative, &P::iniciativeEmpty,
         &P::iniciativeFilled, &P::iniciativeAnimationGO},
        {ScoutRevealType::TRAINING, &P::canSeeTraining, &P::trainingEmpty, &P::trainingFilled,
         &P::heroesAnimationGO},
        {ScoutRevealType::TACTICS, &P::canSeeTactic, &P::tacticEmpty, &P::tacticFilled,
         &P::tacticAnimationGO},
    };
    return all;
}

// Sets each fact to its current state at once, without the reveal animation, and can be repeated.
// The box's Init calls it, and so does the unlocking of the scouting block.
void UICEOHUDNextMatchScoutingInfo::Init() {
    for (const Fact& fact : facts()) {
        // Storing the flag here is what keeps OnScoutingLvlChange from animating a fact that was
        // already known.
        this->*fact.seen = canSee(fact.type);
        showRevealed(fact, this->*fact.seen);
        if (this->*fact.seen) writeValue(fact.type);
    }
    // The click holds a Ref and tests it when it runs, rather than trusting a raw pointer to a
    // panel that may be gone by then.
    bindOnce(matchInfoButton, [self = engine::Ref<UICEOHUDNextMatchScoutingInfo>(this)] {
        if (self) self->onShowMatchInfo();
    });
    // Unregistering first keeps a repeated Init from leaving two registrations of the same
    // handler.
    stopListening();
    using P = UICEOHUDNextMatchScoutingInfo;
    Events::AddListener<club::CEOHistoryBlockUnlockedEvent>(this, &P::OnHistoryBlockUnlocked);
    Events::AddListener<club::CEOScoutingLvlChangeEvent>(this, &P::OnScoutingLvlChange);
}

// Exactly one of the two objects is active after this call, provided both are bound.
void UICEOHUDNextMatchScoutingInfo::showRevealed(const Fact& fact, bool revealed) {
    setActive(this->*fact.empty, !revealed);
    setActive(this->*fact.filled, revealed);
}

// Writes the rival's number for initiative or training. TACTICS has no number, so it falls through
// both branches and its filled object appears as it is.
void UICEOHUDNextMatchScoutingInfo::writeValue(ScoutRevealType type) {
    match::KYNNextMatchInfo* info = match::KYNNextMatchInfo::Instance();
    if (!info) return;
    if (type == ScoutRevealType::INICIATIVE)
        setLabel(iniciativeLevel,
                 LocaleManager::formatNumber(static_cast<float>(info->getCeoRivalIniciative()), 0));
    else if (type == ScoutRevealType::TRAINING)
        setLabel(trainingLevel, std::to_string(info->getRivalTrainingLevel()));
}

void UICEOHUDNextMatchScoutingInfo::OnHistoryBlockUnlocked(club::CEOHistoryBlockUnlockedEvent& e) {
    if (e.block == DB::CEOHistoryBlock::HUD_PRESSET_SCOUTING) Init();
}

// Compares what may be seen now with the stored flags and acts on the differences. With flags of
// yes, no, no and new answers of yes, yes, no, only the second fact plays its reveal; the first is
// left alone and the third is set to hidden again.
void UICEOHUDNextMatchScoutingInfo::OnScoutingLvlChange(club::CEOScoutingLvlChangeEvent&) {
    std::vector<bool> now;
    for (const Fact& fact : facts())
        now.push_back(canSee(fact.type));
    for (size_t i = 0; i < facts().size(); ++i) {
        const Fact& fact = facts()[i];
        bool& seen = this->*fact.seen;
        // The flag is raised before the routine starts, so another level change during the
        // animation doesn't start a second reveal. The value is written first as well, so the
        // filled object never appears with old text.
        if (now[i] && !seen) {
            seen = true;
            writeValue(fact.type);
            startRoutine(reveal(this->*fact.empty, this->*fact.filled, this->*fact.animation));
        } else if (!now[i]) {
            // Losing sight of a fact takes effect without animation, and clearing the flag lets a
            // later gain play the reveal again.
            seen = false;
            showRevealed(fact, false);
        }
    }
}

// The references are taken by value because the coroutine goes on after its caller has returned;
// reference parameters could dangle across the wait.
engine::Routine UICEOHUDNextMatchScoutingInfo::reveal(engine::Ref<engine::GameObject> empty,
                                                      engine::Ref<engine::GameObject> filled,
                                                      engine::Ref<engine::GameObject> animation) {
    // With no animation bound there is nothing to wait for, so the swap is made and the routine
    // ends.
    if (!animation) {
        setActive(empty, false);
        setActive(filled, true);
        co_return;
    }
    // The swap happens under the animation, before the wait. Only the animation is touched
    // afterwards, so a fact hidden again in the meantime isn't brought back when the wait ends.
    animation->setActive(true);
    setActive(filled, true);
    setActive(empty, false);
    co_await engine::seconds(kRevealSeconds);
    setActive(animation, false);
}

void UICEOHUDNextMatchScoutingInfo::onShowMatchInfo() {
    showNextMatchInformation();
}

// Has to name the same events and handlers as Init. It also runs before the first registration, so
// removing a listener that isn't there must be harmless.
void UICEOHUDNextMatchScoutingInfo::stopListening() {
    using P = UICEOHUDNextMatchScoutingInfo;
    Events::RemoveListener<club::CEOHistoryBlockUnlockedEvent>(this, &P::OnHistoryBlockUnlocked);
    Events::RemoveListener<club::CEOScoutingLvlChangeEvent>(this, &P::OnScoutingLvlChange);
}

// Enabling the panel again doesn't restore the listeners; that takes another Init.
void UICEOHUDNextMatchScoutingInfo::onDisable() {
    stopListening();
}

void UICEOHUDNextMatchScoutingInfo::onDestroy() {
    stopListening();
}

// --- Training panel ---

void UICEOHUDNextMatchTrainingInfo::Init() {
    match::KYNNextMatchInfo* info = match::KYNNextMatchInfo::Instance();
    // Level 1 stands in while there is no match info.
    setLabel(trainingLevelText, std::to_string(info ? info->getRivalTrainingLevel() : 1));
    bindOnce(matchInfoButton, [self = engine::Ref<UICEOHUDNextMatchTrainingInfo>(this)] {
        if (self) self->onShowMatchInfo();
    });
}

void UICEOHUDNextMatchTrainingInfo::onShowMatchInfo() {
    showNextMatchInformation();
}

// Puts an item back to its unknown look. It is static and accepts null for either object, so it
// can be used without a panel.
void UICEOHUDNextMatchTrainingInfo::HideItem(engine::GameObject* emptyGO,
                                             engine::GameObject* fillGO) {
    if (emptyGO) emptyGO->setActive(true);
    if (fillGO) fillGO->setActive(false);
}

// The counterpart of HideItem. The swap comes before the one-frame wait, so a routine that awaits
// this goes on a frame after the item has changed.
engine::Routine UICEOHUDNextMatchTrainingInfo::waitAndShow(engine::Ref<engine::GameObject> emptyGO,
                                                           engine::Ref<engine::GameObject> fillGO) {
    setActive(emptyGO, false);
    setActive(fillGO, true);
    co_await engine::nextFrame();
}

// Only the unlocking of the training preset matters here; other blocks leave the panel as it is.
void UICEOHUDNextMatchTrainingInfo::OnHistoryBlockUnlocked(club::CEOHistoryBlockUnlockedEvent& e) {
    if (e.block == DB::CEOHistoryBlock::HUD_PRESSET_TRAIN) Init();
}

void UICEOHUDNextMatchTrainingInfo::OnTrainingLvlChange(club::CEOTrainingLvlChangeEvent&) {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    if (team) setLabel(trainingLevelText, std::to_string(team->GetTrainingLevel()));
}

// Starts from a clean slate, so being enabled twice in a row still leaves one registration per
// event.
void UICEOHUDNextMatchTrainingInfo::listen() {
    stopListening();
    using P = UICEOHUDNextMatchTrainingInfo;
    Events::AddListener<club::CEOHistoryBlockUnlockedEvent>(this, &P::OnHistoryBlockUnlocked);
    Events::AddListener<club::CEOTrainingLvlChangeEvent>(this, &P::OnTrainingLvlChange);
}

void UICEOHUDNextMatchTrainingInfo::stopListening() {
    using P = UICEOHUDNextMatchTrainingInfo;
    Events::RemoveListener<club::CEOHistoryBlockUnlockedEvent>(this, &P::OnHistoryBlockUnlocked);
    Events::RemoveListener<club::CEOTrainingLvlChangeEvent>(this, &P::OnTrainingLvlChange);
}

void UICEOHUDNextMatchTrainingInfo::onEnable() {
    listen();
}

void UICEOHUDNextMatchTrainingInfo::onDisable() {
    stopListening();
}

void UICEOHUDNextMatchTrainingInfo::onDestroy() {
    stopListening();
}

// --- Next-match box ---

void UICEOHUDNextMatchInfo::Init() {
    // With no match to come, the fields keep their present text, but the scouting panel is still
    // set up.
    match = DB::Ckyn_league_dataDAO::getMyNextMatch();
    if (match) UpdateNextMatch();
    if (scoutingInfo) scoutingInfo->Init();
}

// Writes the whole box from the stored match. The countdown and the preparation come first because
// they are shown even while the league part is locked and the method returns early.
void UICEOHUDNextMatchInfo::UpdateNextMatch() {
    if (!match) return;
    auto league = DB::DAO::kyn_league_data->getByid(match->idLeague);
    // The rival is whichever side isn't the club's. For teams 7 and 12, a club with id 7 gets 12
    // and a club with id 12 keeps 7. If the first team's row is missing, the first team is taken
    // as the rival.
    int rivalId = match->idTeam1;
    if (auto first = DB::DAO::kyn_team_data->getByid(match->idTeam1);
        first && DB::Ckyn_team_dataDAO::isMyTeam(*first))
        rivalId = match->idTeam2;

    updateCountdown();
    RefreshMatchPreparation();

    // League details need both a league row and the LEAGUES block unlocked; the dereference of
    // league further down relies on this check.
    const bool shown = league && History::isHistoryBlockUnlocked(DB::CEOHistoryBlock::LEAGUES);
    setActive(leagueInfoGO, shown);
    // Season and round lie outside leagueInfoGO in the layout, so they have to be switched one by
    // one.
    if (seasonText) seasonText->gameObject().setActive(shown);
    if (jornadaText) jornadaText->gameObject().setActive(shown);
    if (!shown) return;

    auto type = parseEnum<DB::KYNLeagueType>(league->type.str(), true);
    // A league type that can't be parsed leaves this empty: the icon is then cleared, while the
    // competition name keeps its previous text.
    if (tournamentIconImage) {
        const auto& icons = DB::Ckyn_league_dataDAO::LeagueIcons();
        auto found = type ? icons.find(*type) : icons.end();
        tournamentIconImage->sprite =
            found != icons.end() ? namedSprite(found->second.path) : nullptr;
    }
    setLabel(rivalPosInLeague,
             std::to_string(DB::Ckyn_league_dataDAO::getPositionInLeague(*league, rivalId)));

    // The standings of the club's own division this season.
    int points = 0;
    // The ranking needs the season and a division that parses. If either is missing, or the rival
    // isn't among the rows, the points stay 0.
    core::GameMode_DataManager* data = core::DM::Get();
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    auto clubRow = team ? team->KynTeam() : nullptr;
    auto division = clubRow ? parseEnum<DB::KYNLeagueType>(clubRow->current_division.str(), true)
                            : std::nullopt;
    if (data && division)
        for (const auto& row : DB::Ckyn_team_dataDAO::getTeamsRankingInLeague(
                 data->getCurrentSeason(), DB::KYNConferences::Global, *division, 1))
            if (row && row->idTeam == rivalId) points = row->ranking_score;
    setLabel(rivalPointsInLeague, std::to_string(points));

    if (type) setLabel(competitionNameText, league::KYNTournamentInfo::getLeagueName(*type));
    const int season = data ? data->getCurrentSeason() : 0;
    setLabel(seasonText,
             LocaleManager::getLiteral("_ui_common_hud_season") + " " + std::to_string(season));
    setLabel(jornadaText,
             LocaleManager::getLiteral("_ui_ceo_jornada") + " " + std::to_string(match->round));
}

void UICEOHUDNextMatchInfo::updateCountdown() {
    if (!match) return;
    // Splits the remaining days into whole days and whole hours, dropping the rest. For 2.75 days
    // left, days is 2 and 0.75 * 24 gives 18 hours.
    const float left = daysUntil(match->date);
    const int days = static_cast<int>(std::trunc(left));
    const int hours = static_cast<int>(std::trunc((left - static_cast<float>(days)) * 24));
    setLabel(remainingTimeNumber,
             LocaleManager::getLiteral(
                 "ui_date_next_match_time",
                 {{"days", std::to_string(days)},
                  {"time_dia_short", LocaleManager::getLiteral("_time_dia_short")},
                  {"hour", std::to_string(hours)},
                  {"time_hours_short", LocaleManager::getLiteral("_time_hours_short")}}));
}

// Chooses between the grade and the no-scouting mark, which share one place in the box, so each
// path turns one on and the other off.
void UICEOHUDNextMatchInfo::RefreshMatchPreparation() {
    if (!match) return;
    // Both conditions are needed for the mark: until the MATCH_END mission is completed, the grade
    // is shown even if the rival's tactics are unknown.
    if (!canSee(ScoutRevealType::TACTICS) &&
        History::isMissionCompleted(DB::CEOMissions::MATCH_END)) {
        setActive(matchPreparationNoScoutingGO, true);
        if (matchPreparationText) matchPreparationText->gameObject().setActive(false);
        return;
    }
    showPreparation(match::KYNMatchSimulator::CalculateAutoresolveChanceTotal());
}

// Takes the chance as a parameter, so a caller can show a grade for a figure other than the
// simulator's. The mark is hidden even if the text is unbound.
void UICEOHUDNextMatchInfo::showPreparation(float winChance) {
    setActive(matchPreparationNoScoutingGO, false);
    if (!matchPreparationText) return;
    matchPreparationText->gameObject().setActive(true);
    auto grade = match::CEOGameInfo::calculeMatchPreparation(winChance);
    matchPreparationText->setText(match::CEOGameInfo::getMatchPreparationLocale(grade));
    // The grade's enumerator name doubles as the colour key, so renaming a grade also changes
    // which interface colour is looked up.
    matchPreparationText->color = interfaceColor(std::string(enumNameView(grade)));
}

// Moves on to the next fixture once the league data offers a different one.
void UICEOHUDNextMatchInfo::OnNewDay(core::TimeNewDayEvent&) {
    auto next = DB::Ckyn_league_dataDAO::getMyNextMatch();
    // No upcoming match keeps the old one on display, and an unchanged id avoids rewriting the
    // box. A box that had no match yet takes the new one.
    if (!next || (match && match->id == next->id)) return;
    match = next;
    UpdateNextMatch();
}

// Only the countdown depends on the clock within a day, so the league queries aren't repeated on
// every tick.
void UICEOHUDNextMatchInfo::OnTimeTick(core::TimeTickEvent&) {
    updateCountdown();
}

void UICEOHUDNextMatchInfo::OnChangedTask(club::CEOTimerChangedTaskEvent&) {}

void UICEOHUDNextMatchInfo::OnHistoryBlockUnlocked(club::CEOHistoryBlockUnlockedEvent&) {}

// A new scouting level can make the rival's tactics visible or hide them, which decides between
// the grade and the mark.
void UICEOHUDNextMatchInfo::OnScoutingLvlChange(club::CEOScoutingLvlChangeEvent&) {
    RefreshMatchPreparation();
}

// Like the initiative, mood and injury handlers below, this works the chance out afresh instead of
// adjusting the old grade.
void UICEOHUDNextMatchInfo::OnTrainingLvlChange(club::CEOTrainingLvlChangeEvent&) {
    RefreshMatchPreparation();
}

void UICEOHUDNextMatchInfo::OnIniciativeLvlChanged(club::CEOIniciativeLvlChangedEvent&) {
    RefreshMatchPreparation();
}

void UICEOHUDNextMatchInfo::OnChangedMood(house::CEOMemberChangedMoodEvent&) {
    RefreshMatchPreparation();
}

void UICEOHUDNextMatchInfo::OnBanInjuryState(DB::CEOBanInjuryStateEvent&) {
    RefreshMatchPreparation();
}

// Each event added here needs its match in stopListening, or the box would stay registered after
// being disabled or destroyed.
void UICEOHUDNextMatchInfo::listen() {
    stopListening();
    using B = UICEOHUDNextMatchInfo;
    Events::AddListener<core::TimeNewDayEvent>(this, &B::OnNewDay);
    Events::AddListener<core::TimeTickEvent>(this, &B::OnTimeTick);
    Events::AddListener<club::CEOTimerChangedTaskEvent>(this, &B::OnChangedTask);
    Events::AddListener<club::CEOHistoryBlockUnlockedEvent>(this, &B::OnHistoryBlockUnlocked);
    Events::AddListener<club::CEOScoutingLvlChangeEvent>(this, &B::OnScoutingLvlChange);
    Events::AddListener<club::CEOTrainingLvlChangeEvent>(this, &B::OnTrainingLvlChange);
    Events::AddListener<club::CEOIniciativeLvlChangedEvent>(this, &B::OnIniciativeLvlChanged);
    Events::AddListener<house::CEOMemberChangedMoodEvent>(this, &B::OnChangedMood);
    Events::AddListener<DB::CEOBanInjuryStateEvent>(this, &B::OnBanInjuryState);
}

void UICEOHUDNextMatchInfo::stopListening() {
    using B = UICEOHUDNextMatchInfo;
    Events::RemoveListener<core::TimeNewDayEvent>(this, &B::OnNewDay);
    Events::RemoveListener<core::TimeTickEvent>(this, &B::OnTimeTick);
    Events::RemoveListener<club::CEOTimerChangedTaskEvent>(this, &B::OnChangedTask);
    Events::RemoveListener<club::CEOHistoryBlockUnlockedEvent>(this, &B::OnHistoryBlockUnlocked);
    Events::RemoveListener<club::CEOScoutingLvlChangeEvent>(this, &B::OnScoutingLvlChange);
    Events::RemoveListener<club::CEOTrainingLvlChangeEvent>(this, &B::OnTrainingLvlChange);
    Events::RemoveListener<club::CEOIniciativeLvlChangedEvent>(this, &B::OnIniciativeLvlChanged);
    Events::RemoveListener<house::CEOMemberChangedMoodEvent>(this, &B::OnChangedMood);
    Events::RemoveListener<DB::CEOBanInjuryStateEvent>(this, &B::OnBanInjuryState);
}

// Registers only; the fields aren't redrawn until an event arrives or Init is called.
void UICEOHUDNextMatchInfo::onEnable() {
    listen();
}

void UICEOHUDNextMatchInfo::onDisable() {
    stopListening();
}

void UICEOHUDNextMatchInfo::onDestroy() {
    stopListening();
}

}  // namespace ui
