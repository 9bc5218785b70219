/*
 * Keeps the level number and the ring in step with MergeData while the layer is enabled. One event
 * animates the ring and the other redraws everything at once. _oldLevel tells a gained level from
 * mere experience.
 */
#include "merge/scene/MergeExpLayer.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/config/MergeExpConf.h"
#include "merge/state/MergeData.h"

namespace Game {

float MergeExpLayer::GetExpProportion() {
    constexpr float kNearlyFull = 0.9f;
    const MergeData& merge = MergeData::Current();
    const int need = MergeExpConf::Get().GetNeedExp(merge.MergeLevel);
    const float share = need > 0 ? static_cast<float>(merge.CurExp) / static_cast<float>(need) : 0;
    // A share of 0.95 is shown as 0.9, while 1 and above pass unchanged.
    return share < 1 ? std::min(share, kNearlyFull) : share;
}

void MergeExpLayer::OnEnable() {
    InitLevelAndExp();
    ZDEventCenter::Instance().AddListener("MergeEvent_UpdateLevelBar", Bind(this, &MergeExpLayer::ExpAddAniShow));
    ZDEventCenter::Instance().AddListener("MergeEvent_SplashLevelLayer", Bind(this, &MergeExpLayer::InitLevelAndExp));
}

void MergeExpLayer::OnDisable() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void MergeExpLayer::InitLevelAndExp() {
    Log::Info("InitLevelAndExp!!!!");
    _filling.Kill();
    _oldLevel = MergeData::Current().MergeLevel;
    Child<Text>("LevelTxt")->SetText(std::to_string(_oldLevel));
    Child<Image>("Progress")->FillAmount = GetExpProportion();
}

void MergeExpLayer::ExpAddAniShow() {
    constexpr float kSeconds = 1;
    const Ref<Image> fill = Child<Image>("Progress");
    // A full ring stays full until InitLevelAndExp redraws it.
    if (fill->FillAmount >= 1) {
        return;
    }
    // After a gained level the ring runs to its end, not to the new level's share.
    const float goal = MergeData::Current().MergeLevel > _oldLevel ? 1 : GetExpProportion();
    _filling.Kill();
    _filling = Tween::Value(fill, fill->FillAmount, goal, kSeconds, [fill](float share) { fill->FillAmount = share; });
}

}  // namespace Game
