/*
 * Holds the helpers shared by the duel's popups, the faces and hamburger stacks of the two sides,
 * the gift bubble, and the week's-end and face-off popups. The popups read the duel's state
 * through Duel() when they are built and keep no copy of it. Their openings go through
 * ClipOpening, whose timer calls OnShowCompleted when the clip's time is up; only then does the
 * base view learn that the popup is showing. The stack turns a count into layers, and a gain plays
 * just the layers between the old count and the new one.
 */
#include "events/duel/HamburgerViews.h"

#include "app/data/DataConstant.h"
#include "app/views/AlertManager.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/wallet/EventRewards.h"
#include "engine/animation/Animation.h"
#include "events/duel/HamburgerConf.h"
#include "events/duel/HamburgerHelper.h"
#include "events/duel/HamburgerModule.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/avatars/PlayerAvatarHelper.h"

namespace Game {

namespace HamburgerLook {

HamburgerModule& Duel() {
    return HamburgerModule::Current();
}

void PlayClip(BaseView& view, std::string_view clip) {
    // A view without an animation on its own node plays nothing; ClipOpening's timer runs all the
    // same, so the popup still opens.
    if (const Ref<Animation> animation = view.Find<Animation>(".")) {
        animation->Play(clip);
    }
}

void ClipOpening::Play(BaseView& view, std::string_view clip, float seconds, Action<> shown) {
    // The number is raised before the old timer is killed, because Kill runs that timer's OnKill
    // callback. The callback then holds an outdated number and does nothing, so a replaced opening
    // never reports itself as shown.
    const int opening = ++_opening;
    _over = false;
    _timer.Kill();
    PlayClip(view, clip);
    _timer = Tween::Sequence(&view).Unscaled().AppendInterval(seconds).OnKill(
        Bind(&view, [this, opening, shown = std::move(shown)] {
            // OnKill covers both a timer that ran out and one stopped early. The exchange sets the
            // flag before `shown` runs, so IsOver() is already true inside it, and lets it run
            // once at most.
            if (opening == _opening && !std::exchange(_over, true) && shown) {
                shown();
            }
        }));
}

void SetFill(const Ref<GameObject>& handle, float fill) {
    if (const Ref<Image> image = handle ? handle->Get<Image>() : nullptr) {
        image->FillAmount = std::clamp(fill, 0.0F, 1.0F);
    }
}

void ShowRewardIcons(const Ref<GameObject>& root, const std::vector<int>& rewards, float scale) {
    if (!root) {
        return;
    }
    // The list is flat: {101, 2, 305, 1} gives two icons, prop 101 twice and prop 305 once.
    // Testing at + 1 skips a last id without a count and, unlike size() - 1, does not wrap around
    // on an empty list.
    for (size_t at = 0; at + 1 < rewards.size(); at += 2) {
        const Ref<GameObject> icon = Stagecraft::Spawn("Other/ImageProp_Hamburger", root);
        icon->SetLocalScale(scale);
        PropFactory::NewUIPropView(icon, static_cast<PropID>(rewards[at]), rewards[at + 1])->SetActive(true);
    }
}

std::vector<int> GiftRewards(const std::string& key) {
    const HamburgerConf& table = HamburgerConf::Get();
    std::vector<int> rewards;
    // The table's list is copied, so adding the cards below leaves the table unchanged. An unknown
    // key yields an empty list.
    if (const std::vector<int>* list = table.GetArray(key)) {
        rewards = *list;
    }
    if (const auto cards = table.GetCardReward(key); cards && EventRewards::IsCardCollectionOpen()) {
        rewards.insert(rewards.end(), cards->begin(), cards->end());
    }
    return rewards;
}

void PostTopItemEvents() {
    ZDEventCenter& bus = ZDEventCenter::Instance();
    bus.PostEvent(DataConstant::MergeHamburgerUpdateTopItemRedTip);
    bus.PostEvent(DataConstant::MergeHamburgerTopItemSplashProgress);
}

std::string CountText(int count, int goal) {
    return fmt::format("{}/{}", count, goal);
}

}  // namespace HamburgerLook

using namespace HamburgerLook;

namespace {

constexpr float kFaceOffSeconds = 1.5F;
// The step between the starts of two layers, and so the time by which each further layer lengthens
// UpdateHamburgerItem's result.
constexpr float kLayerSeconds = 0.1F;
constexpr float kPlaceSeconds = 0.6166667F;

}  // namespace

// ---- A side's face.

void HamburgerAvatarItem::InitAvatarItem(const std::string& avatarId, const std::string& frameId) {
    _avatarImg = Find<Image>("Avatar");
    _frameImg = Find<Image>("Frame");
    // The ids are only stored here; UpdateAvatarItem puts the pictures on.
    _avatarId = avatarId;
    _frameId = frameId;
}

void HamburgerAvatarItem::UpdateAvatarItem() {
    Log::Info("UpdateRaceAvatarItem!!!!");
    SetAvatar(_avatarId);
    SetFrame(_frameId);
}

void HamburgerAvatarItem::SetAvatar(const std::string& avatarPath) {
    // Looked up on demand, so that a face can be set without InitAvatarItem. If the image is still
    // not found, SetDynamicAvatar leaves it out.
    if (!_avatarImg) {
        _avatarImg = Find<Image>("Avatar");
    }
    SetDynamicAvatar(avatarPath);
}

void HamburgerAvatarItem::SetFrame(const std::string& framepath) {
    if (!_frameImg) {
        _frameImg = Find<Image>("Frame");
    }
    SetDynamicFrame(framepath);
}

void HamburgerAvatarItem::SetDynamicAvatar(const std::string& path) const {
    if (_avatarImg) {
        _avatarImg->SetSprite(PlayerAvatarHelper::AvatarSprite(path));
    }
}

void HamburgerAvatarItem::SetDynamicFrame(const std::string& path) const {
    if (_frameImg) {
        _frameImg->SetSprite(PlayerAvatarHelper::FrameSprite(path));
    }
}

// ---- The stack.

int HamburgerItem::Layers(int num, int targetNum) {
    // A round without a goal shows the lowest layer only, and the division below never meets a
    // zero.
    if (targetNum == 0) {
        return 0;
    }
    // The cast cuts the fraction off, so a layer appears only once it is fully earned: 20 of 50
    // gives 0.4 * 12 = 4.8, hence layer 4. The top layer, 12, needs the whole goal.
    return static_cast<int>(static_cast<float>(num) / static_cast<float>(targetNum) * MaxLayer);
}

void HamburgerItem::InitHamburgerItem(int curNum, int targetNum) {
    const int layers = Layers(curNum, targetNum);
    Log::Info("curHamburgerLayers:{}", layers);
    // Layers count from 0, so layer 4 means five pictures and a count of 0 still shows one. The
    // second test stops at the top picture when the count is past the goal: 60 of 50 would give
    // 14.
    for (int layer = 0; layer <= layers && layer <= MaxLayer; ++layer) {
        Stagecraft::Show(Node(), fmt::format("{}/Img", layer));
    }
}

float HamburgerItem::UpdateHamburgerItem(int oldNum, int newNum, int targetNum) {
    const int from = Layers(oldNum, targetNum);
    const int to = Layers(newNum, targetNum);
    Log::Info("oldHamburgerLayers:{} newHamburgerLayers:{}", from, to);
    // A gain too small to reach the next layer plays nothing: with a goal of 50, going from 20 to
    // 21 stays on layer 4.
    if (from == to) {
        return 0;
    }
    PlayHamburgerAnimation(from, to);
    // From layer 4 to 6 this is 0.6166667 + 2 * 0.1, about 0.82 seconds. The tweens are only
    // scheduled by now, so a caller that wants to follow the stack has to wait this long.
    return kPlaceSeconds + static_cast<float>(to - from) * kLayerSeconds;
}

void HamburgerItem::PlayHamburgerAnimation(int oldIndex, int newIndex) {
    Log::Info("PlayHamburgerAnimation!!!! oldIndex:{} newIndex:{}", oldIndex, newIndex);
    float delay = 0;
    // The old top layer is already visible, so the first one to place is the next above it.
    for (int layer = oldIndex + 1; layer <= newIndex; ++layer) {
        const Ref<GameObject> picture = Find(fmt::format("{}/Img", layer));
        const Ref<Animation> place = picture ? picture->Get<Animation>() : nullptr;
        if (!place) {
            // A layer without a picture or animation is passed over before the delay grows, so it
            // leaves no pause in the row.
            continue;
        }
        Tween::After(delay, Bind(this, [picture, place] {
                         // The picture is switched on right before its clip, so that it stays
                         // hidden until its turn.
                         picture->SetActive(true);
                         place->Play("ani_Hamburger_Place");
                     }));
        delay += kLayerSeconds;
    }
}

// ---- A gift's bubble.

void UIPropTipView_Hamburger::Expose(Fields& fields) {
    UIPropTipView::Expose(fields);
    // The rewards and both positions below depend on this value, which is exposed beside the base
    // view's own fields.
    fields("index", Index);
}

std::vector<int> UIPropTipView_Hamburger::GetRewards() const {
    return GiftRewards(HamburgerHelper::CumRewardKey(Index));
}

Vec3 UIPropTipView_Hamburger::GetRewardTipPos() const {
    // The bubble rises with its rows: 115 for one, 115 + 67.2 = 182.2 for two. The last gift's
    // bubble moves 100 to the left.
    return {Index == 9 ? -100.0F : 0.0F, 115 + static_cast<float>(RowCount() - 1) * 67.2F, 0};
}

Vec3 UIPropTipView_Hamburger::GetRewardTipImgPos() const {
    // Takes back the bubble's shift of -100 for the last gift.
    const float x = Index == 9 ? 100.0F : 0.0F;
    switch (RowCount()) {
        case 1: return {x, -92.1F, 0};
        case 2: return {x, -159.4F, 0};
        default: return {};
    }
}

// ---- Small popups.

void HamburgerFinishView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/Title/Close", Bind(this, &HamburgerFinishView::OnCloseClicked));
    BindButton("Container/FinishBtn", Bind(this, &HamburgerFinishView::OnCloseClicked));
    _popupStyle = PopupStyle::Bounce;
    ShowWhitchView();
}

void HamburgerFinishView::ShowWhitchView() {
    if (!Find("Container/ShowWInTxt") || !Find("Container/ShowTxt")) {
        return;
    }
    // Tells a week with all rounds won from one that ended before that.
    const bool won = Duel().IsFinishAllRound();
    Stagecraft::Show(Node(), "Container/ShowWInTxt", won);
    Stagecraft::Show(Node(), "Container/ShowTxt", !won);
}

void HamburgerFinishView::PlayPopupAnimation() {
    BaseView::PlayPopupAnimation();
    _opening.Play(*this, "ani_HamburgerPopView", kPopSeconds, Bind(this, &HamburgerFinishView::OnShowCompleted));
}

void HamburgerFinishView::OnShowCompleted() {
    // Only the call made by the opening's timer, or a later one, gets through to the base view.
    if (_opening.IsOver()) {
        BaseView::OnShowCompleted();
    }
}

void HamburgerPKView::StartInit() {
    BaseView::StartInit();
    InitAvatar();
    _popupStyle = PopupStyle::Bounce;
}

void HamburgerPKView::InitAvatar() {
    const HamburgerModule& duel = Duel();
    // The sides are filled independently, so a missing node costs only that side's face.
    if (const Ref<HamburgerAvatarItem> item = Find<HamburgerAvatarItem>("Container/Player1/Bg/AvatarRoot")) {
        item->InitAvatarItem(duel.GetPlayerAvatarID(), duel.GetPlayerFrameID());
        item->UpdateAvatarItem();
    }
    if (const Ref<HamburgerAvatarItem> item = Find<HamburgerAvatarItem>("Container/Player2/Bg/AvatarRoot")) {
        item->InitAvatarItem(duel.GetNPCAvatarID(), duel.GetNPCFrameID());
        item->UpdateAvatarItem();
    }
}

void HamburgerPKView::PlayPopupAnimation() {
    BaseView::PlayPopupAnimation();
    _opening.Play(*this, "ani_HamburgerPKView", kFaceOffSeconds, Bind(this, &HamburgerPKView::OnShowCompleted));
}

// The face-off holds for its clip's length from its start, then hands over to the main view.
void HamburgerPKView::OnShowCompleted() {
    if (!_opening.IsOver()) {
        return;
    }
    BaseView::OnShowCompleted();
    // Reached only past the check above, so an early call can neither close the face-off nor open
    // the main view ahead of time.
    OnCloseClicked();
    AlertManager::Instance().PopView(AlertType::HamburgerMainView);
}

}  // namespace Game
