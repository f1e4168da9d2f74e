/*
 * Exercises the props a story player can click: the floor, the bed and the computer. Each fixture
 * builds on the one that spawns an idle player, adds its own prop and then calls the prop's
 * methods directly, without simulating a pointer. Results are read from the player's state, the
 * prop's context menu, the scene hierarchy or the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/view/context_menu_builder.h"
#include "base/view/outline_object.h"
#include "club/house/game_mode_spawner_manager.h"
#include "club/house/social_npc_controller.h"
#include "core/localization/locale_manager.h"
#include "core/player/story_events.h"
#include "data/hub/dao.h"
#include "data/story/npc_relation.h"
#include "story/player/story_player_events.h"
#include "story/player/story_player_fixture.h"
#include "story/props/game_prop_bed.h"
#include "story/props/game_prop_computer.h"
#include "story/props/simple_story_props.h"
#include "story/props/story_prop_content.h"

namespace {

using engine::Vec3;
using view::ContextOptionType;

// A prop of kind `Prop` on an inactive object, woken once its parts are in place.
template <class Prop>
Prop* makeProp(const char* name, bool withMenu) {
    auto* object = engine::GameObject::create(name);
    object->setActive(false);
    if (withMenu) {
        auto* menu = object->addComponent<view::ContextMenuBuilder>();
        // The sleepover option is not in this starting list, so when a test finds it the bed has
        // added it.
        menu->optionTypeList = {ContextOptionType::SLEEP, ContextOptionType::RELAX};
    }
    auto* prop = object->addComponent<Prop>();
    object->setActive(true);
    return prop;
}

class StoryPropsTest : public StoryPlayerTest {
  protected:
    void SetUp() override {
        StoryPlayerTest::SetUp();
        spawnPlayer();
        // Without this the player would be in the idle state but still locked.
        enterIdleAnimation();
    }
};

TEST_F(StoryPropsTest, TheFloorWalksOnlyAnIdleOrWalkingPlayer) {
    auto* floor = makeProp<story::GamePropWalkable>("Floor", false);
    // Both positions get the same point, so the test does not depend on which of them Click reads.
    auto clickAt = [&](Vec3 point) {
        floor->lastClickPosition = point;
        floor->objPosition = point;
        floor->Click();
    };
    clickAt({3, 0.05f, 3});
    EXPECT_EQ(state(), "Move");
    clickAt({-2, 0.05f, 4});
    EXPECT_EQ(state(), "Move");
    EXPECT_FLOAT_EQ(locomotion().destinationPosition.x, -2) << "a click while walking redirects";

    auto* npc = engine::GameObject::create("Talker");
    npc->transform().localPosition = {1, 0.05f, -3};
    give(std::make_shared<story::ClickedNPCTalkEvent>(&npc->transform()));
    ASSERT_EQ(state(), "TalkNPC");
    clickAt({5, 0.05f, 5});
    EXPECT_EQ(state(), "TalkNPC") << "a floor click while talking does nothing";
    // 1 is the talker's x. The destination was -2 after the second floor click, the talk changed
    // it to 1, and the ignored click did not make it 5.
    EXPECT_FLOAT_EQ(locomotion().destinationPosition.x, 1);
}

// The bed's sleepover option depends on two sources that the tests vary separately: the stored
// relation rows and the spawner's lists of who is present or was brought along. The menu is
// brought up to date by ShowContextual, so each change is followed by another call before anything
// is checked.
class StoryBedTest : public StoryPropsTest {
  protected:
    void SetUp() override {
        StoryPropsTest::SetUp();
        spawner =
            engine::GameObject::create("Spawner")->addComponent<house::GameMode_SpawnerManager>();
        bed = makeProp<story::GamePropBed>("Bed", true);
    }

    // `block` is a moment on the ScheduleManager clock, not a duration: a value later than
    // CurrentTime() disables the option, an earlier one leaves it free.
    DB::CNPC_RelationPtr relation(int id, const char* romance, float block) {
        auto row = std::make_shared<DB::CNPC_Relation>();
        row->id = id;
        row->Romance = DB::DbString(romance);
        row->SleepTogether_TimeBlock = block;
        DB::DAO::NPC_Relation->store(row, false);
        return row;
    }

    // A character of that id standing in the scene.
    void arrive(int id) {
        auto* object = engine::GameObject::create("Visitor");
        // The visitor is never activated. It only has to be listed by the spawner with its id, so
        // its controller need not run.
        object->setActive(false);
        auto* npc = object->addComponent<house::SocialNPCController>();
        npc->idNPC = id;
        spawner->spawnedNPCs.emplace_back(npc);
    }

    view::ContextMenuBuilder& menu() { return *bed->GetContextMenuBuilder(); }
    bool offered() { return menu().HasOption(ContextOptionType::ROMANCE_SLEEPTOGETHER); }
    bool disabled() { return menu().IsDisabled(ContextOptionType::ROMANCE_SLEEPTOGETHER); }
    std::string info() {
        for (int i = 0; i < menu().OptionCount(); ++i)
            if (menu().optionTypeList[i] == ContextOptionType::ROMANCE_SLEEPTOGETHER)
                return menu().InfoAt(i);
        return "<none>";
    }

    house::GameMode_SpawnerManager* spawner = nullptr;
    story::GamePropBed* bed = nullptr;
};

TEST_F(StoryBedTest, TheLoverSleepsOverOnlyWhenHomeAndFree) {
    const float now = core::ScheduleManager::CurrentTime();
    relation(7, "Novios", now + 0.5f);
    bed->ShowContextual();
    EXPECT_FALSE(offered()) << "the lover is away";
    EXPECT_FALSE(menu().IsDisabled(ContextOptionType::SLEEP));

    arrive(7);
    bed->ShowContextual();
    ASSERT_TRUE(offered());
    EXPECT_TRUE(disabled()) << "the time block lasts";
    // No frame runs in this test, so the clock still stands at `now` and the time left is the 0.5
    // given to the row.
    EXPECT_EQ(info(), core::LocaleManager::formatTimeLeft(0.5f, true));
    EXPECT_FALSE(info().empty());

    // The stored row itself is changed, so the next ShowContextual sees a block that ended one
    // unit ago.
    DB::DAO::NPC_Relation->getByid(7)->SleepTogether_TimeBlock = now - 1;
    bed->ShowContextual();
    EXPECT_TRUE(offered());
    EXPECT_FALSE(disabled());
}

TEST_F(StoryBedTest, ADateBroughtHomeSleepsOverAloneOnly) {
    const float now = core::ScheduleManager::CurrentTime();
    relation(3, "Conocido", now);
    relation(4, "Enrollados", now - 1);
    // Nobody is put in spawnedNPCs here: being brought along is enough for character 4, whose
    // relation is "Enrollados".
    spawner->NPCSpawnedByMe = {4};
    bed->ShowContextual();
    EXPECT_TRUE(offered());
    EXPECT_FALSE(disabled());

    spawner->NPCSpawnedByMe = {3, 4};
    bed->ShowContextual();
    EXPECT_TRUE(offered());
    EXPECT_TRUE(disabled()) << "two characters brought along";

    // Alone this time, but the relation is "Conocido", so the option is missing altogether and not
    // just disabled.
    spawner->NPCSpawnedByMe = {3};
    bed->ShowContextual();
    EXPECT_FALSE(offered());
}

class StoryComputerTest : public StoryPropsTest {
  protected:
    void SetUp() override {
        StoryPropsTest::SetUp();
        story::registerStoryPropContent(rt());
        auto* object = engine::GameObject::create("Computer");
        object->setActive(false);
        computer = object->addComponent<story::GamePropComputer>();
        // The list holds the addresses of the computer's own fields, so the loop can fill them in.
        // They are set before the object wakes and before Init(). Every anchor has the same name,
        // which is why the tests compare pointers.
        for (engine::Ref<engine::GameObject>* anchor :
             {&computer->anchorCase, &computer->anchorChair, &computer->anchorDesk,
              &computer->anchorHeadphone, &computer->anchorKeyboard, &computer->anchorMonitor,
              &computer->anchorMouse, &computer->anchorMouseMat, &computer->anchorMicrophone,
              &computer->anchorWebcam, &computer->anchorMonitorAux}) {
            auto* part = engine::GameObject::create("Anchor");
            part->transform().setParent(&object->transform(), false);
            *anchor = part;
        }
        object->setActive(true);
        computer->Init();
    }

    story::GamePropComputer* computer = nullptr;
};

TEST_F(StoryComputerTest, PartsMountOnTheirAnchorByExactName) {
    for (const story::HardwarePartTemplate& offer : story::basicHardwareParts()) {
        SCOPED_TRACE(offer.id);
        engine::GameObject* part = computer->InstantiatePartByData(offer.type, offer.id);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->name(), std::string("Prop_") + offer.id);
        computer->AnchorPartDirect(&part->transform(), offer.type);
        EXPECT_EQ(part->transform().parent(), &computer->GetParentAnchor(offer.type)->transform());
    }
    EXPECT_EQ(computer->InstantiatePartByData("Case", "no_such_part"), nullptr);
    // An unknown type does not give null: the lookup falls back to the case anchor, unlike
    // InstantiatePartByData, which returns null for an unknown id.
    EXPECT_EQ(computer->GetParentAnchor("monitor"), computer->anchorCase.get())
        << "a name differing in case mounts on the case";
    // A second part replaces the first.
    engine::GameObject* second = computer->InstantiatePartByData("Mouse", "mouse_basic");
    computer->AnchorPartDirect(&second->transform(), "Mouse");
    // The children are counted after a frame, which leaves time for the replaced part to go.
    rt().frame();
    EXPECT_EQ(computer->anchorMouse->transform().childCount(), 1u);
}

TEST_F(StoryComputerTest, TheStickMovesTheSelectionAtMostEveryThreeTenths) {
    computer->InitiateChangeWardwareState();
    struct Push {
        float axis;
        double at;
        const char* selected;
    };
    // The time is passed in, so nothing has to wait. The wait runs from the last move, not from
    // the last push: the move at 1.0 blocks the pushes at 1.2 and 1.3, yet 1.31 succeeds although
    // a refused push came just before. The weak push at 1.0 starts no wait either, since the next
    // one at the same time moves. The strength of a push does not matter beyond the threshold: 0.3
    // and 0.9 both go one step.
    const std::vector<Push> pushes = {
        {0.25f, 1.0, nullptr},  // a deflection of 0.25 never moves it
        {0.3f, 1.0, "Case"},    // from no selection the walk starts at the case
        {0.9f, 1.2, "Case"},    // too soon
        {0.9f, 1.3, "Case"},    // not more than 0.3 s yet
        {0.9f, 1.31, "HeadPhone"},    {-0.9f, 1.7, "Case"},
        {-0.9f, 2.1, "Chair"},        {-0.9f, 2.5, "Microphones"},  // the walk wraps round
        {-0.25f, 3.0, "Microphones"},
    };
    for (const Push& push : pushes) {
        SCOPED_TRACE(push.at);
        computer->StepHardwareSelection(push.axis, push.at);
        engine::GameObject* selected = computer->currentHardwareSelected.get();
        if (!push.selected)
            EXPECT_EQ(selected, nullptr);
        else
            EXPECT_EQ(selected, computer->GetParentAnchor(push.selected));
    }
    computer->CloseChangeWardwareState();
    EXPECT_EQ(computer->currentHardwareSelected.get(), nullptr);
    EXPECT_FALSE(computer->_HardwareChangeActive);
}

TEST_F(StoryComputerTest, ThePartMenuAsksThePlayerForThatPart) {
    engine::LogCapture log;
    computer->OpenPartMenu(computer->anchorWebcam.get());
    computer->OpenPartMenu(computer->anchorKeyboard.get());
    computer->OpenPartMenu(&computer->gameObject());
    // The requests are counted by the line the player logs for each event it receives. The text is
    // compared whole, so rewording that log message breaks this count.
    int asked = 0;
    for (const auto& line : log.lines())
        if (line.text == "player controller received event: ClickedChangeHardwareEvent") ++asked;
    EXPECT_EQ(asked, 2) << "the computer itself is no part";
}

TEST_F(StoryComputerTest, AGlideEndsCloseToThePlacement) {
    engine::GameObject* part = computer->InstantiatePartByData("Case", "case_basic");
    // About 2.24 units from the anchor once mounted. The glide has 60 frames, one second, to close
    // that to under 0.02; it need not reach zero exactly.
    part->transform().localPosition = {2, 1, 0};
    computer->startRoutine(computer->AtachAndMagnetPart(&part->transform(), "Case"));
    rt().runFrames(60);
    EXPECT_EQ(part->transform().parent(), &computer->anchorCase->transform());
    EXPECT_LT(part->transform().localPosition.magnitude(), 0.02f);
}

}  // namespace
