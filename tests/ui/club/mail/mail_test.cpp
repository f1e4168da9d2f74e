// The inbox opened by the screen manager the way the flow opens it: which mails it lists, how
// their entries look, and the answers of random and team-relation mails.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../framework/widgets/club_cards_fixture.h"
#include "core/localization/locale_manager.h"
#include "core/screens/screen_service.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/market.h"
#include "data/hub/dao.h"
#include "data/league/mail_templates.h"
#include "data/league/mails.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "input/input_event_manager.h"
#include "support/ui_input.h"
#include "ui/club/mail/ui_ceo_mail.h"
#include "ui/club/mail/ui_ceo_mail_box.h"
#include "ui/club/rival/ui_ceo_rival_team.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/gui_manager_screens.h"
#include "ui/toolkit/bind_check.h"

namespace {

// Opens the inbox through GUIManagerScreens over mail rows saved in the DAO, with the clock fixed
// at 20, and checks the state of the resulting widgets. A test saves its rows and queues the
// random draws it needs, then calls open() and reads or presses what the screen built. Tests that
// loop over cases share one fixture, so they clear the mails at the start of a case and close the
// screen and run a frame at its end.
class MailScreenTest : public ClubCardsTest {
  protected:
    static constexpr double kNow = 20;

    void SetUp() override {
        ClubCardsTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the clock would be started on a half-built fixture.
        if (HasFatalFailure()) return;
        startClockAt(kNow);
    }

    // A mail dated `daysAgo` before now (negative: still to come).
    DB::Ckyn_mail_dataPtr mail(const char* templateType, double daysAgo,
                               const char* title = "Subject") {
        auto row = std::make_shared<DB::Ckyn_mail_data>();
        row->templateType = DB::DbString(templateType);
        row->mail_type = DB::DbString("PLAYER");
        row->condition_type = DB::DbString("MOOD");
        row->title_localized = DB::DbString(title);
        row->text_localized = DB::DbString(title);
        // Dates are in days on the same scale as kNow: daysAgo 11 gives 9, and -1 gives 21, which
        // is still to come.
        row->date = static_cast<float>(kNow - daysAgo);
        row->isNew = true;
        DB::DAO::kyn_mail_data->save(row, true);
        // The DAO keeps this same row, so a test can still change fields after the save and before
        // open(), and can later read what the screen wrote into it.
        return row;
    }

    ui::UICEOMail* open() {
        screens.open(ui::GUIType::CEO_MAILS);
        ui::CanvasLoader* loader = gui->GetGUI(ui::GUIType::CEO_MAILS);
        // Gives null both when no loader exists and when the loaded screen is of another type, so
        // callers assert on the result before using it. The loader keeps ownership of the screen.
        return dynamic_cast<ui::UICEOMail*>(loader ? loader->screen.get() : nullptr);
    }

    static std::string label(const engine::Ref<engine::ui::Button>& button) {
        auto* text = button->gameObject().getComponentInChildren<engine::ui::Text>(true);
        // A button without a text yields a marker that fails the comparison readably instead of
        // dereferencing null.
        return text ? text->text() : "<none>";
    }

    ui::GUIManagerScreens screens;
};

TEST_F(MailScreenTest, ListsTheTenNewestArrivedMailsAndOpensTheNewest) {
    // Mail 0 is dated 9 and Mail 10 is dated 19. Eleven arrived mails are one more than the list
    // shows, so Mail 0 is the one to drop out.
    for (int i = 0; i < 11; ++i)
        mail("NORMAL_MAIL", 11 - i, ("Mail " + std::to_string(i)).c_str());
    mail("NORMAL_MAIL", -1, "Tomorrow");
    // Created before open() so that it is in place while the screen binds its fields.
    toolkit::BindCheck binds;
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    // Without this, the check for unlanded binds would also pass if nothing had been bound.
    EXPECT_NE(binds.size(), 0u);
    EXPECT_EQ(binds.unlanded(), std::vector<std::string>{});

    ASSERT_EQ(screen->mailBoxes.size(), 10u);
    EXPECT_EQ(screen->mailBoxes.front()->subjectText->text(), "Mail 10");
    EXPECT_EQ(screen->mailBoxes.back()->subjectText->text(), "Mail 1");
    EXPECT_FALSE(screen->dontMessageGo->activeSelf());
    EXPECT_TRUE(screen->mailContent->activeSelf());

    ui::UICEOMailBox& newest = *screen->mailBoxes[0];
    // Opening the inbox already shows the newest mail, which marks it as read and disables its
    // entry's button while it is selected.
    EXPECT_FALSE(newest.mail->isNew);
    EXPECT_TRUE(newest.selected);
    EXPECT_FALSE(newest.thisButton->interactable());
    EXPECT_EQ(newest.subjectText->color, newest.textBlackMaterial);
    ui::UICEOMailBox& other = *screen->mailBoxes[1];
    EXPECT_FALSE(other.selected);
    EXPECT_TRUE(other.thisButton->interactable());
    EXPECT_EQ(other.subjectText->color, other.textBlueMaterial);
    EXPECT_EQ(other.statusIcon->sprite, other.newSprite);
    EXPECT_TRUE(other.animNewMessage->isTriggerSet("isNew"));
}

TEST_F(MailScreenTest, WithoutArrivedMailOnlyThePlaceholderShows) {
    // The store holds one mail dated 22, so the placeholder must come from the date filter and not
    // from an empty store.
    mail("NORMAL_MAIL", -2);
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->mailBoxes.empty());
    EXPECT_TRUE(screen->dontMessageGo->activeSelf());
    EXPECT_FALSE(screen->mailContent->activeSelf());
}

TEST_F(MailScreenTest, AShownConditionMailIsCompletedAndFadesInTheList) {
    auto first = mail("NORMAL_MAIL", 1, "First");
    first->text_localized = DB::DbString("The body");
    mail("NORMAL_MAIL", 2, "Second");
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->descriptionText->text(), "The body");
    // A mail without answers counts as completed as soon as it is shown; nothing has been pressed
    // yet.
    EXPECT_TRUE(first->isCompleted);
    for (const auto& button : screen->answerButtons)
        EXPECT_FALSE(button->gameObject().activeSelf());

    // The faded look is checked on an entry that is completed but not selected, so the second mail
    // has to be opened first.
    screen->mailBoxes[1]->thisButton->press();
    ui::UICEOMailBox& done = *screen->mailBoxes[0];
    EXPECT_FALSE(done.selected);
    EXPECT_EQ(done.statusIcon->sprite, done.completedSprite);
    EXPECT_FLOAT_EQ(done.canvasGroup->alpha, ui::UICEOMailBox::kCompletedAlpha);
    // The pointer brightens it and leaving puts the faded look back.
    engine::ui::PointerEventData pointer;
    done.onPointerEnter(pointer);
    EXPECT_FLOAT_EQ(done.canvasGroup->alpha, 1);
    done.onPointerExit(pointer);
    EXPECT_FLOAT_EQ(done.canvasGroup->alpha, ui::UICEOMailBox::kCompletedAlpha);
}

TEST_F(MailScreenTest, ALeaveTeamMailOffersToKeepTheGamerOnlyWhileHeIsLeaving) {
    // The team name carries markup on purpose: the expected text holds it escaped, so the tags
    // appear as plain characters. The salary of 1000 is the base for the raise below.
    load(tableSection("kyn_team_data", {"id", "name"}, {{"1", "Club"}, {"5", "<i>Rivals</i>"}}) +
         tableSection("kyn_team_member", {"id", "id_gamer", "id_team", "salary"},
                      {{"1", "7", "1", "1000"}}) +
         tableSection("Template_KYN_Mails", {"id", "desc"}, {{"5", "_mail_leave_team_desc_"}}));
    struct Case {
        const char* state;
        double leaveIn;
        bool body;
        bool button;
    };
    // Leave dates become 23 and 19 against a clock at 20. A date already past keeps the text but
    // removes the button; a gamer who is not leaving gets neither.
    for (const Case& c : {Case{"Leaving", 3, true, true}, Case{"Leaving", -1, true, false},
                          Case{"None", 3, false, false}}) {
        SCOPED_TRACE(std::string(c.state) + " " + std::to_string(c.leaveIn));
        DB::DAO::kyn_mail_data->clear();
        DB::DAO::Gamer_Market_Data->clear();
        load(tableSection("Gamer_Market_Data",
                          {"id", "id_gamer", "claim_team", "state", "leaving_percentage_increase",
                           "leave_team_date"},
                          {{"1", "7", "5", c.state, "20", std::to_string(kNow + c.leaveIn)}}));
        auto row = mail("NORMAL_MAIL", 1);
        row->condition_type = DB::DbString("LEAVE_TEAM");
        row->template_id = 5;
        row->id_gamer = 7;
        auto* screen = open();
        ASSERT_NE(screen, nullptr);
        const std::string expected = core::LocaleManager::getLiteral(
            "_mail_leave_team_desc_",
            {{"other_team", engine::ui::escapeRichText("<i>Rivals</i>")},
             {"salary", core::LocaleManager::formatMoney(1200, 0)},
             {"leave_date",
              core::LocaleManager::formatDateLong(
                  core::ScheduleManager::GetTimeToDate(static_cast<float>(kNow + c.leaveIn)))}});
        EXPECT_EQ(screen->descriptionText->text(), c.body ? expected : "");
        EXPECT_EQ(screen->answerButtons[0]->gameObject().activeSelf(), c.button);
        if (c.button) {
            EXPECT_EQ(label(screen->answerButtons[0]),
                      core::LocaleManager::getLiteral("_ceo_mail_button_accept_gamer_renew"));
        }
        screen->CloseScreen(false);
        engine::Runtime::get().frame();
    }
}

TEST_F(MailScreenTest, ARandomMailOffersItsAnswersInTheDrawnOrderAndThenShowsTheReply) {
    struct Case {
        int slot;
        int firstAnswerButton;
    };
    // The drawn slot is the button that gets the first answer: 0 leaves the order as it is, 1 puts
    // the first answer on button 1 and the second on button 1 - 1 = 0.
    for (const Case& c : {Case{0, 0}, Case{1, 1}}) {
        SCOPED_TRACE(c.slot);
        DB::DAO::kyn_mail_data->clear();
        auto random = mail("RANDOM_MAIL", 1, "_rmail_test");
        // The local row hides the fixture's random source, hence the this->. The draw is queued
        // before open() because the answers are placed while the mail is being shown.
        this->random->pushInt(c.slot);
        auto* screen = open();
        ASSERT_NE(screen, nullptr);
        const auto& first = screen->answerButtons[c.firstAnswerButton];
        const auto& second = screen->answerButtons[1 - c.firstAnswerButton];
        EXPECT_EQ(label(first), "_rmail_test_button1");
        EXPECT_EQ(label(second), "_rmail_test_button2");
        EXPECT_FALSE(screen->responseText->gameObject().activeSelf());

        first->press();
        // The stored answer follows the meaning, not the position: it is Button1 even when the
        // first answer sits on the second button.
        EXPECT_EQ(random->responseType.str(), "Button1");
        EXPECT_TRUE(random->isCompleted);
        EXPECT_TRUE(screen->responseText->gameObject().activeSelf());
        EXPECT_EQ(screen->responseText->text(), "_rmail_test_response1");
        for (const auto& button : screen->answerButtons)
            EXPECT_FALSE(button->gameObject().activeSelf());
        EXPECT_FALSE(screen->responseButton->interactable());
        screen->CloseScreen(false);
        engine::Runtime::get().frame();
    }
}

TEST_F(MailScreenTest, APreMatchTeamMailIsAnswerableOnlyAgainstTheNextRival) {
    load(tableSection("kyn_team_data", {"id", "name", "CEO_name", "real_licence"},
                      {{"5", "Rivals", "Rival Boss", "True"}}) +
         tableSection("Template_KYN_Mails_Team_Relation", {"id", "literal", "trigger"},
                      {{"1", "_tmail_pre", "PRE_MATCH"}, {"2", "_tmail_any", "ANYTIME"}}));
    struct Case {
        int templateId;
        bool answerable;
    };
    // Both templates keep the two answers visible. The PRE_MATCH one disables them in this setup,
    // while the ANYTIME one leaves them pressable for the same team.
    for (const Case& c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.templateId);
        DB::DAO::kyn_mail_data->clear();
        auto row = mail("TEAM_RELATION_MAIL", 1, "_tmail");
        row->template_id = c.templateId;
        // Points at team 5, whose CEO_name is expected as the sender.
        row->extra_id = 5;
        random->pushInt(0);
        auto* screen = open();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->remitentName->text(), "Rival Boss");
        for (const auto& button : screen->answerButtons) {
            EXPECT_TRUE(button->gameObject().activeSelf());
            EXPECT_EQ(button->interactable(), c.answerable);
        }
        screen->CloseScreen(false);
        engine::Runtime::get().frame();
    }
}

TEST_F(MailScreenTest, AnAnsweredTeamMailsReplyOpensThatTeamsScreen) {
    load(tableSection("kyn_team_data", {"id", "name", "CEO_name", "real_licence"},
                      {{"5", "Rivals", "Rival Boss", "True"}}));
    // The row is stored as already answered with Button2, so the screen goes straight to the
    // second reply without any press.
    auto row = mail("TEAM_RELATION_MAIL", 1, "_tmail");
    row->extra_id = 5;
    row->isCompleted = true;
    row->responseType = DB::DbString("Button2");
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->responseText->text(), "_tmail_response2");
    ASSERT_TRUE(screen->responseButton->interactable());
    screen->responseButton->onClick.invoke();
    engine::Runtime::get().frame();
    // Screens of this type are stackable, so the lookup needs an id built from the type and the
    // team's id as well as the type itself.
    ui::CanvasLoader* loader = gui->GetGUI(
        ui::GUIType::CEO_NPC_TEAM, gui->GetStackableScreenId(ui::GUIType::CEO_NPC_TEAM, "5"));
    auto* rival = dynamic_cast<ui::UICEORivalTeam*>(loader ? loader->screen.get() : nullptr);
    ASSERT_NE(rival, nullptr);
    EXPECT_TRUE(gui->IsScreenOpen(ui::GUIType::CEO_NPC_TEAM));
    ASSERT_TRUE(rival->team);
    EXPECT_EQ(rival->team->id.get(), 5);
}

TEST_F(MailScreenTest, KeyboardAndPadReachEveryEntryAndAnswer) {
    // Registered before the screen opens, since the dispatcher fetched through Instance() further
    // down must exist.
    engine::Runtime::get().registerPrefab(input::InputEventManager::kPrefab,
                                          input::InputEventManager::buildPersistentObject);
    for (int i = 0; i < 3; ++i)
        mail("RANDOM_MAIL", i + 1, "_rmail_test");
    // Serves the newest mail, the only one whose answers are laid out on opening.
    random->pushInt(0);
    auto* screen = open();
    ASSERT_NE(screen, nullptr);
    ui_input::useKeyboard();
    // Starts at 1 because entry 0 is the open mail and its button is not interactable.
    for (size_t i = 1; i < screen->mailBoxes.size(); ++i)
        EXPECT_TRUE(ui_input::tabTo(screen->mailBoxes[i]->thisButton->gameObject())) << i;
    for (const auto& button : screen->answerButtons)
        EXPECT_TRUE(ui_input::tabTo(button->gameObject())) << button->gameObject().name();

    // With the pad, moving the focus onto an entry opens its mail.
    input::InputEventManager* dispatcher = input::InputEventManager::Instance();
    ASSERT_NE(dispatcher, nullptr);
    // With the dispatcher disabled, pad mode is set by hand in the next two calls.
    dispatcher->setEnabled(false);
    input::InputEventManager::SetGamePadControlled(true);
    dispatcher->UpdateInputDeviceControlled(true);
    // Entry 2 is another unanswered random mail, so showing it takes a draw of its own.
    random->pushInt(0);
    gui->SetFocus(&screen->mailBoxes[2]->thisButton->gameObject());
    engine::Runtime::get().runFrames(3);
    EXPECT_TRUE(screen->mailBoxes[2]->selected);
    EXPECT_FALSE(screen->mailBoxes[0]->selected);
    // The pad flag is set through a static call and could outlast this test. The checks above are
    // EXPECTs, so a failure there still reaches this reset.
    input::InputEventManager::SetGamePadControlled(false);
    dispatcher->UpdateInputDeviceControlled(false);
}

}  // namespace
