/*
 * Counts offers down on their displays and ends them when their time is up. OfferCountdown works
 * out the time left, writes it and runs the offer's Finish; the home button drives it from the
 * shared SecClock, while the shop row and the panel use the clock inside their own block. A
 * countdown does nothing until it is bound, and a display rewinds it when shown again, so Finish
 * may run once more for an offer already over and has to bear that.
 */
#include "economy/shop/OfferCountdown.h"

#include "app/data/DataManager.h"
#include "app/time/SeasonWindow.h"
#include "app/time/SecClock.h"
#include "app/time/TimeUtil.h"
#include "app/widgets/ClockController.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/purchases/IAPManager.h"
#include "economy/shop/ShopView.h"
#include "engine/animation/Animation.h"
#include "framework/widgets/buttons/ZDButton.h"

namespace Game {

void OfferCountdown::Bind(OfferEnd end, const Ref<GameObject>& time) {
    _end = std::move(end);
    _time = time;
}

int64_t OfferCountdown::Remaining() const {
    if (!_end.EndTime) {
        return 0;
    }
    const int64_t end = _end.EndTime();
    const int64_t now = _end.Now ? _end.Now() : TimeUtil::Now();
    return _end.Length ? SeasonWindow::Left(end, _end.Length(), now) : end - now;
}

bool OfferCountdown::Refresh() {
    if (!_end.EndTime || !_time) {
        return false;
    }
    const int64_t remaining = Remaining();
    Stagecraft::Write(*_time, "Text", TimeUtil::SecStringFormat_Activity(remaining));
    // Zero still counts as running. With an end at 1000, a clock at 1000 leaves 0 and shows the
    // time; at 1001 it leaves -1 and shows the finished label.
    const bool isOver = remaining < 0;
    Stagecraft::Show(*_time, "Text", !isOver);
    Stagecraft::Show(*_time, "FinishedTxt", isOver);
    // The flag is set before Finish runs, so a Finish that leads back here does not end the offer
    // twice. The save follows, to include what Finish changed.
    if (isOver && !std::exchange(_hasEnded, true)) {
        if (_end.Finish) {
            _end.Finish();
        }
        DataManager::SaveUserData();
        if (const Ref<ClockController> clock = _time->Find<ClockController>(".")) {
            clock->ResetClock();
        }
    }
    return !isOver;
}

void DriveByClock(Component& owner, OfferCountdown& countdown) {
    // A display without its block has been told of already, as it was bound.
    if (!countdown.Time()) {
        return;
    }
    if (const Ref<ClockController> clock = countdown.Time()->Child<ClockController>(".")) {
        // Holds the countdown by reference, so it must live as long as `owner`; both callers pass
        // a member of their own. The assignment replaces earlier handlers of this clock.
        clock->OnReload = clock->OnSecTickCallback = Bind(&owner, [&countdown] { countdown.Refresh(); });
    }
}

void OfferButton::Start() {
    _countdown.Bind(End(), Child("ShowTxt"));
    OnClolkUpdate();
    // Added even if the offer is already over; the next tick then sees Refresh return false and
    // removes it. The flag keeps adding and removing in pairs.
    if (!std::exchange(_isAddListener, true)) {
        SecClock::AddListener(Bind(this, &OfferButton::OnClolkUpdate));
    }
    StartRoutine(IdleLoop());
    OnStarted();
    // Until this is set OnEnable does nothing, so a first showing does not start a second idle
    // loop.
    _isStart = true;
}

void OfferButton::OnEnable() {
    if (!_isStart) {
        return;
    }
    if (const Ref<GameObject> icon = Find(IconName())) {
        icon->SetLocalScale(Vec3(1, 1, 1));
    }
    // OnDisable stopped the earlier loop, so each showing needs a new one.
    StartRoutine(IdleLoop());
    _countdown.Rewind();
    OnClolkUpdate();
    if (!std::exchange(_isAddListener, true)) {
        SecClock::AddListener(Bind(this, &OfferButton::OnClolkUpdate));
    }
}

void OfferButton::OnDisable() {
    StopAllRoutines();
    if (std::exchange(_isAddListener, false)) {
        SecClock::RemoveListener(Bind(this, &OfferButton::OnClolkUpdate));
    }
}

void OfferButton::OnClolkUpdate() {
    // Once the time is up the button has said so, and has nothing more to count.
    if (!_countdown.Refresh() && std::exchange(_isAddListener, false)) {
        SecClock::RemoveListener(Bind(this, &OfferButton::OnClolkUpdate));
    }
}

Routine OfferButton::IdleLoop() {
    for (;;) {
        const auto [shortest, longest] = IdleWait();
        // A range that is empty or reversed gives a fixed wait: {5, 5} waits 5 seconds. The
        // default {3, 10} makes a full pass last about 4 to 11 seconds, with the second after the
        // clip.
        co_await Seconds(shortest < longest ? Random::Decor().Range(shortest, longest) : shortest);
        if (const Ref<Animation> animation = Find<Animation>(".")) {
            animation->Play(IdleClip());
        }
        co_await Seconds(1);
        AfterIdleClip();
    }
}

void OfferShopRow::Init() {
    // Init may run again for the same row. The flag keeps the click handler single, as a second
    // one would call Buy twice for one click; goods and price are refreshed each time.
    if (!std::exchange(_isInit, true)) {
        if (const Ref<ZDButton> buy = Find<ZDButton>("BuyBtn")) {
            buy->OnClickedEvent += Bind(this, &OfferShopRow::OnBuyClick);
        }
        _countdown.Bind(End(), Child("Time"));
        DriveByClock(*this, _countdown);
    }
    ShowGoods();
    UpdatePrice();
    _countdown.Refresh();
}

// Needs no start flag: before Init has bound the countdown, Refresh returns without touching
// anything.
void OfferShopRow::OnEnable() {
    _countdown.Rewind();
    _countdown.Refresh();
}

void OfferShopRow::UpdatePrice() {
    if (ProductConf) {
        WriteStorePrice(Node(), "BuyBtn/Text", ProductConf->ID);
    }
}

void OfferShopRow::OnBuyClick() {
    if (_shopView && ProductConf) {
        _shopView->Buy(ProductConf->ID);
    }
}

void OfferPlayOnPanel::Start() {
    _countdown.Bind(End(), Child("Time"));
    DriveByClock(*this, _countdown);
    ShowGoods();
    _countdown.Refresh();
    _isStart = true;
}

void OfferPlayOnPanel::OnEnable() {
    if (_isStart) {
        _countdown.Rewind();
        _countdown.Refresh();
    }
}

void WriteStorePrice(const GameObject& root, std::string_view path, IAPProductID id) {
    // If the product or the text is missing, the text keeps what it showed before.
    if (const IAPProductPtr product = IAPManager::Instance().GetProduct(id); product && root.Find(path)) {
        Stagecraft::Write(root, path, product->Price());
    } else {
        Log::Info("null!!!");
    }
}

}  // namespace Game
