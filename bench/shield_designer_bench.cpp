/*
 * Measures how fast the shield designer reacts to a burst of icon choices, up to the drawn
 * preview. The editor is built from its layout under a headless 1280 x 720 backend, its shield
 * panel is initialised and shown, and one frame is drawn before timing starts. Each round then
 * switches icons through their toggles and draws a single frame.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_content.h"
#include "base/game_type.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/platform/sdl_backend.h"
#include "engine/ui/toggle.h"
#include "ui/club/new_club/new_club_designer_layouts.h"
#include "ui/club/new_club/ui_ceo_creator_team_designers.h"
#include "ui/club/new_club/ui_ceo_creator_team_editor.h"
#include "ui/framework/selection_widgets.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

constexpr int kIconChanges = 40;

// The shield designer open on the photo rig: 40 icon choices in a row, then the frame that
// draws the emblem preview; milliseconds per round.
void BM_ShieldDesigner40IconChangesToDrawnPreview(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    engine::Paths::setRoot(std::filesystem::temp_directory_path() / "vantaro_shield_bench");
    auto backend = engine::HeadlessBackend::create(1280, 720);
    // Without a drawing context there is nothing to measure, so the run ends here, before any game
    // state is set up.
    if (!backend || !backend->drawing()) {
        state.SkipWithError("no OpenGL context on the surfaceless platform");
        return;
    }
    vantaro::installPorts();
    vantaro::registerResets();
    engine::Resets::resetAll();
    core::CurrentGameType::set(core::GameType::CEO_MODE);
    DB::DAO::createEmpty();
    using namespace toolkit;
    engine::GameObject& root = expand(
        Stack("Editor", {layout::creatorShieldDesignerLayout()}).with<ui::UICEOCreatorTeamEditor>(),
        *engine::GameObject::create("Editor"));
    auto* editor = root.getComponent<ui::UICEOCreatorTeamEditor>();
    ui::UICEOCreatorTeamShield* shield = editor->shieldPanel.get();
    shield->Init(editor);
    shield->gameObject().setActive(true);
    backend->renderFrame();
    const int icons = static_cast<int>(shield->iconsToggle.size());
    // Kept outside the loop so that a round carries on from the icon where the last one stopped.
    int next = 0;
    for (auto _ : state) {
        for (int i = 0; i < kIconChanges; ++i) {
            shield->iconsToggle[static_cast<size_t>(next)]->thisToggle->setIsOn(true);
            // Steps of 7 with wrap-around: with 20 icons the order is 0, 7, 14, 1, 8. The list
            // must not be empty, as both the index and the remainder need an icon.
            next = (next + 7) % icons;
        }
        backend->renderFrame();
    }
    state.SetItemsProcessed(state.iterations() * kIconChanges);
    // The backend is a local, so it is still alive while the resets run.
    engine::Resets::resetAll();
}

}  // namespace

BENCHMARK(BM_ShieldDesigner40IconChangesToDrawnPreview)->Unit(benchmark::kMillisecond);
