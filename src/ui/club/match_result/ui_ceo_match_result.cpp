/*
 * Fills the match result screen from the simulator's match data and walks the player through its
 * steps. Init works out score, winner and places, loads the gamers' results and passes them to the
 * line-ups, sponsor boxes and panels before a step is shown. The next buttons lead to
 * DelayActiveExpPanel, which finds the visible step and swaps it for the following one, so the
 * active object itself is the state. onClickFinish then applies training and the sponsor reward
 * once and unloader closes the screen. InitDirectToLeague bypasses the match and opens the league
 * table alone.
 */
#include "ui/club/match_result/ui_ceo_match_result.h"

#include <algorithm>

#include "base/events/event_manager.h"
#include "characters/photocall.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/ceo_state_idle.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "core/achievements/game_mode_challenges.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/scene/scene_loader.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/mission_types.h"
#include "data/catalogs/sponsors.h"
#include "data/characters/character_bio.h"
#include "data/club/ceo_history_events.h"
#include "data/club/sponsor_state.h"
#include "data/hub/dao.h"
#include "data/league/fixtures.h"
#include "data/league/friendly_matches.h"
#include "data/league/gamer_match_results.h"
#include "data/league/teams.h"
#include "data/store/challenges.h"
#include "data/world/countries.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "league/kyn_tournament_generator.h"
#include "match/ceo_game_info.h"
#include "match/ceo_match_data.h"
#include "match/kyn_match_simulator.h"
#include "match/kyn_sponsor_challenges_manager.h"
#include "match/match_records.h"
#include "ui/club/match/match_view_time.h"
#include "ui/club/match_result/result_gamer_rows.h"
#include "ui/club/match_result/result_league_panels.h"
#include "ui/club/match_result/result_payment_panel.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/league_sprites.h"
#include "ui/framework/widgets/widget_icons.h"

namespace ui {

using core::LocaleManager;
using match::CEOMatchType;
using Screen = UICEOMatchResult;
using Sponsor = UICEOMatchResultSponsor;
using Statistics = UICEOMatchResultStatisticsEffects;
using Block = DB::CEOHistoryBlock;

namespace {

bool shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}
// Without a history object every block counts as locked.
bool unlocked(Block block) {
    return club::GameMode_CEOHistory::Get() &&
           club::GameMode_CEOHistory::isHistoryBlockUnlocked(block);
}
void completeChallenge(const DB::CList_Challenges_MarvekPtr& challenge) {
    auto* mode = core::GMCEO::Get();
    core::GameMode_Challenges* challenges = mode ? mode->Challenges() : nullptr;
    if (challenges && challenge) challenges->CompleteChallenge(challenge);
}
// Init and InitDirectToLeague both bind the league table button, so old listeners are cleared
// first; otherwise one click could call a handler twice. The listener keeps a Ref and tests it
// before the call.
void bind(const engine::Ref<engine::ui::Button>& button, Screen* screen,
          void (Screen::*handler)()) {
    if (!button) return;
    button->onClick.removeAllListeners();
    button->onClick.addListener([self = engine::Ref<Screen>(screen), handler] {
        if (self) (self.get()->*handler)();
    });
}
// Only starts the animation: the caller has to wait and then deactivate the step itself.
void hideTrigger(const engine::Ref<engine::GameObject>& step) {
    if (!step) return;
    if (auto* anim = step->getComponent<engine::Animator>()) anim->setTrigger("Hide");
}

}  // namespace

// --- Sponsor box ---

void Sponsor::Init(const DB::CCeo_Sponsor_State& state, bool win) {
    setShown(availableBox, true);
    setShown(unavailableBox, false);
    auto sponsor = DB::DAO::Ceo_List_Sponsors->getByid(state.id_sponsor);
    // A match not won, or a sponsor id with no entry, shows a bonus of 0.
    float bonus = win && sponsor ? static_cast<float>(sponsor->bonus_win_match) : 0.0f;
    setText(sponsorText, LocaleManager::formatMoney(bonus, 0));
    widgets::setIcon(sponsorImage.get(),
                     DB::CCeo_List_SponsorsDAO::GetSprite(state.id_sponsor).path);
}

void Sponsor::InitEmpty() {
    setShown(availableBox, false);
    setShown(unavailableBox, true);
}

// --- Statistics step ---

void Statistics::onEnable() {
    // All boxes are hidden on each enable, so the reveal plays from its beginning every time.
    for (const auto& box : {resultBox, blueTeamBox, redTeamBox, mvpBox})
        setShown(box, false);
    setShown(nextButton.get(), false);
    setShown(fastForwardButton.get(), true);
    if (fastForwardButton) {
        fastForwardButton->onClick.removeAllListeners();
        // Raises the time scale to 20 until reveal ends or the component is disabled; both put it
        // back to 1.
        fastForwardButton->onClick.addListener([] { engine::Time::setTimeScale(20); });
    }
    startRoutine(reveal());
}

// The time scale is not the panel's own, so leaving in the middle of a fast-forward must reset it,
// or the game would go on at 20.
void Statistics::onDisable() {
    stopAllRoutines();
    engine::Time::setTimeScale(1);
}

// The waits add up: the result appears at 0.5 seconds, the teams at 1, the MVP at 3 and the next
// button at 4.
engine::Routine Statistics::reveal() {
    co_await engine::seconds(0.5f);
    setShown(resultBox, true);
    co_await engine::seconds(0.5f);
    setShown(blueTeamBox, true);
    setShown(redTeamBox, true);
    co_await engine::seconds(2.0f);
    setShown(mvpBox, true);
    // Init has shown the MVP already. Asking again also sets isActive, which onDisable clears and
    // without which a photo that comes in is dropped.
    if (parent) parent->ShowMVPData();
    playMatchSound("marvek_audio_fx_match_mvp_show");
    co_await engine::seconds(1.0f);
    setShown(nextButton.get(), true);
    setShown(fastForwardButton.get(), false);
    engine::Time::setTimeScale(1);
}

// --- Screen ---

void Screen::hideSteps() {
    // At most one step should be visible, because DelayActiveExpPanel takes the first active one
    // as current; a step left on from before would be mistaken for it.
    for (const auto& step :
         {step1GO, step2GO, stepMatchpaymentPanel, stepSchedulePanel, stepLeagueTablePanel})
        setShown(step, false);
}

void Screen::bindButtons() {
    // These four share one handler, which tells the step from what is visible and not from the
    // button pressed.
    for (const auto& button : {nextButton, next2Button, expNextButton, scheduleNextButton})
        bind(button, this, &Screen::onClickContinue);
    bind(leaguetableNextButton, this, &Screen::onClickFinish);
}

// The simulator's static matchData must be set before this call: teams, winner and match id come
// from it, and only the round score from the argument. Inside, weWin must be known before
// fillSponsors and the payment panel, and results loaded before fillSide and ShowMVPData.
void Screen::Init(const match::MatchCEOResult& result) {
    hasToShowStatistics = true;
    // Without this reset the finish of a second match would be ignored.
    finished = false;
    matchData = match::KYNMatchSimulator::matchData;
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    if (team) team->setTrainingPoints(0);
    hideSteps();

    matchResult = std::make_shared<match::MatchCEOResult>(result);
    // Rounds won, lost, won give "2 - 1"; a null round counts for neither side.
    int won = 0, lost = 0;
    for (const auto& round : result.rounds)
        if (round) (round->myTeamWin ? won : lost) += 1;
    setText(resultText, std::to_string(won) + " - " + std::to_string(lost));
    setText(leftTeamScoreText, std::to_string(won));
    setText(rightTeamScoreText, std::to_string(lost));

    myTeam = matchData ? matchData->myTeam : nullptr;
    rivalTeam = matchData ? matchData->rivalTeam : nullptr;
    // With no match data the type falls back to a league match, and the club id, match id and
    // weWin end as 0, 0 and false.
    const CEOMatchType type = matchData ? matchData->matchType : CEOMatchType::LEAGUE_MATCH;
    const int clubId = myTeam ? myTeam->id.get() : 0;
    const auto& league = matchData ? matchData->leagueMatch : nullptr;
    const auto& friendly = matchData ? matchData->friendlyMatch : nullptr;
    if (type == CEOMatchType::FRIENDLY_MATCH) {
        weWin = friendly && friendly->idTeamWinner == clubId;
        idMatch = friendly ? friendly->id : 0;
    } else {
        // Every type but the friendly one reads its winner and id from leagueMatch.
        weWin = league && league->idTeamWinner == clubId;
        idMatch = league ? league->id : 0;
    }

    const bool ranked =
        type == CEOMatchType::LEAGUE_MATCH || type == CEOMatchType::TOURNAMENT_MATCH;
    // The place is the index in the league's team list plus one, so a team found at index 2 shows
    // "3". A match type without ranking, a missing league match or side, or a team not in the list
    // shows "-".
    auto place = [&](const DB::Ckyn_team_dataPtr& side) -> std::string {
        if (!ranked || !league || !side) return "-";
        auto teams = DB::Ckyn_team_dataDAO::getTeamDataInLeague(league->idLeague, -1);
        for (size_t i = 0; i < teams.size(); ++i)
            if (teams[i] && teams[i]->id == side->id) return std::to_string(i + 1);
        return "-";
    };
    setText(leftTeamPositiontext, place(myTeam));
    setText(rightTeamPositiontext, place(rivalTeam));

    // A friendly match loads no gamer results, so its rows stay unfilled, it has no MVP and
    // onClickFinish trains nobody.
    results = type == CEOMatchType::FRIENDLY_MATCH
                  ? std::vector<DB::Ckyn_gamer_match_resultPtr>{}
                  : DB::DAO::kyn_gamer_match_result->fillByidMatch(idMatch);
    bindButtons();
    fillSponsors();
    fillSide(myTeam, true);
    fillSide(rivalTeam, false);
    // Takes the MVP mark and colour off every row before ShowMVPData marks the new one.
    for (const auto* side : {&leftGamersBox, &rightGamersBox})
        for (const auto& row : *side)
            if (row) {
                setShown(row->mvpBox, false);
                row->paintFigures(row->normalColor);
            }
    ShowMVPData();

    // The level-up panel gets the club members' results only, matched by gamer id; with no team
    // the list stays empty.
    std::vector<DB::Ckyn_gamer_match_resultPtr> clubResults;
    if (team) {
        auto members = team->getTeamMembersGamerData();
        for (const auto& r : results)
            if (r && std::any_of(members.begin(), members.end(),
                                 [&](const auto& g) { return g && g->id == r->idGamer; }))
                clubResults.push_back(r);
    }
    if (levelUpPanel) levelUpPanel->Init(clubResults);
    if (type == CEOMatchType::LEAGUE_MATCH) {
        if (leagueResultsPanel) leagueResultsPanel->Init();
        if (leagueTablePanel) leagueTablePanel->Init();
    }
    // The same HUD_FOLLOWERS block decides in DelayActiveExpPanel whether the payment step is
    // opened. The panel is prepared here and animated only there.
    if (unlocked(Block::HUD_FOLLOWERS) && league && type != CEOMatchType::FRIENDLY_MATCH &&
        paymentPanel)
        paymentPanel->Init(matchData, weWin);
}

void Screen::fillSponsors() {
    if (!unlocked(Block::SALARIES)) {
        setShown(sponsorRoot, false);
        return;
    }
    setShown(sponsorRoot, true);
    const CEOMatchType type = matchData ? matchData->matchType : CEOMatchType::LEAGUE_MATCH;
    if (type != CEOMatchType::LEAGUE_MATCH && type != CEOMatchType::TOURNAMENT_MATCH) return;
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    auto sponsors =
        team ? team->GetActiveSponsors() : std::vector<std::shared_ptr<DB::CCeo_Sponsor_State>>{};
    // Boxes and sponsors are paired by index: with two sponsors and three boxes the third box is
    // hidden, while sponsors beyond the last box are not shown.
    for (size_t i = 0; i < sponsorsBox.size(); ++i) {
        Sponsor* box = sponsorsBox[i].get();
        if (!box) continue;
        const bool used = i < sponsors.size() && sponsors[i];
        setShown(box, used);
        if (used) box->Init(*sponsors[i], weWin);
    }
}

// Fills one side; club picks the left widgets, otherwise the right ones. A null team leaves the
// side as it was.
void Screen::fillSide(const DB::Ckyn_team_dataPtr& team, bool club) {
    auto& name = club ? leftTeamNameText : rightTeamNameText;
    auto& image = club ? leftTeamImage : rightTeamImage;
    auto& rows = club ? leftGamersBox : rightGamersBox;
    if (!team) return;
    // Team names may be typed by the player: plain text.
    if (name) name->setPlainText(DB::Ckyn_team_dataDAO::getTeamName(*team));
    if (image) widgets::requestTeamEmblem(*team, image.get());
    auto starters = DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*team, true);
    for (size_t i = 0; i < starters.size() && i < rows.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        // Row i takes the starter whose current_position is i + 1, whatever the order of the list:
        // row 0 looks for position 1, row 4 for position 5. A row with no such gamer, or a gamer
        // with no result, is skipped.
        auto gamer = std::find_if(starters.begin(), starters.end(), [&](const auto& g) {
            return g && g->current_position == position;
        });
        if (gamer == starters.end() || !rows[i]) continue;
        auto result = std::find_if(results.begin(), results.end(),
                                   [&](const auto& r) { return r && r->idGamer == (*gamer)->id; });
        if (result == results.end()) continue;
        rows[i]->Init(*gamer, **result);
        // Only the club's own gamers can complete this challenge, with a rating of 10 or more.
        if (club && (*result)->rating >= 10.0f)
            completeChallenge(DB::DAO::List_Challenges_Marvek->ACH_MVP_10);
    }
}

// Returns the result flagged as MVP, else the one with the highest rating. The fallback reorders
// the member list itself, which the other methods tolerate because they search by id or visit
// every entry.
DB::Ckyn_gamer_match_resultPtr Screen::GetMVPGamerMatchResult() {
    for (const auto& r : results)
        if (r && r->ismvp) return r;
    engine::Log::error(" NO HAY MVP???");
    if (results.empty()) return nullptr;
    // A null entry counts as rating 0. Equal ratings keep their order, so of 7.5, 9 and 9 the
    // first 9 is chosen, and a repeated call picks the same one.
    std::stable_sort(results.begin(), results.end(), [](const auto& a, const auto& b) {
        return (a ? static_cast<float>(a->rating) : 0.0f) >
               (b ? static_cast<float>(b->rating) : 0.0f);
    });
    return results.front();
}

void Screen::ShowMVPData() {
    auto mvp = GetMVPGamerMatchResult();
    if (!mvp) return;
    // Set before the photo is requested, since the callback drops the portrait when this is false.
    isActive = true;
    auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(mvp->idGamer);
    if (!gamer) return;
    if (mvpGamerImage)
        characters::Photocall::GetPhoto(
            gamer->id.get(),
            [self = engine::Ref<Screen>(this)](std::shared_ptr<const engine::ui::Sprite> portrait) {
                if (self && self->isActive && self->mvpGamerImage)
                    self->mvpGamerImage->sprite = std::move(portrait);
            },
            false, false, characters::PhotocallPoseTypes::IDLE);
    if (mvpGamerNameText) mvpGamerNameText->setPlainText(DB::CGamer_Data_CeoDAO::GetName(*gamer));
    setText(mvpGamerDeathsText, LocaleManager::formatNumber(mvp->deaths));
    setText(mvpGamerKillsText, LocaleManager::formatNumber(mvp->kills));
    setText(mvpGamerAssistsText, LocaleManager::formatNumber(mvp->assists));
    setText(mvpGamerRatingText, LocaleManager::formatNumber(mvp->rating, 1));
    auto bio = DB::DAO::Character_Bio->getByid(gamer->id.get());
    auto country = bio ? DB::DAO::Ceo_List_Countries->getByid(bio->id_Country) : nullptr;
    setText(mvpGamerCountryText, country ? LocaleManager::getLiteral(country->name.str()) : "");
    if (auto hero = DB::DAO::Ceo_List_Heroes->getByid(mvp->id_hero))
        widgets::setIcon(mvpRolImage.get(),
                         match::CEOGameInfo::GetHeroClassSprite(hero->type).path);
    setText(mvpGamerLevelText, LocaleManager::formatNumber(static_cast<int>(
                                   DB::CGamer_Data_CeoDAO::getGamerSkillAvg(gamer, true))));
    // Both sides are searched because the MVP may play for the rival; a row that was never filled
    // has no gamer and is passed over.
    for (const auto* side : {&leftGamersBox, &rightGamersBox})
        for (const auto& row : *side)
            if (row && row->gamer && row->gamer->id == gamer->id) Highlight(row.get());
}

void Screen::Highlight(UICEOMatchResultGamer* row) {
    if (!row || !row->gamer) return;
    setShown(row->mvpBox, true);
    row->paintFigures(row->greenColor);
}

void Screen::onEnable() {
    UIScreenBase::onEnable();
    // Init sets this flag and InitDirectToLeague clears it; otherwise the statistics would open
    // over the directly shown league table after 1.5 seconds.
    if (hasToShowStatistics) startRoutine(delayedStatistics());
}

// Clearing the running flag keeps a step change that was cut short from blocking the next button
// when the screen is shown again.
void Screen::onDisable() {
    isActive = false;
    CR_DelayActiveExpPanel_running = false;
    UIScreenBase::onDisable();
}

engine::Routine Screen::delayedStatistics() {
    co_await engine::seconds(1.5f);
    setShown(step1GO, true);
}

// A CEO_MATCH leaves for the main scene without onClickFinish, a friendly match finishes at once,
// and the other types go on one step per click.
void Screen::onClickContinue() {
    const CEOMatchType type = matchData ? matchData->matchType : CEOMatchType::LEAGUE_MATCH;
    if (type == CEOMatchType::CEO_MATCH) {
        core::SceneLoader::LoadScene(core::SceneType::MAIN, false);
        core::GameMode_DataManager::setGameType(core::GameType::HISTORY);
        return;
    }
    if (type == CEOMatchType::FRIENDLY_MATCH) return onClickFinish();
    // A second click during the half-second wait would start the same change again and could, for
    // example, trigger MATCH_END twice.
    if (CR_DelayActiveExpPanel_running) return;
    startRoutine(DelayActiveExpPanel());
}

engine::Routine Screen::DelayActiveExpPanel() {
    CR_DelayActiveExpPanel_running = true;
    engine::Ref<engine::GameObject> current;
    // The league table is not in this list because its own button calls onClickFinish.
    for (const auto& step : {step1GO, step2GO, stepMatchpaymentPanel, stepSchedulePanel})
        if (shown(step)) {
            current = step;
            break;
        }
    if (!current) {
        // Each way out must clear the flag, or later clicks would be ignored.
        CR_DelayActiveExpPanel_running = false;
        co_return;
    }
    hideTrigger(current);
    // Leaves the hide animation half a second before the object is switched off.
    co_await engine::seconds(0.5f);
    const CEOMatchType type = matchData ? matchData->matchType : CEOMatchType::LEAGUE_MATCH;
    if (current == step1GO) {
        setShown(step1GO, false);
        setShown(step2GO, true);
        // Missions learn of the match's end when the second step opens, not when Init runs.
        club::CEOMissionTriggerEvent trigger(DB::CEOMissions::MATCH_END);
        core::GameMode_EventManager::TriggerEvent(trigger);
    } else if (current == step2GO) {
        setShown(step2GO, false);
        // The league steps are reached only through the payment step, so with followers locked the
        // screen finishes here.
        if (unlocked(Block::HUD_FOLLOWERS)) {
            setShown(stepMatchpaymentPanel, true);
            if (paymentPanel) paymentPanel->Animate();
        } else {
            onClickFinish();
        }
    } else if (current == stepMatchpaymentPanel) {
        // A tournament match has no league round to show: it ends with its payment.
        if (unlocked(Block::LEAGUES) && type != CEOMatchType::TOURNAMENT_MATCH) {
            setShown(stepMatchpaymentPanel, false);
            setShown(stepSchedulePanel, true);
        } else {
            onClickFinish();
        }
    } else {
        // Only the schedule step can be current at this point.
        setShown(stepSchedulePanel, false);
        setShown(stepLeagueTablePanel, true);
    }
    CR_DelayActiveExpPanel_running = false;
}

// Training and reward are lasting changes, hence the guard at the top. After InitDirectToLeague
// matchData is null and only the unloading runs.
void Screen::onClickFinish() {
    if (finished) return;
    finished = true;
    if (matchData) {
        auto& league = league::KYNTournamentGenerator::Instance();
        // Unlike the list given to the level-up panel, results is not narrowed to the club, so
        // rival gamers with a result are trained too.
        for (const auto& r : results) {
            auto gamer = r ? DB::DAO::Gamer_Data_Ceo->getByid(r->idGamer) : nullptr;
            if (gamer)
                DB::CGamer_Data_CeoDAO::trainGamerAfterMatch(*gamer, *r,
                                                             league.calculeHeroExpAfterMatch(*r),
                                                             league.calculeSkillExpAfterMatch(*r));
        }
        // A league match leaves its league id for the idle state and a history match leaves -1;
        // the other types keep the earlier value.
        if (matchData->matchType == CEOMatchType::LEAGUE_MATCH && matchData->leagueMatch)
            club::CEOState_Idle::afterMatchLeagueId = matchData->leagueMatch->idLeague;
        else if (matchData->matchType == CEOMatchType::HISTORY_MATCH)
            club::CEOState_Idle::afterMatchLeagueId = -1;
        if (matchData->matchType == CEOMatchType::LEAGUE_MATCH ||
            matchData->matchType == CEOMatchType::TOURNAMENT_MATCH) {
            auto* challenges = match::KYNSponsorChallengesManager::Instance();
            if (challenges && challenges->getIsCompleted()) challenges->receiveReward();
        }
    }
    startRoutine(unloader());
}

// Waits for the unload to finish, or goes straight on if there is no operation to wait for. The
// close event is sent before the screen is disabled, and disabling comes last because this routine
// belongs to that screen.
engine::Routine Screen::unloader() {
    auto unloading = engine::Runtime::get().unloadUnusedAssets();
    std::function<bool()> done = [unloading] { return !unloading || unloading->isDone(); };
    co_await engine::until(done);
    club::CEOCloseMatchResultEvent closed;
    core::GameMode_EventManager::TriggerEvent(closed);
    if (GameMode_GUIManager* manager = UI::Get()) manager->DisableGUI(GUIType::CEO_MATCH_RESULT);
}

// Drops the match data and results, so that finishing from this table can't train or reward again
// for an earlier match.
void Screen::InitDirectToLeague() {
    hasToShowStatistics = false;
    finished = false;
    matchData = nullptr;
    results.clear();
    if (leagueTablePanel) leagueTablePanel->Init();
    bind(leaguetableNextButton, this, &Screen::onClickFinish);
    hideSteps();
    setShown(stepLeagueTablePanel, true);
}

}  // namespace ui
