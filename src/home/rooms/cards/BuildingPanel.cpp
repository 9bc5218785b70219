/*
 * Shows one building's picture, lock and title, and passes its id on when the tile is tapped.
 */
#include "home/rooms/cards/BuildingPanel.h"

#include "engine/render/Pictures.h"
#include "engine/ui/Image.h"
#include "framework/language/LocalizedConstant.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/rooms/data/RoomConstant.h"

namespace Game {

void BuildingPanel::Awake() {
    ZDButton::Awake();
    OnClickedEvent.Add(Bind(this, [this] { OnClickBuildingPanel.Run(BuildingID); }));
}

void BuildingPanel::Reload(int buildingId, bool isUnlock) {
    BuildingID = buildingId;
    // If MaxBuildingID were 5, tile 6 would get the coming-soon picture and title and no lock,
    // even with isUnlock false.
    const bool isToCome = buildingId > StoryConstant::MaxBuildingID;
    const std::string number = std::to_string(buildingId);
    Child<Image>("Icon")->SetSprite(
        Pictures::Get(fmt::format("Houses/ChooseRoomAlert-BuildingIcon-{}.bytes", isToCome ? "ComingSoon" : number)));
    Child("Locked")->SetActive(!isToCome && !isUnlock);
    const auto title = Child<ZDLocalizedText>("Title");
    // Set first, so that the chapter number is in place when SetLocalized is called.
    title->Param1 = number;
    title->SetLocalized(isToCome ? "Common.ComingSoon1" : "Chapter.title", LocalizedFileTag::Common);
}

}  // namespace Game
