#include "app/views/PrefabFile.h"
#include "playtest/events/EventPlugins.h"
#include "playtest/gallery/Exhibit.h"

namespace Playtest {
using namespace Game;

Exhibits AllExhibits() {
    Exhibits exhibits;
    AddHomeExhibits(exhibits);
    AddMergeBoardExhibits(exhibits);
    AddLevelExhibits(exhibits);
    AddRewardExhibits(exhibits);
    AddRoomExhibits(exhibits);
    AddShopExhibits(exhibits);
    AddTownExhibits(exhibits);
    for (const EventPlugin& plugin : EventPlugins::All()) {
        exhibits.insert(exhibits.end(), plugin.Popups.begin(), plugin.Popups.end());
    }

    for (const AlertType type : EnumValues<AlertType>()) {
        const bool isStaged = std::ranges::count(exhibits, EnumName(type), &Exhibit::Name) > 0;
        if (!isStaged && type != AlertType::None && Catalogue::Contains(PrefabFile::GetAlertPrefabFile(type))) {
            exhibits.push_back(Popup<BaseView>(type, [](BaseView&) {}));
        }
    }
    return exhibits;
}

}  // namespace Playtest
