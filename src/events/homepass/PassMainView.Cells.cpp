/*
 * Builds the level rows of the pass list and the free and paid reward cells in them, and handles
 * claims, taps and tips. A row hands its level and the main view to its two cells, which look up
 * their rewards by level and type. What a cell shows follows from the displayed level, the
 * purchase and the claimed marks in the pass data. A claim is marked there first, then the goods
 * go into the bag and are saved, and the effects come last. Init must come before the other calls,
 * since it sets the level, the type and the cells that they use.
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

// ---- A reward cell.

void PassLevelRewardItem::Init(int passLevel, PassRewardType type, PassMainView* mainView) {
    // The level, type and view are set before the three calls below, which read them to choose the
    // rewards, the buttons and the listeners.
    InitItem();
    _passLevel = passLevel;
    _passRewardType = type;
    _passMainView = mainView;
    InitProp();
    SplashCliamBtn();
    Listen();
}

void PassLevelRewardItem::InitItem() {
    if (std::exchange(_isInit, true)) {
        return;
    }
    _tipRoot = Child("TipRoot");
    if (const Ref<ZDButton> claim = Find<ZDButton>("ClaimBtn")) {
        claim->OnClickedEvent += Bind(this, &PassLevelRewardItem::OnClaimReward);
    }
    if (const Ref<ZDButton> cell = Find<ZDButton>(".")) {
        cell->OnClickedEvent += Bind(this, &PassLevelRewardItem::ClickRewardItem);
    }
}

void PassLevelRewardItem::Listen() {
    ZDEventCenter& bus = ZDEventCenter::Instance();
    // Dropping the old listeners first keeps one set of them when Init runs again.
    bus.RemoveListeners(*this);
    // A purchase changes the lock and the claim button of paid cells, so free cells do not listen
    // for it.
    if (_passRewardType == PassRewardType::Paid) {
        bus.AddListener(kBuyPassSuccess, Bind(this, &PassLevelRewardItem::SplashPaidUnLock));
    }
    bus.AddListener(kCheckPassTip, Bind(this, &PassLevelRewardItem::CheckPassTip));
    bus.AddListener(kLanguage, Bind(this, [this] { DestroyTip(); }));
    bus.AddListener(kCardPackOpen, Bind(this, &PassLevelRewardItem::SplashCardPackReward));
}

void PassLevelRewardItem::SplashPaidUnLock() {
    SplashCliamBtn();
    DestroyTip();
}

void PassLevelRewardItem::CheckPassTip() {
    HideGiftView();
}

void PassLevelRewardItem::SplashCardPackReward() {
    // InitProp spawns without looking for earlier children, so the old prop has to go first or two
    // would lie on each other.
    Child("RewardRoot")->DestroyChildren();
    DestroyTip();
    InitProp();
}

void PassLevelRewardItem::OnDestroy() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

// The list is flat, an id followed by its count, so two entries make one reward and four make two.
std::vector<int> PassLevelRewardItem::Rewards() const {
    return _passRewardType == PassRewardType::Free ? HomePassHelper::GetPassFreeRewards(_passLevel)
                                                   : HomePassHelper::GetPassPaidRewards(_passLevel);
}

// Compares with the displayed level, which moves up when the main view syncs the pass data, not at
// the moment medals are won.
bool PassLevelRewardItem::IsReached() const {
    return DisplayLevel() >= _passLevel;
}

void PassLevelRewardItem::InitProp() {
    const Ref<GameObject> root = Find("RewardRoot");
    const std::vector<int> rewards = Rewards();
    if (!HomePassHelper::Table() || !root || rewards.empty()) {
        return;
    }
    const bool isPaid = _passRewardType == PassRewardType::Paid;
    // The paid cell of level 0 has a prefab of its own, picked by whether the special frame is
    // already owned, and skips the prop and box rules below.
    if (isPaid && _passLevel == 0) {
        Stagecraft::Spawn(PassData::IsGetSpecialFrame() ? "Pass/PassSpecialRewardNoAvatar" : "Pass/PassSpecialReward",
                          root);
        return;
    }
    // Two entries are a single reward and are drawn as the prop itself; a longer list is drawn as
    // a box, whose contents the tip lists.
    if (rewards.size() == 2) {
        const Ref<GameObject> prop = Stagecraft::Spawn("Other/PassPropReward", root);
        PropFactory::NewUIPropView(prop, static_cast<PropID>(rewards[0]), rewards[1])->SetActive(true);
        return;
    }
    const Ref<GameObject> box = Stagecraft::Spawn(isPaid ? "Pass/PassPayBox" : "Pass/PassFreeBox", root);
    if (isPaid) {
        // The name is kept because the main view releases the atlas when it is disabled, and
        // OnEnable has to fetch the sprite again.
        _boxSpriteName = "PassAtlas-" + HomePassHelper::Table()->GetPayBoxSprite(_passLevel);
        if (const Ref<Image> image = box->Get<Image>()) {
            image->SetSprite(WebpAtlasManager::Instance().GetSprite("PassAtlas", _boxSpriteName));
        }
    }
}

void PassLevelRewardItem::OnEnable() {
    // An empty name means that no paid box was built: a free cell, a single prop or level 0.
    if (_boxSpriteName.empty()) {
        return;
    }
    if (const Ref<Image> image = Find<Image>("RewardRoot/PassPayBox")) {
        image->SetSprite(WebpAtlasManager::Instance().GetSprite("PassAtlas", _boxSpriteName));
    }
}

// Lock, Get and ClaimBtn are worked out afresh from the data. With level 5 displayed and the pass
// bought, the paid cell of level 3 shows ClaimBtn, or Get once it is claimed; without the pass it
// shows Lock and neither of the others.
void PassLevelRewardItem::SplashCliamBtn() {
    const bool reached = IsReached();
    bool claimed = false;
    bool claimable = false;
    if (_passRewardType == PassRewardType::Paid) {
        const bool bought = Pass().IsBuyPass();
        Stagecraft::Show(Node(), "Lock", !bought);
        claimed = bought && reached && Pass().IsPaidRewardClaimed(_passLevel);
        claimable = bought && reached && !claimed;
    } else {
        claimed = reached && Pass().IsFreeRewardClaimed(_passLevel);
        claimable = reached && !claimed;
    }
    Stagecraft::Show(Node(), "Get", claimed);
    Stagecraft::Show(Node(), "ClaimBtn", claimable);
}

// Reads the button's visibility, not the pass data, so a level that was just reached does not
// count as claimable until its button has been opened.
bool PassLevelRewardItem::IsClaimable() const {
    const Ref<GameObject> claim = Find("ClaimBtn");
    return claim && claim->IsActiveSelf();
}

void PassLevelRewardItem::ShowClaimBtnAni() {
    const Ref<GameObject> claim = Find("ClaimBtn");
    // A button already on screen is left alone, so its opening clip does not play twice. The
    // purchase is not tested here; the row does that before it calls the paid cell.
    if (!IsReached() || !claim || claim->IsActiveSelf() || !Find("Get")) {
        return;
    }
    if (_passRewardType == PassRewardType::Free ? Pass().IsFreeRewardClaimed(_passLevel)
                                                : Pass().IsPaidRewardClaimed(_passLevel)) {
        return;
    }
    claim->SetActive(true);
    Stagecraft::PlayClip(*claim, ".", "Ani_Pass_ClaimBtn_Open");
}

void PassLevelRewardItem::OnClaimReward() {
    _passRewardType == PassRewardType::Paid ? OnClaimPaidReward() : OnClaimFreeReward();
    // Refreshes the cell whether or not the claim went through, and then tells the listeners of
    // the button tip.
    SplashCliamBtn();
    ZDEventCenter::Instance().PostEvent(kButtonSplashTip);
}

void PassLevelRewardItem::OnClaimFreeReward() {
    if (Pass().IsFreeRewardClaimed(_passLevel)) {
        Log::Error("FreeRewardAlreadyClaimed");
        return;
    }
    if (HomePassHelper::Table()) {
        Log::Info("ClaimFreeReward");
        const std::vector<int> rewards = Rewards();
        // The pass data decides whether the claim counts. On false nothing is granted, and just
        // the user data is saved.
        if (Pass().ClaimFreeReward(_passLevel)) {
            Claim(rewards);
        } else {
            DataManager::SaveUserData();
        }
    }
}

void PassLevelRewardItem::OnClaimPaidReward() {
    // Unlike the free claim, this one also needs the pass to be bought, and it ends without a
    // message when a condition fails.
    if (Pass().IsBuyPass() && !Pass().IsPaidRewardClaimed(_passLevel) && HomePassHelper::Table()) {
        Log::Info("ClaimPaidReward");
        const std::vector<int> rewards = Rewards();
        if (Pass().ClaimPaidReward(_passLevel)) {
            Claim(rewards);
        } else {
            DataManager::SaveUserData();
        }
    }
}

// By the time the props fly, the goods are in the bag and saved, so the effects are display alone
// and may be cut short.
void PassLevelRewardItem::Claim(const std::vector<int>& rewards) {
    // The claim and the goods are saved together, so that a kill neither loses nor repeats them.
    DataManager::CurrentUser().GetBagData().Add(rewards, 1, true);
    DataManager::SaveUserData();
    PassPaid::Note(PassPaid::Pass::Home, rewards);
    // The props rise from the lower or the upper anchor by the same rule that places the tip.
    const Ref<GameObject> from = Child(IsShowDownTip() ? "FlyPropUpRootDown" : "FlyPropUpRoot");
    RewardsEffect& layer = RewardsEffect::Instance();
    layer.SetRoot(EffectMgr::GetOverAlertTransform());
    layer.PlayPropListFlyUpFade(rewards, Stagecraft::PositionOf(from));
    // Walks the id and count pairs; testing at + 1 keeps an odd last entry from being read past
    // the end. It stops at the first gold entry, so one claim reports coins at most once.
    for (size_t at = 0; at + 1 < rewards.size(); at += 2) {
        if (rewards[at] == static_cast<int>(PropID::Gold)) {
            if (rewards[at + 1] >= 1) {
                TAManager::CoinsChanged(TAEventCoins(TACoinBonus::Pass, rewards[at + 1]));
            }
            break;
        }
    }
    // Taps are held while the props fly, and the card packs open after that. The wait grows by
    // 0.35 a reward: four entries are two rewards and wait 0.7. The callback captures nothing of
    // the cell.
    if (HomePassHelper::IsCardCollectionOpen() && !PassHelper::GetCardPackRewards(rewards).empty()) {
        EventSystemHelper::SetTouchEnable(false, 3);
        Tween::Sequence(this)
            .AppendInterval(static_cast<float>(rewards.size()) / 2 * 0.35f)
            .OnComplete(SelfContained([] {
                EventRewards::ShowCardPacks(SelfContained([] { Log::Info("CardPackRewards CallBack!!!!!!!!"); }));
                EventSystemHelper::SetTouchEnable(true);
            }));
    }
}

// The paid cell of level 0 leads to the purchase while the pass is not bought, ignores taps while
// its reward waits for the claim button, and shows its tip once claimed. Elsewhere a tap on a
// single claimable reward claims it, and other taps open the tip.
void PassLevelRewardItem::ClickRewardItem() {
    if (_passRewardType == PassRewardType::Paid && _passLevel == 0) {
        if (!Pass().IsBuyPass()) {
            OpenBuyPassView.Run();
            PlayLockShake();
            return;
        }
        if (!Pass().IsPaidRewardClaimed(0)) {
            return;
        }
    }
    if (IsClaimable() && GetFinishRewardsCount() == 1) {
        OnClaimReward();
        return;
    }
    OnGiftBtnClick();
}

void PassLevelRewardItem::PlayLockShake() {
    if (_passRewardType != PassRewardType::Paid || Pass().IsBuyPass()) {
        return;
    }
    Stagecraft::PlayClip(Node(), "Lock", "Ani_Pass_PayReward_LockShake");
    SoundManager::PlayEffect(SoundEffect::PassLock);
}

// Low levels lie at the top of the list, so this is true for the top visible row and the rows
// above it. With level 5 at the top, cells 0 to 5 give true and cell 6 gives false.
bool PassLevelRewardItem::IsShowDownTip() const {
    return _passMainView && _passMainView->GetCurrentVisibleItemLevel() >= _passLevel;
}

// Picks the tip by state, and the order counts: a claimed reward has its own text whatever it
// holds. A single reward then gets a text saying what is missing, or null when nothing is. Longer
// lists show their contents, except paid level 0, which is treated like a single reward.
Ref<GameObject> PassLevelRewardItem::MakeRewardTip(bool down) {
    const bool isPaid = _passRewardType == PassRewardType::Paid;
    const auto text = [&](std::string_view key, bool titled) {
        return TextTip(titled ? HomePassHelper::TitledText(std::string(key), Pass().UIType, "#FE7314")
                              : ZDLocalizedString::Localized(key, HomePassHelper::TextFile),
                       isPaid, down);
    };
    const bool reached = IsReached();
    const int pairs = GetFinishRewardsCount();
    if (isPaid ? Pass().IsPaidRewardClaimed(_passLevel) : Pass().IsFreeRewardClaimed(_passLevel)) {
        return text("HomePass.click_3", false);
    }
    if (isPaid && (pairs <= 1 || _passLevel == 0)) {
        if (!reached) {
            return text(Pass().IsBuyPass() ? "HomePass.click_1" : "HomePass.click_2", true);
        }
        return Pass().IsBuyPass() ? nullptr : text("HomePass.click_4", true);
    }
    if (!isPaid && pairs <= 1) {
        return reached ? nullptr : text("HomePass.click_1", false);
    }
    return ListTip(Rewards(), isPaid, down);
}

// ---- A level row.

void PassRewardItem::Init(int passLevel, PassMainView* mainView) {
    _passLevel = passLevel;
    _passMainView = mainView;
    InitItem();
    InitProp();
}

// The global qualifier is needed because this method hides the free function of the same name.
void PassRewardItem::SetFill(float fill) {
    ::Game::SetFill(Node(), "Progress/Handle", fill);
}

void PassRewardItem::InitItem() {
    // Levels outside 0 to U have no look to set, so such a row keeps that of its prefab.
    if (_passLevel < 0 || _passLevel > U) {
        return;
    }
    if (!Pass().PassIsOpenAndActive()) {
        Log::Error("PassIsOpenAndActive false");
        return;
    }
    const bool reached = DisplayLevel() >= _passLevel;
    Stagecraft::Show(Node(), "Progress/Get", reached);
    SetFill(reached ? 1 : 0);
    // Level 0 is the start of the track, so it shows a flower in place of a number.
    if (_passLevel == 0) {
        Stagecraft::Show(Node(), "Progress/Get/Num", false);
        Stagecraft::Show(Node(), "Progress/Flower", true);
    }
    Stagecraft::Write(Node(), "Progress/Get/Num", std::to_string(_passLevel));
    Stagecraft::Write(Node(), "Progress/MedalBg/Num", std::to_string(_passLevel));
    if (_passLevel == 0) {
        Stagecraft::Show(Node(), "Progress/Get/Num", false);
    }
    // The highlight marks the level being worked toward, not the last one reached.
    _passLevel == Pass().GetDisplayNextPassLevel() ? ShowLine() : HideLine();
}

void PassRewardItem::InitProp() {
    const Ref<GameObject> free = Find("FreeReward");
    const Ref<GameObject> paid = Find("PayReward");
    if (!free || !paid) {
        return;
    }
    _freeRewardItem = free->Get<PassLevelRewardItem>();
    _paidRewardItem = paid->Get<PassLevelRewardItem>();
    _freeRewardItem->Init(_passLevel, PassLevelRewardItem::PassRewardType::Free, _passMainView);
    _paidRewardItem->Init(_passLevel, PassLevelRewardItem::PassRewardType::Paid, _passMainView);
    // The paid cell's request is passed on through the row's own event. Clearing first avoids a
    // double call after a second Init, and since the event is run at tap time, handlers that the
    // main view adds after Init are still reached.
    if (_passLevel == 0) {
        _paidRewardItem->OpenBuyPassView.Clear();
        _paidRewardItem->OpenBuyPassView += Bind(this, [this] { OpenBuyPassView.Run(); });
    }
}

void PassRewardItem::ShowLine() {
    for (const char* path : {"LightBg", "SelectLine1", "SelectLine2"}) {
        Stagecraft::Show(Node(), path, true);
    }
}

void PassRewardItem::HideLine() {
    for (const char* path : {"LightBg", "SelectLine1", "SelectLine2"}) {
        Stagecraft::Show(Node(), path, false);
    }
}

void PassRewardItem::ShowLineAni() {
    ShowLine();
    Stagecraft::PlayClip(Node(), ".", "Ani_PassRewardItem_Open");
}

void PassRewardItem::HideLineAni() {
    Stagecraft::PlayClip(Node(), ".", "Ani_PassRewardItem_Close");
}

// Fills the bar from empty and shows the reached mark at the end, so that the mark does not run
// ahead of the bar.
void PassRewardItem::ShowProgressUpdate(float duration) {
    Tween::Value(this, 0, 1, duration, [this](float fill) {
        SetFill(fill);
    }).OnComplete(Bind(this, [this] { Stagecraft::Show(Node(), "Progress/Get", true); }));
}

// Needs the two cells that InitProp sets. The purchase is tested here because the cell does not
// test it.
void PassRewardItem::ShowClaimBtnAni() {
    _freeRewardItem->ShowClaimBtnAni();
    if (Pass().IsBuyPass()) {
        _paidRewardItem->ShowClaimBtnAni();
    }
}

void PassRewardItem::SplashSpecialRewardBtn() {
    // Other levels have no special reward, so the call does nothing for them.
    if (_passLevel == 0 && _paidRewardItem) {
        _paidRewardItem->SplashCliamBtn();
    }
}

// ---- The bank.

}  // namespace Game
