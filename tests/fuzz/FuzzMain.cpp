// The entry of one fuzzing program, built for the target that PARLOW_FUZZ_TARGET names (see docs/fuzzing.md).

#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzTargets.h"
#include "host/posix/Installation.h"

namespace {

// Looks the target up once and keeps the reference. An unknown name aborts, and the initializer
// calls this so that it does so before the first input.
const Game::Fuzz::Target& Chosen() {
    static const Game::Fuzz::Target& target = []() -> const Game::Fuzz::Target& {
        const Game::Fuzz::Target* found = Game::Fuzz::FindTarget(PARLOW_FUZZ_TARGET);
        if (!found) {
            std::fprintf(stderr, "no fuzzing target %s\n", PARLOW_FUZZ_TARGET);
            std::abort();
        }
        return *found;
    }();
    return target;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Host::Installation::ChooseCatalogue("catalogue-tools");
    // Static, so that it lasts for every input. It comes after the choice of catalogue because its
    // constructor asks `Installation` for the settings.
    static const Game::Fuzz::Ground ground;
    (void)Chosen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const Game::Fuzz::Finding finding = Chosen().Run(bytes)) {
        // The name is a string view, which need not end in a zero, so its length is passed along.
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(Chosen().Name.size()), Chosen().Name.data(),
                     finding->c_str());
        std::abort();
    }
    (void)Engine::Log::TakeFaults();
    return 0;
}
