/*
 * Runs a gift alert from its flight to the claim. Init places the gift and lays out the reward
 * nodes. PlayShowAnimation flies the gift in, opens it and reveals the other parts on a fixed
 * timetable. A click hands the nodes to OnClaimRewards and then dismisses the alert.
 */
#include "economy/presentation/records/RewardAlert.h"

#include "assets/sound/SoundManager.h"
#include "engine/animation/Skeleton.h"
#include "framework/platform/ZDDeviceUtil.h"
#include "framework/widgets/animation/AnimationExtensions.h"

namespace Game {

namespace {

/// Up to four in a row, five or six in two; there is no layout for more.
Vec2 PlaceOf(int index, int count, float pitch) {
    constexpr int kMostInRow = 4;
    constexpr int kMost = 6;
    constexpr float kRowY = 125;
    // Centres a row on 0: four items at a pitch of 200 stand at -300, -100, 100 and 300.
    const auto inRow = [pitch](int place, int length) { return (place + 0.5f - length * 0.5f) * pitch; };
    if (count <= kMostInRow) {
        return {inRow(index, count), 0};
    }
    if (count > kMost) {
        return {0, 0};
    }
    // Integer division leaves the odd one to the lower row. Five make two above and three below,
    // and index 2 opens the lower row one pitch left of the centre.
    const int upper = count / 2;
    return index < upper ? Vec2(inRow(index, upper), kRowY) : Vec2(inRow(index - upper, count - upper), -kRowY);
}

}  // namespace

void RewardAlert::Init(const std::vector<Reward>& rewards, Vec2 position) {
    Init();
    Part("Animation")->Node().SetLocalPosition(position);
    // Stays off until the gift has opened; the show sequence turns it on.
    Container()->Child("Particle")->SetActive(false);
    LayOut(rewards);
}

void RewardAlert::LayOut(const std::vector<Reward>& rewards) {
    constexpr float kGap = 50;
    const Ref<GameObject> row = Container()->Child("Rewards");
    // The list is emptied as well as its nodes destroyed, because its size serves below as the
    // index of the node being placed and has to start at 0 when Init is repeated.
    for (const Ref<RewardNode>& node : std::exchange(_rewardNodes, {})) {
        node->Node().Destroy();
    }
    for (const Reward& reward : rewards) {
        const Ref<RewardNode> node = RewardNode::Create(reward);
        node->Node().SetParent(row);
        node->Node().SetLocalPosition(PlaceOf(std::ssize(_rewardNodes), std::ssize(rewards), node->Width() + kGap));
        _rewardNodes.push_back(node);
    }
}

float RewardAlert::AlertContainerScale() const {
    return ZDDeviceUtil::IsPadResolution() ? 0.85f : 1;
}

// The two raised points scale with the gift's x, so the arc leans to the side it comes from: at x
// = 200 they are (120, 300) and (20, 300). The current position is read, so this has to run after
// Init has placed the gift and before it moves.
std::vector<Vec3> RewardAlert::GetShowPaths() const {
    constexpr float kArcHeight = 300;
    const float x = Part("Animation")->PositionX();
    return {Vec3(0), {0.6f * x, kArcHeight, 0}, {0.1f * x, kArcHeight, 0}};
}

void RewardAlert::PlayShowAnimation(AlertAnimation) {
    const Ref<ZDNode> gift = Part("Animation");
    const Ref<ZDNode> shine = Part("Shine");
    FadeShadow(true);
    gift->Node().SetLocalScale(AnimationOriginalSale());
    shine->Node().SetLocalScale(AnimationOriginalSale());
    shine->SetOpacity(0);
    AnimationExtensions::DOFade(shine, 1, 0.4f).Ease(Ease::Linear).Delay(0.3f);
    Tween::Scale(shine, 1, 0.4f).Ease(Ease::Linear).Delay(0.3f);

    // These delays match the sequence below. The gift arrives and starts to open at 0.5 s, the
    // particles start at 1.5 s along with the title and the rewards, and AlertDidShow follows at
    // 1.9 s.
    AnimationExtensions::DelayShowAction(Part("RewardTitle"), 1.5f);
    AnimationExtensions::DelayShowAction(Part("Rewards"), 1.5f);
    AnimationExtensions::DelayShowAction(Part("TapToContinue"), 1.6f);
    SoundManager::DelayPlayEffect(SoundEffect::GiftFly, 0.1f);
    SoundManager::DelayPlayEffect(SoundEffect::Reward, 1);

    const auto open = [gift] {
        gift->Get<Skeleton>()->SetAnimation("Show", false);
        gift->Get<Skeleton>()->AddAnimation("Open", false, 0);
    };
    Tween::Sequence(this)
        .Unscaled()
        .Append(Tween::LocalPath(gift, GetShowPaths(), 0.5f, PathType::CubicBezier).Ease(_flyCurve))
        .Join(Tween::Scale(gift, 1, 0.4f).Ease(Ease::Linear))
        .AppendCallback(Bind(gift, open))
        .AppendInterval(1)
        .AppendCallback(Bind(this, [this] { Container()->Child("Particle")->SetActive(true); }))
        .AppendInterval(0.4f)
        .OnComplete(Bind(this, &RewardAlert::AlertDidShow));
}

// The end is timed and not reported by the parts, so a slower DismissAction would need a larger
// kSeconds.
void RewardAlert::PlayDismissAnimation(AlertAnimation) {
    constexpr float kSeconds = 0.35f;
    FadeShadow(false);
    for (const std::string_view part : {"RewardTitle", "Rewards", "TapToContinue", "Shine"}) {
        AnimationExtensions::DismissAction(Part(part));
    }
    Tween::After(kSeconds, Bind(this, &RewardAlert::AlertDidDismiss)).Unscaled();
}

void RewardAlert::OnAlertClicked() {
    // The scale is 1.7 at pad resolution and 2 elsewhere, unless a subclass changes the
    // container's. The nodes are handed over first, because the dismiss animation takes away the
    // Rewards part they sit in.
    OnClaimRewards.Run(_rewardNodes, 2 * AlertContainerScale());
    Dismiss();
}

void RewardAlert::Expose(Fields& fields) {
    ZDAlertBase::Expose(fields);
    fields("flyCurve", _flyCurve);
}

}  // namespace Game
