#include "playtest/events/EventPlugins.h"

#include "playtest/events/Album.h"

namespace Playtest {

std::vector<EventPlugin>& EventPlugins::All() {
    return Global<std::vector<EventPlugin>>();
}

const EventPlugin& EventPlugins::Named(const std::string& name) {
    const auto found = std::ranges::find(All(), name, &EventPlugin::Name);
    if (found == All().end()) {
        throw std::runtime_error("no event is called " + name);
    }
    return *found;
}

void RegisterEventPlugins() {
    // Each live event adds its own here, as it lands.
    RegisterAlbumPlugin();
}

}  // namespace Playtest
