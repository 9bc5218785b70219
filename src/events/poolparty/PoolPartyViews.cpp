/*
 * Draws the ladder, runs its video and purchase buttons, and keeps the home icon's countdown and
 * badge. A watched video arrives in ClaimVideoAdReward, which pays the rung at once; AfterPayment
 * then presents it with a short pause, the flying rewards and the climb to the next rung. Cells
 * and steps keep no payment state of their own but read the current party whenever they are
 * redrawn, so the party has to change before they do. StartInit fills the lists of cells and steps
 * that the later methods index by rung.
 */
#include "events/poolparty/PoolPartyViews.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/SecClock.h"
#include "app/time/TimeUtil.h"
#include "app/util/CommonUtil.h"
#include "app/views/EventSystemHelper.h"
#include "app/widgets/ClockController.h"
#include "assets/Device.h"
#include "assets/ResManager.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/purchases/IAPManager.h"
#include "economy/shop/BuyFlows.h"
#include "economy/wallet/PlayData.h"
#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/poolparty/PoolPartyData.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "home/hotbuttons/FlowLight.h"
#include "home/scene/Popups.h"
#include "home/screen/HomeView.h"
#include "home/tasks/ControllerManager.h"
#include "match3/model/board/GameData.h"
#include "merge/info/ItemInfo.h"
#include "services/ads/AdManager.h"
#include "services/analytics/TAManager.h"

namespace Game {

namespace {

PoolPartyData& Party() {
    return PoolPartyData::Current();
}

constexpr std::string_view kRoot = "Container/PoolPartyScroll/Viewport/Content/PoolRoot";
constexpr Color kStepOff = Color::Hex(0x50C8EE);
constexpr Color kStepOn = Color::Hex(0x00FFEA);
constexpr float kPayPause = 0.5f;
constexpr float kGlideSeconds = 0.3f;

std::string BackgroundKey(std::string_view name) {
    return fmt::format("PoolParty/{}.bytes", name);
}

/// The first pair of a rung's reward.
std::pair<PropID, int> FirstPair(int level) {
    const std::vector<int> rewards = PoolPartyHelper::GetPoolReward(level);
    // Without a whole pair the answer is None, on which InitReward leaves the cell's icon and
    // number alone. Further pairs of a rung are paid but not drawn on its cell.
    if (rewards.size() < 2) {
        return {PropID::None, 0};
    }
    return {static_cast<PropID>(rewards[0]), rewards[1]};
}

}  // namespace

// ---- A rung ----

void PoolItem::InitPoolItem(int poolLv) {
    // The rung is stored first because the calls below read it. The flag is set last, so that an
    // OnEnable that comes earlier plays no clip for a cell without a rung.
    _poolLv = poolLv;
    InitPoolItemType();
    InitPoolItemButton();
    _isInit = true;
}

void PoolItem::InitPoolItemType() {
    InitItemType();
    InitReward();
}

PoolItem::Look PoolItem::LookNow() const {
    const PoolPartyData& party = Party();
    // The paid list is needed for rung 20: the level stays at 20 once it is paid, so the level
    // alone would show it as current. At level 5 with four rungs paid, rung 4 is received, 5 is
    // current and 6 is waiting.
    if (_poolLv < party.Level || party.IsGetThisLevelReward(_poolLv)) {
        return Look::Received;
    }
    return _poolLv == party.Level ? Look::Current : Look::Waiting;
}

void PoolItem::InitItemType() {
    // Rungs start at 1, so a cell at 0 has no place on the ladder yet.
    if (_poolLv == 0) {
        return;
    }
    const Look look = LookNow();
    const bool current = look == Look::Current;
    Stagecraft::Show(Node(), "Bg/Received", look == Look::Received);
    Stagecraft::Show(Node(), "VFX_PoolItem_01", current);
    Stagecraft::Show(Node(), "VFX_PoolItem_02", !current);
    Stagecraft::Show(Node(), "Bg/ring_01", current);
    const std::string sprite =
        BackgroundKey(current ? PoolPartyHelper::PoolPartyCurrentBg : PoolPartyHelper::PoolPartyNormalBg);
    // The first call makes the image; later ones touch it only when the name differs, as when a
    // rung becomes current or stops being so. Waiting and received rungs share one sprite.
    if (_bgDynamicImage.SpriteName().empty()) {
        _bgDynamicImage = DynamicImageSprite(sprite, DynamicAtlasType::View, Child<Image>("Bg"));
    } else if (sprite != _bgDynamicImage.SpriteName()) {
        _bgDynamicImage.UpdateSprite(sprite);
    }
    if (const Ref<Animation> animation = Get<Animation>()) {
        animation->Play(current ? "ani_PoolItem_01" : "ani_PoolItem_02");
    }
}

void PoolItem::InitReward() {
    const auto [prop, count] = FirstPair(_poolLv);
    if (prop == PropID::None) {
        return;
    }
    if (const Ref<Image> icon = Child<Image>("Bg/RewardRoot/Icon")) {
        icon->SetSprite(PropFactory::GetPropInfo(prop).Sprite);
    }
    const PropType type = PropFactory::GetPropInfo(prop).Type;
    std::string number = std::to_string(count);
    // A count of 3 reads "x3" for a Chess prop and "3" for an ordinary one; the two infinite types
    // are formatted by NumToString.
    if (type == PropType::Chess) {
        number = fmt::format("x{}", count);
    } else if (type == PropType::Infinitelife || type == PropType::InfiniteProp) {
        number = StringUtil::NumToString(count);
    }
    Stagecraft::Write(Node(), "Bg/RewardRoot/Num", number);
}

void PoolItem::InitPoolItemButton() {
    const auto [prop, count] = FirstPair(_poolLv);
    // A cell whose first prop has no chess id gets no handler, since OnClick would have no item to
    // describe.
    if (PropFactory::GetChessIdByPropId(prop) <= 0) {
        return;
    }
    if (const Ref<ZDButton> button = Child<ZDButton>("Bg")) {
        // Cleared first, so that setting up the same cell again does not open the item's popup
        // twice for one click.
        button->OnClickedEvent.Clear();
        button->OnClickedEvent += Bind(this, &PoolItem::OnClick);
    }
}

void PoolItem::OnClick() const {
    // Rungs below the party's level no longer answer; the one at the level and those ahead do.
    if (_poolLv < Party().Level) {
        return;
    }
    ItemInfo::OpenPrize(PropFactory::GetChessIdByPropId(FirstPair(_poolLv).first));
}

void PoolItem::OnEnable() {
    _bgDynamicImage.SetSprite();
    // UpdateVisibleItems switches cells off and on while the ladder scrolls, so a cell that
    // returns has to start the clip that fits its look at that moment.
    if (_isInit && _poolLv > 0) {
        if (const Ref<Animation> animation = Get<Animation>()) {
            animation->Play(LookNow() == Look::Current ? "ani_PoolItem_01" : "ani_PoolItem_02");
        }
    }
}

void PoolItem::OnDisable() {
    _delayPlayAni.Stop();
}

// ---- A step ----

void PoolStepItem::InitStepItemData(int id) {
    stepId = id;
    InitStepItem();
}

void PoolStepItem::InitStepItem() {
    // Step n lies between rungs n and n + 1 and is lit once the level has passed n: at level 5,
    // steps 1 to 4 are on.
    const Color color = stepId < Party().Level ? kStepOn : kStepOff;
    for (const Ref<GameObject>& child : Node().Children()) {
        if (const Ref<Image> image = child->Get<Image>()) {
            image->SetColor(color);
        }
    }
}

float PoolStepItem::ShowStepUp() {
    std::vector<Ref<Image>> images;
    for (const Ref<GameObject>& child : Node().Children()) {
        if (const Ref<Image> image = child->Get<Image>()) {
            images.push_back(image);
        }
    }
    // One StepSeconds more than the lighting itself: four images give 5 * StepSeconds. The spare
    // time takes up the part of a frame by which each image can overrun. The size is read here
    // because the list is moved away on the next line.
    const float seconds = static_cast<float>(images.size() + 1) * StepSeconds;
    StartRoutine(LightUp(std::move(images)));
    return seconds;
}

Routine PoolStepItem::LightUp(std::vector<Ref<Image>> images) {
    for (const Ref<Image>& image : images) {
        // The count starts again for each image, so they light one after another and not together.
        for (float elapsed = 0; elapsed < StepSeconds; elapsed += Engine::Time::Delta()) {
            image->SetColor(Lerp(kStepOff, kStepOn, elapsed / StepSeconds));
            co_await NextFrame();
        }
        // The last blend of the loop falls short of the full colour, because it was made with
        // elapsed still below StepSeconds.
        image->SetColor(kStepOn);
    }
}

// ---- The watch button ----

void PoolPartyAdsButton::UpdateCDTime() {
    const int remaining = GetRemainTime();
    Log::Info("PoolPartyAdsButton UpdateCDTime remainTime:{}", remaining);
    CountedAdsButton::UpdateCDTime();
    // The base class updates first, so that the reset, made once less than 1 remains, comes after
    // its changes.
    if (remaining < 1) {
        OnResetStatus();
    }
}

// ---- The ladder ----

int PoolPartyView::PriceFontSize(size_t characters) {
    constexpr size_t kLong = 12;
    constexpr size_t kShort = 10;
    // The longer the price, the smaller the type: 13 or more characters get 25, exactly 12 get 36,
    // 10 or 11 get 50 and fewer get 70, so "$4.99" is drawn at 70.
    if (characters > kLong) {
        return 25;
    }
    if (characters == kLong) {
        return 36;
    }
    return characters < kShort ? 70 : 50;
}

std::string PoolPartyView::TrimPrice(std::string price) {
    for (const std::string_view cents : {".00", ",00"}) {
        // Cuts only at the very end: "$5.00" becomes "$5", while "$1,000" stays whole, as its
        // ",00" is followed by another digit. A price with its currency sign after the cents is
        // also left alone.
        if (const size_t at = price.find(cents); at != std::string::npos && at + cents.size() == price.size()) {
            price.resize(at);
            break;
        }
    }
    return price;
}

void PoolPartyView::StartInit() {
    SellingView::StartInit();
    _scroll = Child<ScrollRect>("Container/PoolPartyScroll");
    for (int index = 0; index < PoolPartyHelper::PoolPartyMaxLv; ++index) {
        // The scene numbers its cells from 0 and the ladder from 1, so "PoolItem (0)" is rung 1.
        // Later methods expect rung n at index n - 1, which holds as long as no cell is missing
        // from the scene.
        if (const Ref<PoolItem> item = Child<PoolItem>(fmt::format("{}/PoolItem ({})", kRoot, index))) {
            item->InitPoolItem(index + 1);
            _poolItemList.push_back(item);
        }
    }
    // Twenty rungs have nineteen steps between them, and step n sits at index n - 1.
    for (int step = 1; step < PoolPartyHelper::PoolPartyMaxLv; ++step) {
        if (const Ref<PoolStepItem> item = Child<PoolStepItem>(fmt::format("{}/Step{}", kRoot, step))) {
            item->InitStepItemData(step);
            _poolStepItemList.push_back(item);
        }
    }
    _clockController = Child<ClockController>("Container/Time");
    if (_clockController) {
        _clockController->OnReload = _clockController->OnSecTickCallback = Bind(this, &PoolPartyView::UpdateTime);
    }
    // Fills the countdown at once, without waiting for the clock's first tick.
    UpdateTime();
    _watchButton = Child<PoolPartyAdsButton>("Container/WatchAD");
    if (_watchButton) {
        _watchButton->WatchEvent.Add(Bind(this, &PoolPartyView::VideoButtonAction));
    }
    if (_scroll) {
        _scroll->OnValueChanged.Add(Bind(this, [this](Vec2) {
            if (_isDynamicDisplayEnabled) {
                UpdateVisibleItems();
            }
        }));
    }
    BindButton("Container/TitleRoot/Bg/Close", Bind(this, &PoolPartyView::OnCloseClicked));
    BindButton("Container/BuyBtn", Bind(this, &PoolPartyView::OnBuyClicked));
    if (Device::IsLowMem2500()) {
        Stagecraft::Show(Node(), "Container/BG/water_wave", false);
    }
    UpdatePrices();
    _popupStyle = PopupStyle::Bounce;
}

void PoolPartyView::UpdateTime() {
    const int64_t remaining = Party().GetShownLeft();
    // A remainder of 0 still counts as running; only below 0 does the finished text replace the
    // countdown.
    if (remaining < 0) {
        Stagecraft::Show(Node(), "Container/Time/Text", false);
        Stagecraft::Show(Node(), "Container/Time/FinishedTxt", true);
        if (_clockController) {
            _clockController->ResetClock();
        }
    }
    Stagecraft::Write(Node(), "Container/Time/Text", TimeUtil::SecStringFormat_Activity(remaining));
}

void PoolPartyView::UpdatePrices() {
    const Ref<GameObject> container = Child("Container");
    const IAPProductPtr product = IAPManager::Instance().GetProduct(GetPoolPartyProductId());
    // The two prices are filled independently: when the party's own product is not found, the
    // comparison price below is still written.
    if (!product || !container) {
        Log::Info("null!!!");
    } else {
        const std::string price = TrimPrice(product->Price());
        Stagecraft::Write(*container, "BuyBtn/Text", price);
        Stagecraft::SetFontSize(*container, "BuyBtn/Text", PriceFontSize(price.size()));
    }
    // The second price on the button belongs to another product. It is written untrimmed and keeps
    // the font size that the scene gives it.
    const IAPProductPtr compare = IAPManager::Instance().GetProduct(IAPProductID::PiggyBank_2);
    if (!compare || !container) {
        Log::Info("null!!!");
        return;
    }
    Stagecraft::Write(*container, "BuyBtn/ShowPrice", compare->Price());
}

void PoolPartyView::ShowButtons() {
    // Nothing is sold once nothing is left to pay.
    const bool open = !Party().IsGetAllRewards();
    Stagecraft::Show(Node(), "Container/WatchAD", open);
    Stagecraft::Show(Node(), "Container/BuyBtn", open);
}

void PoolPartyView::PlayPopupAnimation() {
    SellingView::PlayPopupAnimation();
    if (const Ref<Animation> animation = Get<Animation>()) {
        animation->Play("ani_PoolPartyView_01");
    }
}

void PoolPartyView::ReinvokeInOnEnable() {
    SellingView::ReinvokeInOnEnable();
    // The party may have moved on while the view was hidden, so every cell and step is drawn again
    // from its record. The click handlers from StartInit stay in place.
    for (const Ref<PoolItem>& item : _poolItemList) {
        item->InitPoolItemType();
    }
    for (const Ref<PoolStepItem>& step : _poolStepItemList) {
        step->InitStepItem();
    }
    // The level is 0 until a first party has opened, and then there is no rung to scroll to.
    if (Party().Level > 0) {
        JumpTo(Party().Level);
    }
    ShowButtons();
    // AfterPayment may have left this set if the view was hidden before its rewards had landed.
    _isFlyProp = false;
}

void PoolPartyView::OnShowCompleted() {
    SellingView::OnShowCompleted();
    // Asked again because a product that StartInit did not find may have been loaded by now.
    UpdatePrices();
}

void PoolPartyView::Present(const IAPTransactionPtr& transaction) {
    // The rest of the ladder is what the player came for: the popups still queued on the home screen would cover it.
    ControllerManager::ClearMainTaskQueue();
    Log::Info("BuyPassView: PurchaseCompleted: transaction");
    // The ladder goes at once, before the purchase is shown.
    _popupStyle = PopupStyle::None;
    SellingView::Present(transaction);
}

void PoolPartyView::OnDismissCompleted() {
    SellingView::OnDismissCompleted();
    // A climb cut short here could leave a step half lit and the next cell still waiting, so it is
    // stopped and its end state drawn directly.
    if (_delayShowStepNextPoolItemCoroutine) {
        _delayShowStepNextPoolItemCoroutine.Stop();
        FinishClimb();
    }
}

bool PoolPartyView::Takes(const IAPTransaction& transaction) const {
    return transaction.ProductID == GetPoolPartyProductId();
}

void PoolPartyView::OnBuyClicked() {
    if (!IAPManager::Instance().GetProduct(GetPoolPartyProductId())) {
        Log::Error("NoFind product OnBuyPoolPartyClick");
        return;
    }
    // With every rung paid there is nothing left to grant, so no purchase is started.
    if (Party().GetRemainRewards().empty()) {
        return;
    }
    Buy(GetPoolPartyProductId());
}

void PoolPartyView::VideoButtonAction() {
    if (!IsButtonEnable()) {
        return;
    }
    ControllerManager::ClearMainTaskQueue();
    if (ShowVideoAd({VideoAdType::PoolParty})) {
        // Set only when ShowVideoAd reports success, and saved together with the user record right
        // away.
        DataManager::CurrentUser().GetPlayData().SetIsAdsPlaying(true);
        DataManager::SaveUserData();
    }
}

bool PoolPartyView::ClaimVideoAdReward(VideoAdUserData userObject) {
    // A video watched for another placement must not pay a rung of this ladder.
    if (userObject.AdScene != VideoAdType::PoolParty) {
        Log::Warning("PoolPartyView ClaimVideoAdReward err adUserData");
        return false;
    }
    VideoAdData& placement = AdData::Current().PoolPartyAdData;
    placement.DidWatchCompleted();
    UpdateVideoButton(false);
    TAManager::VideoAdCompleted(TAEventVideoAd(TAVideoAdScene::PoolParty, placement.WatchedCount()));
    // PayLevel moves the level on, so the rung being paid is noted first: after rung 5 is paid the
    // party already reads 6, and the routine below still needs the 5.
    const int poolLevel = Party().Level;
    std::vector<int> rewards = PoolPartyHelper::PayLevel();
    // Called after the payment, so that both buttons go as soon as rung 20 is paid and not only
    // after the animation.
    ShowButtons();
    // The payment is already made; the routine presents it, so leaving the view while it runs
    // takes no reward away.
    StartRoutine(AfterPayment(poolLevel, std::move(rewards)));
    return SellingView::ClaimVideoAdReward(userObject);
}

Routine PoolPartyView::AfterPayment(int poolLevel, std::vector<int> rewards) {
    const bool all = Party().IsGetAllRewards();
    // Given back too when the view goes before the pause is over, which stops this routine where it waits.
    TouchHold hold = TouchHold::Take();
    co_await Seconds(kPayPause);
    hold.Release();
    _isFlyProp = !all;
    // Rung n is at index n - 1; the check keeps a level of 0, or one beyond the cells found, from
    // reaching outside the list.
    if (poolLevel >= 1 && poolLevel <= std::ssize(_poolItemList)) {
        _poolItemList[poolLevel - 1]->InitPoolItemType();
    }
    RewardsEffect& layer = RewardsEffect::Instance();
    layer.SetRoot(EffectMgr::GetTopTransform());
    // The effect layer is shared with the home screen, so the landing handlers set before are
    // taken out while the ladder's rewards fly. The callback below has the home view set its own
    // again.
    layer.ClearGetPropFlyTF();
    layer.AddGetPropFlyTF(Bind(&layer, &RewardsEffect::RewardEffectGetPropFlyTF));
    layer.NoResetRoot();
    layer.PlayPoolPartyRewards(rewards, Bind(this, [this, poolLevel, all] {
                                   // After rung 20 this asks for rung 21, which
                                   // ShowStepNextPoolItem ignores.
                                   ShowStepNextPoolItem(poolLevel + 1);
                                   if (const Ref<HomeView> home = HomeView::Instance()) {
                                       home->ResetRewardEffectGetPropFlyTF();
                                   }
                                   if (!all) {
                                       _isFlyProp = false;
                                   }
                               }));
    // The last rung ends the party. It is closed and saved before the event, so that listeners
    // find it closed already. The routine does not wait for the landing callback before it closes
    // the view.
    if (all) {
        Party().ClosePoolParty();
        DataManager::SaveUserData();
        ZDEventCenter::Instance().PostEvent(DataConstant::PoolPartyFinish);
        OnCloseClicked();
    }
}

void PoolPartyView::UpdateVideoButton(bool autoCacheVideo) {
    SellingView::UpdateVideoButton(autoCacheVideo);
    if (_watchButton) {
        _watchButton->OnResetStatus();
    }
}

void PoolPartyView::ShowStepNextPoolItem(int level) {
    if (level > PoolPartyHelper::PoolPartyMaxLv) {
        return;
    }
    // An earlier climb is stopped first, or two of them could light steps and move the ladder at
    // the same time.
    _delayShowStepNextPoolItemCoroutine.Stop();
    _delayShowStepNextPoolItemCoroutine = StartRoutine(Climb(level));
}

Routine PoolPartyView::Climb(int level) {
    const int cell = level - 1;
    const int step = level - 2;
    // To reach rung 5, the step at index 3 lights and then the cell at index 4 is redrawn. Rung 1
    // has no step before it, gives index -1 and ends here.
    if (cell < 0 || cell >= std::ssize(_poolItemList) || step < 0 || step >= std::ssize(_poolStepItemList)) {
        co_return;
    }
    // ShowStepUp starts the lighting and answers how long to wait, so the next cell turns current
    // only after its step is lit.
    co_await Seconds(_poolStepItemList[step]->ShowStepUp());
    _poolItemList[cell]->InitPoolItemType();
    GlideTo(level, kGlideSeconds);
}

void PoolPartyView::FinishClimb() {
    const int level = Party().Level;
    // Uses the same indices as Climb but takes the level from the party, so the result is right
    // wherever the climb stopped. InitStepItem sets the colour without a fade.
    if (level >= 2 && level - 2 < std::ssize(_poolStepItemList)) {
        _poolStepItemList[level - 2]->InitStepItem();
    }
    if (level >= 1 && level <= std::ssize(_poolItemList)) {
        _poolItemList[level - 1]->InitPoolItemType();
    }
}

float PoolPartyView::TargetOf(int level) const {
    // The answer 0 is the top of the ladder, which is also where a level without a cell leads.
    if (!_scroll || !_scroll->Content || level < 1 || level > std::ssize(_poolItemList)) {
        return 0;
    }
    const RectTransform& content = *_scroll->Content;
    const RectTransform* cell = _poolItemList[level - 1]->Node().GetRectTransform();
    if (!cell) {
        return 0;
    }
    // Measured in the content's own space, so the result does not depend on how far the ladder is
    // scrolled at the moment.
    const float centre = content.Node().ToLocal(cell->WorldRect().Center()).y;
    // The content hangs from its top: its own top is at 0, and a rung below it is negative.
    const float top = content.LocalRect().max.y;
    const float viewport = _scroll->ViewRect().Height();
    // Content shorter than the viewport would make this negative, and clamp needs an upper bound
    // that is not below the lower one.
    const float most = std::max(0.f, content.Height() - viewport);
    // Puts the rung in the middle of the viewport where the ends allow it. With a viewport of 800
    // and content of 3000, a rung 1000 below the top gives 600; one 200 below gives -200, held at
    // 0; one 2900 below gives 2500, held at 2200.
    return std::clamp(-(centre - top) - viewport / 2, 0.f, most);
}

void PoolPartyView::JumpTo(int level) {
    // A glide still running would overwrite the new position in its next frame.
    _scrollCoroutine.Kill();
    if (_scroll && _scroll->Content) {
        _scroll->Content->SetAnchoredPosition({_scroll->Content->AnchoredPosition().x, TargetOf(level)});
        UpdateVisibleItems();
    }
}

void PoolPartyView::GlideTo(int level, float seconds) {
    _scrollCoroutine.Kill();
    if (!_scroll || !_scroll->Content) {
        return;
    }
    const float from = _scroll->Content->AnchoredPosition().y;
    // The target is worked out once, before the content starts to move.
    const float to = TargetOf(level);
    // An even glide: the ladder moves as far in each frame of it.
    _scrollCoroutine = Tween::Value(this, from, to, seconds, [this](float y) {
                           _scroll->Content->SetAnchoredPosition({_scroll->Content->AnchoredPosition().x, y});
                           if (_isDynamicDisplayEnabled) {
                               UpdateVisibleItems();
                           }
                       }).Ease(Ease::Linear);
}

void PoolPartyView::UpdateVisibleItems() {
    if (!_scroll || !_scroll->Content) {
        return;
    }
    const Rect viewport = _scroll->ViewRect().WorldRect();
    for (const Ref<PoolItem>& item : _poolItemList) {
        const RectTransform* rect = item->Node().GetRectTransform();
        if (!rect) {
            continue;
        }
        const Rect cell = rect->WorldRect();
        // Both rectangles are in world space, and the viewport is widened at both ends by the
        // offset. With a viewport from 0 to 800 and an offset of 100, a cell from -150 to -50
        // stays on, while one from -250 to -150 is switched off.
        const bool near = cell.max.y >= viewport.min.y - _viewportExtendOffset &&
                          cell.min.y <= viewport.max.y + _viewportExtendOffset;
        item->Node().SetActive(near);
    }
}

// ---- The home button ----

void PoolPartyButton::Start() {
    // Fills the countdown and the badge at once, ahead of the first tick or event.
    UpdateTime();
    UpdateRewardTip();
}

void PoolPartyButton::OnEnable() {
    // The flag tells whether the button is on the second clock, so that it is not added twice.
    // UpdateTime and OnDisable clear it when they take the button off.
    if (!_isAddListener) {
        SecClock::AddListener(Bind(this, &PoolPartyButton::UpdateTime));
        _isAddListener = true;
    }
    if (const Ref<GameObject> icon = Child("Icon")) {
        // Puts the icon back to full size in case an animation was cut short while it was scaled.
        icon->SetLocalScale(Vec3(1, 1, 1));
    }
    // The old routine is stopped first, so that two idle loops do not run on one button.
    _poolPortyPartyAniIE.Stop();
    _poolPortyPartyAniIE = StartRoutine(Idle());
    ZDEventCenter& events = ZDEventCenter::Instance();
    // The badge depends on the rungs left and on a cached video, so two events refresh it.
    // PayLevel posts the first after it pays a rung.
    events.AddListener(DataConstant::PoolPartyButtonSplash, Bind(this, &PoolPartyButton::UpdateRewardTip));
    events.AddListener(DataConstant::UpdateAdsBtnState, Bind(this, &PoolPartyButton::UpdateRewardTip));
}

void PoolPartyButton::OnDisable() {
    // Undoes what OnEnable added, so that a hidden button is not called and the next OnEnable does
    // not double its listeners.
    SecClock::RemoveListener(Bind(this, &PoolPartyButton::UpdateTime));
    _isAddListener = false;
    StopIconAni();
    _flowLight.Kill();
    ZDEventCenter& events = ZDEventCenter::Instance();
    events.RemoveListener(DataConstant::PoolPartyButtonSplash, Bind(this, &PoolPartyButton::UpdateRewardTip));
    events.RemoveListener(DataConstant::UpdateAdsBtnState, Bind(this, &PoolPartyButton::UpdateRewardTip));
}

void PoolPartyButton::UpdateTime() {
    const int64_t remaining = Party().GetShownLeft();
    if (remaining >= 0) {
        Stagecraft::Write(Node(), "ShowTime/Time", TimeUtil::SecStringFormat_Activity(remaining));
        return;
    }
    Stagecraft::Show(Node(), "ShowFinish", true);
    Stagecraft::Show(Node(), "ShowTime", false);
    // Nothing is left to count once the finished sign shows, so the button leaves the clock; a
    // later OnEnable joins it again.
    SecClock::RemoveListener(Bind(this, &PoolPartyButton::UpdateTime));
    _isAddListener = false;
}

void PoolPartyButton::UpdateRewardTip() {
    const Ref<GameObject> tip = Child("RewardTip");
    const Ref<Text> number = tip ? tip->Child<Text>("RedPoint/Num") : Ref<Text>();
    // The number is also empty when the tip itself is missing, so this one check covers both
    // before the tip is used below.
    if (!number) {
        return;
    }
    const int left = Party().GetRemainLevel();
    // The badge stands for rewards that a video can earn now, so it hides without a rung left or
    // without a cached video.
    if (left < 1 || !AdManager::Instance().IsVideoCached(true)) {
        tip->SetActive(false);
        return;
    }
    tip->SetActive(true);
    number->SetText(std::to_string(left));
    constexpr int kTwoDigits = 33;
    constexpr int kOneDigit = 44;
    // Two digits need the smaller type, so the size changes when the count falls from 10 to 9;
    // otherwise it is left untouched.
    if (const int size = left > 9 ? kTwoDigits : kOneDigit; number->FontSize() != size) {
        number->SetFontSize(size);
    }
}

Routine PoolPartyButton::Idle() {
    constexpr float kFewest = 3;
    constexpr float kMost = 10;
    constexpr float kFlowSeconds = 1.5f;
    while (true) {
        // With the one second that the clip gets before the light sweeps, a round lasts from 4 to
        // 11 seconds.
        co_await Seconds(Random::Decor().Range(kFewest, kMost));
        Stagecraft::PlayClip(Node(), ".", "Ani_UI_IconBtnIdle");
        co_await Seconds(1);
        if (const Ref<Image> icon = Child<Image>("Icon")) {
            _flowLight.Kill();
            _flowLight = SweepLight(icon, -1, kFlowSeconds);
        }
    }
}

// ---- Opening ----

Ref<PoolPartyView> PopPoolPartyView(const Action<>& closed) {
    Log::Info("poolPartybutton OnClick");
    const Ref<PoolPartyView> view = PopThen<PoolPartyView>(AlertType::PoolPartyView, closed);
    // Without a view there is nothing to set up, and the empty reference tells the caller so.
    if (!view) {
        return view;
    }
    view->Init(TAPayScene::PoolParty, *GameData::ForCurrentLevel());
    // The handler holds its own copy of the closing action, because the purchase completes after
    // this function has returned, when the caller's reference may be gone.
    view->OnPurchaseCompleted += SelfContained(
        [closed](const IAPTransactionPtr& transaction) { BuyFlows::PurchaseCompleted(transaction, closed); });
    return view;
}

}  // namespace Game
