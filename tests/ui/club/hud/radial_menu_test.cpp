/*
 * Checks the radial menu: which items it holds, which of them the story makes available, how a
 * stick direction picks one and what closing the menu runs. The fixture's open starts the club,
 * installs a recording controller, expands the layout and fills the menu; setTasks then sets each
 * item's availability and adds a listener that notes its click. Pointing sets the menu's
 * _lastItem, and closing acts on it, so the order is open, setTasks, point, close. Outcomes are
 * read from `ran` for tasks and from the controller's events for requested screens.
 */
#include <memory>
#include <string>
#include <vector>

#include "base/club/ceo_events.h"
#include "club/club_team_fixture.h"
#include "club/flow/player_controller_ceo.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "ui/club/hud/radial_menu_layout.h"
#include "ui/club/hud/ui_ceo_hud.h"
#include "ui/club/hud/ui_common_radial_menu.h"
#include "ui/framework/locked_reason.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

using club::CEOTimerPresset;
using club::CoreValues;
using ui::GUIType;

// Keeps what is sent to the player and does nothing with it, so no screen opens and requested()
// can list what was asked for, in order.
class RecordingController : public club::PlayerControllerCEO {
  public:
    void ManageEvent(const core::BaseEventPtr& e) override { events.push_back(e); }
    std::vector<core::BaseEventPtr> events;
};

// Numbers the rows from 1 in the order of the names, so {"A", "B"} gives rows 1 A and 2 B. Name
// all blocks in one call: joining the text of two calls would use the same ids twice.
std::string blocks(const std::vector<std::string>& names) {
    std::vector<std::vector<std::string>> rows;
    for (size_t i = 0; i < names.size(); ++i)
        rows.push_back({std::to_string(i + 1), names[i]});
    return tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, rows);
}

// Writes a row marked True for each mission named. A mission that is not done is simply left out.
std::string completed(const std::vector<std::string>& missions) {
    std::vector<std::vector<std::string>> rows;
    for (size_t i = 0; i < missions.size(); ++i)
        rows.push_back({std::to_string(i + 1), missions[i], "True"});
    return tableSection("Ceo_Missions", {"id", "id_mission", "completed"}, rows);
}

// A broken rest structure in the current house.
std::string brokenRest() {
    // Both rows carry id 31, which joins the structure serving team_rest to its broken state. With
    // different ids the menu could not tell that rest is the broken task.
    return tableSection("Ceo_List_Structures", {"id", "team_task_id", "effect"},
                        {{"31", "team_rest", "1"}}) +
           tableSection("Ceo_Structures", {"id", "is_broken"}, {{"31", "True"}});
}

// The radial menu of club 7 over its layout, each item's click recorded by task.
class RadialMenuTest : public ClubTeamTest {
  protected:
    // FillData comes last, when the tables are loaded and the layout's items exist. The controller
    // is made the mode's player before that, so requests reach the record.
    void open(const std::string& extra = {}) {
        loadClub({{1, kClub, 1}, {2, kClub, 2}}, extra);
        startClub();
        controller = mode->gameObject().addComponent<RecordingController>();
        mode->setPlayer(controller);
        auto* canvas = engine::GameObject::create("Radial Canvas");
        canvas->addComponent<engine::ui::Canvas>();
        menu = canvas->addComponent<ui::UICommonRadialMenu>();
        toolkit::expand(layout::radialMenuLayout(), *canvas);
        menu->FillData();
    }
    // Sets every task's availability as the HUD does, recording the clicks.
    void setTasks() {
        for (CoreValues task : {CoreValues::Hype, CoreValues::Initiative, CoreValues::Relax,
                                CoreValues::Scouting, CoreValues::Training}) {
            // Despite its name the call answers for each preset, not for scouting alone.
            bool available = ui::UICEOHUD::IsAvailableScouting(presetOf(task));
            ui::UICommonRadialMenuItem* item = menu->SetActiveTask(task, available);
            // ASSERT_TRUE leaves setTasks only; the calling test goes on after such a failure.
            ASSERT_TRUE(item);
            item->_button->onClick.addListener([this, task] { ran.push_back(task); });
        }
    }
    // Bridges two enums that name the same task differently: Relax becomes Rest, and Initiative
    // becomes Iniciative.
    static CEOTimerPresset presetOf(CoreValues task) {
        switch (task) {
            case CoreValues::Hype:
                return CEOTimerPresset::Hype;
            case CoreValues::Initiative:
                return CEOTimerPresset::Iniciative;
            case CoreValues::Relax:
                return CEOTimerPresset::Rest;
            case CoreValues::Scouting:
                return CEOTimerPresset::Scouting;
            case CoreValues::Training:
                return CEOTimerPresset::Training;
        }
        // Reached only by a value outside the five cases; None is a preset that the story test
        // expects to be unavailable.
        return CEOTimerPresset::None;
    }
    // Gives null when the task has no item, since `found` is left empty then. Callers use the
    // result unchecked, so call it after open and before closeMenu, which empties the list.
    ui::UICommonRadialMenuItem* item(CoreValues task) const {
        ui::UICommonRadialMenuItem* found = nullptr;
        menu->TryGetRadialItem(task, found);
        return found;
    }
    // The item's place as the stick sees it: y up, where the canvas has it down.
    engine::ui::Vec2 at(CoreValues task) const {
        engine::ui::Vec2 position =
            engine::ui::rectTransformOf(item(task)->gameObject()).anchoredPosition;
        // An item drawn at (0, -200), above the centre, becomes (0, 200), which is the stick
        // pushed up.
        return {position.x, -position.y};
    }
    // The stick pointing at the task's item, at full length.
    void pointAt(CoreValues task) {
        engine::ui::Vec2 at = this->at(task);
        // Dividing by the length leaves a vector of length 1: (30, 40) has length 50 and becomes
        // (0.6, 0.8). The item must not lie at the centre, where the length would be 0.
        float length = std::sqrt(at.x * at.x + at.y * at.y);
        menu->SetDirection(at.x / length, at.y / length);
    }
    // Acts as letting go of the key: deactivating the menu runs the item pointed at, or asks for
    // the repair screen, and clears the list.
    void closeMenu() { menu->gameObject().setActive(false); }
    std::vector<GUIType> requested() const {
        std::vector<GUIType> screens;
        for (const auto& e : controller->events)
            if (auto show = std::dynamic_pointer_cast<club::CEOShowGenericGUIEvent>(e))
                screens.push_back(show->guiType);
        return screens;
    }

    RecordingController* controller = nullptr;
    ui::UICommonRadialMenu* menu = nullptr;
    std::vector<CoreValues> ran;
};

TEST_F(RadialMenuTest, TheFiveItemsComeInCreationOrder) {
    open();
    ASSERT_EQ(menu->_list.size(), 5u);
    std::vector<CoreValues> order;
    for (const auto& entry : menu->_list)
        order.push_back(entry.Type);
    EXPECT_EQ(order,
              (std::vector<CoreValues>{CoreValues::Scouting, CoreValues::Relax, CoreValues::Hype,
                                       CoreValues::Training, CoreValues::Initiative}));
    // Starts from another task, so Initiative can come only from the failed lookup, which writes
    // to its output even though it returns false.
    CoreValues task = CoreValues::Hype;
    EXPECT_FALSE(menu->TryGetRadialTask(nullptr, task));
    EXPECT_EQ(task, CoreValues::Initiative);
    EXPECT_FALSE(menu->IsBrokenTask(static_cast<const ui::UICommonRadialMenuItem*>(nullptr)));
    // The menu has no item for the value 9, and that is answered with an exception, not with a
    // null item.
    EXPECT_THROW(menu->SetActiveTask(static_cast<CoreValues>(9), true), std::logic_error);
}

TEST_F(RadialMenuTest, ANewClubHasEveryItemDisabledAndReleasingRunsNothing) {
    open();
    setTasks();
    for (const auto& entry : menu->_list) {
        EXPECT_FALSE(entry.Item->IsInteractable());
        // Each says why under the pointer, and a press on it runs nothing.
        auto* lock = entry.Item->gameObject().getComponent<ui::LockedReason>();
        ASSERT_TRUE(lock);
        EXPECT_EQ(lock->reasonKey(), ui::UICommonRadialMenuItem::kLockReason);
        engine::ui::PointerEventData pointer;
        entry.Item->_button->onPointerEnter(pointer);
        EXPECT_TRUE(lock->showing());
        entry.Item->_button->press();
        entry.Item->_button->onPointerExit(pointer);
        EXPECT_FALSE(lock->showing());
    }
    EXPECT_TRUE(ran.empty());
    // A disabled item is not taken as _lastItem, so the close below finds nothing to run.
    for (CoreValues task : {CoreValues::Scouting, CoreValues::Hype}) {
        pointAt(task);
        EXPECT_FALSE(menu->_lastItem);
    }
    closeMenu();
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(requested().empty());
    EXPECT_TRUE(menu->_list.empty());
}

TEST_F(RadialMenuTest, TheStoryDecidesEachPreset) {
    struct Case {
        const char* name;
        std::string tables;
        CEOTimerPresset preset;
        bool available;
    };
    // Rest needs its block alone. Scouting needs its block and both missions, TASK_SCOUTING and
    // TASK_MATCH, so the fourth case, with one mission, is refused and the fifth passes.
    const std::vector<Case> cases = {
        {"rest unlocked", blocks({"HUD_PRESSET_REST"}), CEOTimerPresset::Rest, true},
        {"hype still locked", blocks({"HUD_PRESSET_REST"}), CEOTimerPresset::Hype, false},
        {"none", blocks({"HUD_PRESSET_REST"}), CEOTimerPresset::None, false},
        {"scouting without the match",
         blocks({"HUD_PRESSET_SCOUTING"}) + completed({"TASK_SCOUTING"}), CEOTimerPresset::Scouting,
         false},
        {"scouting after both missions",
         blocks({"HUD_PRESSET_SCOUTING"}) + completed({"TASK_SCOUTING", "TASK_MATCH"}),
         CEOTimerPresset::Scouting, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCase();
        open(c.tables);
        EXPECT_EQ(ui::UICEOHUD::IsAvailableScouting(c.preset), c.available);
    }
}

TEST_F(RadialMenuTest, PointingSelectsByDirectionFromHalfTheSquaredLength) {
    open(blocks(
        {"HUD_PRESSET_REST", "HUD_PRESSET_HYPE", "HUD_PRESSET_TRAIN", "HUD_PRESSET_INICIATIVE"}));
    setTasks();
    engine::ui::Vec2 rest =
        engine::ui::rectTransformOf(item(CoreValues::Relax)->gameObject()).anchoredPosition;
    float length = std::sqrt(rest.x * rest.x + rest.y * rest.y);
    engine::ui::Vec2 unit{rest.x / length, rest.y / length};

    // Just under the limit: a length of 0.7 has the square 0.49, below 0.5, so nothing is picked
    // and the signal stays hidden.
    float under = std::sqrt(0.49f);
    menu->SetDirection(unit.x * under, unit.y * under);
    EXPECT_FALSE(menu->_lastItem);
    EXPECT_FALSE(menu->_directionalSignal->activeSelf());

    // The square root of 0.5 is about 0.7071. The small addition keeps float rounding from leaving
    // the squared length a hair below 0.5.
    float half = std::sqrt(0.5f) + 1e-6f;
    menu->SetDirection(unit.x * half, unit.y * half);
    EXPECT_EQ(menu->_lastItem.get(), item(CoreValues::Relax));
    EXPECT_TRUE(menu->_directionalSignal->activeSelf());

    // Pointing at the disabled scouting item selects none.
    pointAt(CoreValues::Scouting);
    EXPECT_FALSE(menu->_lastItem);

    // Closing runs the item pointed at last. Rest was picked earlier and leaves no trace in `ran`.
    pointAt(CoreValues::Hype);
    closeMenu();
    EXPECT_EQ(ran, std::vector<CoreValues>{CoreValues::Hype});
}

TEST_F(RadialMenuTest, TheStickUpPicksTheItemAtTheTop) {
    open(blocks({"HUD_PRESSET_SCOUTING"}) + completed({"TASK_SCOUTING", "TASK_MATCH"}));
    setTasks();
    menu->SetDirection(0, 1);
    EXPECT_EQ(menu->_lastItem.get(), item(CoreValues::Scouting));
    EXPECT_LT(
        engine::ui::rectTransformOf(item(CoreValues::Scouting)->gameObject()).anchoredPosition.y,
        0.0f);
}

TEST_F(RadialMenuTest, HalfwayBetweenTwoItemsTheEarlierWins) {
    open(blocks({"HUD_PRESSET_REST", "HUD_PRESSET_HYPE"}));
    setTasks();
    // The sum of two vectors of equal length halves the angle between them, so neither item is
    // nearer. Relax wins because it comes before Hype in the list. The sum is not scaled to 1, as
    // the length only has to pass the minimum.
    engine::ui::Vec2 between = at(CoreValues::Relax) + at(CoreValues::Hype);
    menu->SetDirection(between.x, between.y);
    EXPECT_EQ(menu->_lastItem.get(), item(CoreValues::Relax));
}

TEST_F(RadialMenuTest, ABrokenRestOffersTheRepairInsteadOfResting) {
    open(blocks({"HUD_PRESSET_REST"}) + brokenRest());
    setTasks();
    EXPECT_TRUE(item(CoreValues::Relax)->RepairIcon()->enabled());
    // A broken structure on a disabled task shows no mark.
    EXPECT_FALSE(item(CoreValues::Hype)->RepairIcon()->enabled());
    EXPECT_FALSE(menu->_repair->IsActiveRepair());

    // The repair is offered only once the broken item is pointed at; the check before this line
    // finds it inactive.
    pointAt(CoreValues::Relax);
    ASSERT_TRUE(menu->_repair->IsActiveRepair());
    // The click sets _isRepairing, which changes what closing does: the structures screen is
    // requested and the rest item's listener does not run.
    menu->_repair->OnClickedButton();
    EXPECT_TRUE(menu->_isRepairing);
    closeMenu();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(requested(), std::vector<GUIType>{GUIType::CEO_STRUCTURES});
}

TEST_F(RadialMenuTest, TheHoldKeyAsksForTheMenuOnlyWithNothingInTheWay) {
    open();
    auto* canvas = engine::GameObject::create("HUD Canvas");
    canvas->addComponent<engine::ui::Canvas>();
    auto* hud = canvas->addComponent<ui::UICEOHUD>();
    // Called directly, without the input layer: true stands for the key going down and false for
    // its release, which must add no second request.
    hud->OnRadialMenu(true);
    EXPECT_EQ(requested(), std::vector<GUIType>{GUIType::COMMON_RADIAL_MENU});
    hud->OnRadialMenu(false);
    EXPECT_EQ(requested().size(), 1u);
}

}  // namespace
