/*
 * Draws the infinite gift chain as a popup with a sliding window of level cards, plus its home
 * button. Setup fills the window from the saved record and keeps one extra card hidden as a spare.
 * A free tap changes the record first and then presents the card; a purchase goes through the
 * view, which presents it after the store's thanks. Either way the card's event comes back to the
 * view, which slides the window on and reuses the card that left, or, once the last level is in
 * the window, only turns the next card golden. The record must have moved on before the slide
 * starts, because the new card's level is computed from it.
 */
#include "economy/offers/infinite/InfiniteGiftViews.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/time/SecClock.h"
#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "app/widgets/ClockController.h"
#include "assets/sound/SoundManager.h"
#include "economy/presentation/GiftCards.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/purchases/IAPManager.h"
#include "economy/purchases/IAPTransaction.h"
#include "economy/purchases/ShopConfig.h"
#include "economy/shop/popups/BuyResultViews.h"
#include "economy/wallet/PropClassify.h"
#include "engine/animation/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "home/tasks/ControllerManager.h"

namespace Game {
namespace {

/// A claimed card shows for this long before the window moves on.
constexpr float kPresentSeconds = 0.5f;
// Gap before a card begins to turn golden, counted from the start of its own slide, or from the
// claim's event when the window no longer moves.
constexpr float kGoldenDelay = 0.2f;

// Fetched at each use instead of being kept in a card or view, because a data reset unloads the
// record and a stored reference would outlive it.
InfiniteGiftData& Record() {
    return InfiniteGiftData::Current();
}

// The effects layer is one shared instance and other methods here give it another root, so the
// root is set again before each use.
void FloatHelp() {
    RewardsEffect::Instance().SetRoot(EffectMgr::GetTopTransform());
    RewardsEffect::Instance().CreateFadeTxt(
        ZDLocalizedString::Localized("InfinitegiftText.Help", "InfinitegiftText/InfinitegiftText.xml"));
}

}  // namespace

// Both looks are built once and live until the program ends, so callers may keep the reference.
// Film week is simply the struct's default values, and it also serves for a type that is not
// Donut.
const InfiniteGiftLook& InfiniteGiftLook::Of(InfiniteGiftType type) {
    static const InfiniteGiftLook kFilmWeek{};
    // The ladder: the top card shrinks, then the two below climb a rung together and a new one rises at the foot.
    static const InfiniteGiftLook kDonut{.Type = InfiniteGiftType::Donut,
                                         .PayScene = TAPayScene::InfiniteGift_Donut,
                                         .Window = InfiniteGiftHelper::DonutItemCount,
                                         .MoveAnimationDuration = 0.5f,
                                         .DisappearAnimationDuration = 0.5f,
                                         .MoveStartDelay = 0.5f,
                                         .MoveInterval = 0,
                                         .MoveEase = Ease::InOutQuad,
                                         .DisappearEase = Ease::InOutQuad,
                                         .RewardScale{1.1f, 1.1f, 1.1f, 1},
                                         .RewardSpacing{0, 40, 20, 0}};
    return type == InfiniteGiftType::Donut ? kDonut : kFilmWeek;
}

// The countdowns only say that the run is over; the end task closes it at the next visit home, and first hands a
// player who has paid the free levels that are due.
OfferEnd InfiniteGiftEnd() {
    // The end is read through a function and not copied, so a countdown bound to this follows the
    // record when a run opens or its end changes.
    return {.EndTime = [] { return Record().EndDate; },
            .Now = &InfiniteGiftData::Now,
            .Length =
                [] {
                    const InfiniteGiftData& record = Record();
                    return record.EndDate - record.BeginDate;
                }};
}

// Gives a flat list of prop id and count pairs. The last entry of ClaimRewardLevelList is taken as
// the level just bought, so this must be asked after the purchase has been recorded: if the list
// ends in 7 and level 7 sells this product, level 7's rewards are returned. In other cases the
// answer is the coins of the shop row.
std::vector<int> InfiniteGiftGoods(const IAPTransaction& transaction) {
    const InfiniteGiftData& record = Record();
    const InfiniteGiftConf& table = InfiniteGiftHelper::GetInfiniteGiftConfig(record.CurType);
    if (!record.ClaimRewardLevelList.empty()) {
        const int level = record.ClaimRewardLevelList.back();
        if (table.GetIAPProductID(level) == transaction.ProductID) {
            return table.GetRewards(level);
        }
    }
    const ShopCfgItem* row = ShopConfig::Get().GetItemConfig(transaction.ProductID);
    // A product without a row, or whose row has no coins, gives an empty list and not a pair with
    // a zero count.
    return row && row->Coins > 0 ? std::vector<int>{ToInt(PropID::Gold), row->Coins} : std::vector<int>{};
}

// ---- A card

void InfiniteGiftCard::Init(InfiniteGiftView& view) {
    _view = &view;
    // The view is stored on each call, but the click is bound on the first one only; a second
    // binding would handle one tap twice.
    if (std::exchange(_isInited, true)) {
        return;
    }
    if (const Ref<ZDButton> button = Find<ZDButton>("Btn")) {
        button->OnClickedEvent += Bind(this, &InfiniteGiftCard::OnClicked);
    }
}

// Fills the card for a level, both at setup and when a spare card is reused. The level and _isPay
// have to be set first, since the price, rewards, lock and background below are all derived from
// them.
void InfiniteGiftCard::SetData(int level, int index) {
    _level = level;
    _index = index;
    _isPay = InfiniteGiftHelper::IsPayItem(_view->Look().Type, level);
    if (_view->Look().Type == InfiniteGiftType::Donut) {
        Log::Info("Init DonutItem level: {} index: {} isPay: {}", level, index, _isPay);
    }
    Stagecraft::Show(Node(), "Btn/Cost", _isPay);
    Stagecraft::Show(Node(), "Btn/Free", !_isPay);
    UpdatePrice();
    InitRewards();
    InitButton();
    InitRewardBg();
}

// Derived from the level the card holds now, so the result changes with SetData. The price, the
// purchase and the matching of a finished purchase all rely on it.
IAPProductID InfiniteGiftCard::GetProductId() const {
    return InfiniteGiftHelper::GetInfiniteGiftConfig(_view->Look().Type).GetIAPProductID(_level);
}

// Runs from SetData and again when prices arrive. A free card, or a product the store does not
// know yet, leaves the text as it was.
void InfiniteGiftCard::UpdatePrice() const {
    const IAPProductPtr product = _isPay ? IAPManager::Instance().GetProduct(GetProductId()) : nullptr;
    const Ref<Text> text = Find<Text>("Btn/Cost");
    if (!product || !text) {
        return;
    }
    std::string price = product->Price();
    const int size = GiftCards::FitPrice(price);
    text->SetText(price);
    text->SetFontSize(size);
}

void InfiniteGiftCard::InitRewards() {
    _rewards = InfiniteGiftHelper::GetInfiniteGiftConfig(_view->Look().Type).GetRewards(_level);
    const Ref<GameObject> root = Child("RewardRoot");
    // A reused card still carries the icons of its former level, so they go before the new ones
    // are made.
    for (const Ref<GameObject>& child : root->Children()) {
        child->Destroy();
    }
    const int count = static_cast<int>(_rewards.size() / 2);
    if (count == 0) {
        return;
    }
    const InfiniteGiftLook& look = _view->Look();
    // Turns the reward count into an index of the four-entry look tables: 1 reward gives 0, 3 give
    // 2, and 6 are capped to 3. The return above for a count of zero keeps the index from falling
    // below 0. With three rewards, film week uses scale 0.45 and spacing -68.
    const size_t row = static_cast<size_t>(std::min(count, 4) - 1);
    // Steps over id and count pairs; the bound at + 1 leaves out a last id that has no count.
    for (size_t at = 0; at + 1 < _rewards.size(); at += 2) {
        const Ref<GameObject> slot = Instantiate("Other/InfiniteGiftReward", root);
        PropFactory::NewUIPropView(slot, static_cast<PropID>(_rewards[at]), _rewards[at + 1])->SetActive(true);
        slot->SetLocalScale(Vec3(look.RewardScale[row], look.RewardScale[row], 1));
    }
    if (const Ref<HorizontalLayoutGroup> layout = root->Get<HorizontalLayoutGroup>(); layout && count > 1) {
        layout->Spacing = look.RewardSpacing[row];
    }
}

// Derives the button from the record, so a popup opened again in mid-run shows claimed levels as
// claimed. A claimed card returns early, with its button hidden and the lock untouched.
void InfiniteGiftCard::InitButton() {
    const bool isClaimed = Record().IsClaimReward(_level);
    Stagecraft::Show(Node(), "GetIt", isClaimed);
    const Ref<GameObject> button = Child("Btn");
    button->SetActive(!isClaimed);
    button->Get<ZDButton>()->Interactable = !isClaimed;
    if (isClaimed) {
        return;
    }
    button->SetLocalScale(1.f);
    // With the run at level 4, a card of level 4 is unlocked and one of level 5 is locked.
    // InitRewardBg uses the same test, so lock and colour agree.
    _isUnlocked = Record().CurLevel >= _level;
    Stagecraft::Show(Node(), "Btn/Locked", !_isUnlocked);
}

void InfiniteGiftCard::InitRewardBg() const {
    SetRewardable(Record().CurLevel >= _level);
}

void InfiniteGiftCard::SetRewardable(bool isRewardable) const {
    Stagecraft::Show(Node(), "BgGolden", isRewardable);
    Stagecraft::Show(Node(), "BgBlue", !isRewardable);
}

void InfiniteGiftCard::InitUnlocked() {
    _isUnlocked = true;
    Stagecraft::Show(Node(), "Btn/Locked", false);
}

// The unlock effect plays only if the lock was still showing, so a repeated call does not play it
// twice.
void InfiniteGiftCard::SetUnlocked() {
    _isUnlocked = true;
    if (const Ref<GameObject> lock = Find("Btn/Locked"); lock && lock->IsActiveSelf()) {
        lock->SetActive(false);
        RewardsEffect::Instance().SetRoot(EffectMgr::GetTopTransform());
        RewardsEffect::Instance().ShowUnlockEffect(lock->Position());
    }
}

// The view calls this on each card in the window, and only the one at the run's current level
// reacts.
void InfiniteGiftCard::LastSixItemUnlocked() {
    if (_level == Record().CurLevel) {
        PlayBlueToGoldenTransition(kGoldenDelay);
    }
}

// Starts from blue so that the gold has something to cover. The blue is hidden and the card
// unlocked only in the callback, so a tap during the transition is still answered as a tap on a
// locked card.
void InfiniteGiftCard::PlayBlueToGoldenTransition(float delayTime) {
    SetRewardable(false);
    if (const Ref<Image> golden = Find<Image>("BgGolden")) {
        GiftCards::TurnGolden(*this, golden, delayTime, Bind(this, [this] {
            Stagecraft::Show(Node(), "BgBlue", false);
            SetUnlocked();
        }));
    }
}

void InfiniteGiftCard::OnClicked() {
    if (!_view || !_view->ButtonsEnabled()) {
        return;
    }
    // The locked answer comes before the checks for running animations, so the player gets the
    // help text and shake even while the window slides.
    if (!_isUnlocked) {
        FloatHelp();
        if (const Ref<Animation> shake = Find<Animation>("Btn/Locked")) {
            shake->Play("Ani_Pass_PayReward_LockShake");
            SoundManager::PlayEffect(SoundEffect::PassLock);
        }
        return;
    }
    InfiniteGiftData& record = Record();
    // These checks keep a level from being claimed twice: a tap counts only when nothing is being
    // shown or moved, the card has rewards, and its level is the current, unclaimed one.
    if (_view->IsAnimating() || _view->IsButtonClicking || _rewards.empty() || record.CurLevel != _level ||
        record.IsClaimReward(_level)) {
        return;
    }
    if (_isPay) {
        OnBuyClicked();
        return;
    }
    // The record changes before anything is shown. Present posts the update event, whose listener
    // reads the record at once for the red point, and the later slide takes its new level from
    // CurLevel.
    record.ClaimReward(_level, true);
    record.NextLevel();
    Present();
    // The hold ends when the leaving card has faded, when the view decides not to slide, or when
    // the popup is destroyed.
    if (_view->Look().Type == InfiniteGiftType::Donut) {
        _view->HoldTouch();
    }
}

void InfiniteGiftCard::OnBuyClicked() const {
    // The view checks the product before it remembers the press, and buys only while it hears the store.
    _view->Buy(GetProductId());
}

// Shows the claim without touching the record, which the purchase has already moved on by the time
// the view calls this.
void InfiniteGiftCard::ShowBuySuccess() {
    if (!_rewards.empty()) {
        Present();
    }
}

// Shared by free claims and purchases: the rewards fly up, the button gives way to the claimed
// mark, and after kPresentSeconds the view is told to move on. The update event goes out right
// away and does not wait for that delay.
void InfiniteGiftCard::Present() {
    RewardsEffect::Instance().SetRoot(EffectMgr::GetOverAlertTransform());
    RewardsEffect::Instance().PlayPropListFlyUpFade(_rewards, Stagecraft::PositionOf(Find("FlyPropUpRoot")));
    HideButton();
    InfiniteGiftView* view = _view;
    view->IsButtonClicking = true;
    Tween::Sequence(this).AppendInterval(kPresentSeconds).AppendCallback(Bind(this, [this, view] {
        // Cleared before the event runs, because the handler may start a slide, and from then on
        // _isAnimating is what turns taps away.
        view->IsButtonClicking = false;
        OnClickedEvent.Run(_index);
    }));
    ZDEventCenter::Instance().PostEvent(DataConstant::InfiniteGiftUpdate);
}

void InfiniteGiftCard::HideButton() {
    GiftCards::MarkClaimed(*this, Child("Btn"), Child("GetIt"));
}

// Has to run before SetData on a reused card: SetData then puts the background and lock right for
// the new level, while a reset afterwards would wipe that out.
void InfiniteGiftCard::Reset() {
    SetRewardable(false);
    Stagecraft::Show(Node(), "Btn/Locked", true);
    _isUnlocked = false;
}

// ---- The popup

void InfiniteGiftView::StartInit() {
    SellingView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    SetUpCards();
    if (const Ref<ClockController> clock = Find<ClockController>("Container/Time")) {
        clock->OnReload = clock->OnSecTickCallback = Bind(this, &InfiniteGiftView::UpdataTimeTxt);
    }
    // Called once by hand so that the time is right when the popup appears, without waiting for
    // the clock's first tick.
    UpdataTimeTxt();
    ZDEventCenter::Instance().AddListener(DataConstant::Event_BuyInfiniteGiftSuccess,
                                          Bind(this, &InfiniteGiftView::BuySuccessCallBack));
}

void DonutView::StartInit() {
    InfiniteGiftView::StartInit();
    BindButton("Container/Title/Close", Bind(this, &DonutView::OnCloseClicked));
}

// Runs on each tick and reload of the clock. Exactly zero seconds left already counts as over, and
// then the finished text replaces the time and the clock is reset.
void InfiniteGiftView::UpdataTimeTxt() {
    const Ref<GameObject> time = Find("Container/Time");
    if (!time) {
        return;
    }
    OfferCountdown countdown;
    countdown.Bind(InfiniteGiftEnd(), time);
    const int64_t remaining = countdown.Remaining();
    Stagecraft::Write(*time, "Text", TimeUtil::SecStringFormat_Activity(remaining));
    const bool isOver = remaining <= 0;
    Stagecraft::Show(*time, "Text", !isOver);
    Stagecraft::Show(*time, "FinishedTxt", isOver);
    if (isOver) {
        if (const Ref<ClockController> clock = time->Get<ClockController>()) {
            clock->ResetClock();
        }
    }
}

void InfiniteGiftView::HoldTouch() {
    // The flag pairs the calls: repeated holds switch touch off once, and a release without a hold
    // does nothing. Film week depends on the latter, as it never holds touch but runs the same
    // release calls.
    if (!std::exchange(_holdsTouch, true)) {
        EventSystemHelper::SetTouchEnable(false, 1);
    }
}

void InfiniteGiftView::ReleaseTouch() {
    if (std::exchange(_holdsTouch, false)) {
        EventSystemHelper::SetTouchEnable(true, 30);
    }
}

void InfiniteGiftView::OnDestroy() {
    // A popup destroyed in the middle of a claim would otherwise leave touch switched off, since
    // the fade that releases it may never finish.
    ReleaseTouch();
    ZDEventCenter::Instance().RemoveListener(DataConstant::Event_BuyInfiniteGiftSuccess,
                                             Bind(this, &InfiniteGiftView::BuySuccessCallBack));
    SellingView::OnDestroy();
}

void InfiniteGiftView::BuySuccessCallBack(const std::any& productID) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so such an event is ignored, as is an id of zero or less.
    if (const auto* id = std::any_cast<IAPProductID>(&productID); id && ToInt(*id) > 0) {
        ShowBuySuccess(*id);
    }
}

// Collects Window + 1 cards and their places, then fills the first Window of them with levels. A
// missing node or card stops the setup with _activeItems still empty, a case that OnItemClicked
// and OnItem1Disappeared check for.
void InfiniteGiftView::SetUpCards() {
    const InfiniteGiftLook& look = Look();
    const Ref<GameObject> cards = Find("Container/Cards");
    if (!cards) {
        Log::ContentError("{} has no Container/Cards", AABKey);
        return;
    }
    for (int n = 1; n <= look.Window + 1; ++n) {
        const Ref<GameObject> node = cards->Find(std::to_string(n));
        if (!node) {
            Log::ContentError("Container下未找到名为 '{0}' 的节点！请确保节点1-7已存在于Container下。", n);
            return;
        }
        const Ref<InfiniteGiftCard> card = node->Get<InfiniteGiftCard>();
        if (!card) {
            Log::ContentError("节点 '{0}' 上未找到FilmWeekItem组件！", n);
            return;
        }
        card->Init(*this);
        card->OnClickedEvent += Bind(this, &InfiniteGiftView::OnItemClicked);
        _allItems.push_back(card);
        // Recorded before any slide, because these places are the targets of each later move.
        // Entry 0 is the front, and entry Window is the hidden place behind the last visible card.
        _originalPositions.push_back(node->LocalPosition());
    }
    const int top = InfiniteGiftHelper::GetInfiniteGiftMaxLevel(look.Type);
    // Keeps the window inside the chain. With a top level of 20 and a window of 6, a run at 3
    // shows levels 3 to 8, while a run at 18 starts at 15 and shows 15 to 20, the earlier ones as
    // claimed.
    const int first = std::max(1, std::min(Record().CurLevel, top - look.Window + 1));
    for (int index = 0; index < look.Window; ++index) {
        InfiniteGiftCard* card = _allItems[index].Get();
        _activeItems.push_back(card);
        card->SetData(first + index, index + 1);
        card->Node().SetActive(true);
    }
    // _activeItems and _recycleItem are plain pointers; _allItems holds the references to the same
    // cards, so it must keep its entries as long as they are used.
    _recycleItem = _allItems[look.Window].Get();
    _recycleItem->Node().SetActive(false);
}

void InfiniteGiftView::ReinvokeInOnEnable() {
    SellingView::ReinvokeInOnEnable();
    // If a flag stayed set from an interrupted slide or claim, free claims and purchases would be
    // ignored, and film week's close button as well.
    _isAnimating = false;
    IsButtonClicking = false;
}

void InfiniteGiftView::OnShowCompleted() {
    SellingView::OnShowCompleted();
    RequestPricesCompleted();
}

void InfiniteGiftView::RequestPricesCompleted() {
    // Only visible cards need this; the spare asks for its price in SetData when it enters.
    for (InfiniteGiftCard* card : _activeItems) {
        card->UpdatePrice();
    }
}

void FilmWeekView::OnCloseClicked() {
    if (IsAnimating() || IsButtonClicking) {
        return;
    }
    InfiniteGiftView::OnCloseClicked();
}

// Accepts a product of any level of the chain, including a late one; whether a card reacts is
// decided in ShowBuySuccess.
bool InfiniteGiftView::Takes(const IAPTransaction& transaction) const {
    return InfiniteGiftHelper::IsInfiniteGiftIAP(transaction.ProductID);
}

// A bought level stays in the window: the store's thanks with the goods, then the card turns claimed. The popups
// still queued on the home screen are dropped, as they would cover all this; the popup's opener goes on once the
// player closes it.
void InfiniteGiftView::Present(const IAPTransactionPtr& transaction) {
    ControllerManager::ClearMainTaskQueue();
    // Copied because the dismissal handler below runs later and needs only the id, not the
    // transaction.
    const IAPProductID id = transaction->ProductID;
    const auto thanks = AlertManager::Instance().PopView<BuySuccessView>(AlertType::BuySuccessView);
    // Without a thanks popup there is no dismissal to wait for, so the card is shown as claimed at
    // once.
    if (!thanks) {
        ShowBuySuccess(id);
        return;
    }
    thanks->ShowRewards(PropClassify(InfiniteGiftGoods(*transaction)));
    thanks->OnAlertDidDismiss += Bind(this, [this, id](BaseView*) { ShowBuySuccess(id); });
}

void InfiniteGiftView::ShowBuySuccess(IAPProductID productID) {
    // Only the card of the level that was bought: a late purchase paid coins and leaves the cards be.
    for (InfiniteGiftCard* card : _activeItems) {
        // The product alone does not settle it, as the card must also be claimed and sit directly
        // before the current level. After level 7 is bought and the run stands at 8, card 7
        // passes, while a card of level 10 with the same product does not.
        if (card->GetProductId() == productID && Record().IsClaimReward(card->Level()) &&
            card->Level() == Record().CurLevel - 1) {
            card->ShowBuySuccess();
            return;
        }
    }
}

void InfiniteGiftView::OnItemClicked(int /*index*/) {
    const int top = InfiniteGiftHelper::GetInfiniteGiftMaxLevel(Look().Type);
    // Once the last level is in the window nothing can come in behind it, so the cards stay put.
    // With a top of 20 and levels 15 to 20 showing, claiming 15 leaves it as claimed and turns 16
    // golden.
    if (!_activeItems.empty() && _activeItems.back()->Level() >= top) {
        ReleaseTouch();
        ShowUnlockItem();
        return;
    }
    OnItem1Disappeared();
}

void InfiniteGiftView::ShowUnlockItem() {
    for (InfiniteGiftCard* card : _activeItems) {
        card->LastSixItemUnlocked();
    }
}

void InfiniteGiftView::OnItem1Disappeared() {
    if (_activeItems.empty()) {
        Log::Warning("活跃列表为空，无法移除节点1");
        // Both refusals release touch, because no fade will run to do it and a donut claim may be
        // holding it.
        ReleaseTouch();
        return;
    }
    if (_isAnimating) {
        Log::Info("正在播放动画中，请等待完成");
        ReleaseTouch();
        return;
    }
    PlayDisappearAndMoveAnimation();
}

// Slides the window one place. _isAnimating stays set until UpdateDataStructure, so _activeItems
// keeps its old order while the tweens run.
void InfiniteGiftView::PlayDisappearAndMoveAnimation() {
    const InfiniteGiftLook& look = Look();
    _isAnimating = true;
    const Ref<GameObject> leaving = &_activeItems.front()->Node();
    Tween::Scale(leaving, 0.f, look.DisappearAnimationDuration).Ease(look.DisappearEase);
    // The touch comes back as the card has gone and the others climb.
    Tween::Fade(leaving->GetOrAdd<CanvasGroup>(), 0.f, look.DisappearAnimationDuration)
        .OnComplete(Bind(this, [this, leaving] {
            leaving->SetActive(false);
            ReleaseTouch();
        }));
    // Each card takes the place before its own, one interval after the one in front of it.
    float start = look.MoveStartDelay;
    // Film week starts its five remaining cards at 0.1, 0.2, 0.3, 0.4 and 0.5 seconds, which
    // leaves 0.6 for the spare. The donut's interval is 0, so its cards all start at 0.5.
    for (size_t index = 1; index < _activeItems.size(); ++index) {
        InfiniteGiftCard* card = _activeItems[index];
        Tween::LocalMove(card, _originalPositions[index - 1], look.MoveAnimationDuration)
            .Ease(look.MoveEase)
            .Delay(start);
        // The second card holds the level that is now current. It begins to turn golden at 0.3
        // seconds in film week and at 0.7 in the donut, while it is still moving.
        if (index == 1) {
            card->PlayBlueToGoldenTransition(start + kGoldenDelay);
        }
        start += look.MoveInterval;
    }
    // The waiting card comes in at the back with the next level.
    InfiniteGiftCard& spare = *_recycleItem;
    spare.Reset();
    // CurLevel has already moved on, so the new front card is at CurLevel. If the run went from 3
    // to 4 with a window of 6, the cards left are 4 to 8 and the spare gets 4 + 6 - 1 = 9.
    spare.SetData(Record().CurLevel + look.Window - 1, look.Window);
    const Ref<GameObject> node = &spare.Node();
    node->SetLocalPosition(_originalPositions[look.Window]);
    node->SetLocalScale(0.f);
    node->SetActive(true);
    Stagecraft::SetOpacity(*node, 0);
    Tween::LocalMove(node, _originalPositions[look.Window - 1], look.MoveAnimationDuration)
        .Ease(look.MoveEase)
        .Delay(start);
    // The fade and growth take 0.6 and 0.8 of the move time, so the card is fully visible before
    // it stops: 0.36 and 0.48 of 0.6 seconds in film week.
    Tween::Fade(node->Get<CanvasGroup>(), 1.f, 0.6f * look.MoveAnimationDuration).Delay(start);
    Tween::Scale(node, 1.f, 0.8f * look.MoveAnimationDuration).Ease(Ease::OutBack).Delay(start);
    // Waits for the longer of the two parts: max(0.3, 0.6 + 0.6) = 1.2 seconds in film week and
    // max(0.5, 0.5 + 0.5) = 1 second in the donut.
    const float total = std::max(look.DisappearAnimationDuration, start + look.MoveAnimationDuration);
    Tween::Sequence(this).AppendInterval(total).AppendCallback(Bind(this, [this] { UpdateDataStructure(); }));
}

// Rotates the cards once the slide is over: the front card becomes the spare and the old spare
// joins the back. The old spare must be appended before _recycleItem is overwritten, or it would
// be lost from both.
void InfiniteGiftView::UpdateDataStructure() {
    InfiniteGiftCard* leaving = _activeItems.front();
    _activeItems.erase(_activeItems.begin());
    _activeItems.push_back(_recycleItem);
    // Each card has moved up one place, so the places, counted from 1, are handed out again.
    for (size_t index = 0; index < _activeItems.size(); ++index) {
        _activeItems[index]->SplashIndex(static_cast<int>(index) + 1);
    }
    _recycleItem->Node().SetAsLastSibling();
    _recycleItem = leaving;
    // The leaving card was shrunk and faded to nothing. Its node is inactive by now, so restoring
    // its size, place and opacity does not show, and it is ready for the next slide.
    leaving->Node().SetLocalScale(1.f);
    leaving->Node().SetLocalPosition(_originalPositions[Look().Window]);
    Stagecraft::SetOpacity(leaving->Node(), 1);
    _isAnimating = false;
}

void InfiniteGiftView::Reset() {
    for (const Ref<InfiniteGiftCard>& card : _allItems) {
        // Tweens are ended before the places are set, since one still running would write over
        // them.
        Tween::KillOf(card, true);
    }
    for (size_t index = 0; index < _allItems.size(); ++index) {
        GameObject& node = _allItems[index]->Node();
        node.SetLocalPosition(_originalPositions[index]);
        node.SetLocalScale(1.f);
        Stagecraft::SetOpacity(node, 1);
        node.SetActive(static_cast<int>(index) < Look().Window);
    }
    _isAnimating = false;
}

// ---- The home button

void InfiniteGiftButton::OnStarted() {
    // Drawn once at the start, because the event only reports later changes.
    SplashRedPoint();
    ZDEventCenter::Instance().AddListener(DataConstant::InfiniteGiftUpdate,
                                          Bind(this, &InfiniteGiftButton::SplashRedPoint));
}

void InfiniteGiftButton::OnDestroy() {
    ZDEventCenter::Instance().RemoveListener(DataConstant::InfiniteGiftUpdate,
                                             Bind(this, &InfiniteGiftButton::SplashRedPoint));
    OfferButton::OnDestroy();
}

// Reads the whole answer from the record each time, so the event needs no data and repeated calls
// do no harm.
void InfiniteGiftButton::SplashRedPoint() const {
    Stagecraft::Show(Node(), "GameObject/RedPoint", InfiniteGiftData::Current().HasRewardToClaim());
}

}  // namespace Game
