#include "home/rooms/build/BuildItem.h"

#include "engine/animation/Animation.h"
#include "engine/render/Pictures.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/animation/AnimationCtrl.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "home/hotbuttons/FlowLight.h"

namespace Game {

void BuildItem::Init(int taskId, int cost, std::string_view icon) {
    TaskID = taskId;
    Cost = cost;
    Child<Text>("DoIt/Num")->SetText(std::to_string(cost));
    if (!icon.empty()) {
        Child<Image>("IconBg/Icon")->SetSprite(Pictures::Get(icon));
    }
}

void BuildItem::PlayAnimationOpen(bool isAffordable) {
    Child("BtnOuterGlow")->SetActive(isAffordable);
    Get<ZDButton>()->ShowAction();
}

void BuildItem::PlayHide() {
    Child("BtnOuterGlow")->SetActive(false);
    Get<ZDButton>()->HiddenAction();
}

void BuildItem::PlayAnimationClose(Action<> closed) {
    static constexpr std::string_view kClose = "Ani_AreaBuildItem_Close";
    Child("BtnOuterGlow")->SetActive(false);
    if (closed) {
        Get<AnimationCtrl>()->Play(kClose, std::move(closed));
    } else {
        Get<Animation>()->Play(kClose);
    }
}

void BuildItem::SetStarNum(int num) {
    Child<Text>("DoIt/Num")->SetText(std::to_string(num));
}

void BuildItem::PlayTickShow(const Action<>& shown) {
    if (shown) {
        shown();
    }
}

void BuildItem::ShowLight() {
    if (Node().IsActive()) {
        constexpr float kSweepSeconds = 1.9f;
        Child<Animation>("IconBg")->Play("Shine");
        SweepLight(Child<Image>("IconBg"), -2, kSweepSeconds);
    }
}

}  // namespace Game
