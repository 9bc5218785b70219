/*
 * Turns animation types into template keys and keeps a pool for each type that has been asked for.
 * Spawn builds the pool on first use, pops an object from it and stamps the type on its
 * AnimationNode; Recycle reads that stamp to find the pool again. The play functions look for the
 * child "Animation" and drive the skeleton on it, or a plain clip where there is no skeleton. An
 * empty template key is the sign for a type that cannot be shown.
 */
#include "match3/view/effects/AnimationPools.h"

#include "engine/animation/Animation.h"
#include "engine/tween/Tween.h"
#include "framework/widgets/animation/ZDSkeletonAnimation.h"
#include "framework/widgets/animation/ZDSkeletonGraphic.h"

namespace Game {

std::string AnimationRes::GetAnimationPrefabFile(AnimationType type) {
    using enum AnimationType;
    const std::string name = EnumName(type);
    // The comparison leans on the order of the enum, so the three families of titles have to stay
    // side by side in it. The name is cut at its first underscore: LevelCompleteTitle_Zht becomes
    // "Animations/LevelCompleteTitle/Zht".
    if (type >= LevelCompleteTitle_De && type <= DesignCompleted_Fil) {
        return "Animations/" + name.substr(0, name.find('_')) + "/" + name.substr(name.find('_') + 1);
    }
    // The last character alone is the number, so LoadingTip_3 gives "Common/Loading/3". This holds
    // for one-digit tips.
    if (type >= LoadingTip_1 && type <= LoadingTip_6) {
        return std::string("Common/Loading/") + name.back();
    }
    switch (type) {
        case RefrigeratorBg:
        case RefrigeratorSoda:
        case RefrigeratorDoor: return "Particles/Elements/Refrigerator/Explode" + name;
        case CandyBar: return "Particles/Elements/ExplodeCandyBar";
        case Ice: return "Particles/Elements/ExplodeCoverIce";
        case RopeParticle:
        case Rope: return "Animations/ElementRope/ElementRope";
        case IceLock: return "Animations/ElementIceLock/ElementIceLock";
        case Wall: return "Particles/Elements/Cover/ExplodeCoverWall";
        case ColoredBox:
        case Carpet:
        case Jam:
        case Envelope:
        case Scarf: return "Animations/Elements/Element" + name;
        case Portal:
        case Cat:
        case Bread: return "GameScene/Elements/Element" + name;
        case Cookie_1:
        case Cookie_2:
        case Cookie_3: return "Animations/ElementCookie/Element" + name;
        case Hay_1:
        case Hay_2: return "Animations/ElementHay/Element" + name;
        case BoosterPre: return "Animations/Boosters/BoosterPre";
        case StarFlying:
        case MatchHint: return "Animations/" + name + "/" + name;
        case CollectStar:
        case CollectStar2:
        case CollectCoin:
        case CollectAnimation:
        case FreeBoosterVideo: return "Animations/Alert/" + name;
        case SkipBonusMoves: return "GameScene/SkipBonusMoves";
        case BonusCoins: return "Common/Game/Coin";
        case AddDesignProgress: return "MainScene/Animations/Building/AddDesignProgress";
        case DesignCompletedReward: return "MainScene/Animations/DesignCompletedReward";
        case DailyBonusReward:
        case RewardShine: return "Alert/DailyBonusAlert/" + name;
        case VideoSpinProgress: return "Alert/VideoSpin/VideoSpinProgress";
        // Of the declared types None alone ends here, and so would a new one that gets no case
        // above.
        default: return {};
    }
}

int AnimationRes::GetAnimationPoolMaxSize(AnimationType type) {
    constexpr int kMaxSize = 20;
    // The same run as in GetAnimationPrefabFile; a title added at either end has to widen both
    // tests.
    const bool isTitle = type >= AnimationType::LevelCompleteTitle_De && type <= AnimationType::DesignCompleted_Fil;
    return isTitle ? 0 : kMaxSize;
}

namespace {

/// Plays on the puppet of the node's child "Animation", or the clip of that name where there is no puppet.
template <typename Skeleton>
void PlayPuppet(AnimationNode& node, std::string_view animationName, std::string_view skinName, bool loop) {
    const Ref<Skeleton> skeleton = node.Find<Skeleton>("Animation");
    if (!skeleton) {
        node.PlayClip(animationName);
        return;
    }
    // The skin goes on before the animation starts. An empty skin name leaves the skeleton's skin
    // as it is.
    if (!skinName.empty()) {
        skeleton->SetSkin(skinName);
    }
    if (!animationName.empty()) {
        skeleton->Play(animationName, loop);
    }
}

}  // namespace

void AnimationNode::PlaySpineAnimation(std::string_view animationName, std::string_view skinName, bool loop) {
    PlayPuppet<ZDSkeletonAnimation>(*this, animationName, skinName, loop);
}

void AnimationNode::PlaySpineGraphic(std::string_view animationName, std::string_view skinName, bool loop) {
    PlayPuppet<ZDSkeletonGraphic>(*this, animationName, skinName, loop);
}

void AnimationNode::PlayClip(std::string_view clipName) {
    if (const Ref<Animation> animation = Find<Animation>("Animation"); animation && !clipName.empty()) {
        animation->Play(clipName);
    }
}

// Empty for None, for a type without a key, and when the pool gives no object. None is passed over
// silently, the missing key is logged.
Ref<AnimationNode> AnimationPools::Spawn(AnimationType type) {
    if (type == AnimationType::None) {
        return nullptr;
    }
    // The key is worked out just once for a type that has one. A type without a key gets no pool,
    // so it is reported again at the next call.
    if (!_animationPools.contains(type)) {
        std::string key = AnimationRes::GetAnimationPrefabFile(type);
        if (key.empty()) {
            ReportMissing(type);
            return nullptr;
        }
        _animationPools.try_emplace(type, std::move(key), AnimationRes::GetAnimationPoolMaxSize(type), EnumName(type),
                                    Node());
    }
    const Ref<GameObject> instance = _animationPools.at(type).Pop();
    if (!instance) {
        return nullptr;
    }
    // The template need not carry the component; an object that comes back from the pool keeps the
    // one it was given.
    const Ref<AnimationNode> node = instance->GetOrAdd<AnimationNode>();
    // Recycle finds the pool by this field, so it must not change while the node is out.
    node->Type = type;
    instance->SetLocalScale(1.f);
    instance->SetLocalRotation(0.f);
    return node;
}

// A node whose type has no pool here, such as one still at None, is destroyed instead of kept. An
// empty reference is ignored.
void AnimationPools::Recycle(const Ref<AnimationNode>& node) {
    if (node && _animationPools.contains(node->Type)) {
        _animationPools.at(node->Type).Recycle(node->Node());
    } else if (node) {
        node->Node().Destroy();
    }
}

void AnimationPools::DelayRecycle(const Ref<AnimationNode>& node, float delay) {
    // The node is captured by value, because the parameter is a reference that need not outlive
    // this call, while the tween fires later.
    Tween::After(delay, Bind(this, [this, node] { Recycle(node); }));
}

// Loads the template ahead of time but makes no pool; the first Spawn still does that.
void AnimationPools::TryPreparePrefab(AnimationType type) {
    if (const std::string key = AnimationRes::GetAnimationPrefabFile(type); !key.empty()) {
        Catalogue::LoadAsync<Template>(key);
    } else {
        ReportMissing(type);
    }
}

void AnimationPools::ReportMissing(AnimationType type) {
    Log::Error("AnimationPools, did not find animation prefab file => {}", EnumName(type));
}

}  // namespace Game
