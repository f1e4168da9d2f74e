/*
 * Checks the mood pop-up of the HUD, which offers up to three solutions for a gamer's mood. The
 * fixture loads a table of solutions and builds one pop-up; a test then sets mood and money and
 * calls Init(), which works out the rows from both, so a change needs another Init(). Presses are
 * judged by the money left, by the task saved in the member's state and by the stop events the
 * controller recorded.
 */
#include <memory>
#include <string>
#include <vector>

#include "base/events/base_event.h"
#include "club/club_team_fixture.h"
#include "club/flow/player_controller_ceo.h"
#include "core/localization/locale_manager.h"
#include "data/club/member_state.h"
#include "data/club/staff_state.h"
#include "data/hub/dao.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/club/hud/hud_lineup_layouts.h"
#include "ui/framework/widgets/card_controls.h"

namespace {

using club::CEOTimerTask;

// Keeps the events and does not pass them on, so a pressed solution leaves its StopTaskEvent here
// to be counted.
class RecordingManager : public club::PlayerControllerCEO {
  public:
    void ManageEvent(const core::BaseEventPtr& e) override { events.push_back(e); }
    std::vector<core::BaseEventPtr> events;
};

// Gamer 1 of a club of five starters; the special-states table offers the psychologist for
// 5000 over 6 hours, a free day, and nothing third; the On Fire row offers a relax.
class HudGamerInfoTest : public ClubTeamTest {
  protected:
    void SetUp() override {
        ClubTeamTest::SetUp();
        // Builds id and five columns for each of three options, 16 in all. The rows below must
        // hold 16 cells in the same order: text, money, hours, value and task of option 01, then
        // those of 02 and 03.
        std::vector<std::string> columns = {"id"};
        for (const char* n : {"01", "02", "03"})
            for (const char* c : {"locale_option_", "money_option_", "time_option_",
                                  "value_option_", "contextual_option_"})
                columns.push_back(std::string(c) + n);
        std::vector<std::string> stressed = {"Stressed",
                                             "_state_stressed",
                                             "5000",
                                             "6",
                                             "40",
                                             "INDIVIDUAL_SpeechPsycologist",
                                             "_state_normal",
                                             "0",
                                             "24",
                                             "20",
                                             "INDIVIDUAL_OutHouse",
                                             "",
                                             "0",
                                             "0",
                                             "0",
                                             "None"};
        std::vector<std::string> onFire = {"OnFire", "_state_normal",
                                           "0",      "2",
                                           "10",     "INDIVIDUAL_Relax",
                                           "",       "0",
                                           "0",      "0",
                                           "None",   "",
                                           "0",      "0",
                                           "0",      "None"};
        loadClub({{1, kClub, 1}, {2, kClub, 2}, {3, kClub, 3}, {4, kClub, 4}, {5, kClub, 5}},
                 tableSection("Ceo_List_Gamer_States_Special", columns, {stressed, onFire}) +
                     tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, {{"1", "SALARIES"}}));
        startClub();
        manager = mode->gameObject().addComponent<RecordingManager>();
        mode->setPlayer(manager);
        popup = cards::build<ui::UICEOHUD_GamerInfo>(layout::gamerInfoPopupLayout());
        // The tests index rows and anchors without a check, so a wrong size must fail here, which
        // keeps the test body from running.
        ASSERT_EQ(popup->rowButtons.size(), 3u);
        ASSERT_EQ(popup->anchors.size(), 5u);
    }
    // The mood lies in two rows: its name with the gamer, its strength in the member's state. Both
    // are written for gamer 1, whichever gamer the pop-up opens on.
    void setMood(const char* mood, float value) {
        gamer(1)->Mood_State = DB::DbString(mood);
        member(1)->MyState()->special_mood_value = value;
    }
    void setMoney(float money) { data->GetPlayerMoney()->Value = money; }
    float money() const { return data->GetMoney(); }
    ui::UICEOHUD_GamerInfoRowAction& row(int index) { return *popup->rowButtons[index]; }
    // A row under a hidden parent is not clickable, even if its own button is still interactable.
    bool clickable(int index) {
        return row(index).gameObject().activeInHierarchy() && row(index).button->interactable();
    }
    int stops() const {
        int n = 0;
        for (const auto& e : manager->events)
            n += std::dynamic_pointer_cast<core::StopTaskEvent>(e) != nullptr;
        return n;
    }

    RecordingManager* manager = nullptr;
    ui::UICEOHUD_GamerInfo* popup = nullptr;
};

TEST_F(HudGamerInfoTest, TheUnhiredPsychologistCostsHisPriceAndOnlyWithTheMoney) {
    setMood("Stressed", 70);
    // One short of the price, then exactly the price: 5000 is enough for 5000 and leaves 0.
    setMoney(4999);
    popup->Init(1);
    EXPECT_EQ(row(0).priceText->text(), core::LocaleManager::formatMoneyShort(5000, 0));
    // The time is passed in days, so the option's 6 hours become 6 / 24 = 0.25.
    EXPECT_EQ(row(0).timeText->text(), core::LocaleManager::formatTimeLeft(6.0f / 24, true));
    EXPECT_FALSE(clickable(0));
    EXPECT_TRUE(clickable(1)) << "a free option needs no money";
    EXPECT_FALSE(row(2).gameObject().activeSelf()) << "the None option is hidden";
    EXPECT_FLOAT_EQ(popup->valueSlider->value(), 70);

    setMoney(5000);
    popup->Init(1);
    ASSERT_TRUE(clickable(0));
    row(0).button->press();
    EXPECT_FLOAT_EQ(money(), 0);
    EXPECT_EQ(stops(), 1);
    auto state = member(1)->MyState();
    EXPECT_EQ(state->individual_task.str(), "INDIVIDUAL_SpeechPsycologist");
    // The same 6 hours are saved in minutes: 6 * 60 = 360.
    EXPECT_FLOAT_EQ(state->individual_total_time, 360);
}

TEST_F(HudGamerInfoTest, AHiredPsychologistShowsNoPriceAndChargesNothing) {
    setMood("Stressed", 70);
    // With no money at all, a clickable row shows that a hired psychologist counts as 0 and not as
    // the 5000 in the table.
    setMoney(0);
    auto staff = std::make_shared<DB::CCeo_Staff_State>();
    staff->id_staff = 60;
    staff->type = "Shrink";
    DB::DAO::Ceo_Staff_State->save(staff, true);
    // Registered before HireStaff, so that the prefab's name is already known when the member is
    // hired.
    engine::Runtime::get().registerPrefab(
        "NPC_CEO_StaffMember", [](engine::GameObject& o) { o.addComponent<RecordingStaff>(); });
    ASSERT_TRUE(team->HireStaff(staff, true));
    popup->Init(1);
    EXPECT_EQ(row(0).priceText->text(), core::LocaleManager::formatMoneyShort(0, 0));
    EXPECT_TRUE(clickable(0));
    row(0).button->press();
    EXPECT_FLOAT_EQ(money(), 0);
    EXPECT_EQ(stops(), 1);
}

TEST_F(HudGamerInfoTest, NormalShowsTheOnFireSolutionsAndOtherMoodsNone) {
    struct Case {
        const char* mood;
        float special;
        float bar;
        bool rows;
    };
    // For a Normal gamer the bar shows 100 less the special value: 40 gives 60, and 100 gives 0.
    // The same pop-up goes through all the cases, so Init() must also hide the rows that an
    // earlier case showed.
    const Case cases[] = {{"Normal", 40, 60, true},
                          {"Normal", 100, 0, true},
                          {"OnFire", 0, 100, false},
                          {"Tired", 30, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mood << " " << c.special);
        setMood(c.mood, c.special);
        popup->Init(1);
        EXPECT_FLOAT_EQ(popup->valueSlider->value(), c.bar);
        EXPECT_EQ(popup->buttonsParent->activeSelf(), c.rows);
        EXPECT_EQ(row(0).button->interactable(), c.rows);
    }
    // A Normal gamer's caption is saved in his row.
    setMood("Normal", 0);
    popup->Init(1);
    EXPECT_EQ(member(1)->MyState()->special_mood_locale.str(),
              core::LocaleManager::getLiteral("_ui_gamer_state_solution_onfire"));
    EXPECT_EQ(popup->localeText->text(), member(1)->MyState()->special_mood_locale.str());
}

TEST_F(HudGamerInfoTest, ThePanelMovesToTheGamersSlot) {
    setMood("Stressed", 10);
    popup->Init(3);
    // Gamer 3 plays in position 3, and the anchors count from 0.
    EXPECT_EQ(popup->panelGO->transform().parent(), &popup->anchors[2]->transform());
}

TEST_F(HudGamerInfoTest, KeyboardAndPadsReachTheRowsAndTheProfileButton) {
    // Keys and pad buttons go through the event system, which the fixture does not create; the
    // presses in the other tests are direct calls on the button.
    engine::GameObject::create("Events")->addComponent<engine::ui::EventSystem>();
    setMood("Stressed", 70);
    // Without money the psychologist's row cannot be pressed, so the free second row is the one to
    // reach.
    setMoney(0);
    popup->Init(1);
    cards::useKeyboard();
    ASSERT_TRUE(cards::tabTo("Solution 2"));
    cards::press(engine::KeyCode::Return);
    EXPECT_EQ(stops(), 1);
    cards::useGamepad(true);
    row(1).button->select();
    ui_input::pressPad(engine::PadButton::A);
    // The count runs on through the test: one stop from the keyboard and one from the pad.
    EXPECT_EQ(stops(), 2);
    EXPECT_TRUE(cards::tabTo("Info"));
}

}  // namespace
