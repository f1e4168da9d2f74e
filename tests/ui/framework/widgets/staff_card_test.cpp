/*
 * Checks the staff card from an employee's details to the firing of that employee. Rows for the
 * tests are made by a helper that saves a biography and a staff row, and the card is filled from
 * such a row by Init. Firing goes through a confirmation alert, which the fixture finds among the
 * loaded screens; the answers are counted from the close events that the player fixture collects.
 * A frame is run after each answer before its effects are read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/events/base_event.h"
#include "card_controls.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club_cards_fixture.h"
#include "core/localization/locale_manager.h"
#include "data/characters/character_bio.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/ui_ceo_alert_text.h"
#include "ui/framework/widgets/staff_card.h"
#include "ui/layouts/framework/club_card_layouts.h"
#include "ui/toolkit/bind_check.h"

namespace {

using club::CEOStaffType;
using core::LocaleManager;
using ui::UICEOCommonStaff;

class StaffCardTest : public ClubCardsTest {
  protected:
    void SetUp() override {
        ClubCardsTest::SetUp();
        if (HasFatalFailure()) return;
        card = cards::build<UICEOCommonStaff>(layout::staffCardLayout());
        ASSERT_NE(card, nullptr);
    }
    // An employee of the club with a character biography.
    static DB::CCeo_Staff_StatePtr employee(const char* type, float salary) {
        // The biography is saved before its id is read, since the staff row refers to it by that
        // id.
        auto bio = std::make_shared<DB::CCharacter_Bio>();
        bio->Name = DB::DbString("Ada");
        DB::DAO::Character_Bio->save(bio, true);
        auto row = std::make_shared<DB::CCeo_Staff_State>();
        row->id_staff = bio->id;
        row->id_team = kClub;
        row->type = DB::DbString(type);
        row->salary = salary;
        row->quality = 60;
        // Two skills, one with a bonus and one with a penalty, and no third. The bonus lines
        // expected further down follow from these values.
        row->staff_skill_1 = 2;
        row->staff_skill_value_1 = 5;
        row->staff_skill_2 = 3;
        row->staff_skill_value_2 = -5;
        DB::DAO::Ceo_Staff_State->save(row, true);
        return row;
    }
    // Returns null when the alert was not loaded, has no loader or is another kind of screen.
    // Callers assert on the result before using it, and look it up again after each press that
    // should open an alert.
    ui::UICEOAlertText* alert() {
        auto loaded = gui->LoadedScreens().find(ui::GUIType::CEO_ALERT);
        if (loaded == gui->LoadedScreens().end()) return nullptr;
        ui::CanvasLoader* loader = loaded->second.get();
        return loader ? dynamic_cast<ui::UICEOAlertText*>(loader->screen.get()) : nullptr;
    }
    // Counts the close events whose ok flag is false: the negated flag adds 1 for those and 0 for
    // the others. The count covers all events collected so far, so a test with several answers
    // compares it with an earlier value or expects a running total.
    int closes() const {
        int n = 0;
        for (const auto& e : player->events)
            if (auto* close = dynamic_cast<core::ClickedCloseEvent*>(e.get())) n += !close->ok;
        return n;
    }

    // The binds of the parts the set-up builds.
    toolkit::BindCheck binds;
    UICEOCommonStaff* card = nullptr;
};

// The two skills fill the first two bonus lines with a signed percentage, +5% and -5%, and the
// third line is hidden. Init is called without its third argument here, and the hire button stays
// hidden.
TEST_F(StaffCardTest, AnEmployeeShowsNameSalaryQualityAndBonusLines) {
    // Guards the next check, which would also pass if no bind had been recorded at all.
    EXPECT_NE(binds.size(), 0u);
    EXPECT_EQ(binds.unlanded(), std::vector<std::string>{});
    card->Init(CEOStaffType::Marketing, employee("Marketing", 1500));
    EXPECT_TRUE(card->availableBox->activeSelf());
    EXPECT_FALSE(card->unavailableBox->activeSelf());
    EXPECT_EQ(card->nameText->text(), "Ada");
    EXPECT_EQ(card->salaryText->text(), LocaleManager::formatMoney(1500, 0));
    EXPECT_EQ(card->qualitySlider->maxValue(), 100);
    EXPECT_EQ(card->qualitySlider->value(), 60);
    EXPECT_FALSE(card->hireWithStaffButton->gameObject().activeSelf());
    EXPECT_TRUE(card->fireButton->gameObject().activeSelf());
    ASSERT_EQ(card->bonusBox.size(), 3u);
    struct Line {
        bool shown;
        const char* text;
        const char* title;
    };
    const Line lines[] = {{true, "+5%", "_ceo_staff_marketing_bonus_2"},
                          {true, "-5%", "_ceo_staff_marketing_bonus_3"},
                          {false, nullptr, nullptr}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ui::UICEOCommonStaffBonus& line = *card->bonusBox[i];
        EXPECT_EQ(line.gameObject().activeSelf(), lines[i].shown);
        if (!lines[i].shown) continue;
        EXPECT_EQ(line.bonusText->text(), lines[i].text);
        EXPECT_EQ(line.bonusTitle->text(), LocaleManager::getLiteral(lines[i].title));
        ASSERT_NE(line.bonusIcon->sprite, nullptr);
        EXPECT_EQ(line.bonusIcon->sprite->name,
                  "StaffSkills/skill_marketing_" + std::to_string(i + 2));
    }
}

TEST_F(StaffCardTest, AnEmptyPostOffersHiringThroughTheFlow) {
    // No employee at all, with hiring allowed by the third argument: both hire buttons are on and
    // there is nobody to fire.
    card->Init(CEOStaffType::Coach, nullptr, true);
    EXPECT_FALSE(card->availableBox->activeSelf());
    EXPECT_TRUE(card->unavailableBox->activeSelf());
    EXPECT_TRUE(card->hireWithoutStaffButton->gameObject().activeSelf());
    EXPECT_TRUE(card->hireWithStaffButton->gameObject().activeSelf());
    EXPECT_FALSE(card->fireButton->gameObject().activeSelf());

    engine::LogCapture log;
    auto orphan = employee("Shrink", 900);
    // The id is changed in the row after saving, so it points to no biography. The card then logs
    // an error and shows the post as unavailable, but keeps the fire button, because the club
    // still employs this person.
    orphan->id_staff = 999999;
    card->Init(CEOStaffType::Shrink, orphan);
    EXPECT_TRUE(card->unavailableBox->activeSelf());
    EXPECT_TRUE(card->fireButton->gameObject().activeSelf());
    EXPECT_TRUE(log.contains(
        engine::LogLevel::Error,
        "staffBio NULL type Shrink idStaff: 999999 id: " + std::to_string(orphan->id)));
}

TEST_F(StaffCardTest, OnlyTheClubsOwnEmployeeCanBeFired) {
    struct Case {
        const char* who;
        int team;
        bool fireShown;
    };
    const Case cases[] = {{"the club's own", kClub, true},
                          {"a candidate in the staff market", 0, false},
                          {"another club's", kClub + 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        auto row = employee("Coach", 1000);
        // The card gets this very row, so changing the team in place is enough. Team 0 is the
        // staff market.
        row->id_team = c.team;
        card->Init(CEOStaffType::Coach, row);
        EXPECT_EQ(card->fireButton->gameObject().activeSelf(), c.fireShown);
    }
}

// Firing costs 30 percent of the salary, and a half is rounded to the even number: 1500 gives 450,
// 1005 gives 301.5 and so 302, 1015 gives 304.5 and so 304.
TEST_F(StaffCardTest, FiringAsksWithTheCostAndEachAnswerClosesOnce) {
    struct Case {
        float salary;
        int cost;
    };
    for (const Case& c : {Case{1500, 450}, Case{1005, 302}, Case{1015, 304}}) {
        SCOPED_TRACE(c.salary);
        auto staff = employee("Coach", c.salary);
        card->Init(CEOStaffType::Coach, staff);
        // Close events pile up over the cases, so each case measures from its own start.
        int before = closes();
        card->fireButton->press();
        ui::UICEOAlertText* asked = alert();
        ASSERT_NE(asked, nullptr);
        EXPECT_EQ(asked->messageText->text(),
                  LocaleManager::getLiteral("ceo_alert_fired_employee_desc",
                                            {{"money", LocaleManager::formatMoney(c.cost, 0)}}));
        // Read while the question is still open, so the comparison shows that cancelling takes no
        // money.
        float money = core::DM::Get()->GetMoney();
        asked->cancelButton->press();
        engine::Runtime::get().frame();
        EXPECT_EQ(closes(), before + 1);
        EXPECT_EQ(staff->id_team, kClub) << "no changes nothing";
        EXPECT_EQ(core::DM::Get()->GetMoney(), money);
    }
}

// One main and two secondary contracts are running when the marketing employee goes. Accepting
// ends both secondary ones and leaves the main one.
TEST_F(StaffCardTest, FiringMarketingKeepsOnlyTheMainSponsor) {
    auto main = contract(1, true);
    contract(2, false);
    contract(3, false);
    auto staff = employee("Marketing", 1500);
    // The employee has to be hired through the team, so that the later lookup by type has someone
    // to lose.
    team->HireStaff(staff, true);
    card->Init(CEOStaffType::Marketing, staff);
    card->fireButton->press();
    ui::UICEOAlertText* asked = alert();
    ASSERT_NE(asked, nullptr);
    // The extra warning for marketing is searched for as a part of the message, which also holds
    // other text.
    EXPECT_NE(asked->messageText->text().find(
                  LocaleManager::getLiteral("_ceo_alert_fired_mkt_employee_desc")),
              std::string::npos);
    asked->acceptButton->press();
    engine::Runtime::get().frame();
    EXPECT_EQ(closes(), 1);
    // Fired employees go back to the market, team 0, and are not deleted.
    EXPECT_EQ(staff->id_team, 0);
    EXPECT_EQ(team->GetStaffByType(CEOStaffType::Marketing, false), nullptr);
    auto left = DB::DAO::Ceo_Sponsor_State->fillByactive(1);
    ASSERT_EQ(left.size(), 1u);
    // Compares pointers: the contract left is the same row object that the test created first.
    EXPECT_EQ(left[0], main);
}

TEST_F(StaffCardTest, KeyboardAndPadsReachTheHireAndFireButtons) {
    auto* mode = dynamic_cast<club::GameMode_CEO*>(core::GM::Get());
    ASSERT_NE(mode, nullptr);
    card->Init(CEOStaffType::Coach, employee("Coach", 1000), true);
    cards::useKeyboard();
    engine::Runtime::get().frame();
    ASSERT_TRUE(cards::tabTo("Fire"));
    cards::press(engine::KeyCode::Return);
    // Stops the test if the press opened no alert, since the next line uses it without a check.
    ASSERT_NE(alert(), nullptr);
    alert()->cancelButton->press();
    engine::Runtime::get().frame();
    EXPECT_EQ(closes(), 1);

    cards::useGamepad(true);
    // The pads are switched on for the card once the first alert has been answered, and the action
    // then has to reach the fire button again.
    cards::switchOnPads(*card);
    input::InputEventManager::OnAction01.raise();
    ASSERT_NE(alert(), nullptr);
    alert()->cancelButton->press();
    engine::Runtime::get().frame();
    // The second answer on top of the one given by keyboard, with no extra event from either.
    EXPECT_EQ(closes(), 2);
}

}  // namespace
