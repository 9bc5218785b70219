/*
 * Asks the registered pictures in order and lets the first non-empty key win.
 */
#include "merge/state/MergeHooks.h"

namespace Game {

std::string MergeHooks::EventPicture(int id) {
    for (const Picture& picture : Instance().Pictures) {
        if (std::string key = picture(id); !key.empty()) {
            return key;
        }
    }
    return {};
}

}  // namespace Game
