/*
 * Shows an event's levels as a sliding window of six cards, with a seventh card kept spare and
 * recycled. A tap on the current card either claims a free level at once or starts a purchase,
 * whose result returns through Takes and Leave; both ways end in PresentClaim. Half a second later
 * the card's event reaches OnItemClicked, which slides the window on or, at the last levels, turns
 * the next card golden in place. The activity record's current level decides what is unlocked, so
 * it has to move on before the slide rebuilds the window. IsButtonClicking and _isAnimating hold
 * back closing during the claim and the slide.
 */
#include "events/activity/views/MergeMiniPackView.h"

#include <memory>

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/time/SecClock.h"
#include "app/time/TimeUtil.h"
#include "app/views/AlertManager.h"
#include "app/widgets/ClockController.h"
#include "assets/sound/SoundManager.h"
#include "economy/presentation/GiftCards.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/purchases/IAPManager.h"
#include "economy/purchases/IAPTransaction.h"
#include "engine/animation/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "events/activity/ActivityMergeData.h"
#include "events/activity/ActivityTheme.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/tasks/ControllerManager.h"

namespace Game {
namespace {

// Doubles as the index of the spare card in _allItems and of its starting place in
// _originalPositions, so both arrays need kWindow + 1 entries.
constexpr int kWindow = 6;
constexpr float kPresentSeconds = 0.5f;
constexpr float kGoldenDelay = 0.2f;

const MergeMiniPackConf& Table() {
    return MergeMiniPackConf::Get();
}

}  // namespace

// ---- A card

ActivityMergeData& MergeMiniPackItem::Record() const {
    return ActivityMergeData::Sailing();
}

ActivityMergeData& SailingPackItem::Record() const {
    return ActivityMergeData::Sailing();
}

ActivityMergeData& MushroomPackItem::Record() const {
    return ActivityMergeData::Mushroom();
}

void MergeMiniPackItem::Init(MergeMiniPackView& view) {
    // The click handler is added below, so a second pass would make one tap count twice.
    if (std::exchange(_isInited, true)) {
        return;
    }
    _mergeMiniPackView = &view;
    _iapGo = Child("Btn/Cost");
    _lockedGo = Child("Btn/Locked");
    _freeGo = Child("Btn/Free");
    _bgBlueGo = Child("BgBlue");
    _bgGoldenGo = Child("BgGolden");
    _bgGoldenImage = _bgGoldenGo->Get<Image>();
    Child<ZDButton>("Btn")->OnClickedEvent += Bind(this, &MergeMiniPackItem::OnClicked);
}

void MergeMiniPackItem::SetRewardable(bool golden) const {
    _bgGoldenGo->SetActive(golden);
    _bgBlueGo->SetActive(!golden);
}

// Runs again whenever a card is recycled for a new level. _level has to be set first, because the
// price, rewards, button and background are all looked up by it. The lock is shown here and hidden
// again by InitButton if the level has been reached.
void MergeMiniPackItem::SetData(int level, int index, MergeMiniPackView& view) {
    _level = level;
    _index = index;
    _mergeMiniPackView = &view;
    _isPay = Table().IsPayItem(level);
    _iapGo->SetActive(_isPay);
    _freeGo->SetActive(!_isPay);
    _lockedGo->SetActive(true);
    Child("Level/Text")->Get<Text>()->SetText(std::to_string(level));
    UpdatePrice();
    InitRewards();
    InitButton();
    InitRewardBg();
}

void MergeMiniPackItem::UpdatePrice() const {
    const IAPProductPtr product =
        IAPManager::Instance().GetProduct(static_cast<IAPProductID>(Table().GetIAPProductID(_level)));
    const Ref<Text> text = _iapGo->Child<Text>("Text");
    // With no product known yet the old text stays; RequestPricesCompleted calls this again for
    // the cards in the window.
    if (!product || !text) {
        return;
    }
    std::string price = product->Price();
    const int size = GiftCards::FitPrice(price);
    text->SetText(price);
    text->SetFontSize(size);
}

// _rewards is a flat list of pairs, a prop id followed by the number handed to its prop view. Six
// entries are three props, drawn at 0.8 scale with spacing -50; four entries are two props at full
// scale with spacing -30.
void MergeMiniPackItem::InitRewards() {
    _rewards = Table().GetRewards(_level);
    if (_rewards.empty()) {
        return;
    }
    const Ref<GameObject> root = Child("RewardRoot");
    // A recycled card still holds the slots of its previous level.
    for (const Ref<GameObject>& child : root->Children()) {
        child->Destroy();
    }
    const bool crowded = _rewards.size() >= 6;
    // The index + 1 test drops an unpaired last entry instead of reading past the end.
    for (size_t index = 0; index + 1 < _rewards.size(); index += 2) {
        const Ref<GameObject> slot = Instantiate("Other/InfiniteGiftReward", root);
        const auto prop = static_cast<PropID>(_rewards[index]);
        PropFactory::NewUIPropView(slot, prop, _rewards[index + 1])->SetActive(true);
        slot->SetLocalScale(crowded ? Vec3(0.8f, 0.8f, 1) : Vec3(1));
    }
    if (const Ref<HorizontalLayoutGroup> row = root->Get<HorizontalLayoutGroup>(); row && _rewards.size() >= 4) {
        row->Spacing = crowded ? -50.f : -30.f;
    }
}

void MergeMiniPackItem::InitButton() {
    const bool claimed = Record().IsMergeMiniPackClaimReward(_level);
    Child("GetIt")->SetActive(claimed);
    const Ref<GameObject> button = Child("Btn");
    button->SetActive(!claimed);
    button->Get<ZDButton>()->Interactable = !claimed;
    if (claimed) {
        return;
    }
    // The button may have been used for an earlier level on this card, so its scale is put back.
    button->SetLocalScale(1.f);
    // With the current level at 5, the card for 5 is unlocked and the card for 6 stays locked.
    _isUnlocked = Record().GetMergeMiniPackCurLevel() >= _level;
    _lockedGo->SetActive(!_isUnlocked);
}

void MergeMiniPackItem::InitRewardBg() const {
    SetRewardable(Record().GetMergeMiniPackCurLevel() >= _level);
}

// A locked card answers with a hint and a shake. An unlocked one goes on only if no slide is
// running, it has rewards, and its level is exactly the current one and still unclaimed.
void MergeMiniPackItem::OnClicked() {
    if (!_mergeMiniPackView || !_mergeMiniPackView->ButtonsEnabled()) {
        return;
    }
    if (!_isUnlocked) {
        RewardsEffect::Instance().SetRoot(EffectMgr::GetTopTransform());
        RewardsEffect::Instance().CreateFadeTxt(
            ZDLocalizedString::Localized("InfinitegiftText.Help", "InfinitegiftText/InfinitegiftText.xml"));
        if (const Ref<Animation> shake = _lockedGo->Get<Animation>()) {
            shake->Play("Ani_Pass_PayReward_LockShake");
            SoundManager::PlayEffect(SoundEffect::PassLock);
        }
        return;
    }
    if (_mergeMiniPackView->IsAnimating() || _rewards.empty() || Record().GetMergeMiniPackCurLevel() != _level ||
        Record().IsMergeMiniPackClaimReward(_level)) {
        return;
    }
    // Nothing is claimed here for a paid level; the card changes once the purchase comes back
    // through Leave.
    if (_isPay) {
        _mergeMiniPackView->BuyLevel(_level);
        return;
    }
    // The record moves on before the presentation, since the handlers that PresentClaim triggers
    // read the new current level from it.
    ClaimRewardAndNextLevel(_level);
    PresentClaim();
}

void MergeMiniPackItem::ClaimRewardAndNextLevel(int level) const {
    Record().ClaimMergeMiniPackReward(level);
    Record().MergeMiniPackNextLevel();
    // Saved after both changes, so the claim and the step to the next level are stored together.
    DataManager::SaveMergeData();
}

void MergeMiniPackItem::ShowBuySuccess() {
    if (!_rewards.empty()) {
        PresentClaim();
    }
}

// Shared by free and bought levels, and changes no record itself. The two update events go out at
// once, while OnClickedEvent waits for the half second to pass.
void MergeMiniPackItem::PresentClaim() {
    RewardsEffect::Instance().SetRoot(EffectMgr::GetOverAlertTransform());
    RewardsEffect::Instance().PlayPropListFlyUpFade(_rewards, Child("FlyPropUpRoot")->Position());
    GiftCards::MarkClaimed(*this, Child("Btn"), Child("GetIt"));
    MergeMiniPackView* view = _mergeMiniPackView;
    view->IsButtonClicking = true;
    Tween::Sequence(this).AppendInterval(kPresentSeconds).AppendCallback(Bind(this, [this, view] {
        OnClickedEvent.Run(_index);
        // Cleared after the event has run: OnItemClicked may start a slide, which sets
        // _isAnimating, so closing stays blocked with no gap between the two flags.
        view->IsButtonClicking = false;
    }));
    ZDEventCenter::Instance().PostEvent(DataConstant::MergeMiniPackUpdate);
    ZDEventCenter::Instance().PostEvent(DataConstant::ActivityMergeSplashTopItemRedPoint);
}

// The card starts blue and is unlocked only from the callback, so until then a tap still gets the
// locked reply.
void MergeMiniPackItem::PlayBlueToGoldenTransition(float delay) {
    SetRewardable(false);
    if (_bgGoldenImage) {
        GiftCards::TurnGolden(*this, _bgGoldenImage, delay, Bind(this, [this] {
            _bgBlueGo->SetActive(false);
            SetUnlocked();
        }));
    }
}

void MergeMiniPackItem::SetUnlocked() {
    _isUnlocked = true;
    _lockedGo->SetActive(false);
    RewardsEffect::Instance().SetRoot(EffectMgr::GetTopTransform());
    RewardsEffect::Instance().ShowUnlockEffect(_lockedGo->Position());
}

// Called on every card in the window, but acts only on the one that holds the current, unclaimed
// level.
void MergeMiniPackItem::LastSixItemUnlocked() {
    if (_level == Record().GetMergeMiniPackCurLevel() && !Record().IsMergeMiniPackClaimReward(_level)) {
        PlayBlueToGoldenTransition(kGoldenDelay);
    }
}

// _level and _rewards keep their old values until UpdateDataStructure calls SetData.
void MergeMiniPackItem::Reset() {
    SetRewardable(false);
    _lockedGo->SetActive(true);
    _isUnlocked = false;
}

// ---- The popup

ActivityMergeData& SailingPackView::GetActivityMergeData() const {
    return ActivityMergeData::Sailing();
}

ActivityMergeData& MushroomPackView::GetActivityMergeData() const {
    return ActivityMergeData::Mushroom();
}

// Binds nodes 1 to 7 to entries 0 to 6, then fills six cards from the current level. A missing
// node or component is logged and its entry stays empty, which is why later code tests the
// entries.
void MergeMiniPackView::StartInit() {
    SellingView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    for (int n = 1; n <= 7; ++n) {
        const Ref<GameObject> node = Find(fmt::format("Container/{}", n));
        if (!node) {
            Log::Error("Container下未找到名为 '{}' 的节点！请确保节点1-7已存在于Container下。", n);
            continue;
        }
        const Ref<MergeMiniPackItem> card = GetItemComponent(*node);
        if (!card) {
            Log::Error("节点 '{}' 上未找到Item组件！", n);
            continue;
        }
        _allItems[n - 1] = card;
        // Has to come before SetData, which uses the child nodes looked up here.
        card->Init(*this);
        card->OnClickedEvent += Bind(this, &MergeMiniPackView::OnItemClicked);
        // Taken before anything moves; the slides use these as the fixed places of the window.
        _originalPositions[n - 1] = node->LocalPosition();
    }
    const int top = Table().GetMaxLevel();
    // The window starts at the current level but stops where its last card is the top level. With
    // a top of 20, level 3 shows 3 to 8, while level 18 gives min(18, 15) and shows 15 to 20. The
    // outer max keeps the start at 1 when there are fewer than six levels.
    const int first = std::max(1, std::min(GetActivityMergeData().GetMergeMiniPackCurLevel(), top - kWindow + 1));
    _activeItems.clear();
    for (int index = 0; index < kWindow; ++index) {
        if (MergeMiniPackItem* card = _allItems[index].Get()) {
            _activeItems.push_back(card);
            card->SetData(first + index, index + 1, *this);
            card->Node().SetActive(true);
        }
    }
    _recycleItem = _allItems[kWindow].Get();
    if (_recycleItem) {
        _recycleItem->Node().SetActive(false);
    }
    const Ref<GameObject> clock = Child("Container/Time");
    _timeTxtTF = clock->Child("Text");
    _timeText = _timeTxtTF->Get<Text>();
    _finishedTF = clock->Child("FinishedTxt");
    _clockController = clock->Get<ClockController>();
    if (_clockController) {
        _clockController->OnReload = _clockController->OnSecTickCallback =
            Bind(this, &MergeMiniPackView::UpdataTimeTxt);
    }
    // Fills the text now instead of waiting for the first tick.
    UpdataTimeTxt();
}

void MergeMiniPackView::ReinvokeInOnEnable() {
    SellingView::ReinvokeInOnEnable();
    // Both flags are otherwise cleared by tween callbacks; one left set would keep the popup from
    // closing.
    _isAnimating = false;
    IsButtonClicking = false;
}

void MergeMiniPackView::OnShowCompleted() {
    SellingView::OnShowCompleted();
    RequestPricesCompleted();
}

void MergeMiniPackView::RequestPricesCompleted() {
    for (MergeMiniPackItem* card : _activeItems) {
        card->UpdatePrice();
    }
}

void MergeMiniPackView::UpdataTimeTxt() const {
    const int64_t remaining = GetActivityMergeData().GetShownLeft();
    if (remaining <= 0) {
        _timeTxtTF->SetActive(false);
        _finishedTF->SetActive(true);
        if (_clockController) {
            _clockController->ResetClock();
        }
    }
    _timeText->SetText(TimeUtil::SecStringFormat_Activity(remaining));
}

void MergeMiniPackView::BuyLevel(int level) {
    Buy(static_cast<IAPProductID>(Table().GetIAPProductID(level)));
}

bool MergeMiniPackView::Takes(const IAPTransaction& transaction) const {
    const int id = ToInt(transaction.ProductID);
    if (MergeMiniPackConf::IsMergeMiniPack(id)) {
        // Kept for Leave, which is not given the transaction; the member is mutable because this
        // method is const.
        _boughtProduct = id;
        return true;
    }
    return false;
}

// A bought level stays in the window: the store's thanks, then the card turns claimed.
void MergeMiniPackView::Leave() {
    // Read and cleared in one step, so a purchase is presented once; the lambda below carries its
    // own copy.
    const int product = std::exchange(_boughtProduct, 0);
    ControllerManager::ClearMainTaskQueue();
    const Ref<BaseView> thanks = AlertManager::Instance().PopView<BaseView>(AlertType::BuySuccessView);
    const auto present = [this, product] {
        // The card is found by product id, as the purchase does not say which card it came from.
        for (MergeMiniPackItem* card : _activeItems) {
            if (Table().GetIAPProductID(card->Level()) == product) {
                card->ShowBuySuccess();
                return;
            }
        }
    };
    // Without a thanks popup there is no dismissal to wait for, so the card is presented straight
    // away.
    if (!thanks) {
        return present();
    }
    thanks->OnAlertDidDismiss += Bind(this, [present](BaseView*) { present(); });
}

void MergeMiniPackView::OnCloseClicked() {
    if (_isAnimating || IsButtonClicking) {
        return;
    }
    SellingView::OnCloseClicked();
}

void MergeMiniPackView::OnItemClicked(int) {
    // Once the last card shows the top level there is nothing left to bring in, so the window
    // stays put. With 15 to 20 showing, claiming 15 turns 16 golden where it stands.
    if (!_activeItems.empty() && _activeItems.back()->Level() >= Table().GetMaxLevel()) {
        for (MergeMiniPackItem* card : _activeItems) {
            card->LastSixItemUnlocked();
        }
        return;
    }
    OnItem1Disappeared();
}

void MergeMiniPackView::OnItem1Disappeared() {
    if (_activeItems.empty()) {
        Log::Warning("活跃列表为空，无法移除节点1");
        return;
    }
    if (_isAnimating) {
        Log::Info("正在播放动画中，请等待完成");
        return;
    }
    PlayDisappearAndMoveAnimation();
}

void MergeMiniPackView::StopAllAnimations() {
    Tween::KillAll();
    for (const Ref<MergeMiniPackItem>& card : _allItems) {
        if (card) {
            // A tween stopped midway can leave a card shrunk or faint; positions are left to
            // ResetAllNodesToCorrectPositions.
            card->Node().SetLocalScale(1.f);
            if (const Ref<CanvasGroup> alpha = card->Node().Get<CanvasGroup>()) {
                alpha->Alpha = 1;
            }
        }
    }
}

void MergeMiniPackView::ResetAllNodesToCorrectPositions() {
    for (size_t index = 0; index < _allItems.size(); ++index) {
        if (const Ref<MergeMiniPackItem>& card = _allItems[index]) {
            card->Node().SetLocalPosition(_originalPositions[index]);
            card->Node().SetLocalScale(1.f);
            if (const Ref<CanvasGroup> alpha = card->Node().Get<CanvasGroup>()) {
                alpha->Alpha = 1;
            }
            card->Node().SetActive(index < kWindow);
        }
    }
}

// The first card leaves while the others slide up behind it; the window is rebuilt once both have finished.
void MergeMiniPackView::PlayDisappearAndMoveAnimation() {
    _isAnimating = true;
    // The reference outlives the erase in UpdateDataStructure, because _activeItems holds plain
    // pointers and _allItems keeps the card.
    MergeMiniPackItem& leaving = *_activeItems.front();
    // Both callbacks share this count, and whichever ends last does the rebuild, so the order in
    // which they finish does not matter.
    auto running = std::make_shared<int>(2);
    const auto finished = [this, &leaving, running] {
        if (--*running == 0) {
            UpdateDataStructure(leaving);
            _isAnimating = false;
        }
    };
    PlayDisappearAnimation(leaving).OnComplete(Bind(this, finished));
    PlayStaggeredMoveAnimation().OnComplete(Bind(this, finished));
}

// Leaves the card inactive at scale and alpha 0; UpdateDataStructure restores both while it is
// hidden.
Tween MergeMiniPackView::PlayDisappearAnimation(MergeMiniPackItem& card) {
    const Ref<GameObject> gone = &card.Node();
    const Ref<CanvasGroup> fade = gone->GetOrAdd<CanvasGroup>();
    return Tween::Sequence(this)
        .Append(Tween::Scale(gone, 0.f, DisappearAnimationDuration).Ease(Ease::InBack))
        .Join(Tween::Fade(fade, 0.f, DisappearAnimationDuration))
        .AppendCallback(Bind(this, [gone] { gone->SetActive(false); }));
}

// Each card starts its slide a little after the one before it; a fresh card comes in at the end. The slide counts as
// done shortly after that card has set off, while it is still faint, so that it shows its new level as it arrives.
Tween MergeMiniPackView::PlayStaggeredMoveAnimation() {
    Tween moves = Tween::Sequence(this);
    float start = MoveStartDelay;
    for (size_t index = 1; index < _activeItems.size(); ++index) {
        GameObject& card = _activeItems[index]->Node();
        // The card at index 1 takes place 0, and so on. With the default timings the five cards
        // set off at 0.1, 0.2, 0.3, 0.4 and 0.5 seconds.
        moves = moves.Insert(
            start, Tween::LocalMove(&card, _originalPositions[index - 1], MoveAnimationDuration).Ease(Ease::OutCubic));
        // The card behind the leaving one holds the new current level.
        if (index == 1) {
            _activeItems[index]->PlayBlueToGoldenTransition(kGoldenDelay);
        }
        start += MoveInterval;
    }
    if (MergeMiniPackItem* entering = _recycleItem) {
        GameObject& card = entering->Node();
        // Made blue and locked before it becomes visible, as it still wears the look of the level
        // it left with.
        entering->Reset();
        card.SetActive(true);
        card.SetLocalPosition(_originalPositions[kWindow]);
        card.SetLocalScale(0.f);
        const Ref<CanvasGroup> alpha = card.GetOrAdd<CanvasGroup>();
        alpha->Alpha = 0;
        moves = moves
                    .Insert(start, Tween::LocalMove(&card, _originalPositions[kWindow - 1], MoveAnimationDuration)
                                       .Ease(Ease::OutCubic))
                    .Insert(start, Tween::Fade(alpha, 1.f, MoveAnimationDuration * 0.6f).Ease(Ease::OutQuad))
                    .Insert(start, Tween::Scale(&card, 1.f, MoveAnimationDuration * 0.8f).Ease(Ease::OutBack));
    }
    // A separate timer, not the slides themselves, is returned. With the defaults start is 0.6 by
    // now and the extra is 0.6 - 0.5, so it completes after 0.7 seconds, while the entering card
    // slides until 1.2.
    return Tween::Sequence(this).AppendInterval(start + std::max(0.f, MoveAnimationDuration - 5 * MoveInterval));
}

void MergeMiniPackView::UpdateDataStructure(MergeMiniPackItem& leaving) {
    // Counts on the record having moved on already. After claiming level 3 the current level is 4,
    // the window becomes 4 to 9, and the new card gets 4 + 6 - 1 = 9.
    const int level = GetActivityMergeData().GetMergeMiniPackCurLevel() + kWindow - 1;
    _activeItems.erase(_activeItems.begin());
    for (size_t index = 0; index < _activeItems.size(); ++index) {
        _activeItems[index]->SetIndex(static_cast<int>(index) + 1);
    }
    if (_recycleItem) {
        _activeItems.push_back(_recycleItem);
        _recycleItem->SetData(level, kWindow, *this);
        _recycleItem->Node().SetAsLastSibling();
    }
    // The card that left becomes the spare for the next slide, so the old spare must have joined
    // the window before this.
    _recycleItem = &leaving;
    leaving.Node().SetLocalScale(1.f);
    if (const Ref<CanvasGroup> alpha = leaving.Node().Get<CanvasGroup>()) {
        alpha->Alpha = 1;
    }
}

// ---- The countdown button

void MergeMiniPackButton::Init(int64_t endTime) {
    _endTime = endTime;
    Refresh();
}

void MergeMiniPackButton::Start() {
    _isStart = true;
    Refresh();
    Listen();
}

// Does nothing until Start has run; after that it takes the listener up again each time the button
// is enabled.
void MergeMiniPackButton::OnEnable() {
    if (_isStart) {
        Refresh();
        Listen();
    }
}

void MergeMiniPackButton::OnDisable() {
    // The flag pairs each removal with an earlier add, since Refresh also calls this when time
    // runs out.
    if (std::exchange(_isAddListener, false)) {
        SecClock::RemoveListener(Bind(this, &MergeMiniPackButton::Refresh));
    }
}

void MergeMiniPackButton::Listen() {
    if (!std::exchange(_isAddListener, true)) {
        SecClock::AddListener(Bind(this, &MergeMiniPackButton::Refresh));
    }
}

// Runs on each clock tick while listening. Past the end time it swaps the countdown for the
// finished label and stops listening.
void MergeMiniPackButton::Refresh() {
    const int64_t remaining = _endTime - TimeUtil::Now();
    const Ref<GameObject> time = Find("ShowTxt/Text");
    if (remaining < 0) {
        if (time) {
            time->SetActive(false);
        }
        if (const Ref<GameObject> finished = Find("ShowTxt/FinishedTxt")) {
            finished->SetActive(true);
        }
        OnDisable();
    }
    if (time) {
        time->Get<Text>()->SetText(TimeUtil::SecStringFormat_Activity(remaining));
    }
}

Ref<MergeMiniPackView> PopMergeMiniPackView(Action<> closed) {
    for (const ActivityTheme* theme : {&ActivityTheme::Sailing(), &ActivityTheme::Mushroom()}) {
        const ActivityMergeData& record = theme->Record();
        if (!record.IsOpen || !record.MergeMiniPackIsOpen()) {
            continue;
        }
        const auto pack = AlertManager::Instance().PopView<MergeMiniPackView>(theme->PackView);
        if (pack) {
            pack->Init(PayOrigin(theme->PackScene));
            // Moving closed inside the loop is fine because this pass always ends in the return
            // below.
            pack->OnAlertDidDismiss += SelfContained([closed = std::move(closed)](BaseView*) { closed(); });
        }
        return pack;
    }
    return nullptr;
}

}  // namespace Game
