#include "match3/scene/LevelHooks.h"

namespace Game {
namespace {

struct StepRun {
    std::vector<LevelHooks::Step> Steps;
    std::shared_ptr<GameData> Level;
    Action<> Done;
    size_t Next = 0;
};

void RunNext(const std::shared_ptr<StepRun>& run) {
    while (run->Next < run->Steps.size()) {
        const LevelHooks::Step& step = run->Steps[run->Next++];
        if (step.IsDue(*run->Level)) {
            // A step that calls back twice, or after the flow has moved on, changes nothing.
            const auto once = std::make_shared<bool>(false);
            step.Show(*run->Level, SelfContained([run, once] {
                if (!std::exchange(*once, true)) {
                    RunNext(run);
                }
            }));
            return;
        }
    }
    RunOnce(run->Done);
}

}  // namespace

void LevelHooks::RunSteps(const Ordered<Step>& steps, const std::shared_ptr<GameData>& level, Action<> done) {
    auto run = std::make_shared<StepRun>();
    run->Steps.assign(steps.begin(), steps.end());
    run->Level = level;
    run->Done = std::move(done);
    RunNext(run);
}

}  // namespace Game
