#include "ui/framework/screen_request_handlers.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "base/ui/gui_type.h"
#include "core/screens/alert_requests.h"
#include "core/screens/creator_requests.h"
#include "core/screens/dayflow_requests.h"
#include "core/screens/gamer_requests.h"
#include "core/screens/house_requests.h"
#include "core/screens/hud_requests.h"
#include "core/screens/match_requests.h"
#include "core/screens/sponsor_requests.h"
#include "core/screens/story_requests.h"
#include "core/screens/team_requests.h"

namespace {

namespace requests {
struct Team {
    int teamId = 0;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_NPC_TEAM;
};
struct Card {
    int gamerId = 0;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_PLAYER_INFO;
};
// Names the same screen as Card: the type, not the screen, picks the handler.
struct OtherCard {
    static constexpr ui::GUIType screen = ui::GUIType::CEO_PLAYER_INFO;
};
}  // namespace requests

TEST(ScreenRequestHandlers, ARequestReachesOnlyTheHandlerOfItsType) {
    ui::ScreenRequestHandlers handlers;
    std::vector<int> teams;
    std::vector<int> cards;
    handlers.on<requests::Team>([&](const requests::Team& r) { teams.push_back(r.teamId); });
    handlers.on<requests::Card>([&](const requests::Card& r) { cards.push_back(r.gamerId); });

    EXPECT_TRUE(handlers.handle(core::ScreenRequest::of(requests::Card{7})));
    EXPECT_TRUE(handlers.handle(core::ScreenRequest::of(requests::Team{3})));
    EXPECT_FALSE(handlers.handle(core::ScreenRequest::of(requests::OtherCard{})));
    EXPECT_EQ(teams, std::vector<int>{3});
    EXPECT_EQ(cards, std::vector<int>{7});
}

TEST(ScreenRequestHandlers, TheHandedOnRequestNamesItsScreenTypeAndData) {
    const requests::Card card{12};
    const core::ScreenRequest request = core::ScreenRequest::of(card);
    EXPECT_EQ(request.screen, ui::GUIType::CEO_PLAYER_INFO);
    EXPECT_EQ(request.name, "Card");
    ASSERT_NE(request.as<requests::Card>(), nullptr);
    EXPECT_EQ(request.as<requests::Card>(), &card);
    EXPECT_EQ(request.as<requests::OtherCard>(), nullptr);
    EXPECT_FALSE(request.is<requests::Team>());
    EXPECT_EQ(core::requestName<requests::OtherCard>(), "OtherCard");
}

template <class... Requests>
std::vector<std::string> unhandled(const ui::ScreenRequestHandlers& handlers) {
    std::vector<std::string> missing;
    ((handlers.handles<Requests>() ? void() : missing.push_back(typeid(Requests).name())), ...);
    return missing;
}

// A folder whose screen entry does not name its handlers leaves its requests unanswered.
TEST(ScreenRequestHandlers, EveryRequestTheGameSendsHasAHandler) {
    ui::ScreenRequestHandlers handlers;
    ui::addScreenRequests(handlers);
    using namespace core;
    EXPECT_EQ(
        (unhandled<
            AlertRequest, BoardAdviceRequest, CompetitionStartRequest, PortraitLoadingRequest,
            TaskTimeLapseRequest, SeasonTimeLapseRequest, TutorialRequest, MemberMeetingRequest,
            StoryMeetingRequest, ClubCreationRequest, TutorialClubCreationRequest, GamerCardRequest,
            StackedGamerCardRequest, GamerSheetRequest, GamerMoodRequest, PhysioRequest,
            BanInjuryRequest, NegotiationRequest, ContextMenuRequest, TeamMemberHoverRequest,
            StaffMemberHoverRequest, StructureBreakRequest, LooksEditorRefreshRequest,
            HudRefreshRequest, PreseasonHudRefreshRequest, PeopleWaitingRequest, RivalTeamRequest,
            MatchLineUpRequest, DefaultedMatchResultRequest, CompetitionVenueRequest,
            WebLeagueRequest, SponsorTimeLapseRequest, SponsorEventResultRequest,
            SponsorEventStartRequest, SponsorChallengeRequest, SponsorChallengeCompletedRequest,
            HireStaffRequest, TeamTaskInfoRequest, TeamTaskResultRequest, TeamTrainingResultRequest,
            ColorPickerRequest, ColorPickerCloseRequest, ChallengeMetRequest, EmptyStatRequest,
            GamerCardCopyRequest, StackedRivalTeamRequest, HeroSelectRequest>(handlers)),
        std::vector<std::string>{});
}

}  // namespace
