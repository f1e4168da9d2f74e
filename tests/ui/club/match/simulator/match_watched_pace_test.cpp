// A league match watched on the live match screen with the shipped heroes and balance, the speed
// buttons pressed again whenever a round sets them back: it reaches its result in the frames the
// speed allows, and no step of a turn stands still for long.

#include <algorithm>

#include "../match_view_fixture.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/heroes.h"
#include "data/shipped_content.h"
#include "match/kyn_match_ia_rival.h"
#include "support/stand_in.h"
#include "ui/club/match/match_result_screen_port.h"
#include "ui/club/match/simulator/match_round_view.h"
#include "ui/club/match/simulator/match_score_panel.h"
#include "ui/club/match/simulator/match_simulator.h"
#include "ui/layouts/screen_layouts.h"

namespace {

using View = ui::UICEOMatchSimulatorExtendedSet;

class ResultReached : public ui::MatchResultScreenPort {
  public:
    bool reached = false;
    void Init(const match::MatchCEOResult&) override { reached = true; }
};

// Even training; the rival plans its lane commands as in a league match.
class PlanningRival : public match::MatchPreparationPort {
  public:
    int relativeStatBonus(bool) override { return 8; }
    int unlockedStatBonus(bool) override { return 0; }
    int rivalTacticId() override { return 1; }
    void rivalInitRound(const match::MatchRoundResultPtr& round) override {
        match::KYNMatchIARival::Instance()->InitRound(round);
    }
    void rivalCalculeCommands() override { match::KYNMatchIARival::Instance()->CalculeCommands(); }
    void checkClearRoundResults(match::MatchCEOResult&) override {}
};

class WatchedPaceTest : public ShippedContent<MatchViewTest> {
  protected:
    void SetUp() override {
        ShippedContent<MatchViewTest>::SetUp();
        result = standIn<ui::MatchResultScreenPort>(std::make_shared<ResultReached>());
        standIn<match::MatchPreparationPort>(std::make_shared<PlanningRival>());
        matchClub->completedMissions.insert("GO_TO_TOURNAMENT");
    }

    // Five starters at `skill` on shipped heroes of their lanes, mastered to level 3.
    match::MatchSide shippedSide(int teamId, int skill, size_t pick) {
        match::MatchSide s;
        s.team = DB::DAO::kyn_team_data->getByid(teamId);
        if (!s.team) s.team = addTeam(teamId);
        for (int position = 1; position <= 5; ++position) {
            int id = teamId * 10 + position;
            addGamer(id, teamId, skill, position, position);
            auto heroes = DB::CCeo_List_HeroesDAO::getHeroesByPosition(position);
            auto hero = (*heroes)[pick % heroes->size()];
            DB::CCeo_Gamer_DomainDAO::getDomain(id, hero->id)->domain_exp_points =
                DB::CCeo_Gamer_DomainDAO::calculeTotalExpReqForLevel(3);
            s.gamers.push_back(DB::DAO::Gamer_Data_Ceo->getByid(id));
            s.picks.emplace_back(id, hero);
        }
        return s;
    }

    struct Watched {
        int frames = 0;
        int longestStill = 0;
    };

    // Frames from the screen's opening to the result screen, at most `cap`.
    Watched watch(bool x3, bool fast, int cap) {
        auto fixture = nextMatch(2);
        clubSide = shippedSide(1, 60, 0);
        rivalSide = shippedSide(2, 60, 1);
        match::KYNMatchSimulator::matchData =
            std::make_shared<match::CEOMatchData>(fixture, match::CEOMatchType::LEAGUE_MATCH);
        layout::registerScreenLayouts(engine::Runtime::get());
        engine::GameObject* root =
            engine::Runtime::get().instantiate("GUI_CEO_Match_Simulator", &canvas->transform());
        auto* screen = root->getComponentInChildren<ui::UICEOMatchSimulator>(true);
        root->setActive(true);
        screen->gameObject().setActive(true);
        screen->Init(clubSide.gamers, clubSide.picks, rivalSide.gamers, rivalSide.picks, 0, 0);

        auto shown = [](auto& widget) {
            return widget && widget->gameObject().activeInHierarchy();
        };
        Watched watched;
        int lastStep = View::kEnded;
        int still = 0;
        while (!result->reached && watched.frames < cap) {
            View& view = *screen->extendedRoundPanel;
            if (view.speedPanel && view.speedPanel->activeInHierarchy()) {
                if (x3 && view.currentSpeed != 3) view.onClickx3();
                if (fast && view.selectedSpeedButtonIndex != 2) view.onClickFast();
            }
            if (shown(view.nextButton)) view.onClickContinue();
            if (shown(screen->scorePanel->nextButton)) screen->scorePanel->onNextButton();
            frames(1);
            ++watched.frames;
            // Step 17 is the round's end, waiting for the player's Next.
            bool turning = view.currentStep != View::kEnded && view.currentStep < 17;
            still = turning && view.currentStep == lastStep ? still + 1 : 0;
            watched.longestStill = std::max(watched.longestStill, still);
            lastStep = view.currentStep;
        }
        return watched;
    }

    ResultReached* result = nullptr;
};

TEST_F(WatchedPaceTest, AWatchedLeagueMatchReachesItsResultInTheFramesItsSpeedAllows) {
    constexpr int kPerSecond = 60;
    struct Case {
        const char* speed;
        bool x3;
        bool fast;
        int seconds;  // the longest a match may take on average at this speed
    };
    // A turn takes about 6.5 s at x1 play; x3 divides its steps by 3 and fast play by 2.
    const Case cases[] = {{"x3 fast", true, true, 90}, {"x1 fast", false, true, 270}};
    constexpr uint32_t kSeeds[] = {2024, 7, 11};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        int frames = 0;
        for (uint32_t seed : kSeeds) {
            engine::Random::setSource(std::make_unique<engine::SeededRandomSource>(seed));
            result->reached = false;
            Watched watched = watch(c.x3, c.fast, 3 * c.seconds * kPerSecond);
            EXPECT_TRUE(result->reached) << "seed " << seed;
            frames += watched.frames;
            // The longest wait is the round's end, 3 s at normal speed whatever the buttons say.
            EXPECT_LE(watched.longestStill, 4 * kPerSecond) << "seed " << seed;
        }
        EXPECT_LE(frames / static_cast<int>(std::size(kSeeds)), c.seconds * kPerSecond);
    }
}

}  // namespace
