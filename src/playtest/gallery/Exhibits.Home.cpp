#include "playtest/gallery/Exhibit.h"

namespace Playtest {

void AddHomeExhibits(Exhibits& exhibits) {
    exhibits.push_back({"Home", [](Driver&) {}});
}

}  // namespace Playtest
