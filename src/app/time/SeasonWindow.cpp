#include "app/time/SeasonWindow.h"

namespace Game {

int64_t SeasonWindow::EndAt(int64_t end, int64_t now) const {
    if (now >= Begin) {
        // An end before the begin is one that a clock set back moved into its own present.
        return end < Begin ? Own : end;
    }
    return end - now > Length ? Present : end;
}

}  // namespace Game
