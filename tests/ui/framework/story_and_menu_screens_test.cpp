/*
 * Checks the manager's story and menu handling: requests for screens without an asset, the context
 * menu, the hero chooser, the dialogue parts and the PC usage choice. Most tests open a screen
 * through core::screens() or call the manager directly, then read its state and the scene. The
 * dialogue tests put their own objects into the manager's public members, because no real dialogue
 * screen is loaded for them. Event counters are local objects, so they are taken off the bus
 * before their test ends.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/events/event_manager.h"
#include "base/story/story_types.h"
#include "base/view/context_menu_builder.h"
#include "core/events/screen_events.h"
#include "core/player/player_controller_base.h"
#include "core/scene/world_info_game_mode.h"
#include "core/screens/house_requests.h"
#include "core/screens/match_requests.h"
#include "core/screens/screen_service.h"
#include "core/screens/story_requests.h"
#include "data/catalogs/gamer_data.h"
#include "screen_fixture.h"
#include "support/keeping_player.h"
#include "ui/club/match/select/heroes_select.h"
#include "ui/story/ui_dialogue.h"

using core::GameMode_EventManager;

namespace {

class StoryAndMenuScreensTest : public ScreenTest {
  protected:
    // The two lists run in parallel: disabled[i] is the flag of options[i], so callers pass them
    // with equal length.
    static view::ContextMenuBuilder* newBuilder(std::vector<view::ContextOptionType> options,
                                                std::vector<bool> disabled) {
        auto* builder =
            engine::GameObject::create("Prop")->addComponent<view::ContextMenuBuilder>();
        builder->optionTypeList = std::move(options);
        builder->optionTypeListDisabled = std::move(disabled);
        return builder;
    }
    void showMenu(view::ContextMenuBuilder& builder, int idNPC) {
        core::screens().open(core::ContextMenuRequest{
            &builder, &builder.gameObject().transform(), {960, 540, 0}, idNPC});
    }
};

// A shortcut to a type without an asset opens nothing and hands nothing over.
TEST_F(StoryAndMenuScreensTest, EachShortcutWithoutItsScreenOpensNothing) {
    struct Case {
        ui::GUIType type;
        std::function<void()> show;
    };
    const std::vector<Case> cases{
        {ui::GUIType::ALERT_CHALLENGE,
         [&] {
             core::screens().open(core::ChallengeMetRequest{"_ui_challenge", 30});
         }},
        {ui::GUIType::STATS_EMPTY,
         [&] {
             // The callback must not run when the screen cannot open; FAIL() marks the test as
             // failed if it does.
             core::screens().open(core::EmptyStatRequest{core::PawnStats::Energy, [] { FAIL(); }});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(enumName(c.type));
        // Each case gets its own capture, so a message from one case cannot be counted against the
        // next.
        engine::LogCapture log;
        c.show();
        EXPECT_FALSE(log.containsPart("NOT BUILT"));
        EXPECT_FALSE(manager->IsScreenOpen(c.type));
        EXPECT_EQ(objectsNamed("GUI_Canvas_" + enumName(c.type)), 0);
    }
    // The menu is the context menu's own; the scene blocks nothing, so it keeps its option.
    view::ContextMenuBuilder* builder = newBuilder({view::ContextOptionType::CEO_PLAY}, {false});
    engine::LogCapture log;
    showMenu(*builder, 17);
    EXPECT_TRUE(manager->IsScreenOpen(ui::GUIType::CONTEXTUAL));
    EXPECT_FALSE(log.containsPart("NOT BUILT"));
    EXPECT_EQ(builder->OptionCount(), 1);
}

TEST_F(StoryAndMenuScreensTest, TheHeroChooserOpensWithItsGamerAndPosition) {
    auto gamer = std::make_shared<DB::CGamer_Data_Ceo>();
    gamer->id = 7;
    core::screens().open(core::HeroSelectRequest{gamer, DB::CEOPosition::Mid,
                                                 [](const DB::CCeo_List_HeroesPtr&) {}});
    // A fatal check, since the lines below fetch the screen and read its fields.
    ASSERT_TRUE(manager->IsScreenOpen(ui::GUIType::CEO_HERO_SELECT));
    auto* chooser = dynamic_cast<ui::UICEOHeroesSelect*>(
        screenOf(manager->GetGUI(ui::GUIType::CEO_HERO_SELECT, "")));
    ASSERT_NE(chooser, nullptr);
    // Compares the pointers, so the chooser has to hold the very gamer it was handed and not a
    // copy with the same id.
    EXPECT_EQ(chooser->gamerDataCeo, gamer);
    EXPECT_EQ(chooser->showPositions, DB::CEOPosition::Mid);
}

// The builder starts with the id 5. Requests with 0 and -1 leave it alone, and 17 replaces it; the
// menu opens in all three cases.
TEST_F(StoryAndMenuScreensTest, TheMenuTakesTheCharacterIdOnlyWhenAboveZero) {
    struct Case {
        int idNPC;
        int expected;
    };
    for (const Case& c : {Case{0, 5}, Case{-1, 5}, Case{17, 17}}) {
        SCOPED_TRACE(c.idNPC);
        view::ContextMenuBuilder* builder = newBuilder({}, {});
        builder->idNpc = 5;
        showMenu(*builder, c.idNPC);
        EXPECT_EQ(builder->idNpc, c.expected);
        EXPECT_TRUE(manager->IsScreenOpen(ui::GUIType::CONTEXTUAL));
        // Closed again so that the next round's open check cannot pass on this round's menu.
        manager->DisableGUI(ui::GUIType::CONTEXTUAL);
    }
}

// Removing an option has to remove its flag at the same index. CEO_PLAY goes with its false,
// leaving CEO_SLEEP with true and CEO_RELAX with false; if the flags stayed behind, CEO_SLEEP
// would wrongly become enabled.
TEST_F(StoryAndMenuScreensTest, TheSceneBlockedOptionsLeaveTheMenuWithTheirFlags) {
    using O = view::ContextOptionType;
    view::ContextMenuBuilder* blockedMenu =
        newBuilder({O::CEO_PLAY, O::CEO_SLEEP, O::CEO_RELAX}, {false, true, false});
    core::World_Info_GameMode* world = core::GM::Get()->worldInfoParent;
    ASSERT_NE(world, nullptr);
    auto* blocker = engine::GameObject::create("Blocker")
                        ->addComponent<core::World_Info_ContextualMenuBlocker>();
    // The blocker hangs under the mode's world info object and is filled before the menu opens, as
    // opening is when the builder's lists are cut down.
    blocker->transform().setParent(&world->transform());
    // TALK is blocked but not in this menu, which must do no harm.
    blocker->blockedOptions = {O::CEO_PLAY, O::TALK};
    showMenu(*blockedMenu, -1);
    EXPECT_EQ(blockedMenu->optionTypeList, (std::vector<O>{O::CEO_SLEEP, O::CEO_RELAX}));
    EXPECT_EQ(blockedMenu->optionTypeListDisabled, (std::vector<bool>{true, false}));
}

// This type is not a screen of its own: showing and disabling it only switch the nextButton object
// of the dialogue held in m_DialogueNPC. Without a held dialogue both calls do nothing.
TEST_F(StoryAndMenuScreensTest, TheNextButtonFollowsTheHeldDialogue) {
    int disabledEvents = 0;
    // The bus calls hit on this local object, so the listener has to be removed before the object
    // goes out of scope, with the same object and method as were added.
    struct Counter {
        int* hits;
        void hit(core::DisableScreenEvent&) { ++*hits; }
    } counter{&disabledEvents};
    GameMode_EventManager::AddListener<core::DisableScreenEvent>(&counter, &Counter::hit);

    // None held: nothing happens.
    manager->ShowGUI(ui::GUIType::CONVERSATION_NEXT_BUTTON);
    manager->DisableGUI(ui::GUIType::CONVERSATION_NEXT_BUTTON);

    auto* dialogue = engine::GameObject::create("Dialogue")->addComponent<ui::UIDialogueNPC>();
    engine::GameObject* next = engine::GameObject::create("Next");
    next->transform().setParent(&dialogue->transform());
    // Starts switched off, so that the show call has something to change.
    next->setActive(false);
    dialogue->nextButton = engine::Ref<engine::GameObject>(next);
    manager->m_DialogueNPC = engine::Ref<ui::DialogueScreen>(dialogue);

    manager->ShowGUI(ui::GUIType::CONVERSATION_NEXT_BUTTON);
    EXPECT_TRUE(next->activeSelf());
    manager->DisableGUI(ui::GUIType::CONVERSATION_NEXT_BUTTON);
    EXPECT_FALSE(next->activeSelf());
    // Neither disable call, with or without a held dialogue, may announce a disabled screen, since
    // none was open.
    EXPECT_EQ(disabledEvents, 0);
    EXPECT_FALSE(manager->IsGUILoaded(ui::GUIType::CONVERSATION_NEXT_BUTTON));
    GameMode_EventManager::RemoveListener<core::DisableScreenEvent>(&counter, &Counter::hit);
}

// Asking for the talk screen empties both line lists and sends the spawned event even though no
// screen results, so a listener cannot take the event as proof that m_DialogueNPC is set.
TEST_F(StoryAndMenuScreensTest, TalkingRenewsTheDialogueListsAndSaysSoWithoutAScreen) {
    int spawned = 0;
    struct Counter {
        int* hits;
        void hit(core::TalkGUISpawnedEvent&) { ++*hits; }
    } counter{&spawned};
    GameMode_EventManager::AddListener<core::TalkGUISpawnedEvent>(&counter, &Counter::hit);
    auto* line = engine::GameObject::create("Line")->addComponent<ui::UIDialogueBox>();
    // One line in each list is enough to show that both are emptied.
    manager->m_DialogueLeftList.emplace_back(line);
    manager->m_DialogueRightList.emplace_back(line);

    manager->ShowGUI(ui::GUIType::TALK_NPC);
    EXPECT_EQ(spawned, 1);
    EXPECT_TRUE(manager->m_DialogueLeftList.empty());
    EXPECT_TRUE(manager->m_DialogueRightList.empty());
    // The type has no asset: no dialogue screen is held.
    EXPECT_EQ(manager->m_DialogueNPC.get(), nullptr);
    EXPECT_FALSE(manager->IsGUILoaded(ui::GUIType::TALK_NPC));
    GameMode_EventManager::RemoveListener<core::TalkGUISpawnedEvent>(&counter, &Counter::hit);
}

// The answer list is optional: with none set the call does nothing and creates none. With one set,
// the answers' objects are destroyed but the entries stay, so later readers have to expect dead
// references.
TEST_F(StoryAndMenuScreensTest, DisablingAnswersDestroysThoseLeftAndKeepsTheList) {
    manager->DisableAnswers();  // no list: nothing
    EXPECT_FALSE(manager->m_dialogueAnswerList.has_value());

    std::vector<engine::Ref<engine::Component>> answers;
    for (const char* name : {"Answer_A", "Answer_B", "Answer_C"})
        answers.emplace_back(
            engine::GameObject::create(name)->addComponent<ui::UIDialogueAnswer>());
    // The middle answer is destroyed beforehand, so DisableAnswers meets a dead reference and
    // still has to reach the one after it.
    engine::destroy(&answers[1]->gameObject());
    engine::Runtime::get().frame();
    ASSERT_EQ(answers[1].get(), nullptr);
    manager->m_dialogueAnswerList = answers;

    manager->DisableAnswers();
    // Destruction takes effect with the next frame, so the objects are counted after it.
    engine::Runtime::get().frame();
    for (const char* name : {"Answer_A", "Answer_B", "Answer_C"})
        EXPECT_EQ(objectsNamed(name), 0) << name;
    ASSERT_TRUE(manager->m_dialogueAnswerList.has_value());
    // All three entries are still there, though none refers to a living object any more.
    EXPECT_EQ(manager->m_dialogueAnswerList->size(), 3u);
}

// Uses no fixture and builds its own mode and manager, because it has to start without a player.
TEST(ScreenManagerPCUsageTest, TheChoiceReachesThePlayerController) {
    auto* mode = engine::GameObject::create("GameMode")->addComponent<PlayerMode>();
    mode->startRoutine(mode->Init(nullptr));
    auto* manager = engine::GameObject::create("GUI")->addComponent<ui::GameMode_GUIManager>();
    manager->PCUsageChangeClicked(core::PCUsageType::VIDREL);  // no player yet: nothing

    auto* player = engine::GameObject::create("Player")->addComponent<KeepingPlayer>();
    mode->setPlayer(player);
    manager->PCUsageChangeClicked(core::PCUsageType::SHOP_PC);
    // Exactly one event also shows that the choice made before there was a player was dropped and
    // not delivered late.
    ASSERT_EQ(player->events.size(), 1u);
    auto* choice = dynamic_cast<core::ClickedChangePCUsageEvent*>(player->events[0].get());
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->pcUsageType, core::PCUsageType::SHOP_PC);
}

}  // namespace
