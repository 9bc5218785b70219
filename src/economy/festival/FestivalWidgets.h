#pragma once

#include "economy/festival/FestivalDisplay.h"
#include "economy/shop/rows/ShopRow.h"

namespace Game {

/// What the festival's button, shop row and continue-offer panel share: the festival named by the template, and
/// the countdown of its pack.
class FestivalPiece {
public:
    const Festival& Row() const;
    FestivalGiftData& Record() const { return FestivalRecord(Row()); }

protected:
    void ExposeFestival(Fields& fields);

    FestivalCountdown _countdown;
    std::string _festival;

private:
    mutable const Festival* _row = nullptr;
};

/// A festival's button on the home screen: the time left under the icon ("ShowTxt" with "Text" and "FinishedTxt"),
/// an idle clip now and then, and, for the packs with free ones, a red point ("GameObject/RedPoint") while one waits.
class FestivalBaseButton final : public OfferButton, public FestivalPiece {
public:
    void Expose(Fields& fields) override { ExposeFestival(fields); }
    void SplashRedPoint() const;

protected:
    OfferEnd End() const override { return FestivalEnd(Row()); }
    std::string IdleClip() const override { return Row().IdleClip; }
    std::string IconName() const override { return Row().IconName; }
    void OnStarted() override;
    void OnDestroy() override;
};

/// A festival's panel under the continue offer: the countdown at "Time", the tier's pack or the bundle's discount,
/// and a "BuyBtn" that the offer wires.
class FestivalPlayOnPanel final : public Component, public FestivalPiece {
public:
    void Expose(Fields& fields) override { ExposeFestival(fields); }
    void ShowGiftType() const;

protected:
    void Start() override;
    void OnEnable() override;

private:
    bool _isStart = false;
};

/// A festival's row in the shop. A 1-plus row sells the tier's paid pack at its price; a buy-all row opens the
/// festival's popup, where the packs and the bundle are sold.
class FestivalShopRow final : public ShopRow, public FestivalPiece {
public:
    void Expose(Fields& fields) override { ExposeFestival(fields); }
    void UpdatePrice() override;

protected:
    void Init() override;
    void OnEnable() override;

private:
    void OnBuyClick();
    void ShowGiftType() const;
};

/// Shows a pack's look in a row or a panel: the tier's picture, the gift type's, or the bundle's discount.
void ShowPackLook(const GameObject& root, const FestivalGiftData& record, PackLook look);
/// A price without its zero cents, and the font size that its length allows.
std::pair<std::string, int> FitPrice(std::string price);

}  // namespace Game
