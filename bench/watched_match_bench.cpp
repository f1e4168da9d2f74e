/*
 * Plays league matches on the live match screen and measures them in two ways: the cost of one
 * drawn frame at the fastest setting, and the play time of a whole match at each speed. Both
 * benchmarks stage their world with stageAWatchedMatch, give the simulator new match data before
 * each Init, and press the buttons a player would press, frame by frame. Match data, ports,
 * runtime and DAO are shared by the whole process, so each benchmark puts them back at its end.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "app/game_content.h"
#include "base/events/event_manager.h"
#include "base/game_type.h"
#include "bench_match_club.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/platform/sdl_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "match/ceo_match_data.h"
#include "match/kyn_match_ia_rival.h"
#include "match/kyn_match_simulator.h"
#include "match/match_ports.h"
#include "ui/club/match/simulator/match_round_view.h"
#include "ui/club/match/simulator/match_score_panel.h"
#include "ui/club/match/simulator/match_simulator.h"
#include "ui/layouts/screen_layouts.h"

namespace {

using namespace DB;

// The league's booking of the result is left out of the measure.
class NoBooking : public match::MatchResultPort {
  public:
    void saveMyMatchResult(const match::MatchCEOResult&) override {}
    void saveGamerMatchResults(const match::MatchCEOResult&) override {}
    void generateMailsAndNewsAfterMatch(const match::MatchCEOResult&) override {}
    void updateStatusAfterMyMatch(const match::MatchCEOResult&) override {}
    void processEndMatch(const DB::Ckyn_league_match_dataPtr&) override {}
};

// Makes a team of five, one gamer per position, and saves it in the DAO tables as well as
// returning it. Gamer ids come from the team's: 9001 gives 90011 to 90015 and 9002 gives 90021 to
// 90025, so the two sides can't collide. With a skill of 60, the gamer at position 3 has 63 in all
// four skills. The default tables must be loaded first, as the heroes come from them.
match::MatchSide benchSide(int teamId, int skill, size_t pick) {
    match::MatchSide side;
    auto team = std::make_shared<Ckyn_team_data>();
    team->id = teamId;
    team->name = DbString(teamId == 9001 ? "Bench Club" : "Bench Rival");
    DAO::kyn_team_data->save(team, false);
    side.team = team;
    for (int position = 1; position <= 5; ++position) {
        auto gamer = std::make_shared<CGamer_Data_Ceo>();
        gamer->id = teamId * 10 + position;
        gamer->Skill1 = gamer->Skill2 = gamer->Skill3 = gamer->Skill4 =
            static_cast<float>(skill + position);
        gamer->current_position = gamer->natural_position = position;
        DAO::Gamer_Data_Ceo->save(gamer, false);
        auto heroes = CCeo_List_HeroesDAO::getHeroesByPosition(position);
        side.gamers.push_back(gamer);
        // The remainder keeps the index within the position's list, which must not be empty. Picks
        // 0 and 1 give the two sides different entries wherever a position has at least two
        // heroes.
        side.picks.emplace_back(gamer->id.get(), (*heroes)[pick % heroes->size()]);
    }
    return side;
}

// The game's wiring over a fresh data root and the default tables, the bench club (rated
// `clubRating`) against a rival of `rivalSkill`, and the live match screen on a canvas at the
// game's reference size.
struct WatchedMatchStage {
    match::MatchSide club, rival;
    // Belongs to its game object, not to the stage, so it must not be used after Runtime::reset().
    ui::UICEOMatchSimulator* screen = nullptr;
};

WatchedMatchStage stageAWatchedMatch(const char* folder, float frameSeconds, int clubRating,
                                     std::shared_ptr<match::MatchPreparationPort> preparation,
                                     int rivalSkill) {
    // The data root is set before the DAO loads anything, and each benchmark passes a folder name
    // of its own.
    engine::Paths::setRoot(std::filesystem::temp_directory_path() / folder);
    vantaro::installPorts();
    vantaro::registerResets();
    engine::Resets::resetAll();
    engine::Runtime& runtime = engine::Runtime::get();
    runtime.setFixedDelta(frameSeconds);
    engine::ui::Screen::setSize(1280, 720);
    engine::GameObject::create("Bus")->addComponent<core::GameMode_EventManager>();
    core::CurrentGameType::set(core::GameType::CEO_MATCH);
    // Tables are emptied before the static data and then the default dynamic data are loaded, so
    // no record of an earlier benchmark remains.
    DAO::reset();
    DAO::createEmpty();
    DAO::loadDefaultEst();
    DAO::loadDinData(DAO::getDefaultDinData());
    // These three come after vantaro::installPorts(), which would otherwise put the game's own
    // ports back in their place.
    base::installPort<match::MatchClubPort>(std::make_shared<BenchMatchClub>(9001, clubRating));
    base::installPort<match::MatchPreparationPort>(std::move(preparation));
    base::installPort<match::MatchResultPort>(std::make_shared<NoBooking>());
    // Seeded after the loading, so the matches start from the same random state however much the
    // setup has drawn.
    engine::Random::seed(2024);
    WatchedMatchStage stage;
    stage.club = benchSide(9001, 60, 0);
    stage.rival = benchSide(9002, rivalSkill, 1);

    auto* canvas = engine::GameObject::create("Match Canvas");
    canvas->addComponent<engine::ui::Canvas>();
    auto* scaler = canvas->addComponent<engine::ui::CanvasScaler>();
    // The screen's 1280x720 has the same shape as this reference, so width and height give the
    // same scale: 1280 / 1920 = 720 / 1080 = 2/3.
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 1;
    engine::ui::rectTransformOf(*canvas).stretch();
    // The screen is instantiated by name just below, so its layout has to be registered first.
    layout::registerScreenLayouts(runtime);
    engine::GameObject* root = runtime.instantiate("GUI_CEO_Match_Simulator", &canvas->transform());
    // The screen may be inactive in its layout, so the search includes inactive objects and the
    // next line switches it on.
    stage.screen = root->getComponentInChildren<ui::UICEOMatchSimulator>(true);
    stage.screen->gameObject().setActive(true);
    return stage;
}

// A watched league match on the live match screen at x3 and fast play, drawn every frame at
// 1280x720: one iteration is one frame with its drawing. The continue buttons are pressed as
// soon as they show; a finished match starts again.
void BM_WatchedMatchFastX3(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    auto backend = engine::HeadlessBackend::create(1280, 720);
    // Checked before the stage is built, so leaving early has nothing to put back.
    if (!backend || !backend->drawing()) {
        state.SkipWithError("no OpenGL context on the surfaceless platform");
        return;
    }
    // Skills here are 61 to 65 for the club, whose base is fixed at 60, and 59 to 63 for the
    // rival.
    auto [club, rival, screen] = stageAWatchedMatch("vantaro_watched_match_bench", 1.0f / 60.0f, 55,
                                                    std::make_shared<BenchPreparation>(), 58);
    engine::Runtime& runtime = engine::Runtime::get();
    backend->addCanvasPass(engine::ui::collectCanvases);

    int matches = 0;
    auto start = [&] {
        auto data =
            std::make_shared<match::CEOMatchData>(nullptr, match::CEOMatchType::LEAGUE_MATCH);
        data->myTeam = club.team;
        data->rivalTeam = rival.team;
        // The simulator's match data is set before Init, which starts the match on the screen.
        match::KYNMatchSimulator::matchData = data;
        screen->Init(club.gamers, club.picks, rival.gamers, rival.picks, 0, 0);
        ++matches;
    };
    // A missing widget counts as hidden, and so does one with an inactive parent.
    auto shown = [](auto& widget) { return widget && widget->gameObject().activeInHierarchy(); };
    start();
    for (auto _ : state) {
        auto& view = *screen->extendedRoundPanel;
        // Tested each frame but pressed only when the speed isn't 3, so x3 and fast are both
        // chosen again after a round has set the speed back.
        if (shown(view.speedButtons[1]) && view.currentSpeed != 3) {
            view.onClickx3();
            view.onClickFast();
        }
        if (shown(view.nextButton)) view.onClickContinue();
        if (shown(screen->scorePanel->nextButton)) screen->scorePanel->onNextButton();
        if (screen->left) start();
        runtime.frame();
        backend->renderFrame();
    }
    state.counters["matches"] = matches;
    // The rate is thousands of frames per second, and inverting it gives milliseconds per frame.
    // With 3000 frames in 6 s, 3 / 6 = 0.5 becomes 2 ms.
    state.counters["ms_per_drawn_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 1000.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);

    // Drops the match data and replaces the benchmark's ports before the runtime and the tables
    // they worked with are reset.
    match::KYNMatchSimulator::matchData = nullptr;
    vantaro::installPorts();
    engine::Runtime::reset();
    DAO::reset();
}
// The fixed count covers the same stretch of play in each run: 3000 frames at 1/60 s are 50 s of
// game time.
BENCHMARK(BM_WatchedMatchFastX3)->Iterations(3000)->Unit(benchmark::kMillisecond);

// Training as in BenchPreparation; the rival plans its lane commands as in a league match.
class PlanningRival : public BenchPreparation {
  public:
    void rivalInitRound(const match::MatchRoundResultPtr& round) override {
        match::KYNMatchIARival::Instance()->InitRound(round);
    }
    void rivalCalculeCommands() override { match::KYNMatchIARival::Instance()->CalculeCommands(); }
};

// The values are the benchmark's arguments and appear in its name, so x3 without fast is reported
// as speed:2.
enum WatchedSpeed : int64_t { kX1Play = 0, kX1Fast = 1, kX3Play = 2, kX3Fast = 3 };

// Watched league matches on the live match screen, headless at 1/60 s a frame and not drawn,
// with the speed buttons pressed again whenever a round has set them back: the seconds a player
// waits for one match at each speed, and the longest stretch with no step of a turn moving.
void BM_WatchedMatchAtEachSpeed(benchmark::State& state) {
    const auto speed = static_cast<WatchedSpeed>(state.range(0));
    const bool fast = speed == kX1Fast || speed == kX3Fast;
    const bool x3 = speed == kX3Play || speed == kX3Fast;
    constexpr float kDelta = 1.0f / 60.0f;
    engine::Log::setConsoleEnabled(false);
    auto [club, rival, screen] = stageAWatchedMatch("vantaro_watched_speeds_bench", kDelta, 50,
                                                    std::make_shared<PlanningRival>(), 60);
    engine::Runtime& runtime = engine::Runtime::get();
    auto shown = [](auto& widget) { return widget && widget->gameObject().activeInHierarchy(); };

    constexpr int kMatches = 5;
    // That is 216,000 frames, or 3,600 s at 60 a second. It ends the loop for a match that never
    // leaves the screen.
    constexpr int64_t kFrameCap = 60 * 60 * 60;  // an hour of play per match at most
    int64_t frames = 0;
    int64_t longestStill = 0;
    int64_t turns = 0;
    int64_t unfinished = 0;
    for (auto _ : state) {
        for (int m = 0; m < kMatches; ++m) {
            auto data =
                std::make_shared<match::CEOMatchData>(nullptr, match::CEOMatchType::LEAGUE_MATCH);
            data->myTeam = club.team;
            data->rivalTeam = rival.team;
            match::KYNMatchSimulator::matchData = data;
            // The play loop ends on this flag, which the match before has left set.
            screen->left = false;
            screen->Init(club.gamers, club.picks, rival.gamers, rival.picks, 0, 0);
            // Starting from kEnded lets a first frame at step 0 count as a new turn.
            int lastStep = ui::UICEOMatchSimulatorExtendedSet::kEnded;
            int64_t still = 0;
            int64_t played = 0;
            while (!screen->left && played < kFrameCap) {
                auto& view = *screen->extendedRoundPanel;
                // The buttons are pressed only while their panel shows, and each only if its
                // setting isn't already on. Plain x1 play presses neither.
                if (view.speedPanel && view.speedPanel->activeInHierarchy()) {
                    if (x3 && view.currentSpeed != 3) view.onClickx3();
                    if (fast && view.selectedSpeedButtonIndex != 2) view.onClickFast();
                }
                if (shown(view.nextButton)) view.onClickContinue();
                if (shown(screen->scorePanel->nextButton)) screen->scorePanel->onNextButton();
                if (shown(screen->nextButton)) screen->onClickContinue();
                runtime.frame();
                ++played;
                // Counts the change to step 0, not the frames spent there: steps 17, 0, 0, 1 make
                // one turn.
                if (view.currentStep == 0 && lastStep != 0) ++turns;
                // Step 17 is a round's end, waiting for the player's Next.
                bool turning = view.currentStep != ui::UICEOMatchSimulatorExtendedSet::kEnded &&
                               view.currentStep < 17;
                // Counts frames in a row on the same step, and goes back to 0 when the step
                // changes or no turn is running. Steps 4, 4, 4, 5 after a 3 give 0, 1, 2, 0, so
                // the longest stretch is 2 frames.
                still = turning && view.currentStep == lastStep ? still + 1 : 0;
                longestStill = std::max(longestStill, still);
                lastStep = view.currentStep;
            }
            if (!screen->left) ++unfinished;
            // A match stopped by the cap adds its 216,000 frames as well, so seconds_per_match
            // should be read together with `unfinished`.
            frames += played;
        }
    }
    const auto matches = static_cast<double>(kMatches) * static_cast<double>(state.iterations());
    // Game time, not the machine's: 36,000 frames over 5 matches are 600 s, or 120 s a match.
    state.counters["seconds_per_match"] = static_cast<double>(frames) * kDelta / matches;
    state.counters["turns_per_match"] = static_cast<double>(turns) / matches;
    state.counters["longest_still_s"] = static_cast<double>(longestStill) * kDelta;
    state.counters["unfinished"] = static_cast<double>(unfinished);

    match::KYNMatchSimulator::matchData = nullptr;
    vantaro::installPorts();
    engine::Runtime::reset();
    DAO::reset();
}
// One iteration already plays five matches, and the counters are taken from simulated frames, so
// more iterations aren't needed to steady a clock reading.
BENCHMARK(BM_WatchedMatchAtEachSpeed)
    ->ArgName("speed")
    ->Arg(kX1Play)
    ->Arg(kX1Fast)
    ->Arg(kX3Play)
    ->Arg(kX3Fast)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
