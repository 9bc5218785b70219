/*
 * Shows one finger object and moves it from target to target. `Show` makes it on first use, `Hide`
 * keeps it for the next time, and `Remove` destroys it.
 */
#include "merge/orderbar/FingerHint.h"

#include "assets/AddressableRes.h"
#include "home/guides/GuideMainData.h"
#include "merge/view/FingerTip.h"

namespace Game {

void FingerHint::Show(const Ref<GameObject>& target, Vec2 local, bool isMirrored) {
    // The finger is drawn in the units of the world.
    constexpr float kCanvasScale = 50;
    if (!_figerTipGo) {
        _figerTipGo = Instantiate(AddressableRes::Merge_FingerTip, target);
    }
    _figerTipGo->SetParent(target);
    _figerTipGo->SetLocalPosition(local);
    _figerTipGo->SetLocalScale(kCanvasScale);
    _figerTipGo->SetLocalRotation(Vec3(0, isMirrored ? 180 : 0, 0));
    _figerTipGo->SetActive(true);
    UpdateSortLayer();
}

void FingerHint::UpdateSortLayer() const {
    if (_figerTipGo) {
        // The layer is chosen only when this runs, so call it again when a merge guide starts or
        // ends.
        const bool isGuiding = GuideMainData::Instance().HasMergeGuide();
        _figerTipGo->Child<FingerTip>(".")->ChangeSortLayer(isGuiding ? _guideLayer : "OverGameUI");
    }
}

void FingerHint::Hide() const {
    if (_figerTipGo) {
        _figerTipGo->SetActive(false);
    }
}

void FingerHint::Remove() {
    // The field is emptied first, so a later `Show` makes a new finger.
    if (const Ref<GameObject> finger = std::exchange(_figerTipGo, nullptr)) {
        finger->Destroy();
    }
}

}  // namespace Game
