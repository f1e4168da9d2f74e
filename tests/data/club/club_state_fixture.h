#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/events/event_manager.h"
#include "base/game_type.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/player/player_controller_base.h"
#include "core/scene/scene_loaded_event.h"
#include "core/time/schedule_manager.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"

// One section of a table text: the section line, the header and the rows, every cell followed
// by a TAB.
inline std::string tableSection(const std::string& name, const std::vector<std::string>& header,
                                const std::vector<std::vector<std::string>>& rows) {
    std::string out = "###" + name + "\n";
    for (const auto& h : header)
        out += h + "\t";
    out += "\n";
    for (const auto& row : rows) {
        for (const auto& cell : row)
            out += cell + "\t";
        out += "\n";
    }
    return out + "\n";
}

// A game mode whose start-up does nothing, so a test can make it current at once.
template <class Base>
class QuietMode : public Base {
  public:
    engine::Routine InitializeAll() override { co_return; }
    void setPlayer(core::PlayerControllerBase* player) { this->m_player = player; }
};

// Keeps the actor events handed to the player.
class RecordingPlayer : public core::PlayerControllerBase {
  public:
    // An inert recorder: no machine, no calendar listener.
    void start() override {}
    void InitPlayer(int) override {}
    void ManageEvent(const core::BaseEventPtr& e) override { events.push_back(e); }
    std::vector<core::BaseEventPtr> events;
};

// A fresh headless world with empty tables, a bus, scripted random draws and no game mode.
class ClubStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        engine::Runtime::get().setFixedDelta(0.25f);
        core::CurrentGameType::set(core::GameType::CEO_MODE);
        DB::DAO::createEmpty();
        auto source = std::make_unique<engine::ScriptedRandomSource>();
        random = source.get();
        engine::Random::setSource(std::move(source));
        engine::GameObject::create("Bus")->addComponent<core::GameMode_EventManager>();
    }

    static void load(const std::string& text) { DB::DAO::loadDinData(text); }

    static DB::Cplayer_history_sheetPtr sheet(const char* key) {
        return DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(key);
    }

    // A started clock standing at `days` of game time.
    core::ScheduleManager* startClockAt(double days) {
        auto* clock = core::ScheduleManager::CreatePersistent();
        clock->startRoutine(clock->Init());
        engine::Runtime::get().frame();
        core::GameMode_EventManager::TriggerEvent(core::SceneLoadedEvent());
        clock->setCurrentDate(core::GameDate::startDate().addDays(days));
        return clock;
    }

    // A current game mode of that kind; the club mode carries a club team component.
    template <class Mode>
    QuietMode<Mode>* makeMode() {
        auto* object = engine::GameObject::create("GameMode");
        auto* mode = object->addComponent<QuietMode<Mode>>();
        if constexpr (std::is_base_of_v<club::GameMode_CEO, Mode>)
            object->addComponent<club::GameMode_CEOTeam>();
        mode->startRoutine(mode->Init(nullptr));
        return mode;
    }

    engine::ScriptedRandomSource* random = nullptr;
};

// Counts the bus events of one class and keeps copies of them.
template <class E>
class EventRecorder {
  public:
    EventRecorder() { core::GameMode_EventManager::AddListener<E>(this, &EventRecorder::on); }
    ~EventRecorder() { core::GameMode_EventManager::RemoveListener<E>(this, &EventRecorder::on); }
    void on(E& e) { events.push_back(e); }
    std::vector<E> events;
};
