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
    return share < 1 ? std::min(share, kNearlyFull) : share;
}

void MergeExpLayer::OnEnable() {
    Refresh();
    ZDEventCenter::Instance().AddListener("MergeEvent_UpdateLevelBar", Bind(this, &MergeExpLayer::AnimateFill));
    ZDEventCenter::Instance().AddListener("MergeEvent_SplashLevelLayer", Bind(this, &MergeExpLayer::Refresh));
}

void MergeExpLayer::OnDisable() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void MergeExpLayer::Refresh() {
    _filling.Kill();
    _oldLevel = MergeData::Current().MergeLevel;
    Child<Text>("Num")->SetText(std::to_string(_oldLevel));
    Child<Image>("Fill")->FillAmount = GetExpProportion();
}

void MergeExpLayer::AnimateFill() {
    constexpr float kSeconds = 0.5f;
    const Ref<Image> fill = Child<Image>("Fill");
    const float goal = MergeData::Current().MergeLevel > _oldLevel ? 1 : GetExpProportion();
    _filling.Kill();
    _filling = Tween::Value(fill, fill->FillAmount, goal, kSeconds, [fill](float share) { fill->FillAmount = share; });
}

}  // namespace Game
