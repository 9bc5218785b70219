#include "playtest/soak/Bench.h"

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>

#include "app/scenes/GameSceneManager.h"
#include "app/scenes/SceneParam.h"
#include "app/startup/AppLifeCycle.h"
#include "engine/input/Screen.h"
#include "engine/ports/Graphics.h"
#include "engine/render/FrameRenderer.h"
#include "host/desktop/OffscreenGraphics.h"
#include "playtest/Progress.h"
#include "playtest/events/EventPlugins.h"
#include "playtest/gallery/Exhibit.h"
#include "playtest/level/LevelPlayer.h"
#include "playtest/merge/MergePlayer.h"
#include "playtest/merge/TownPlayer.h"

namespace Playtest {
namespace {

constexpr int kLevel = 29;
constexpr float kSettleSeconds = 5;
constexpr float kMeasuredSeconds = 20;
/// Drawing by the processor takes some hundred times as long as the game's share.
constexpr float kDrawnSeconds = 2;
constexpr int kSceneChanges = 100;
/// The changes after which what the game holds is taken as the baseline: caches have filled by then.
constexpr int kWarmSceneChanges = 10;

/// Takes every frame and draws nothing, which leaves the game's own share of the work.
class NoGraphics final : public Graphics {
public:
    TextureId CreateTexture(const TextureDescription&) override {
        ++_liveTextures;
        return ++_lastTexture;
    }
    void Upload(TextureId, int, int, int, const Bitmap&) override {}
    void DestroyTexture(TextureId) override { --_liveTextures; }
    void Draw(const DrawList&) override {}
    Bitmap Capture(const DrawList&) override { return {}; }

    int LiveTextures() const { return _liveTextures; }

private:
    TextureId _lastTexture = 0;
    int _liveTextures = 0;
};

double CpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

double ResidentMegabytes() {
    double reservedPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> reservedPages >> residentPages;
    return residentPages * getpagesize() / (1 << 20);
}

/// Passes each frame to the GL driver off screen, and keeps it, so that its floor can be drawn after it: the same
/// quads in one call, of one texture and one plain program, without masks.
class DrawnGraphics final : public Graphics {
public:
    TextureId CreateTexture(const TextureDescription& description) override {
        return _device.CreateTexture(description);
    }
    void Upload(TextureId texture, int level, int x, int y, const Bitmap& pixels) override {
        _device.Upload(texture, level, x, y, pixels);
    }
    void DestroyTexture(TextureId texture) override { _device.DestroyTexture(texture); }
    void Draw(const DrawList& frame) override {
        _last = &frame;
        _device.Draw(frame);
    }
    Bitmap Capture(const DrawList& frame) override { return _device.Capture(frame); }

    /// Draws the floor of the last frame, and returns what it took of every thread's processor time.
    double DrawFloor() {
        if (!_last || _last->batches.empty()) {
            return 0;
        }
        _floor.width = _last->width;
        _floor.height = _last->height;
        _floor.background = _last->background;
        _floor.vertices = _last->vertices;
        for (DeviceVertex& vertex : _floor.vertices) {
            vertex.slot = 0;
            vertex.effect = PixelEffect::None;
        }
        _floor.indices = _last->indices;
        _floor.batches = {{.indexCount = static_cast<uint32_t>(_floor.indices.size()),
                           .textures = {_last->batches.front().textures.front()},
                           .textureCount = 1,
                           .effects = 1u << static_cast<int>(PixelEffect::None)}};
        const double start = ProcessMilliseconds();
        _device.Draw(_floor);
        return ProcessMilliseconds() - start;
    }

    /// Of all the process's threads, the driver's among them.
    static double ProcessMilliseconds() {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    }

private:
    Host::OffscreenGraphics _device;
    const DrawList* _last = nullptr;
    DrawList _floor;
};

/// A place in the game: the way there from the start of a run, and one round of what a player does there.
struct Workload {
    std::string Scene;
    std::function<void(Driver& driver)> Enter;
    std::function<void(Driver& driver)> Play;
};

void Idle(Driver& driver) {
    driver.Wait(1);
}

void EnterLevel(Driver& driver) {
    constexpr int kEndlessMoves = 999;
    LevelPlayer(driver).Enter();
    LevelPlayer(driver).FollowGuide();
    LevelPlayer::SetMoves(kEndlessMoves);
}

void PanTheTown(Driver& driver) {
    const Vec2 middle = Screen::Size() / 2.f;
    for (const float way : {0.5f, 1.5f}) {
        driver.Drag(middle, middle * way);
        driver.Wait(1);
    }
}

/// A scene of the game, reached from the home screen of a player at `kLevel` who has met the events.
Workload Scene(std::string name, void (*enter)(Driver& driver), void (*play)(Driver& driver)) {
    return {std::move(name),
            [enter](Driver& driver) {
                Progress::SkipTo(kLevel);
                // The events' first popups are behind the player, so that the scene is timed bare.
                EventPlugins::SettleAll();
                driver.UntilScene(Game::SceneType::Room);
                driver.Wait(kSettleSeconds);
                enter(driver);
            },
            play};
}

/// The four scenes, then each event's main views, as the gallery stages them.
std::vector<Workload> Workloads(const Options& options, const std::string& filter) {
    std::vector<Workload> workloads = {
        Scene(
            "home", [](Driver&) {}, Idle),
        Scene("level", EnterLevel, [](Driver& driver) { LevelPlayer(driver).Move(); }),
        Scene(
            "merge", [](Driver& driver) { MergePlayer(driver).Enter(); }, Idle),
        Scene(
            "town", [](Driver& driver) { TownPlayer(driver).Enter(); }, PanTheTown),
    };
    // The exhibits read the catalogue as they are listed.
    const Driver game(options);
    for (Exhibit& view : EventPlugins::MainViews()) {
        workloads.push_back({view.Name, [view](Driver& driver) { Stage(driver, view); }, Idle});
    }
    std::erase_if(workloads, [&](const Workload& workload) { return !Strings::Contains(workload.Scene, filter); });
    if (workloads.empty()) {
        throw std::runtime_error("no scene or main view is named like " + filter);
    }
    return workloads;
}

/// The popup on top, or the scene when there is none: what the frames were of.
std::string Showing() {
    const Ref<GameObject>& popups = Game::AlertManager::Instance().AlertTransform();
    if (popups && !popups->Children().empty()) {
        return popups->Children().back()->Name();
    }
    return EnumName(Game::AppLifeCycle::Instance().CurScene);
}

double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() * percent / 100];
}

/// How a run is timed.
struct Timing {
    Graphics& Device;
    double (*Clock)();
    float Seconds;
    /// Whether the frames before the last second of the settling are drawn too.
    bool IsDrawnOnTheWay;
    /// Times more of each measured frame after it, such as its floor.
    std::function<double()> Floor;
};

/// What a run heard of each measured frame.
struct Timings {
    std::vector<double> Frames;
    std::vector<double> Floors;
    int DrawCalls = 0;
    /// What was on top at the end.
    std::string View;
    /// What the textures took on the device at the end, with their smaller levels.
    double TextureMegabytes = 0;
};

/// Enters the workload in a new run of the game, lets it settle, then plays it and times each frame: the update and the
/// drawing on the device.
Timings Play(const Options& options, const Workload& workload, const Timing& timing) {
    Driver driver(options);
    auto& renderer = Global<FrameRenderer>();
    renderer.Attach(timing.Device);

    Timings timings;
    bool isDrawing = timing.IsDrawnOnTheWay;
    driver.AroundFrame = [&](const std::function<void()>& step) {
        if (!isDrawing) {
            step();
            return;
        }
        const double start = timing.Clock();
        step();
        renderer.Draw(Screen::Width(), Screen::Height());
        timings.Frames.push_back(timing.Clock() - start);
        if (timing.Floor) {
            timings.Floors.push_back(timing.Floor());
        }
        timings.DrawCalls = std::max(timings.DrawCalls, renderer.DrawCalls());
    };
    workload.Enter(driver);
    driver.Wait(kSettleSeconds);
    // The first frames drawn fill the device's textures.
    isDrawing = true;
    driver.Wait(1);

    timings = {};
    for (const double end = driver.SecondsPlayed() + timing.Seconds; driver.SecondsPlayed() < end;) {
        workload.Play(driver);
    }
    timings.View = Showing();
    constexpr double kMegabyte = 1 << 20;
    timings.TextureMegabytes = static_cast<double>(renderer.TextureBytes()) / kMegabyte;
    return timings;
}

/// Times the game's own share of each frame, without a device.
void Measure(const Options& options, const Workload& workload) {
    NoGraphics graphics;
    const Timings timings = Play(options, workload, {graphics, &CpuMilliseconds, kMeasuredSeconds, true, nullptr});
    fmt::print(R"({{"scene": "{}", "view": "{}", "cpu_ms_p50": {:.3f}, "cpu_ms_p99": {:.3f}, "draw_calls": {}, )"
               R"("rss_mb": {:.0f}, "texture_mb": {:.1f}}})"
               "\n",
               workload.Scene, timings.View, Percentile(timings.Frames, 50), Percentile(timings.Frames, 99),
               timings.DrawCalls, ResidentMegabytes(), timings.TextureMegabytes);
    std::fflush(stdout);
}

/// Times each whole frame on the GL driver off screen, the game's share and the driver's on all its threads, and then
/// the floor of the same frame.
void MeasureDrawn(const Options& options, const Workload& workload) {
    DrawnGraphics graphics;
    const Timings timings = Play(options, workload,
                                 {graphics, &DrawnGraphics::ProcessMilliseconds, kDrawnSeconds, false,
                                  [&graphics] { return graphics.DrawFloor(); }});
    const double frame = Percentile(timings.Frames, 50);
    const double floor = Percentile(timings.Floors, 50);
    fmt::print(R"({{"scene": "{}", "view": "{}", "drawn_ms_p50": {:.2f}, "drawn_ms_p99": {:.2f}, )"
               R"("floor_ms_p50": {:.2f}, "floor_ms_p99": {:.2f}, "ratio": {:.2f}, "draw_calls": {}}})"
               "\n",
               workload.Scene, timings.View, frame, Percentile(timings.Frames, 99), floor,
               Percentile(timings.Floors, 99), floor > 0 ? frame / floor : 0, timings.DrawCalls);
    std::fflush(stdout);
}

/// From the start of the game to the end of its first frame, in real time, on the headless host: the window and the
/// GL driver's share are left out.
void MeasureLaunch(const Options& options) {
    const auto start = std::chrono::steady_clock::now();
    NoGraphics graphics;
    Driver driver(options);
    Global<FrameRenderer>().Attach(graphics);
    driver.Step();
    Global<FrameRenderer>().Draw(Screen::Width(), Screen::Height());
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    fmt::print(R"({{"scene": "launch", "first_frame_ms": {:.0f}, "rss_mb": {:.0f}}})"
               "\n",
               took.count(), ResidentMegabytes());
}

/// Goes from home to the merge board and back, again and again, and compares what the game holds at the end with what
/// it held once its caches had filled.
void MeasureSceneChanges(const Options& options) {
    NoGraphics graphics;
    Driver driver(options);
    Progress::SkipTo(kLevel);
    auto& renderer = Global<FrameRenderer>();
    renderer.Attach(graphics);
    driver.AroundFrame = [&](const std::function<void()>& step) {
        step();
        renderer.Draw(Screen::Width(), Screen::Height());
    };
    driver.UntilScene(Game::SceneType::Room);
    driver.Wait(kSettleSeconds);
    double warmMegabytes = 0;
    int warmTextures = 0;
    for (int change = 1; change <= kSceneChanges; ++change) {
        if (change % 2 == 1) {
            Game::GameSceneManager::LoadScene(Game::SceneParamMerge(Game::MainSource::HomeToMerge));
        } else {
            Game::GameSceneManager::LoadScene(Game::SceneParamRoom(Game::MainSource::MergeBackHome));
        }
        driver.Step();
        driver.UntilScene(change % 2 == 1 ? Game::SceneType::Merge : Game::SceneType::Room);
        driver.Wait(1);
        if (change == kWarmSceneChanges) {
            warmMegabytes = ResidentMegabytes();
            warmTextures = graphics.LiveTextures();
        }
    }
    fmt::print(R"({{"scene": "changes", "changes": {}, "rss_mb_after_{}": {:.0f}, "rss_mb_after_{}": {:.0f}, )"
               R"("textures_after_{}": {}, "textures_after_{}": {}}})"
               "\n",
               kSceneChanges, kWarmSceneChanges, warmMegabytes, kSceneChanges, ResidentMegabytes(), kWarmSceneChanges,
               warmTextures, kSceneChanges, graphics.LiveTextures());
}

}  // namespace

void RunBench(const Options& options, const BenchOptions& bench) {
    // The launch and the changes of scene belong to no one place.
    const bool isWhole = bench.Filter.empty() && !bench.IsDrawn;
    if (isWhole) {
        MeasureLaunch(options);
    }
    for (const Workload& workload : Workloads(options, bench.Filter)) {
        if (bench.IsDrawn) {
            MeasureDrawn(options, workload);
        } else {
            Measure(options, workload);
        }
    }
    if (isWhole) {
        MeasureSceneChanges(options);
    }
}

}  // namespace Playtest
