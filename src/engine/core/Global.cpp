/*
 * Stacks a teardown for each global made and unwinds the stack to end the run.
 */
#include "engine/core/Global.h"

#include <vector>

namespace Engine {

namespace {
std::vector<void (*)()>& Teardowns() {
    static std::vector<void (*)()> teardowns;
    return teardowns;
}
}  // namespace

void Detail::AtEndOfRun(void (*teardown)()) {
    Teardowns().push_back(teardown);
}

void DestroyGlobals() {
    while (!Teardowns().empty()) {
        const auto teardown = Teardowns().back();
        // Popped before the call, since a teardown may push another.
        Teardowns().pop_back();
        teardown();
    }
}

}  // namespace Engine
