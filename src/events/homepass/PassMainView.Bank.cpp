/*
 * Shows the coin bank of the pass list in its locked or unlocked look, and plays its count-up, its
 * shakes and its text tip. JudgeBonusBankOpen redraws it from the pass data and stores the shown
 * count in _displayCoinNum, from which ShowProgressUpAni then counts on. The tip is built at the
 * first tap and reused until a purchase or a change of language destroys it. While it is open it
 * hangs under the top layer, and the preview button is not interactable, which is also how the tap
 * handler knows that it is open.
 */
#include "events/homepass/PassMainView.h"

#include <cmath>

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "app/util/Cache.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "app/widgets/ClockController.h"
#include "assets/atlases/WebpAtlasManager.h"
#include "assets/sound/SoundManager.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/shop/BuyFlows.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/EventRewards.h"
#include "engine/animation/Animation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/LayoutController.h"
#include "events/homepass/HomePassConf.h"
#include "events/homepass/HomePassHelper.h"
#include "events/homepass/PassData.h"
#include "events/homepass/PassViewParts.h"
#include "events/homepass/PassViews.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "framework/widgets/input/BlankClick.h"
#include "home/guides/GuideMainView.h"
#include "home/screen/HomeView.h"
#include "match3/model/board/GameData.h"
#include "services/analytics/TAManager.h"

namespace Game {

using namespace PassViewParts;

void PassBonusBank::Start() {
    Init();
}

void PassBonusBank::Init() {
    // The exchange sets the flag and returns its old value, so a second call adds neither the
    // click handler nor the listeners again.
    if (std::exchange(_isInit, true)) {
        return;
    }
    if (const Ref<ZDButton> preview = Find<ZDButton>("PreviewBtn")) {
        preview->OnClickedEvent += Bind(this, &PassBonusBank::OnGiftBtnClick);
    }
    _tipRoot = Child("TipRoot");
    // The tip's words depend on the purchase and on the language, so either event drops the tip
    // and the next tap builds it anew.
    ZDEventCenter::Instance().AddListener(kBuyPassSuccess, Bind(this, &PassBonusBank::SplashRewardTip));
    ZDEventCenter::Instance().AddListener(kLanguage, Bind(this, &PassBonusBank::SplashRewardTip));
}

void PassBonusBank::OnDestroy() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void PassBonusBank::JudgeBonusBankOpen() {
    const bool unlocked = Pass().IsUnlockDisplayBonusBank();
    Stagecraft::Show(Node(), "UnlockRoot", unlocked);
    Stagecraft::Show(Node(), "LockRoot", !unlocked);
    if (unlocked) {
        InitTopProgress();
    }
    ShowWhitchTxt();
}

// Draws a count without storing it, so a tween can call it with fractions: 12.6 coins fill the bar
// exactly and are written as 13.
void PassBonusBank::Place(float coins) {
    SetFill(Node(), "UnlockRoot/Progress/Handle", coins / static_cast<float>(HomePassHelper::PassBonusBankMaxCoinNum));
    Stagecraft::Write(
        Node(), "UnlockRoot/Progress/ProgressTxt",
        fmt::format("{}/{}", static_cast<int>(std::nearbyint(coins)), HomePassHelper::PassBonusBankMaxCoinNum));
}

void PassBonusBank::InitTopProgress() {
    _displayCoinNum = static_cast<float>(Pass().GetDisplayBonusBankCoinNum());
    Place(_displayCoinNum);
}

void PassBonusBank::SetDisplayCoins(float coins) {
    _displayCoinNum = coins;
    Place(coins);
}

void PassBonusBank::ShowWhitchTxt() {
    const bool unlocked = Pass().IsUnlockDisplayBonusBank();
    const bool bought = Pass().IsBuyPass();
    // Locked and not bought gives text 1, locked and bought 2, unlocked and not bought 3, both 4.
    const char* key = unlocked ? (bought ? "HomePass.banktext_4" : "HomePass.banktext_3")
                               : (bought ? "HomePass.banktext_2" : "HomePass.banktext_1");
    if (const Ref<Text> text = Find<Text>(unlocked ? "UnlockRoot/ShowTxt" : "LockRoot/ShowTxt")) {
        text->SetText(HomePassHelper::TitledText(key, Pass().UIType, "#FE7314"));
    }
}

void PassBonusBank::ShowProgressUpAni() {
    const float from = _displayCoinNum;
    Place(from);
    Tween::Value(this, from, from + HomePassHelper::PassBonusBankEachLevelCoinNum, kRowStep,
                 [this](float coins) { Place(coins); });
    // The field takes the end value at once, while the tween is still drawing. With 100 coins a
    // level and 200 shown, the bar runs from 200 to 300, and a call made meanwhile starts from
    // 300.
    _displayCoinNum += HomePassHelper::PassBonusBankEachLevelCoinNum;
}

void PassBonusBank::PlayPassBoxShake() {
    const Ref<GameObject> icon = Find("UnlockRoot/Icon");
    if (!icon) {
        Log::Error("unlockBox == null");
        return;
    }
    Tween::PunchScale(icon, Vec3(0.1f), 0.2f, 4, 0.5f).Ease(Ease::OutQuad);
}

void PassBonusBank::PlayLockShake() {
    if (Pass().IsUnlockBonusBank()) {
        return;
    }
    Stagecraft::PlayClip(Node(), "LockRoot/Lock", "Ani_Pass_PayReward_LockShake");
    SoundManager::PlayEffect(SoundEffect::PassLock);
}

void PassBonusBank::OnGiftBtnClick() {
    const Ref<ZDButton> preview = Find<ZDButton>("PreviewBtn");
    // A button that is not interactable means an open tip, so this tap closes it.
    if (preview && !preview->Interactable) {
        HideGiftView();
        return;
    }
    if (!_tip) {
        _tip = Stagecraft::Spawn("RewardTip/PassTextTip", _tipRoot);
        _tip->SetLocalPosition({0, -100, 0});
        if (const Ref<Text> text = _tip->Find<Text>("Text")) {
            text->SetText(Pass().IsBuyPass()
                              ? ZDLocalizedString::Localized("HomePass.banktext_6", HomePassHelper::TextFile)
                              : HomePassHelper::TitledText("HomePass.banktext_5", Pass().UIType, "#FE7314"));
        }
        // A tap anywhere comes back into this same method, which then takes the closing branch
        // above.
        CatchAnyTap(_tip, Bind(this, [this] { OnGiftBtnClick(); }));
    }
    _tipRoot->SetActive(true);
    if (preview) {
        preview->Interactable = false;
    }
    EffectMgr::PopViewEffect(_tipRoot);
    // The world position is kept, so the tip stays where it popped up although its parent changes.
    _tipRoot->SetParent(EffectMgr::GetTopTransform(), Keep::World);
    PlayLockShake();
}

void PassBonusBank::HideGiftView() {
    if (!_tipRoot || !_tipRoot->IsActiveSelf()) {
        return;
    }
    if (const Ref<ZDButton> preview = Find<ZDButton>("PreviewBtn")) {
        preview->Interactable = true;
    }
    // The parent goes back first, because the local position set below is measured from it.
    _tipRoot->SetParent(Node());
    _tipRoot->SetActive(false);
    _tipRoot->SetLocalPosition({0, 480, 0});
}

void PassBonusBank::SplashRewardTip() {
    // Hiding first brings the root home and frees the button; the null pointer then makes the next
    // tap build a new tip.
    HideGiftView();
    if (_tip) {
        _tip->Destroy();
        _tip = nullptr;
    }
}

// ---- The view.

}  // namespace Game
