// The physio pop-up's price, checks and outcome, and the ban or injury pop-up's texts, each
// opened by the screen manager the way the flow opens them, for the club's gamer 5.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../framework/widgets/club_cards_fixture.h"
#include "base/house/staff_events.h"
#include "club/club_team_fixture.h"
#include "core/localization/locale_manager.h"
#include "core/screens/gamer_requests.h"
#include "core/screens/screen_service.h"
#include "core/time/schedule_manager.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "ui/club/physio/ui_ceo_fisio.h"
#include "ui/club/physio/ui_ceo_gamer_ban_injury.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/gui_manager_screens.h"
#include "ui/framework/ui_ceo_alert_text.h"
#include "ui/toolkit/bind_check.h"

namespace {

using core::LocaleManager;

class PhysioTest : public ClubCardsTest {
  protected:
    static constexpr int kGamer = 5;

    void SetUp() override {
        ClubCardsTest::SetUp();
        // A fatal assertion in the base SetUp ends just that function, so without this check the
        // set-up would run on over a half-built fixture.
        if (HasFatalFailure()) return;
        StandInClubHouse::install();
        // The prefab must be registered before GenerateTeamMember makes its member. It puts a
        // RecordingMember on the object, which is what lets the cast below succeed.
        engine::Runtime::get().registerPrefab(
            "NPC_CEO_TeamMember", [](engine::GameObject& o) { o.addComponent<RecordingMember>(); });
        // The treatment costs 500, takes 3 hours and improves by 40; the expected texts and the
        // refusal cases rest on these numbers. The nick holds markup on purpose, to show that the
        // screen escapes it. The ban's own ban_time of 2 differs from the 3 days the ban test
        // sets, so the two cannot be confused.
        load(tableSection("Ceo_GameBalance", {"id", "value"},
                          {{"gb_doctor_lessions_price", "500"},
                           {"gb_doctor_lessions_time", "3"},
                           {"gb_doctor_lessions_improve", "40"}}) +
             tableSection("Gamer_Data_Ceo", {"id", "current_position"}, {{"5", "1"}}) +
             tableSection("Character_Bio", {"id", "Nick"}, {{"5", "<b>Rex</b>"}}) +
             tableSection("kyn_team_member", {"id", "id_gamer", "id_team"}, {{"1", "5", "1"}}) +
             tableSection("Ceo_List_Bans", {"id", "icon", "ban_time", "Chance", "locale"},
                          {{"Ban_Insult_Light", "_ui_sprite_insult_light", "2", "40",
                            "_ceo_ban_insult_light"}}) +
             tableSection("Ceo_List_Injurys", {"id", "locale"},
                          {{"Tendinitis", "_ceo_injury_tendinitis"}}));
        member = dynamic_cast<RecordingMember*>(team->GenerateTeamMember(1, kGamer, true));
        ASSERT_NE(member, nullptr);
    }

    // The clock at that hour of the first day.
    void at(int hour) { startClockAt(hour / 24.0); }

    // Opens the pop-up with the request that belongs to the type: CEO_FISIO gets the physio
    // request, any other type the ban or injury one. The result is null when the screen did not
    // load or is of another class, so callers assert on it before use.
    template <class Screen>
    Screen* opened(ui::GUIType type) {
        if (type == ui::GUIType::CEO_FISIO)
            screens.open(core::PhysioRequest{member});
        else
            screens.open(core::BanInjuryRequest{member});
        ui::CanvasLoader* loader = gui->GetGUI(type);
        return dynamic_cast<Screen*>(loader ? loader->screen.get() : nullptr);
    }

    std::string alertMessage() {
        if (!gui->IsScreenOpen(ui::GUIType::CEO_ALERT)) return "<none>";
        auto* alert =
            dynamic_cast<ui::UICEOAlertText*>(gui->GetGUI(ui::GUIType::CEO_ALERT)->screen.get());
        return alert ? alert->messageText->text() : "<none>";
    }
    // Counts the close events the player has received since the last set-up. The cast gives null
    // for other events, and the comparison adds 0 or 1.
    int closes() const {
        int count = 0;
        for (const auto& e : player->events)
            count += dynamic_cast<const core::ClickedCloseEvent*>(e.get()) != nullptr;
        return count;
    }

    ui::GUIManagerScreens screens;
    RecordingMember* member = nullptr;
};

TEST_F(PhysioTest, ExactlyThePriceInTheBankSendsTheGamerOutWithoutPayingYet) {
    // Exactly the price: the money check must accept equality, so 500 passes where the refusal
    // test's 499 does not.
    sheet("money")->Value = 500;
    at(12);
    // The check has to exist before the screen opens, since it watches the bindings made while it
    // loads. The size test below keeps an empty list of failures from passing when nothing was
    // bound at all.
    toolkit::BindCheck binds;
    auto* fisio = opened<ui::UICEOFisio>(ui::GUIType::CEO_FISIO);
    ASSERT_NE(fisio, nullptr);
    EXPECT_NE(binds.size(), 0u);
    EXPECT_EQ(binds.unlanded(), std::vector<std::string>{});
    EXPECT_EQ(fisio->gamer->id.get(), kGamer);
    EXPECT_EQ(fisio->priceText->text(), LocaleManager::formatMoney(500, 0));
    EXPECT_EQ(fisio->durationText->text(), LocaleManager::formatTimeLeft(3.0f / 24, true));
    EXPECT_EQ(fisio->reductionText->text(), "40%");
    EXPECT_TRUE(fisio->isEnoughMoney);
    EXPECT_FALSE(fisio->alertImage->activeSelf());

    fisio->acceptButton->press();
    EXPECT_EQ(alertMessage(), "<none>");
    EXPECT_EQ(member->count<house::TMStopTeamTaskEvent>(), 1);
    // Asserting one leave event first also guarantees that the loop below compares a duration and
    // does not pass over nothing.
    ASSERT_EQ(member->count<house::TMLeaveHomeEvent>(), 1);
    for (const auto& e : member->events) {
        if (auto* leave = dynamic_cast<const house::TMLeaveHomeEvent*>(e.get())) {
            // Durations are in days: 3 hours / 24 = 0.125.
            EXPECT_FLOAT_EQ(leave->duration, 0.125f);
        }
    }
    // Accepting leaves the bank at 500; the pop-up checks the price but does not take it.
    EXPECT_FLOAT_EQ(sheet("money")->Value, 500);
    EXPECT_EQ(closes(), 1);
}

TEST_F(PhysioTest, ARefusalAlertsTheFirstFailedCheckAndStillCloses) {
    struct Case {
        float money;
        int hour;
        const char* alert;
    };
    // The three rows cover money alone, both checks and time alone. At 20:00 a 3-hour treatment
    // would end at 23:00, past dinner, while at 12:00 it ends at 15:00.
    const Case cases[] = {
        {499, 12, "_ui_common_enough_money"},
        // Dinner at 22:00 is two hours away; the money check comes first.
        {499, 20, "_ui_common_enough_money"},
        {500, 20, "_ui_common_enough_time_end_day"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alert + std::string(" at ") + std::to_string(c.hour));
        // The framework runs SetUp once per test, so each case resets the engine and runs it
        // again. Otherwise the alert, the member's events and the close count of the case before
        // would carry over.
        engine::resetAll();
        SetUp();
        sheet("money")->Value = c.money;
        at(c.hour);
        auto* fisio = opened<ui::UICEOFisio>(ui::GUIType::CEO_FISIO);
        ASSERT_NE(fisio, nullptr);
        // The warning mark is already up on opening, before the button is pressed.
        EXPECT_TRUE(fisio->alertImage->activeSelf());
        fisio->acceptButton->press();
        EXPECT_EQ(alertMessage(), LocaleManager::getLiteral(c.alert));
        EXPECT_EQ(member->count<house::TMLeaveHomeEvent>(), 0);
        // A refused press still closes the pop-up, once.
        EXPECT_EQ(closes(), 1);
    }
}

TEST_F(PhysioTest, AThreeDayBanShowsTheShortSpanAsDurationAndTheLongOneInTheText) {
    at(12);
    auto state = DB::CCeo_My_TeamMembers_StateDAO::getMemberState(kGamer);
    // The state is written before the screen opens, because opening fills the texts. The span is
    // end minus start, 13 - 10 = 3 days; the clock stands at noon of the first day and has no part
    // in it.
    state->ban_id = DB::DbString("Ban_Insult_Light");
    state->ban_start_date = 10;
    state->ban_end_date = 13;
    toolkit::BindCheck binds;
    auto* screen = opened<ui::UICEOGamerBanInjury>(ui::GUIType::CEO_GAMER_BANINJURY);
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(binds.size(), 0u);
    EXPECT_EQ(binds.unlanded(), std::vector<std::string>{});
    EXPECT_TRUE(screen->banPanel->activeSelf());
    EXPECT_FALSE(screen->injuryPanel->activeSelf());
    EXPECT_EQ(screen->banDuration->text(), LocaleManager::formatTimeLeft(3, true));
    // The table holds just the stem of the text key; the screen adds _desc for the description and
    // _title for the title. The flag of formatTimeLeft picks the short form for the duration and
    // the long one inside the sentence.
    EXPECT_EQ(screen->banDescription->text(),
              LocaleManager::getLiteral("_ceo_ban_insult_light_desc",
                                        {{"days", LocaleManager::formatTimeLeft(3, false)}}));
    EXPECT_EQ(screen->banTitle->text(), LocaleManager::getLiteral("_ceo_ban_insult_light_title"));
    // The typed nick shows as typed.
    EXPECT_EQ(screen->gamerName->text(), engine::ui::escapeRichText("<b>Rex</b>"));
    screen->continueButton->press();
    EXPECT_EQ(closes(), 1);
}

TEST_F(PhysioTest, AnInjuryShowsItsPanelAndNeitherLogsAndKeepsThePanels) {
    at(12);
    auto state = DB::CCeo_My_TeamMembers_StateDAO::getMemberState(kGamer);
    // The two openings differ in this id alone. The dates stay as set here, so the id and not the
    // dates decides which panel shows.
    state->injury_id = DB::DbString("Tendinitis");
    state->injury_start_date = 10;
    state->injury_end_date = 15;
    auto* screen = opened<ui::UICEOGamerBanInjury>(ui::GUIType::CEO_GAMER_BANINJURY);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->injuryPanel->activeSelf());
    EXPECT_FALSE(screen->banPanel->activeSelf());
    EXPECT_EQ(screen->injuryTitle->text(),
              LocaleManager::getLiteral("_ceo_injury_tendinitis_title"));
    screens.close(ui::GUIType::CEO_GAMER_BANINJURY);

    state->injury_id = DB::DbString("");
    // The capture must be in place before the second opening, which is when the error is logged.
    // The message ends with the gamer's id, 5.
    engine::LogCapture log;
    screen = opened<ui::UICEOGamerBanInjury>(ui::GUIType::CEO_GAMER_BANINJURY);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "HEMOS ABIERTO BANINJURY SIN QUE HAYA BAN O INJURY WTF - 5"));
    EXPECT_FALSE(screen->banPanel->activeSelf());
    EXPECT_FALSE(screen->injuryPanel->activeSelf());
    // The button still works with both panels off, so the player is not stuck on the screen.
    screen->continueButton->press();
    // The earlier screens.close is not a click and adds no close event, so the count is 1 after
    // two openings.
    EXPECT_EQ(closes(), 1);
}

}  // namespace
