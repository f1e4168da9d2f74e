/*
 * Holds the shipped mission table against the code that has to fulfil it. One part parses the
 * table's text and looks for a raiser for each objective, either on a built screen or in a
 * hand-kept list. The other part loads the same text into the story, raises the objectives mission
 * by mission and checks that missions complete, menu buttons unlock and real button presses reach
 * the story. The story's state carries over from one mission to the next within a test, so each
 * round starts by forgetting the missions.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../framework/screen_fixture.h"
#include "base/util/enum_util.h"
#include "club/story_fixture.h"
#include "data/catalogs/missions.h"
#include "data/club/ceo_history_events.h"
#include "engine/core/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "ui/club/diets/diets_layouts.h"
#include "ui/club/hud/hud_day_prompt_layouts.h"
#include "ui/club/hud/hud_layout.h"
#include "ui/club/hud/ui_ceo_hud.h"
#include "ui/club/market/market_layouts.h"
#include "ui/club/match/bans/ban_heroes_layouts.h"
#include "ui/club/match/match_tactics_layouts.h"
#include "ui/club/missions/ui_ceo_history_triggers.h"
#include "ui/club/prematch/prematch_layouts.h"
#include "ui/club/team/club_team_layouts.h"
#include "ui/layouts/screen_types.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

using Objective = DB::CEOMissionObjective;

// One table of the game's own database text, as it ships.
std::string shippedTable(const std::string& name) {
    // A resource that cannot be loaded counts as empty text, so the result is an empty string and
    // the row counts in the tests fail.
    std::istringstream all(engine::Resources::loadText("db/datos_est").value_or(""));
    std::string section, line;
    bool inside = false;
    while (std::getline(all, line)) {
        if (line.rfind("###", 0) == 0) {
            // The next "###" line after the wanted one ends the table, so the rest of the text is
            // not read.
            if (inside) break;
            // The whole line is compared, so a table whose name merely begins with the wanted one
            // is not taken for it.
            inside = line == "###" + name;
        }
        // The "###" line is kept as the first line of the result; missionTable skips it again.
        if (inside) section += line + "\n";
    }
    return section;
}

std::string missionTableText() {
    return shippedTable("Ceo_List_Missions");
}

// Each mission's name and its three objective slots (type, target).
struct MissionSlots {
    std::string id;
    // Three entries in the table's order; an unused slot has the type "NONE".
    std::vector<std::pair<std::string, std::string>> slots;
};

std::vector<MissionSlots> missionTable() {
    std::istringstream text(missionTableText());
    std::string line;
    std::getline(text, line);  // the table's name
    // The second line holds the column names, separated by tabs like the rows.
    std::getline(text, line);
    std::vector<std::string> header;
    {
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');)
            header.push_back(cell);
    }
    // Columns are found by name, so the table may gain or reorder columns without changes here. A
    // missing one is reported with ADD_FAILURE, because ASSERT cannot be used in a function that
    // returns a value.
    auto column = [&](const char* name) {
        for (size_t i = 0; i < header.size(); ++i)
            if (header[i] == name) return i;
        ADD_FAILURE() << "no column " << name;
        // Written as size_t{0} because a lambda without a declared return type needs the same type
        // in each return, and i is a size_t.
        return size_t{0};
    };
    const size_t id = column("id");
    const size_t types[] = {column("objective_type1"), column("objective_type2"),
                            column("objective_type3")};
    const size_t values[] = {column("objective_value1"), column("objective_value2"),
                             column("objective_value3")};
    std::vector<MissionSlots> out;
    while (std::getline(text, line)) {
        std::vector<std::string> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');)
            cells.push_back(cell);
        // Reading by tabs yields no cell after a final tab, so a row can come out shorter than the
        // header. Such a row is skipped if it does not reach the third value; if that is column 9,
        // it needs at least ten cells. Rows without an id are skipped too.
        if (cells.size() <= values[2] || cells[id].empty()) continue;
        MissionSlots mission{cells[id], {}};
        for (size_t slot = 0; slot < 3; ++slot)
            mission.slots.emplace_back(cells[types[slot]], cells[values[slot]]);
        out.push_back(mission);
    }
    return out;
}

// The objectives the game's code raises itself, each with the place that raises it.
const std::map<Objective, const char*> kRaisedByCode = {
    {Objective::MOVE_CAMERA, "camera controls, after a move"},
    {Objective::ZOOM_CAMERA, "camera controls, after a zoom"},
    {Objective::EVENT_PRESSET_SCOUTING, "team values: the scouting task starts"},
    {Objective::EVENT_PRESSET_TRAINING, "team values: the training task starts"},
    {Objective::EVENT_PRESSET_ANALYSIS, "member moods: the analysis task"},
    {Objective::EVENT_PRESSET_REST, "house task areas: the rest task"},
    {Objective::EVENT_PRESSET_MARKETING, "house task areas: the marketing task"},
    {Objective::WIN_MATCHES, "match result: a won match"},
    {Objective::REACH_CASH, "finances: the money changes"},
    {Objective::REACH_FOLLOWERS, "team: the followers change"},
    {Objective::EVENT_START_MEETING, "office meeting state"},
    {Objective::EVENT_MEETING_DONE, "gamer sheet: the meeting ends"},
    {Objective::EVENT_CONFLICT_RESOLVED, "gamer sheet and card: a conflict is resolved"},
    {Objective::EVENT_FINISH_MATCH, "play-match state: the result is closed"},
    {Objective::EVENT_GO_TOURNAMENT, "tournament idle state: the club goes home"},
    {Objective::EVENT_INFO_MATCH, "HUD next match: the match information opens"},
    {Objective::EVENT_TACTIC_SELECTED, "tactics chooser: it shows"},
    {Objective::EVENT_TACTIC_CLOSE, "match information: it closes"},
    {Objective::EVENT_LINEUP_CHANGED, "line-up: a gamer is dropped on a position"},
    {Objective::EVENT_OPEN_PLAYER, "gamer sheet and card: each gamer they show"},
    {Objective::EVENT_OPEN_PLAYER_HEROES, "HUD team group: a gamer's heroes open"},
    {Objective::EVENT_POINT_ASSIGNED, "players screen: a skill point is spent"},
    {Objective::EVENT_BUTTON_TAB_SELECTED, "club screen: the staff tab opens"},
    {Objective::EVENT_BUTTON_COACH_HIRED, "staff hiring: a coach"},
    {Objective::EVENT_BUTTON_MKT_HIRED, "staff hiring: a marketing expert"},
    {Objective::EVENT_BUTTON_PSYCHOLOGIST_HIRED, "staff hiring: a psychologist"},
    {Objective::EVENT_BUTTON_BROKEN_STRUCTURE_SELECTED, "HUD notification: a broken structure"},
    {Objective::EVENT_SKILL_POINT, "match result: a gamer levels up"},
    {Objective::EVENT_HERO_POINT, "match result: a hero mastery levels up"},
    {Objective::EVENT_SPECIAL_CHARACTER_1, "special character visit: the talk completes it"},
};

// The screens the player opens, with the objectives their buttons and toggles report.
class MissionTriggersOnScreensTest : public ScreenTest {
  protected:
    // Adds what the triggers below root report. The true argument includes inactive parts, as many
    // panels start hidden. A trigger counts only when the button or toggle sits on the same
    // object, because without one it hooks nothing and would never report.
    static void collect(engine::GameObject& root, std::set<Objective>& found) {
        for (auto* trigger : root.getComponentsInChildren<ui::UICEOHistoryButtonEvent>(true))
            if (trigger->getComponent<engine::ui::Button>())
                found.insert(trigger->objectiveTrigger);
        for (auto* trigger : root.getComponentsInChildren<ui::UICEOHistoryToggleEvent>(true))
            if (trigger->getComponent<engine::ui::Toggle>())
                found.insert(trigger->objectiveTrigger);
    }

    static std::set<Objective> objectivesOnScreens() {
        std::set<Objective> found;
        for (const layout::ScreenType& type : layout::screenTypes()) {
            // An entry without an asset path has no screen to build.
            if (!type.assetPath) continue;
            auto* root = engine::GameObject::create(std::string(type.assetName()));
            layout::buildScreenOf(*root, type);
            collect(*root, found);
            // Destroyed at once, so that the screens do not pile up while the whole list is gone
            // through.
            engine::destroyImmediate(root);
        }
        // Rows and items the screens copy from their templates.
        for (const toolkit::Node& row :
             {toolkit::Node(layout::banHeroesHeroLayout()), layout::teamRelationRowLayout(),
              layout::marketPlayerRowLayout(), layout::dietsFoodBoxLayout()}) {
            auto* root = engine::GameObject::create("Row");
            toolkit::expandOnto(row, *root);
            collect(*root, found);
            engine::destroyImmediate(root);
        }
        return found;
    }
};

// Fails when the table asks for something the player could never do. An objective passes if a
// screen reports it or if it is a key in kRaisedByCode. The texts in that map are not checked, so
// an entry there is a promise that must be kept by hand.
TEST_F(MissionTriggersOnScreensTest, EveryObjectiveOfTheMissionTableHasARaiserInPlay) {
    const std::vector<MissionSlots> table = missionTable();
    // The exact counts make a table that was cut short or misread fail here, instead of passing
    // with fewer names to look up. They change whenever missions or objectives are added.
    ASSERT_EQ(table.size(), 100u);
    std::set<std::string> objectives;
    // NONE is an empty slot, and COMPLETE_MISSION points to another mission whose own slots are in
    // the table as well; neither needs a raiser.
    for (const MissionSlots& mission : table)
        for (const auto& [type, value] : mission.slots)
            if (type != "NONE" && type != "COMPLETE_MISSION") objectives.insert(type);
    ASSERT_EQ(objectives.size(), 64u);

    const std::set<Objective> onScreens = objectivesOnScreens();
    std::vector<std::string> unraised;
    for (const std::string& name : objectives) {
        // A name in the table that is no enumerator ends the test, since it could be neither
        // raised nor looked up.
        auto objective = parseEnum<Objective>(name);
        ASSERT_TRUE(objective) << name;
        if (!onScreens.count(*objective) && !kRaisedByCode.count(*objective))
            unraised.push_back(name);
    }
    // The names are gathered first and reported together, so one run shows the full list.
    EXPECT_TRUE(unraised.empty()) << ::testing::PrintToString(unraised);
}

// The story over the game's own mission table.
class MissionTableTest : public StoryTest {
  protected:
    void SetUp() override {
        StoryTest::SetUp();
        // Both tables must be in place before startStory.
        load(missionTableText());
        load(shippedTable("Ceo_List_Tutorial_Tips"));
        startStory();
    }

    // Raises what the mission's slots ask for: each count one action at a time, and the
    // totals (cash, followers) at once, as their raisers do; a sub-mission slot is done by
    // doing the sub-mission.
    void raiseObjectivesOf(const std::string& id, int depth = 0) {
        auto def = DB::DAO::Ceo_List_Missions->getByid(DB::DbString(id));
        ASSERT_TRUE(def) << id;
        // Activated before its objectives are raised, and the same happens to each sub-mission
        // when the recursion reaches it.
        activate(id.c_str());
        const std::pair<std::string, std::string> slots[] = {
            {def->objective_type1.str(), def->objective_value1.str()},
            {def->objective_type2.str(), def->objective_value2.str()},
            {def->objective_type3.str(), def->objective_value3.str()}};
        for (const auto& [type, value] : slots) {
            if (type == "NONE") continue;
            if (type == "COMPLETE_MISSION") {
                // Stops a table whose missions point at each other in a circle. Depths 0, 1 and 2
                // may go one level deeper, so a chain of up to four missions is followed.
                ASSERT_LT(depth, 3);
                // The value of such a slot is the id of the sub-mission and not a number, so it
                // must not reach the stoi below.
                raiseObjectivesOf(value, depth + 1);
                continue;
            }
            auto objective = parseEnum<Objective>(type);
            ASSERT_TRUE(objective) << type;
            const int target = std::stoi(value);
            // A target of 500 in cash is one action with the total 500, while a target of 3 won
            // matches is three actions of 1. Sending totals one by one would take hundreds of
            // steps and would not be how the game reports them.
            if (*objective == Objective::REACH_CASH || *objective == Objective::REACH_FOLLOWERS) {
                act(*objective, static_cast<float>(target), false);
            } else {
                for (int i = 0; i < target; ++i)
                    act(*objective, 1);
            }
        }
        // Missions flagged like this also get their tutorial ended, after their slots were raised.
        if (def->isAutoComplete) club::CEOTutorialManager::tutorialEnded(def);
    }

    // Clears the saved progress rows and the running list together, since either one left behind
    // would still know the old missions. Unlocked history blocks are not touched.
    void forgetEveryMission() {
        DB::DAO::Ceo_Missions->clear();
        history->activeMissions.clear();
    }
};

TEST_F(MissionTableTest, EveryMissionCompletesWhenItsObjectivesAreRaised) {
    const std::vector<MissionSlots> table = missionTable();
    ASSERT_EQ(table.size(), 100u);
    for (const MissionSlots& mission : table) {
        SCOPED_TRACE(mission.id);
        // Without this, missions activated for an earlier id would take part in the actions raised
        // for this one.
        forgetEveryMission();
        raiseObjectivesOf(mission.id);
        auto row = progress(mission.id.c_str());
        // The two diet missions never start.
        if (mission.id == "TASK_DIETS_POPUP" || mission.id == "TASK_DIETS_MISSION") {
            // No progress row at all, although the helper tried to activate them and raised their
            // objectives.
            EXPECT_FALSE(row);
            continue;
        }
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->completed);
        // Completed alone is not enough: the mission must also be collected and no longer be in
        // progress.
        EXPECT_TRUE(row->collected);
        EXPECT_FALSE(history->isInProgress(*parseEnum<DB::CEOMissions>(mission.id)));
    }
}

TEST_F(MissionTableTest, TheStoryUnlocksEveryBottomMenuButtonWithTheMissionThatTeachesIt) {
    using Block = DB::CEOHistoryBlock;
    struct Case {
        Block block;
        const char* mission;
    };
    // Each button is paired with the mission that is to unlock it. Blocks stay unlocked from case
    // to case, so the order matters: a block opened early by a mission higher up fails the check
    // at the start of its own case.
    const Case cases[] = {
        {Block::HUD_STRATEGY, "TASK_OPEN_STRATEGY"},
        {Block::HUD_LINEUP, "TASK_OPEN_LINEUP"},
        {Block::HUD_MARKET, "TASK_HIRE_PLAYER"},
        {Block::HUD_TEAM, "TASK_HIRE_COACH"},
        {Block::HUD_HOUSES, "TASK_HOUSES_TAB"},
        {Block::HUD_WEB, "WEB_LEAGUES"},
        {Block::HUD_CALENDAR, "TASK_PRESEASON_MOVEHOUSE"},
        {Block::HUD_DIETS, "TASK_PRESEASON_HUD"},
        {Block::HUD_TEAM_ECONOMY, "CREATE_TEAM_SALARIES"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        EXPECT_FALSE(club::GameMode_CEOHistory::isHistoryBlockUnlocked(c.block));
        forgetEveryMission();
        activate(c.mission);
        // The player follows the tips to the tutorial's end.
        for (int step = 0;
             step < 5 && club::CEOTutorialManager::currentTutorial != DB::CEOMissionTutorial::NONE;
             ++step)
            club::CEOTutorialManager::nextStep();
        EXPECT_TRUE(club::GameMode_CEOHistory::isHistoryBlockUnlocked(c.block));
    }
}

// Searches depth first, the object itself before its children, and returns the first match, or
// null if the name does not occur. With repeated names the one met first in the tree wins.
engine::GameObject* partNamed(engine::Transform& root, const std::string& name) {
    if (root.gameObject().name() == name) return &root.gameObject();
    for (engine::Transform* child : root.children())
        if (engine::GameObject* found = partNamed(*child, name)) return found;
    return nullptr;
}

TEST_F(MissionTableTest, TheClockStoppingMissionsEndWithAPressOfTheirButton) {
    // One event system serves all cases; only the canvas is rebuilt.
    auto* events = engine::GameObject::create("Events")->addComponent<engine::ui::EventSystem>();
    struct Case {
        // A plain function pointer, so that it can be compared with hudLayout below. The lambdas
        // in the table capture nothing and therefore convert to it; they wrap layouts whose result
        // is first turned into a Node.
        toolkit::Node (*layout)();
        const char* button;
        const char* mission;
        // True unless a case says otherwise, so only END_DAY spells it out.
        bool stopsTheClock = true;
    };
    const Case cases[] = {
        {[] { return toolkit::Node(layout::playMatchPromptLayout()); }, "Play", "TASK_MATCH"},
        {layout::prematchButtonsLayout, "Auto Resolve", "TASK_PRE_MATCH"},
        {layout::hudLayout, "Tactics Button", "TASK_OPEN_STRATEGY"},
        {[] { return toolkit::Node(layout::matchTacticsLayout()); }, "Accept",
         "TASK_SELECT_TACTIC_2"},
        // Not a clock stopper, but the HUD binds its own click to the same button.
        {layout::hudLayout, "Fast", "END_DAY", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        forgetEveryMission();
        activate(c.mission);
        // Asked before the press, while the case's own mission is the one that decides.
        EXPECT_EQ(history->isActiveMissionBlockingTime(), c.stopsTheClock);
        auto* canvas = engine::GameObject::create("Canvas");
        canvas->addComponent<engine::ui::Canvas>();
        // Only the cases built from hudLayout get the HUD component, and it is on the canvas
        // before the layout is expanded there.
        ui::UICEOHUD* hud =
            c.layout == layout::hudLayout ? canvas->addComponent<ui::UICEOHUD>() : nullptr;
        engine::GameObject& root = toolkit::expand(c.layout(), *canvas);
        root.setActive(true);
        // The HUD binds its buttons after the layout's triggers: both must hear the press.
        if (hud) {
            hud->InitActionButtons();
            hud->InitTime();
        }
        // The new canvas has to be laid out before a click can be aimed at one of its buttons.
        engine::ui::layoutCanvases(1920, 1080);
        engine::GameObject* button = partNamed(root.transform(), c.button);
        ASSERT_NE(button, nullptr);
        // The press goes through the event system and not straight to the story, so the trigger on
        // the button is tested as well.
        events->clickObject(*button);
        // Its successor may stop the clock in turn.
        EXPECT_TRUE(progress(c.mission)->completed);
        // Removes the whole tree, so that the next case's button is not covered by this one's
        // screen.
        engine::destroyImmediate(canvas);
    }
}

}  // namespace
