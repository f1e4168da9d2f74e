/*
 * Drives the screen manager through the life of a screen: fetched onto a canvas, shown, raised
 * above others, closed and reported to listeners. Most tests run in the full game mode of the
 * fixture and compare the manager's answers with the events and log lines a call causes. Fetching
 * and showing are distinct steps, and many checks rest on that difference. Listeners are
 * registered with a global event manager, so the tests that add one remove it again before they
 * end.
 */
#include <set>

#include "base/club/ceo_events.h"
#include "core/events/screen_events.h"
#include "core/ports/core_ports.h"
#include "core/screens/screen_service.h"
#include "core/state/state_events.h"
#include "screen_fixture.h"
#include "ui/framework/screen_registry.h"

using club::CEOScreenOpenedCheckTutorial;
using core::DisableScreenEvent;
using core::GameMode_EventManager;
using core::ShowScreenEvent;
using core::StateLockedEvent;
using core::UnlockCameraEvent;

namespace {

// Writes each step of the open sequence to the log, where the analytics and sound lines go.
class JournalScreen : public ui::UIScreenBase {
  public:
    void FillData() override { engine::Log::info("step fill"); }
    void ShowData() override { engine::Log::info("step show"); }
    void AnimationIn() override {
        // The flag is read before the base call, so the line shows the state in which the screen
        // enters its animation.
        engine::Log::info(std::string("step in-animation, active before: ") +
                          (gameObject().activeSelf() ? "yes" : "no"));
        ui::UIScreenBase::AnimationIn();
    }
    void AfterOpen() override { engine::Log::info("step after-open"); }
};

// The handlers are plain functions, so the same pointer serves to add and to remove them.
void onShown(ShowScreenEvent& e) {
    engine::Log::info("step ShowScreenEvent " + enumName(e.guiType));
}
void onTutorialCheck(CEOScreenOpenedCheckTutorial& e) {
    engine::Log::info("step CEOScreenOpenedCheckTutorial " + enumName(e.guiType));
}

// Kept at namespace scope because onDisabled has no object to store into. The fixture below
// empties it after each test.
std::vector<ui::GUIType> disabled;
// Starts as true so that a false afterwards proves that the handler ran and found the screen gone.
bool disabledWasOpen = true;
void onDisabled(DisableScreenEvent& e) {
    disabled.push_back(e.guiType);
    // The manager is asked during the event, which shows whether the screen was removed before or
    // after its listeners were told.
    disabledWasOpen = ui::UI::Get()->IsGUILoaded(e.guiType);
}

// Reduces a captured log to the steps of opening, in order. Lines with the "step " prefix lose
// those five characters, so "step fill" becomes "fill". Analytics lines are cut from "Open Gui:"
// on because other text may come before it, and a sound line is shortened to one word. Lines of
// other kinds are dropped, so unrelated logging does not disturb the comparison.
std::vector<std::string> steps(const engine::LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& line : log.lines()) {
        const std::string& t = line.text;
        if (t.rfind("step ", 0) == 0)
            out.push_back(t.substr(5));
        else if (t.find("Open Gui:") != std::string::npos)
            out.push_back("analytics " + t.substr(t.find("Open Gui:")));
        else if (t.rfind("Sound 2D", 0) == 0)
            out.push_back("sound");
    }
    return out;
}

}  // namespace

TEST(ScreenRegistryTest, CountsTypesWithAndWithoutAssetsAndTheUnregistered) {
    int withAsset = 0, without = 0;
    std::set<std::string> assets;
    for (const auto& entry : ui::ScreenRegistry::all()) {
        if (entry.assetPath) {
            ++withAsset;
            assets.insert(entry.assetPath);
        } else {
            ++without;
        }
    }
    // Every screen type falls in one of three groups: 105 with an asset, 131 without and 6
    // unregistered, 242 in all. A new type or entry changes these numbers, and they have to be
    // updated together with the list of unregistered types below.
    EXPECT_EQ(withAsset, 105);
    EXPECT_EQ(without, 131);
    // The set is as large as the count, so no two types share an asset path.
    EXPECT_EQ(assets.size(), 105u);
    EXPECT_EQ(static_cast<int>(enumCount<ui::GUIType>()) - withAsset - without, 6);
    auto registry = ui::ScreenRegistry::build();
    // Each type has one entry: a second one for a type would hide it.
    EXPECT_EQ(registry.size(), ui::ScreenRegistry::all().size());
    for (ui::GUIType unregistered :
         {ui::GUIType::NONE, ui::GUIType::HUD_EP1, ui::GUIType::CONVERSATION_NEXT_BUTTON,
          ui::GUIType::MONITOR_VIDREL_MESSAGES, ui::GUIType::CEO_TACTICS,
          ui::GUIType::MONITOR_MOC_UNRANKED})
        EXPECT_EQ(registry.count(unregistered), 0u) << enumName(unregistered);
    // The mood pop-up has its own asset beside the gamer card's.
    EXPECT_NE(registry.at(ui::GUIType::CEO_PLAYER_INFO),
              registry.at(ui::GUIType::CEO_HUD_GAMER_INFO));
    for (const auto& [type, handle] : registry) {
        // Types registered without an asset have an empty handle, so there is no kind to check.
        if (handle) {
            EXPECT_EQ(handle->Kind(), engine::AssetKind::Template) << enumName(type);
        }
    }
    EXPECT_EQ(enumName(ui::GUIType::CHEATS_CEO_MOBILE), "CHEATS_CEO_MOBILE");
    // A string of digits is not taken as an enum value: names are parsed, not numbers.
    EXPECT_FALSE(parseEnum<ui::GUIType>("233"));
}

class ScreenManagerTest : public ScreenTest {
  protected:
    void TearDown() override { disabled.clear(); }
};

TEST_F(ScreenManagerTest, EveryScreenAssetLoadsOntoItsOwnNamedCanvas) {
    for (const auto& entry : ui::ScreenRegistry::all()) {
        // Stackable screens are left out because their copies are fetched with an id of their own.
        if (!entry.assetPath || manager->IsStackableGUI(entry.type)) continue;
        ui::CanvasLoader* canvas = manager->GetGUI(entry.type);
        ASSERT_NE(canvas, nullptr) << entry.assetPath;
        EXPECT_EQ(canvas->gameObject().name(), "GUI_Canvas_" + enumName(entry.type));
        ui::UIScreenBase* screen = screenOf(canvas);
        ASSERT_NE(screen, nullptr) << entry.assetPath;
        EXPECT_EQ(screen->guiType, entry.type);
        // Fetching loads the screen but does not open it.
        EXPECT_FALSE(screen->IsOpen());
        EXPECT_TRUE(screen->transform().isChildOf(canvas->transform()));
        // The canvas takes its sorting layer from the screen it carries.
        EXPECT_EQ(canvas->canvas->sortingLayerID(), screen->sortingLayer.Id());
        // Each screen is closed before the next is fetched, so they do not pile up over the whole
        // registry.
        manager->DisableGUI(entry.type);
    }
}

TEST_F(ScreenManagerTest, ShowingTheHudTwiceLoadsOneCanvasAndOpensOnce) {
    int shown = 0;
    // The counter lives on the stack of this test, so its listener has to be removed before the
    // test returns.
    struct Counter {
        int* count;
        void hit(ShowScreenEvent&) { ++*count; }
    } counter{&shown};
    GameMode_EventManager::AddListener<ShowScreenEvent>(&counter, &Counter::hit);
    manager->ShowGUI(ui::GUIType::HUD_CEO);
    manager->ShowGUI(ui::GUIType::HUD_CEO);
    GameMode_EventManager::RemoveListener<ShowScreenEvent>(&counter, &Counter::hit);
    EXPECT_EQ(objectsNamed("GUI_Canvas_HUD_CEO"), 1);
    // The second call finds the screen open and sends no second event.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(manager->LoadedScreensOrder(), std::vector<ui::GUIType>{ui::GUIType::HUD_CEO});
    EXPECT_TRUE(manager->IsScreenOpen(ui::GUIType::HUD_CEO));
    // The core's screen port has to agree with the manager, since code outside the UI asks through
    // it.
    EXPECT_TRUE(core::screens().isOpen(ui::GUIType::HUD_CEO));
}

TEST_F(ScreenManagerTest, OpeningRunsItsStepsInOrderAndChecksTheTutorialAtTheFrameEnd) {
    // Registers a journal screen under the HUD's prefab name, so showing the HUD loads it in place
    // of the real layout. The sound flag is set because the sound step is part of the order being
    // checked.
    engine::Runtime::get().registerPrefab("GUI_CEO_HUD", [](engine::GameObject& o) {
        auto* screen = o.addComponent<JournalScreen>();
        screen->hasOnOpenSound = true;
    });
    GameMode_EventManager::AddListener<ShowScreenEvent>(&onShown);
    GameMode_EventManager::AddListener<CEOScreenOpenedCheckTutorial>(&onTutorialCheck);
    engine::LogCapture log;
    manager->ShowGUI(ui::GUIType::HUD_CEO);
    // This marker separates what ShowGUI does within the call from what waits for the frame. The
    // tutorial check comes after it, so it is deferred, while every other step is already done
    // when ShowGUI returns.
    engine::Log::info("step frame ends");
    engine::Runtime::get().frame();
    EXPECT_EQ(steps(log), (std::vector<std::string>{
                              "fill", "show", "in-animation, active before: no",
                              "ShowScreenEvent HUD_CEO", "analytics Open Gui:HUD_CEO", "sound",
                              "after-open", "frame ends", "CEOScreenOpenedCheckTutorial HUD_CEO"}));
    GameMode_EventManager::RemoveListener<ShowScreenEvent>(&onShown);
    GameMode_EventManager::RemoveListener<CEOScreenOpenedCheckTutorial>(&onTutorialCheck);
}

TEST_F(ScreenManagerTest, StackedGamerCopiesRiseAboveEachOtherAndTheCounterResetsWhenAllClose) {
    // Fetches the copy belonging to a gamer and shows it. The id is built from the type and the
    // gamer, so 7 gives "CEO_PLAYER_INFO__7", and the same id leads back to the same copy. The id
    // is set on the screen before it is shown.
    auto showGamer = [&](int id) {
        std::string stackId = ui::GameMode_GUIManager::GetStackableScreenId(
            ui::GUIType::CEO_PLAYER_INFO, std::to_string(id));
        ui::CanvasLoader* copy = manager->GetGUI(ui::GUIType::CEO_PLAYER_INFO, stackId);
        static_cast<ui::UIStackableScreenBase*>(screenOf(copy))->SetStackableID(stackId);
        manager->ShowStackableGUI(copy);
        return copy;
    };
    ui::CanvasLoader* seven = showGamer(7);
    ui::CanvasLoader* nine = showGamer(9);
    EXPECT_NE(seven, nine);
    // The counter rests at 100 and goes up by one with each show. The first copy adds 101 to its
    // own order of 1 and gets 102, and the second adds 102 and gets 103.
    EXPECT_EQ(orderOf(seven), 102);
    EXPECT_EQ(orderOf(nine), 103);
    EXPECT_EQ(manager->StackableGUICount(), 102);
    EXPECT_FALSE(manager->IsGUILoaded(ui::GUIType::CEO_PLAYER_INFO));  // copies are not seen
    EXPECT_EQ(static_cast<ui::UIStackableScreenBase*>(screenOf(seven))->StackableID(),
              "CEO_PLAYER_INFO__7");

    // Showing gamer 7 again reopens its copy and raises it by the new counter value.
    EXPECT_EQ(showGamer(7), seven);
    // The counter value is added to the order the copy already has, not to its first one: 102 +
    // 103 = 205. That puts it above the other copy at 103.
    EXPECT_EQ(orderOf(seven), 102 + 103);
    EXPECT_EQ(manager->StackableGUICount(), 103);

    screenOf(nine)->CloseScreen();
    // Closing one copy takes the counter down by one, from 103 to 102.
    EXPECT_EQ(manager->StackableGUICount(), 102);
    EXPECT_EQ(manager->StackableOpenGUIs().size(), 1u);
    screenOf(seven)->CloseScreen();
    // Three shows were made but only two copies closed, so counting down alone would end at 101.
    // Closing the last open copy puts the counter back to 100.
    EXPECT_EQ(manager->StackableGUICount(), 100);

    // Copies without an id: each show makes a new one.
    manager->ShowGUI(ui::GUIType::CEO_PLAYER_INFO);
    manager->ShowGUI(ui::GUIType::CEO_PLAYER_INFO);
    EXPECT_EQ(manager->StackableOpenGUIs().size(), 2u);
    // Two new copies on a counter that was reset: 100 + 2.
    EXPECT_EQ(manager->StackableGUICount(), 102);
}

TEST_F(ScreenManagerTest, AScreenOnlyFetchedIsLoadedButNotOpen) {
    ui::CanvasLoader* canvas = manager->GetGUI(ui::GUIType::CEO_CALENDAR);
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(manager->IsGUILoaded(ui::GUIType::CEO_CALENDAR));
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CEO_CALENDAR));
    manager->ShowGUI(ui::GUIType::CEO_CALENDAR);
    EXPECT_TRUE(manager->IsScreenOpen(ui::GUIType::CEO_CALENDAR));
    // Showing reuses the canvas fetched earlier, so pointers taken from GetGUI before the show
    // stay valid.
    EXPECT_EQ(manager->GetGUI(ui::GUIType::CEO_CALENDAR), canvas);
}

TEST_F(ScreenManagerTest, TypesWithoutAnAssetOrUnregisteredLoadNothing) {
    size_t before = engine::Runtime::get().objectCount();
    // CEO_PLAYER_TRAINING is registered without an asset, whereas CEO_TACTICS has no entry at all.
    // Both give a null canvas, so callers have to check the result of GetGUI.
    EXPECT_EQ(manager->GetGUI(ui::GUIType::CEO_PLAYER_TRAINING), nullptr);
    EXPECT_EQ(manager->GetGUI(ui::GUIType::CEO_TACTICS), nullptr);
    manager->ShowGUI(ui::GUIType::STOP_TASK);
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::STOP_TASK));
    // The object count is unchanged, so the failed loads leave no empty canvas behind.
    EXPECT_EQ(engine::Runtime::get().objectCount(), before);
}

TEST_F(ScreenManagerTest, ClosingKeepsTheOrderOfTheOthersAndTellsListenersAfterwards) {
    GameMode_EventManager::AddListener<DisableScreenEvent>(&onDisabled);
    manager->ShowGUI({ui::GUIType::CEO_TEAM, ui::GUIType::CEO_PLAYERS, ui::GUIType::CEO_MARKET});
    manager->DisableGUI(ui::GUIType::CEO_PLAYERS);
    EXPECT_EQ(manager->LoadedScreensOrder(),
              (std::vector<ui::GUIType>{ui::GUIType::CEO_TEAM, ui::GUIType::CEO_MARKET}));
    EXPECT_EQ(disabled, std::vector<ui::GUIType>{ui::GUIType::CEO_PLAYERS});
    // The screen was already gone from the manager when the event arrived, so a listener can ask
    // what is still loaded and get the new state.
    EXPECT_FALSE(disabledWasOpen);
    manager->DisableGUI(ui::GUIType::PAUSE);  // not loaded: no event
    EXPECT_EQ(disabled.size(), 1u);
    engine::Runtime::get().frame();
    EXPECT_EQ(objectsNamed("GUI_Canvas_CEO_PLAYERS"), 0);
    GameMode_EventManager::RemoveListener<DisableScreenEvent>(&onDisabled);
}

TEST_F(ScreenManagerTest, TheBackRequestClosesTheLastLoadedClosableScreen) {
    manager->ShowGUI(
        {ui::GUIType::HUD_CEO, ui::GUIType::CEO_TEAM, ui::GUIType::CEO_HUD_GAMER_INFO});
    auto screen = [&](ui::GUIType type) { return screenOf(manager->GetGUI(type)); };
    // The flags are set here so that the test does not depend on the values in the layouts.
    screen(ui::GUIType::HUD_CEO)->UserCanCloseIt = false;
    screen(ui::GUIType::CEO_TEAM)->UserCanCloseIt = true;
    screen(ui::GUIType::CEO_HUD_GAMER_INFO)->UserCanCloseIt = false;
    // The search goes back from the screen loaded last: the gamer info cannot be closed and is
    // passed over, CEO_TEAM can and is closed, and the HUD is not reached.
    manager->CloseLastOpenedGUIRequest();
    EXPECT_EQ(manager->LoadedScreensOrder(),
              (std::vector<ui::GUIType>{ui::GUIType::HUD_CEO, ui::GUIType::CEO_HUD_GAMER_INFO}));
    manager->CloseLastOpenedGUIRequest();  // none closable: nothing changes
    EXPECT_EQ(manager->LoadedScreensOrder().size(), 2u);
}

TEST_F(ScreenManagerTest, TheCloseButtonClosesTheScreenAndAReopenedCopyKeepsOneListener) {
    manager->ShowGUI(ui::GUIType::CEO_CALENDAR);
    ui::UIScreenBase* calendar = screenOf(manager->GetGUI(ui::GUIType::CEO_CALENDAR));
    ASSERT_TRUE(calendar->closeButton);
    calendar->closeButton->press();
    // The press takes effect within the call, with no frame needed before the screen counts as
    // unloaded.
    EXPECT_FALSE(manager->IsGUILoaded(ui::GUIType::CEO_CALENDAR));

    ui::CanvasLoader* copy = manager->GetGUI(ui::GUIType::CEO_PLAYER_INFO, "CEO_PLAYER_INFO__3");
    auto* stacked = static_cast<ui::UIStackableScreenBase*>(screenOf(copy));
    stacked->SetStackableID("CEO_PLAYER_INFO__3");
    manager->ShowStackableGUI(copy);
    manager->ShowStackableGUI(copy);
    // Showing the same copy twice goes through the opening twice, yet the button keeps a single
    // listener. With two, one press would run the close twice.
    EXPECT_EQ(stacked->closeButton->onClick.listenerCount(), 1u);
}

TEST_F(ScreenManagerTest, SortingLayersFollowTheScreenAndFxValuesLogTheMissingLayer) {
    manager->ShowGUI(ui::GUIType::HUD_CEO);
    ui::CanvasLoader* hud = manager->GetGUI(ui::GUIType::HUD_CEO);
    EXPECT_EQ(hud->canvas->sortingLayerName(), "GUI_HUD");
    // An order of 1 is what a screen that does not stack keeps, since the stack counter is not
    // added to it.
    EXPECT_EQ(orderOf(hud), 1);

    auto* object = engine::GameObject::create("Fx Screen");
    auto* screen = object->addComponent<ui::UIGenericScreen>();
    // The FX values have no sorting layer of their own, so setting one logs an error and falls
    // back to "Default".
    screen->sortingLayerEnum = ui::UIScreenBase::ESortingLayer::GUI_Alerts_FX;
    engine::LogCapture log;
    screen->SetSortingLayer();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "WE ARE MISSING A SORTING LAYER ENUM!!!!!"));
    EXPECT_EQ(screen->sortingLayer.Name(), "Default");
}

TEST_F(ScreenManagerTest, CyclicNavigationRingsTheButtonsAndPixelsScaleToCanvasUnits) {
    manager->ShowGUI(ui::GUIType::HUD_CEO);
    ui::UIScreenBase* hud = screenOf(manager->GetGUI(ui::GUIType::HUD_CEO));
    std::vector<engine::GameObject*> buttons;
    for (auto* b : hud->gameObject().getComponentsInChildren<engine::ui::Button>())
        buttons.push_back(&b->gameObject());
    // Three buttons are enough to show the ring. The HUD needs at least that many, because resize
    // would otherwise fill the list with null pointers that the lambda below follows.
    buttons.resize(3);
    hud->SetCyclicNavigation(buttons);
    auto button = [&](size_t i) { return buttons[i]->getComponent<engine::ui::Button>(); };
    using engine::ui::MoveDirection;
    // The ring closes at both ends: up from the first button leads to the last, and down from the
    // last leads to the first. Inside the ring, down leads to the next in the list.
    EXPECT_EQ(button(0)->findSelectable(MoveDirection::Up), button(2));
    EXPECT_EQ(button(2)->findSelectable(MoveDirection::Down), button(0));
    EXPECT_EQ(button(0)->findSelectable(MoveDirection::Down), button(1));

    // At the fixture's 1920 x 1080 a pixel equals a canvas unit, so x and y come back unchanged.
    // The depth is dropped: 5 becomes 0.
    engine::Vec3 scaled = hud->ScalePixelPosition({960, 540, 5});
    EXPECT_FLOAT_EQ(scaled.x, 960);
    EXPECT_FLOAT_EQ(scaled.y, 540);
    EXPECT_FLOAT_EQ(scaled.z, 0);
}

TEST_F(ScreenManagerTest, OnlyShownScreensCountAsOpenInTheAnyQueries) {
    std::vector<ui::GUIType> hudOnly{ui::GUIType::HUD_CEO};
    // A null list means that no screen is excepted.
    EXPECT_FALSE(manager->IsAnyScreenOpenBut(nullptr));
    manager->ShowGUI(ui::GUIType::HUD_CEO);
    EXPECT_FALSE(manager->IsAnyScreenOpenBut(&hudOnly));
    manager->GetGUI(ui::GUIType::CEO_TEAM);  // fetched, not shown
    // CEO_TEAM is loaded at this point, so the query has to look at the open state and not at the
    // list of loaded screens.
    EXPECT_FALSE(manager->IsAnyScreenOpenBut(&hudOnly));
    EXPECT_FALSE(manager->IsAnyScreenOpen({ui::GUIType::CEO_TEAM}));
    manager->ShowGUI(ui::GUIType::CEO_TEAM);
    EXPECT_TRUE(manager->IsAnyScreenOpenBut(&hudOnly));
    // One open screen in the list is enough, even though PAUSE is not loaded.
    EXPECT_TRUE(manager->IsAnyScreenOpen({ui::GUIType::PAUSE, ui::GUIType::CEO_TEAM}));
}

TEST_F(ScreenManagerTest, ClosingTheContextMenuUnlocksTheCamerasBeforeTellingTheScreenClosed) {
    // Both events write into one list, because separate lists could not show which came first.
    struct Journal {
        std::vector<std::string> lines;
        void unlock(UnlockCameraEvent&) { lines.push_back("unlock"); }
        void closed(DisableScreenEvent& e) { lines.push_back("closed " + enumName(e.guiType)); }
    } journal;
    GameMode_EventManager::AddListener<UnlockCameraEvent>(&journal, &Journal::unlock);
    GameMode_EventManager::AddListener<DisableScreenEvent>(&journal, &Journal::closed);
    manager->ShowGUI(ui::GUIType::CONTEXTUAL);
    manager->DisableGUI(ui::GUIType::CONTEXTUAL);
    manager->ShowGUI(ui::GUIType::CEO_TEAM);
    manager->DisableGUI(ui::GUIType::CEO_TEAM);
    // CEO_TEAM adds no "unlock" line, so the camera release belongs to the context menu and not to
    // closing in general.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"unlock", "closed CONTEXTUAL", "closed CEO_TEAM"}));
    GameMode_EventManager::RemoveListener<UnlockCameraEvent>(&journal, &Journal::unlock);
    GameMode_EventManager::RemoveListener<DisableScreenEvent>(&journal, &Journal::closed);
}

TEST_F(ScreenManagerTest, AStateLockClosesTheContextMenu) {
    manager->ShowGUI(ui::GUIType::CONTEXTUAL);
    // The event is also sent when the lock is released, and that must leave the menu open.
    GameMode_EventManager::TriggerEvent(StateLockedEvent(false));
    EXPECT_TRUE(manager->IsGUILoaded(ui::GUIType::CONTEXTUAL));
    GameMode_EventManager::TriggerEvent(StateLockedEvent(true));
    EXPECT_FALSE(manager->IsGUILoaded(ui::GUIType::CONTEXTUAL));
}

// Runs without the fixture, so no game mode has been started. The accessor then logs an error and
// returns null.
TEST(ScreenManagerAccessTest, WithoutAGameModeTheAccessorSaysSo) {
    engine::LogCapture log;
    EXPECT_EQ(ui::UI::Get(), nullptr);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Failed to access GUIManager"));
}

TEST_F(ScreenManagerTest, TheAutoSaveNoticeClosesItselfAfterItsTime) {
    // Opened through the core's port, the way code outside the UI does it.
    core::screens().open(ui::GUIType::AUTO_SAVE);
    EXPECT_TRUE(manager->IsScreenOpen(ui::GUIType::AUTO_SAVE));
    // 170 frames are about 2.83 seconds. The 20 that follow bring the total to 190, about 3.17
    // seconds, so the notice has to close in between.
    engine::Runtime::get().runFrames(170);  // under three seconds at 60 frames a second
    EXPECT_TRUE(manager->IsScreenOpen(ui::GUIType::AUTO_SAVE));
    engine::Runtime::get().runFrames(20);
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::AUTO_SAVE));
}
