/*
 * Keeps the lock and the red point on the codex button in step with the merge data while the
 * button is enabled. OnEnable reads the state afresh before it subscribes, which makes up for
 * events posted while the button was disabled.
 */
#include "merge/codex/MergeGalleryButton.h"

#include "assets/sound/SoundManager.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeEvents.h"
#include "merge/state/MergeHelper.h"

namespace Game {

void MergeGalleryButton::OnEnable() {
    Child("Lock")->SetActive(!MergeHelper::IsOpenMergeGallery());
    SplashRedPoint();
    ZDEventCenter& events = ZDEventCenter::Instance();
    events.AddListener(MergeEvents::kGallerySplashRedPoint, Bind(this, &MergeGalleryButton::SplashRedPoint));
    events.AddListener(MergeEvents::kUnlockGallery, Bind(this, &MergeGalleryButton::ShowUnlock));
}

void MergeGalleryButton::OnDisable() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

// Both conditions are needed: a gift waiting in a codex that is still locked shows no point.
void MergeGalleryButton::SplashRedPoint() const {
    Child("RedPoint")
        ->SetActive(MergeHelper::IsOpenMergeGallery() && MergeData::Current().IsHaveRewardToClaimInAllChessInfo());
}

// Takes the lock off without asking whether the codex is open, so kUnlockGallery must be posted
// only once it is. The effect removes itself after a second.
void MergeGalleryButton::ShowUnlock() const {
    constexpr float kEffectSeconds = 1;
    constexpr Vec2 kBelowCentre{0, -50};
    const Ref<GameObject> effect = Instantiate("Other/Homeicon_Unlock", Node());
    effect->SetLocalPosition(kBelowCentre);
    effect->Destroy(kEffectSeconds);
    SoundManager::PlayEffect(SoundEffect::LockBreak);
    Child("Lock")->SetActive(false);
    Log::Info("ShowUnlock");
}

}  // namespace Game
