/*
 * Drives the whole HUD over its layout: the boxes and buttons the story opens, the screens the
 * menu asks for, the clock controls, the day bar, and the keyboard and gamepad paths. The fixture
 * starts the clock in SetUp; open then loads the club with the blocks or fixtures a test names,
 * installs a controller that only records, and runs FillData. After that a test clicks, raises
 * input or game mode events, or steps frames. It reads the outcome from the widgets, from the
 * clock and, through requested(), from the recorded events.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/club/ceo_events.h"
#include "club/ceo_timer_events.h"
#include "club/club_team_fixture.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/player_controller_ceo.h"
#include "core/events/time_events.h"
#include "core/localization/locale_manager.h"
#include "core/player/task_speed_event.h"
#include "core/time/schedule_manager.h"
#include "data/club/ceo_history_events.h"
#include "data/club/sponsor_events.h"
#include "data/hub/dao.h"
#include "data/league/fixtures.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "hud_test_time.h"
#include "input/input_event_manager.h"
#include "ui/club/club_screen_tabs.h"
#include "ui/club/hud/hud_day_prompts.h"
#include "ui/club/hud/hud_layout.h"
#include "ui/club/hud/hud_mails.h"
#include "ui/club/hud/hud_next_match.h"
#include "ui/club/hud/hud_team_group.h"
#include "ui/club/hud/hud_team_info.h"
#include "ui/club/hud/hud_time_bar.h"
#include "ui/club/hud/ui_ceo_hud.h"
#include "ui/club/hud/ui_change_speed.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/framework/locked_reason.h"
#include "ui/framework/widgets/card_controls.h"
#include "ui/toolkit/layout_interpreter.h"
#include "view/clickables/clickable_manager.h"

namespace {

using Events = core::GameMode_EventManager;
using Block = DB::CEOHistoryBlock;
using ui::GUIType;

// Takes the requests that would make the flow change screen and only stores them, so the HUD stays
// open after a click. Tests clear `events` when they want to count from a later point.
class RecordingManager : public club::PlayerControllerCEO {
  public:
    void ManageEvent(const core::BaseEventPtr& e) override { events.push_back(e); }
    std::vector<core::BaseEventPtr> events;
};

// Kept outside the fixture because the listener is a plain function with no object to write to.
// SetUp clears it, so one test's changes do not show up in the next.
std::vector<std::pair<float, bool>> speedChanges;
void recordSpeed(core::GameSpeedChanged& e) {
    speedChanges.emplace_back(e.multiplier, e.isFastSpeed);
}

// A missing box counts as hidden, so a false result does not tell an unset reference from an
// inactive object.
bool shown(const engine::Component* box) {
    return box && box->gameObject().activeSelf();
}

// Gives the blocks that are already unlocked when the club loads. To unlock one while the HUD is
// open, a test raises CEOHistoryBlockUnlockedEvent instead, which leaves this table as it was.
std::string blocks(const std::vector<std::string>& names) {
    std::vector<std::vector<std::string>> rows;
    for (size_t i = 0; i < names.size(); ++i)
        rows.push_back({std::to_string(i + 1), names[i]});
    return tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, rows);
}

// The HUD of club 7 over its layout; `extra` adds tables (the unlocked blocks, a fixture).
class UICEOHUDTest : public ClubTeamTest {
  protected:
    // The clock starts before open, so a test can change its hour or its speed first and see how
    // the HUD fills itself from that.
    void SetUp() override {
        ClubTeamTest::SetUp();
        clock = startClockAt(0);
        speedChanges.clear();
    }
    // The order matters: the tables and the recording controller are in place before the HUD
    // exists, the component is on the canvas before the layout is expanded there, and FillData
    // runs when both data and widgets are ready.
    void open(const std::string& extra = {}) {
        loadClub({{1, kClub, 1}, {2, kClub, 2}, {3, kClub, 3}, {4, kClub, 4}, {5, kClub, 5}},
                 extra);
        startClub();
        controller = mode->gameObject().addComponent<RecordingManager>();
        mode->setPlayer(controller);
        auto* canvas = engine::GameObject::create("HUD Canvas");
        canvas->addComponent<engine::ui::Canvas>();
        hud = canvas->addComponent<ui::UICEOHUD>();
        toolkit::expand(layout::hudLayout(), *canvas);
        hud->FillData();
    }
    std::vector<ui::UICEOHUD::MenuButton> menu() const { return hud->menuButtons(); }
    // The screens the clicks asked the flow for.
    std::vector<GUIType> requested() const {
        std::vector<GUIType> screens;
        for (const auto& e : controller->events)
            if (auto show = std::dynamic_pointer_cast<club::CEOShowGenericGUIEvent>(e)) {
                // Checked for each request as the list is built: a click on the HUD asks for a
                // screen without options and names none to return to.
                EXPECT_EQ(show->returnGuiType, GUIType::NONE);
                EXPECT_TRUE(show->request.plain());
                screens.push_back(show->guiType);
            }
        return screens;
    }
    // Invoking onClick directly would run the handlers of a disabled button too, so the state is
    // tested first. A click on a disabled button passes without a failure and shows only as a
    // missing request.
    void click(const engine::Ref<engine::ui::Button>& button) {
        ASSERT_TRUE(button);
        if (button->interactable()) button->onClick.invoke();
    }

    core::ScheduleManager* clock = nullptr;
    // Null until open has run, as is `hud`; the clock is there from SetUp on.
    RecordingManager* controller = nullptr;
    ui::UICEOHUD* hud = nullptr;
};

TEST_F(UICEOHUDTest, ANewClubSeesNoBoxAndOnlyThePauseButton) {
    open();
    EXPECT_FALSE(shown(hud->teamGroup.get()));
    EXPECT_FALSE(shown(hud->teamInfoBox.get()));
    EXPECT_FALSE(shown(hud->pressetsParent.get()));
    EXPECT_FALSE(shown(hud->nextMatchBox.get()));
    EXPECT_FALSE(shown(hud->rivalTeamBox.get()));
    for (const auto& entry : menu()) {
        SCOPED_TRACE(entry.name);
        EXPECT_FALSE(entry.button->interactable());
        // The animator follows the button's state: off while the story keeps the button closed, on
        // once it is unlocked.
        EXPECT_FALSE(entry.look->buttonAnimator->enabled());
        click(entry.button);
    }
    EXPECT_TRUE(requested().empty());
    // The pause button is not among the menu buttons and needs no story block.
    EXPECT_TRUE(hud->pauseButton->interactable());
}

// The menu buttons the story keeps closed: drawn disabled with a dimmed caption, they say why
// when the pointer rests on them or Tab reaches them, and a press is answered with the reason
// in the log, opening nothing. The block's unlocking takes the reason away.
TEST_F(UICEOHUDTest, ALockedMenuButtonSaysWhyOnHoverFocusAndPress) {
    open();
    auto* events = engine::GameObject::create("Events")->addComponent<engine::ui::EventSystem>();
    // The pointer is aimed at the places where the buttons are drawn, so the canvases need a
    // layout before a rectangle is read.
    engine::ui::layoutCanvases(1920, 1080);
    auto centre = [](const engine::ui::Selectable& control) {
        engine::ui::Rect r = engine::ui::worldRectOf(control.gameObject());
        return engine::ui::Vec2{r.x + r.width / 2, r.y + r.height / 2};
    };
    const std::string reason =
        core::LocaleManager::getLiteral(ui::UICEOHUDBottomButton::kStoryLockReason);
    // Captures the log for the whole walk over the buttons. The line looked for contains the
    // button's object name, so a line written for one button cannot pass for another's.
    engine::LogCapture log;
    for (const auto& entry : menu()) {
        SCOPED_TRACE(entry.name);
        auto* lock = entry.button->gameObject().getComponent<ui::LockedReason>();
        ASSERT_TRUE(lock);
        EXPECT_EQ(lock->reasonKey(), ui::UICEOHUDBottomButton::kStoryLockReason);
        EXPECT_FALSE(entry.button->interactable());
        auto* caption = entry.button->gameObject().getComponentInChildren<engine::ui::Text>();
        ASSERT_TRUE(caption);
        EXPECT_LT(caption->stateTint.a, 1.f) << "the caption is dimmed";
        EXPECT_FALSE(lock->showing());
        events->pointerMove(centre(*entry.button));
        EXPECT_TRUE(lock->showing()) << "on hover";
        EXPECT_EQ(lock->reasonText->text(), reason);
        // A point near the edge of the screen, off the menu buttons: leaving the button has to
        // hide the reason again.
        events->pointerMove({960, 5});
        EXPECT_FALSE(lock->showing());
        events->click(centre(*entry.button));
        EXPECT_TRUE(log.contains(engine::LogLevel::Info,
                                 "Locked: " + entry.button->gameObject().name() + ": " + reason));
        events->pointerMove({960, 5});
    }
    EXPECT_TRUE(requested().empty());
    // The manager's profile waits for his first manager point, and says so.
    ASSERT_TRUE(hud->ceoMailsBox && hud->ceoMailsBox->ceoInfoButton);
    engine::ui::Button& profile = *hud->ceoMailsBox->ceoInfoButton;
    auto* profileLock = profile.gameObject().getComponent<ui::LockedReason>();
    ASSERT_TRUE(profileLock);
    EXPECT_FALSE(profile.interactable());
    EXPECT_EQ(profileLock->reasonKey(), ui::UICEOHUD_CEOMails::kProfileLockReason);
    events->pointerMove(centre(profile));
    EXPECT_TRUE(profileLock->showing());
    events->pointerMove({960, 540});
    // Tab goes from one locked button to the next, each saying why while it has the focus.
    events->setSelectedGameObject(&hud->teamButton->gameObject());
    // One step in reading order from the team button reaches the economy button though both are
    // disabled, so locked buttons still take the focus and can explain themselves.
    events->navigateInReadingOrder();
    EXPECT_EQ(events->currentSelectedGameObject(), &hud->teamEconomyButton->gameObject());
    auto* economy = hud->teamEconomyButton->gameObject().getComponent<ui::LockedReason>();
    EXPECT_TRUE(economy->showing()) << "on focus";
    events->submit();
    EXPECT_TRUE(requested().empty());

    // The event alone opens the button; the block is not written to the table. The lock, the
    // button's state and the dimmed caption all have to change with it.
    Events::TriggerEvent(club::CEOHistoryBlockUnlockedEvent(Block::HUD_TEAM));
    auto* team = hud->teamButton->gameObject().getComponent<ui::LockedReason>();
    EXPECT_FALSE(team->locked());
    EXPECT_TRUE(hud->teamButton->interactable());
    EXPECT_EQ(hud->teamButton->gameObject().getComponentInChildren<engine::ui::Text>()->stateTint.a,
              1.f);
    events->pointerMove(centre(*hud->teamButton));
    EXPECT_FALSE(team->showing());
}

TEST_F(UICEOHUDTest, LeaguesWithoutANextMatchLeaveTheMatchBoxesAsLaidOut) {
    // LEAGUES opens both match boxes, but no match is loaded, so the rival box is shown with its
    // team still null. Code that reads the team of a visible box has to allow for that.
    open(blocks({"LEAGUES"}));
    EXPECT_TRUE(shown(hud->nextMatchBox.get()));
    EXPECT_TRUE(shown(hud->rivalTeamBox.get()));
    EXPECT_FALSE(hud->rivalTeamBox->team);
}

TEST_F(UICEOHUDTest, UnlockingTheNextMatchWithoutOneShowsTheBoxesAndFillsNoRival) {
    open();
    // The same outcome as with LEAGUES in the table, reached here by an event while the HUD is
    // already open.
    Events::TriggerEvent(club::CEOHistoryBlockUnlockedEvent(Block::HUD_NEXT_MATCH));
    EXPECT_TRUE(shown(hud->nextMatchBox.get()));
    EXPECT_TRUE(shown(hud->rivalTeamBox.get()));
    EXPECT_FALSE(hud->rivalTeamBox->team);
}

TEST_F(UICEOHUDTest, UnlockedBlocksShowTheirBoxesAtOnce) {
    open();
    // Each block opens a different part: the club's team box, the group of members and the parent
    // of the presets, for which one unlocked preset is enough.
    for (Block block :
         {Block::HUD_TEAM_INFO, Block::HUD_TEAM_MEMBERS, Block::HUD_PRESSET_INICIATIVE})
        Events::TriggerEvent(club::CEOHistoryBlockUnlockedEvent(block));
    EXPECT_TRUE(shown(hud->teamInfoBox.get()));
    // Being visible is not enough: the box must also hold the club's own row, which the comparison
    // of pointers checks.
    EXPECT_EQ(hud->teamInfoBox->team, DB::DAO::kyn_team_data->getByid(kClub));
    EXPECT_TRUE(shown(hud->teamGroup.get()));
    EXPECT_TRUE(shown(hud->pressetsParent.get()));
}

TEST_F(UICEOHUDTest, EachMenuButtonAsksTheFlowForItsScreen) {
    open(blocks({"HUD_TEAM", "HUD_TEAM_ECONOMY", "HUD_DIETS", "HUD_HOUSES", "HUD_MARKET", "HUD_WEB",
                 "HUD_CALENDAR", "HUD_LINEUP", "HUD_STRATEGY"}));
    // The structures button is marked before its screen opens.
    click(hud->structuresButton);
    EXPECT_FALSE(hud->structuresButton->interactable());
    EXPECT_TRUE(hud->structuresUIButton->selectedImage->activeSelf());
    // Sets the buttons back to what the story allows. Without it the structures button, disabled
    // by its own click, would be passed over in the loop below. Its first request is dropped as
    // well, so the list starts empty.
    hud->InitActionButtons();
    controller->events.clear();

    // The order of menuButtons() gives the order of the expected screens, so moving a button there
    // changes the list below.
    for (const auto& entry : menu())
        click(entry.button);
    EXPECT_EQ(requested(), (std::vector<GUIType>{
                               GUIType::CEO_TEAM, GUIType::CEO_FINANCES, GUIType::CEO_DIETS,
                               GUIType::CEO_STRUCTURES, GUIType::CEO_MARKET, GUIType::CEO_CALENDAR,
                               GUIType::CEO_WEB, GUIType::CEO_PLAYERS, GUIType::CEO_INFO_MATCH}));
    // A second fill keeps one handler per button; the team screen opens on its overview.
    hud->InitActionButtons();
    controller->events.clear();
    // Set to another tab first, so the overview read afterwards can come only from the click. The
    // single request shows that filling the buttons again did not add a second handler.
    ui::ClubScreenTabs::team = ui::CEOTeamTabs::SPONSORS;
    click(hud->teamButton);
    EXPECT_EQ(requested().size(), 1u);
    EXPECT_EQ(ui::ClubScreenTabs::team, ui::CEOTeamTabs::OVERVIEW);
}

// A button that is on keeps its caption over a thin mark, not a block of colour.
void expectAThinMarkOn(engine::GameObject& mark, engine::GameObject& button) {
    // The rectangles mean something only after a layout at the current screen size. With a button
    // 60 pixels high the mark has to be lower than 15.
    engine::ui::layoutCanvases(engine::ui::Screen::width(), engine::ui::Screen::height());
    const auto markRect = engine::ui::rectTransformOf(mark).pixelRect();
    const auto buttonRect = engine::ui::rectTransformOf(button).pixelRect();
    EXPECT_GT(markRect.height, 0);
    EXPECT_LT(markRect.height, buttonRect.height / 4);
}

TEST_F(UICEOHUDTest, TheMarketButtonFollowsItsBlockAndItsScreen) {
    open();
    // Only the event is raised, and that already enables the button. The table stays without the
    // block, which matters when the screen closes further down.
    Events::TriggerEvent(club::CEOHistoryBlockUnlockedEvent(Block::HUD_MARKET));
    EXPECT_TRUE(hud->mercadoButton->interactable());

    club::CEOHUDScreenOpenedClosed opened(GUIType::CEO_MARKET, true);
    Events::TriggerEvent(opened);
    // While its own screen is open the button is off, so it cannot ask for that screen again; the
    // mark shows where the player is.
    EXPECT_FALSE(hud->mercadoButton->interactable());
    EXPECT_TRUE(hud->mercadoUIButton->selectedImage->activeSelf());
    expectAThinMarkOn(*hud->mercadoUIButton->selectedImage, hud->mercadoButton->gameObject());

    club::CEOHUDScreenOpenedClosed closed(GUIType::CEO_MARKET, false);
    Events::TriggerEvent(closed);
    // Only the event was raised: the story holds no such block, so closing disables it.
    EXPECT_FALSE(hud->mercadoButton->interactable());
    EXPECT_FALSE(hud->mercadoUIButton->selectedImage->activeSelf());

    // The match information screen never marks the tactics button.
    club::CEOHUDScreenOpenedClosed info(GUIType::CEO_INFO_MATCH, true);
    Events::TriggerEvent(info);
    EXPECT_FALSE(hud->tacticsUIButton->selectedImage->activeSelf());
}

TEST_F(UICEOHUDTest, ClosingAnUnlockedScreenRestoresTheEnabledLook) {
    // Here the block is in the table, unlike in the test before, so the check made on closing
    // finds it and enables the button again.
    open(blocks({"HUD_MARKET"}));
    club::CEOHUDScreenOpenedClosed opened(GUIType::CEO_MARKET, true);
    Events::TriggerEvent(opened);
    club::CEOHUDScreenOpenedClosed closed(GUIType::CEO_MARKET, false);
    Events::TriggerEvent(closed);
    EXPECT_TRUE(hud->mercadoButton->interactable());
    EXPECT_FALSE(hud->mercadoUIButton->selectedImage->activeSelf());
}

TEST_F(UICEOHUDTest, PauseStopsTheClockUntilPlay) {
    open();
    // The clock has to be running before the pause, or the unchanged time below would prove
    // nothing.
    Events::TriggerEvent(core::TimeStartEvent());
    clock->CEOHistoryCountTime();
    const std::string hour = hud->hourText->text();
    EXPECT_EQ(hud->dateText->text(), core::LocaleManager::formatDateLong(clock->CurrentDate()));
    click(hud->timeControlPauseButton);
    EXPECT_TRUE(clock->IsGamePaused());
    EXPECT_FALSE(shown(hud->timeControlPauseButton.get()));
    EXPECT_TRUE(shown(hud->timeControlPlayButton.get()));
    EXPECT_TRUE(shown(hud->timeControlPlayImage.get()));
    const core::GameDate before = clock->CurrentDate();
    // Two seconds are eight frames of a quarter of a second each, and neither the date nor the
    // hour text may move in them.
    hud_test::seconds(2);
    EXPECT_EQ(clock->CurrentDate(), before);
    EXPECT_EQ(hud->hourText->text(), hour);

    click(hud->timeControlPlayButton);
    EXPECT_FALSE(clock->IsGamePaused());
    EXPECT_TRUE(shown(hud->timeControlPauseButton.get()));
    EXPECT_FALSE(shown(hud->timeControlPlayButton.get()));
    EXPECT_FALSE(shown(hud->timeControlPlayImage.get()));
    // The same eight frames that changed nothing during the pause now have to change the hour
    // text.
    hud_test::seconds(2);
    EXPECT_NE(hud->hourText->text(), hour);
}

TEST_F(UICEOHUDTest, FastTogglesTheMultiplierAndAnnouncesIt) {
    open();
    // Registered as a plain function, so it has to be removed through the same function before the
    // test ends; otherwise it would go on recording in later tests.
    Events::AddListener<core::GameSpeedChanged>(&recordSpeed);
    click(hud->timeControlFastButton);
    EXPECT_EQ(clock->getTimeMultiplier(), 2);
    // The text and the image take turns: the text is hidden while the speed is fast and comes back
    // at normal speed.
    EXPECT_FALSE(shown(hud->timeControlFastText.get()));
    expectAThinMarkOn(*hud->timeControlFastImage, hud->timeControlFastButton->gameObject());
    click(hud->timeControlFastButton);
    EXPECT_EQ(clock->getTimeMultiplier(), 1);
    EXPECT_TRUE(shown(hud->timeControlFastText.get()));
    Events::RemoveListener<core::GameSpeedChanged>(&recordSpeed);
    // Each click announces one change, as the new multiplier and whether it counts as fast.
    EXPECT_EQ(speedChanges, (std::vector<std::pair<float, bool>>{{2.f, true}, {1.f, false}}));
}

TEST_F(UICEOHUDTest, OpeningAtTheNightSpeedShowsFastAndKeepsIt) {
    // Set before open, so the HUD meets a speed that its own button never chooses. It has to show
    // fast without writing its own 2 over the 3, and the next click goes back to 1, not to 2.
    clock->resetTimeMultiplier(3);
    open();
    EXPECT_TRUE(hud->timeControlFastImage->activeSelf());
    EXPECT_EQ(clock->getTimeMultiplier(), 3);
    click(hud->timeControlFastButton);
    EXPECT_EQ(clock->getTimeMultiplier(), 1);
}

TEST_F(UICEOHUDTest, WithoutTheFastImageTheSpeedStaysAndTheFaultIsLogged) {
    open();
    // With the reference emptied, the toggle and the refresh each log one error, two in all, and
    // leave the multiplier at 1.
    hud->timeControlFastImage = {};
    engine::LogCapture log;
    hud->OnTimeControlFast();
    hud->SetCurrentMultiplier();
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.containsPart("timeControlFastImage NULL"));
    EXPECT_EQ(clock->getTimeMultiplier(), 1);
}

TEST_F(UICEOHUDTest, TheKeyboardReachesEveryMenuAndTimeButton) {
    open(blocks({"HUD_TEAM", "HUD_TEAM_ECONOMY", "HUD_DIETS", "HUD_HOUSES", "HUD_MARKET", "HUD_WEB",
                 "HUD_CALENDAR", "HUD_LINEUP", "HUD_STRATEGY"}));
    engine::GameObject::create("Events")->addComponent<engine::ui::EventSystem>();
    cards::useKeyboard();
    // The first, the fifth and the last of the nine menu buttons; the requests have to come in the
    // order in which they were reached.
    for (const char* name : {"Team Button", "Market Button", "Tactics Button"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(cards::tabTo(name, 200));
        cards::press(engine::KeyCode::Return);
    }
    EXPECT_EQ(requested(), (std::vector<GUIType>{GUIType::CEO_TEAM, GUIType::CEO_MARKET,
                                                 GUIType::CEO_INFO_MATCH}));
    ASSERT_TRUE(cards::tabTo("Pause", 200));
    cards::press(engine::KeyCode::Return);
    EXPECT_TRUE(clock->IsGamePaused());
    // Play takes the place of Pause while the clock stands still, so it can be looked for only
    // after Pause was pressed.
    ASSERT_TRUE(cards::tabTo("Play", 200));
    cards::press(engine::KeyCode::Return);
    EXPECT_FALSE(clock->IsGamePaused());
    ASSERT_TRUE(cards::tabTo("Fast", 200));
    cards::press(engine::KeyCode::Return);
    EXPECT_EQ(clock->getTimeMultiplier(), 2);
}

}  // namespace

// --- The day bar ---

class HudTimeBarTest : public UICEOHUDTest {
  protected:
    // Sets the hour on the start date. Call it before openWith to choose the hour at which the bar
    // sets itself up, or later, followed by tick, to move the cursor.
    void at(int hour, int minute = 0) {
        core::GameDate day = core::GameDate::startDate();
        clock->setCurrentDate(core::GameDate(day.year(), day.month(), day.day(), hour, minute));
    }
    // Today's hour as a clock time.
    std::string timeAt(float hour) const { return std::to_string(hour / 24); }
    // Both times are clock times as text, counted in days: hour 18 is 18 / 24, or 0.750000. An
    // empty time leaves its table out, which is how a test asks for no match or no sponsor event.
    // The club is entered in a league of its division in either case.
    void openWith(const std::string& matchTime, const std::string& sponsorTime) {
        std::string extra =
            tableSection("kyn_league_data", {"id", "type"}, {{"1", "ProLeague2ndDivision"}}) +
            tableSection("kyn_league_team", {"id", "idLeague", "idTeam", "eliminated"},
                         {{"1", "1", "7", "False"}});
        if (!matchTime.empty())
            extra += tableSection(
                "kyn_league_match_data",
                {"id", "idLeague", "idTeam1", "idTeam2", "idTeamWinner", "round", "date"},
                {{"1", "1", "7", "8", "0", "1", matchTime}});
        if (!sponsorTime.empty())
            extra += tableSection("Ceo_Sponsor_Event",
                                  {"id", "id_sponsor", "time", "calendar_created", "processed"},
                                  {{"1", "5", sponsorTime, "1", "False"}});
        open(extra);
        bar = hud->gameObject().getComponentInChildren<ui::UICEOHUD_TimeBar>(true);
        ASSERT_TRUE(bar);
        // The bar sets itself up when enabled.
        bar->gameObject().setActive(false);
        bar->gameObject().setActive(true);
    }
    bool marked() const { return bar->eventGO->activeSelf(); }
    // Announces the clock's present date without moving the clock, so the hour stays the one set
    // by at().
    void tick() { Events::TriggerEvent(core::TimeTickEvent(clock->CurrentDate())); }

    ui::UICEOHUD_TimeBar* bar = nullptr;
};

TEST_F(HudTimeBarTest, TodaysMatchIsMarkedBeforeASponsorEvent) {
    at(12);
    openWith(timeAt(18), timeAt(14));
    EXPECT_EQ(bar->eventSlider->minValue(), 10);
    EXPECT_EQ(bar->eventSlider->maxValue(), 22);
    ASSERT_TRUE(marked());
    // The match at 18 wins over the sponsor event at 14 although it comes later. The slider runs
    // from 10 to 22 and its value is the hour itself; the tolerance covers the rounding of the
    // time written as text.
    EXPECT_NEAR(bar->eventSlider->value(), 18, 0.01);
    tick();
    EXPECT_NEAR(bar->timeSlider->value(), 12, 0.01);

    // Played: with nothing else within a day the marker goes on the next tick.
    DB::DAO::kyn_league_match_data->clear();
    DB::DAO::Ceo_Sponsor_Event->clear();
    tick();
    EXPECT_FALSE(marked());
}

TEST_F(HudTimeBarTest, ASponsorEventAloneIsMarkedAndBreakfastPlacesTheMarkerAgain) {
    at(9);
    openWith("", timeAt(15));
    ASSERT_TRUE(marked());
    EXPECT_NEAR(bar->eventSlider->value(), 15, 0.01);
    // Before ten the cursor stands at the start.
    tick();
    // At 9 the hour lies below the slider's range, so the cursor is held at 10.
    EXPECT_EQ(bar->timeSlider->value(), 10);

    // A match arriving moves the marker only at breakfast after the night.
    load(tableSection("kyn_league_match_data",
                      {"id", "idLeague", "idTeam1", "idTeam2", "idTeamWinner", "round", "date"},
                      {{"1", "1", "7", "8", "0", "1", timeAt(20)}}));
    using Task = club::CEOTimerTask;
    // The two events differ only in their second task. Breakfast after training leaves the marker
    // at 15, even after a tick; breakfast after sleep looks for the day's event again and finds
    // the match at 20.
    Events::TriggerEvent(club::CEOTimerChangedTaskEvent(Task::TeamEat, Task::TeamTraining));
    tick();
    EXPECT_NEAR(bar->eventSlider->value(), 15, 0.01);
    // No tick follows, so the marker has to move while the event itself is handled.
    Events::TriggerEvent(club::CEOTimerChangedTaskEvent(Task::TeamEat, Task::TeamSleep));
    EXPECT_NEAR(bar->eventSlider->value(), 20, 0.01);
}

TEST_F(HudTimeBarTest, NothingWithinADayLeavesNoMarker) {
    at(12);
    // A clock time of 1.5 is noon of the next day, a full day after the noon set above, so it gets
    // no marker.
    openWith(std::to_string(1.5f), "");
    EXPECT_FALSE(marked());
    // Past the end of the range the cursor is held at 22, as it is held at 10 before the start.
    at(23);
    tick();
    EXPECT_EQ(bar->timeSlider->value(), 22);
}

// --- Gamepad ---

TEST_F(UICEOHUDTest, PadsReachTheTimeControlsAndTheProfileAndTheHoldKeysTakeTurns) {
    // The blocks open what the test needs: the team group held with E, the market screen and the
    // manager's profile.
    open(blocks({"HUD_TEAM_MEMBERS", "HUD_MARKET", "CEO_EXPERIENCE"}));
    cards::useGamepad(true);
    hud->AddConsolePadListeners(true);
    hud_test::frames(1);
    using Input = input::InputEventManager;
    EXPECT_TRUE(hud->_bottomBarConsolePad->IsConsolePadActive());
    EXPECT_FALSE(hud->IsOpenedPlayerGroupsPanel());

    Input::OnAction01.raise();
    EXPECT_TRUE(clock->IsGamePaused());
    hud_test::frames(1);
    // The same action pauses and resumes, depending on the state of the clock. A frame passes
    // between the two presses.
    Input::OnAction01.raise();
    EXPECT_FALSE(clock->IsGamePaused());
    Input::OnContinue.raise();
    EXPECT_EQ(clock->getTimeMultiplier(), 2);
    Input::OnAction02.raise();
    EXPECT_EQ(requested(), std::vector<GUIType>{GUIType::CEO_INFO_CEO});

    // E holds the team group: the time pads and the radial key wait for its release.
    Input::OnTabBRightPressed.raise(true);
    EXPECT_TRUE(hud->IsOpenedPlayerGroupsPanel());
    // Raised while E is still held: the clock must run on, and the count of requests must stay at
    // the one made for the profile.
    Input::OnAction01.raise();
    Input::OnTabBLeftPressed.raise(true);
    EXPECT_FALSE(clock->IsGamePaused());
    EXPECT_EQ(requested().size(), 1u);
    Input::OnTabBRightPressed.raise(false);
    EXPECT_FALSE(hud->IsOpenedPlayerGroupsPanel());
    hud_test::frames(1);
    Input::OnAction01.raise();
    EXPECT_TRUE(clock->IsGamePaused());

    // A bottom screen takes the hold keys until it closes; Q then asks for the radial menu.
    Events::TriggerEvent(club::CEOHUDScreenOpenedClosed(GUIType::CEO_MARKET, true));
    // The pad image on the pause control goes off with the pad, so the player is not shown a key
    // that does nothing at that moment.
    EXPECT_FALSE(hud->PausePadImage->enabled());
    Input::OnTabBLeftPressed.raise(true);
    // Still only the profile's request: the hold key asked for nothing while the market screen was
    // open.
    EXPECT_EQ(requested().size(), 1u);
    Events::TriggerEvent(club::CEOHUDScreenOpenedClosed(GUIType::CEO_MARKET, false));
    EXPECT_TRUE(hud->PausePadImage->enabled());
    Input::OnTabBLeftPressed.raise(true);
    EXPECT_EQ(requested().back(), GUIType::COMMON_RADIAL_MENU);
    // Pad mode is not set by the fixture, so the test that turns it on also turns it off.
    cards::useGamepad(false);
}

// While the camera glides to a visitor at the door, screens and day prompts opening and closing
// leave the pad and the hold keys off and the menu looks as they are.
TEST_F(UICEOHUDTest, AVisitorBeingReachedKeepsThePadOffWhateverOpensOrCloses) {
    open(blocks({"HUD_MARKET"}));
    using Input = input::InputEventManager;
    // Presses and releases the hold key and tells whether that press asked for the radial menu.
    // The count is compared because requested() also lists earlier requests, and the release
    // leaves the key up for the next call.
    auto radialAsked = [&] {
        size_t before = requested().size();
        Input::OnTabBLeftPressed.raise(true);
        Input::OnTabBLeftPressed.raise(false);
        return requested().size() > before && requested().back() == GUIType::COMMON_RADIAL_MENU;
    };
    view::ClickableManager* manager = view::ClickableManager::Instance();
    ASSERT_TRUE(manager);
    // The flag and the removal of the pad listeners together make the state the HUD is in while
    // the camera moves.
    manager->setIsLoadingNPC(true);
    hud->RemoveConsolePadListeners();

    Events::TriggerEvent(club::CEOHUDScreenOpenedClosed(GUIType::CEO_MARKET, true));
    // Without the flag the same event would disable the button and show its mark, as the market
    // button's test checks. Here both stay as they were.
    EXPECT_TRUE(hud->mercadoButton->interactable());
    EXPECT_FALSE(hud->mercadoUIButton->selectedImage->activeSelf());
    Events::TriggerEvent(club::CEOHUDScreenOpenedClosed(GUIType::CEO_MARKET, false));
    EXPECT_FALSE(radialAsked());
    hud->OnOpenedAnyPresset(true);
    // Closing a prompt is a moment at which the keys could be armed again; while the visitor is
    // being reached they must stay off.
    hud->OnOpenedAnyPresset(false);
    EXPECT_FALSE(radialAsked());

    // Once the camera is there, a closing arms the keys again.
    manager->setIsLoadingNPC(false);
    // The closing alone is enough to arm the keys; no opening has to come before it here.
    Events::TriggerEvent(club::CEOHUDScreenOpenedClosed(GUIType::CEO_MARKET, false));
    EXPECT_TRUE(radialAsked());
}

TEST_F(UICEOHUDTest, PlayMatchAsksForTheNextLeagueMatch) {
    // One match of teams 7 and 8 with no winner set, which makes it the club's next one.
    open(tableSection("kyn_league_match_data",
                      {"id", "idLeague", "idTeam1", "idTeam2", "idTeamWinner", "round", "date"},
                      {{"1", "1", "7", "8", "0", "1", "3"}}));
    hud->onPlayMatch();
    ASSERT_EQ(controller->events.size(), 1u);
    auto play = std::dynamic_pointer_cast<club::CEOPlayMatchEvent>(controller->events[0]);
    ASSERT_TRUE(play);
    // The event has to carry the table's own row, since pointers are compared, and to mark it as a
    // league match.
    EXPECT_EQ(play->match, DB::DAO::kyn_league_match_data->getByid(1));
    EXPECT_EQ(play->matchType, match::CEOMatchType::LEAGUE_MATCH);
}

TEST_F(UICEOHUDTest, TheSpeedScreenSendsEachTaskSpeed) {
    open();
    auto* screen = engine::GameObject::create("Change Speed")->addComponent<ui::UIChangeSpeed>();
    auto button = [] {
        return engine::Ref<engine::ui::Button>(
            engine::GameObject::create("Speed")->addComponent<engine::ui::Button>());
    };
    screen->normalButton = button();
    screen->x1_5Button = button();
    screen->x3_0Button = button();
    // The buttons are assigned before FillData, which connects them to their speeds.
    screen->FillData();
    // Pressed in an order other than that of the fields, so a button connected to the wrong speed
    // would show in the list of sent speeds.
    for (const auto& pressed : {screen->x3_0Button, screen->normalButton, screen->x1_5Button})
        click(pressed);
    using Speed = core::BaseLogedState::TaskSpeed;
    std::vector<Speed> sent;
    // Other kinds of event are skipped by the cast, and the order of the presses is kept.
    for (const auto& e : controller->events)
        if (auto speed = std::dynamic_pointer_cast<core::ChangeTaskSpeedEvent>(e))
            sent.push_back(speed->speedType);
    EXPECT_EQ(sent, (std::vector<Speed>{Speed::x30, Speed::Normal, Speed::x15}));
}

TEST_F(UICEOHUDTest, ThePadWalksTheBottomMenuOnlyWhileItsBarHasThePad) {
    open(blocks({"HUD_TEAM", "HUD_TEAM_ECONOMY", "HUD_DIETS", "HUD_HOUSES", "HUD_MARKET", "HUD_WEB",
                 "HUD_CALENDAR", "HUD_LINEUP", "HUD_STRATEGY"}));
    engine::GameObject::create("Events")->addComponent<engine::ui::EventSystem>();
    cards::useKeyboard();
    // Both modes are on: the bar works only with the pad in use, and the arrow key is what moves
    // the focus along it.
    cards::useGamepad(true);
    for (const auto& entry : menu())
        EXPECT_TRUE(entry.look->buttonAnimator->enabled()) << entry.name;
    hud->AddConsolePadListeners(false);
    hud_test::frames(1);
    engine::ui::layoutCanvases(1920, 1080);  // the arrows go by where the buttons are drawn
    auto* events = engine::ui::EventSystem::current();
    events->setSelectedGameObject(&hud->teamButton->gameObject());
    std::vector<std::string> walked{"Team Button"};
    // Nine presses from the first button give ten names: the nine menu buttons in their order and
    // then Pause.
    for (int i = 0; i < 9; ++i) {
        cards::press(engine::KeyCode::RightArrow);
        walked.push_back(events->currentSelectedGameObject()->name());
    }
    EXPECT_EQ(walked, (std::vector<std::string>{
                          "Team Button", "Team Economy Button", "Diets Button", "Structures Button",
                          "Market Button", "Calendar Button", "Web Button", "Players Button",
                          "Tactics Button", "Pause Button"}));
    // Another panel holding the pad leaves the bar still.
    hud->RemoveConsolePadListeners();
    EXPECT_FALSE(hud->_bottomBarConsolePad->IsConsolePadActive());
    // The focus is put back on the first button, so a bar that still listened would move it to the
    // economy button on the next press.
    events->setSelectedGameObject(&hud->teamButton->gameObject());
    cards::press(engine::KeyCode::RightArrow);
    EXPECT_EQ(events->currentSelectedGameObject(), &hud->teamButton->gameObject());
    cards::useGamepad(false);
}
