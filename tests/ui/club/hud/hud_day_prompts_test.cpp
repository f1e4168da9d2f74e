/*
 * Checks the HUD prompts of a club's day: the end of the day, the match to play and the sponsor
 * event. Each test calls start() before it sets the time or loads a match, because start() creates
 * the clock both need. A task set on the timer before buildPrompts() tests what Init() shows at
 * load; a task set afterwards reaches prompts that already exist. Results are read from the
 * widgets, from the reports in told and from the flow events the controller recorded.
 */
#include <memory>
#include <string>
#include <vector>

#include "../../../support/ui_input.h"
#include "base/club/ceo_events.h"
#include "base/club/ceo_sponsor_events.h"
#include "club/ceo_timer_events.h"
#include "club/club_team_fixture.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/player_controller_ceo.h"
#include "core/events/time_events.h"
#include "core/localization/locale_manager.h"
#include "core/time/schedule_manager.h"
#include "data/club/sponsor_events.h"
#include "data/club/sponsor_state.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "hud_test_time.h"
#include "match/match_enums.h"
#include "support/stand_in.h"
#include "ui/club/hud/hud_day_prompt_layouts.h"
#include "ui/club/hud/hud_match_screen_ports.h"
#include "ui/framework/widgets/card_controls.h"

namespace {

using club::CEOTimerTask;
using core::LocaleManager;

// Keeps each flow event without passing it to the base class, so a press on Play leaves a record
// and no match begins.
class RecordingManager : public club::PlayerControllerCEO {
  public:
    void ManageEvent(const core::BaseEventPtr& e) override { events.push_back(e); }
    std::vector<std::shared_ptr<club::CEOPlayMatchEvent>> plays() const {
        std::vector<std::shared_ptr<club::CEOPlayMatchEvent>> found;
        for (const auto& e : events)
            if (auto play = std::dynamic_pointer_cast<club::CEOPlayMatchEvent>(e))
                found.push_back(play);
        return found;
    }
    std::vector<core::BaseEventPtr> events;
};

// Notes what the sponsor prompt passes to its panel. The lists gain one entry per SetData call, so
// their size tells how often the panel was filled.
class NotedSponsorPanel : public ui::SponsorEventStartPort {
  public:
    void SetData(engine::GameObject&, const DB::CCeo_Sponsor_EventPtr& sponsorEvent,
                 const DB::CCeo_Sponsor_StatePtr& sponsorState, bool isFuture) override {
        events.push_back(sponsorEvent);
        states.push_back(sponsorState);
        future = isFuture;
    }
    std::vector<DB::CCeo_Sponsor_EventPtr> events;
    std::vector<DB::CCeo_Sponsor_StatePtr> states;
    // Starts as true, so a false read later proves that SetData ran and was given false.
    bool future = true;
};

// A null reference counts as closed. activeInHierarchy also needs the parents to be active, so a
// prompt under a hidden holder is closed too.
bool open(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

// The club's day in the house: the prompts' holder of the HUD, the club's team energy, a night's
// sleep worth 30 and the day timer on its tasks.
class HudDayPromptsTest : public ClubTeamTest {
  protected:
    // The extra tables are joined to the balance rows before loadClub, so they are in place when
    // the club starts. The clock ends at 15:00 of day 0, which leaves room for dinner or a match
    // later that day.
    void start(float energy = 50, const std::string& extra = {}) {
        loadClub({{1, kClub, 1}, {2, kClub, 2}, {3, kClub, 3}, {4, kClub, 4}, {5, kClub, 5}},
                 tableSection(
                     "Ceo_GameBalance", {"id", "value"},
                     {{"gb_Daysleep_Energy_Minimal", "30"}, {"gb_structure_break_penalty", "50"}}) +
                     extra,
                 energy);
        startClub();
        controller = mode->gameObject().addComponent<RecordingManager>();
        mode->setPlayer(controller);
        clock = startClockAt(0);
        at(0, 15, 0);
        engine::GameObject::create("Events")->addComponent<engine::ui::EventSystem>();
    }
    // addDays moves the date, which is then rebuilt to set the hour and minute: at(1, 7, 0) is
    // seven in the morning of the day after the start date. It sets no task, so the tests change
    // the task themselves.
    void at(int day, int hour, int minute) {
        core::GameDate date = core::GameDate::startDate().addDays(day);
        clock->setCurrentDate(core::GameDate(date.year(), date.month(), date.day(), hour, minute));
    }
    // The listener goes on before Init(); added afterwards, it would miss anything Init() reports.
    void buildPrompts() {
        prompts = cards::build<ui::UICEOHUD_PressetsParent>(layout::dayPromptsLayout());
        prompts->OnOpenedPresset.addListener([this](bool opened) { told.push_back(opened); });
        prompts->Init();
    }
    std::string label() const { return prompts->pressetEndDay->currentTaskText->text(); }
    static std::string literal(const char* key) { return LocaleManager::getLiteral(key); }
    // Loads one match the given number of days from now: 0.2 is 4.8 hours, so 19:48 when the clock
    // shows 15:00. The table name picks the shape of the row: a league row has two teams and a
    // round, a friendly row one rival and an accepted request. With leagues set, the LEAGUES block
    // is loaded too, and it decides whether a league row is played as a league match or a story
    // match.
    void matchIn(float days, bool leagues, const std::string& table = "kyn_league_match_data") {
        const std::string date = std::to_string(clock->GetTime() + days);
        std::string rows =
            table == "kyn_league_match_data"
                ? tableSection(
                      table,
                      {"id", "idLeague", "idTeam1", "idTeam2", "idTeamWinner", "round", "date"},
                      {{"1", "1", "7", "8", "0", "6", date}})
                : tableSection(table,
                               {"id", "id_rival_team", "request_accepted", "idTeamWinner", "date"},
                               {{"1", "8", "True", "0", date}});
        load(tableSection("kyn_league_data", {"id", "type"}, {{"1", "ProLeague2ndDivision"}}) +
             rows +
             (leagues ? tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, {{"1", "LEAGUES"}})
                      : std::string()));
    }

    core::ScheduleManager* clock = nullptr;
    RecordingManager* controller = nullptr;
    ui::UICEOHUD_PressetsParent* prompts = nullptr;
    std::vector<bool> told;
};

TEST_F(HudDayPromptsTest, ADayByTaskChangesOpensRelabelsAndClosesTheEndOfDayPrompt) {
    start();
    timer->ChangeCurrentTask(CEOTimerTask::TeamTraining);
    buildPrompts();
    EXPECT_FALSE(prompts->IsOpenedAnyPresset());

    // TeamEat is both dinner and breakfast: at 22:00 after training the label is dinner, at 7:00
    // after sleep it is breakfast. The clock is therefore moved before each change of task.
    at(0, 22, 0);
    timer->ChangeCurrentTask(CEOTimerTask::TeamEat);
    EXPECT_TRUE(open(prompts->EndDayPressetGO));
    EXPECT_EQ(label(), literal("_ui_daily_schedule_dinner"));
    EXPECT_EQ(prompts->pressetEndDay->finalEnergy, 80);

    at(1, 0, 0);
    timer->ChangeCurrentTask(CEOTimerTask::TeamSleep);
    EXPECT_TRUE(prompts->IsOpenedAnyPresset());
    EXPECT_EQ(label(), literal("_ui_daily_schedule_sleep"));

    // Breakfast after the night's sleep: the values are worked out again from the new energy.
    at(1, 7, 0);
    team->setTeamEnergy(80);
    timer->ChangeCurrentTask(CEOTimerTask::TeamEat);
    EXPECT_TRUE(prompts->IsOpenedAnyPresset());
    EXPECT_EQ(label(), literal("_ui_daily_schedule_breakfast"));
    EXPECT_EQ(prompts->pressetEndDay->initEnergy, 80);
    // 80 + 30 would be 110, so the expected energy is capped at 100.
    EXPECT_EQ(prompts->pressetEndDay->finalEnergy, 100);

    at(1, 10, 0);
    timer->ChangeCurrentTask(CEOTimerTask::TeamScouting);
    EXPECT_FALSE(prompts->IsOpenedAnyPresset());
    // There is one true for dinner, sleep and breakfast together: giving the open prompt a new
    // label does not report it as opened again.
    EXPECT_EQ(told, (std::vector<bool>{false, false, true, false}));
}

TEST_F(HudDayPromptsTest, TheBarFillsOnceAtDinnerWhileTheClockRuns) {
    struct Case {
        float energy;
        int hour;
        bool fills;
        float increment;
    };
    // A full team gains nothing; a load at 23:00 shows dinner without the fill.
    for (const Case& c :
         std::vector<Case>{{50, 22, true, 30}, {100, 22, true, 0}, {50, 23, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.energy) + " at " + std::to_string(c.hour));
        freshCase();
        start(c.energy);
        at(0, c.hour, 0);
        timer->ChangeCurrentTask(CEOTimerTask::TeamEat);
        buildPrompts();
        ui::UICEOHUD_PressetsEndDay& endDay = *prompts->pressetEndDay;
        auto& bar = *endDay.timeSlider;
        // 7 is a marker that differs from the energies in the table. Init() is then called again
        // by hand: if it starts the fill, the bar jumps to the current energy, and if not, the 7
        // stays.
        bar.setValue(7);
        endDay.Init(CEOTimerTask::TeamEat);
        EXPECT_EQ(label(), literal("_ui_daily_schedule_dinner"));
        EXPECT_EQ(endDay.counting, c.fills);
        if (!c.fills) {
            EXPECT_EQ(bar.value(), 7);
            continue;
        }
        // The gain is cut at 100: from 50 the full 30 fits, from 100 nothing does.
        EXPECT_EQ(endDay.incrementEnergy, c.increment);
        EXPECT_EQ(bar.value(), c.energy);
        // A paused clock holds the bar; a running one fills it in 3.5 s.
        hud_test::seconds(1);
        EXPECT_EQ(bar.value(), c.energy);
        core::GameMode_EventManager::TriggerEvent(core::TimeStartEvent(0));
        // 1.75 s is half of the fill, so 50 becomes 50 + 15 = 65, with a tolerance of 1 for the
        // frame steps. The further 3 s make 4.75 s in all, past the end, and the bar has to rest
        // at 80 instead of running on.
        hud_test::seconds(1.75f);
        EXPECT_NEAR(bar.value(), c.energy + c.increment / 2, 1);
        hud_test::seconds(3);
        EXPECT_EQ(bar.value(), std::min(100.0f, c.energy + 30));
    }
}

TEST_F(HudDayPromptsTest, UntilTheFirstNightThePromptStandsStillForItsTutorial) {
    // Without the END_DAY mission completed, the animation halts between 2.5 and 3.5 s after the
    // prompt opens, so its speed is read on both sides of that moment. Closing the tutorial sets
    // it going again. With the mission completed it keeps running, and the same event changes
    // nothing.
    for (bool tutorialDone : {false, true}) {
        SCOPED_TRACE(tutorialDone);
        freshCase();
        start(50, tutorialDone ? tableSection("Ceo_Missions", {"id", "id_mission", "completed"},
                                              {{"1", "END_DAY", "True"}})
                               : std::string());
        at(0, 22, 0);
        buildPrompts();
        timer->ChangeCurrentTask(CEOTimerTask::TeamEat);
        engine::Animator& animator = *prompts->pressetEndDay->endDayAnimator;
        hud_test::seconds(2.5f);
        EXPECT_EQ(animator.speed, 1);
        hud_test::seconds(1);
        EXPECT_EQ(animator.speed, tutorialDone ? 1 : 0);
        core::GameMode_EventManager::TriggerEvent(club::CEOTutorialClosed());
        EXPECT_EQ(animator.speed, 1);
    }
}

TEST_F(HudDayPromptsTest, AMatchDayOpensThePlayPromptAndSwitchesSavingOff) {
    start();
    cards::useKeyboard();
    cards::useGamepad(true);
    matchIn(0.2f, true);
    timer->ChangeCurrentTask(CEOTimerTask::TeamTraining);
    buildPrompts();
    // The change of task opens the prompt here, not the build, and this is the path that switches
    // saving off.
    timer->ChangeCurrentTask(CEOTimerTask::TeamPlayMatch);
    EXPECT_TRUE(open(prompts->PlayMatchPressetGO));
    EXPECT_FALSE(controller->canSaveGameInIdle());
    auto& prompt = *prompts->pressetPlayMatch;
    EXPECT_EQ(prompt.myTeamName->text(), "Club");
    EXPECT_EQ(prompt.rivalTeamName->text(), "Rivals");
    EXPECT_TRUE(prompt.jornadaText->gameObject().activeSelf());
    // matchIn loads round 6. Only the number is looked for, because the words around it depend on
    // the language.
    EXPECT_NE(prompt.jornadaText->text().find(" 6"), std::string::npos);

    // The pad presses the prompt's button: unused assets go, then the match is handed over.
    prompt.playMatchButton->select();
    ui_input::pressPad(engine::PadButton::A);
    // The match is handed over some frames after the press, so the events are read only after 20
    // frames.
    hud_test::frames(20);
    auto plays = controller->plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0]->matchType, match::CEOMatchType::LEAGUE_MATCH);
    EXPECT_FALSE(prompts->IsOpenedAnyPresset());
}

TEST_F(HudDayPromptsTest, WithLeaguesLockedTheMatchIsAStoryMatchUnderTheFriendlyTitle) {
    start();
    // The same league row as on a match day, but without the LEAGUES block: the type becomes
    // HISTORY_MATCH, and the league icon and the round are hidden.
    matchIn(0.2f, false);
    buildPrompts();
    timer->ChangeCurrentTask(CEOTimerTask::TeamPlayMatch);
    auto& prompt = *prompts->pressetPlayMatch;
    EXPECT_FALSE(prompt.leagueIcon->gameObject().activeSelf());
    EXPECT_FALSE(prompt.jornadaText->gameObject().activeSelf());
    std::string title = literal("_ui_ceo_notification_friendly_match_title");
    // The prompt shows the title in capitals, so the expected text is raised byte by byte. The
    // cast is needed because toupper is undefined for negative values other than EOF, and a plain
    // char can be negative for bytes outside ASCII.
    for (char& ch : title)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(prompt.leagueName->text(), title);
    cards::useKeyboard();
    ASSERT_TRUE(cards::tabTo("Play"));
    cards::press(engine::KeyCode::Return);
    hud_test::frames(20);
    ASSERT_EQ(controller->plays().size(), 1u);
    EXPECT_EQ(controller->plays()[0]->matchType, match::CEOMatchType::HISTORY_MATCH);
}

TEST_F(HudDayPromptsTest, AFriendlyTodayIsPlayedAsAFriendly) {
    start();
    // 0.3 of a day is 7.2 hours, so from 15:00 the match falls at 22:12, still on the same day.
    matchIn(0.3f, true, "kyn_friendly_match_data");
    buildPrompts();
    timer->ChangeCurrentTask(CEOTimerTask::TeamPlayMatch);
    EXPECT_EQ(prompts->pressetPlayMatch->rivalTeamName->text(), "Rivals");
    prompts->pressetPlayMatch->onPlayMatch();
    ASSERT_EQ(controller->plays().size(), 1u);
    EXPECT_EQ(controller->plays()[0]->matchType, match::CEOMatchType::FRIENDLY_MATCH);
    EXPECT_TRUE(controller->plays()[0]->friendlyMatch);
}

TEST_F(HudDayPromptsTest, APlayPressWithNoMatchTodayStartsNothingAndSavingComesBack) {
    start();
    // Two days is beyond the half day in which a press looks for a match. The task change has
    // switched saving off all the same, so the failed press must switch it on again, or the club
    // could no longer be saved in idle.
    matchIn(2, true);
    buildPrompts();
    timer->ChangeCurrentTask(CEOTimerTask::TeamPlayMatch);
    EXPECT_FALSE(controller->canSaveGameInIdle());
    auto& prompt = *prompts->pressetPlayMatch;
    EXPECT_EQ(prompt.rivalTeamName->text(), "");
    engine::LogCapture log;
    prompt.onPlayMatch();
    EXPECT_TRUE(controller->plays().empty());
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "The play-match prompt found no match within half a day"));
    EXPECT_TRUE(controller->canSaveGameInIdle());
}

TEST_F(HudDayPromptsTest, AtLoadThePlayPromptNeedsTheMatchWithinThreeTenthsOfADay) {
    for (float days : {0.25f, 0.35f}) {
        SCOPED_TRACE(days);
        freshCase();
        start();
        matchIn(days, true);
        // The task is set before the prompts exist, so Init() alone decides. Its limit is tighter
        // than that of a press: 0.25 of a day (6 hours) opens the prompt and 0.35 (8.4 hours) does
        // not, though both lie within half a day.
        timer->ChangeCurrentTask(CEOTimerTask::TeamPlayMatch);
        buildPrompts();
        EXPECT_EQ(open(prompts->PlayMatchPressetGO), days < 0.3f);
        // The load does not touch saving.
        EXPECT_TRUE(controller->canSaveGameInIdle());
    }
}

TEST_F(HudDayPromptsTest, ASponsorEventShowsItsPanelOnlyForAnActiveSponsor) {
    // Two sponsors are active, so the right state has to be picked: sponsor 5 belongs to row 2,
    // and taking the first active row would give row 1.
    start(50, tableSection("Ceo_Sponsor_State", {"id", "id_sponsor", "active"},
                           {{"1", "4", "1"}, {"2", "5", "1"}}));
    auto* panel = standIn<ui::SponsorEventStartPort>(std::make_shared<NotedSponsorPanel>());
    at(0, 22, 0);
    timer->ChangeCurrentTask(CEOTimerTask::TeamEat);
    buildPrompts();
    ASSERT_TRUE(open(prompts->EndDayPressetGO));

    // The event of the bus replaces the open prompt.
    auto sponsorEvent = std::make_shared<DB::CCeo_Sponsor_Event>();
    sponsorEvent->id_sponsor = 5;
    auto state = DB::DAO::Ceo_Sponsor_State->getByid(2);
    core::GameMode_EventManager::TriggerEvent(club::CEOSponsorEventStartEvent(sponsorEvent, state));
    EXPECT_FALSE(open(prompts->EndDayPressetGO));
    EXPECT_TRUE(open(prompts->startEventPanel));
    ASSERT_EQ(panel->states.size(), 1u);
    EXPECT_FALSE(panel->future);

    // The idle state's call finds the current event's sponsor among the active ones.
    struct Case {
        int sponsor;
        bool shows;
    };
    for (const Case& c : std::vector<Case>{{5, true}, {9, false}}) {
        SCOPED_TRACE(c.sponsor);
        // The event began 0.01 of a day, about 14 minutes, before the current time. Sponsor 9 has
        // no row in Ceo_Sponsor_State, so his case must show nothing.
        load(tableSection("Ceo_Sponsor_Event",
                          {"id", "id_sponsor", "time", "calendar_created", "processed"},
                          {{"1", std::to_string(c.sponsor),
                            std::to_string(clock->GetTime() - 0.01f), "1", "False"}}));
        // Cleared so that the count covers this call only. The panel is still open from the step
        // before, so the first case is proved by the new entry and the second by the panel being
        // closed.
        panel->states.clear();
        prompts->showSponsorEvent();
        EXPECT_EQ(open(prompts->startEventPanel), c.shows);
        if (c.shows) {
            ASSERT_EQ(panel->states.size(), 1u);
            EXPECT_EQ(panel->states[0]->id, 2);
        }
    }
}

}  // namespace
