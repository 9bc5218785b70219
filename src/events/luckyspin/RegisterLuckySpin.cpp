#include "events/luckyspin/RegisterLuckySpin.h"

#include "app/data/AppInfo.h"
#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/views/PrefabFile.h"
#include "assets/ResManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "events/luckyspin/LuckySpinData.h"
#include "events/luckyspin/LuckySpinViews.h"
#include "home/hotbuttons/HotButtonController.h"

namespace Game {

namespace {

/// In the left column, after the pool party.
constexpr int kButtonOrder = 470;
constexpr int kResetOrder = 50;
/// After the home screen's own popups.
constexpr int kPrefetchOrder = 30;

}  // namespace

void RegisterLuckySpin() {
    RegisterComponents<TurntableView, TurntableGift, OpenTurnGift, HelpTurnTableView, TurntableButton,
                       TurntableAdsButton>();
    UserData::Records().Add<LuckySpinData>(LuckySpinData::CoderKey);
    ResManager::Instance().OnListPrefetch.Add(kPrefetchOrder, [](ResManager::Prefetch& prefetch) {
        if (ResManager::IsTurntableOpen()) {
            prefetch.Instances.push_back(PrefabFile::GetAlertPrefabFile(AlertType::TurnTableView));
        }
    });
    DataHooks::Instance().Settled.Add(kResetOrder, [](bool& save) {
        auto& spin = DataManager::CurrentUser().Get<LuckySpinData>();
        save = spin.EnterCountedSpins() || save;
        save = spin.TakeDayCount() || save;
        save = spin.EndOverlongRest() || save;
    });
    // Only the day's count starts anew: the lights and the rest after the last spin carry over. The count is the
    // world's day's, so a reset that the device's clock makes ahead of the world gives back no spin.
    DataHooks::Instance().DailyReset.Add(kResetOrder, [](UserData& user) {
        auto& spin = user.Get<LuckySpinData>();
        spin.ResetLuckySpin();
        if (DataManager::IsLoaded()) {
            spin.TakeDayCount();
        }
    });
    HotButtonController::Registry().Add(kButtonOrder,
                                        {.Type = HomeButtonType::Turntable,
                                         .Side = HotButton::Column::Left,
                                         // A device that once had a video ready shows it at any level.
                                         .IsEnable =
                                             [] {
                                                 return DataManager::SharedAppInfo().IsAdSuccessCached() ||
                                                        LuckySpinData::IsLevelMoreThanAdsLevel();
                                             },
                                         .AddressableKey = [] { return std::string("Common/Button/TurntableButton"); },
                                         .OnClick = [](const Action<>& closed) { OpenTurntable(closed); }});
}

}  // namespace Game
