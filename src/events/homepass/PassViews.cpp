/*
 * Runs the popups around the season pass: the start and end of a season, the help, the two offers
 * that sell the paid track, the bank's payout and the show of level 0's paid rewards. They read
 * the season from PassData::Current() when they need it, and no code here adds to the bag. A sale
 * goes out through Buy and comes back through Present. The two reward shows hold a callback with
 * which their caller goes on: it travels with the flight of coins or props if there is one, and
 * otherwise runs when the popup is dismissed.
 */
#include "events/homepass/PassViews.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/scenes/SceneType.h"
#include "app/startup/AppLifeCycle.h"
#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "assets/atlases/components/WebpNumber3D.h"
#include "assets/sound/SoundManager.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/purchases/IAPManager.h"
#include "economy/purchases/IAPTransaction.h"
#include "engine/animation/Animation.h"
#include "engine/tween/Tween.h"
#include "events/homepass/HomePassHelper.h"
#include "events/homepass/PassData.h"
#include "events/homepass/PassMainView.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/screen/HomeView.h"
#include "home/tasks/ControllerManager.h"

namespace Game {
namespace {

constexpr float kAutoStep = 5;
constexpr float kRewardGroupDelay = 0.2f;
constexpr float kRewardShowDelay = 2.0f / 3;

PassData& Pass() {
    return PassData::Current();
}

void BindClock(SeasonClock& clock, Component& view) {
    clock.Bind(view, "Container/Time", [] { return Pass().GetShownSecondsLeft(); });
}

/// On the cream panels the title stands in orange; on a dark ground, as in the help, in yellow.
void SetTitled(const Component& view, std::string_view path, const std::string& key,
               const std::string& color = "#FE7314") {
    const Ref<ZDLocalizedText> text = view.Find<ZDLocalizedText>(path);
    // The pass's name is a text of the same table, and follows the language as the rest does.
    if (text) {
        text->Param1Key = HomePassHelper::GetPassTitleKey(Pass().UIType);
    }
    HomePassHelper::UpdateWinstreakTxtContent(text, key, HomePassHelper::TextFile,
                                              HomePassHelper::GetPassTitle(Pass().UIType), color);
}

// Leaves the label as it is while the product or the text is missing. Both offers call it when
// they are shown and again from RequestPricesCompleted, so a product unknown at first still gets
// its price later.
void WritePrice(const Component& view) {
    const IAPProductPtr product = IAPManager::Instance().GetProduct(HomePassHelper::GetPassProductID());
    const Ref<Text> text = view.Find<Text>("Container/BuyBtn/Text");
    if (!product || !text) {
        Log::Info("null!!!");
        return;
    }
    std::string price = product->Price();
    // This comes before the text is set, since it shortens the string in place and picks the size
    // for what is left.
    const int size = InitBuyTxtSize(price);
    text->SetText(price);
    if (const Ref<ZDLocalizedText> localized = view.Find<ZDLocalizedText>("Container/BuyBtn/Text")) {
        localized->SetDesignFontSize(size);
    }
}

}  // namespace

// An ending counts only at the very end, and one at most is cut. In "1.000,00" the ".00" found at
// index 1 is not at the end, so the loop goes on to ",00" and leaves "1.000"; "1,000" keeps its
// zeros, because its ",00" is followed by one more digit.
int InitBuyTxtSize(std::string& price) {
    for (const std::string_view ending : {".00", ",00"}) {
        if (const size_t at = price.find(ending); at != std::string::npos && at + ending.size() == price.size()) {
            price.erase(at);
            break;
        }
    }
    // Counts bytes after the cut, so in UTF-8 a currency sign outside ASCII weighs more than one.
    // Up to 9 gives 100, 10 and 11 give 80, 12 gives 66 and longer ones 55: "12,345.00" is cut to
    // 6 bytes and gets 100.
    const size_t length = price.size();
    return length >= 13 ? 55 : length == 12 ? 66 : length >= 10 ? 80 : 100;
}

void PassStartView::StartInit() {
    BaseView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    BindButton("Container/PlayBtn", Bind(this, &PassStartView::OnPlayBtnClick));
    SetTitled(*this, "Container/Text", "HomePass.Startpopup_1");
    BindClock(_clock, *this);
}

void PassStartView::OnPlayBtnClick() {
    Log::Info("PassStartView OnPlayBtnClick");
    // The queue is emptied first, so that popups waiting on the home screen do not come between
    // the player and the pass. If no main view comes back, this popup stays open.
    ControllerManager::ClearMainTaskQueue();
    if (const auto main =
            AlertManager::Instance().PopView<PassMainView>(HomePassHelper::GetPassMainAlertType(Pass().UIType))) {
        main->Init(HomeView::Instance(), TAPayScene::HomePass);
        OnCloseClicked();
    }
}

void PassEndView::StartInit() {
    BaseView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    BindButton("Container/PlayBtn", Bind(this, &PassEndView::OnCloseClicked));
    SetTitled(*this, "Container/Text", "HomePass.finishtext");
    BindClock(_clock, *this);
}

void HelpPassView::StartInit() {
    HelpView::StartInit();
    SetTitled(*this, "ShowTxt/Txt", "HomePass.illustrate_4", "#FFE96C");
}

void BuyPassView::Init(const PayOrigin& origin) {
    SellingView::Init(origin);
    // Bought from a continue offer, be it a main level's or a music hall round's, it also pays a continue.
    const bool fromContinue = origin.Scene == TAPayScene::PlayOn || origin.Scene == TAPayScene::TCPlayOn;
    Stagecraft::Show(Node(), "Container/PlayOnTip", fromContinue);
    // Slot 2 is the frame's place in ShowRewards. The test is made at each Init, so a reused popup
    // follows what the player owns by then.
    Stagecraft::Show(Node(), "Container/Bg1/RewardRoot/Reward2", !PassHelper::IsGetSpecialFrame());
}

void BuyPassView::StartInit() {
    SellingView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    BindButton("Container/BuyBtn", Bind(this, &BuyPassView::OnBuyPassClick));
    BindClock(_clock, *this);
    ShowRewards();
}

// What buying pays at once is the paid reward of level 0, so the popup shows that, one prop in each slot: the frame
// in the middle one, which `Init` hides once the player owns it, and the others around it in the table's order.
void BuyPassView::ShowRewards() {
    constexpr int kFrameSlot = 2;
    const std::vector<int> paid = HomePassHelper::GetPassPaidRewards(0);
    int slot = 1;
    for (size_t at = 0; at + 1 < paid.size(); at += 2) {
        const auto id = static_cast<PropID>(paid[at]);
        // Keeps slot 2 free for the frame wherever it stands in the table. For A, Frame, B, C the
        // places are 1, 2, 3, 4; for Frame, A, B they are 2, 1, 3, as A still finds slot 1 free
        // and B steps over 2.
        if (id != PropID::Frame && slot == kFrameSlot) {
            ++slot;
        }
        const int place = id == PropID::Frame ? kFrameSlot : slot++;
        if (const Ref<GameObject> node = Find(fmt::format("Container/Bg1/RewardRoot/Reward{}", place))) {
            PropFactory::NewUIPropView(node, id, paid[at + 1])->SetActive(true);
        }
    }
}

void BuyPassView::ReinvokeInOnEnable() {
    SellingView::ReinvokeInOnEnable();
    SetTitled(*this, "Container/ShowTxt", "HomePass.unlock_1");
}

void BuyPassView::OnShowCompleted() {
    SellingView::OnShowCompleted();
    UpdateShopPrice();
}

void BuyPassView::UpdateShopPrice() {
    WritePrice(*this);
}

// Takes a flat list of ids, each followed by its count, so four entries make two rows; an empty
// list makes none and an odd last entry is ignored. Rows are added without removing earlier ones,
// so call it once for a popup.
void BuyPassInEndView::InitRewards(std::vector<int> pairs) {
    _rewards = std::move(pairs);
    const Ref<GameObject> content = Child("Container/PaidRewardScrollView/Viewport/Content");
    for (size_t at = 0; at + 1 < _rewards.size(); at += 2) {
        const auto id = static_cast<PropID>(_rewards[at]);
        const Ref<GameObject> row = Stagecraft::Spawn("Pass/PassPaidRewardItem", content);
        const bool isAvatar = id == PropID::Avatar || id == PropID::Frame || id == PropID::AvatarAndFrame;
        const Ref<GameObject> prop =
            Stagecraft::Spawn(isAvatar ? "Other/PropAvatarFrame" : "Other/PassPropReward", row->Child("RewardRoot"));
        // Avatars and frames come from another prefab than the plain props and are fitted to the
        // row here, shrunk to 0.8 and lifted by 25.
        if (isAvatar) {
            prop->SetLocalPosition({0, 25, 0});
            prop->SetLocalScale(Vec3(0.8f));
        }
        PropFactory::NewUIPropView(prop, id, _rewards[at + 1])->SetActive(true);
    }
}

void BuyPassInEndView::StartInit() {
    SellingView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    BindButton("Container/BuyBtn", Bind(this, &BuyPassInEndView::OnBuyPassClick));
    SetTitled(*this, "Container/Info", "HomePass.LastChanceInfo");
    BindClock(_clock, *this);
}

void BuyPassInEndView::OnShowCompleted() {
    SellingView::OnShowCompleted();
    UpdateShopPrice();
}

void BuyPassInEndView::UpdateShopPrice() {
    WritePrice(*this);
}

void BuyPassView::OnBuyPassClick() {
    // The season ended while the popup was up: its pass is no longer sold, and the season's end is told at home.
    if (const PassData& pass = PassData::Current(); !pass.PassIsOpenAndActive() || pass.CouldPassEnd()) {
        Log::Info("BuyPassView: the season is over, its pass is not sold");
        OnCloseClicked();
        return;
    }
    Buy(HomePassHelper::GetPassProductID());
}

// Unlike BuyPassView, this makes no test of the season: the offer belongs to a season that is
// over, when the purchase pays what was still owed. The queue is cleared at the tap, before the
// purchase has an outcome.
void BuyPassInEndView::OnBuyPassClick() {
    ControllerManager::ClearMainTaskQueue();
    Buy(HomePassHelper::GetPassProductID());
}

bool BuyPassInEndView::Takes(const IAPTransaction& transaction) const {
    return transaction.ProductID == HomePassHelper::GetPassProductID();
}

// A bought pass is what the player came for: the popups still queued on the home screen are dropped, and this one
// makes room for the purchase's presentation at once.
void BuyPassView::Present(const IAPTransactionPtr& transaction) {
    ControllerManager::ClearMainTaskQueue();
    Log::Info("BuyPassView: PurchaseCompleted: transaction");
    Node().SetActive(false);
    SellingView::Present(transaction);
}

// The shop beneath presented the pass bought from this popup: what it sold is owned, so it goes too.
void BuyPassView::PurchasedElsewhere() {
    // What was presented may have been some other product, so the popup goes only if the pass is
    // owned now.
    if (Pass().IsBuyPass()) {
        Node().SetActive(false);
        Leave();
    }
}

void BuyPassInEndView::Present(const IAPTransactionPtr& transaction) {
    ControllerManager::ClearMainTaskQueue();
    SellingView::Present(transaction);
}

void PassBonusBankView::StartInit() {
    BaseView::StartInit();
    _box = Child("PassBox");
}

void PassBonusBankView::OnShowCompleted() {
    BaseView::OnShowCompleted();
    // The box appears only once the popup has come up, and its number is written before the clip
    // starts, so that the clip opens on the right amount.
    _box->SetActive(true);
    const int coins = Pass().GetFinalBonusBankCoinNum();
    Log::Info("coinsNum: {}", coins);
    if (const Ref<WebpNumber3D> number = Find<WebpNumber3D>("PassBox/Coins_Collecting/Number/NumRoot")) {
        number->SetNumber(coins);
    } else {
        Log::Error("webpNumber3D == null");
    }
    PlayBonusBankPopUp();
}

// There is one timer for the whole popup. Starting a step kills the one before, so two automatic
// steps are never pending together.
void PassBonusBankView::After(float seconds, Action<> step) {
    _delayCoroutine.Kill();
    _delayCoroutine = Tween::Sequence(this).AppendInterval(seconds).OnComplete(std::move(step));
}

void PassBonusBankView::PlayBonusBankPopUp() {
    const Ref<Animation> animation = _box->Get<Animation>();
    if (!animation) {
        return;
    }
    EventSystemHelper::SetTouchEnable(false, 3);
    animation->Play("Ani_PassBox_PopUp", Bind(this, [this, animation] {
                        EventSystemHelper::SetTouchEnable(true);
                        animation->Play("Ani_PassBox_Loop");
                        // From here on taps count. While the pop-up clip runs the status is still
                        // None, which OnCloseClicked ignores.
                        _giftStatus = GiftType::Idle;
                    }));
    // The 5 s run from the start of the pop-up clip, not from its end, so the idle box waits that
    // much less before it opens by itself.
    After(kAutoStep, Bind(this, &PassBonusBankView::PlayBonusBankOpen));
}

// A tap does not close the popup directly but moves the box on by one stage: from Idle to opening,
// from Opened to collecting. In any other state it does nothing. The popup itself closes at the
// end of the last clip, in PlayBonusBankClose.
void PassBonusBankView::OnCloseClicked() {
    if (IsAnimating()) {
        return;
    }
    if (_giftStatus == GiftType::Opened) {
        _giftStatus = GiftType::Geting;
        PlayBonusBankClose();
    } else if (_giftStatus == GiftType::Idle) {
        PlayBonusBankOpen();
    }
}

void PassBonusBankView::PlayBonusBankOpen() {
    _delayCoroutine.Kill();
    const Ref<Animation> animation = _box->Get<Animation>();
    // Both a tap and the timer lead here, so a box already opening, open or being collected is
    // left alone. The timer was killed above, so a tap replaces the automatic step instead of
    // adding to it.
    if (!animation || _giftStatus == GiftType::Opening || _giftStatus == GiftType::Opened ||
        _giftStatus == GiftType::Geting) {
        return;
    }
    _giftStatus = GiftType::Opening;
    EventSystemHelper::SetTouchEnable(false, 3);
    SoundManager::PlayEffect(SoundEffect::PiggyDown);
    animation->Play("Ani_PassBox_Open", Bind(this, [this] {
                        EventSystemHelper::SetTouchEnable(true);
                        _giftStatus = GiftType::Opened;
                    }));
    After(kAutoStep, Bind(this, &PassBonusBankView::PlayBonusBankClose));
}

void PassBonusBankView::PlayBonusBankClose() {
    _delayCoroutine.Kill();
    const Ref<Animation> animation = _box->Get<Animation>();
    // The guard is _isDismissing and not the status, because OnCloseClicked has already set Geting
    // by the time it calls this. Testing for Geting would stop the collection that the tap asked
    // for.
    if (!animation || _isDismissing) {
        return;
    }
    _giftStatus = GiftType::Geting;
    _isDismissing = true;
    EventSystemHelper::SetTouchEnable(false, 5);
    RewardsEffect& layer = RewardsEffect::Instance();
    layer.SetRoot(EffectMgr::GetTopTransform());
    layer.SetFlyCoinStart(Vec3());
    const int coins = Pass().GetFinalBonusBankCoinNum();
    animation->Play("Ani_PassBox_End", Bind(this, [this, coins] {
                        EventSystemHelper::SetTouchEnable(true);
                        // With coins to show, the flight takes the callback and leaves _callBack
                        // empty, so the dismissal that follows runs nothing and the caller goes on
                        // when the flight calls back. The inner lambda holds no pointer to this
                        // view, which closes meanwhile. With no coins the callback stays where it
                        // is and OnDismissCompleted runs it.
                        if (coins > 0) {
                            RewardsEffect::Instance().PlayGoldTextTop(coins);
                            RewardsEffect::Instance().PlayGameCoinFlyByNum(
                                coins, 8, SelfContained([callBack = std::exchange(_callBack, {})] {
                                    if (callBack) {
                                        callBack();
                                    }
                                }));
                        }
                        _isDismissing = false;
                        BaseView::OnCloseClicked();
                    }));
}

void PassBonusBankView::OnDismissCompleted() {
    BaseView::OnDismissCompleted();
    // Whatever way the popup went, the task goes on: the coins were paid before it opened.
    InvokeCallBack();
}

void PassBonusBankView::InvokeCallBack() {
    Log::Info("PassBonusBankView InvokeCallBack");
    // The member is emptied before the call, so a second call, or one made from within the
    // callback, finds nothing to run.
    if (Action<> callBack = std::exchange(_callBack, {})) {
        callBack();
    }
}

void PassSpecialRewardView::Init(const std::vector<int>& propList) {
    if (const Ref<ZDLocalizedText> title = Find<ZDLocalizedText>("Container/TitleRoot1/Title2")) {
        title->SetLocalized(HomePassHelper::GetPassTitleKey(Pass().UIType), LocalizedFileTag::Pass);
    }
    // Ids and counts alternate, so 8 entries are 4 props and 10 are 5, and only these two numbers
    // have a layout. With another size the method returns before it blocks touches or sets
    // _isShowAni, so the popup can still be closed and its callback runs on dismissal.
    const size_t count = propList.size() / 2;
    if (count != 4 && count != 5) {
        Log::Error("PassSpecialRewardView Init propList.Count error");
        return;
    }
    const Ref<GameObject> root = Child(count == 4 ? "Container/Reward2" : "Container/Reward1");
    root->SetActive(true);
    std::vector<Ref<GameObject>> slots;
    for (size_t k = 1; k <= count; ++k) {
        const Ref<GameObject> slot = root->Child(fmt::format("Prop{}", k));
        // The prop nodes count from 1 and the list from 0: k = 3 reads entry 4 as the id and entry
        // 5 as the count.
        const auto id = static_cast<PropID>(propList[2 * k - 2]);
        const bool isAvatar = id == PropID::Avatar || id == PropID::Frame || id == PropID::AvatarAndFrame;
        const Ref<GameObject> prop =
            Stagecraft::Spawn(isAvatar ? "Other/PropAvatarFrame" : "Other/PassPropReward", slot);
        auto view = PropFactory::NewUIPropView(prop, id, propList[2 * k - 1]);
        view->SetActive(true);
        if (AppLifeCycle::Instance().CurScene == SceneType::Room) {
            view->SetParentTransform(EffectMgr::GetTopTransform());
        }
        // The views are kept because the same props fly off when the popup closes. Their slot
        // stays hidden until its turn in the sequence below.
        _uiPropList.push_back(std::move(view));
        slot->SetActive(false);
        slots.push_back(slot);
    }
    EventSystemHelper::SetTouchEnable(false, 5);
    _isShowAni = true;
    Stagecraft::Show(Node(), "Container/TitleRoot1");
    Stagecraft::PlayClip(Node(), "Container/TitleRoot1");
    // The second group has three props in either layout: with 4 rewards the split is 1 and 3, with
    // 5 it is 2 and 3.
    const size_t first = count < 5 ? 1 : 2;
    // The slots are captured by value, since the sequence calls this long after Init has returned
    // and its local list is gone.
    const auto appear = [slots](size_t from, size_t to) {
        for (size_t at = from; at < to; ++at) {
            slots[at]->SetActive(true);
            Stagecraft::PlayClip(*slots[at], ".");
        }
    };
    // The intervals add up: the first group shows after about 0.67 s, the second title at 0.87 s,
    // the second group at 1.07 s and the prompt to continue at 1.27 s. Touches come back only with
    // that last step.
    Tween::Sequence(this)
        .AppendInterval(kRewardShowDelay)
        .AppendCallback(SelfContained([appear, first] { appear(0, first); }))
        .AppendInterval(kRewardGroupDelay)
        .AppendCallback(Bind(this,
                             [this] {
                                 Stagecraft::Show(Node(), "Container/TitleRoot2");
                                 Stagecraft::PlayClip(Node(), "Container/TitleRoot2");
                             }))
        .AppendInterval(kRewardGroupDelay)
        .AppendCallback(SelfContained([appear, first, count] { appear(first, count); }))
        .AppendInterval(kRewardGroupDelay)
        .AppendCallback(Bind(this, [this] {
            Stagecraft::Show(Node(), "Container/Continueroot");
            if (const Ref<Animation> clips = Find<Animation>("Container/Continueroot")) {
                clips->Play("Ani_Continue_Open");
                clips->PlayQueued("Ani_Continue_Standby");
            }
            EventSystemHelper::SetTouchEnable(true);
            _isShowAni = false;
        }));
}

void PassSpecialRewardView::OnCloseClicked() {
    // Closing during the staged show would send off props that have not appeared yet, so
    // _isShowAni holds it back until the sequence has ended.
    if (IsAnimating() || _isShowAni) {
        return;
    }
    EventSystemHelper::SetTouchEnable(false, 30);
    // The popup is gone before the props land, so the flight carries the callback itself.
    Log::Info("PassSpecialRewardView InvokeCallBack");
    EffectMgr& effects = EffectMgr::Instance();
    // Taking the callback out here keeps OnDismissCompleted from running it early, while the props
    // are still in the air. Touches stay off until the flight reports back.
    effects.RunRewardsUIFly(_uiPropList, SelfContained([callBack = std::exchange(_callBack, {})] {
                                EventSystemHelper::SetTouchEnable(true);
                                if (callBack) {
                                    callBack();
                                }
                            }));
    // The coins among them fly as coins do, into the bar.
    for (const auto& view : _uiPropList) {
        if (view && view->Id() == PropID::Gold) {
            effects.FlyCoinsHome(Stagecraft::PositionOf(view->Go()), view->Num());
        }
    }
    BaseView::OnCloseClicked();
}

bool PassSpecialRewardView::OnKeyBackClicked() {
    if (!IsAnimating() && !_isShowAni) {
        OnCloseClicked();
    }
    return true;
}

void PassSpecialRewardView::OnDismissCompleted() {
    BaseView::OnDismissCompleted();
    // A popup that showed nothing to fly still hands back.
    InvokeCallBack();
}

void PassSpecialRewardView::InvokeCallBack() {
    Log::Info("PassSpecialRewardView InvokeCallBack");
    if (Action<> callBack = std::exchange(_callBack, {})) {
        callBack();
    }
}

void PlayOnPassUp::Start() {
    _isInit = true;
    const bool christmas = Pass().UIType == PassUIType::Christmas;
    Stagecraft::Show(Node(), "Looknormal", !christmas);
    Stagecraft::Show(Node(), "Lookchristmas", christmas);
    // Only the chosen picture is switched on and the other is not switched off, so both have to
    // start hidden in the prefab. The two looks above are each set explicitly.
    Stagecraft::Show(Node(), PassHelper::IsGetSpecialFrame() ? "Reward2" : "Reward3");
}

}  // namespace Game
