/*
 * Runs an activity's gallery: two chains of items, a reward for completing each chain and a final
 * reward for completing the gallery. A tap on a made item pays energy and saves the claim, and its
 * flight ends in an event that makes both lists check their chain. A list either pays its chain or
 * asks for the progress bar to be refreshed; when the bar's tween ends on a full count, the popup
 * checks the final reward. Payment and saving come before the presentations, and opening the
 * gallery repeats the checks, so a reward left unpaid earlier is picked up then.
 */
#include "events/activity/views/GalleryViews.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/views/EventSystemHelper.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/EventRewards.h"
#include "economy/wallet/MergeEnergyData.h"
#include "engine/animation/Animation.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/activity/ActivityMergeData.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "merge/scene/MergeGamePage.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeHelper.h"
#include "merge/view/ChessWebpImage.h"

namespace Game {
namespace {

// Posted when an item's energy flight ends; both lists listen, and each judges only its own chain.
constexpr std::string_view kCheckReward = "MergeMini_Gallery_Check_Reward";
// Posted by a list once its check or its reward presentation is over; the popup answers by moving
// the bar.
constexpr std::string_view kUpdateTopProgress = "MergeMini_Gallery_Update_Top_Progress";
constexpr std::string_view kTextFile = "HuntEventText_1/HuntEventText_1.xml";
// The handle's width at a fraction of 1; half the items claimed gives 746 * 0.5 = 373.
constexpr float kFullBar = 746;
// The icon's alpha for an item in the Appear state; the other states draw it opaque.
constexpr float kSeenOpacity = 0.4f;

std::string HuntText(std::string_view key) {
    return ZDLocalizedString::Localized(key, kTextFile);
}

void Tip(std::string_view key) {
    // RewardsEffect is a shared instance whose root other callers move, for example above the
    // alerts, so it is set again before each use.
    RewardsEffect::Instance().SetRoot(EffectMgr::GetTopTransform());
    RewardsEffect::Instance().CreateFadeTxt(HuntText(key));
}

/// Where the energy of a claimed item flies: the energy counter of the scene, if it shows one.
Ref<GameObject> EnergyTarget() {
    if (const Ref<MergeGamePage>& page = MergeGamePage::Instance()) {
        return page->MergeEnergyBarIcon();
    }
    return RewardsEffect::Instance().MergeMiniFlyEndTF();
}

}  // namespace

// ---- An item

ActivityMergeData& GalleryChessItem_Activity::Record() const {
    // Without a gallery view the item falls back to the Mushroom record, so a Sailing item needs
    // SetGalleryView before anything that reads the record.
    return _galleryView ? _galleryView->GetActivityMergeData() : ActivityMergeData::Mushroom();
}

// May be called again with another item or status: the fields and the look are replaced, while the
// click handler stays subscribed once.
void GalleryChessItem_Activity::Init(int chessId, int chessType, ChessStatus status) {
    _chessId = chessId;
    _chessType = chessType;
    _status = status;
    // The exchange returns the old flag and sets it in one step. Without this guard a second Init
    // would subscribe the handler again, and one tap would run it twice.
    if (!std::exchange(_init, true)) {
        _galleryBtn = Node().Get<ZDButton>();
        _galleryBtn->OnClickedEvent += Bind(this, &GalleryChessItem_Activity::OnClickButton);
    }
    InitGalleryChessItem();
}

// Refreshes the status of the same item; the ids and the click binding stay.
void GalleryChessItem_Activity::ReInvoke(ChessStatus status) {
    _status = status;
    InitGalleryChessItem();
}

// Derives the whole look from _status, so it can be run again after any change. Lock shows LockBg
// over a Bg without its icon, Appear a faint icon, Finish a full one, and Created swaps Bg for the
// reward node.
void GalleryChessItem_Activity::InitGalleryChessItem() {
    const Ref<GameObject> normal = Child("Bg");
    const Ref<ChessWebpImage> icon = Child<ChessWebpImage>("Bg/Icon");
    const Ref<GameObject> reward = Child("RewardBg");
    Child("LockBg")->SetActive(_status == ChessStatus::Lock);
    normal->SetActive(_status != ChessStatus::Created);
    reward->SetActive(_status == ChessStatus::Created);
    icon->Node().SetActive(_status == ChessStatus::Appear || _status == ChessStatus::Finish ||
                           _status == ChessStatus::Created);
    icon->SetChessId(_chessId);
    icon->GetImage()->SetColor(Color::White().WithAlpha(_status == ChessStatus::Appear ? kSeenOpacity : 1.f));
    if (!_galleryBtn) {
        _galleryBtn = Node().Get<ZDButton>();
    }
    // Only a made item can be tapped, which matches the status check in OnClickButton.
    _galleryBtn->Interactable = _status == ChessStatus::Created;
    if (_status == ChessStatus::Created) {
        // The pulse is optional: a reward node without an Animation is simply shown still.
        if (const Ref<Animation> animation = reward->Get<Animation>()) {
            animation->Play("Ani_UI_GalleryReward");
        }
    }
}

// The energy and the claimed mark are saved at once, so that a claim is never lost nor paid twice.
// The energy has reached its bar: the lists see whether a chain is now complete.
void GalleryChessItem_Activity::FinishRewardFlyCallBack() {
    ZDEventCenter::Instance().PostEvent(kCheckReward);
}

void GalleryChessItem_Activity::OnClickButton() {
    if (_galleryView) {
        Log::Info("OnClickButton _galleryView.IsInFlyAnimation {}", _galleryView->IsInFlyAnimation);
        // While a chain's reward is being presented, taps on any item of this gallery are ignored.
        if (_galleryView->IsInFlyAnimation) {
            return;
        }
    }
    // A successful tap sets Finish below, so a repeated tap ends here and pays no second energy.
    if (_status != ChessStatus::Created) {
        return;
    }
    ActivityMergeData& record = Record();
    // The energy enters the bag without a save of its own; the claimed mark follows, and one
    // SaveWithUser then writes after both.
    DataManager::GetBagData().Add(PropID::MergeEnergy, 1, false);
    record.SaveChessInfo(_chessId, ChessStatus::Finish);
    MergeData::Current().SaveWithUser();
    // Asked after this item was marked, so the last tap of a chain counts itself: with seven of
    // eight claimed, the eighth tap makes the chain complete. Touch is then locked until PayChain
    // unlocks it, which covers the energy flight.
    if (!record.IsCliamGalleryRewardChess(_chessType) && record.AllTypeChessIsFinish(_chessType)) {
        constexpr float kLockSeconds = 5;
        EventSystemHelper::SetTouchEnable(false, kLockSeconds);
    }
    RewardsEffect& flights = RewardsEffect::Instance();
    flights.SetRoot(EffectMgr::GetTopTransform());
    // The balance has already changed; the flight only shows it, and its callback starts the
    // lists' check.
    flights.PlayMergePropFlyTopLayer(PropID::MergeEnergy, Node().Position(), EnergyTarget(), 1,
                                     &GalleryChessItem_Activity::FinishRewardFlyCallBack);
    _status = ChessStatus::Finish;
    InitGalleryChessItem();
    // Lets the owning list rewrite its title count, which reads the record saved above.
    OnSplashChessTypeTxt.Run();
}

// ---- A chain

ActivityMergeData& GalleryChessList_Activity::Record() const {
    return _galleryView ? _galleryView->GetActivityMergeData() : ActivityMergeData::Mushroom();
}

// Needs SetGalleryView first, because the items and the title read the record through the view and
// the items receive the view from here.
void GalleryChessList_Activity::SetData(int chessType, std::vector<int> chessList) {
    _chessType = chessType;
    _chessList = std::move(chessList);
    InitGalleryChessList();
    InitRewards();
    ZDEventCenter& events = ZDEventCenter::Instance();
    // Drops this list's earlier listeners, so that calling SetData again does not answer each
    // event twice.
    events.RemoveListeners(*this);
    events.AddListener(kCheckReward, Bind(this, &GalleryChessList_Activity::OnCheckReward));
    events.AddListener(DataConstant::CustomEvent_UpdatedLanguage,
                       Bind(this, &GalleryChessList_Activity::InitChessTypeTxt));
    if (const Ref<ZDButton> preview = Find<ZDButton>("PreviewBtn")) {
        // The same guard for the preview button. The claimed state is read at tap time, so the
        // hint stops once the reward has been taken.
        preview->OnClickedEvent.RemoveOwnedBy(*this);
        preview->OnClickedEvent += Bind(this, [this] {
            if (!Record().IsCliamGalleryRewardChess(_chessType)) {
                Tip("HuntEvent_1.Illustrations4");
            }
        });
    }
}

void GalleryChessList_Activity::InitGalleryChessList() {
    _galleryChessItemList.clear();
    for (size_t index = 0; index < _chessList.size(); ++index) {
        // The prefab numbers its item nodes from 1, so index 0 looks for
        // "GalleryChessItem_Activity1". An id without a node is skipped.
        const Ref<GalleryChessItem_Activity> item =
            Find<GalleryChessItem_Activity>(fmt::format("GalleryChessItem_Activity{}", index + 1));
        if (!item) {
            continue;
        }
        item->SetGalleryView(_galleryView);
        item->Init(_chessList[index], _chessType, Record().GetChessInfoStatus(_chessList[index]));
        item->OnSplashChessTypeTxt += Bind(this, &GalleryChessList_Activity::InitChessTypeTxt);
        _galleryChessItemList.push_back(item);
    }
    InitChessTypeTxt();
}

void GalleryChessList_Activity::OnDestroy() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void GalleryChessList_Activity::InitChessTypeTxt() const {
    const Ref<Text> title = Find<Text>("TopLine/Text");
    // A type below 1 means that SetData has not supplied a chain yet, and the title stays as it
    // is.
    if (_chessType < 1 || !title) {
        return;
    }
    // The second chain of either event, Sailing or Mushroom, takes the second title text.
    const bool second = _chessType == 10002 || _chessType == 20002;
    const int total =
        GetMergeActivityChessConfig(ActivityMergeData::GetCurMergeActivityChessConfId()).GetChessTypeNum(_chessType);
    // Three claimed items out of eight append "(3/8)" to the localized name.
    title->SetText(fmt::format("{}({}/{})",
                               HuntText(second ? "HuntEvent_1.Illustrations2" : "HuntEvent_1.Illustrations1"),
                               Record().GetFinishChessNum(_chessType), total));
}

// Rewards come as a flat list of prop id and count in turn. The old slots are destroyed before new
// ones are made, so a repeated call does not pile them up; an empty list leaves the row untouched.
void GalleryChessList_Activity::InitRewards() const {
    const std::vector<int> rewards = MergeHelper::GetGalleryChessRewardsList(static_cast<EChessType>(_chessType));
    if (rewards.empty()) {
        return;
    }
    const Ref<GameObject> root = Child("TopLine/RewardRoot");
    for (const Ref<GameObject>& child : root->Children()) {
        child->Destroy();
    }
    // The bound demands a full pair: five entries give two slots, and the unpaired fifth is
    // ignored.
    for (size_t index = 0; index + 1 < rewards.size(); index += 2) {
        const Ref<GameObject> slot = Instantiate("Other/InfiniteGiftReward", root);
        PropFactory::NewUIPropView(slot, static_cast<PropID>(rewards[index]), rewards[index + 1])->SetActive(true);
        slot->SetLocalScale(0.5f);
    }
}

// Reads the statuses afresh from the record, since items may have been made on the board while the
// gallery was hidden. The nodes and bindings from SetData are reused.
void GalleryChessList_Activity::ReInvoke() {
    Log::Info("GalleryChessList_Activity ReInvoke!!!!!");
    InitChessTypeTxt();
    for (size_t index = 0; index < _galleryChessItemList.size() && index < _chessList.size(); ++index) {
        _galleryChessItemList[index]->ReInvoke(Record().GetChessInfoStatus(_chessList[index]));
    }
}

// Grants a flat list of prop id and count pairs, for a chain as well as for the final reward. It
// does not check whether they were paid before; callers do that with PayOnce.
void GalleryChessList_Activity::ClaimRewards(const std::vector<int>& rewards) {
    MergeData& merge = MergeData::Current();
    for (size_t index = 0; index + 1 < rewards.size(); index += 2) {
        const auto prop = static_cast<PropID>(rewards[index]);
        const int count = rewards[index + 1];
        const PropType type = PropFactory::GetPropInfo(prop).Type;
        if (type == PropType::CardPack) {
            // Queues one entry per piece: a pack with a count of 2 is inserted twice.
            merge.TopRewardsListTop.insert(merge.TopRewardsListTop.end(), count, MergeHelper::GetCardPackChessId(prop));
        } else if (type == PropType::Chess) {
            // A prop without a positive item id has nothing to place on the board and is passed
            // over.
            if (const int chess = PropFactory::GetChessIdByPropId(prop); chess > 0) {
                merge.TopRewardsListA.insert(merge.TopRewardsListA.end(), count, chess);
            }
        } else {
            DataManager::GetBagData().Add(prop, count, false);
        }
    }
    // One save after the loop covers the bag and both queues.
    merge.SaveWithUser();
}

// Callers have already checked that the chain is complete, unclaimed and has a reward. PayOnce
// decides whether anything is granted; the claimed mark is saved either way, and all of it happens
// before the presentation, so closing the game during the animation does not lose the reward.
void GalleryChessList_Activity::PayChain(bool unlockTouch) {
    const std::vector<int> rewards = MergeHelper::GetGalleryChessRewardsList(static_cast<EChessType>(_chessType));
    if (Record().PayOnce(_chessType)) {
        ClaimRewards(rewards);
    }
    Record().SaveCliamGalleryRewardChessList(_chessType);
    DataManager::SaveMergeData();
    // Ends the lock that the last item's tap began; opening the gallery takes no such lock and
    // passes false.
    if (unlockTouch) {
        EventSystemHelper::SetTouchEnable(true);
    }
    if (_galleryView) {
        MergeMiniGalleryView* view = _galleryView;
        // Blocks item taps until the presentation calls back. The callback belongs to the view's
        // node, clears the flag and only then asks for the new progress, which may lead on to the
        // final reward.
        view->IsInFlyAnimation = true;
        view->PlayChainRewardsAnimation(rewards, Bind(&view->Node(), [view] {
                                            view->IsInFlyAnimation = false;
                                            ZDEventCenter::Instance().PostEvent(kUpdateTopProgress);
                                        }));
    }
}

// Both lists receive the same event whichever item was tapped. A chain already claimed stays
// silent, an unfinished one only refreshes the bar, and a finished one pays and leaves the refresh
// to the end of its presentation.
void GalleryChessList_Activity::OnCheckReward() {
    if (Record().IsCliamGalleryRewardChess(_chessType)) {
        return;
    }
    if (!Record().AllTypeChessIsFinish(_chessType)) {
        ZDEventCenter::Instance().PostEvent(kUpdateTopProgress);
        return;
    }
    if (MergeHelper::GetGalleryChessRewardsList(static_cast<EChessType>(_chessType)).empty()) {
        return;
    }
    PayChain(true);
}

// The check made on opening, with the same conditions as OnCheckReward but without posting
// progress, because the bar has just been drawn. The result tells the popup whether a presentation
// has started.
bool GalleryChessList_Activity::CheckCouldClaimReward() {
    if (Record().IsCliamGalleryRewardChess(_chessType) || !Record().AllTypeChessIsFinish(_chessType) ||
        MergeHelper::GetGalleryChessRewardsList(static_cast<EChessType>(_chessType)).empty()) {
        return false;
    }
    PayChain(false);
    return true;
}

// ---- The popup

std::vector<int> MergeMiniGalleryView::GalleryChessList_1_ChessList() const {
    return ChainIds(GalleryChessList_1_ChessType());
}

std::vector<int> MergeMiniGalleryView::GalleryChessList_2_ChessList() const {
    return ChainIds(GalleryChessList_2_ChessType());
}

void MergeMiniGalleryView::SetGalleryChessListView(GalleryChessList_Activity& list) {
    list.SetGalleryView(this);
}

// Keeps the order of the table's rows, which decides the numbered node that each id is shown in.
std::vector<int> MergeMiniGalleryView::ChainIds(int chessType) const {
    std::vector<int> ids;
    for (const ActivityChessItem* row : GetActivityMergeData().Table().GetChessListByType(chessType)) {
        ids.push_back(row->ChessId);
    }
    return ids;
}

void MergeMiniGalleryView::StartInit() {
    BaseView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    _galleryChessList_1 =
        Child<GalleryChessList_Activity>("Container/GalleryScroll/Viewport/Content/GalleryChessList_1");
    // The view has to be set before SetData, which already reads the record through it.
    SetGalleryChessListView(*_galleryChessList_1);
    _galleryChessList_1->SetData(GalleryChessList_1_ChessType(), GalleryChessList_1_ChessList());
    _galleryChessList_2 =
        Child<GalleryChessList_Activity>("Container/GalleryScroll/Viewport/Content/GalleryChessList_2");
    SetGalleryChessListView(*_galleryChessList_2);
    _galleryChessList_2->SetData(GalleryChessList_2_ChessType(), GalleryChessList_2_ChessList());
    BindButton("Container/Bg/Title/Close", Bind(this, &MergeMiniGalleryView::OnCloseClicked));
    BindButton("Container/PreviewBtn", Bind(this, &MergeMiniGalleryView::OnPreview));
}

// Runs on each enable, unlike StartInit's setup, and brings the reused popup up to date. The
// listener is added before the reward check, so that it is in place when a chain's presentation
// posts its progress event.
void MergeMiniGalleryView::ReinvokeInOnEnable() {
    BaseView::ReinvokeInOnEnable();
    _galleryChessList_1->ReInvoke();
    _galleryChessList_2->ReInvoke();
    InitTopProgress();
    ZDEventCenter::Instance().AddListener(kUpdateTopProgress, Bind(this, &MergeMiniGalleryView::UpdateTopProgress));
    CheckCouldClaimReward();
}

void MergeMiniGalleryView::OnDisable() {
    // Pairs with the listener added on enable; without it every reopening would add another.
    ZDEventCenter::Instance().RemoveListeners(*this);
    BaseView::OnDisable();
}

void MergeMiniGalleryView::SetProgress(float fraction) const {
    const Ref<GameObject> handle = Child("Container/TopBg/PassProgress/Handle");
    // The clamp keeps the handle inside the bar even if the count goes past the total.
    handle->Get<RectTransform>()->SetWidth(std::clamp(fraction, 0.f, 1.f) * kFullBar);
}

void MergeMiniGalleryView::InitTopProgress() const {
    const ActivityMergeData& record = GetActivityMergeData();
    const int done = record.GetCurFinishChessNum();
    // A total of zero becomes 1, which keeps the division below valid and shows "0/1" when nothing
    // is done.
    const int all = std::max(1, record.ReturnMaxGalleryChessNum());
    Child<Text>("Container/TopBg/PassProgress/ProgressTxt")->SetText(fmt::format("{}/{}", done, all));
    SetProgress(static_cast<float>(done) / static_cast<float>(all));
}

// The text jumps to the new count at once while the bar takes half a second to follow.
void MergeMiniGalleryView::UpdateTopProgress() {
    const ActivityMergeData& record = GetActivityMergeData();
    const int done = record.GetCurFinishChessNum();
    const int all = std::max(1, record.ReturnMaxGalleryChessNum());
    Child<Text>("Container/TopBg/PassProgress/ProgressTxt")->SetText(fmt::format("{}/{}", done, all));
    // Stops a tween still running from an earlier claim, so that two do not pull the handle to
    // different widths.
    _topProgressSequence.Kill();
    const Ref<GameObject> handle = Child("Container/TopBg/PassProgress/Handle");
    // Turns the present width back into a fraction, so the bar goes on from where it stands: 373 /
    // 746 = 0.5.
    const float from = handle->Get<RectTransform>()->SizeDelta().x / kFullBar;
    const Ref<MergeMiniGalleryView> self = this;
    _topProgressSequence = Tween::Value(this, from, static_cast<float>(done) / all, 0.5f, [self](float value) {
                               self->SetProgress(value);
                           }).OnComplete(Bind(this, [this, done, all] {
        // The final reward waits until the bar has visibly filled. The counts are those captured
        // when the tween began; CheckFinalRewards reads the record again before it pays.
        if (done >= all) {
            CheckFinalRewards();
        }
    }));
}

void MergeMiniGalleryView::CheckCouldClaimReward() {
    // The short circuit allows one chain presentation at a time: if the first chain pays, the
    // second is not asked. The final reward is checked here only when neither paid; otherwise it
    // is reached through the progress event after the chain's animation.
    if (!_galleryChessList_1->CheckCouldClaimReward() && !_galleryChessList_2->CheckCouldClaimReward()) {
        CheckFinalRewards();
    }
}

// Everything of the final reward is paid: currencies to the wallet, card packs to the main board's top queue (or the
// bag while the collection is closed), merge items to its reward box.
void MergeMiniGalleryView::CheckFinalRewards() {
    ActivityMergeData& record = GetActivityMergeData();
    const std::vector<int> rewards =
        MergeHelper::GetGalleryFinalReward(static_cast<EChessType>(record.GetMainChessType()));
    // Stops when the reward is already claimed, when items are still missing, or when none is
    // configured. This lets both the opening check and each filled bar call in freely.
    if (record.IsGetFinalGalleryRewards || record.GetCurFinishChessNum() < record.ReturnMaxGalleryChessNum() ||
        rewards.empty()) {
        return;
    }
    // The hook may be unset, and that counts as a closed collection; testing it first avoids
    // calling an empty one.
    const bool collectionOpen = EventRewards::Instance().Packs.IsOpen && EventRewards::Instance().Packs.IsOpen();
    std::vector<int> pay;
    for (size_t index = 0; index + 1 < rewards.size(); index += 2) {
        const auto prop = static_cast<PropID>(rewards[index]);
        if (EventRewards::IsCardPack(prop) && !collectionOpen) {
            continue;
        }
        pay.insert(pay.end(), {rewards[index], rewards[index + 1]});
    }
    // The same order as in PayChain: grant once, mark as claimed, save, and only then present.
    // Nothing waits for this animation, so its callback is empty.
    if (record.PayOnce(ActivityMergeData::FinalGalleryReward)) {
        GalleryChessList_Activity::ClaimRewards(pay);
    }
    record.SaveClaimFinalGalleryRewards();
    DataManager::SaveMergeData();
    PlayFinalRewardsAnimation(rewards, [] {});
}

void MergeMiniGalleryView::OnPreview() const {
    // The hint about the final reward is given only while that reward is still to be won.
    if (!GetActivityMergeData().IsGetFinalGalleryRewards) {
        Tip("HuntEvent_1.Illustrations3");
    }
}

ActivityMergeData& SailingGalleryView::GetActivityMergeData() const {
    return ActivityMergeData::Sailing();
}

// The gallery's presentations show over the gallery itself.
void SailingGalleryView::PlayChainRewardsAnimation(const std::vector<int>& rewards, Action<> callback) const {
    // The callback has to be passed on: PayChain blocks item taps until it runs, and it also
    // triggers the bar's refresh.
    RewardsEffect::Instance().SetRoot(EffectMgr::GetOverAlertTransform());
    RewardsEffect::Instance().PlaySailingGalleryRewards(rewards, std::move(callback));
}

void SailingGalleryView::PlayFinalRewardsAnimation(const std::vector<int>& rewards, Action<> callback) const {
    RewardsEffect::Instance().SetRoot(EffectMgr::GetOverAlertTransform());
    RewardsEffect::Instance().PlaySailingGalleryFinalRewards(rewards, std::move(callback));
}

ActivityMergeData& MushroomGalleryView::GetActivityMergeData() const {
    return ActivityMergeData::Mushroom();
}

void MushroomGalleryView::PlayChainRewardsAnimation(const std::vector<int>& rewards, Action<> callback) const {
    // Set on each call, because a tip or an energy flight may have moved the shared root to the
    // top transform since.
    RewardsEffect::Instance().SetRoot(EffectMgr::GetOverAlertTransform());
    RewardsEffect::Instance().PlayMushroomGalleryRewards(rewards, std::move(callback));
}

void MushroomGalleryView::PlayFinalRewardsAnimation(const std::vector<int>& rewards, Action<> callback) const {
    // Differs from the chain presentation only in the effect it plays; the rewards have been
    // granted by the time it is called.
    RewardsEffect::Instance().SetRoot(EffectMgr::GetOverAlertTransform());
    RewardsEffect::Instance().PlayMushroomGalleryFinalRewards(rewards, std::move(callback));
}

}  // namespace Game
