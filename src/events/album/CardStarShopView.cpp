/*
 * Sells card packs for stars. A purchase draws the cards, takes the stars and claims the finished
 * groups before the first popup opens, so the popups only show what is already settled. They then
 * run as a chain: the opened pack, a view for each claimed group and, if the album is due, its
 * final rewards and the start of the next round. The shared CardPackData holds the stars, and the
 * buttons and the count are redrawn from it on enabling and after a purchase.
 */
#include "events/album/CardStarShopView.h"

#include "app/data/DataConstant.h"
#include "app/views/AlertManager.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "engine/ui/Text.h"
#include "events/album/CardFlows.h"
#include "events/album/CardGroupFinishView.h"
#include "events/album/CardPackOpenView.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"

namespace Game {
namespace {

CardPackData& Album() {
    return CardPackData::Current();
}

std::string OfferPath(int index, std::string_view button) {
    return fmt::format("Container/BuyRoot/BuyRoot{}/{}", index, button);
}

}  // namespace

// Offers are numbered from 1, and any index other than 2 or 3 gets the three-star price. The
// labels, the button states and the purchase check all take the price from here, so they agree.
int CardStarShopView::GetBuyCardPackPrice(int index) {
    switch (index) {
        case 2: return CardHelper::FourStarCardPackPrice;
        case 3: return CardHelper::FiveStarCardPackPrice;
        default: return CardHelper::ThreeStarCardPackPrice;
    }
}

// Offers 1, 2 and 3 give packs 3, 4 and 5; any other index gives pack 3, matching the fallback of
// the price.
int CardStarShopView::GetBuyCardPackId(int index) {
    return index == 2 || index == 3 ? index + 2 : 3;
}

void CardStarShopView::StartInit() {
    BaseView::StartInit();
    for (int index = 1; index <= kOffers; ++index) {
        // Offers count from 1 in the node names but from 0 in the arrays. InitPrice and
        // InitBuyButtonState use these nodes, so they must be found first.
        _buyButtonTFs[index - 1] = Child(OfferPath(index, "BuyButton"));
        _grayButtonTFs[index - 1] = Child(OfferPath(index, "GrayButton"));
        _buyButtonTFs[index - 1]->Get<ZDButton>()->OnClickedEvent += Bind(this, [this, index] { BuyCardPack(index); });
        _grayButtonTFs[index - 1]->Get<ZDButton>()->OnClickedEvent += Bind(this, &CardStarShopView::ClickGrayButton);
        BindButton(fmt::format("Container/BuyRoot/Card{}/HelpBtn", index),
                   Bind(this, &CardStarShopView::OnHelpBtnClick));
    }
    InitPrice();
    _popupStyle = PopupStyle::Bounce;
}

void CardStarShopView::ReinvokeInOnEnable() {
    BaseView::ReinvokeInOnEnable();
    InitBuyButtonState();
    InitCurStarNum();
}

void CardStarShopView::InitPrice() const {
    for (int index = 1; index <= kOffers; ++index) {
        const std::string price = std::to_string(GetBuyCardPackPrice(index));
        _buyButtonTFs[index - 1]->Child<Text>("PriceTxt")->SetText(price);
        _grayButtonTFs[index - 1]->Child<Text>("PriceTxt")->SetText(price);
    }
}

void CardStarShopView::InitBuyButtonState() const {
    for (int index = 1; index <= kOffers; ++index) {
        // Having exactly the price is enough, as in BuyCardPack. One button of the pair is shown
        // at a time.
        const bool isAffordable = Album().StarNum >= GetBuyCardPackPrice(index);
        _buyButtonTFs[index - 1]->SetActive(isAffordable);
        _grayButtonTFs[index - 1]->SetActive(!isAffordable);
    }
}

void CardStarShopView::InitCurStarNum() const {
    Child<Text>("Container/StarTxt/Txt")->SetText(std::to_string(Album().StarNum));
}

void CardStarShopView::BuyCardPack(int index) {
    const int price = GetBuyCardPackPrice(index);
    // The stars are checked again here because this method is public and can be called without
    // going through the button.
    if (!IsButtonEnable() || Album().StarNum < price) {
        return;
    }
    // The pack is drawn before the stars are taken: a draw that gives nothing costs nothing.
    const int pack = GetBuyCardPackId(index);
    std::optional<std::vector<CardItemData>> cards = Album().UnpackCardPack(pack, CardPackSource::Match);
    if (!cards) {
        return;
    }
    Album().BuyCardPack(price);
    // The list is taken before claiming and kept, because the popups that open later still need to
    // know which groups were finished.
    std::vector<int> groups = Album().GetWaitClaimRewardCardGroupList();
    for (const int group : groups) {
        Album().ClaimCardGroupReward(group);
    }
    std::vector<CardPackRewards> opened;
    opened.emplace_back(pack, std::move(*cards));
    if (const Ref<CardPackOpenView> view =
            AlertManager::Instance().PopView<CardPackOpenView>(AlertType::CardPackOpenView)) {
        view->InitCardPackRewardsData(std::move(opened));
        // The handler holds its own copy of the groups, as it runs after this method has returned.
        view->OnAlertDidDismiss += Bind(this, [this, groups](BaseView*) {
            PopCardGroupFinishView(groups, [] { Log::Info("CardPackRewards CallBack!!!!!!!!"); });
        });
    } else {
        // Without a pack view there is no dismissal to wait for, so the group views start at once.
        PopCardGroupFinishView(groups, [] { Log::Info("CardPackRewards CallBack!!!!!!!!"); });
    }
    InitBuyButtonState();
    InitCurStarNum();
    ZDEventCenter::Instance().PostEvent(DataConstant::CardPackMainViewSplash);
}

// Shows the first group and passes the rest to itself when that view's gift ends. With groups 2
// and 5 it runs for {2, 5}, then {5}, then the empty list, where the album is checked and the
// callback is run or handed on.
void CardStarShopView::PopCardGroupFinishView(std::vector<int> cardGroupList, Action<> onFinishCallBack) {
    if (cardGroupList.empty()) {
        if (CardFlows::IsAlbumDue()) {
            FinishAlbum(std::move(onFinishCallBack));
        } else if (onFinishCallBack) {
            onFinishCallBack();
        }
        return;
    }
    const int group = cardGroupList.front();
    cardGroupList.erase(cardGroupList.begin());
    const Game::CardType cardType = Album().CardType;
    const Action<> next = Bind(this, [this, rest = std::move(cardGroupList), onFinishCallBack] {
        PopCardGroupFinishView(rest, onFinishCallBack);
    });
    const Ref<CardGroupFinishView> view =
        AlertManager::Instance().PopView<CardGroupFinishView>(AlertType::CardGroupFinishView);
    if (!view) {
        // A view that does not open is skipped, so the remaining groups and the callback are still
        // reached.
        next();
        return;
    }
    view->Init(group, cardType);
    view->OnGiftEndCallBack += next;
}

void CardStarShopView::FinishAlbum(Action<> onFinishCallBack) {
    // The card type and the final rewards are read before the next round begins, so that they
    // belong to the finished album.
    const Game::CardType cardType = Album().CardType;
    const std::vector<int> rewards = Album().GetFinalRewards();
    Album().ClaimFinalRewards();
    Album().NextRoundCardPackData();
    OnCloseCardMainView.Run();
    OnCloseClicked();
    CardFlows::ReleaseAlbumViews(cardType);
    RewardsEffect& layer = RewardsEffect::Instance();
    layer.SetRoot(EffectMgr::GetTopTransform());
    layer.PlayCardFinalRewards(
        rewards, SelfContained([cardType, onFinishCallBack = std::move(onFinishCallBack)] {
            std::vector<CardPackRewards> free = CardFlows::DrawFreePack();
            const Ref<BaseView> start =
                AlertManager::Instance().PopView(CardHelper::GetCardStartAlertType(Album().CardType));
            if (!start) {
                return;
            }
            // The free pack is already drawn, but its cards wait until the start view is
            // dismissed. The handler is mutable so that it can move the cards out, which makes it
            // good for one run.
            start->OnAlertDidDismiss +=
                SelfContained([cardType, free = std::move(free), onFinishCallBack](BaseView*) mutable {
                    CardFlows::ShowCardPackOpen(cardType, std::move(free),
                                                onFinishCallBack ? onFinishCallBack : Action<>([] {}));
                });
        }));
}

void CardStarShopView::OnHelpBtnClick() const {
    AlertManager::Instance().PopView(AlertType::CardPackInformationView);
}

void CardStarShopView::ClickGrayButton() const {
    RewardsEffect& layer = RewardsEffect::Instance();
    layer.SetRoot(EffectMgr::GetTopTransform());
    layer.CreateFadeTxt(ZDLocalizedString::Localized("AsiaTravel.starshop4", "AsiaTravelText/AsiaTravelText.xml"));
}

}  // namespace Game
