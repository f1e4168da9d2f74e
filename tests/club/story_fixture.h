/*
 * Builds a running story for the tests that derive from it. A test writes missions as structs,
 * which become a catalog table, then activates them directly or runs the start-up, sends actions
 * through the event manager and reads the outcome from the active list, the saved progress rows
 * and the recorded analytics names. The order of the set-up matters: scene, analytics client,
 * components, then the mode's own start.
 */
#pragma once

// A club mode whose data manager is bound to empty tables, with the story component beside it
// and a small mission catalog.

#include <memory>
#include <string>
#include <vector>

#include "club/ceo_tutorial_manager.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "core/analytics/my_analytics.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/scene/scene_loader.h"
#include "data/catalogs/missions.h"
#include "data/club/club_state_fixture.h"

// Keeps the analytics design events.
class RecordingAnalytics : public core::IAnalyticsClient {
  public:
    // Writes into the caller's vector, which has to outlive the client; a test can clear it to
    // look at a single action.
    explicit RecordingAnalytics(std::vector<std::string>& events) : events_(events) {}
    void initialize() override {}
    void designEvent(const std::string& name) override { events_.push_back(name); }
    void designEvent(const std::string& name, float) override { events_.push_back(name); }

  private:
    std::vector<std::string>& events_;
};

class StoryMode : public club::GameMode_CEO {
  public:
    // Has no wait in it, which lets SetUp use the data manager right after starting the mode.
    engine::Routine InitializeAll() override {
        findManagers();
        co_return;
    }
    void setPlayer(core::PlayerControllerBase* player) { m_player = player; }
};

// One catalog mission: name, kind, trigger, up to three objectives, tutorial.
struct MissionRow {
    // Tests name these fields with designated initializers, which have to follow the order of
    // declaration here.
    std::string id;
    std::string type = "TASK";
    std::string triggerType = "EVENT";
    std::string triggerValue;
    std::vector<std::pair<std::string, std::string>> objectives;
    std::string tutorial = "NONE";
    bool blocking = false;
    bool autoComplete = false;
    bool panel = false;
    int house = 1;
    // The screen whose opening starts the tutorial.
    std::string gui = "NONE";
};

class StoryTest : public ClubStateTest {
  protected:
    void SetUp() override {
        ClubStateTest::SetUp();
        // A derived class that wants a scene sets it before calling this SetUp, as the pointer is
        // read here and not again.
        if (scene) {
            // The scene load ends the objects made so far: the scene comes first.
            core::SceneLoader::resetForTesting();
            engine::Runtime::get().registerScene(scene, [](engine::Scene&) {});
            engine::Runtime::get().loadScene(scene);
            // Made after the load, or the bus would end with the earlier objects and no event
            // would reach the story.
            engine::GameObject::create("Bus")->addComponent<core::GameMode_EventManager>();
        }
        core::MyAnalytics::setClient(std::make_unique<RecordingAnalytics>(analytics));
        auto* object = engine::GameObject::create("GameMode");
        object->addComponent<core::GameMode_DataManager>();
        object->addComponent<club::GameMode_CEOTeam>();
        history = object->addComponent<club::GameMode_CEOHistory>();
        mode = object->addComponent<StoryMode>();
        mode->startRoutine(mode->Init(nullptr));
        mode->DataManager()->LoadDBReferences();
    }

    // Turns the rows into text cells in the order of the column names at the end. Both sides have
    // sixteen entries, so a new field needs a cell and a column at the same position.
    static void missions(const std::vector<MissionRow>& rows) {
        std::vector<std::vector<std::string>> cells;
        for (const MissionRow& m : rows) {
            std::vector<std::string> row = {m.id,
                                            m.type,
                                            m.blocking ? "True" : "False",
                                            m.autoComplete ? "True" : "False",
                                            m.triggerType,
                                            m.triggerValue};
            // Three slots are written whatever the row holds: a missing objective becomes NONE
            // with an empty value, and a fourth would be dropped.
            for (size_t slot = 0; slot < 3; ++slot) {
                bool used = slot < m.objectives.size();
                row.push_back(used ? m.objectives[slot].first : "NONE");
                row.push_back(used ? m.objectives[slot].second : "");
            }
            row.insert(row.end(),
                       {m.tutorial, m.panel ? "True" : "False", m.gui, std::to_string(m.house)});
            cells.push_back(row);
        }
        load(tableSection(
            "Ceo_List_Missions",
            {"id", "mission_type", "blocking", "isAutoComplete", "trigger_type", "trigger_value",
             "objective_type1", "objective_value1", "objective_type2", "objective_value2",
             "objective_type3", "objective_value3", "trigger_tutorial", "has_tutorial_panel",
             "gui_trigger_tutorial", "house_number"},
            cells));
    }

    // Starts a mission from its catalog row without waiting for its trigger.
    void activate(const char* mission) {
        history->activateNewMission(DB::DAO::Ceo_List_Missions->getByid(DB::DbString(mission)));
    }

    // Runs the story's start-up to its end.
    void startStory() {
        history->startRoutine(history->Init());
        engine::Runtime::get().frame();
        engine::Runtime::get().frame();
    }

    // With increment the counter goes up by one even for an amount of 0. Without it the amount
    // replaces the counter: 800 and then 1234 leaves 1234.
    static void act(DB::CEOMissionObjective objective, float amount, bool increment = true) {
        core::GameMode_EventManager::TriggerEvent(
            club::CEOHistoryActionEvent(objective, amount, increment, false));
    }

    // Lists sub-missions too, in the order of the active list, so tests can compare the order of
    // starting.
    std::vector<std::string> activeNames() const {
        std::vector<std::string> out;
        for (const auto& m : history->activeMissions)
            out.push_back(m->missionDef->id.str());
        return out;
    }

    // The saved row remains after its mission has left the active list, so final counts can still
    // be read.
    static DB::CCeo_MissionsPtr progress(const char* mission) {
        return DB::DAO::Ceo_Missions->getByid_mission(mission);
    }

    // The scene the test runs in; none for the test runner's own.
    const char* scene = nullptr;
    std::vector<std::string> analytics;
    StoryMode* mode = nullptr;
    club::GameMode_CEOHistory* history = nullptr;
};
