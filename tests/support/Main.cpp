#include <gmock/gmock.h>

#include "engine/scene/World.h"
#include "host/posix/Installation.h"

namespace {

/// Each test leaves the process as it found it. A run that a test began and did not end goes with it, so that no
/// service, hook or port of that run reaches into the next test's game.
class EndsEveryRun final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& /*test*/) override { Engine::World::Shutdown(); }
};

}  // namespace

// The tests read the catalogue of parlow-tools, which holds the game's content and the tools'.
int main(int argc, char** argv) {
    Host::Installation::ChooseCatalogue("catalogue-tools");
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new EndsEveryRun);
    return RUN_ALL_TESTS();
}
