/*
 * Connects the simulator's panel to a MergeSimulator: Awake binds the number fields straight to
 * the simulator's inputs and to the seed, and the two buttons each start one run mode. A start
 * copies the seed into the simulator, runs it, and passes the result to Show, which needs the
 * report text that Awake looked up.
 */
#include "tools/simulator/MergeGameTestHelper.h"

#include "framework/widgets/buttons/ButtonManager.h"
#include "merge/config/MergeBuildingTaskConf.h"
#include "tools/testscene/TestFields.h"
#include "tools/testscene/TestText.h"

namespace Game::Tests {
namespace {

constexpr int kMostRounds = 10000;
constexpr int kMostBuildings = 1000;
constexpr int kMostLevels = 100;
constexpr int kMostEnergy = 1000000000;
constexpr int kMostSeed = 1000000;

}  // namespace

void MergeGameTestHelper::Awake() {
    const Ref<GameObject> system = Child("Container/Viewport/Content/System");
    // Keeps the range given below from ending under its lower bound of 1 when the configuration
    // reports a smaller highest id.
    const int lastBuilding = std::max(1, Game::MergeBuildingTaskConf::Get().GetMaxBuildId());
    const auto field = [&system](std::string_view row) {
        return system->Child<InputField>(std::string(row) + "/Count");
    };
    TestFields::BindNumber(*this, field("SetTownBuildId"), _simulator._testBuildId, 1, lastBuilding);
    TestFields::BindNumber(*this, field("SetTownBuildLevel"), _simulator._testBuildLevel, 1, kMostLevels);
    TestFields::BindNumber(*this, field("SetTestRound"), _simulator._testRound, 1, kMostRounds);
    TestFields::BindNumber(*this, field("SetStartBuildId"), _simulator._testStartBuildId, 1, kMostBuildings);
    TestFields::BindNumber(*this, field("SetFinalBuildId"), _simulator._testFinalBuildId, 1, kMostBuildings);
    TestFields::BindNumber(*this, field("SetCostEnergy"), _simulator._testCostEnergy, 1, kMostEnergy);
    TestFields::BindNumber(*this, field("SetSeed"), _seed, 1, kMostSeed);
    ButtonManager::AddListener(Child<ZDButton>("Container/Start1"), Bind(this, &MergeGameTestHelper::StartTest));
    ButtonManager::AddListener(Child<ZDButton>("Container/Start2"), Bind(this, &MergeGameTestHelper::StartTest2));
    _report = Child<Text>("Report/Text");
}

void MergeGameTestHelper::StartTest() {
    // The seed field writes to _seed and not to the simulator, so a start has to copy it before
    // the run seeds its generator.
    _simulator.Seed = static_cast<uint64_t>(_seed);
    Show(_simulator.StartTest());
}

void MergeGameTestHelper::StartTest2() {
    _simulator.Seed = static_cast<uint64_t>(_seed);
    Show(_simulator.StartTest2());
}

void MergeGameTestHelper::Show(const std::optional<std::string>& report) {
    // An empty result means that the inputs were refused or that a building has no task; a fixed
    // text then takes the report's place.
    _report->SetText(report ? *report : TestText("SimulatorRefused"));
}

}  // namespace Game::Tests
