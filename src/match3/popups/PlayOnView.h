#pragma once

#include "economy/shop/SellingView.h"
#include "match3/model/Vocabulary.h"

namespace Game {

class GameData;
class PlayOnView;
struct PlayOnCfgItem;

enum class PlayOnUIType { Old, New };

/// A paid pack that shows under the continue offer while it is on sale.
struct PlayOnPack {
    /// Its widget is the template "ShopItems/" + name, with a button "BuyBtn".
    std::string Name;
    Callback<bool()> IsOnSale;
    /// Fills in the price and the goods. Runs again when prices arrive.
    Action<GameObject&> Refresh;
    Action<PlayOnView&> Buy;
    /// A bus event on which a shown widget is shown or hidden again as its sale says. None: it stays as it was built.
    std::string FinishEvent;
};

using PlayOnPacks = Ordered<PlayOnPack>;

/// Offers more moves for coins, for a video or with a pack. It takes the coins itself; the rest is up to the level.
class PlayOnView final : public SellingView {
public:
    using Boosters = std::vector<PlayOnBoosterType>;

    /// Moves, boosters and the coins paid.
    Event<int, const Boosters&, int> OnPlayOnDidPlayOn;
    Event<int, const Boosters&> OnPlayOnDidWatchAd;
    Event<> OnPlayOnDidGiveUp;
    Event<> OnPlayOnKeyBack;
    Event<> OnOpenShopAction;

    using SellingView::Init;
    void Init(std::shared_ptr<GameData> gameData, PlayOnUIType layout);
    /// The developer's video variant of the offer: the video button is the offer's own, so nothing changes.
    void GmShowAdsPlayOn() {}

    void PlayPopupAnimation() override;
    void PlayDismissAnimaton() override;
    void OnCloseClicked() override;
    bool OnKeyBackClicked() override;

protected:
    void StartInit() override;
    void OnEnable() override;
    void OnDisable() override;
    bool IsOutSideClose() const override { return false; }

    void RequestPricesCompleted() override;
    void VideoButtonAction() override;
    bool ClaimVideoAdReward(VideoAdUserData userObject) override;
    void UpdateVideoButton(bool autoCacheVideo) override;

private:
    void ShowHeadline();
    bool IsVideoOffered() const;
    void ShowVideoOffer();
    void ShowCoinOffer();
    /// Builds the strip of packs. False when none is on sale.
    bool JudgeShowDownBuyItem();
    Ref<GameObject> AddPlayOnBuyItem(const std::string& name);

    void PlayOnAction();
    void OpenShop();
    void GrantVideo();
    AlertType SeriesType() const;

    std::shared_ptr<GameData> _gameData;
    const PlayOnCfgItem* _tier = nullptr;
    PlayOnUIType _layout = PlayOnUIType::Old;
    /// Some layouts have none.
    Ref<GameObject> _videoPart;
    std::vector<std::pair<PlayOnPack, Ref<GameObject>>> _packs;
};

}  // namespace Game
