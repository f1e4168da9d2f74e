#pragma once

// A new game's first days through the manager's flow, headless: the shipped tables, the league
// world generated with a seed, the club founded as the new-club wizard's founding mode founds it
// (its own picks, finished at once) and the story skipped as the quick start does. The screens that
// hold the flow are answered as a player would: the league start, the week summary, alerts, generic
// screens, the board's advice and the door; the club's matches are resolved when they are due.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/club/ceo_team_events.h"
#include "base/events/event_manager.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/ceo_flow_states.h"
#include "club/flow/ceo_state_echelons_finances.h"
#include "club/flow/ceo_state_idle.h"
#include "club/flow/ceo_state_team_sleep.h"
#include "club/flow/club_founding.h"
#include "club/flow/headless_club_days.h"
#include "club/flow/season_cycle_fixture.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_ceo_timer.h"
#include "club/game_mode_finances.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/events/screen_events.h"
#include "core/scene/scene_loader.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/catalog_util.h"
#include "data/catalogs/market.h"
#include "data/club/finances.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/competitions.h"
#include "data/shipped_content.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "league/kyn_tournament_generator.h"
#include "support/due_club_match.h"

// The screens of the week; the types in `notBuilt` are bare frames.
class WeekScreens : public SeasonScreens {
  public:
    bool canShow(ui::GUIType screen) override { return notBuilt.count(screen) == 0; }
    std::set<ui::GUIType> notBuilt;
};

// The club mode's start-up up to its managers; the test runs the first start and the house.
using WeekClubMode = ClubManagersMode;

class NewGameWeek : public SeasonCycleFixture<ShippedContent<ClubTeamTest>> {
  protected:
    static constexpr float kChosenSpeed = 12;

    // One morning: the day of the month, the club's money and followers, the ledger's total so
    // far and the flow state.
    struct Morning {
        int day;
        float money;
        int followers;
        float ledger;
        std::string state;
    };

    void SetUp() override {
        SeasonCycleFixture::SetUp();
        weekScreens = std::make_shared<WeekScreens>();
        installScreens(weekScreens);
        screens = weekScreens;
        auto night = std::make_shared<headless::Night>(kChosenSpeed);
        standIn<club::NightPort>(night);
        standIn<club::WeeklyEventsPort>(night);
        engine::Runtime& rt = engine::Runtime::get();
        // One clock tick a frame.
        rt.setFixedDelta(core::ScheduleManager::TimeToTickInSeconds);
        // The day timer and the story skip work only in a house.
        rt.registerScene("House_Team_Garage", [](engine::Scene&) {});
    }

    void TearDown() override {
        stopListening();
        SeasonCycleFixture::TearDown();
    }

    // A new game with `seed`: the world, the first start (which founds the club) and the skip.
    void newGame(uint32_t seed) {
        enterHouse(seed);
        clock = startClockAt(0);
        startClubMode();
        club::GameMode_CEO::PrepareSaveData();
        // The wizard's founding mode, in the team-creation scene: its own picks at once.
        const core::SceneType scene = core::SceneLoader::ActualScene();
        core::SceneLoader::setActualSceneForTesting(core::SceneType::CEO_CREATE_TEAM);
        ASSERT_TRUE(club_flow::ClubFounding::finish(club_flow::ClubFounding::defaultClub()));
        core::SceneLoader::setActualSceneForTesting(scene);
        weekMode->CheckFirstTime();
        club::GameMode_CEOHistory::ignoreTutorialHard = true;
        startHouse();
    }

    // Another game in the same program: every manager and cache goes through the one reset.
    void freshGame() {
        stopListening();
        engine::resetAll();
        SetUp();
    }

    // The saved text of the game as it stands.
    static std::string save() { return DB::DAO::getSaveGameData(); }

    // Every manager and cache goes through the one reset; the saved game is loaded as a save
    // slot loads it, at the time it was saved.
    void reload(const std::string& saved, float time) {
        stopListening();
        engine::resetAll();
        SetUp();
        DB::DAO::reset();
        DB::DAO::loadDefaultEst();
        DB::DAO::loadDinData(saved);
        enterHouse(1);
        clock = startClockAt(0);
        clock->setCurrentDate(core::ScheduleManager::GetTimeToDate(time));
        startClubMode();
        club::GameMode_CEO::PrepareSaveData();
        weekMode->CheckFirstTime();
        startHouse();
    }

    // Steps frames until `days` more mornings have come; false when `maxFrames` ran out first.
    bool runDays(int days, int maxFrames) {
        const size_t target = mornings.size() + static_cast<size_t>(days);
        for (int frame = 0; frame < maxFrames && mornings.size() < target; ++frame) {
            engine::Runtime::get().frame();
            noteState();
            // A closed summary may hand over to the morning's next screen at once.
            for (int answer = 0; answer < 3; ++answer) {
                const std::string before = current();
                answerWhatHoldsTheFlow();
                noteState();
                if (current() == before) break;
            }
        }
        return mornings.size() >= target;
    }

    int clubTeam() const {
        return DB::truncToInt(
            DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(DB::SheetKey::mode_CEO_team_id)
                ->Value);
    }
    float money() const { return data->GetMoney(); }
    static float ledgerTotal() {
        float total = 0;
        for (const auto& row : *DB::DAO::Ceo_Finances->fill())
            total += row->amount;
        return total;
    }
    static std::vector<DB::CCeo_FinancesPtr> ledgerOf(const std::string& type) {
        return DB::DAO::Ceo_Finances->fillIf(
            [&](const DB::CCeo_Finances& row) { return row.type == type; });
    }

    std::shared_ptr<WeekScreens> weekScreens;
    std::vector<Morning> mornings;
    // The flow states in the order they were entered, and the week summaries answered.
    std::vector<std::string> states;
    // Runs on every morning, before it is recorded.
    std::function<void()> onMorning;

  private:
    void enterHouse(uint32_t seed) {
        engine::Random::seed(seed);
        engine::Runtime& rt = engine::Runtime::get();
        rt.loadScene("House_Team_Garage");
        rt.frame();
        engine::GameObject::create("Bus")->addComponent<core::GameMode_EventManager>();
    }

    void startClubMode() {
        auto* object = engine::GameObject::create("GameMode");
        data = object->addComponent<core::GameMode_DataManager>();
        team = object->addComponent<club::GameMode_CEOTeam>();
        history = object->addComponent<club::GameMode_CEOHistory>();
        object->addComponent<club::GameMode_Finances>();
        object->addComponent<club::GameMode_CEOMarket>();
        timer = object->addComponent<club::GameMode_CEOTimer>();
        weekMode = object->addComponent<WeekClubMode>();
        weekMode->startRoutine(weekMode->Init(nullptr));
        data->LoadDBReferences();
    }

    // The house of the club's line-up, the story, the day timer and the manager in the hub.
    void startHouse() {
        leagueClub->teamId = clubTeam();
        clock->resetTimeMultiplier(kChosenSpeed);
        history->startRoutine(history->Init());
        engine::Runtime::get().frame();
        engine::Runtime::get().frame();
        for (const auto& gamer : team->getTitularGamersDataCeo())
            team->GenerateTeamMember(gamer->current_position, gamer->id.get(), true);
        timer->startRoutine(timer->Init());
        controller =
            engine::GameObject::create("Manager")->addComponent<club::PlayerControllerCEO>();
        controller->InitPlayer(1);
        weekMode->setPlayer(controller);
        weekMode->setGameLoaded(true);
        core::GameMode_EventManager::AddListener<club::CEONewDayEvent>(this,
                                                                       &NewGameWeek::onNewDay);
        listening = true;
        controller->stateMachine()->ChangeState(club::CEOState_Idle::Name,
                                                core::StateChangeReason::ACTION, true);
    }

    void stopListening() {
        if (!listening) return;
        core::GameMode_EventManager::RemoveListener<club::CEONewDayEvent>(this,
                                                                          &NewGameWeek::onNewDay);
        listening = false;
    }

    void onNewDay(club::CEONewDayEvent&) {
        if (onMorning) onMorning();
        mornings.push_back(
            {clock->CurrentDate().day(), money(), team->TeamFollowers(), ledgerTotal(), current()});
    }

    void noteState() {
        const std::string now = current();
        if (states.empty() || states.back() != now) states.push_back(now);
    }

    void answerWhatHoldsTheFlow() {
        const std::string now = current();
        auto& open = weekScreens->open;
        if (now == club::CEOState_TeamSleep::Name && open.count(ui::GUIType::CEO_WEEK_SUMMARY)) {
            open.erase(ui::GUIType::CEO_WEEK_SUMMARY);
            states.push_back("week summary");
            send(std::make_shared<club::CEOTeamSleepFinishEvent>(0));
        } else if (now == club::CEOState_TeamSleep::Name &&
                   open.count(ui::GUIType::CEO_DAY_SUMMARY)) {
            // Closed as its close button does.
            open.erase(ui::GUIType::CEO_DAY_SUMMARY);
            send(std::make_shared<club::CEOAlertStartCompetitionEvent>());
        } else if (!weekScreens->answers.empty()) {
            auto answer = std::move(weekScreens->answers.front());
            weekScreens->answers.erase(weekScreens->answers.begin());
            if (answer) answer(true);
        } else if (now == club::CEOState_SeasonStart::Name &&
                   open.count(ui::GUIType::CEO_START_LEAGUE)) {
            next(ui::GUIType::CEO_START_LEAGUE);
        } else if (now == "CEO_ShowGenericGUI" || now == club::CEOState_EchelonsFinances::Name) {
            send(std::make_shared<core::ClickedCloseEvent>(false));
        } else if (now == club::CEOState_PeopleWaitingOutside::Name) {
            for (const auto& row : club::GameMode_CEOMarket::Get()->getPendingNegotiationsForDay())
                club::GameMode_CEOMarket::Get()->PlayerEndNegotiation_Fail(row->id_gamer);
            send(std::make_shared<core::StopTaskEvent>());
        } else if (clubMatchDue(now, clock)) {
            resolveClubMatch();
            send(std::make_shared<core::StopTaskEvent>());
        }
    }

    bool listening = false;

  protected:
    WeekClubMode* weekMode = nullptr;
    club::GameMode_CEOHistory* history = nullptr;
};
