#include "home/screen/LevelButton.h"

#include "app/config/DataConfig.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/wallet/PlayData.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "match3/model/levelfile/LevelCfg.h"

namespace Game {

void LevelButton::OnEnable() {
    const UserData& user = DataManager::CurrentUser();
    const auto level = DataConfig::Instance().GetLevelCfg(user.CurrentLevelID());
    const std::string face = level ? fmt::format("Face{}", ToInt(level->Difficulty)) : "Face0";
    for (const Ref<GameObject>& each : Child("Image")->Children()) {
        each->SetActive(each->Name() == face);
        const auto label = each->Child<ZDLocalizedText>("Text");
        label->Param1 = std::to_string(user.UnlockedLevelID);
        label->ReloadText();
    }
    Child("FirstTry")->SetActive(user.GetPlayData().IsFirstSuccess());
}

}  // namespace Game
