#include "playtest/Progress.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/GameConstant.h"
#include "home/guides/GuideConstant.h"
#include "home/guides/GuideData.h"
#include "home/help/HelpData.h"

namespace Playtest::Progress {
using namespace Game;
namespace {

void FinishHouseGuides(UserData& user) {
    user.GetHelpData().SetGuideId(HelpGuideID::End);
    user.MainGuideId = ToInt(GuideID::End);
    user.IsAcceptPrompt = true;
    user.IsStoryGuide = true;
    user.SetPageIndex(GameConstant::HomeViewIndex);
}

void FinishMergeGuides(GuideData& guides) {
    guides.MergeGuideID = GuideID::End;
    guides.FinishMergeGuide();
    for (int id = ToInt(GuideID::MergeWareHouse); id <= ToInt(GuideID::MergeAirDrop); ++id) {
        guides.FinishMergeFuncGuide(static_cast<GuideID>(id));
    }
}

}  // namespace

void SkipTo(int level) {
    UserData& user = DataManager::CurrentUser();
    user.UnlockedLevelID = level;
    FinishHouseGuides(user);
    if (level > GuideConstant::OpenMergeLevel()) {
        FinishMergeGuides(user.GetGuideData());
        user.GetGuideData().FinishPropGuide();
    }
    DataManager::SaveUserData();
}

}  // namespace Playtest::Progress
