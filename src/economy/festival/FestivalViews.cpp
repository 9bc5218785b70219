/*
 * Runs the festival popups: a shared base binds the countdown, clips and prices to the festival
 * named by the template, and the views on top of it sell packs and hand out free ones. Set-up
 * wires the buttons once, and each showing then rewinds the countdown and redraws prices, goods
 * and pack states from the record. The claiming view pays into the bag, marks the record and saves
 * before it flies the goods, posts the update event and closes. The multi-pack view numbers its
 * packs from 1 and uses 4 for the bundle, and the Valentine view adds a looping heart.
 */
#include "economy/festival/FestivalViews.h"

#include "app/data/DataManager.h"
#include "app/util/CommonUtil.h"
#include "app/widgets/ClockController.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/purchases/IAPManager.h"
#include "economy/purchases/ShopConfig.h"
#include "economy/wallet/BagData.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Fields.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/tasks/ControllerManager.h"
#include "services/analytics/TAManager.h"

namespace Game {

// ---- What every festival popup shares ----

const Festival& FestivalGiftView::Row() const {
    // Looked up on the first call and kept. Expose must have filled in the name by then; a name
    // without a festival throws, which StartInit brings out at once as it starts by asking for the
    // row.
    if (!_row) {
        const_cast<FestivalGiftView*>(this)->_row = FindFestival(_festival);
        if (!_row) {
            throw std::logic_error(fmt::format("{} names no festival", _festival));
        }
    }
    return *_row;
}

void FestivalGiftView::Expose(Fields& fields) {
    SellingView::Expose(fields);
    fields("festival", _festival);
}

void FestivalGiftView::StartInit() {
    if (*Row().StartLog != '\0') {
        Log::Info("{}", Row().StartLog);
    }
    SellingView::StartInit();
    // For a buy-all festival the finish event is left to the record, hence the negated flag.
    _countdown.Bind(Row(), Child("Container/Time"), !Row().IsBuyAll());
    ClockController& clock = *Child<ClockController>("Container/Time");
    clock.OnReload = clock.OnSecTickCallback = Bind(this, [this] { _countdown.Refresh(); });
}

void FestivalGiftView::ReinvokeInOnEnable() {
    SellingView::ReinvokeInOnEnable();
    // The countdown ends its pack once per showing, so it is rewound before the refresh; without
    // that, a popup shown again could not act on an end that falls in the new showing.
    _countdown.Rewind();
    _countdown.Refresh();
    UpdatePrices();
}

void FestivalGiftView::PlayPopupAnimation() {
    SellingView::PlayPopupAnimation();
    PlayClip("Open");
}

void FestivalGiftView::OnShowCompleted() {
    SellingView::OnShowCompleted();
    PlayClip("Loop");
}

void FestivalGiftView::PlayDismissAnimaton() {
    // A dismissal during another motion does not start the "Close" clip, but the base still gets
    // the call.
    if (!IsAnimating()) {
        PlayClip("Close");
    }
    SellingView::PlayDismissAnimaton();
}

// A purchase is what the player came for: the popups still queued on the home screen are dropped, as they would
// cover its presentation, and this one gives way to it.
void FestivalGiftView::Present(const IAPTransactionPtr& transaction) {
    ControllerManager::ClearMainTaskQueue();
    SellingView::Present(transaction);
}

// A purchase that the view under this one presents, as the continue offer or the shop does for the popup that they
// opened, closes this one too, rather than leaving it behind the goods.
void FestivalGiftView::PurchasedElsewhere() {
    ControllerManager::ClearMainTaskQueue();
    ClearOnAlertDidDismiss();
    Leave();
}

void FestivalGiftView::PlayClip(std::string_view clip) const {
    // A template leaves out the clips that it has no use for.
    if (const Ref<Animation> animation = Find<Animation>("."); animation && animation->GetClip(clip)) {
        animation->Play(clip);
    }
}

// Runs at each showing and again when a price request completes, so a product that the store has
// not returned yet keeps the template's text and gets its price later. A missing text node ends in
// the same log lines.
void FestivalGiftView::WritePrice(const GameObject& root, std::string_view path, IAPProductID id) const {
    if (const IAPProductPtr product = IAPManager::Instance().GetProduct(id); product && root.Find(path)) {
        Stagecraft::Write(root, path, product->Price());
        return;
    }
    Log::Info("null!!!");
    if (Row().IsMissingPriceIdLogged) {
        Log::Info("productID:{}", ToInt(id));
    }
}

// ---- Buy one, claim more ----

void GiftClaimView::StartInit() {
    FestivalGiftView::StartInit();
    BindButton("Container/BuyBtn", Bind(this, &GiftClaimView::OnBuyGift1Click));
    // Pack 1 is the paid one, so free packs count from 2 while their nodes count from 1: with
    // three free packs, packs 2 to 4 sit on FreeBtn1 to FreeBtn3.
    for (int pack = 2; pack <= Row().FreePacks() + 1; ++pack) {
        // The whole pack is a button, its claim button too.
        const std::string node = fmt::format("Container/FreeBtn{}", pack - 1);
        BindButton(node, Bind(this, [this, pack] { OnGetFreeGift(pack); }));
        BindButton(node + "/GetBtn", Bind(this, [this, pack] { OnGetFreeGift(pack); }));
    }
}

void GiftClaimView::ReinvokeInOnEnable() {
    FestivalGiftView::ReinvokeInOnEnable();
    const int tiers = static_cast<int>(Record().GetAllProductIds().size());
    // At least seven pictures are gone through, so that a template with more pictures than the
    // festival has tiers does not leave a spare one showing.
    ShowNumbered(*Child("Container"), "Reward", Record().GiftLevel, std::max(tiers, 7));
    if (const ShopCfgItem* row = ShopConfig::Get().GetItemConfig(Record().GetBuyProductId())) {
        Stagecraft::Write(*this->Child("Container"), "Offer/Coins/Text", CommonUtil::NumberFormatting(row->Coins));
        if (const Ref<GameObject> contents = Find("Container/Offer/Contents")) {
            GiftContents::Show(*contents, 0, row->Rewards);
        }
    }
    // Drawn before the payout below: when the time is up, the packs still look as they did before
    // the payout, and the tap or close that follows flies the goods.
    SplashGiftView();
    JudgeGetFreeReward();
}

void GiftClaimView::UpdatePrices() {
    WritePrice(*Child("Container"), "BuyBtn/Text", Record().GetBuyProductId());
}

// Puts each free pack in one of three states: locked while the paid pack is not bought, claimable
// once it is, and claimed after that.
void GiftClaimView::SplashGiftView() {
    const FestivalGiftData& record = Record();
    const GameObject& container = *Child("Container");
    Stagecraft::Show(container, "BuyBtn", !record.IsBought());
    Stagecraft::Show(container, "Bought", record.IsBought());
    for (int pack = 2; pack <= Row().FreePacks() + 1; ++pack) {
        const std::string node = fmt::format("FreeBtn{}", pack - 1);
        const bool isClaimed = record.IsFreeClaimed(pack);
        Stagecraft::Show(container, node + "/LockTxt", !record.IsBought());
        Stagecraft::Show(container, node + "/GetBtn", record.IsBought() && !isClaimed);
        Stagecraft::Show(container, node + "/Claimed", isClaimed);
        if (const Ref<GameObject> contents = container.Find(node + "/Contents")) {
            // A free pack shows what it holds whether or not it is earned yet.
            const ShopCfgItem* row = ShopConfig::Get().GetItemConfig(record.GetBuyProductId());
            // Only this template has separate goods for each free pack. In the others every free
            // pack repeats the paid product's coins and goods, or shows nothing if the product has
            // no row.
            Row().Template == GiftTemplate::Gift1Add3Diff
                ? GiftContents::Show(*contents, 0,
                                     GiftAdd3Conf::Get().GetRewards(ToInt(record.GetBuyProductId()), pack))
                : GiftContents::Show(*contents, row ? row->Coins : 0, row ? row->Rewards : std::vector<int>{});
        }
    }
}

// Pays everything still owed once the time is up, and does nothing while time is left or nothing
// is owed. It only pays and notes the amounts; the flight is left to OnAutoGetFreeRewards.
void GiftClaimView::JudgeGetFreeReward() {
    FestivalGiftData& record = Record();
    if (!record.HaveRemainFreeRewards() || _countdown.Remaining() > 0) {
        return;
    }
    // Read before the record is settled, and kept in fields because the flight comes later, on a
    // tap or a close.
    _freeCoinNum = record.GetRemainFreeCoins();
    _freeRewards = record.GetRemainFreeRewards();
    BagData& bag = DataManager::GetBagData();
    bag.Add(PropID::Gold, _freeCoinNum, false);
    bag.Add(_freeRewards, 1, false);
    record.GetRemainRewards();
    // One save after both the bag and the record have changed, so that the goods and the mark that
    // they were paid are stored together.
    DataManager::SaveUserData();
    if (_freeCoinNum > 0) {
        TAManager::CoinsChanged({TACoinBonus::Pay, _freeCoinNum});
    }
    _isShowFreeRewardFly = true;
}

void GiftClaimView::OnBuyGift1Click() {
    Buy(Record().GetBuyProductId());
}

// Three outcomes, in this order: without the paid pack a tip is shown, after the end all that is
// owed is paid whichever pack was tapped, and otherwise just this pack is paid.
void GiftClaimView::OnGetFreeGift(int pack) {
    if (IsAnimating()) {
        return;
    }
    FestivalGiftData& record = Record();
    if (!record.IsBought()) {
        ShowBuyTipText();
        return;
    }
    if (_countdown.Remaining() < 0) {
        OnAutoGetFreeRewards();
        return;
    }
    // The popups queued behind this one would cover the pack's flight.
    ControllerManager::ClearMainTaskQueue();
    const int coins = record.FreeCoins(pack);
    const std::vector<int> rewards = record.FreeRewards(pack);
    // A second tap on a claimed pack, or a pack with no goods, ends here before anything reaches
    // the bag.
    if (record.IsFreeClaimed(pack) || (coins == 0 && rewards.empty())) {
        return;
    }
    BagData& bag = DataManager::GetBagData();
    bag.Add(PropID::Gold, coins, false);
    bag.Add(rewards, 1, false);
    record.ClaimFree(pack);
    DataManager::SaveUserData();
    if (coins > 0) {
        TAManager::CoinsChanged({TACoinBonus::Pay, coins});
    }
    Fly(coins, rewards);
    // Posted after the claim is recorded, as the home button listens to this event and redraws its
    // red point from the record.
    ZDEventCenter::Instance().PostEvent(Row().UpdateEvent);
    // Calls the base's close by name, past this class's own, which would choose again between a
    // flight and a plain close.
    FestivalGiftView::OnCloseClicked();
}

void GiftClaimView::OnAutoGetFreeRewards() {
    if (IsAnimating()) {
        return;
    }
    ControllerManager::ClearMainTaskQueue();
    // Goods are still owed here if the time ran out while the popup was open: shown with 5 seconds
    // left and tapped 10 seconds later, it pays now. If the payout was made at the showing, the
    // fields already hold the amounts.
    if (Record().HaveRemainFreeRewards()) {
        JudgeGetFreeReward();
    }
    _isShowFreeRewardFly = false;
    Fly(_freeCoinNum, _freeRewards);
    // Emptied after the flight, so that a later call has nothing left over to fly again.
    _freeCoinNum = 0;
    _freeRewards.clear();
    ZDEventCenter::Instance().PostEvent(Row().UpdateEvent);
    FestivalGiftView::OnCloseClicked();
}

void GiftClaimView::OnCloseClicked() {
    if (IsAnimating()) {
        return;
    }
    // A payout made as the popup showed has not been seen yet, so the close flies it first; the
    // flag is cleared there, and later closes are plain.
    if (_countdown.Remaining() < 0 && _isShowFreeRewardFly) {
        OnAutoGetFreeRewards();
    } else {
        FestivalGiftView::OnCloseClicked();
    }
}

void GiftClaimView::ShowBuyTipText() const {
    RewardsEffect& layer = RewardsEffect::Instance();
    layer.SetRoot(EffectMgr::GetTopTransform());
    // The table's name serves as both folder and file: a table "Abc" is read from "Abc/Abc.xml".
    layer.CreateFadeTxt(ZDLocalizedString::Localized(Row().TextKey, fmt::format("{0}/{0}.xml", Row().TextTable)));
}

void GiftClaimView::Fly(int coins, const std::vector<int>& rewards) const {
    FlyFreePack(coins, rewards);
}

// ---- Buy all, buy each ----

int GiftBuyAllBaseView::Packs() const {
    // The bundle is not counted, as it has no BuyRoot of its own; callers handle it apart as pack
    // 4.
    return Row().IsBuyAll() ? 3 : Row().PaidPacks();
}

void GiftBuyAllBaseView::StartInit() {
    FestivalGiftView::StartInit();
    for (int pack = 1; pack <= Packs(); ++pack) {
        BindButton(fmt::format("Container/BuyRoot{}/BuyBtn", pack), Bind(this, [this, pack] { OnBuyGiftClick(pack); }));
        // Where the template makes the whole pack a button, a tap anywhere on it buys it.
        BindButton(fmt::format("Container/BuyRoot{}", pack), Bind(this, [this, pack] { OnBuyGiftClick(pack); }));
    }
    if (Row().IsBuyAll()) {
        BindButton("Container/BuyAllBtn", Bind(this, [this] { OnBuyGiftClick(4); }));
    }
}

// Tier pictures and goods are set for each pack whose root the template has; a product without a
// row keeps the template's contents.
void GiftBuyAllBaseView::ReinvokeInOnEnable() {
    FestivalGiftView::ReinvokeInOnEnable();
    const GameObject& container = *Child("Container");
    for (int pack = 1; pack <= Packs(); ++pack) {
        if (const Ref<GameObject> root = container.Find(fmt::format("BuyRoot{}", pack))) {
            ShowNumbered(*root, "Reward", Record().GiftLevel, Row().MultiPackTiers());
            // Any length of goods is laid out in the slots that there are.
            const ShopCfgItem* row = ShopConfig::Get().GetItemConfig(Record().GetBuyGiftProductId(pack));
            if (const Ref<GameObject> contents = root->Find("Contents"); contents && row) {
                GiftContents::Show(*contents, row->Coins, row->Rewards);
            }
        }
    }
    SplashBoughtPacks();
    ShowDiscounts();
}

void GiftBuyAllBaseView::SplashBoughtPacks() const {
    // A buy-each pack that is in gives way to the one still on sale.
    if (Row().IsBuyAll()) {
        return;
    }
    const GameObject& container = *Child("Container");
    for (int pack = 1; pack <= Packs(); ++pack) {
        const bool isBought = Record().IsPackBought(pack);
        const std::string root = fmt::format("BuyRoot{}", pack);
        Stagecraft::Show(container, root + "/BuyBtn", !isBought);
        Stagecraft::Show(container, root + "/Discount", !isBought);
        Stagecraft::Show(container, root + "/Bought", isBought);
    }
}

void GiftBuyAllBaseView::UpdatePrices() {
    const GameObject& container = *Child("Container");
    for (int pack = 1; pack <= Packs(); ++pack) {
        WritePrice(container, fmt::format("BuyRoot{}/BuyBtn/Text", pack), Record().GetBuyGiftProductId(pack));
    }
    if (Row().IsBuyAll()) {
        WritePrice(container, "BuyAllBtn/Text", Record().GetBuyGiftProductId(4));
    }
}

void GiftBuyAllBaseView::ShowDiscounts() const {
    const GameObject& container = *Child("Container");
    for (int pack = 1; pack <= Packs(); ++pack) {
        const ShopCfgItem* row = ShopConfig::Get().GetItemConfig(Record().GetBuyGiftProductId(pack));
        const std::string label = fmt::format("BuyRoot{}/Discount/Text1", pack);
        // A bought pack is skipped, as are a product without a row and a template without the
        // label. A Discount of 30 reads "30%".
        if (row && container.Find(label) && !Record().IsPackBought(pack)) {
            Stagecraft::Write(container, label, fmt::format("{}%", row->Discount));
        }
    }
    if (const Ref<Text> bundle = container.Find<Text>("BuyAllBtn/Discount/Text")) {
        const std::string text =
            ZDLocalizedString::Localized(Row().TextKey, fmt::format("{0}/{0}.xml", Row().TextTable));
        // The pieces between '#' marks are coloured: in "Save #50%# now" that is "50%".
        bundle->SetText(HighlightMarked(CommonUtil::FilterEmoji(text)));
    }
}

void GiftBuyAllBaseView::OnBuyGiftClick(int pack) {
    // Needed because the whole pack can be a button too: hiding "BuyBtn" on a bought pack does not
    // stop taps on its root.
    if (Record().IsPackBought(pack)) {
        return;
    }
    Buy(Record().GetBuyGiftProductId(pack));
}

void ValentineGiftView::OnShowCompleted() {
    GiftBuyAllBaseView::OnShowCompleted();
    // The popup may have been switched off by the time its opening ends; the hearts must not start
    // then.
    if (!Node().IsActive()) {
        StopValentineAni();
        return;
    }
    Stagecraft::Show(Node(), "Container/Eff_Heart", true);
    // The earlier routine is stopped first, or a second showing would leave two loops restarting
    // the same clip.
    _valentineAniIE.Stop();
    _valentineAniIE = StartRoutine(BeatHearts());
}

void ValentineGiftView::OnDisable() {
    GiftBuyAllBaseView::OnDisable();
    StopValentineAni();
}

void ValentineGiftView::OnDismissCompleted() {
    GiftBuyAllBaseView::OnDismissCompleted();
    StopValentineAni();
    Stagecraft::Show(Node(), "Container/Eff_Heart", false);
}

void ValentineGiftView::StopValentineAni() {
    _valentineAniIE.Stop();
}

// Beats at once and then every five seconds. The loop has no end of its own, so each way out of
// the popup has to call StopValentineAni.
Routine ValentineGiftView::BeatHearts() {
    constexpr float kBeatSeconds = 5;
    if (!_valentineAni) {
        _valentineAni = Child<Animation>("Container/Eff_Heart");
    }
    while (true) {
        _valentineAni->Play("Ani_ValentineGiftView_Heart");
        co_await Seconds(kBeatSeconds);
    }
}

}  // namespace Game
