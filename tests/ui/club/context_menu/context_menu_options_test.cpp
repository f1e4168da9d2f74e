/*
 * Chooses options one at a time and checks where each leads: a log line, an event for the
 * manager's controller, an order for a team member or the tab of the gamer sheet. Nearly
 * everything passes through choose, which opens a menu holding one option and presses its button.
 * The results are then read from clicked, from the controller's kept events or from the member,
 * and the lists are cleared wherever a later step counts them again.
 */
#include <memory>
#include <string>
#include <vector>

#include "base/club/ceo_flow_events.h"
#include "base/house/staff_events.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/house/house_menus.h"
#include "club/house/member_events.h"
#include "club/house/npc_follow_events.h"
#include "context_menu_fixture.h"
#include "core/player/story_events.h"
#include "core/screens/gamer_requests.h"
#include "data/club/member_state.h"
#include "ui/club/club_screen_tabs.h"

namespace {

using club::CEOMeetingType;

class ContextMenuOptionsTest : public ContextMenuTest {
  protected:
    void SetUp() override {
        ContextMenuTest::SetUp();
        openClub();
    }
    // The menu of the member at that position, and its one option chosen.
    void choose(O option, int memberIndex = 1) {
        // The position is set before the menu opens. 0 stands for a menu that belongs to no
        // member, and 1 to 3 are the fixture's gamers.
        builder->TeamMemberIndex = memberIndex;
        ui::UIContextMenu* screen = show({option});
        ASSERT_NE(screen, nullptr);
        // Also guards the front() below, which needs a list that is not empty.
        ASSERT_EQ(screen->optionButtonsList.size(), 1u);
        // The press acts at once: callers read the outcome without running a frame.
        screen->optionButtonsList.front()->optionButton->press();
    }
    std::vector<const club::CEOStartMettingEvent*> meetings() const {
        return player->all<club::CEOStartMettingEvent>();
    }
    // Puts a gamer in a running discussion: a start date is set and the conflict is no longer
    // pending. The mood then decides who counts as the angry one.
    void discussing(int gamerId, const char* mood) {
        auto state = member(gamerId)->MyState();
        state->conflict_start_date = 1;
        state->pending_conflict = false;
        gamer(gamerId)->Mood_State = DB::DbString(mood);
    }
};

TEST_F(ContextMenuOptionsTest, EveryOptionClosesTheMenuAndOnlyTheFailuresRaiseNothing) {
    struct Case {
        O option;
        engine::LogLevel level;
        std::string line;
        bool raised;
    };
    // A logged error does not by itself mean that the choice is dropped:
    // CEO_PSICOLOGIST_EATOUTSIDE logs one and still raises the clicked event. The last four rows
    // log an error and raise nothing. The value 90 is reported as a bare number, where DRINK_2 is
    // reported by name.
    const std::vector<Case> cases{
        {O::CEO_DIRECTOR_MONEY, engine::LogLevel::Info, "TODO", true},
        {O::CEO_PSICOLOGIST_EATOUTSIDE, engine::LogLevel::Error, "Not implemented", true},
        {O::TALK, engine::LogLevel::Info, "", true},
        {O::DRINK_2, engine::LogLevel::Error, "unknown ContextOptionType: DRINK_2", false},
        {O::CEO_STAFF_SPEECH_COACH, engine::LogLevel::Error,
         "unknown ContextOptionType: CEO_STAFF_SPEECH_COACH", false},
        {static_cast<O>(90), engine::LogLevel::Error, "unknown ContextOptionType: 90", false},
        {O::CITY_CONVENIENCE_STORE, engine::LogLevel::Error,
         "ContextOptionType not implemented: CITY_CONVENIENCE_STORE", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(enumName(c.option));
        clicked.clear();
        // The capture has to exist before the choice, since the line is written during the press.
        engine::LogCapture log;
        choose(c.option);
        EXPECT_FALSE(menuOpen());
        // An empty line, as for TALK, means that the log is not checked, not that it must be
        // silent.
        if (!c.line.empty()) {
            EXPECT_TRUE(log.contains(c.level, c.line));
        }
        EXPECT_EQ(clicked.size(), c.raised ? 1u : 0u);
        frames(1);
    }
}

// A staff post's table and staff member offer only choices that lead somewhere: each hands the
// manager's flow the screen it orders.
TEST_F(ContextMenuOptionsTest, EveryStaffPostsChoiceHandsTheManagerSomething) {
    for (club::CEOStaffType post : {club::CEOStaffType::Coach, club::CEOStaffType::Marketing,
                                    club::CEOStaffType::Shrink, club::CEOStaffType::CEO}) {
        // The options come from the same function that supplies the post's menu, so one added
        // there is tested here too and must hand over exactly one event.
        for (O option : house::staffMenuOptions(post)) {
            SCOPED_TRACE(enumName(post) + " " + enumName(option));
            player->events.clear();
            choose(option, 0);
            EXPECT_EQ(player->events.size(), 1u);
            frames(1);
        }
    }
}

TEST_F(ContextMenuOptionsTest, TheMembersOptionsReachTheMemberAtTheMenusPosition) {
    choose(O::CEO_SLEEP, 2);
    ASSERT_EQ(member(2)->events.size(), 1u);
    // The sleep order arrives wrapped: the member receives a queueing event, and the order itself
    // is its pendingEvent. Hence the two casts.
    auto* queued = dynamic_cast<const house::TMIdleQueueStateEvent*>(member(2)->events[0].get());
    ASSERT_NE(queued, nullptr);
    EXPECT_NE(dynamic_cast<const house::TMSleepEvent*>(queued->pendingEvent.get()), nullptr);
    EXPECT_TRUE(member(1)->events.empty());

    struct Case {
        O option;
        club::CEOTimerTask task;
    };
    // The four tasks all differ, so a value left by the previous row cannot pass for the current
    // one.
    for (const Case& c : {Case{O::CEO_FREE_DAY, club::CEOTimerTask::INDIVIDUAL_OutHouse},
                          Case{O::CEO_RELAX, club::CEOTimerTask::TeamRest},
                          Case{O::CEO_GO_TO_FISIO, club::CEOTimerTask::INDIVIDUAL_GoToFisio},
                          Case{O::CEO_STAFF_TALK_CEO, club::CEOTimerTask::INDIVIDUAL_TalkCEO}}) {
        SCOPED_TRACE(enumName(c.option));
        choose(c.option, 3);
        EXPECT_EQ(member(3)->storedNextIndividualTask, c.task);
        frames(1);
    }
    // No member at that position: nothing beyond the closing and the clicked event.
    clicked.clear();
    // Only positions 1 to 3 are filled, so 9 finds nobody.
    choose(O::CEO_FREE_DAY, 9);
    EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(ContextMenuOptionsTest, TheGamerSheetOpensOnTheTabTheOptionAsksFor) {
    // Every gamer's natural position is 3: the one at 2 plays with a penalty.
    struct Case {
        O option;
        int position;
        ui::PlayerInfoFullScreenTabs tab;
    };
    // The first two rows choose the same option and differ only in position: 3 opens Stats, while
    // 2 opens Overview because of the penalty. The third row is also at 2 but lands on Status, so
    // there the option decides the tab.
    for (const Case& c :
         {Case{O::CEO_PLAYER_INFO, 3, ui::PlayerInfoFullScreenTabs::Stats},
          Case{O::CEO_PLAYER_INFO, 2, ui::PlayerInfoFullScreenTabs::Overview},
          Case{O::CEO_PLAYER_RESOLVE_CONFLICTS, 2, ui::PlayerInfoFullScreenTabs::Status}}) {
        SCOPED_TRACE(enumName(c.option) + " at " + std::to_string(c.position));
        player->events.clear();
        // The tab is static and outlives each case. Heroes is expected by no row, so a choice that
        // fails to set the tab is noticed.
        ui::ClubScreenTabs::playerInfoFullScreen = ui::PlayerInfoFullScreenTabs::Heroes;
        choose(c.option, c.position);
        EXPECT_EQ(ui::ClubScreenTabs::playerInfoFullScreen, c.tab);
        auto shows = player->all<club::CEOShowGenericGUIEvent>();
        ASSERT_EQ(shows.size(), 1u);
        EXPECT_EQ(shows[0]->guiType, ui::GUIType::CEO_PLAYER_INFO_FULLSCREEN);
        // The event carries its request in a general holder; as gives null when the content is of
        // another type.
        const auto* sheet = shows[0]->request.as<core::GamerSheetRequest>();
        ASSERT_NE(sheet, nullptr);
        // Comparing a gamer id with a position works because the fixture makes them equal.
        EXPECT_EQ(sheet->gamerId, c.position);
        frames(1);
    }
}

TEST_F(ContextMenuOptionsTest, RenewingOutsideTheSeasonNegotiatesWithTheGamerAtTheDoor) {
    // With member index 0 there is no member to renew, and choose opens the menu with -1 as the
    // request's gamer id. The 3 in the negotiation can therefore only come from the builder.
    builder->idNpc = 3;
    choose(O::CEO_RENEW_GAMER, 0);
    auto negotiations = player->all<club::CEONegotiationEvent>();
    ASSERT_EQ(negotiations.size(), 1u);
    EXPECT_EQ(negotiations[0]->gamerID, 3);
    EXPECT_TRUE(negotiations[0]->isRenewing);
}

TEST_F(ContextMenuOptionsTest, TheStoryOptionsGoToThePlayerOrTheBus) {
    choose(O::PLAY, 0);
    auto uses = player->all<core::ClickedUsePCEvent>();
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0]->pcUsageType, core::PCUsageType::MOC);
    EXPECT_FALSE(uses[0]->shouldSkipAnimation);
    frames(1);

    // A local listener that remembers whom the event names. It starts at null, so an event that
    // never comes fails the comparison.
    struct Follow {
        engine::Transform* who = nullptr;
        void on(house::NPCStartFollowPlayerEvent& e) { who = e.relTransform; }
    } follow;
    core::GameMode_EventManager::AddListener<house::NPCStartFollowPlayerEvent>(&follow,
                                                                               &Follow::on);
    choose(O::FRIEND_FOLLOWME, 0);
    EXPECT_EQ(follow.who, &prop->transform());
    // The listener has to be removed before follow goes out of scope. An ASSERT between adding and
    // removing it would return early and skip this.
    core::GameMode_EventManager::RemoveListener<house::NPCStartFollowPlayerEvent>(&follow,
                                                                                  &Follow::on);
    frames(1);
    choose(O::WARDROBE, 0);
    auto cloth = player->all<core::ClickedChangeClothEvent>();
    ASSERT_EQ(cloth.size(), 1u);
    EXPECT_EQ(cloth[0]->screenType, ui::GUIType::WARDROBE);
}

TEST_F(ContextMenuOptionsTest, TheOfficeMeetingFollowsWhatTheMemberIsWaitingFor) {
    // Waiting for a gift while in a discussion: the gift comes first.
    auto state = member(1)->MyState();
    // Member 1 now qualifies for more than one kind of meeting, so the type that comes out shows
    // the order of precedence.
    state->waiting_for_gift = true;
    state->pending_office = true;
    discussing(1, "Angry");
    discussing(2, "Normal");
    choose(O::CEO_SEND_TO_OFFICE, 1);
    ASSERT_EQ(meetings().size(), 1u);
    EXPECT_EQ(meetings()[0]->type, CEOMeetingType::WAITING_GIFT);
    EXPECT_EQ(meetings()[0]->teamMember, member(1));
    frames(1);

    // The discussion: the angry one and the other one, whoever was clicked.
    state->waiting_for_gift = false;
    // Only the gift flag was taken back: pending_office and both discussions still stand, and the
    // menu is now opened on member 2.
    player->events.clear();
    choose(O::CEO_SEND_TO_OFFICE, 2);
    ASSERT_EQ(meetings().size(), 1u);
    EXPECT_EQ(meetings()[0]->type, CEOMeetingType::DISCUSSION);
    // Member 1 leads because the mood is Angry, although position 2 was clicked.
    EXPECT_EQ(meetings()[0]->teamMember, member(1));
    EXPECT_EQ(meetings()[0]->otherTeamMember, member(2));
    frames(1);
}

TEST_F(ContextMenuOptionsTest, ADiscussionWithoutItsAngryGamerStartsNoMeeting) {
    struct Case {
        const char* firstMood;
        const char* secondMood;
        bool starts;
        const char* error;
    };
    // In the first row two gamers are in a discussion but neither is Angry, so an error is logged
    // and no meeting starts. In the second the angry one is alone: an error is logged as well, yet
    // the meeting goes ahead with no other member.
    for (const Case& c :
         {Case{"Normal", "Sad", false, "No hemos encontrado el Angry Gamer Discutiendo"},
          Case{"Angry", nullptr, true, "No hemos encontrado el Other Gamer Discutiendo"}}) {
        SCOPED_TRACE(c.firstMood);
        // Without a new start, the moods and discussions of the first row would carry over into
        // the second.
        freshCase();
        discussing(1, c.firstMood);
        // A null mood leaves gamer 2 out of the discussion altogether.
        if (c.secondMood) discussing(2, c.secondMood);
        engine::LogCapture log;
        choose(O::CEO_SEND_TO_OFFICE, 1);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.error));
        ASSERT_EQ(meetings().size(), c.starts ? 1u : 0u);
        if (c.starts) {
            EXPECT_EQ(meetings()[0]->teamMember, member(1));
            EXPECT_EQ(meetings()[0]->otherTeamMember, nullptr);
        }
    }
}

TEST_F(ContextMenuOptionsTest, ASpecialMoodGoesToTheOfficeAndACalmMemberDoesNot) {
    // No discussion is set up for this gamer, so the mood alone has to bring about the meeting.
    gamer(3)->Mood_State = DB::DbString("Stressed");
    choose(O::CEO_SEND_TO_OFFICE, 3);
    ASSERT_EQ(meetings().size(), 1u);
    EXPECT_EQ(meetings()[0]->type, CEOMeetingType::SPECIAL_MOOD);
    frames(1);
    // meetings reads the controller's whole list, so the first meeting has to go before an empty
    // result can mean anything.
    player->events.clear();
    choose(O::CEO_SEND_TO_OFFICE, 2);
    EXPECT_TRUE(meetings().empty());
}

}  // namespace
