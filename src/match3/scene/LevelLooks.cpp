/*
 * Combines the level's kind with the current user's play record to tell a first try, and puts a
 * level's display number into a localized label.
 */
#include "match3/scene/LevelLooks.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/wallet/PlayData.h"
#include "framework/widgets/text/ZDLocalizedText.h"

namespace Game {

bool IsFirstTry(const GameData& gameData) {
    return gameData.IsMainLevel() && DataManager::CurrentUser().GetPlayData().IsFirstSuccess();
}

void ShowLevelNumber(GameObject& label, const GameData& gameData) {
    const auto text = label.Child<ZDLocalizedText>(".");
    text->Param1 = std::to_string(gameData.Level.DisplayLevelID());
    text->ReloadText();
}

}  // namespace Game
