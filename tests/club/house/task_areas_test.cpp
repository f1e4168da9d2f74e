#include <gtest/gtest.h>

#include "assets/ts_resources_catalog.h"
#include "base/events/event_manager.h"
#include "club/club_team_fixture.h"
#include "club/game_mode_ceo_history.h"
#include "club/house/house_scenes.h"
#include "club/house/task_areas.h"
#include "core/sound/sound_manager.h"
#include "data/club/ceo_history_events.h"
#include "data/club/structures.h"
#include "data/club/team_tasks.h"
#include "data/house/house_structure_events.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/world/animator.h"
#include "stand_in_house_view.h"
#include "support/stand_in_house.h"

using engine::GameObject;
using house::CEOStructureChangeStateEvent;
using Players = assets::TSResources::Players;

namespace {

// House 1 builds "hype_1" and "computers_1" and upgrades them to level 2.
std::string structuresText() {
    // Header and row grow in step, two columns per kind: i = 0 adds levelbase_computers with 101
    // and levelupdate_computers with 111. A push missing on one side would shift the later values
    // under the wrong columns. The ids 103 to 106 and 113 to 116 have no row in
    // Ceo_List_Structures, so just the computers and hype kinds lead to a model.
    std::vector<std::string> header{"id", "scene_type"};
    std::vector<std::string> row{"1", "HOUSE_CEO_1"};
    const char* kinds[] = {"computers", "hype", "Iniciativa", "night_sleep", "rest", "scouting"};
    const char* ids[][2] = {{"101", "111"}, {"102", "112"}, {"103", "113"},
                            {"104", "114"}, {"105", "115"}, {"106", "116"}};
    for (int i = 0; i < 6; ++i) {
        header.push_back(std::string("levelbase_") + kinds[i]);
        header.push_back(std::string("levelupdate_") + kinds[i]);
        row.push_back(ids[i][0]);
        row.push_back(ids[i][1]);
    }
    return tableSection("Ceo_List_Structures",
                        {"id", "team_task_id", "level", "prefab_path", "effect", "price"},
                        {{"101", "team_communication", "1", "computers_1", "1", "0"},
                         {"111", "team_communication", "2", "computers_2", "1.25", "1500"},
                         {"102", "team_marketing", "1", "hype_1", "1", "0"},
                         {"112", "team_marketing", "2", "hype_2", "1.25", "1500"}}) +
           tableSection("Ceo_List_Structures_Upgrades", header, {row});
}

// Reads the object's own active flag, skips null entries and returns false for an empty list. A
// false result therefore doesn't show that the list holds anything.
bool anyActive(const house::ObjectList& list) {
    for (const auto& object : list)
        if (object && object->activeSelf()) return true;
    return false;
}

}  // namespace

class TaskAreasTest : public ClubTeamTest {
  protected:
    void SetUp() override {
        engine::Runtime::get().registerScene("House_Team_Garage", [](engine::Scene&) {});
        engine::Runtime::get().loadScene("House_Team_Garage");
        engine::Runtime::get().frame();
        ClubTeamTest::SetUp();
        view = StandInHouseView::install();
        StandInHouse::install([] { return 1; });
        house::registerStructureModels(engine::Runtime::get());
        loadClub({}, structuresText());
        // Comes after loadClub because the upgrades are worked out from the tables loaded there.
        DB::CCeo_StructuresDAO::checkInitUpgrades();
    }

    // With anchors at 0 the area gets the single structureAnchor that Hype uses; a positive count
    // fills structureAnchorList instead, as the training area and the bedroom need. Init runs last
    // because it places the models at the anchors, which must be in position by then.
    template <class Area>
    Area* makeArea(const std::string& name, int anchors = 0,
                   club::CEOTimerPresset unlockedWith = club::CEOTimerPresset::None) {
        GameObject* object = GameObject::create(name);
        auto* collider = object->addComponent<engine::BoxCollider>();
        object->addComponent<view::ContextMenuBuilder>();
        // Without a preset the area gets no unlock part. With one, the part is handed the area's
        // own collider and a separate label object, so that clicking and visibility can be checked
        // independently of each other.
        if (unlockedWith != club::CEOTimerPresset::None) {
            auto* unlock = object->addComponent<house::CEOTaskGroup_HistoryUnlock>();
            unlock->propCollider = collider;
            unlock->taskType = unlockedWith;
            unlock->propCanvas = GameObject::create(name + " label");
        }
        auto* area = object->addComponent<Area>();
        auto anchor = [&](const std::string& anchorName) {
            GameObject* spot = GameObject::create(anchorName);
            spot->transform().setParent(&object->transform(), false);
            return spot;
        };
        if (anchors == 0) area->structureAnchor = anchor("Anchor");
        for (int i = 0; i < anchors; ++i)
            area->structureAnchorList.emplace_back(anchor("Anchor" + std::to_string(i)));
        area->Init();
        return area;
    }

    // The flags are passed on as given, so an event with none of them set is possible too; the
    // bedroom test sends one. The id is looked up in the team task table, and an area such as Hype
    // compares that task with its own to decide whether the event concerns it.
    static void structureEvent(bool broken, bool repair, bool upgrade, const char* task) {
        core::GameMode_EventManager::TriggerEvent(CEOStructureChangeStateEvent(
            broken, repair, upgrade, DB::DAO::Ceo_List_Team_Tasks->getByid(DB::DbString(task))));
    }
    // Counts on frames of a quarter second: 3.75 becomes 15 frames and 0.5 becomes 2. The cast
    // cuts off any remainder, so pass multiples of 0.25.
    static void seconds(float s) { engine::Runtime::get().runFrames(static_cast<int>(s / 0.25f)); }
    static bool looping(const std::string& clip) {
        return core::SoundManager::Instance()->isLooping(clip);
    }

    StandInHouseView* view = nullptr;
};

TEST_F(TaskAreasTest, BreakRepairAndUpgradeFollowTheClock) {
    auto* hype = makeArea<house::CEOTaskGroup_Hype>("Hype");
    GameObject* firstModel = hype->structureInstance.get();
    ASSERT_NE(firstModel, nullptr);
    // A raw pointer can't tell that its object has been destroyed, so this reference is kept for
    // the last check. Once the upgrade has replaced the model, firstModel must no longer be
    // dereferenced.
    const engine::Ref<GameObject> firstModelKept(firstModel);
    EXPECT_EQ(firstModel->name(), "House_Levels/hype_1(Clone)");
    EXPECT_EQ(hype->WorkingGOList.size(), 1u);
    ASSERT_EQ(hype->CosmeticOnEnterGOList.size(), 1u);  // the hidden child of the working set
    EXPECT_EQ(hype->CosmeticOnEnterGOList[0]->name(), "Task_Running");
    EXPECT_FALSE(anyActive(hype->BrokenGOList));
    const std::string broken = Players::marvek_audio_fx_players_station_broken().Path();

    structureEvent(true, false, false, "team_marketing");
    EXPECT_TRUE(anyActive(hype->BrokenGOList));
    EXPECT_TRUE(looping(broken));

    structureEvent(false, true, false, "team_rest");  // another task's event
    EXPECT_TRUE(anyActive(hype->BrokenGOList));
    EXPECT_TRUE(looping(broken));

    structureEvent(false, true, false, "team_marketing");
    // Hype drops the loop and the broken look as soon as the repair begins, not when it ends. The
    // training area differs in the second point, see the next test.
    EXPECT_FALSE(looping(broken));
    EXPECT_FALSE(anyActive(hype->BrokenGOList));
    EXPECT_TRUE(anyActive(hype->RepairGOList));
    // 15 frames leave the repair running and 2 more end it, so its length lies between 3.75 and
    // 4.25 seconds.
    seconds(3.75f);
    EXPECT_TRUE(anyActive(hype->RepairGOList));
    seconds(0.5f);
    EXPECT_FALSE(anyActive(hype->RepairGOList));

    structureEvent(false, false, true, "team_marketing");
    EXPECT_TRUE(anyActive(hype->UpgradeGOList));
    // The old model stays in place while the upgrade effect plays. It is still there after 9
    // frames and replaced after 11, which puts the swap between 2.25 and 2.75 seconds.
    seconds(2.25f);
    EXPECT_EQ(hype->structureInstance.get(), firstModel);
    seconds(0.5f);
    GameObject* upgraded = hype->structureInstance.get();
    ASSERT_NE(upgraded, nullptr);
    EXPECT_EQ(upgraded->name(), "House_Levels/hype_2(Clone)");
    EXPECT_EQ(upgraded->transform().parent(), &hype->structureAnchor->transform());
    // The group lists must now refer to the new model's children. An entry left over from the old
    // model would point at an object on its way out.
    EXPECT_FALSE(anyActive(hype->UpgradeGOList));
    EXPECT_FALSE(anyActive(hype->RepairGOList));
    EXPECT_FALSE(anyActive(hype->BrokenGOList));
    EXPECT_TRUE(anyActive(hype->WorkingGOList));
    EXPECT_TRUE(anyActive(hype->CosmeticOnExitGOList));  // the task is not running
    EXPECT_FALSE(anyActive(hype->CosmeticOnEnterGOList));
    auto* sparkles = upgraded->getComponentInChildren<engine::Animator>(true);
    ASSERT_NE(sparkles, nullptr);
    EXPECT_NEAR(sparkles->normalizedTime(), 0.58f, 1e-4f);
    // Destruction takes effect with the next frame, hence this extra one before the reference is
    // asked.
    engine::Runtime::get().frame();
    // Asked through a reference: the destroyed model's memory is gone.
    EXPECT_FALSE(firstModelKept);
}

TEST_F(TaskAreasTest, TheTrainingAreaPlacesAModelPerAnchorAndKeepsBrokenUntilTheRepairEnds) {
    auto* training = makeArea<house::CEOTaskGroup_Training>("Training", 3);
    EXPECT_EQ(training->structureInstances.size(), 3u);
    EXPECT_EQ(training->WorkingGOList.size(), 3u);
    // Both lists are checked, since a repeated Init that appended again would leave 6 entries
    // instead of 3.
    training->Init();  // a second set-up places nothing new
    EXPECT_EQ(training->structureInstances.size(), 3u);
    EXPECT_EQ(training->WorkingGOList.size(), 3u);

    structureEvent(true, false, false, "team_communication");
    structureEvent(false, true, false, "team_communication");
    // Broken and repair groups are active together here until the repair is over, whereas Hype
    // switches the broken group off at its start.
    EXPECT_TRUE(anyActive(training->BrokenGOList));
    EXPECT_TRUE(anyActive(training->RepairGOList));
    seconds(4.25f);
    EXPECT_FALSE(anyActive(training->BrokenGOList));
    EXPECT_FALSE(anyActive(training->RepairGOList));

    structureEvent(false, false, true, "team_communication");
    seconds(2.75f);
    // The upgrade replaces the three models and refills the group lists rather than adding to
    // them. The size is asserted first because the next line reads element 0.
    ASSERT_EQ(training->structureInstances.size(), 3u);
    EXPECT_EQ(training->structureInstances[0]->name(), "House_Levels/computers_2(Clone)");
    EXPECT_EQ(training->WorkingGOList.size(), 3u);
}

TEST_F(TaskAreasTest, TheBedroomStopsTheStationLoopOnAnyAreasEvent) {
    // Nothing is asked of the bedroom itself; it just has to be there to hear the events.
    auto* bedroom = makeArea<house::CEOTaskGroup_NightSleep>("Bedroom", 2);
    (void)bedroom;
    auto* hype = makeArea<house::CEOTaskGroup_Hype>("Hype");
    structureEvent(true, false, false, "team_marketing");
    const std::string broken = Players::marvek_audio_fx_players_station_broken().Path();
    ASSERT_TRUE(looping(broken));
    // No flag is set and the task belongs to neither of the two areas' checks below. Hype ignores
    // such an event, as the first test shows with team_rest, so it is the bedroom that ends the
    // loop. The loop is found by its clip and not by the area that started it, which is why one
    // area can silence another while Hype still looks broken.
    structureEvent(false, false, false, "team_rest");
    EXPECT_FALSE(looping(broken));
    EXPECT_TRUE(anyActive(hype->BrokenGOList));
}

TEST_F(TaskAreasTest, ClicksSelectThePresetAndRunTheStoryHooks) {
    startClub();
    auto* hype = makeArea<house::CEOTaskGroup_Hype>("Hype");
    auto* rest = makeArea<house::CEOTaskGroup_Rest>("Rest");
    EventRecorder<club::CEOHistoryActionEvent> objectives;

    hype->Click();
    EXPECT_EQ(view->menus.size(), 1u);
    // Capturing starts after the first click, so the message found below must come from the second
    // one.
    engine::LogCapture log;
    hype->Click();  // the same preset again: the click effects, then the timer's answer
    EXPECT_TRUE(log.contains("Es el mismo"));
    EXPECT_EQ(view->menus.size(), 2u);

    // 19 frames bring no objective and 21 do, so the hook fires between 4.75 and 5.25 seconds
    // after the clicks. Both clicks fall in the same frame, and the number of events is left open
    // here.
    seconds(4.75f);
    EXPECT_TRUE(objectives.events.empty());
    seconds(0.5f);
    ASSERT_FALSE(objectives.events.empty());
    EXPECT_EQ(objectives.events[0].objective, DB::CEOMissionObjective::EVENT_PRESSET_MARKETING);

    objectives.events.clear();
    rest->Click();
    // Rest has a shorter delay, between 3.75 and 4.25 seconds, and a single click gives exactly
    // one event.
    seconds(3.75f);
    EXPECT_TRUE(objectives.events.empty());
    seconds(0.5f);
    ASSERT_EQ(objectives.events.size(), 1u);
    EXPECT_EQ(objectives.events[0].objective, DB::CEOMissionObjective::EVENT_PRESSET_REST);
}

TEST_F(TaskAreasTest, SeatsAndStartPositionsWrapAsTheyShould) {
    // Init is skipped because seats are plain fields. Seat3 and Seat4 stay unset, so the indexes 2
    // and 3 are not asked for.
    auto* hype = GameObject::create("Hype")->addComponent<house::CEOTaskGroup_Hype>();
    GameObject* seats[5];
    for (int i = 0; i < 5; ++i)
        seats[i] = GameObject::create("Seat" + std::to_string(i + 1));
    hype->Seat1 = seats[0]->addComponent<house::TaskGroupteamAnchor_Hype>();
    hype->Seat2 = seats[1]->addComponent<house::TaskGroupteamAnchor_Hype>();
    hype->Seat5 = seats[4]->addComponent<house::TaskGroupteamAnchor_Hype>();
    // Index 5 wraps round to the first seat, but -1 also gives Seat1 and not Seat5: negative
    // indexes don't count from the end.
    for (int index : {0, 5, -1})
        EXPECT_EQ(hype->GetSeat(index), hype->Seat1.get()) << index;
    EXPECT_EQ(hype->GetSeat(1), hype->Seat2.get());
    EXPECT_EQ(hype->GetSeat(4), hype->Seat5.get());

    auto* dinner = GameObject::create("Dinner")->addComponent<house::CEOTaskGroup_NightEat>();
    engine::LogCapture log;
    EXPECT_EQ(dinner->GetStartPosition(3), nullptr);  // none, where a division by zero was
    EXPECT_TRUE(log.containsPart("no start positions"));
    for (int i = 0; i < 2; ++i)
        dinner->startPositions.emplace_back(
            GameObject::create("Start")->addComponent<house::TaskNightAnchor_Eat>());
    // Two positions are available, so 3 mod 2 = 1 picks the second.
    EXPECT_EQ(dinner->GetStartPosition(3), dinner->startPositions[1].get());
}

TEST_F(TaskAreasTest, TheStoryKeepsAnAreaLockedUntilItsBlockIsUnlocked) {
    using club::CEOTimerPresset;
    using club::CEOTimerTask;
    // A row in this table marks a block as unlocked. Just the followers' block is listed, so Hype
    // starts open and Rest starts locked.
    load(tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, {{"1", "HUD_FOLLOWERS"}}));
    auto* hype = makeArea<house::CEOTaskGroup_Hype>("Hype", 0, CEOTimerPresset::Hype);
    auto* rest = makeArea<house::CEOTaskGroup_Rest>("Rest", 0, CEOTimerPresset::Rest);
    // First value: the area can be clicked. Second value: its label is shown.
    auto state = [](house::CEOTaskGroup_Base* area) {
        auto* unlock = area->gameObject().getComponent<house::CEOTaskGroup_HistoryUnlock>();
        return std::make_pair(unlock->propCollider->enabled(), unlock->propCanvas->activeSelf());
    };
    // Marketing opens with the followers' block.
    EXPECT_EQ(state(hype), std::make_pair(true, true));
    EXPECT_EQ(state(rest), std::make_pair(false, false));

    // A blocked task loses its collider but keeps its label, unlike a locked area, which loses
    // both. The event with None lifts the block, yet must not open an area the story still locks.
    core::GameMode_EventManager::TriggerEvent(
        club::CEOHistoryBlockTasksEvent(CEOTimerTask::TeamHype));
    EXPECT_EQ(state(hype), std::make_pair(false, true));
    core::GameMode_EventManager::TriggerEvent(club::CEOHistoryBlockTasksEvent(CEOTimerTask::None));
    EXPECT_EQ(state(hype), std::make_pair(true, true));
    EXPECT_EQ(state(rest), std::make_pair(false, false));  // its block is still locked

    // The area follows at once, without a new Init or a frame in between.
    club::GameMode_CEOHistory::unlockHistoryBlock(DB::CEOHistoryBlock::HUD_PRESSET_REST);
    EXPECT_EQ(state(rest), std::make_pair(true, true));
}

TEST_F(TaskAreasTest, TheAnalysisGateFollowsTheRivalsInitiativeAndLeavesOutCanInteract) {
    struct Case {
        const char* name;
        bool scoutingUnlocked;  // before scouting opens the rival's initiative is always seen
        bool canInteract;
        bool clicks, interactable;
    };
    const Case cases[] = {
        {"initiative seen", false, true, true, true},
        {"initiative seen, not interactable", false, false, true, false},
        {"initiative hidden", true, true, false, false},
    };
    // Click depends on the initiative alone, while IsInteractable also needs canInteract. The
    // second case separates them: canInteract is false, the click still opens the menu, and
    // IsInteractable says no.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Menus and the selected preset must start empty for each case; otherwise the second one
        // would count two menus instead of one.
        freshCase();
        if (c.scoutingUnlocked)
            load(tableSection("Ceo_HistoryBlocks", {"id", "id_block"},
                              {{"1", "HUD_PRESSET_SCOUTING"}}));
        startClub();
        auto* analysis = makeArea<house::CEOTaskGroup_Iniciative>("Analysis");
        analysis->canInteract = c.canInteract;
        analysis->Click();
        EXPECT_EQ(view->menus.size(), c.clicks ? 1u : 0u);
        EXPECT_EQ(timer->getSelectedPressetTask() == club::CEOTimerTask::TeamIniciative, c.clicks);
        EXPECT_EQ(analysis->IsInteractable(), c.interactable);
    }
}
