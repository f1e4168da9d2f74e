#pragma once

// A club's days without the house or the screens: the club game mode with its managers, the
// manager's controller in the day hub, the day timer and a running clock. Days pass through the
// hub and the night as in the game; the screens that hold the flow (the week summary, generic
// screens, alerts) are answered as soon as they open. Used by a test and by a benchmark.

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/club/ceo_team_events.h"
#include "base/events/event_manager.h"
#include "base/game_type.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/ceo_state_idle.h"
#include "club/flow/ceo_state_team_sleep.h"
#include "club/flow/flow_ports.h"
#include "club/flow/night_ports.h"
#include "club/flow/player_controller_ceo.h"
#include "club/flow/weekly_events_port.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_ceo_timer.h"
#include "club/game_mode_finances.h"
#include "core/data_manager/data_events.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/events/screen_events.h"
#include "core/scene/scene_loaded_event.h"
#include "core/time/schedule_manager.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "screens_under_test.h"
#include "support/stand_in.h"

namespace headless {

// Screens as a set of open screen types; alerts wait for their answer.
class Screens : public QuietFlowPort, public ScreensUnderTest {
  public:
    bool isScreenOpen(ui::GUIType guiType) override { return open.count(guiType) > 0; }
    void showScreen(ui::GUIType guiType) override { open.insert(guiType); }
    void closeScreen(ui::GUIType guiType) override { open.erase(guiType); }
    void showCEOAlert(const std::string&, const std::string&, bool,
                      std::function<void(bool)> answer) override {
        alerts.push_back(std::move(answer));
    }
    void onDayFinished() override {}
    std::set<ui::GUIType> open;
    std::deque<std::function<void(bool)>> alerts;
};

// The night's HUD keeps the speed the player chose; the weekly draw is skipped.
class Night : public club::NightPort, public club::HouseWeeklyEvents {
  public:
    explicit Night(float chosenSpeed) : chosenSpeed(chosenSpeed) {}
    void restoreChosenSpeed() override {
        if (core::ScheduleManager::Instance)
            core::ScheduleManager::Instance->resetTimeMultiplier(chosenSpeed);
    }
    void setAfterSummaryAction(std::function<void()>) override {}
    void checkWeeklyEvents() override {}
    float chosenSpeed;
};

class Mode : public club::GameMode_CEO {
  public:
    engine::Routine InitializeAll() override {
        findManagers();
        co_return;
    }
    void setPlayer(core::PlayerControllerBase* player) { m_player = player; }
};

class ClubDays {
  public:
    // The game speed the player chose during the day.
    static constexpr float kChosenSpeed = 12;

    // Builds the club in a fresh world; the database tables of `tables` are loaded first.
    void start(const std::string& tables) {
        engine::Log::setConsoleEnabled(false);
        engine::Runtime& rt = engine::Runtime::get();
        // One clock tick a frame.
        rt.setFixedDelta(core::ScheduleManager::TimeToTickInSeconds);
        core::CurrentGameType::set(core::GameType::CEO_MODE);
        DB::DAO::createEmpty();
        DB::DAO::loadDinData(tables);
        // The day timer works only in a house.
        rt.registerScene("House_Team_Garage", [](engine::Scene&) {});
        rt.loadScene("House_Team_Garage");
        rt.frame();
        engine::GameObject::create("Bus")->addComponent<core::GameMode_EventManager>();

        screens = std::make_shared<Screens>();
        installScreens(screens);
        auto night = std::make_shared<Night>(kChosenSpeed);
        standIn<club::NightPort>(night);
        standIn<club::WeeklyEventsPort>(night);

        clock = core::ScheduleManager::CreatePersistent();
        clock->startRoutine(clock->Init());
        rt.frame();
        core::GameMode_EventManager::TriggerEvent(core::SceneLoadedEvent());
        clock->setCurrentDate(core::GameDate(2018, 1, 1, 10, 0));
        clock->resetTimeMultiplier(kChosenSpeed);

        auto* object = engine::GameObject::create("GameMode");
        data = object->addComponent<core::GameMode_DataManager>();
        data->LoadDBReferences();
        data->setSeasonActive(true);
        // Money enough for the weeks' bills.
        data->ChangeMoney(core::DataMoneyChangedEvent(1000000));
        object->addComponent<club::GameMode_CEOTeam>();
        object->addComponent<club::GameMode_CEOHistory>();
        object->addComponent<club::GameMode_Finances>();
        object->addComponent<club::GameMode_CEOMarket>();
        auto* timer = object->addComponent<club::GameMode_CEOTimer>();
        mode = object->addComponent<Mode>();
        mode->startRoutine(mode->Init(nullptr));
        timer->startRoutine(timer->Init());
        controller =
            engine::GameObject::create("Manager")->addComponent<club::PlayerControllerCEO>();
        controller->InitPlayer(1);
        mode->setPlayer(controller);
        mode->setGameLoaded(true);

        core::GameMode_EventManager::AddListener<club::CEONewDayEvent>(this, &ClubDays::onNewDay);
        controller->stateMachine()->ChangeState(club::CEOState_Idle::Name,
                                                core::StateChangeReason::ACTION, true);
    }

    void stop() {
        core::GameMode_EventManager::RemoveListener<club::CEONewDayEvent>(this,
                                                                          &ClubDays::onNewDay);
    }

    // Steps frames until `days` more mornings have come; false when `maxFrames` ran out first.
    bool runDays(int days, int maxFrames) {
        const int target = mornings + days;
        for (int frame = 0; frame < maxFrames && mornings < target; ++frame) {
            engine::Runtime::get().frame();
            ++frames;
            if (afterFrame) afterFrame();
            answerWhatHoldsTheFlow();
        }
        return mornings >= target;
    }

    std::string state() const { return controller->CurrentStateName(); }

    std::shared_ptr<Screens> screens;
    core::ScheduleManager* clock = nullptr;
    core::GameMode_DataManager* data = nullptr;
    Mode* mode = nullptr;
    club::PlayerControllerCEO* controller = nullptr;
    int mornings = 0;
    int weekSummaries = 0;
    int frames = 0;
    // Runs after every frame of runDays.
    std::function<void()> afterFrame;
    // The day of the month of each morning.
    std::vector<int> morningDays;

  private:
    void onNewDay(club::CEONewDayEvent&) {
        ++mornings;
        morningDays.push_back(clock->CurrentDate().day());
    }

    void answerWhatHoldsTheFlow() {
        const std::string current = state();
        if (current == club::CEOState_TeamSleep::Name &&
            screens->open.count(ui::GUIType::CEO_WEEK_SUMMARY)) {
            ++weekSummaries;
            screens->open.erase(ui::GUIType::CEO_WEEK_SUMMARY);
            controller->ManageEvent(std::make_shared<club::CEOTeamSleepFinishEvent>(0));
        } else if (current == club::CEOState_TeamSleep::Name &&
                   screens->open.count(ui::GUIType::CEO_DAY_SUMMARY)) {
            // Closed as its close button does.
            screens->open.erase(ui::GUIType::CEO_DAY_SUMMARY);
            controller->ManageEvent(std::make_shared<club::CEOAlertStartCompetitionEvent>());
        } else if (!screens->alerts.empty()) {
            auto answer = std::move(screens->alerts.front());
            screens->alerts.pop_front();
            if (answer) answer(true);
        } else if (current == "CEO_ShowGenericGUI") {
            controller->ManageEvent(std::make_shared<core::ClickedCloseEvent>(false));
        }
    }
};

}  // namespace headless
