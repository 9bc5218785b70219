#include "match3/scene/LevelLooks.h"

#include "framework/widgets/text/ZDLocalizedText.h"

namespace Game {

void ShowLevelNumber(GameObject& label, const GameData& gameData) {
    const auto text = label.Child<ZDLocalizedText>(".");
    text->Param1 = std::to_string(gameData.LevelID());
    text->ReloadText();
}

}  // namespace Game
