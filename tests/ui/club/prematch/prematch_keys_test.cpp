// The pre-match command bar by keyboard and, with gamepad control on, by pad: both commands are
// reached and pressed, the pad starts on the command the story allows; play goes to the draft
// once the first match is behind, to the scripted first match before, and waits, drawn disabled
// with its reason, while a pad tutorial holds the focus. The auto-resolve screen's continue is
// reached by keyboard.

#include <memory>
#include <string>
#include <vector>

#include "../../console/pad_keys_fixture.h"
#include "base/ui/gui_type.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/missions.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/teams.h"
#include "engine/ui/selectable.h"
#include "match/ceo_match_data.h"
#include "match/kyn_match_simulator.h"
#include "match/match_records.h"
#include "support/stand_in.h"
#include "support/ui_input.h"
#include "ui/club/dayflow/ui_ceo_tutorial_match.h"
#include "ui/club/match/match_result_screen_port.h"
#include "ui/club/match_result/ui_ceo_match_result.h"
#include "ui/club/prematch/prematch_autoresolve_port.h"
#include "ui/club/prematch/ui_ceo_prematch_autoresolve.h"
#include "ui/club/prematch/ui_ceo_prematch_buttons.h"
#include "ui/framework/locked_reason.h"

namespace {

// Counts the openings and ignores the match handed in. No screen appears when auto-resolve is
// pressed, so the bar stays in front and a test can go on using it.
class NotedAutoresolve : public ui::PrematchAutoresolvePort {
  public:
    void openAutoresolve(const match::CEOMatchDataPtr&) override { ++opened; }
    int opened = 0;
};

// Counts Init calls and drops the result, so a test using it checks how often a result is handed
// over, not what it holds.
class NotedResultScreen : public ui::MatchResultScreenPort {
  public:
    void Init(const match::MatchCEOResult&) override { ++shown; }
    int shown = 0;
};

// Shared ground for the tests below: an empty mission table, a counting auto-resolve port and
// helpers that set up story progress, the bar and two teams. The usual order is complete() for the
// missions, then openBar(), then key or pad input.
class PrematchKeysTest : public PadKeysTest {
  protected:
    void SetUp() override {
        PadKeysTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function. Without this check
        // the lines below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        // The story starts with no mission done, so a test's own complete() calls are its whole
        // progress.
        DB::DAO::Ceo_Missions->clear();
        // The shared pointer is handed over and a raw pointer comes back for reading the count.
        // The fixture itself does not keep the object alive.
        autoresolve = standIn<ui::PrematchAutoresolvePort>(std::make_shared<NotedAutoresolve>());
    }

    // Saves one finished mission row under its id. It never takes a mission back, so a loop over
    // several stories clears the table before it calls this.
    static void complete(const char* mission) {
        auto row = std::make_shared<DB::CCeo_Missions>();
        row->id_mission = DB::DbString(mission);
        row->completed = true;
        DB::DAO::Ceo_Missions->save(row, true);
    }

    // Opens the bar's screen and returns the bar, or null if the screen does not hold one, which
    // callers assert on. The bar gets no match here, which is enough for tests of focus and locks;
    // a test that needs teams calls setPrematch again with real data.
    ui::UICEOPrematchButtons* openBar() {
        manager->ShowGUI(ui::GUIType::CEO_PREMATCH_INFO);
        auto* bar = dynamic_cast<ui::UICEOPrematchButtons*>(
            screenOf(manager->GetGUI(ui::GUIType::CEO_PREMATCH_INFO)));
        // A failed cast must get past this line, so that the caller's assertion reports it instead
        // of a crash here.
        if (bar) bar->setPrematch(nullptr);
        frames(3);
        return bar;
    }

    // Teams 1 and 2, each with five starters listed out of position order, and one hero per
    // lane position.
    static match::CEOMatchDataPtr twoTeams() {
        // A friendly has no league fixture row, so the pointer is empty and both teams are
        // assigned by hand below.
        auto data = std::make_shared<match::CEOMatchData>(DB::Ckyn_league_match_dataPtr{},
                                                          match::CEOMatchType::FRIENDLY_MATCH);
        for (int team : {1, 2}) {
            auto row = std::make_shared<DB::Ckyn_team_data>();
            row->id = team;
            row->name = DB::DbString("Team " + std::to_string(team));
            DB::DAO::kyn_team_data->save(row, false);
            // Code that took the starters in stored order would yield 3, 1, 5, 2, 4. That makes a
            // missing sort by position visible in the line-up test.
            for (int position : {3, 1, 5, 2, 4}) {
                auto gamer = std::make_shared<DB::CGamer_Data_Ceo>();
                // Team 2's starter at position 4 gets id 24. The ids of the two teams, 11 to 15
                // and 21 to 25, cannot collide.
                gamer->id = team * 10 + position;
                gamer->Skill1 = gamer->Skill2 = gamer->Skill3 = gamer->Skill4 = 50;
                gamer->current_position = gamer->natural_position = position;
                DB::DAO::Gamer_Data_Ceo->save(gamer, false);
                auto contract = std::make_shared<DB::Ckyn_team_member>();
                // The gamer row is given no team; this contract, holding both ids, is what ties
                // the starter to the team.
                contract->id_gamer = gamer->id.get();
                contract->id_team = team;
                DB::DAO::kyn_team_member->save(contract, true);
            }
            (team == 1 ? data->myTeam : data->rivalTeam) = row;
        }
        // Three heroes are made for each of the five positions, fifteen in all, so a pick for any
        // position has candidates.
        for (int position = 1; position <= 5; ++position)
            for (int k = 0; k < 3; ++k) {
                auto hero = std::make_shared<DB::CCeo_List_Heroes>();
                // Position 3 with k = 2 gives id 132. The tens digit carries the position and the
                // ids run from 110 to 152 without repeats.
                hero->id = 100 + position * 10 + k;
                hero->attack = hero->defense = hero->nexus_attack = hero->nexus_defense = 10;
                // Exactly one of the five flags is true for a hero. The numbering, 1 top, 2 mid, 3
                // carry, 4 jungler, 5 support, has to agree with getHeroPosition, which the
                // line-up test compares against.
                hero->Top = position == 1;
                hero->Mid = position == 2;
                hero->Bot_Carry = position == 3;
                hero->Jungler = position == 4;
                hero->Bot_Support = position == 5;
                DB::DAO::Ceo_List_Heroes->save(hero, false);
            }
        return data;
    }

    // Set anew in SetUp for each test. The count runs on across the cases inside one test, so
    // loops there either compare with an earlier value or reset it.
    NotedAutoresolve* autoresolve = nullptr;
};

// All three missions are done, so neither command is locked. Auto-resolve is pressed first because
// play closes the bar.
TEST_F(PrematchKeysTest, TabAndReturnReachAndPressBothCommands) {
    complete("FIRST_TOURNAMENT");
    complete("TASK_PRE_MATCH_PLAY");
    complete("MATCH_START");
    auto* bar = openBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(tabTo(*bar->autoResolveButton, 50));
    press(engine::KeyCode::Return);
    EXPECT_EQ(autoresolve->opened, 1);
    // Auto-resolve leaves the bar open under its screen.
    EXPECT_TRUE(manager->IsScreenOpen(ui::GUIType::CEO_PREMATCH_INFO));
    ASSERT_TRUE(tabTo(*bar->playGameButton, 50));
    press(engine::KeyCode::Return);
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CEO_PREMATCH_INFO));
    // With MATCH_START completed, play leads to the draft. Without it the same press opens the
    // scripted match, as a later test shows.
    EXPECT_TRUE(manager->IsScreenOpen(ui::GUIType::CEO_MATCH_BANS));
}

// A command the story holds back is drawn disabled and says why when Tab reaches it; Return on
// it is answered in the log and starts nothing. Once allowed it carries no reason.
TEST_F(PrematchKeysTest, ACommandTheStoryHoldsBackSaysWhyAndStartsNothing) {
    using Bar = ui::UICEOPrematchButtons;
    // One stage of the story: the missions done, and the one command, if any, that must be locked
    // at that stage, with its reason.
    struct Case {
        const char* story;
        std::vector<const char*> completed;
        const char* lockedCommand;  // none when both are free
        const char* reason;
    };
    // With nothing completed play is locked; FIRST_TOURNAMENT alone swaps the lock over to
    // auto-resolve; the further missions free both.
    const Case cases[] = {
        {"before the first tournament", {}, "Play", Bar::kPlayLockReason},
        {"the match to direct", {"FIRST_TOURNAMENT"}, "Auto Resolve", Bar::kAutoResolveLockReason},
        {"both free", {"FIRST_TOURNAMENT", "TASK_PRE_MATCH_PLAY", "MATCH_START"}, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        DB::DAO::Ceo_Missions->clear();
        for (const char* mission : c.completed)
            complete(mission);
        auto* bar = openBar();
        ASSERT_NE(bar, nullptr);
        for (engine::ui::Button* command :
             {bar->playGameButton.get(), bar->autoResolveButton.get()}) {
            // The null check comes first, so in the case without a locked command the name is
            // never compared with a null pointer.
            const bool locked = c.lockedCommand && command->gameObject().name() == c.lockedCommand;
            auto* lock = command->gameObject().getComponent<ui::LockedReason>();
            ASSERT_TRUE(lock);
            EXPECT_EQ(command->interactable(), !locked) << command->gameObject().name();
            EXPECT_EQ(lock->locked(), locked) << command->gameObject().name();
            // A free command is checked for its state but not pressed, since a press would open
            // something and spoil the checks that follow.
            if (!locked) continue;
            EXPECT_EQ(lock->reasonKey(), c.reason);
            // Capturing starts before the press, so the answer to Return falls inside it. A new
            // capture per command keeps earlier lines out.
            engine::LogCapture log;
            ASSERT_TRUE(tabTo(*command, 50)) << "Tab reaches it";
            EXPECT_TRUE(lock->showing());
            press(engine::KeyCode::Return);
            EXPECT_TRUE(log.containsPart("Locked: " + command->gameObject().name()));
            // No case presses a free command, so the count can be compared with plain 0 throughout
            // the loop without a reset.
            EXPECT_EQ(autoresolve->opened, 0);
            EXPECT_TRUE(manager->IsScreenOpen(ui::GUIType::CEO_PREMATCH_INFO));
        }
        // The bar is closed so that the next case opens it afresh with its own missions.
        manager->DisableGUI(ui::GUIType::CEO_PREMATCH_INFO);
        frames(2);
    }
}

TEST_F(PrematchKeysTest, ThePadStartsOnTheUsableCommandAndPressesIt) {
    gamepad(true);
    struct Case {
        bool firstTournament, prematchPlay;
        bool startsOnPlay;
    };
    // Play is the start only in the middle case, where auto-resolve is locked. With nothing done
    // play is locked, and with both missions done the two are free and the pad starts on
    // auto-resolve.
    for (Case c : {Case{false, false, false}, {true, false, true}, {true, true, false}}) {
        SCOPED_TRACE(std::to_string(c.firstTournament) + std::to_string(c.prematchPlay));
        DB::DAO::Ceo_Missions->clear();
        if (c.firstTournament) complete("FIRST_TOURNAMENT");
        if (c.prematchPlay) complete("TASK_PRE_MATCH_PLAY");
        auto* bar = openBar();
        ASSERT_NE(bar, nullptr);
        frames(90);
        // The selection is compared by address, so another object with the same name would not
        // pass.
        engine::GameObject& start = c.startsOnPlay ? bar->playGameButton->gameObject()
                                                   : bar->autoResolveButton->gameObject();
        EXPECT_EQ(ui_input::selectedObject(), &start);
        // The pad press is tried on auto-resolve alone, because play would leave the bar that is
        // closed at the end of the round.
        if (!c.startsOnPlay) {
            // The count carries over from the first case to the third, so the test looks for one
            // more than before rather than for 1.
            int before = autoresolve->opened;
            ui_input::pressPad(engine::PadButton::A);
            EXPECT_EQ(autoresolve->opened, before + 1);
        }
        manager->DisableGUI(ui::GUIType::CEO_PREMATCH_INFO);
        frames(2);
    }
}

// MATCH_START is left out on purpose: that is what sends play to the scripted match instead of the
// draft.
TEST_F(PrematchKeysTest, PlayBeforeTheFirstMatchOpensTheScriptedMatchWithThePositionsPicks) {
    complete("FIRST_TOURNAMENT");
    complete("TASK_PRE_MATCH_PLAY");
    auto* bar = openBar();
    ASSERT_NE(bar, nullptr);
    // openBar() set no match. The line-up is built from the two teams, so they have to be in place
    // before play is pressed.
    bar->setPrematch(twoTeams());
    ASSERT_TRUE(tabTo(*bar->playGameButton, 50));
    press(engine::KeyCode::Return);
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CEO_PREMATCH_INFO));
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CEO_MATCH_BANS));
    ASSERT_TRUE(manager->IsScreenOpen(ui::GUIType::CEO_TUTORIAL_MATCH));
    auto* tutorial = dynamic_cast<ui::UICEOTutorialMatch*>(
        screenOf(manager->GetGUI(ui::GUIType::CEO_TUTORIAL_MATCH)));
    ASSERT_NE(tutorial, nullptr);
    // Pairs of pointers let one loop check both sides on the tutorial's own lists. Only the first
    // element names its type; the second is converted to it.
    for (auto [gamers, heroes] : {std::pair{&tutorial->myGamers, &tutorial->myHeroes},
                                  {&tutorial->rivalGamers, &tutorial->rivalHeroes}}) {
        // Both sizes are asserted before the loop, as the indexing below would otherwise run past
        // the end of a short list.
        ASSERT_EQ(gamers->size(), 5u);
        ASSERT_EQ(heroes->size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ((*gamers)[i]->current_position, static_cast<int>(i) + 1);
            // Gamers and heroes are parallel lists. For the rival, index 3 should hold gamer 24
            // and, paired with him, a hero of position 4.
            EXPECT_EQ((*heroes)[i].idGamer, (*gamers)[i]->id.get());
            ASSERT_TRUE((*heroes)[i].hero);
            EXPECT_EQ(DB::CCeo_List_HeroesDAO::getHeroPosition(*(*heroes)[i].hero),
                      static_cast<int>(i) + 1);
        }
    }
}

// While a tutorial step holds the screen both commands are drawn disabled with its reason, a
// press on them is answered and starts nothing; when the step ends the story's locks come back.
TEST_F(PrematchKeysTest, BothCommandsWaitWhileAPadTutorialHoldsTheFocus) {
    using Bar = ui::UICEOPrematchButtons;
    // The two flags are what each command must return to once the tutorial step is over.
    struct Case {
        const char* story;
        std::vector<const char*> completed;
        bool playAfter, autoResolveAfter;
    };
    // In the second case play is locked before the step begins, so its reason has to change to the
    // tutorial's and then back to the story's.
    const Case cases[] = {
        {"both free", {"FIRST_TOURNAMENT", "TASK_PRE_MATCH_PLAY", "MATCH_START"}, true, true},
        {"before the first tournament", {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        DB::DAO::Ceo_Missions->clear();
        for (const char* mission : c.completed)
            complete(mission);
        auto* bar = openBar();
        ASSERT_NE(bar, nullptr);
        // A step that starts over the open bar.
        console->ActivateTutorial();
        frames(2);
        for (engine::ui::Button* command :
             {bar->playGameButton.get(), bar->autoResolveButton.get()}) {
            auto* lock = command->gameObject().getComponent<ui::LockedReason>();
            ASSERT_TRUE(lock);
            EXPECT_FALSE(command->interactable()) << command->gameObject().name();
            EXPECT_EQ(lock->reasonKey(), Bar::kTutorialLockReason);
            engine::LogCapture log;
            // Invoking the click directly skips the focus and the disabled state, so this shows
            // that the command's own handler refuses while the step runs.
            command->onClick.invoke();
            EXPECT_TRUE(log.containsPart("Locked: " + command->gameObject().name()));
        }
        EXPECT_EQ(autoresolve->opened, 0);
        EXPECT_TRUE(manager->IsScreenOpen(ui::GUIType::CEO_PREMATCH_INFO));
        EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CEO_MATCH_BANS));
        console->DeactivateTutorial();
        frames(2);
        EXPECT_EQ(bar->playGameButton->interactable(), c.playAfter);
        EXPECT_EQ(bar->autoResolveButton->interactable(), c.autoResolveAfter);
        auto* playLock = bar->playGameButton->gameObject().getComponent<ui::LockedReason>();
        EXPECT_EQ(playLock->reasonKey(), c.playAfter ? "" : Bar::kPlayLockReason);
        // Auto-resolve is free after the step in both cases. A count of exactly 1 also shows that
        // the press refused earlier was not carried out late.
        bar->autoResolveButton->onClick.invoke();
        EXPECT_EQ(autoresolve->opened, 1);
        // The next case expects 0 during its tutorial step and 1 afterwards, so the count must
        // start again.
        autoresolve->opened = 0;
        manager->DisableGUI(ui::GUIType::CEO_PREMATCH_INFO);
        frames(2);
    }
}

TEST_F(PrematchKeysTest, TabAndReturnReachAutoResolvesContinueWhichLeadsToTheResultOnce) {
    // This replaces just the port that receives the result. The CEO_MATCH_RESULT screen itself
    // still has to open, which is checked further down.
    auto* result = standIn<ui::MatchResultScreenPort>(std::make_shared<NotedResultScreen>());
    auto* bar = openBar();
    ASSERT_NE(bar, nullptr);
    auto data = twoTeams();
    // Focus is put on the bar first, so that the screen opened above it has something to take
    // over.
    ASSERT_TRUE(tabTo(*bar->autoResolveButton, 50));
    // Escape goes back to the bar beneath.
    ui::ScreenPrematchAutoresolve().openAutoresolve(data);
    frames(3);
    ASSERT_TRUE(manager->IsScreenOpen(ui::GUIType::CEO_PREMATCH_AUTORESOLVE));
    press(engine::KeyCode::Escape);
    frames(2);
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CEO_PREMATCH_AUTORESOLVE));
    EXPECT_TRUE(manager->IsScreenOpen(ui::GUIType::CEO_PREMATCH_INFO));
    ui::ScreenPrematchAutoresolve().openAutoresolve(data);
    frames(3);
    ASSERT_TRUE(manager->IsScreenOpen(ui::GUIType::CEO_PREMATCH_AUTORESOLVE));
    // The bar stays open beneath it.
    EXPECT_TRUE(manager->IsScreenOpen(ui::GUIType::CEO_PREMATCH_INFO));
    auto* screen = dynamic_cast<ui::UICEOPrematchAutoresolve*>(
        screenOf(manager->GetGUI(ui::GUIType::CEO_PREMATCH_AUTORESOLVE)));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->myTeamItem->team->id.get(), 1);
    // The bar's button held the focus; the screen over it takes it.
    EXPECT_GT(orderOf(manager->GetGUI(ui::GUIType::CEO_PREMATCH_AUTORESOLVE)),
              orderOf(manager->GetGUI(ui::GUIType::CEO_PREMATCH_INFO)));
    ASSERT_TRUE(tabTo(*screen->continueButton, 50));
    press(engine::KeyCode::Return);
    EXPECT_EQ(result->shown, 1);
    // Continue has to close the bar beneath along with its own screen, or the bar would remain
    // open with the result.
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CEO_PREMATCH_AUTORESOLVE));
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CEO_PREMATCH_INFO));
    EXPECT_TRUE(manager->IsScreenOpen(ui::GUIType::CEO_MATCH_RESULT));
    // A second continue on the screen already left must not hand the result over again, so the
    // count stays at 1.
    screen->OnContinueButtonClicked();
    EXPECT_EQ(result->shown, 1);
}

TEST_F(PrematchKeysTest, AutoResolvesContinueShowsTheResolvedMatchOnTheResultScreen) {
    auto* bar = openBar();
    ASSERT_NE(bar, nullptr);
    // The play-match state stores the set-up the bar hands on.
    auto data = twoTeams();
    match::KYNMatchSimulator::matchData = data;
    ui::ScreenPrematchAutoresolve().openAutoresolve(data);
    frames(3);
    auto* screen = dynamic_cast<ui::UICEOPrematchAutoresolve*>(
        screenOf(manager->GetGUI(ui::GUIType::CEO_PREMATCH_AUTORESOLVE)));
    ASSERT_NE(screen, nullptr);
    // The click is invoked directly because the keyboard route is covered by the test above.
    screen->continueButton->onClick.invoke();
    frames(3);
    ASSERT_TRUE(manager->IsScreenOpen(ui::GUIType::CEO_MATCH_RESULT));
    auto* result = dynamic_cast<ui::UICEOMatchResult*>(
        screenOf(manager->GetGUI(ui::GUIType::CEO_MATCH_RESULT)));
    ASSERT_NE(result, nullptr);
    const std::string score = result->resultText->text();
    // The winner is not fixed by the test, so each score of a series won by the first side to
    // reach two is accepted.
    EXPECT_TRUE(score == "2 - 0" || score == "2 - 1" || score == "1 - 2" || score == "0 - 2")
        << score;
    // The simulator's match is static and would outlive this test, so it is cleared for the next
    // one.
    match::KYNMatchSimulator::matchData = nullptr;
}

}  // namespace
