/*
 * Runs one booster slot, which is locked, free, unlimited for a time, or drawn from the player's
 * stock. Init sets the ids and must come before the status means anything; ChangeStatus then
 * judges the status and redraws the slot. While the slot is enabled, a clock listener updates the
 * countdown and judges again when it runs out.
 */
#include "match3/popups/BoosterView.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/SecClock.h"
#include "app/time/TimeUtil.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/wallet/BagData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "home/guides/GuideData.h"

namespace Game {

using enum BoosterView::BoosterStatus;

void BoosterView::Awake() {
    Get<ZDButton>()->OnClickedEvent += Bind(this, &BoosterView::OnClicked);
}

void BoosterView::OnEnable() {
    SecClock::AddListener(Bind(this, &BoosterView::UpdataTimeTxt));
}

void BoosterView::OnDisable() {
    SecClock::RemoveListener(Bind(this, &BoosterView::UpdataTimeTxt));
}

void BoosterView::Init(PropID id, PropID infiniteId) {
    _id = id;
    _infiniteId = infiniteId;
    _selected = false;
    Child<Image>("Icon")->SetSprite(PropFactory::GetPropInfo(id).Sprite);
    ChangeStatus();
}

void BoosterView::ChangeStatus() {
    _status = JudgeStatus();
    // Only ever adds the choice: a free booster is chosen for the player, and an earlier choice
    // survives a change of status. Init is what clears it.
    _selected |= _status == Free;
    Get<ZDButton>()->Interactable = _status != Free;
    // A slot can be left mid-clip by the view's opening, which scales the slots up from nothing.
    Node().SetLocalScale(1);
    Redraw();
    UpdataTimeTxt();
}

BoosterView::BoosterStatus BoosterView::JudgeStatus() const {
    const UserData& user = DataManager::CurrentUser();
    // The lock is tested before the free offer, so on the lesson level itself the slot stays
    // locked until the guide is finished, and only then becomes free.
    if (user.CurrentLevelID() <= kLessonLevel && !user.GetGuideData().IsFinishPropGuide) {
        return Lock;
    }
    if (user.CurrentLevelID() == kLessonLevel) {
        return Free;
    }
    return user.GetBagData().GetInfiniteItemTime(_infiniteId) > 0 ? InfinityTime : Normal;
}

void BoosterView::BoosterSetSelect() {
    _selected = true;
    Redraw();
}

// Changes the drawing alone, not _selected, so the next Redraw undoes it. BoosterSetSelect makes a
// lasting choice.
void BoosterView::SetSelect() {
    DrawSelected(true);
}

void BoosterView::CancelSelect() {
    DrawSelected(false);
}

void BoosterView::Redraw() {
    const int stock = DataManager::GetBagData().GetPropCount(_id);
    const bool choosable = _status == Normal;
    Child("LockImg")->SetActive(_status == Lock);
    Child("Icon")->SetActive(_status != Lock);
    Child("FreeImg")->SetActive(_status == Free);
    Child("Infinity")->SetActive(_status == InfinityTime);
    Child("SelectBg")->SetActive(IsSelect());
    Child("Select")->SetActive(choosable && _selected);
    Child("NumBg")->SetActive(choosable && !_selected && stock > 0);
    Child("AddBg")->SetActive(choosable && stock < 1);

    const std::string digits = std::to_string(stock);
    const auto label = Child<Text>("NumBg/Text");
    label->SetText(digits);
    // Longer numbers get smaller type: 7 is drawn at 60, 42 at 50, 125 at 40, and four digits or
    // more at 30.
    label->SetFontSize(70 - 10 * std::min<int>(digits.size(), 4));
}

void BoosterView::DrawSelected(bool selected) {
    Child("NumBg")->SetActive(!selected);
    Child("Select")->SetActive(selected);
    Child("SelectBg")->SetActive(selected);
}

void BoosterView::UpdataTimeTxt() {
    if (_status != InfinityTime) {
        return;
    }
    const int64_t remaining = DataManager::GetBagData().GetInfiniteItemTime(_infiniteId);
    if (remaining < 1) {
        // ChangeStatus calls back into this method; the nested call ends at the first test once
        // the status is no longer InfinityTime.
        ChangeStatus();
        return;
    }
    const auto label = Child<Text>("Infinity/Time");
    label->SetText(TimeUtil::SecStringFormat(remaining));
    label->SetFontSize(Strings::Utf16Length(label->GetText()) > 7 ? 38 : 42);
}

void BoosterView::OnClicked() {
    if (_status != Normal) {
        return;
    }
    // With nothing in stock a tap asks for more through OnWanted and leaves the choice as it was.
    if (DataManager::GetBagData().GetPropCount(_id) < 1) {
        OnWanted(_id);
        return;
    }
    _selected = !_selected;
    Redraw();
}

}  // namespace Game
