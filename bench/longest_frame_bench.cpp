#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/contents_version.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "play_through/harness/career_steps.h"
#include "played_once.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One frame of the play: what its update took and, when it was drawn, what the drawing took.
struct FrameCost {
    int frame = 0;
    std::string step;
    double updateMs = 0;
    double drawMs = -1;  // not drawn
    std::string shown;   // the scene and open screens, when drawn
    double total() const { return updateMs + std::max(0.0, drawMs); }
};

// What the player sees change: the scene and the root canvases shown over it (a screen is a
// canvas of its own; the labels over the house are left out). Read without laying the canvases out,
// which the drawing does.
std::string sceneAndScreens() {
    static std::vector<engine::Ref<engine::ui::Canvas>> canvases;
    static std::uint64_t foundAt = 0;
    if (foundAt != engine::contentsVersion()) {
        canvases.clear();
        for (engine::ui::Canvas* canvas :
             engine::Runtime::get().findObjectsOfType<engine::ui::Canvas>())
            canvases.emplace_back(canvas);
        foundAt = engine::contentsVersion();
    }
    std::vector<std::string> shown;
    for (const auto& canvas : canvases)
        if (canvas && canvas->isRootCanvas() && canvas->isActiveAndEnabled() &&
            canvas->renderMode != engine::ui::RenderMode::WorldSpace)
            shown.push_back(canvas->gameObject().name());
    std::sort(shown.begin(), shown.end());
    std::string out;
    if (engine::Scene* scene = engine::Runtime::get().activeScene()) out = scene->name();
    for (const std::string& name : shown)
        out += "|" + name;
    return out;
}

// Which frames are drawn: every frame whose update was slow, the frame the scene or the set of
// open screens changed on and a few after it, and one in every `every` frames besides.
class FrameSampler {
  public:
    explicit FrameSampler(int every) : every_(every) {}

    bool shouldDraw(int frame, double updateMs) {
        std::string shown = sceneAndScreens();
        if (shown != lastShown_) {
            lastShown_ = std::move(shown);
            drawLeft_ = kFramesAfterChange + 1;
        }
        const bool draw = drawLeft_ > 0 || updateMs > kSlowUpdateMs || frame % every_ == 0;
        if (drawLeft_ > 0) --drawLeft_;
        return draw;
    }
    const std::string& shown() const { return lastShown_; }

  private:
    static constexpr double kSlowUpdateMs = 4;
    static constexpr int kFramesAfterChange = 3;
    int every_;
    int drawLeft_ = 0;
    std::string lastShown_;
};

// A profiler's switch: with VANTARO_PERF_CONTROL naming the control fifo of
// `perf record --control fifo:...` (started with -D -1), the frames listed in
// VANTARO_PERF_FRAMES ("10803,16832") are recorded and nothing else.
class ProfiledFrames {
  public:
    ProfiledFrames() {
        const char* control = std::getenv("VANTARO_PERF_CONTROL");
        const char* frames = std::getenv("VANTARO_PERF_FRAMES");
        if (!control || !frames) return;
        control_ = std::fopen(control, "w");
        for (const char* at = frames; *at;) {
            char* end = nullptr;
            frames_.insert(static_cast<int>(std::strtol(at, &end, 10)));
            if (end == at) break;
            at = *end ? end + 1 : end;
        }
    }
    ~ProfiledFrames() {
        if (control_) std::fclose(control_);
    }
    void begin(int frame) { say(frame, "enable\n"); }
    void end(int frame) { say(frame, "disable\n"); }

  private:
    void say(int frame, const char* what) {
        if (!control_ || !frames_.count(frame)) return;
        std::fputs(what, control_);
        std::fflush(control_);
    }
    FILE* control_ = nullptr;
    std::set<int> frames_;
};

void report(std::vector<FrameCost> frames, const char* path) {
    std::sort(frames.begin(), frames.end(),
              [](const FrameCost& a, const FrameCost& b) { return a.total() > b.total(); });
    std::string table = "frame\ttotal ms\tupdate ms\tdraw ms\tstep\tscene|screens\n";
    for (size_t i = 0; i < frames.size() && i < 20; ++i) {
        char line[96];
        std::snprintf(line, sizeof line, "%d\t%.1f\t%.1f\t%.1f\t", frames[i].frame,
                      frames[i].total(), frames[i].updateMs, frames[i].drawMs);
        table += line + frames[i].step + "\t" + frames[i].shown + "\n";
    }
    std::fputs(table.c_str(), stderr);
    if (FILE* out = std::fopen(path, "w")) {
        std::fputs(table.c_str(), out);
        std::fclose(out);
    }
}

// A new career played to its end as a player sits through it: every frame's update timed,
// and the frames that may be slow drawn and timed too (see FrameSampler; `every` is how often
// the others are drawn). Off-screen, frames are drawn at 1280x720; in a window, as large as the
// window opens (full screen by default) and swapped onto it. The longest frame is its update and
// its drawing together; the 20 longest are printed and kept in "<name>_longest_frames.txt", and
// every drawn frame in "<name>_drawn_frames.tsv", both in the temporary folder (TMPDIR, else
// /tmp).
void playAndTimeFrames(benchmark::State& state, bool window, const std::string& name) {
    std::vector<FrameCost> costs;
    bench::PlayedOnce played;
    bool drew = false;
    for (auto _ : state) {
        costs.clear();
        FrameSampler sampler(static_cast<int>(state.range(0)));
        ProfiledFrames profiled;
        int frame = 0;
        bench::PlayOptions how;
        how.drawing = true;
        how.window = window;
        how.eachFrame = [&](const std::function<void()>& step,
                            const play_through::PlayDriver& driver,
                            const std::function<bool()>& draw) {
            FrameCost cost;
            cost.frame = frame++;
            cost.step = driver.step();
            profiled.begin(cost.frame);
            const auto start = Clock::now();
            step();
            cost.updateMs = msSince(start);
            if (sampler.shouldDraw(cost.frame, cost.updateMs)) {
                const auto drawStart = Clock::now();
                if (draw()) {
                    cost.drawMs = msSince(drawStart);
                    cost.shown = sampler.shown();
                    drew = true;
                }
            }
            profiled.end(cost.frame);
            costs.push_back(std::move(cost));
        };
        played =
            bench::playOnce(play_through::careerSteps(), 1, name + "_longest_frame_bench", how);
        state.SetIterationTime(played.seconds);
        if (!played.started)
            state.SkipWithError(window ? "no window could be opened" : "the game did not start");
        if (!played.outcome.failure.empty()) state.SkipWithError(played.outcome.failure.c_str());
        if (!drew) state.SkipWithError("no frame could be drawn");
    }
    const FrameCost* longest = nullptr;
    int over100 = 0, drawn = 0;
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    if (FILE* out = std::fopen((temp / (name + "_drawn_frames.tsv")).c_str(), "w")) {
        std::fputs("frame\tupdate ms\tdraw ms\tstep\tscene|screens\n", out);
        for (const FrameCost& cost : costs)
            if (cost.drawMs >= 0)
                std::fprintf(out, "%d\t%.2f\t%.2f\t%s\t%s\n", cost.frame, cost.updateMs,
                             cost.drawMs, cost.step.c_str(), cost.shown.c_str());
        std::fclose(out);
    }
    for (const FrameCost& cost : costs) {
        if (!longest || cost.total() > longest->total()) longest = &cost;
        if (cost.total() > 100) ++over100;
        if (cost.drawMs >= 0) ++drawn;
    }
    state.counters["longest_ms"] = longest ? longest->total() : 0;
    state.counters["over_100ms"] = over100;
    state.counters["frames"] = static_cast<double>(costs.size());
    state.counters["drawn"] = drawn;
    state.SetLabel(longest ? "longest in: " + longest->step : "no frame");
    report(costs, (temp / (name + "_longest_frames.txt")).c_str());
}

void BM_PlayThroughLongestFrame(benchmark::State& state) {
    playAndTimeFrames(state, false, "vantaro");
}
BENCHMARK(BM_PlayThroughLongestFrame)
    ->Arg(30)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseManualTime();

// The same in a window; needs a display, e.g. under
// `env -u SDL_VIDEODRIVER xvfb-run -a -s "-screen 0 1920x1080x24"`.
void BM_PlayThroughLongestFrameInWindow(benchmark::State& state) {
    playAndTimeFrames(state, true, "vantaro_window");
}
BENCHMARK(BM_PlayThroughLongestFrameInWindow)
    ->Arg(30)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseManualTime();

}  // namespace
