// Free agents of a new world, whether the player may open a negotiation, requested
// negotiations until the gamer comes to the door, and blocks after a failed one.

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "base/club/ceo_team_events.h"
#include "base/events/event_manager.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "club/market_world_port.h"
#include "core/events/time_events.h"
#include "core/screens/alert_requests.h"
#include "core/screens/screen_service.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/market.h"
#include "data/characters/character_bio.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/mails.h"
#include "data/league/teams.h"
#include "data/world/init_gamers.h"
#include "data/world/init_teams.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace club {

using DB::CGamer_Data_CeoPtr;
using DB::CGamer_Market_DataPtr;

namespace {

// Counted in days, like block_end and negotiation_time, which are compared with it. It is 0
// without a schedule manager.
float now() {
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    return clock ? clock->GetTime() : 0;
}

// Every gamer under contract with the club, line-up and bench.
std::vector<CGamer_Data_CeoPtr> clubGamers() {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    auto kynTeam = team ? team->KynTeam() : nullptr;
    if (!kynTeam) return {};
    return DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*kynTeam, false);
}

// 0 means that there is no club. Contracts use the same number for free agents, so callers that
// compare team ids have to keep the two cases apart.
int clubTeamId() {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    auto kynTeam = team ? team->KynTeam() : nullptr;
    return kynTeam ? kynTeam->id.get() : 0;
}

// Counts by natural position, not by the slot a gamer holds now, so a gamer who fills in elsewhere
// still takes up room at his own position.
int countAtPosition(const std::vector<CGamer_Data_CeoPtr>& gamers, int position) {
    return static_cast<int>(std::count_if(gamers.begin(), gamers.end(), [position](const auto& g) {
        return g && g->natural_position == position;
    }));
}

// Only shows the alert; the caller still has to return false itself.
void refuse(const std::string& title, const std::string& message, core::LocaleLabels labels = {}) {
    core::screens().open(core::AlertRequest{title, message, false, nullptr, labels});
}

// 0 stands for no favourite hero and comes back when the catalog has none for the role. Without
// that test an empty list would be indexed.
int randomHeroId(const DB::CCeo_List_HeroesDAO::List& heroes) {
    if (heroes.empty()) return 0;
    return heroes[engine::Random::Range(0, static_cast<int>(heroes.size()))]->id;
}

// Requested, due after the answer time, announced to the HUD.
void queueNegotiation(int gamerId) {
    CGamer_Market_DataPtr row = GameMode_CEOMarket::GetGamerMarketData(gamerId);
    row->claim_team = clubTeamId();
    row->setState(DB::MarketState::Requested);
    // The answer time is in hours and game time in days, hence the 24. An answer time of 48 asked
    // for at 10.75 gives 12.75, so the gamer is due on day 12.
    row->negotiation_time =
        now() + DB::DAO::Ceo_GameBalance->gb_Recruit_Gamer_Answer_Time.value() / 24;
    DB::DAO::Gamer_Market_Data->save(row);
    core::GameMode_EventManager::TriggerEvent(
        CEORefreshNotificationEvent(CEONotificationType::SIGNING, -1));
}

}  // namespace

// The flag keeps a second Init from adding the listeners again, which would run the handlers twice
// for one event. The wait for the next frame lies outside the test, so a repeated call takes a
// frame as well.
engine::Routine GameMode_CEOMarket::Init() {
    if (!_listening) {
        _listening = true;
        // OnNewDay has two overloads, and the cast picks the one that takes the event. The other
        // handlers need no cast.
        core::GameMode_EventManager::AddListener<CEONewDayEvent>(
            this, static_cast<void (GameMode_CEOMarket::*)(CEONewDayEvent&)>(
                      &GameMode_CEOMarket::OnNewDay));
        core::GameMode_EventManager::AddListener<core::TimeNewWeekEvent>(
            this, &GameMode_CEOMarket::OnNewWeek);
        core::GameMode_EventManager::AddListener<core::CalendarEvent>(
            this, &GameMode_CEOMarket::OnCalendarEvent);
        core::GameMode_EventManager::AddListener<core::SeasonCalendarsGeneratedEvent>(
            this, &GameMode_CEOMarket::OnSeasonCalendarsGenerated);
    }
    co_await engine::nextFrame();
}

// Has to take off the same four listeners that Init adds, because they are bound to this object. A
// listener added there needs its counterpart here. Clearing the flag lets a later Init register
// again.
void GameMode_CEOMarket::onDestroy() {
    if (!_listening) return;
    _listening = false;
    core::GameMode_EventManager::RemoveListener<CEONewDayEvent>(
        this,
        static_cast<void (GameMode_CEOMarket::*)(CEONewDayEvent&)>(&GameMode_CEOMarket::OnNewDay));
    core::GameMode_EventManager::RemoveListener<core::TimeNewWeekEvent>(
        this, &GameMode_CEOMarket::OnNewWeek);
    core::GameMode_EventManager::RemoveListener<core::CalendarEvent>(
        this, &GameMode_CEOMarket::OnCalendarEvent);
    core::GameMode_EventManager::RemoveListener<core::SeasonCalendarsGeneratedEvent>(
        this, &GameMode_CEOMarket::OnSeasonCalendarsGenerated);
}

// Makes the row when the gamer has none, so callers use the result without a null test, and merely
// asking for a state can add a row.
CGamer_Market_DataPtr GameMode_CEOMarket::GetGamerMarketData(int gamerId) {
    return DB::CGamer_Market_DataDAO::GetOrCreate(gamerId);
}

// Gives the gamers without a team their skills, favourite heroes and positions for a new world.
// Levels are dealt out in six bands in turn, so weak and strong agents come in nearly equal
// numbers instead of by pure chance.
void GameMode_CEOMarket::GenerateFreeAgents() {
    DB::CCeo_List_Init_Teams_DataDAO::checkConvertTeamMembersToFemales(
        0, DB::DAO::Ceo_GameBalance->gb_Gamers_Girls_Percentaje.value());

    std::vector<DB::CCharacter_BioPtr> candidates;
    for (const auto& bio : *DB::DAO::Character_Bio->fill()) {
        auto contract = DB::DAO::kyn_team_member->getByid_gamer(bio->id.get());
        // Team 0 marks a free agent. A gamer with no contract row at all is not taken for one.
        if (contract && contract->id_team == 0) candidates.push_back(bio);
    }
    // Shuffles by swapping each place with a random one at or before it. The bands below are dealt
    // in list order, so the shuffle decides who lands in which. With an empty list i starts at -1
    // and the loop does not run.
    for (int i = static_cast<int>(candidates.size()) - 1; i > 0; --i)
        std::swap(candidates[i], candidates[engine::Random::Range(0, i + 1)]);

    // The default team keeps the positions the world text gives it: the new-club wizard boxes
    // it by natural position, one gamer for each of the five.
    std::set<int> defaultTeam;
    for (const auto& row : *DB::DAO::Ceo_List_Gamer_Default->fill())
        defaultTeam.insert(row->gamerId);

    const float min = DB::DAO::Ceo_GameBalance->gb_Freeagents_Creation_Min_Skill.value();
    const float max = DB::DAO::Ceo_GameBalance->gb_Freeagents_Creation_Max_Skill.value();
    // With a minimum of 30 and a maximum of 90 the step is 10, and the bands run from 30 to 40, 40
    // to 50 and so on up to 80 to 90.
    const float step = (max - min) / 6;
    auto& heroes = DB::DAO::Ceo_List_Heroes;
    int band = 0;
    for (const auto& bio : candidates) {
        CGamer_Data_CeoPtr gamer = DB::DAO::Gamer_Data_Ceo->getByid(bio->id.get());
        // A skipped candidate does not use up a band, since the band moves on only at the end of
        // the loop body.
        if (!gamer) continue;
        const float low = min + step * band;
        const float level = engine::Random::Range(low, low + step);
        gamer->favourite_hero_top = randomHeroId(heroes->fillByTop(1));
        gamer->favourite_hero_mid = randomHeroId(heroes->fillByMid(1));
        gamer->favourite_hero_jungler = randomHeroId(heroes->fillByJungler(1));
        gamer->favourite_hero_bot = randomHeroId(heroes->fillByBot_Carry(1));
        gamer->favourite_hero_support = randomHeroId(heroes->fillByBot_Support(1));
        // Drawn for every agent, so that the others' draws stay as they were.
        const int position = engine::Random::Range(1, 6);
        if (!defaultTeam.contains(gamer->id.get())) gamer->natural_position = position;
        // 0 means no line-up slot. placeNewGamer relies on it when it looks for a place for a
        // signed agent.
        gamer->current_position = 0;
        // The cast drops the fraction, so a drawn level of 37.8 is applied as 37.
        DB::CCeo_List_Init_Teams_DataDAO::setInitAttributes(static_cast<int>(level), *gamer);
        DB::DAO::Gamer_Data_Ceo->save(gamer);
        band = (band + 1) % 6;
    }
}

// Not a silent test: most refusals open an alert, so call it when the player really asks, not to
// work out how a button should look. The checks run in order and the first that fails decides
// which alert is shown.
bool GameMode_CEOMarket::CanNegotiateWith(int gamerId) {
    CGamer_Data_CeoPtr gamer = DB::DAO::Gamer_Data_Ceo->getByid(gamerId);
    if (!gamer) {
        engine::Log::warning("No gamer record for a negotiation with " + std::to_string(gamerId));
        return false;
    }
    const std::string name = DB::CGamer_Data_CeoDAO::GetName(*gamer);
    const std::string sameTitle = "_ceo_market_already_waiting_same_position_title";
    const auto gamers = clubGamers();
    // Either limit is enough to refuse: a club with free places still turns down a gamer whose
    // natural position is already full.
    if (static_cast<int>(gamers.size()) >= TEAM_MAX_GAMERS ||
        countAtPosition(gamers, gamer->natural_position) >= TEAM_MAX_GAMERS_POSITION) {
        refuse(sameTitle, "ceo_alert_end_negotiation_no", {{"pro_player_npc", name}});
        return false;
    }
    // One open negotiation for each position. The gamer's own pending row matches too, so asking
    // twice for the same gamer ends here.
    for (const auto& row : getPendingNegotiations()) {
        CGamer_Data_CeoPtr waiting = DB::DAO::Gamer_Data_Ceo->getByid(row->id_gamer);
        if (waiting && waiting->natural_position == gamer->natural_position) {
            refuse(sameTitle, "_ceo_market_already_waiting_same_position_desc");
            return false;
        }
    }
    auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamerId);
    // Only a gamer of another team costs his clausule; free agents and the club's own gamers skip
    // the money test. Having no finances counts as not being able to pay.
    if (contract && contract->id_team != 0 && contract->id_team != clubTeamId()) {
        GameMode_Finances* finances = GameMode_Finances::Get();
        if (!finances || !finances->CanPay(contract->clausule)) {
            refuse("_ui_common_enough_money", "ceo_new_offer_alert_enough_money");
            return false;
        }
    }
    if (gamer->is_retiring) {
        refuse("_ui_ceo_player_retire_no_trade_title", "_ui_ceo_player_retire_no_trade_desc",
               {{"player_name", name}});
        return false;
    }
    // Reached when all else is in order. A gamer who is already Requested, InHouse or Leaving is
    // turned down here without an alert.
    const DB::MarketState state = GetGamerMarketData(gamerId)->getState();
    return state == DB::MarketState::None || state == DB::MarketState::Blocked;
}

// The second argument has no effect. The request is stored before the alert opens, so the
// confirmation appears only for a negotiation that is already queued.
void GameMode_CEOMarket::RequestNewNegotiation(int gamerId, bool) {
    if (!CanNegotiateWith(gamerId)) return;
    queueNegotiation(gamerId);
    CGamer_Data_CeoPtr gamer = DB::DAO::Gamer_Data_Ceo->getByid(gamerId);
    core::screens().open(core::AlertRequest{
        "ceo_new_offer_alert_title",
        "ceo_new_offer_alert_desc",
        false,
        nullptr,
        {{"pro_player_npc", gamer ? DB::CGamer_Data_CeoDAO::GetName(*gamer) : ""}}});
}

// Goes straight to the queue without CanNegotiateWith, so neither the room in the club nor the
// gamer's present state is tested.
void GameMode_CEOMarket::SetRenewNegotiationPreseason(const CGamer_Data_CeoPtr& gamer) {
    if (gamer) queueNegotiation(gamer->id.get());
}

// The argument is ignored; the day is always the current one. Both times are cut to whole days: a
// gamer due at 12.9 is already listed at 12.1. Those left over from earlier days stay in the list.
std::vector<CGamer_Market_DataPtr> GameMode_CEOMarket::getPendingNegotiationsForDay(float) {
    const float today = std::trunc(now());
    std::vector<CGamer_Market_DataPtr> due;
    for (const auto& row : getPendingNegotiations())
        if (today >= std::trunc(row->negotiation_time)) due.push_back(row);
    return due;
}

bool GameMode_CEOMarket::hasAnyNegotiationToday() {
    return !getPendingNegotiationsForDay().empty();
}

// Decides at the door whether the gamer may come in. The three pending fields are set in both
// cases, so the alert can report a refusal as well as a visit.
bool GameMode_CEOMarket::ResolveGamerWantsToNegotiate(const CGamer_Market_DataPtr& row) {
    if (!row) return false;
    isPendingNegotiationAlert = true;
    pendingNegotiationIdGamer = row->id_gamer;
    CGamer_Data_CeoPtr gamer = DB::DAO::Gamer_Data_Ceo->getByid(row->id_gamer);
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    const auto gamers = team ? team->getAllGamerDataCeo() : std::vector<CGamer_Data_CeoPtr>{};
    // Room was tested when the negotiation was asked for, but days can pass before the visit and
    // the club may have filled up since, so both limits are tested again.
    const bool letIn = gamer && static_cast<int>(gamers.size()) < TEAM_MAX_GAMERS &&
                       countAtPosition(gamers, gamer->natural_position) < TEAM_MAX_GAMERS_POSITION;
    isPendingNegotiationAlertSuccess = letIn;
    if (letIn) {
        row->setState(DB::MarketState::InHouse);
        // Saved before the gamer is shown, so whatever looks up his row from then on finds
        // InHouse.
        DB::DAO::Gamer_Market_Data->save(row);
        ShowNegotiationGamer(row);
    } else {
        DB::Ckyn_mail_dataDAO::checkPlayerActionsMails(DB::CEOMailConditionType::TEAM_FULL,
                                                       row->id_gamer);
    }
    return letIn;
}

void GameMode_CEOMarket::ShowNegotiationGamer(const CGamer_Market_DataPtr& row) {
    if (row) marketWorldPort().ShowNegotiationGamer(row->id_gamer);
}

// Replaces whatever state the row had. A block of 7 days that starts at 12.5 ends at 19.5.
void GameMode_CEOMarket::PlayerStartBlock(int gamerId, float days) {
    CGamer_Market_DataPtr row = GetGamerMarketData(gamerId);
    row->setState(DB::MarketState::Blocked);
    row->block_end = now() + days;
    DB::DAO::Gamer_Market_Data->save(row);
    marketWorldPort().CleanNPCFromScene(gamerId);
}

// Sets None without looking at the present state, so call it only for a blocked gamer; on another
// row it would wipe a request or a claim.
void GameMode_CEOMarket::PlayerEndBlock(int gamerId) {
    CGamer_Market_DataPtr row = GetGamerMarketData(gamerId);
    row->setState(DB::MarketState::None);
    row->block_end = 0;
    DB::DAO::Gamer_Market_Data->save(row);
}

// Resets the state and the block only. claim_team and negotiation_time keep their old values until
// queueNegotiation writes them again.
void GameMode_CEOMarket::ResetPendingPlayers() {
    for (const auto& row : getPendingNegotiations()) {
        row->setState(DB::MarketState::None);
        row->block_end = 0;
        DB::DAO::Gamer_Market_Data->save(row);
    }
}

void GameMode_CEOMarket::OnNewDay(CEONewDayEvent&) {
    OnNewDay();
}

void GameMode_CEOMarket::OnNewDay() {
    const float time = now();
    // The comparison is strict and made once a day: a block that ends at 19.5 still holds at a
    // check at 19.0 and is lifted at 20.0.
    for (const auto& row : DB::DAO::Gamer_Market_Data->fillBystate(DB::MarketState::Blocked))
        if (row->block_end < time) PlayerEndBlock(row->id_gamer);
}

}  // namespace club
