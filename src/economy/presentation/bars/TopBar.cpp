/*
 * Shows one currency's amount and follows it through events. The currency's id selects the events
 * in a table, where the amount is read and how it is formatted. Every change of the number passes
 * through SetNumText, while _currentNum keeps the amount that the bar stands for, which during a
 * count is already the target. Listeners are added on enabling and dropped on disabling, so a
 * hidden bar catches up when it is enabled again.
 */
#include "economy/presentation/bars/TopBar.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/RuntimeData.h"
#include "app/util/CommonUtil.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/purchases/CoinRaise.h"
#include "economy/wallet/BagData.h"
#include "framework/runtime/ZDEventCenter.h"

namespace Game {
namespace {

/// The events on which each currency's bar refreshes, and counts up.
constexpr struct {
    PropID id;
    const char* refresh;
    // Null for a currency without a counting event, whose bar then only refreshes.
    const char* countUp;
} kEvents[] = {
    {PropID::Gold, DataConstant::CustomEvent_DisplayCoins, DataConstant::CustomEvent_ShowCoinUp},
    {PropID::BuildGold, DataConstant::CustomEvent_DisplayBuildCoins, DataConstant::CustomEvent_ShowBuildCoinUp},
    {PropID::MagicStick, DataConstant::CustomEvent_DisplayMagicStick, DataConstant::CustomEvent_ShowMagicStickUp},
    {PropID::Star, DataConstant::CustomEvent_UpdatedStars, nullptr},
};

std::string TextOf(PropID id, int num) {
    constexpr int kFirstInThousands = 10000;
    if (id != PropID::BuildGold) {
        return CommonUtil::NumberFormatting(num);
    }
    // Whole thousands, rounded down: 9999 stays "9999", while 10999 becomes "10k".
    return num < kFirstInThousands ? std::to_string(num) : fmt::format("{}k", num / 1000);
}

int FontSizeOf(PropID id, size_t length) {
    constexpr int kByLengthFromFour[] = {50, 45, 40, 35, 31};
    const int size = kByLengthFromFour[std::clamp<size_t>(length, 4, 8) - 4];
    // Bars other than gold are capped at 40: a text of 5 characters gets 45 on the gold bar and 40
    // elsewhere, and from 6 characters on the sizes agree.
    return id == PropID::Gold ? size : std::min(size, 40);
}

}  // namespace

void TopBar::OnEnable() {
    for (const auto& [id, refresh, countUp] : kEvents) {
        // With events switched off the bar still draws its amount on enabling, but later changes
        // reach it only through direct calls.
        if (id != _id || !_isEnableEvent) {
            continue;
        }
        ZDEventCenter::Instance().AddListener(refresh, Bind(this, &TopBar::UpdateNum));
        if (countUp) {
            ZDEventCenter::Instance().AddListener(countUp, Bind(this, [this] { DigitalAnimation({}); }));
        }
    }
    if (_id == PropID::Gold && _isEnableEvent) {
        ShowCoinRaise();
        ZDEventCenter::Instance().AddListener(DataConstant::SplashCouponUI, Bind(this, &TopBar::ShowCoinRaise));
    }
    UpdateNum();
}

void TopBar::ShowCoinRaise() const {
    const int percent = CoinRaise::Instance().PercentOf(IAPProductID::Coins_1);
    // Both children are set each time, so that the coin returns when the percentage falls back to
    // 0.
    Stagecraft::Show(Node(), "Icon", percent == 0);
    Stagecraft::Show(Node(), "CouponDiscount", percent > 0);
    if (percent > 0) {
        Stagecraft::Write(Node(), "CouponDiscount/Text", fmt::format("+{}%", percent));
    }
}

void TopBar::OnDisable() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

int TopBar::GetNum() const {
    const RuntimeData& shown = DataManager::Instance().GetRuntimeData();
    switch (_id) {
        case PropID::Gold: return shown.DisplayCoins;
        case PropID::MagicStick: return shown.DisPlayMagicStick;
        case PropID::BuildGold: return shown.DisplayBuildCoins;
        // Other currencies, stars among them, have no display copy here and are read from the bag,
        // so they do not trail it.
        default: return DataManager::GetBagData().GetPropCount(_id);
    }
}

void TopBar::SetNumText(int num) {
    const std::string text = TextOf(_id, num);
    Stagecraft::Write(Node(), "Number", text);
    Stagecraft::SetFontSize(Node(), "Number", FontSizeOf(_id, text.size()));
}

void TopBar::UpdateNum() {
    SetNumText(_currentNum = GetNum());
}

void TopBar::FakeAddNum(int value) {
    // Adds to what the bar stands at, so several calls pile up: 100 with 20 and then 5 added shows
    // 125. The next UpdateNum replaces the sum with the stored amount.
    SetNumText(_currentNum += value);
}

void TopBar::DigitalAnimation(const Action<>& callback) {
    // _currentNum takes the target at once while the text is still rolling. A count begun in the
    // meantime therefore starts from the earlier target, not from the number on the screen.
    const int from = std::exchange(_currentNum, GetNum());
    Stagecraft::Count(this, from, _currentNum, [this](int num) { SetNumText(num); }).OnComplete(Bind(this, [=, this] {
        // Reads the amount again, since it may have changed while the number was rolling.
        UpdateNum();
        callback();
    }));
}

void TopBar::PlayUseStar(int starNum, const Ref<GameObject>& targetGo, Action<> callback) {
    EffectMgr::Instance().PlayUseStar(IconGo(), targetGo, starNum, std::move(callback));
}

void TopBar::PlayUseMagicStick(int starNum, const Ref<GameObject>& targetGo, Action<> callback) {
    EffectMgr::Instance().PlayUseMagicStick(IconGo(), targetGo, starNum, std::move(callback));
}

void TopBar::PlayIconSpacks() {
    if (!Node().IsActive()) {
        return;
    }
    Stagecraft::Spawn("Other/PopUIRewardSpacks", IconGo());
    // Coins land in quick succession: a dent that began from another would leave the bar smaller for good.
    _dent.Complete();
    // Read after the earlier dent is completed, so this is the scale at rest. The bar snaps to
    // nine tenths of it and springs back within 3 frames, 0.05 seconds.
    const Vec2 scale = Node().LocalScale();
    Node().SetLocalScale(scale * 0.9f);
    _dent = Tween::Scale(this, scale, Stagecraft::Frames(3)).Ease(Ease::OutBack);
}

void TopBar::Expose(Fields& fields) {
    fields("id", _id);
    fields("events", _isEnableEvent);
}

}  // namespace Game
