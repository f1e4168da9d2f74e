// The office meeting opened by the screen manager with the values the flow gives: its texts and
// answers by kind, the gift's payment, the way to the angry gamer and the visitor's answers.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../framework/widgets/club_cards_fixture.h"
#include "base/events/base_event.h"
#include "club/club_team_fixture.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/game_mode_ceo_history.h"
#include "core/localization/locale_manager.h"
#include "core/screens/dayflow_requests.h"
#include "core/screens/gamer_requests.h"
#include "core/screens/screen_service.h"
#include "data/hub/dao.h"
#include "data/league/mail_templates.h"
#include "engine/core/log.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "support/ui_input.h"
#include "ui/club/club_screen_tabs.h"
#include "ui/club/gamer_sheet/ui_ceo_player_info_fullscreen.h"
#include "ui/club/meeting/ui_ceo_meeting.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/gui_manager_screens.h"
#include "ui/toolkit/bind_check.h"

namespace {

using club::CEOMeetingType;
using core::LocaleManager;

// Opens the meeting through the screen manager with a request, as the game flow does, and presses
// its answers. What an answer does is read from three places: the events gathered by the player,
// the moods recorded by each member, and the money in the sheet.
class MeetingScreenTest : public ClubCardsTest {
  protected:
    static constexpr int kGamer = 5;
    static constexpr int kOtherGamer = 6;

    void SetUp() override {
        ClubCardsTest::SetUp();
        if (HasFatalFailure()) return;
        StandInClubHouse::install();
        // Registered before the members are generated, so each one is a RecordingMember that keeps
        // the moods it is given. Without it the casts below would give null.
        engine::Runtime::get().registerPrefab(
            "NPC_CEO_TeamMember", [](engine::GameObject& o) { o.addComponent<RecordingMember>(); });
        // Two gamers of team 1, one of them with markup in his nick to test the escaping, and one
        // gift with a base cost of 800, the price the gift tests count with.
        load(tableSection("Gamer_Data_Ceo", {"id", "current_position", "Mood_State"},
                          {{"5", "1", "Normal"}, {"6", "2", "Normal"}}) +
             tableSection("Character_Bio", {"id", "Nick"}, {{"5", "Rex"}, {"6", "<b>Ivo</b>"}}) +
             tableSection("kyn_team_member", {"id", "id_gamer", "id_team"},
                          {{"1", "5", "1"}, {"2", "6", "1"}}) +
             tableSection("Template_KYN_Mails_Special_Gifs", {"id", "literal", "base_cost"},
                          {{"1", "_gift_request_headset", "800"}}) +
             tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, {{"1", "SALARIES"}}));
        mode->gameObject().addComponent<club::GameMode_CEOHistory>();
        // The rows loaded above must be there first, since the member takes its gamer's data from
        // them.
        first = dynamic_cast<RecordingMember*>(team->GenerateTeamMember(1, kGamer, true));
        second = dynamic_cast<RecordingMember*>(team->GenerateTeamMember(2, kOtherGamer, true));
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
    }

    template <class Request>
    ui::UICEOMeeting* open(const Request& request) {
        // The screen belongs to its loader, so it is fetched from there after opening. The result
        // is null if there is no loader or it holds another screen, and the tests check that
        // before use.
        screens.open(request);
        ui::CanvasLoader* loader = gui->GetGUI(ui::GUIType::CEO_OFFICE_MEETING);
        return dynamic_cast<ui::UICEOMeeting*>(loader ? loader->screen.get() : nullptr);
    }
    // The second gamer goes along only when asked for. The gift is part of each request, whatever
    // the kind of meeting.
    ui::UICEOMeeting* openMembers(CEOMeetingType type, bool two = false) {
        return open(
            core::MemberMeetingRequest{first->GamerDataCEO, two ? second->GamerDataCEO : nullptr,
                                       type, DB::DAO::Template_KYN_Mails_Special_Gifs->getByid(1)});
    }

    // An empty reference counts as hidden. Only the object's own switch is asked, so an inactive
    // parent makes no difference.
    static bool shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    int angered(const RecordingMember& member) const {
        int count = 0;
        // Adds one for each recorded mood that is Angry; other moods add nothing.
        for (const auto& mood : member.moods)
            count += mood.state == DB::ClubMember::MoodState::Angry;
        return count;
    }
    // Picks the events of one type, in the order they were sent. The pointers still belong to the
    // player's list, so they must not be used after that list is cleared.
    template <class E>
    std::vector<const E*> sent() const {
        std::vector<const E*> found;
        for (const auto& e : player->events)
            if (auto* event = dynamic_cast<const E*>(e.get())) found.push_back(event);
        return found;
    }

    ui::GUIManagerScreens screens;
    RecordingMember* first = nullptr;
    RecordingMember* second = nullptr;
};

TEST_F(MeetingScreenTest, AGiftRequestShowsBothAnswersWithThePrice) {
    // Created before the screen opens, so that it is there while the screen's binds are made.
    toolkit::BindCheck binds;
    auto* meeting = openMembers(CEOMeetingType::WAITING_GIFT);
    ASSERT_NE(meeting, nullptr);
    // Without this, the empty list below would also pass if nothing had been bound at all.
    EXPECT_NE(binds.size(), 0u);
    EXPECT_EQ(binds.unlanded(), std::vector<std::string>{});
    // Nothing is left waiting to be revealed, so the checks on shown objects look at the final
    // state.
    EXPECT_TRUE(meeting->objectsToShow.empty());
    EXPECT_TRUE(shown(meeting->ceoTalkGO));
    EXPECT_TRUE(shown(meeting->gamersTalkGO));
    EXPECT_TRUE(shown(meeting->ceoResponsesGO[0]));
    EXPECT_TRUE(shown(meeting->ceoResponsesGO[1]));
    EXPECT_EQ(meeting->gamerNameText->text(), "Rex");
    // The price comes from the gift's base cost of 800 and is written in the game's money format.
    EXPECT_EQ(meeting->ceoResponsesText[0]->text(),
              LocaleManager::getLiteral("_ceo_meeting_ceo_gift_response_ok",
                                        {{"price", LocaleManager::formatMoney(800, 0)}}));
    EXPECT_EQ(meeting->ceoResponsesText[1]->text(),
              LocaleManager::getLiteral("_ceo_meeting_ceo_gift_response_no"));
}

// Answer 0 accepts and answer 1 refuses. Accepting with 5000 leaves 4200 and a calm gamer;
// refusing, or accepting with only 500, leaves the money alone and makes him angry.
TEST_F(MeetingScreenTest, TheGiftAnswerSettlesOnceByTheMoneyInTheBank) {
    struct Case {
        const char* name;
        float money;
        int answer;
        int presses;
        float moneyAfter;
        bool angry;
    };
    const Case cases[] = {
        {"refused", 5000, 1, 1, 5000, true},
        {"accepted", 5000, 0, 1, 4200, false},
        {"accepted twice", 5000, 0, 2, 4200, false},
        {"accepted without money", 500, 0, 1, 500, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sheet("money")->Value = c.money;
        // Moods and events pile up on objects that outlive the case, so they are emptied before
        // each one.
        first->moods.clear();
        player->events.clear();
        auto* meeting = openMembers(CEOMeetingType::WAITING_GIFT);
        ASSERT_NE(meeting, nullptr);
        // A second press on an accepted gift must neither take another 800 nor end the task again,
        // which the single StopTaskEvent below confirms.
        for (int i = 0; i < c.presses; ++i)
            meeting->ceoResponsesButton[c.answer]->press();
        EXPECT_FLOAT_EQ(sheet("money")->Value, c.moneyAfter);
        EXPECT_EQ(angered(*first) > 0, c.angry);
        // The alert belongs to the lack of money. The refused case has 5000 and shows none,
        // although the gamer is angry there too.
        EXPECT_EQ(gui->IsScreenOpen(ui::GUIType::CEO_ALERT), c.money < 800);
        EXPECT_EQ(sent<core::StopTaskEvent>().size(), 1u);
        screens.close(ui::GUIType::CEO_OFFICE_MEETING);
        screens.close(ui::GUIType::CEO_ALERT);
        // Gives the closing a frame to run, so the next case does not meet the screens of this
        // one.
        engine::Runtime::get().frame();
    }
}

// There is nothing to choose here, so the second answer is hidden and the first leads to the
// gamer's sheet.
TEST_F(MeetingScreenTest, ASpecialMoodHasOneAnswerThatOpensTheStatusTab) {
    auto* meeting = openMembers(CEOMeetingType::SPECIAL_MOOD);
    ASSERT_NE(meeting, nullptr);
    EXPECT_TRUE(shown(meeting->ceoResponsesGO[0]));
    EXPECT_FALSE(shown(meeting->ceoResponsesGO[1]));
    meeting->ceoResponsesButton[0]->press();
    // The tab is set on the sheet's class and not in the request, so it has to be in place before
    // the sheet opens.
    EXPECT_EQ(ui::UICEOPlayerInfoFullScreen::initialTab(), ui::PlayerInfoFullScreenTabs::Status);
    // The meeting does not open the sheet itself but sends an event that names the screen and
    // carries its request.
    auto shows = sent<club::CEOShowGenericGUIEvent>();
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0]->guiType, ui::GUIType::CEO_PLAYER_INFO_FULLSCREEN);
    // The cast gives null for another kind of request, so it is asserted before the gamer's id is
    // read through it.
    ASSERT_NE(shows[0]->request.as<core::GamerSheetRequest>(), nullptr);
    EXPECT_EQ(shows[0]->request.as<core::GamerSheetRequest>()->gamerId, kGamer);
    EXPECT_EQ(sent<core::StopTaskEvent>().size(), 1u);
}

TEST_F(MeetingScreenTest, ADiscussionOpensTheAngryGamer) {
    struct Case {
        const char* secondMood;
        int shownGamer;
    };
    // The second gamer is shown if he is the angry one. Otherwise the first is, even though his
    // own mood is Normal here as well.
    for (const Case& c : {Case{"Angry", kOtherGamer}, Case{"Normal", kGamer}}) {
        SCOPED_TRACE(c.secondMood);
        player->events.clear();
        // Set before the meeting opens, on the same data object that the request hands over.
        second->GamerDataCEO->Mood_State = DB::DbString(c.secondMood);
        auto* meeting = openMembers(CEOMeetingType::DISCUSSION, true);
        ASSERT_NE(meeting, nullptr);
        // A typed name stays plain text in the manager's line.
        EXPECT_EQ(meeting->ceoTalkText->text(),
                  LocaleManager::getLiteral(
                      "_ceo_meeting_ceo_talk_discussion",
                      {{"gamer1", "Rex"}, {"gamer2", engine::ui::escapeRichText("<b>Ivo</b>")}}));
        meeting->ceoResponsesButton[0]->press();
        auto shows = sent<club::CEOShowGenericGUIEvent>();
        ASSERT_EQ(shows.size(), 1u);
        ASSERT_NE(shows[0]->request.as<core::GamerSheetRequest>(), nullptr);
        EXPECT_EQ(shows[0]->request.as<core::GamerSheetRequest>()->gamerId, c.shownGamer);
        screens.close(ui::GUIType::CEO_OFFICE_MEETING);
        engine::Runtime::get().frame();
    }
}

TEST_F(MeetingScreenTest, ADiscussionWithoutItsGamersNamesPlaceholdersAndLogs) {
    // The error is logged while the meeting opens, so the capture has to be in place before that.
    engine::LogCapture log;
    auto* meeting =
        open(core::MemberMeetingRequest{nullptr, nullptr, CEOMeetingType::DISCUSSION, nullptr});
    ASSERT_NE(meeting, nullptr);
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error, "A discussion meeting without its first gamer"));
    EXPECT_EQ(meeting->ceoTalkText->text(),
              LocaleManager::getLiteral("_ceo_meeting_ceo_talk_discussion",
                                        {{"gamer1", ui::UICEOMeeting::kMissingFirstGamer},
                                         {"gamer2", ui::UICEOMeeting::kMissingSecondGamer}}));
    // With no gamer to show, the answer must do without the sheet: no event to open one is sent.
    meeting->ceoResponsesButton[0]->press();
    EXPECT_TRUE(sent<club::CEOShowGenericGUIEvent>().empty());
}

TEST_F(MeetingScreenTest, AVisitorReportsTheAnswerIndex) {
    std::vector<int> answers;
    // The answers go back to the caller through the callback, which writes into the list above by
    // reference; the list has to live as long as the meeting can be answered.
    auto* meeting = open(core::StoryMeetingRequest{
        "_story_player", "_story_npc", "_story_answer_1", "_story_answer_2", first->GamerDataCEO,
        "Visitor", nullptr, [&answers](int option) { answers.push_back(option); }});
    ASSERT_NE(meeting, nullptr);
    // The request names no kind of meeting; the screen sets this one itself for a story request.
    EXPECT_EQ(meeting->type, CEOMeetingType::SPECIAL_CHARACTER);
    // The name given in the request wins over the nick of the gamer passed along, which is Rex.
    EXPECT_EQ(meeting->gamerNameText->text(), "Visitor");
    EXPECT_EQ(meeting->ceoResponsesText[1]->text(), LocaleManager::getLiteral("_story_answer_2"));
    meeting->ceoResponsesButton[0]->press();
    // Unlike the gift, a visitor's answer does not lock the meeting: the second press is reported
    // too, each with its own index.
    meeting->ceoResponsesButton[1]->press();
    EXPECT_EQ(answers, (std::vector<int>{0, 1}));
}

TEST_F(MeetingScreenTest, TheKeyboardReachesBothAnswers) {
    auto* meeting = openMembers(CEOMeetingType::WAITING_GIFT);
    ASSERT_NE(meeting, nullptr);
    ui_input::useKeyboard();
    // Goes through every answer button and adds its name to a failure, since the check itself says
    // only true or false.
    for (const auto& button : meeting->ceoResponsesButton)
        EXPECT_TRUE(ui_input::tabTo(button->gameObject())) << button->gameObject().name();
}

}  // namespace
