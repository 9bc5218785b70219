#include "playtest/soak/Bench.h"

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>

#include "app/scenes/GameSceneManager.h"
#include "app/scenes/SceneParam.h"
#include "engine/input/Screen.h"
#include "engine/ports/Graphics.h"
#include "engine/render/FrameRenderer.h"
#include "playtest/Progress.h"
#include "playtest/level/LevelPlayer.h"
#include "playtest/merge/MergePlayer.h"
#include "playtest/merge/TownPlayer.h"

namespace Playtest {
namespace {

constexpr int kLevel = 29;
constexpr float kSettleSeconds = 5;
constexpr float kMeasuredSeconds = 20;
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

/// A place in the game: the way there from home, and one round of what a player does there.
struct Workload {
    const char* Scene;
    void (*Enter)(Driver& driver);
    void (*Play)(Driver& driver);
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

constexpr Workload kWorkloads[] = {
    {"home", [](Driver&) {}, Idle},
    {"level", EnterLevel, [](Driver& driver) { LevelPlayer(driver).Move(); }},
    {"merge", [](Driver& driver) { MergePlayer(driver).Enter(); }, Idle},
    {"town", [](Driver& driver) { TownPlayer(driver).Enter(); }, PanTheTown},
};

void Measure(const Options& options, const Workload& workload) {
    NoGraphics graphics;
    Driver driver(options);
    Progress::SkipTo(kLevel);
    auto& renderer = Global<FrameRenderer>();
    renderer.Attach(graphics);

    std::vector<double> frames;
    int drawCalls = 0;
    driver.AroundFrame = [&](const std::function<void()>& step) {
        const double start = CpuMilliseconds();
        step();
        renderer.Draw(Screen::Width(), Screen::Height());
        frames.push_back(CpuMilliseconds() - start);
        drawCalls = std::max(drawCalls, renderer.DrawCalls());
    };
    driver.UntilScene(Game::SceneType::Room);
    driver.Wait(kSettleSeconds);
    workload.Enter(driver);
    driver.Wait(kSettleSeconds);

    frames.clear();
    drawCalls = 0;
    for (const double end = driver.SecondsPlayed() + kMeasuredSeconds; driver.SecondsPlayed() < end;) {
        workload.Play(driver);
    }
    std::ranges::sort(frames);
    fmt::print(R"({{"scene": "{}", "cpu_ms_p50": {:.3f}, "cpu_ms_p99": {:.3f}, "draw_calls": {}, "rss_mb": {:.0f}}})"
               "\n",
               workload.Scene, frames[frames.size() / 2], frames[frames.size() * 99 / 100], drawCalls,
               ResidentMegabytes());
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

void RunBench(const Options& options) {
    MeasureLaunch(options);
    for (const Workload& workload : kWorkloads) {
        Measure(options, workload);
    }
    MeasureSceneChanges(options);
}

}  // namespace Playtest
