#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/wallet/PlayData.h"
#include "match3/model/board/GameData.h"
#include "match3/popups/ExtraMovesViews.h"
#include "match3/popups/GameSuccessView.h"
#include "match3/popups/LevelCoinsView.h"
#include "match3/popups/LevelView.h"
#include "match3/popups/PlayOnView.h"
#include "match3/scene/guides/ElementGuideView.h"
#include "playtest/gallery/Exhibit.h"

namespace Playtest {
using namespace Game;

namespace {

/// Every look of one popup, filled for the player's level.
template <class View>
void AddLooks(Exhibits& exhibits, std::initializer_list<AlertType> looks, auto... more) {
    for (const AlertType look : looks) {
        exhibits.push_back(Popup<View>(look, [=](View& view) { view.Init(GameData::ForCurrentLevel(), more...); }));
    }
}

void FillSuccess(GameSuccessView& view) {
    constexpr int kCoins = 120;
    const auto level = GameData::ForCurrentLevel();
    level->AddBonusCoins(kCoins);
    PlayData& earned = DataManager::CurrentUser().GetPlayData();
    earned.SetMainSuccess(kCoins);
    earned.SetMagicStick(3);
    earned.SetMergeEnergy(level->Difficulty());
    view.Init(level);
}

void FillElementGuide(ElementGuideView& view) {
    constexpr int kFirstBoxLevel = 4;
    view.Init(*UserData::GetLevel(kFirstBoxLevel).GetLevelCfg()->Guide->GetGuideStepCfg(1));
}

}  // namespace

void AddLevelExhibits(Exhibits& exhibits) {
    using A = AlertType;
    AddLooks<LevelView>(exhibits, {A::LevelView, A::LevelViewHard, A::LevelViewSuperHard, A::LevelViewFirst,
                                   A::LevelFailView, A::LevelFailViewHard, A::LevelFailViewSuperHard});
    AddLooks<LevelCoinsView>(exhibits, {A::LevelCoinsView, A::LevelCoinsViewFirst, A::LevelCoinsFailView});
    AddLooks<PlayOnView>(exhibits, {A::PlayOn, A::PlayOnHard, A::PlayOnSuperHard, A::PlayOnViewFirst},
                         PlayOnUIType::Old);
    AddLooks<PlayOnView>(
        exhibits,
        {A::NewPlayOnView, A::NewPlayOnViewHard, A::NewPlayOnViewSuperHard, A::NewPlayOnViewFirst, A::NewPlayOnViewAds,
         A::NewPlayOnViewAdsHard, A::NewPlayOnViewAdsSuperHard, A::NewPlayOnViewAdsFirst},
        PlayOnUIType::New);
    AddLooks<ExtraMovesViews>(
        exhibits, {A::ExtraMovesView, A::ExtraMovesViewHard, A::ExtraMovesViewSuperHard, A::NewExtraMovesView,
                   A::NewExtraMovesViewFirst, A::NewExtraMovesViewHard, A::NewExtraMovesViewSuperHard});
    exhibits.push_back(Popup<GameSuccessView>(A::GameSuccess, &FillSuccess));
    exhibits.push_back(Popup<ElementGuideView>(A::ElementGuideView, &FillElementGuide));
}

}  // namespace Playtest
