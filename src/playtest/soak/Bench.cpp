#include "playtest/soak/Bench.h"

#include <unistd.h>

#include <ctime>
#include <fstream>

#include "app/scenes/GameSceneManager.h"
#include "engine/input/Screen.h"
#include "engine/ports/Graphics.h"
#include "engine/render/FrameRenderer.h"
#include "match3/model/board/GameData.h"
#include "playtest/Progress.h"
#include "playtest/level/LevelPlayer.h"
#include "playtest/merge/MergePlayer.h"
#include "playtest/merge/TownPlayer.h"

namespace Playtest {
using namespace Game;
namespace {

constexpr int kLevel = 29;
constexpr float kSettleSeconds = 5;
constexpr float kMeasuredSeconds = 20;

/// Takes every frame and draws nothing, which leaves the game's own share of the work.
class NoGraphics final : public Graphics {
public:
    TextureId CreateTexture(const TextureDescription&) override { return ++_lastTexture; }
    void Upload(TextureId, int, int, int, const Bitmap&) override {}
    void DestroyTexture(TextureId) override {}
    void Draw(const DrawList&) override {}
    Bitmap Capture(const DrawList&) override { return {}; }

private:
    TextureId _lastTexture = 0;
};

double CpuMilliseconds() {
    timespec time;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

double ResidentMegabytes() {
    double reservedPages = 0, residentPages = 0;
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
    driver.UntilScene(SceneType::Room);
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

/// Asks for a scene as the game would, and waits until it has opened.
void Open(Driver& driver, SceneType scene) {
    if (scene == SceneType::Puzzle) {
        GameSceneManager::LoadScene(SceneParamPuzzle(GameData::ForCurrentLevel()));
    } else if (scene == SceneType::Merge) {
        GameSceneManager::LoadScene(SceneParamMerge(MainSource::HomeToMerge));
    } else {
        GameSceneManager::LoadScene(SceneParamRoom(MainSource::PuzzleQuit));
    }
    driver.Step();
    driver.UntilScene(scene);
    driver.Wait(1);
}

void PrintMemory(int sceneChanges) {
    fmt::print(R"({{"scene_changes": {}, "rss_mb": {:.0f}}})"
               "\n",
               sceneChanges, ResidentMegabytes());
}

/// Goes round home, a level, home and the merge board, and tells how much memory is held after each tenth change.
void ChangeScenes(const Options& options, int changes) {
    constexpr SceneType kRound[] = {SceneType::Puzzle, SceneType::Room, SceneType::Merge, SceneType::Room};
    constexpr int kChangesBetweenLines = 10;
    NoGraphics graphics;
    Driver driver(options);
    Progress::SkipTo(kLevel);
    Global<FrameRenderer>().Attach(graphics);
    driver.UntilScene(SceneType::Room);
    driver.Wait(kSettleSeconds);
    PrintMemory(0);
    for (int change = 1; change <= changes; ++change) {
        Open(driver, kRound[(change - 1) % std::size(kRound)]);
        if (change % kChangesBetweenLines == 0) {
            PrintMemory(change);
        }
    }
}

}  // namespace

void RunBench(const Options& options, int sceneChanges) {
    if (sceneChanges > 0) {
        ChangeScenes(options, sceneChanges);
        return;
    }
    for (const Workload& workload : kWorkloads) {
        Measure(options, workload);
    }
}

}  // namespace Playtest
