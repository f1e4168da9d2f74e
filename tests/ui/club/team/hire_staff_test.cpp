// The staff hiring screen: at most six candidate cards of the asked type, the confirmation with
// the salary or with the firing cost of the employee replaced, the firing booked before the
// hire, and the flow after a first marketing hire and after a replacement; by keyboard and pad.

#include <memory>
#include <string>
#include <vector>

#include "../../console/pad_fixture.h"
#include "base/club/ceo_events.h"
#include "base/club/ceo_team_events.h"
#include "base/events/base_event.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/ceo_screen_states.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "core/localization/locale_manager.h"
#include "core/screens/screen_service.h"
#include "core/screens/team_requests.h"
#include "data/characters/character_bio.h"
#include "data/club/finances.h"
#include "data/club/staff_state.h"
#include "data/hub/dao.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/selectable.h"
#include "support/ui_input.h"
#include "team_screens_fixture.h"
#include "ui/club/team/team_layouts.h"
#include "ui/club/team/ui_ceo_hire_staff.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/ui_ceo_alert_text.h"
#include "ui/framework/widgets/staff_card.h"

namespace {

using club::CEOStaffType;
using core::LocaleManager;
using ui::UICEOHireStaff;

// Tests here write candidates and employees into the staff table, build the hiring screen straight
// from its layout and press its widgets. The outcome is read back from the alert, the team, the
// ledger and the events the player recorded, so no flow has to run.
class HireStaffTest : public TeamScreensTest {
  protected:
    void SetUp() override {
        TeamScreensTest::SetUp();
        // A fatal assertion leaves only the function it stands in, so a failed base SetUp would
        // otherwise carry on here and use a mode that may not have been set.
        if (HasFatalFailure()) return;
        // The firing cost is booked once the salaries are unlocked.
        load(tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, {{"1", "SALARIES"}}));
        mode->gameObject().addComponent<club::GameMode_CEOHistory>();
    }

    // Saves the bio first, because the staff row points to it through bio->id and the card takes
    // its name from there. A teamId of 0 leaves the person on the market; kClub puts the row in
    // the club.
    static DB::CCeo_Staff_StatePtr staffRow(const char* type, float salary, int teamId,
                                            const std::string& name) {
        auto bio = std::make_shared<DB::CCharacter_Bio>();
        bio->Name = DB::DbString(name);
        DB::DAO::Character_Bio->save(bio, true);
        auto row = std::make_shared<DB::CCeo_Staff_State>();
        row->id_staff = bio->id;
        row->id_team = teamId;
        row->type = DB::DbString(type);
        row->salary = salary;
        row->quality = 30;
        DB::DAO::Ceo_Staff_State->save(row, true);
        return row;
    }
    static DB::CCeo_Staff_StatePtr candidate(const char* type, const std::string& name = "Cand",
                                             float salary = 800) {
        return staffRow(type, salary, 0, name);
    }
    // Saving the row with kClub is not enough: HireStaff makes the team itself hold the member,
    // which the replacement path needs. The check is an EXPECT because a fatal assertion cannot be
    // used in a function that returns a value.
    DB::CCeo_Staff_StatePtr employee(const char* type, float salary) {
        auto row = staffRow(type, salary, kClub, "Old");
        EXPECT_NE(team->HireStaff(row, true), nullptr);
        return row;
    }

    // SetData has to come before FillData, since the type decides which rows get a card. Rows
    // added after this call need another open to be seen.
    UICEOHireStaff* open(CEOStaffType type) {
        auto* screen = build<UICEOHireStaff>(layout::hireStaffLayout());
        screen->SetData(type);
        screen->FillData();
        return screen;
    }
    // The screen keeps its boxes whatever the number of candidates and switches off the spare
    // ones, so only the active ones count. The pointers are borrowed from the screen and last no
    // longer than it does.
    static std::vector<ui::UICEOCommonStaff*> shown(const UICEOHireStaff& screen) {
        std::vector<ui::UICEOCommonStaff*> boxes;
        for (const auto& box : screen.staffsBox)
            if (box && box->gameObject().activeSelf()) boxes.push_back(box.get());
        return boxes;
    }
    // Returns null when no alert is loaded, when its entry is empty or when the screen has another
    // type, so callers check the result before they read a text or press a button.
    ui::UICEOAlertText* alert() {
        auto loaded = gui->LoadedScreens().find(ui::GUIType::CEO_ALERT);
        if (loaded == gui->LoadedScreens().end() || !loaded->second) return nullptr;
        return dynamic_cast<ui::UICEOAlertText*>(loaded->second->screen.get());
    }
    // Gives the ok flag of each close event in order of arrival. Comparing the whole list checks
    // the number of closes as well as their value: a second close would fail the test too.
    std::vector<bool> closes() const {
        std::vector<bool> oks;
        for (const auto& e : player->events)
            if (auto* close = dynamic_cast<core::ClickedCloseEvent*>(e.get()))
                oks.push_back(close->ok);
        return oks;
    }
};

TEST_F(HireStaffTest, AtMostSixCandidatesOfTheTypeGetACardWithoutItsOwnHireAndFireButtons) {
    struct Case {
        int coaches;
        size_t cards;
    };
    // The three cases cover the cap, a partly filled screen and an empty one: 8 coaches give 6
    // cards, 2 give 2, and 0 give none.
    for (const Case& c : {Case{8, 6}, Case{2, 2}, Case{0, 0}}) {
        SCOPED_TRACE(c.coaches);
        // Without the clearing, the second pass would find the 8 coaches of the first as well as
        // its own 2 and fill six cards instead of two.
        DB::DAO::Ceo_Staff_State->clear();
        for (int i = 0; i < c.coaches; ++i)
            candidate("Coach", "Coach " + std::to_string(i));
        // The marketer is there in each pass. With no coaches it is the only row in the table, and
        // the screen must still show no card.
        candidate("Marketing", "Marketer");
        UICEOHireStaff* screen = open(CEOStaffType::Coach);
        ASSERT_EQ(screen->staffsBox.size(), 6u);
        auto cards = shown(*screen);
        ASSERT_EQ(cards.size(), c.cards);
        for (ui::UICEOCommonStaff* card : cards) {
            EXPECT_EQ(card->staffState->type.str(), "Coach");
            EXPECT_NE(card->nameText->text(), "Marketer");
            // The whole card is the button on this screen, so the card's own fire and hire buttons
            // must be hidden while the global click button is present.
            EXPECT_FALSE(card->fireButton->gameObject().activeSelf());
            EXPECT_FALSE(card->hireWithoutStaffButton->gameObject().activeSelf());
            EXPECT_TRUE(card->globalClickbutton);
        }
    }
}

TEST_F(HireStaffTest, AFirstHireAsksWithTheSalaryAndACancelKeepsTheScreen) {
    candidate("Shrink", "Nora", 1250);
    UICEOHireStaff* screen = open(CEOStaffType::Shrink);
    auto cards = shown(*screen);
    ASSERT_EQ(cards.size(), 1u);
    cards[0]->globalClickbutton->press();
    ui::UICEOAlertText* asked = alert();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->titleText->text(),
              LocaleManager::getLiteral("ceo_hire_staff_confirmation_title"));
    EXPECT_EQ(asked->messageText->text(),
              LocaleManager::getLiteral(
                  "ceo_hire_staff_confirmation_desc",
                  {{"staffName", "Nora"}, {"staffSalary", LocaleManager::formatMoney(1250, 0)}}));
    // Cancelling must leave no trace: nobody of that type in the team, no close event, and the
    // screen still active.
    asked->cancelButton->press();
    EXPECT_EQ(team->GetStaffByType(CEOStaffType::Shrink, false), nullptr);
    EXPECT_TRUE(closes().empty());
    EXPECT_TRUE(screen->gameObject().activeInHierarchy());

    // The same card is pressed again to show that a cancel leaves it usable. The alert is looked
    // up anew rather than taken from the earlier pointer, which belongs to the cancelled question.
    cards[0]->globalClickbutton->press();
    ASSERT_NE(alert(), nullptr);
    alert()->acceptButton->press();
    house::CEOStaffMember* hired = team->GetStaffByType(CEOStaffType::Shrink, false);
    ASSERT_NE(hired, nullptr);
    // This compares pointers, so the team must hold the very row the card showed and not a copy
    // with equal values.
    EXPECT_EQ(hired->staffData, cards[0]->staffState);
    EXPECT_EQ(cards[0]->staffState->id_team, kClub);
    // A first hire closes with true; the replacement test below expects false.
    EXPECT_EQ(closes(), std::vector<bool>{true});
}

TEST_F(HireStaffTest, ReplacingACoachPaidAThousandBooksThreeHundredBeforeTheNewCoachIsHired) {
    // The amounts follow from each other: the old coach earns 1000, the firing costs 300, and 5000
    // falls to 4700. The newcomer asks the default 800, so a cost worked out in the same
    // proportion from the wrong salary would be 240 and fail.
    sheet("money")->Value = 5000;
    auto old = employee("Coach", 1000);
    auto fresh = candidate("Coach", "Ivo");
    std::vector<std::string> order;
    // Each entry joins the kind of event with the number of ledger rows at that moment. "fired 1"
    // therefore proves that the cost was already booked when the firing was announced, and "hired
    // 1" that the hire added no second row.
    struct Recorder {
        std::vector<std::string>* order;
        void on(club::CEOStaffHiredFiredEvent& e) {
            order->push_back(std::string(e.hired ? "hired" : "fired") + " " +
                             std::to_string(DB::DAO::Ceo_Finances->count()));
        }
    } recorder{&order};
    // Listening starts after employee() has run, so the hiring of the old coach cannot appear in
    // the recorded order.
    core::GameMode_EventManager::AddListener<club::CEOStaffHiredFiredEvent>(&recorder,
                                                                            &Recorder::on);
    UICEOHireStaff* screen = open(CEOStaffType::Coach);
    auto cards = shown(*screen);
    ASSERT_EQ(cards.size(), 1u);
    cards[0]->globalClickbutton->press();
    ui::UICEOAlertText* asked = alert();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->titleText->text(),
              LocaleManager::getLiteral("ceo_alert_hire_new_employee_title"));
    EXPECT_EQ(asked->messageText->text(),
              LocaleManager::getLiteral(
                  "ceo_alert_hire_new_employee_desc",
                  {{"staffName", "Ivo"}, {"money", LocaleManager::formatMoney(300, 0)}}));
    asked->acceptButton->press();
    core::GameMode_EventManager::RemoveListener<club::CEOStaffHiredFiredEvent>(&recorder,
                                                                               &Recorder::on);

    auto ledger = DB::DAO::Ceo_Finances->fill();
    ASSERT_EQ(ledger->size(), 1u);
    EXPECT_EQ(ledger->front()->type.str(), "SalarioEmpleados");
    EXPECT_FLOAT_EQ(ledger->front()->amount, -300);
    EXPECT_FLOAT_EQ(sheet("money")->Value, 4700);
    // The firing is booked first, then the new coach comes in.
    EXPECT_EQ(order, (std::vector<std::string>{"fired 1", "hired 1"}));
    // The dismissed coach goes back to team 0, the value that candidates on the market carry, and
    // the newcomer's row takes the club's id.
    EXPECT_EQ(old->id_team, 0);
    EXPECT_EQ(fresh->id_team, kClub);
    EXPECT_EQ(team->GetStaffByType(CEOStaffType::Coach, false)->staffData, fresh);
    EXPECT_EQ(closes(), std::vector<bool>{false});
}

// The flow around the screen: the manager's controller opens it through the screen manager and
// leads on when it closes.
class HireStaffFlowTest : public HireStaffTest {
  protected:
    void SetUp() override {
        HireStaffTest::SetUp();
        if (HasFatalFailure()) return;
        controller =
            engine::GameObject::create("Manager")->addComponent<club::PlayerControllerCEO>();
        controller->InitPlayer(1);
        // From here the mode's player is a real controller instead of the recorder, so this test
        // looks at the controller's state and not at closes().
        mode->setPlayer(controller);
    }
    // Opens the hiring screen through the flow, as a staff card's hire button does, with the
    // marketing mission in progress, and accepts the first candidate.
    ui::GUIType hireThroughTheFlow() {
        // Each call starts from the idle state, so a second hire does not depend on where the
        // first one left the controller.
        controller->stateMachine()->ChangeState("CEO_Idle", core::StateChangeReason::ACTION, true);
        controller->ManageEvent(
            std::make_shared<club::CEOShowGUIHireStaffEvent>(CEOStaffType::Marketing));
        auto* hiring = static_cast<club::CEOState_ShowHireStaffGUI*>(
            controller->stateMachine()->GetState(club::CEOState_ShowHireStaffGUI::Name));
        EXPECT_EQ(controller->CurrentStateName(), club::CEOState_ShowHireStaffGUI::Name);
        // The flag is set by hand on the state already entered, in place of a running mission.
        // Both calls set it, so a different destination can only come from whether the club
        // already had a marketer.
        hiring->missionHireMkt = true;
        ui::CanvasLoader* loader = gui->GetGUI(ui::GUIType::CEO_STAFF_MARKET);
        auto* screen = dynamic_cast<UICEOHireStaff*>(loader ? loader->screen.get() : nullptr);
        EXPECT_NE(screen, nullptr);
        // A failed step returns NONE, which no caller expects, so the comparison in the test fails
        // as well and no null screen is used.
        if (!screen) return ui::GUIType::NONE;
        EXPECT_EQ(screen->staffType, CEOStaffType::Marketing);
        auto cards = shown(*screen);
        EXPECT_FALSE(cards.empty());
        if (cards.empty()) return ui::GUIType::NONE;
        cards[0]->globalClickbutton->press();
        if (!alert()) return ui::GUIType::NONE;
        alert()->acceptButton->press();
        // The state object can be fetched even when it is not the current one, so its guiType
        // counts only if the controller really stands in that state.
        auto* next = static_cast<club::CEOState_ShowGenericGUI*>(
            controller->stateMachine()->GetState(club::CEOState_ShowGenericGUI::Name));
        return controller->CurrentStateName() == club::CEOState_ShowGenericGUI::Name
                   ? next->guiType
                   : ui::GUIType::NONE;
    }

    club::PlayerControllerCEO* controller = nullptr;
};

TEST_F(HireStaffFlowTest, AFirstMarketingHireLeadsToTheSponsorsAndAReplacementToTheClub) {
    candidate("Marketing", "Mia");
    EXPECT_EQ(hireThroughTheFlow(), ui::GUIType::CEO_SELECT_SPONSORS);
    EXPECT_FALSE(gui->IsScreenOpen(ui::GUIType::CEO_STAFF_MARKET));

    // Mia now belongs to the club and is off the market, so the first card is Max and accepting
    // him replaces her.
    candidate("Marketing", "Max");
    EXPECT_EQ(hireThroughTheFlow(), ui::GUIType::CEO_TEAM);
    EXPECT_EQ(team->GetStaffByType(CEOStaffType::Marketing, false)->staffData->type.str(),
              "Marketing");
}

// By keyboard and pad in a running screen manager.
class HireStaffKeysTest : public PadTest {
  protected:
    // Goes through the screen service and a running manager, unlike the fixture above. The three
    // coaches are saved before the request so that they are there when the screen fills, and two
    // frames pass before it is looked up.
    UICEOHireStaff* open() {
        for (int i = 0; i < 3; ++i) {
            auto bio = std::make_shared<DB::CCharacter_Bio>();
            bio->Name = DB::DbString("Coach " + std::to_string(i));
            DB::DAO::Character_Bio->save(bio, true);
            auto row = std::make_shared<DB::CCeo_Staff_State>();
            row->id_staff = bio->id;
            row->type = DB::DbString("Coach");
            row->salary = 500;
            DB::DAO::Ceo_Staff_State->save(row, true);
        }
        core::screens().open(core::HireStaffRequest{CEOStaffType::Coach});
        frames(2);
        ui::CanvasLoader* loader = manager->GetGUI(ui::GUIType::CEO_STAFF_MARKET);
        return dynamic_cast<UICEOHireStaff*>(loader ? loader->screen.get() : nullptr);
    }
};

TEST_F(HireStaffKeysTest, TabReachesEachCandidateAndTheCloseButtonReturnAsks) {
    ui_input::useKeyboard();
    UICEOHireStaff* screen = open();
    ASSERT_NE(screen, nullptr);
    std::vector<ui::UICEOCommonStaff*> cards;
    for (const auto& box : screen->staffsBox)
        if (box && box->gameObject().activeSelf()) cards.push_back(box.get());
    ASSERT_EQ(cards.size(), 3u);
    for (ui::UICEOCommonStaff* card : cards)
        EXPECT_TRUE(ui_input::tabTo(card->globalClickbutton->gameObject()))
            << card->gameObject().name();
    ASSERT_TRUE(screen->closeButton);
    EXPECT_TRUE(ui_input::tabTo(screen->closeButton->gameObject()));
    // The second card is used so that Return has to act on the card in focus and not simply on the
    // first one.
    ASSERT_TRUE(ui_input::tabTo(cards[1]->globalClickbutton->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    EXPECT_TRUE(manager->IsScreenOpen(ui::GUIType::CEO_ALERT));
}

TEST_F(HireStaffKeysTest, ThePadStartsOnTheFirstCandidateOnceTheTutorialLetsGo) {
    ui_input::useKeyboard();
    gamepad(true);
    // The tutorial has to be active before the screen opens, since the test is about a screen that
    // appears while the pad is held back.
    console->ActivateTutorial();
    UICEOHireStaff* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->padNavigation);
    EXPECT_TRUE(console->IsCurrentConsoleUI(&screen->gameObject()));
    // These frames give the navigation time to start, so the check after them shows that it is
    // held back and not merely late. The screen is already the current console UI by then.
    frames(3);
    EXPECT_FALSE(screen->padNavigation->IsConsolePadActive());
    console->DeactivateTutorial();
    frames(3);
    EXPECT_TRUE(screen->padNavigation->IsConsolePadActive());
    engine::GameObject* first = &screen->staffsBox[0]->globalClickbutton->gameObject();
    EXPECT_EQ(ui_input::selectedObject(), first) << ui_input::focused();
    // Lays the canvases out first, so the cards have their places when the pad looks for a
    // neighbour to the right. The check after the press only asks that the selection has left the
    // first card.
    engine::ui::layoutCanvases(engine::ui::Screen::width(), engine::ui::Screen::height());
    ui_input::pressPad(engine::PadButton::DPadRight);
    EXPECT_NE(ui_input::selectedObject(), first) << ui_input::focused();
    screen->CloseScreen();
    frames(30);
    EXPECT_FALSE(console->IsCurrentConsoleUI(&screen->gameObject()));
}

}  // namespace
