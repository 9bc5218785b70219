/*
 * Draws the piggy bank in the page that sells it, the coin view after a won level, the help view,
 * the home icon and the shop's row. None of these views owns the bank: each reads the current
 * PiggyBankData when it paints, and several repaint when PiggyBankLevelUp is posted after a
 * purchase. The page goes from StartInit through ReinvokeInOnEnable and its opening clip to
 * OnShowCompleted, where coins added since the last painting are counted up. OpenBuyPiggyBank
 * wires the page to the home screen and to the purchase flow, and recycling undoes the wiring of
 * its play button.
 */
#include "events/piggybank/PiggyViews.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/time/TimeUtil.h"
#include "app/util/CommonUtil.h"
#include "app/views/AlertManager.h"
#include "assets/ResManager.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/purchases/AppPurchase.h"
#include "economy/purchases/IAPManager.h"
#include "economy/purchases/IAPTransaction.h"
#include "economy/shop/BuyFlows.h"
#include "economy/shop/ShopView.h"
#include "engine/animation/Animation.h"
#include "engine/scene/RectTransform.h"
#include "events/piggybank/PiggyBankConf.h"
#include "events/piggybank/PiggyBankData.h"
#include "framework/language/LocalizedFileTag.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/pictures/ZDSpriteAtlasCache.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/scene/Popups.h"
#include "home/screen/HomeView.h"
#include "home/tasks/ControllerManager.h"
#include "match3/model/board/GameData.h"

namespace Game {

namespace {

// Looked up on each use and not kept by the views, so that a painting after a level-up reads the
// bank as it is then.
PiggyBankData& Bank() {
    return PiggyBankData::Current();
}

// The level goes straight after the stem: "Piggy_bg0" at level 3 gives
// "PiggyBank/Piggy_bg03.bytes".
std::string PigImage(std::string_view stem, int level) {
    return fmt::format("PiggyBank/{}{}.bytes", stem, level);
}

void PaintPig(const GameObject& root, std::string_view path, std::string_view stem, int level) {
    // Without a sprite for this level the picture already on the node stays.
    if (const SpritePtr sprite = ResManager::GetWebpSprite(PigImage(stem, level))) {
        Stagecraft::Paint(root, path, sprite);
    }
}

void SetKey(const GameObject& root, std::string_view path, std::string_view key, std::string param = {}) {
    if (const Ref<ZDLocalizedText> text = root.Find<ZDLocalizedText>(path)) {
        // The parameter goes in before the key, so the text is set with it in place. A call
        // without one replaces what an earlier key left there, as when the page's ShowText passes
        // from the threshold line to a full one.
        text->Param1 = std::move(param);
        text->SetLocalized(key, LocalizedFileTag::PiggyBank);
    }
}

void WriteCoins(const GameObject& root, std::string_view path, int coins) {
    Stagecraft::Write(root, path, CommonUtil::NumberFormatting(coins));
    // The size follows the amount, so it must be set with every new text: 9999 coins are written
    // at 80, 10000 at 70.
    Stagecraft::SetFontSize(root, path, PiggyPageView::CoinFontSize(coins));
}

/// Seven clinks, one every twelfth of a second, each with a light pulse.
constexpr int kClinks = 7;
// The last of the seven clinks starts six gaps after the first, half a second later.
constexpr float kClinkGap = 1.0f / 12;
constexpr float kSoundDelay = 0.75f;
constexpr float kCountSeconds = 0.75f;
constexpr float kOpenSoundDelay = 0.3f;
// The idle loop waits three seconds, plays its clip if it is due and waits one more, so clips
// start four seconds apart.
constexpr float kIdlePause = 3;
constexpr float kIdleAfter = 1;

}  // namespace

// ---- The piggy page ----

float PiggyPageView::HandleRightOffset(int coins, int maxRewards) {
    // The share is cut down to whole thousandths. For 1500 coins of 6000 it is 250, and the offset
    // is -620 * 0.75 = -465; a full bank gives 0. Multiplying as a double keeps a large coin count
    // from overflowing an int.
    constexpr double kPerMille = 1000;
    // Without a capacity the share is 0, which avoids the division and leaves the bar at its empty
    // end, -620.
    const int perMille = maxRewards > 0 ? static_cast<int>(coins * kPerMille / maxRewards) : 0;
    // The result is zero or below as long as coins stay within maxRewards; the share is not
    // clamped here.
    return -BarLength * (1 - static_cast<float>(perMille) / 1000);
}

void PiggyPageView::StartInit() {
    SellingView::StartInit();
    // Its show completes, and it takes purchases, once its opening clip has played.
    _popupStyle = PopupStyle::TimeOut;
    _curLevel = Bank().PiggyLevel;
    _piggyBankBase = PiggyBankData::PiggyBankConfig().GetPiggyBase(_curLevel);
    BindButton("Container/HelpBtn", SelfContained([] { AlertManager::Instance().PopView(AlertType::HelpPiggyView); }));
    BindButton("Container/BuyBtn/NormalBtn", Bind(this, &PiggyPageView::OnBuyPiggyClick));
    BindButton("Container/BuyBtn/PlayBtn", Bind(this, &PiggyPageView::OnPlayClick));
    UpdatePiggyPage();
    // The unlock comes first because JudgeShowPiggyIcon reads IsPiggy to decide whether the icon
    // belongs in the column. The save comes last, to take in the changed state.
    if (!Bank().IsPiggy) {
        Bank().FirstOpenPigCallBack();
        JudgeShowPiggyIcon();
        DataManager::SaveUserData();
    }
    // The two calls keep this order: UpdatePiggyPage loads the new level's configuration into
    // _piggyBankBase, and ReinvokeInOnEnable takes the threshold and discount from it.
    ZDEventCenter::Instance().AddListener(DataConstant::PiggyBankLevelUp, Bind(this, [this] {
                                              UpdatePiggyPage();
                                              ReinvokeInOnEnable();
                                          }));
}

// Repaints what depends on the level, and takes the bank's present coins as the new starting point
// for the count in OnShowCompleted. The configuration must be loaded before ShowCoins, which
// scales the bar by its MaxRewards. A level without configuration shows zeros.
void PiggyPageView::UpdatePiggyPage() {
    const PiggyBankData& bank = Bank();
    _curLevel = bank.PiggyLevel;
    _piggyBankBase = PiggyBankData::PiggyBankConfig().GetPiggyBase(_curLevel);
    const GameObject& container = *Child("Container");
    const int maxRewards = _piggyBankBase ? _piggyBankBase->MaxRewards : 0;
    ShowCoins(bank.CurBankCoin);
    Stagecraft::Write(container, "Progressroot/Text2",
                      CommonUtil::NumberFormatting(_piggyBankBase ? _piggyBankBase->PurchaseCoin : 0));
    Stagecraft::Write(container, "Progressroot/Text3", CommonUtil::NumberFormatting(maxRewards));
    // The coins just painted. OnShowCompleted compares the bank with this and does nothing while
    // they agree, as on a first showing with no change in between.
    _oldCoinNum = bank.CurBankCoin;
    Log::Info("InitTitle PiggyLevel: {}", _curLevel);
    SetKey(container, "Title", PiggyBankData::LevelTitleKey(_curLevel));
    _pigImgStr = PigImage("Piggy_bg0", _curLevel);
    PaintPig(container, "Piggyroot/Piggy", "Piggy_bg0", _curLevel);
    PaintPig(container, "Piggyroot/Maskroot/Piggy_Mask", "Piggy_bg1", _curLevel);
    UpdatePrice();
}

// Paints one amount on the pig and on the bar without touching _oldCoinNum, so the counting tween
// can call it for every step in between.
void PiggyPageView::ShowCoins(int coins) {
    const GameObject& container = *Child("Container");
    WriteCoins(container, "Piggyroot/PiggyCoinTip/Text", coins);
    const int maxRewards = _piggyBankBase ? _piggyBankBase->MaxRewards : 0;
    if (const Ref<GameObject> handle = container.Find("Progressroot/Progress/Handle")) {
        if (RectTransform* rect = handle->GetRectTransform()) {
            // Moves the right edge alone: the lower left offsets and the upper one are written
            // back as they were.
            rect->SetOffsets(rect->OffsetMin(), Vec2(HandleRightOffset(coins, maxRewards), rect->OffsetMax().y));
        }
    }
}

void PiggyPageView::UpdatePrice() {
    // Runs with the first painting and again when the price request completes. Until the store
    // knows the product, the button keeps the text it has.
    const IAPProductPtr product = IAPManager::Instance().GetProduct(Bank().CurrentProduct());
    if (!product || !Child("Container")) {
        Log::Info("null!!!");
        return;
    }
    Stagecraft::Write(*Child("Container"), "BuyBtn/NormalBtn/Text", product->Price());
}

void PiggyPageView::ReinvokeInOnEnable() {
    SellingView::ReinvokeInOnEnable();
    const PiggyBankData& bank = Bank();
    const GameObject& container = *Child("Container");
    Log::Info("ShowPiggyPageTxt!!!!!!");
    // Fullness is asked first, so a full bank gets the full line even if it also counts as
    // buyable. Below the threshold the line names the coins at which buying begins.
    if (bank.IsMax) {
        SetKey(container, "ShowText", "piggybank_illustrate.full");
    } else if (bank.CanBuyPiggyBank()) {
        SetKey(container, "ShowText", "piggybank_illustrate.justfull");
    } else {
        SetKey(container, "ShowText", "piggybank_illustrate.just",
               CommonUtil::NumberFormatting(_piggyBankBase ? _piggyBankBase->PurchaseCoin : 0));
    }
    // One test drives both buttons with opposite values, so exactly one of them is shown.
    const bool canBuy = bank.CanBuyPiggyBank();
    Stagecraft::Show(container, "BuyBtn/PlayBtn", !canBuy);
    Stagecraft::Show(container, "BuyBtn/NormalBtn", canBuy);
    Stagecraft::Show(container, "BuyBtn/NormalBtn/Discount", bank.IsMax);
    // The number is written for a full bank alone, since its badge is hidden otherwise.
    if (bank.IsMax) {
        Stagecraft::Write(container, "BuyBtn/NormalBtn/Discount/DiscountNum",
                          fmt::format("{}%", _piggyBankBase ? _piggyBankBase->Discount : 0));
    }
    Stagecraft::Show(container, "Piggyroot/Piggy/Eye", !bank.IsMax);
    Stagecraft::Show(container, "Piggyroot/Piggy/Eye1", bank.IsMax);
}

void PiggyPageView::PlayPopupAnimation() {
    SellingView::PlayPopupAnimation();
    if (const Ref<Animation> animation = Find<Animation>(".")) {
        animation->Play("Ani_PiggyView_Open");
    }
    // The thump waits 0.3 seconds into the opening, and the sequence belongs to the page.
    Tween::Sequence(this).AppendInterval(kOpenSoundDelay).AppendCallback(SelfContained([] {
        Stagecraft::Thump(SoundEffect::PiggyDown);
    }));
}

void PiggyPageView::OnShowCompleted() {
    // The base attaches the store and hands over a purchase that nobody has presented.
    Log::Info("LiveView.CheckPendingTransactions");
    // The emptiness test must stand before front(), which has no element to return on an empty
    // list. This block just logs; the base call below deals with the purchase.
    if (const auto& pending = DataManager::SharedAppPurchase().PendingTransactions;
        !pending.empty() && pending.front()) {
        Log::Info("LiveView Dealwith PendingTransactions: {0}", ToInt(pending.front()->ProductID));
    }
    SellingView::OnShowCompleted();
    const int now = Bank().CurBankCoin;
    // Reopening a kept page does not go through UpdatePiggyPage, so up to here it still shows the
    // earlier amount.
    if (_oldCoinNum == now) {
        return;
    }
    // A kept page shown again after coins were added counts up to them once it has opened.
    const int from = std::exchange(_oldCoinNum, now);
    // From 1000 to 1600 the difference is 600: halfway the page shows 1300, and at share 1 exactly
    // 1600. As a double it keeps whole coin counts exact.
    const double difference = static_cast<double>(now) - from;
    // A count still running would write its own numbers over those of the new one.
    _countTween.Kill();
    _countTween = Tween::Value(this, 0.f, 1, kCountSeconds, [this, from, difference](float share) {
        ShowCoins(FloorToInt(from + difference * share));
    });
}

bool PiggyPageView::Takes(const IAPTransaction& transaction) const {
    // Accepts the product of any bank level, not just the current one, because a purchase may
    // arrive after the bank has moved on.
    return kPiggyProducts.Contains(transaction.ProductID);
}

// The home screen follows a broken bank with its coins and the next bank's page: the popups still queued there would
// come between them.
void PiggyPageView::Present(const IAPTransactionPtr& transaction) {
    ControllerManager::ClearMainTaskQueue();
    SellingView::Present(transaction);
}

void PiggyPageView::OnBuyPiggyClick() {
    // Checked before StartOrder, so that no order is noted for a product the store cannot sell.
    if (!IAPManager::Instance().GetProduct(Bank().CurrentProduct())) {
        Log::Error("NoFind product OnBuyPiggyClick");
        return;
    }
    // The order pays the bank as the player sees it now, however late the store delivers it.
    Bank().StartOrder();
    // The order is saved before the store's flow begins, so the amount to pay is already on record
    // when the answer comes.
    DataManager::SaveUserData();
    Buy(Bank().CurrentProduct());
}

void PiggyPageView::OnPlayClick() {
    // Popups still queued at home would otherwise get in the way of the level about to start.
    ControllerManager::ClearMainTaskQueue();
    // Holds for this dismissal alone; OnRecycle puts TimeOut back for the next showing.
    _popupStyle = PopupStyle::None;
    // Runs before the dismissal, because recycling the page clears the handlers of this event.
    PlayOnEvent.Run();
    PlayDismissAnimaton();
}

void PiggyPageView::OnRecycle() {
    _countTween.Kill();
    // OpenBuyPiggyBank adds a handler at every opening. Left in place on a reused page, they would
    // pile up and start the level several times for one click.
    PlayOnEvent.Clear();
    RemovePurchaseListener();
    _popupStyle = PopupStyle::TimeOut;
}

// ---- The coin view after a won level ----

void PiggyGoldView::StartInit() {
    BaseView::StartInit();
    SetImages();
    ZDEventCenter::Instance().AddListener(DataConstant::PiggyBankLevelUp, Bind(this, &PiggyGoldView::SetImages));
}

void PiggyGoldView::SetImages() {
    // The pig is drawn in layers, body, ear and shadow, and all three take the same level so that
    // they match.
    const int level = Bank().PiggyLevel;
    PaintPig(Node(), "Contain/Piggy", "Piggy_bg0", level);
    PaintPig(Node(), "Contain/Earroot/Ear", "Piggy_bg1", level);
    PaintPig(Node(), "Contain/Shadow", "Piggy_bg2", level);
}

// The opener calls this after the view has popped, with the amount this level saved. The tip on
// the pig shows the bank's total instead, read from the bank itself.
void PiggyGoldView::UpdatePigType(int coinNum) {
    Stagecraft::Write(Node(), "Contain/Coins/CoinNumTxt", "+" + CommonUtil::NumberFormatting(coinNum));
    WriteCoins(Node(), "Contain/Piggy/PiggyCoinTip/Text", Bank().CurBankCoin);
}

void PiggyGoldView::ReinvokeInOnEnable() {
    BaseView::ReinvokeInOnEnable();
    // A recycled view may have last been shown at another level, so its pictures are set again at
    // each showing.
    SetImages();
}

void PiggyGoldView::PlayPopupAnimation() {
    BaseView::PlayPopupAnimation();
    PiggyBankData& bank = Bank();
    // A full bank shows this view at most once a day, once its first-full notice is behind.
    const bool fullLook = bank.IsMax && !bank.IsFirstMax;
    if (fullLook) {
        bank.SetNextPiggyGoldTime();
        DataManager::SaveUserData();
    }
    if (const Ref<Animation> animation = Find<Animation>("Contain")) {
        animation->Play(fullLook ? "Ani_PiggyObj_full" : "Ani_PiggyObj");
    }
    // A delay left from an earlier showing would start a second row of clinks.
    _soundRoutine.Kill();
    _soundRoutine = Tween::Sequence(this).AppendInterval(kSoundDelay).OnComplete(Bind(this, [this, fullLook] {
        PlayCoinSound(fullLook);
    }));
    _life.Kill();
    // The view closes itself after 155/60, about 2.6 seconds. The clinks begin at 0.75 and the
    // last starts at about 1.25, so they fit in that time.
    _life = Tween::Sequence(this).AppendInterval(LifeSeconds).OnComplete(Bind(this, [this] { PlayDismissAnimaton(); }));
}

// Follows the delay in PlayPopupAnimation. The first clink sounds at once, since each callback
// stands before its gap.
void PiggyGoldView::PlayCoinSound(bool full) {
    Tween sequence = Tween::Sequence(this);
    for (int clink = 0; clink < kClinks; ++clink) {
        sequence.AppendCallback(SelfContained(
            [full] { Stagecraft::Thump(full ? SoundEffect::PiggyCoinFlyMax : SoundEffect::PiggyCoinFly); }));
        sequence.AppendInterval(kClinkGap);
    }
    // Takes the place of the finished delay, so that OnDisable can stop the clinks still to come.
    _soundRoutine = sequence;
}

void PiggyGoldView::OnDisable() {
    _soundRoutine.Kill();
    BaseView::OnDisable();
}

// ---- Help ----

void HelpPiggyView::StartInit() {
    HelpView::StartInit();
    const int level = Bank().PiggyLevel;
    // The same picture stem and title key as on the page, so help shows the pig the player has
    // just seen.
    PaintPig(Node(), "Container/Step2/Icon", "Piggy_bg0", level);
    SetKey(Node(), "Container/Title/Text", PiggyBankData::LevelTitleKey(level));
}

// ---- The home icon ----

void PiggyBankButton::Start() {
    // From now on OnEnable does the work; an enabling before Start is skipped, because Start
    // itself refreshes the icon and begins the idle loop.
    _started = true;
    Refresh();
    ZDEventCenter::Instance().AddListener(DataConstant::PiggyBankLevelUp, Bind(this, &PiggyBankButton::Refresh));
    StartIdle();
}

void PiggyBankButton::OnEnable() {
    if (_started) {
        // The bank may have changed while the icon was off, and OnDisable has ended the idle loop,
        // so both are brought back.
        Refresh();
        StartIdle();
    }
}

void PiggyBankButton::Refresh() {
    const PiggyBankData& bank = Bank();
    if (const SpritePtr sprite =
            ResManager::GetWebpSprite(fmt::format("MainScene/piggybank_main_0{}.bytes", bank.PiggyLevel))) {
        Stagecraft::Paint(Node(), "Piggy", sprite);
    }
    // Every level's pig sits at one place and size, whatever a clip has left.
    if (const Ref<GameObject> pig = Find("Piggy")) {
        pig->SetLocalScale(IconPigScale);
        pig->SetLocalPosition(IconPigPlace);
    }
    Stagecraft::Write(Node(), "ShowTxt/Text", CommonUtil::NumberFormatting(bank.CurBankCoin));
    // These parts make up the full look. The open eye and the coin count below take the opposite
    // value, so the two looks do not mix.
    for (const char* path : {"Piggy/FullEyes", "Coin", "Coin1", "Coin2", "ShowFull"}) {
        Stagecraft::Show(Node(), path, bank.IsMax);
    }
    Stagecraft::Show(Node(), "Piggy/Eye", !bank.IsMax);
    Stagecraft::Show(Node(), "ShowTxt", !bank.IsMax);
}

void PiggyBankButton::StartIdle() {
    // Start and OnEnable both come here; without this an earlier endless loop would go on beside
    // the new one.
    _idle.Kill();
    _idle = Tween::Sequence(this)
                .AppendInterval(kIdlePause)
                .AppendCallback(Bind(this,
                                     [this] {
                                         // Asked on each turn of the loop, not once at its start,
                                         // so the icon begins to move as soon as the bank becomes
                                         // buyable.
                                         if (Bank().CanBuyPiggyBank()) {
                                             if (const Ref<Animation> animation = Node().Get<Animation>()) {
                                                 animation->Play("Ani_UI_IconBtnIdle");
                                             }
                                         }
                                     }))
                .AppendInterval(kIdleAfter)
                .Loops(-1);
}

// ---- Widgets ----

void PBBuyTip::Init(int minCoinsCount) {
    // With no minimum to name, the tip keeps the text it already has.
    if (minCoinsCount == 0) {
        return;
    }
    if (const Ref<ZDLocalizedText> info = Node().Find<ZDLocalizedText>("Info")) {
        info->Param1 = CommonUtil::NumberFormatting(minCoinsCount);
        info->SetLocalized("PiggyBank.collectInfo_2", LocalizedFileTag::Game);
    }
}

void PBBuyTip::ShowAction() {
    // The node is switched on first, then set to no size and no opacity, where both tweens start.
    // Being unscaled, they run at the same speed when game time is slowed or stopped.
    Node().SetActive(true);
    Node().SetLocalScale(Vec3(0));
    Stagecraft::SetOpacity(Node(), 0);
    Tween::Scale(Node(), Vec3(1), 0.3f).Ease(Ease::OutBack).Unscaled();
    Tween::Fade(Node(), 1, 0.2f).Ease(Ease::OutSine).Unscaled();
}

void PBBuyTip::HiddenAction() {
    Tween::Fade(Node(), 0, 0.15f).Ease(Ease::OutSine).Unscaled();
    // Shrinking takes 0.25 seconds and fading 0.15, so the node is switched off at the end of the
    // longer one.
    Tween::Scale(Node(), Vec3(0), 0.25f).Ease(Ease::OutSine).Unscaled().OnComplete(Bind(this, [this] {
        Node().SetActive(false);
    }));
}

void PBMainButton::Init() {}

void PBMainButton::SetFaces(std::string_view normal, std::string_view pressed) {
    const ZDSpriteAtlasCache& atlas = ZDSpriteAtlasCache::Instance();
    // Each face is set on its own: if one picture is not found, that state keeps its old image.
    if (const SpritePtr face = atlas.GetSpriteAtlas(normal)) {
        SetNormalImage(face);
    }
    if (const SpritePtr face = atlas.GetSpriteAtlas(pressed)) {
        SetSelectedImage(face);
    }
}

void PBMainButton::SetUnpurchasable() {
    // The same picture serves both states, so a press does not change the look. Each of the three
    // setters shows one label and hides the other two.
    SetFaces("Common-buttonBg_4_3", "Common-buttonBg_4_3");
    Stagecraft::Show(Node(), "OKLabel", false);
    Stagecraft::Show(Node(), "PriceLabel", false);
    Stagecraft::Show(Node(), "PriceLabelDisable", true);
}

void PBMainButton::SetPurchasable() {
    SetFaces("Common-buttonBg_5_1", "Common-buttonBg_5_2");
    Stagecraft::Show(Node(), "OKLabel", false);
    Stagecraft::Show(Node(), "PriceLabel", true);
    Stagecraft::Show(Node(), "PriceLabelDisable", false);
}

void PBMainButton::SetIsNewPig() {
    SetFaces("Common-buttonBg_5_1", "Common-buttonBg_5_2");
    Stagecraft::Show(Node(), "OKLabel", true);
    Stagecraft::Show(Node(), "PriceLabel", false);
    Stagecraft::Show(Node(), "PriceLabelDisable", false);
}

void PBMainButton::UpdatePrice(std::string_view price) {
    // Both labels get the price, so it is right whichever face is set later.
    Stagecraft::Write(Node(), "PriceLabel", price);
    Stagecraft::Write(Node(), "PriceLabelDisable", price);
}

// ---- The shop's row ----

void PiggyShopItem::Init() {
    if (const Ref<ZDButton> buy = Find<ZDButton>("BuyBtn")) {
        // The shop buys the bank of the level that the row was made for.
        buy->OnClickedEvent += Bind(this, [this] { _shopView->Buy(Product()); });
    }
    // The row shows the bank's level, name and coins, all of which change when a purchase moves
    // the bank on.
    ZDEventCenter::Instance().AddListener(DataConstant::PiggyBankLevelUp, Bind(this, &PiggyShopItem::Refresh));
    Refresh();
}

void PiggyShopItem::Refresh() {
    const PiggyBankData& bank = Bank();
    SetKey(Node(), "Name", PiggyBankData::LevelTitleKey(bank.PiggyLevel));
    Stagecraft::Write(Node(), "Coins", std::to_string(bank.CurBankCoin));
    Stagecraft::Write(Node(), "Discount/Text",
                      fmt::format("{}%", PiggyBankData::PiggyBankConfig().GetDiscount(bank.PiggyLevel)));
    PaintPig(Node(), "Icon", "Piggy_bg0", bank.PiggyLevel);
    UpdatePrice();
}

IAPProductID PiggyShopItem::Product() const {
    // Read at the click and at each price update. A row without a product of its own falls back to
    // the bank's current one.
    return ProductConf ? ProductConf->ID : Bank().CurrentProduct();
}

void PiggyShopItem::UpdatePrice() {
    if (const IAPProductPtr product = IAPManager::Instance().GetProduct(Product())) {
        Stagecraft::Write(Node(), "BuyBtn/Text", product->Price());
    }
}

// ---- Opening the page ----

void JudgeShowPiggyIcon() {
    // Does nothing while there is no home screen or its column is not there yet. The condition
    // below is the one that IsShown gives the column's registry, so the two must change together.
    const Ref<HomeView> home = HomeView::Instance();
    if (!home || !home->HasHotButtons()) {
        return;
    }
    // Both recheck whether the column scrolls.
    if (Bank().IsPiggy && !IAPManager::IsLimitedPurchase()) {
        home->HotButtons().AddHotButton(HomeButtonType::PiggyBank);
    } else {
        home->HotButtons().DisableHotButton(HomeButtonType::PiggyBank);
    }
}

Ref<PiggyPageView> OpenBuyPiggyBank(TAPayScene payScene, const Action<>& closed) {
    const Ref<PiggyPageView> page = PopThen<PiggyPageView>(AlertType::PiggyPageView, closed);
    // If the page could not be popped there is nothing to wire, and the caller gets the empty
    // reference.
    if (!page) {
        return page;
    }
    page->Init({payScene, *GameData::ForCurrentLevel()});
    page->PlayOnEvent += SelfContained([] {
        // The home screen is looked up at the click, not held from the opening, as it may have
        // gone by then.
        if (const Ref<HomeView> home = HomeView::Instance()) {
            home->OnStartGame();
        }
    });
    // `closed` is now held by two paths, the page's closing and the purchase's presentation.
    // RunTask wraps its callback in EventPopups::Once for that reason.
    page->OnPurchaseCompleted += SelfContained(
        [closed](const IAPTransactionPtr& transaction) { BuyFlows::PurchaseCompleted(transaction, closed); });
    return page;
}

}  // namespace Game
