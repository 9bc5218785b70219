#pragma once

#include "framework/runtime/Singleton.h"
#include "framework/widgets/ZDNode.h"
#include "match3/view/effects/ViewPool.h"

namespace Game {

NAMED_ENUM(AnimationType, None, RefrigeratorBg, RefrigeratorSoda, RefrigeratorDoor, CandyBar, Ice, RopeParticle, Rope,
           IceLock, Wall, ColoredBox, Carpet, Portal, Jam, Envelope, Cookie_1, Cookie_2, Cookie_3, Hay_1, Hay_2, Cat,
           Bread, Scarf, BoosterPre, LoadingTip_1, LoadingTip_2, LoadingTip_3, LoadingTip_4, LoadingTip_5, LoadingTip_6,
           StarFlying, CollectStar, CollectStar2, CollectCoin, SkipBonusMoves, BonusCoins, MatchHint, CollectAnimation,
           AddDesignProgress, DesignCompletedReward, FreeBoosterVideo, DailyBonusReward, RewardShine, VideoSpinProgress,
           LevelCompleteTitle_De, LevelCompleteTitle_En, LevelCompleteTitle_Es, LevelCompleteTitle_Fr,
           LevelCompleteTitle_It, LevelCompleteTitle_Ja, LevelCompleteTitle_Ko, LevelCompleteTitle_Pt,
           LevelCompleteTitle_Ru, LevelCompleteTitle_Th, LevelCompleteTitle_Tr, LevelCompleteTitle_Vi,
           LevelCompleteTitle_Zh, LevelCompleteTitle_Zht, LevelCompleteTitle_Uk, LevelCompleteTitle_Id,
           LevelCompleteTitle_Fil, AlertSuccessTitle_De, AlertSuccessTitle_En, AlertSuccessTitle_Es,
           AlertSuccessTitle_Fr, AlertSuccessTitle_It, AlertSuccessTitle_Ja, AlertSuccessTitle_Ko, AlertSuccessTitle_Pt,
           AlertSuccessTitle_Ru, AlertSuccessTitle_Th, AlertSuccessTitle_Tr, AlertSuccessTitle_Vi, AlertSuccessTitle_Zh,
           AlertSuccessTitle_Zht, AlertSuccessTitle_Uk, AlertSuccessTitle_Id, AlertSuccessTitle_Fil, DesignCompleted_De,
           DesignCompleted_En, DesignCompleted_Es, DesignCompleted_Fr, DesignCompleted_It, DesignCompleted_Ja,
           DesignCompleted_Ko, DesignCompleted_Pt, DesignCompleted_Ru, DesignCompleted_Th, DesignCompleted_Tr,
           DesignCompleted_Vi, DesignCompleted_Zh, DesignCompleted_Zht, DesignCompleted_Uk, DesignCompleted_Id,
           DesignCompleted_Fil);

namespace AnimationRes {

/// Empty for a type without a template.
std::string GetAnimationPrefabFile(AnimationType type);
int GetAnimationPoolMaxSize(AnimationType type);

}  // namespace AnimationRes

/// A pooled animation, played by the clips or the skeleton of its child "Animation".
class AnimationNode : public ZDNode {
public:
    AnimationType Type = AnimationType::None;

    /// A node without a puppet plays the clip of that name instead.
    void PlaySpineAnimation(std::string_view animationName, std::string_view skinName = {}, bool loop = false);
    /// The same, for a puppet in a canvas.
    void PlaySpineGraphic(std::string_view animationName, std::string_view skinName = {}, bool loop = false);
    void PlayClip(std::string_view clipName);
};

/// Keeps animation nodes for reuse through the whole run.
class AnimationPools final : public Component, public PersistentSingleton<AnimationPools> {
public:
    /// Unscaled and unturned, for the caller to place.
    Ref<AnimationNode> Spawn(AnimationType type);
    void Recycle(const Ref<AnimationNode>& node);
    void DelayRecycle(const Ref<AnimationNode>& node, float delay);
    void TryPreparePrefab(AnimationType type);

private:
    static void ReportMissing(AnimationType type);

    std::map<AnimationType, ViewPool> _animationPools;
};

}  // namespace Game
