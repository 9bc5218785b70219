#pragma once

#include <functional>

#include "economy/purchases/IAPProductID.h"
#include "economy/shop/rows/ShopRow.h"
#include "engine/scene/Component.h"

namespace Game {

/// When an offer ends, and what ending it does (close its record, post its finish event); the countdown saves.
struct OfferEnd {
    std::function<int64_t()> EndTime;
    std::function<void()> Finish;
    /// The clock that `EndTime` is read on; the device's unless the offer keeps another.
    std::function<int64_t()> Now;
    /// How long the offer's round lasts: the countdown never shows more, however far the clock was set back. Unset, the
    /// countdown shows all that is left.
    std::function<int64_t()> Length;
};

/// What every display of an offer does with its countdown block ("Time" with "Clock", "Text" and "FinishedTxt"): it
/// shows the time left, and once the time is up shows the finished label and ends the offer, once for as long as it
/// is shown.
class OfferCountdown {
public:
    void Bind(OfferEnd end, const Ref<GameObject>& time);
    /// Restarts the watch, as the display is shown again.
    void Rewind() { _hasEnded = false; }
    /// Refreshes the text; true while the offer's time runs.
    bool Refresh();
    int64_t Remaining() const;
    /// The countdown block it is bound to.
    const Ref<GameObject>& Time() const { return _time; }

private:
    OfferEnd _end;
    Ref<GameObject> _time;
    bool _hasEnded = false;
};

/// Lets the clock of the block that `countdown` is bound to drive it, as it ticks and as it is shown. The block
/// carries its clock wherever the display puts it, and one without is a content error.
void DriveByClock(Component& owner, OfferCountdown& countdown);

/// An offer's button on the home screen: the time left under its icon ("ShowTxt" with "Text" and "FinishedTxt"), and
/// an idle clip now and then. Once the time is up it says so, ends the offer and stops counting.
class OfferButton : public Component {
protected:
    virtual OfferEnd End() const = 0;
    virtual std::string IdleClip() const { return "Ani_UI_IconBtnIdle"; }
    virtual std::string IconName() const { return "Icon"; }
    /// The idle clip comes after a wait drawn from this range, in seconds.
    virtual std::pair<float, float> IdleWait() const { return {3, 10}; }
    virtual void OnStarted() {}
    /// Runs a second after each idle clip.
    virtual void AfterIdleClip() {}

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    OfferCountdown _countdown;

private:
    void OnClolkUpdate();
    Routine IdleLoop();

    bool _isStart = false;
    bool _isAddListener = false;
};

/// An offer's row in the shop: its countdown at "Time", the store price of its product on "BuyBtn/Text", and its
/// "BuyBtn", which buys through the shop.
class OfferShopRow : public ShopRow {
public:
    void UpdatePrice() override;

protected:
    virtual OfferEnd End() const = 0;
    /// Shows what the row sells, as it is set up.
    virtual void ShowGoods() {}

    void Init() override;
    void OnEnable() override;

private:
    void OnBuyClick();

    OfferCountdown _countdown;
    bool _isInit = false;
};

/// An offer's panel under the continue offer: its countdown at "Time"; the offer fills the price and wires "BuyBtn".
class OfferPlayOnPanel : public Component {
protected:
    virtual OfferEnd End() const = 0;
    virtual void ShowGoods() {}

    void Start() override;
    void OnEnable() override;

private:
    OfferCountdown _countdown;
    bool _isStart = false;
};

/// Writes the store's price of `id` on the text at `path`, or logs that there is none.
void WriteStorePrice(const GameObject& root, std::string_view path, IAPProductID id);

}  // namespace Game
