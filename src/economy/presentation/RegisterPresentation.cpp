/*
 * Gathers the registration of the reward presentation's component types in a single function,
 * where each type stands by name in one of five lists.
 */
#include "economy/presentation/RegisterPresentation.h"

#include "economy/presentation/bars/EnergyBar.h"
#include "economy/presentation/bars/TopBar.h"
#include "economy/presentation/effects/CollectAnimation.h"
#include "economy/presentation/effects/EffectEndings.h"
#include "economy/presentation/effects/RewardJump.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/presentation/popups/FreeRewardsView.h"
#include "economy/presentation/popups/NormalGift.h"
#include "economy/presentation/popups/RewardsView.h"
#include "economy/presentation/popups/UnlockPropView.h"
#include "economy/presentation/records/DailyCellNode.h"
#include "economy/presentation/records/RewardAlert.h"
#include "economy/presentation/tips/RewardsTip.h"
#include "economy/presentation/tips/UIPropTipView.h"

namespace Game {

void RegisterPresentation() {
    RegisterComponents<RewardsEffect, TopBar, EnergyBar, RewardJump>();
    // ParticleAction stands beside the types derived from it because it also works by itself: it
    // raises OnStopped when its particles stop and leaves its object in place.
    RegisterComponents<ParticleAction, ParticleAutoDestroy, ParticleDestroyParent, WipeAnimationStop,
                       UIParticleAutoDestroy, DestoryAniEvent, CollectAnimation>();
    RegisterComponents<UIPropTipView, UIPropTipView_CollectGift, RewardsTip>();
    RegisterComponents<RewardsView, FreeRewardsView, FreeReward, NormalGift, OpenNormalGift, UnlockPropView>();
    RegisterComponents<RewardNode, RewardAlert, DailyRewardNode, DailyCellNode>();
}

}  // namespace Game
