/*
 * Shows the weekend deal in three places, the popup, the shop's row and the continue offer's
 * panel, all drawn from the one record that WeekendGiftData::Current() returns. The record picks a
 * reward block, a theme picture and a product, and the product's shop config row fills the block
 * with coins, rewards and discount. Each display keeps the block it last showed and passes it back
 * in on the next refresh, so that the old one can be hidden. The popup also holds a pooled
 * background texture, which it must give back when it hides or is destroyed.
 */
#include "economy/offers/weekend/WeekendGiftViews.h"

#include "app/data/DataConstant.h"
#include "app/util/CommonUtil.h"
#include "app/util/GameConstant.h"
#include "app/widgets/ClockController.h"
#include "assets/ResManager.h"
#include "assets/pictures/TexturePoolManager.h"
#include "assets/pictures/WebpUtil.h"
#include "economy/offers/weekend/WeekendGiftData.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/purchases/IAPManager.h"
#include "economy/shop/ShopView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/tasks/ControllerManager.h"

namespace Game {

namespace {

// The theme's number is part of the asset path, so renumbering the enum changes which picture
// loads: Music at size 1 gives "WeedendDeal/weedenddeal3_bg1.bytes".
std::string BackgroundKey(WeekendGiftUIType theme, int size) {
    return fmt::format("WeedendDeal/weedenddeal{}_bg{}.bytes", static_cast<int>(theme), size);
}

/// The row's and the panel's ground: the resource manager's sprite of the smaller picture.
void PaintSmallBackground(const GameObject& root) {
    const WeekendGiftUIType theme = WeekendGiftData::Current().WeekendGiftUIType;
    if (theme == WeekendGiftUIType::None) {
        Log::Info("WeekendUIType Error!!!");
        return;
    }
    // Without a sprite the ground stays as it is until the goods are shown again.
    if (const SpritePtr sprite = ResManager::GetWebpSprite(BackgroundKey(theme, 2))) {
        Stagecraft::Paint(root, "Bg", sprite);
    }
}

}  // namespace

// The end is read from the record on each call, not captured, because a purchase moves it to the
// present. Finish posts its event whether or not CheckClose had anything left to close.
OfferEnd WeekendGiftEnd() {
    return {.EndTime = [] { return WeekendGiftData::Current().EndTime; },
            .Finish =
                [] {
                    WeekendGiftData::Current().CheckClose();
                    ZDEventCenter::Instance().PostEvent(DataConstant::WeekendGiftFinish);
                },
            .Length =
                [] {
                    const WeekendGiftData& deal = WeekendGiftData::Current();
                    // A deal opened on Saturday at 10:00 runs to the last second of Sunday: 172799
                    // - 36000 = 136799 seconds. Once bought, this is the time from opening to
                    // purchase.
                    return deal.EndTime - deal.BeginTime;
                }};
}

// ---- What the three displays share ----

Ref<GameObject> WeekendGiftLook::ShowRewardRoot(const GameObject& root, std::string_view prefix,
                                                const Ref<GameObject>& shown) {
    const WeekendGiftData& deal = WeekendGiftData::Current();
    int block = 0;
    // Low price is tested first because NormalWeekGiftId still holds the set of the last normal
    // deal while a low-price deal runs.
    if (deal.WeekendGiftType == WeekendGiftType::LowPrice) {
        block = 3;
    } else if (deal.NormalWeekGiftId == 1) {
        block = 1;
    } else if (deal.NormalWeekGiftId == 2) {
        // The second set has a separate block for its first tier: tier 1 shows RewardRoot4, tiers
        // 2 to 5 show RewardRoot2.
        block = deal.NormalGiftLevel == 1 ? 4 : 2;
    }
    Ref<GameObject> chosen = block > 0 ? root.Find(fmt::format("{}RewardRoot{}", prefix, block)) : nullptr;
    if (!chosen) {
        return shown;
    }
    // Only the block passed in is hidden, and only once its successor is found. A caller that
    // drops the returned block would leave two showing after a change.
    if (shown && shown != chosen) {
        shown->SetActive(false);
    }
    chosen->SetActive(true);
    return chosen;
}

void WeekendGiftLook::ShowRewards(const GameObject& block, const WeekendGiftData& deal, bool normalPairsOnly) {
    const ShopCfgItem* row = ShopConfig::Get().GetItemConfig(deal.GetWeekendGiftProductID());
    if (!row) {
        return;
    }
    Stagecraft::Write(block, "CoinNum", std::to_string(row->Coins));
    const std::vector<int>& rewards = row->Rewards;
    // Rewards are a flat list of id and count, so the pair at index 2 goes to slot Reward2.
    // Comparing pair + 1 with the size leaves out an odd last entry and copes with an empty list,
    // where size() - 1 would wrap around.
    for (size_t pair = 0; pair + 1 < rewards.size(); pair += 2) {
        const std::string slot = fmt::format("Reward{}", pair / 2 + 1);
        const Ref<GameObject> reward = block.Find(slot);
        if (!reward) {
            continue;
        }
        const auto id = static_cast<PropID>(rewards[pair]);
        const int count = rewards[pair + 1];
        const PropInfo& info = PropFactory::GetPropInfo(id, count);
        if (normalPairsOnly && info.Type != PropType::Normal) {
            continue;
        }
        if (const Ref<Image> icon = reward->Find<Image>("Icon")) {
            icon->SetSprite(info.Sprite);
        }
        Stagecraft::Write(*reward, "RewardNum",
                          info.Type == PropType::Normal ? fmt::format("x{}", count) : StringUtil::NumToString(count));
    }
    // The timed reward, the row's last, on its own label.
    if (rewards.size() >= 2) {
        Stagecraft::Write(block, "Time/RewardNum", StringUtil::NumToString(rewards.back()));
        if (const Ref<Image> icon = block.Find<Image>("Time/Icon")) {
            icon->SetSprite(
                PropFactory::GetPropInfo(static_cast<PropID>(rewards[rewards.size() - 2]), rewards.back()).Sprite);
        }
    }
    if (const Ref<ZDLocalizedText> discount = block.Find<ZDLocalizedText>("Discount/Text1")) {
        discount->Param1 = std::to_string(row->Discount);
        discount->SetLocalizedKey(deal.WeekendGiftType == WeekendGiftType::LowPrice ? "WeekendSale.instruction2"
                                                                                    : "WeekendSale.instruction1");
    }
}

// ---- The popup ----

WeekendGiftData& WeekendGiftView::WeekendGiftData() const {
    // The method shares its name with the class; before "::" the language looks up only types and
    // namespaces, so this still reaches the class.
    return WeekendGiftData::Current();
}

IAPProductID WeekendGiftView::GetCurWeekendGiftProductId() const {
    return WeekendGiftData().GetWeekendGiftProductID();
}

void WeekendGiftView::StartInit() {
    SellingView::StartInit();
    _countdown.Bind(WeekendGiftEnd(), Child("Container/Time"));
    if (const Ref<ClockController> clock = Find<ClockController>("Container/Time")) {
        clock->OnReload = clock->OnSecTickCallback = Bind(this, [this] { _countdown.Refresh(); });
    }
    BindButton("Container/BuyBtn", Bind(this, &WeekendGiftView::OnBuyWeekendGiftClick));
    UpdatePropPanel();
    ZDEventCenter::Instance().AddListener(DataConstant::WeekendGiftUpdate,
                                          Bind(this, &WeekendGiftView::UpdatePropPanel));
}

void WeekendGiftView::ReinvokeInOnEnable() {
    SellingView::ReinvokeInOnEnable();
    _countdown.Rewind();
    _countdown.Refresh();
    // Hiding gave the background back, so it has to be loaded again here.
    UpdatePropPanel();
}

void WeekendGiftView::OnShowCompleted() {
    SellingView::OnShowCompleted();
    UpdateShopPrice();
}

void WeekendGiftView::OnDisable() {
    SellingView::OnDisable();
    ReleaseBackground();
}

void WeekendGiftView::OnDestroy() {
    ZDEventCenter::Instance().RemoveListeners(*this);
    ReleaseBackground();
    SellingView::OnDestroy();
}

void WeekendGiftView::UpdatePropPanel() {
    _rewardRoot = WeekendGiftLook::ShowRewardRoot(Node(), "Container/", _rewardRoot);
    UpdateViewType();
    // There is no block when the record names no known set and none was shown before; the price is
    // still written.
    if (_rewardRoot) {
        WeekendGiftLook::ShowRewards(*_rewardRoot, WeekendGiftData(), false);
    }
    UpdateShopPrice();
}

void WeekendGiftView::UpdateViewType() {
    const WeekendGiftUIType theme = WeekendGiftData().WeekendGiftUIType;
    if (theme == WeekendGiftUIType::None) {
        Log::Info("WeekendUIType Error!!!");
        return;
    }
    const Ref<Image> image = Find<Image>("Container/Bg");
    // The theme already on screen is kept, so repeated update events take no further texture from
    // the pool.
    if (!image || _bgTheme == static_cast<int>(theme)) {
        return;
    }
    const DataAssetPtr asset = ResManager::Instance().TextAssetGroup.GetOrWait(BackgroundKey(theme, 1));
    // _bgTheme is unchanged here, so the next update tries again and the current ground stays
    // meanwhile.
    if (!asset) {
        return;
    }
    // The ground fills a pooled texture of the gift ground's size, given back whenever the popup hides.
    ReleaseBackground();
    if (SpritePtr sprite = WebpUtil::NewSpriteBySize(asset, Vec2i(GameConstant::GiftBgSize))) {
        image->SetSprite(std::move(sprite));
        // Set only once the sprite is in place: a failed creation leaves 0, which means there is
        // nothing to give back.
        _bgTheme = static_cast<int>(theme);
    }
}

void WeekendGiftView::ReleaseBackground() {
    // This makes a second release harmless, as when OnDestroy follows OnDisable, and keeps a
    // sprite that the popup did not paint out of the pool.
    if (_bgTheme == 0) {
        return;
    }
    _bgTheme = 0;
    if (const Ref<Image> image = Find<Image>("Container/Bg"); image && image->GetSprite()) {
        TexturePoolManager::Instance().RecyleTexture(image->GetSprite()->texture);
        // The image must let go of the sprite, since the pool may hand its texture to another
        // user.
        image->SetSprite(nullptr);
    }
}

void WeekendGiftView::UpdateShopPrice() {
    WriteStorePrice(Node(), "Container/BuyBtn/Text", GetCurWeekendGiftProductId());
}

// The deal is what the player came for: the popups still queued on the home screen would cover its goods.
void WeekendGiftView::Present(const IAPTransactionPtr& transaction) {
    ControllerManager::ClearMainTaskQueue();
    SellingView::Present(transaction);
}

void WeekendGiftView::OnBuyWeekendGiftClick() {
    // The product is checked, then the press remembered, so that a purchase that completes after the deal has
    // changed still finds its product.
    Buy(GetCurWeekendGiftProductId());
}

// ---- The shop's row and the continue offer's panel ----

template <class Panel>
void WeekendGiftGoods<Panel>::ShowGoods() {
    _rewardRoot = WeekendGiftLook::ShowRewardRoot(this->Node(), "", _rewardRoot);
    PaintSmallBackground(this->Node());
    if (_rewardRoot) {
        // The row and the panel show a timed pair only on "Time/RewardNum"; its own slot keeps what it has.
        WeekendGiftLook::ShowRewards(*_rewardRoot, WeekendGiftData::Current(), true);
    }
}

// ShowGoods is defined in this source file, so another panel type needs its own instantiation here
// to link.
template class WeekendGiftGoods<OfferShopRow>;
template class WeekendGiftGoods<OfferPlayOnPanel>;

}  // namespace Game
