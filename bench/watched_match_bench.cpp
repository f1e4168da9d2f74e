#include <benchmark/benchmark.h>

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
#include "match/kyn_match_simulator.h"
#include "match/match_ports.h"
#include "ui/club/match/match_round_view.h"
#include "ui/club/match/match_score_panel.h"
#include "ui/club/match/match_simulator.h"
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
};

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
        side.picks.emplace_back(gamer->id.get(), (*heroes)[pick % heroes->size()]);
    }
    return side;
}

// A watched league match on the live match screen at x3 and fast play, drawn every frame at
// 1280x720: one iteration is one frame with its drawing. The continue buttons are pressed as
// soon as they show; a finished match starts again.
void BM_WatchedMatchFastX3(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    auto backend = engine::HeadlessBackend::create(1280, 720);
    if (!backend || !backend->drawing()) {
        state.SkipWithError("no OpenGL context on the surfaceless platform");
        return;
    }
    engine::Paths::setRoot(std::filesystem::temp_directory_path() / "vantaro_watched_match_bench");
    vantaro::installPorts();
    vantaro::registerResets();
    engine::Resets::resetAll();
    engine::Runtime& runtime = engine::Runtime::get();
    runtime.setFixedDelta(1.0f / 60.0f);
    engine::ui::Screen::setSize(1280, 720);
    engine::GameObject::create("Bus")->addComponent<core::GameMode_EventManager>();
    core::CurrentGameType::set(core::GameType::CEO_MATCH);
    DAO::reset();
    DAO::createEmpty();
    DAO::loadDefaultEst();
    DAO::loadDinData(DAO::getDefaultDinData());
    base::installPort<match::MatchClubPort>(std::make_shared<BenchMatchClub>(9001, 55));
    base::installPort<match::MatchPreparationPort>(std::make_shared<BenchPreparation>());
    base::installPort<match::MatchResultPort>(std::make_shared<NoBooking>());
    engine::Random::seed(2024);
    match::MatchSide club = benchSide(9001, 60, 0);
    match::MatchSide rival = benchSide(9002, 58, 1);

    auto* canvas = engine::GameObject::create("Match Canvas");
    canvas->addComponent<engine::ui::Canvas>();
    auto* scaler = canvas->addComponent<engine::ui::CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 1;
    engine::ui::rectTransformOf(*canvas).stretch();
    layout::registerScreenLayouts(runtime);
    engine::GameObject* root = runtime.instantiate("GUI_CEO_Match_Simulator", &canvas->transform());
    auto* screen = root->getComponentInChildren<ui::UICEOMatchSimulator>(true);
    screen->gameObject().setActive(true);
    backend->addCanvasPass(engine::ui::collectCanvases);

    int matches = 0;
    auto start = [&] {
        auto data =
            std::make_shared<match::CEOMatchData>(nullptr, match::CEOMatchType::LEAGUE_MATCH);
        data->myTeam = club.team;
        data->rivalTeam = rival.team;
        match::KYNMatchSimulator::matchData = data;
        screen->Init(club.gamers, club.picks, rival.gamers, rival.picks, 0, 0);
        ++matches;
    };
    auto shown = [](auto& widget) { return widget && widget->gameObject().activeInHierarchy(); };
    start();
    for (auto _ : state) {
        auto& view = *screen->extendedRoundPanel;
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
    state.counters["ms_per_drawn_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 1000.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);

    match::KYNMatchSimulator::matchData = nullptr;
    vantaro::installPorts();
    engine::Runtime::reset();
    DAO::reset();
}
BENCHMARK(BM_WatchedMatchFastX3)->Iterations(3000)->Unit(benchmark::kMillisecond);

}  // namespace
