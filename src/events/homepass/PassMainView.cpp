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
namespace {

constexpr int U = HomePassHelper::BonusBankUnlockLevel;
constexpr const char* kBuyPassSuccess = "Event_BuyPassSuccess";
constexpr const char* kSplashSpecial = "Event_SplashPassSpecialRewardBtn";
constexpr const char* kCheckPassTip = "Event_CheckPassTip";
constexpr const char* kButtonSplash = "Pass_Button_Splash";
constexpr const char* kButtonSplashTip = "Pass_Button_Splash_Tip";
constexpr const char* kLanguage = "CustomEvent_UpdatedLanguage";
constexpr const char* kCardPackOpen = "CardPack_Open";
constexpr float kStep = 0.5f;
constexpr float kRowStep = 0.3f;

PassData& Pass() {
    return PassData::Current();
}

int DisplayLevel() {
    return Pass().GetDisplayPassLevel();
}

void SetFill(const GameObject& root, std::string_view path, float fill) {
    if (const Ref<Image> image = root.Find<Image>(path)) {
        image->FillAmount = std::clamp(fill, 0.0f, 1.0f);
    }
}

Ref<BlankClick> CatchAnyTap(const Ref<GameObject>& tip, Action<> onTap) {
    Ref<BlankClick> blank = tip->Get<BlankClick>();
    if (!blank) {
        blank = tip->Add<BlankClick>();
    }
    blank->SetAnyClick(true);
    blank->SetBlackCallback(SelfContained([onTap = std::move(onTap)] {
        onTap();
        return true;
    }));
    return blank;
}

}  // namespace

// ---- Tips beside the cells.

float UIPropTipView_Pass::Width() const {
    const int rows = RowCount();
    const int perRow = rows == 1 ? GetFinishRewardsCount() : (GetFinishRewardsCount() + 1) / rows;
    return 125 + static_cast<float>(perRow - 3) * 86.7f;
}

Vec3 UIPropTipView_Pass::GetRewardTipPos() const {
    const UIPropTipType type = GetTipType();
    if (type != UIPropTipType::Up && type != UIPropTipType::Down) {
        return {};
    }
    const float y = static_cast<float>(RowCount() - 1) * 67.2f;
    return {IsPaid ? -Width() : Width(), type == UIPropTipType::Up ? y : -y, 0};
}

Vec3 UIPropTipView_Pass::GetRewardTipImgPos() const {
    const bool up = GetTipType() == UIPropTipType::Up;
    const bool one = RowCount() == 1;
    const float y = up ? (one ? -92.1f : -159.4f) : (one ? 93.2f : 159.7f);
    return {IsPaid ? Width() : -Width(), y, 0};
}

// ---- A reward cell.

void PassLevelRewardItem::Init(int passLevel, PassRewardType type, PassMainView* mainView) {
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
    bus.RemoveListeners(*this);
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
    Child("RewardRoot")->DestroyChildren();
    DestroyTip();
    InitProp();
}

void PassLevelRewardItem::OnDestroy() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

std::vector<int> PassLevelRewardItem::Rewards() const {
    return _passRewardType == PassRewardType::Free ? HomePassHelper::GetPassFreeRewards(_passLevel)
                                                   : HomePassHelper::GetPassPaidRewards(_passLevel);
}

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
    if (isPaid && _passLevel == 0) {
        Stagecraft::Spawn(PassData::IsGetSpecialFrame() ? "Pass/PassSpecialRewardNoAvatar" : "Pass/PassSpecialReward",
                          root);
        return;
    }
    if (rewards.size() == 2) {
        const Ref<GameObject> prop = Stagecraft::Spawn("Other/PassPropReward", root);
        PropFactory::NewUIPropView(prop, static_cast<PropID>(rewards[0]), rewards[1])->SetActive(true);
        return;
    }
    const Ref<GameObject> box = Stagecraft::Spawn(isPaid ? "Pass/PassPayBox" : "Pass/PassFreeBox", root);
    if (isPaid) {
        _boxSpriteName = "PassAtlas-" + HomePassHelper::Table()->GetPayBoxSprite(_passLevel);
        if (const Ref<Image> image = box->Get<Image>()) {
            image->SetSprite(WebpAtlasManager::Instance().GetSprite("PassAtlas", _boxSpriteName));
        }
    }
}

void PassLevelRewardItem::OnEnable() {
    if (_boxSpriteName.empty()) {
        return;
    }
    if (const Ref<Image> image = Find<Image>("RewardRoot/PassPayBox")) {
        image->SetSprite(WebpAtlasManager::Instance().GetSprite("PassAtlas", _boxSpriteName));
    }
}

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

bool PassLevelRewardItem::IsClaimable() const {
    const Ref<GameObject> claim = Find("ClaimBtn");
    return claim && claim->IsActiveSelf();
}

void PassLevelRewardItem::ShowClaimBtnAni() {
    const Ref<GameObject> claim = Find("ClaimBtn");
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
        Pass().ClaimFreeReward(_passLevel);
        Claim(rewards);
    }
}

void PassLevelRewardItem::OnClaimPaidReward() {
    if (Pass().IsBuyPass() && !Pass().IsPaidRewardClaimed(_passLevel) && HomePassHelper::Table()) {
        Log::Info("ClaimPaidReward");
        const std::vector<int> rewards = Rewards();
        Pass().ClaimPaidReward(_passLevel);
        Claim(rewards);
    }
}

void PassLevelRewardItem::Claim(const std::vector<int>& rewards) {
    // The claim and the goods are saved together, so that a kill neither loses nor repeats them.
    DataManager::CurrentUser().GetBagData().Add(rewards, 1, true);
    DataManager::SaveUserData();
    const Ref<GameObject> from = Child(IsShowDownTip() ? "FlyPropUpRootDown" : "FlyPropUpRoot");
    RewardsEffect& layer = RewardsEffect::Instance();
    layer.SetRoot(EffectMgr::GetOverAlertTransform());
    layer.PlayPropListFlyUpFade(rewards, Stagecraft::PositionOf(from));
    for (size_t at = 0; at + 1 < rewards.size(); at += 2) {
        if (rewards[at] == static_cast<int>(PropID::Gold)) {
            if (rewards[at + 1] >= 1) {
                TAManager::CoinsChanged(TAEventCoins(TACoinBonus::Pass, rewards[at + 1]));
            }
            break;
        }
    }
    if (HomePassHelper::IsCardCollectionOpen() && !PassHelper::GetCardPackRewards(rewards).empty()) {
        EventSystemHelper::SetTouchEnable(false, 3);
        Tween::Sequence(this)
            .AppendInterval(static_cast<float>(rewards.size() / 2) * 0.35f)
            .OnComplete(SelfContained([] {
                EventRewards::ShowCardPacks(SelfContained([] { Log::Info("CardPackRewards CallBack!!!!!!!!"); }));
                EventSystemHelper::SetTouchEnable(true);
            }));
    }
}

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

bool PassLevelRewardItem::IsShowDownTip() const {
    return _passMainView && _passMainView->GetCurrentVisibleItemLevel() >= _passLevel;
}

void PassLevelRewardItem::OnGiftBtnClick() {
    const Ref<ZDButton> cell = Find<ZDButton>(".");
    if (cell && !cell->Interactable) {
        HideGiftView();
        return;
    }
    const bool down = IsShowDownTip();
    _tipRoot = Child(down ? "TipRootDown" : "TipRoot");
    if (_rewardTipGo && _tipRootType != (down ? TipRootType::Down : TipRootType::Up)) {
        DestroyTip();
    }
    PlayLockShake();
    if (!GetRewardTipGo()) {
        return;
    }
    _tipRoot->SetActive(true);
    if (cell) {
        cell->Interactable = false;
    }
    EffectMgr::PopViewEffect(_tipRoot);
    _tipRoot->SetParent(EffectMgr::GetTopTransform(), Keep::World);
}

void PassLevelRewardItem::HideGiftView() {
    if (!_tipRoot) {
        Log::Info("tipRoot is null");
        return;
    }
    if (!_tipRoot->IsActiveSelf()) {
        return;
    }
    if (const Ref<ZDButton> cell = Find<ZDButton>(".")) {
        cell->Interactable = true;
    }
    const bool down = _tipRoot->Name() == "TipRootDown";
    _tipRoot->SetParent(Node());
    _tipRoot->SetActive(false);
    _tipRoot->SetLocalPosition({0, down ? -250.0f : 250.0f, 0});
}

void PassLevelRewardItem::DestroyTip() {
    HideGiftView();
    if (_rewardTipGo) {
        _rewardTipGo->Destroy();
        _rewardTipGo = nullptr;
    }
    for (const Ref<UIPropTipView>& list : {Ref<UIPropTipView>(Find<UIPropTipView_PassFree>(".")),
                                           Ref<UIPropTipView>(Find<UIPropTipView_PassPay>("."))}) {
        if (list) {
            list->ClearTip();
        }
    }
    _tipRootType = TipRootType::None;
}

Ref<GameObject> PassLevelRewardItem::TextTip(std::string_view key, bool titled) {
    const bool down = IsShowDownTip();
    const bool right = _passRewardType == PassRewardType::Paid;
    const std::string templateKey =
        fmt::format("RewardTip/PassTextTip{}{}", down ? "Down" : "", right ? "Right" : "Left");
    const Ref<GameObject> tip = Stagecraft::Spawn(templateKey, _tipRoot);
    tip->SetLocalPosition({0, down ? 100.0f : -100.0f, 0});
    if (const Ref<Text> text = tip->Find<Text>("Text")) {
        text->SetText(titled ? HomePassHelper::TitledText(std::string(key), Pass().UIType, "#FE7314")
                             : ZDLocalizedString::Localized(key, HomePassHelper::TextFile));
    }
    CatchAnyTap(tip, Bind(this, &PassLevelRewardItem::OnGiftBlankClicked));
    return tip;
}

Ref<GameObject> PassLevelRewardItem::GetRewardTipGo() {
    if (_rewardTipGo) {
        return _rewardTipGo;
    }
    const bool down = IsShowDownTip();
    _tipRootType = down ? TipRootType::Down : TipRootType::Up;
    const bool reached = IsReached();
    const int pairs = GetFinishRewardsCount();
    const bool isPaid = _passRewardType == PassRewardType::Paid;
    const bool claimed = isPaid ? Pass().IsPaidRewardClaimed(_passLevel) : Pass().IsFreeRewardClaimed(_passLevel);
    if (claimed) {
        _rewardTipGo = TextTip("HomePass.click_3", false);
    } else if (isPaid && (pairs <= 1 || _passLevel == 0)) {
        if (!reached) {
            _rewardTipGo = TextTip(Pass().IsBuyPass() ? "HomePass.click_1" : "HomePass.click_2", true);
        } else if (!Pass().IsBuyPass()) {
            _rewardTipGo = TextTip("HomePass.click_4", true);
        }
    } else if (!isPaid && pairs <= 1) {
        if (!reached) {
            _rewardTipGo = TextTip("HomePass.click_1", false);
        }
    } else {
        Ref<UIPropTipView> list = isPaid ? Ref<UIPropTipView>(Find<UIPropTipView_PassPay>("."))
                                         : Ref<UIPropTipView>(Find<UIPropTipView_PassFree>("."));
        if (!list) {
            list = isPaid ? Ref<UIPropTipView>(Node().Add<UIPropTipView_PassPay>())
                          : Ref<UIPropTipView>(Node().Add<UIPropTipView_PassFree>());
        }
        list->SetRewards(Rewards());
        list->SetTipType(down ? UIPropTipType::Down : UIPropTipType::Up);
        list->ClearTip();
        _rewardTipGo = list->GetTip();
        if (_rewardTipGo) {
            _rewardTipGo->SetParent(_tipRoot);
            CatchAnyTap(_rewardTipGo, Bind(this, &PassLevelRewardItem::OnGiftBlankClicked));
        }
    }
    return _rewardTipGo;
}

// ---- A level row.

void PassRewardItem::Init(int passLevel, PassMainView* mainView) {
    _passLevel = passLevel;
    _passMainView = mainView;
    InitItem();
    InitProp();
}

void PassRewardItem::SetFill(float fill) {
    ::Game::SetFill(Node(), "Progress/Handle", fill);
}

void PassRewardItem::InitItem() {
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
    if (_passLevel == 0) {
        Stagecraft::Show(Node(), "Progress/Get/Num", false);
        Stagecraft::Show(Node(), "Progress/Flower", true);
    }
    Stagecraft::Write(Node(), "Progress/Get/Num", std::to_string(_passLevel));
    Stagecraft::Write(Node(), "Progress/MedalBg/Num", std::to_string(_passLevel));
    if (_passLevel == 0) {
        Stagecraft::Show(Node(), "Progress/Get/Num", false);
    }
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

void PassRewardItem::ShowProgressUpdate(float duration) {
    Tween::Value(this, 0, 1, duration, [this](float fill) {
        SetFill(fill);
    }).OnComplete(Bind(this, [this] { Stagecraft::Show(Node(), "Progress/Get", true); }));
}

void PassRewardItem::ShowClaimBtnAni() {
    _freeRewardItem->ShowClaimBtnAni();
    if (Pass().IsBuyPass()) {
        _paidRewardItem->ShowClaimBtnAni();
    }
}

void PassRewardItem::SplashSpecialRewardBtn() {
    if (_passLevel == 0 && _paidRewardItem) {
        _paidRewardItem->SplashCliamBtn();
    }
}

// ---- The bank.

void PassBonusBank::Start() {
    Init();
}

void PassBonusBank::Init() {
    if (std::exchange(_isInit, true)) {
        return;
    }
    if (const Ref<ZDButton> preview = Find<ZDButton>("PreviewBtn")) {
        preview->OnClickedEvent += Bind(this, &PassBonusBank::OnGiftBtnClick);
    }
    _tipRoot = Child("TipRoot");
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
        CatchAnyTap(_tip, Bind(this, [this] { OnGiftBtnClick(); }));
    }
    _tipRoot->SetActive(true);
    if (preview) {
        preview->Interactable = false;
    }
    EffectMgr::PopViewEffect(_tipRoot);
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
    _tipRoot->SetParent(Node());
    _tipRoot->SetActive(false);
    _tipRoot->SetLocalPosition({0, 480, 0});
}

void PassBonusBank::SplashRewardTip() {
    HideGiftView();
    if (_tip) {
        _tip->Destroy();
        _tip = nullptr;
    }
}

// ---- The view.

void PassMainView::Init(const Ref<HomeView>& homeView, TAPayScene payScene) {
    _homeView = homeView;
    _payScene = payScene;
}

Ref<PassRewardItem> PassMainView::GetPassRewardItem(int level) const {
    return level >= 0 && level < static_cast<int>(_passRewardItems.size()) ? _passRewardItems[level] : nullptr;
}

float PassMainView::ScrollRange() const {
    if (_scroll && _scroll->Content) {
        const float range = _scroll->Content->LocalRect().Height() - _scroll->ViewRect().LocalRect().Height();
        if (range > RowHeight) {
            return range;
        }
    }
    return PassItemCount;
}

float PassMainView::GetScrollPosition(int level) const {
    return level >= U ? 0 : 1 - (RowHeight * static_cast<float>(level) + RowTop) / ScrollRange();
}

int PassMainView::VisibleLevelAt(float y) const {
    const auto level = static_cast<int>(((1 - y) * ScrollRange() - RowTop) / RowHeight);
    return std::clamp(level, 0, U);
}

int PassMainView::GetCurrentVisibleItemLevel() const {
    return _scroll ? VisibleLevelAt(_scroll->VerticalNormalizedPosition()) : 0;
}

void PassMainView::SmoothScrollTo(float target, float duration) {
    if (!_scroll) {
        return;
    }
    Tween::Value(this, _scroll->VerticalNormalizedPosition(), target, duration, [this](float y) {
        _scroll->SetVerticalNormalizedPosition(y);
    }).Ease(duration <= 1 ? Ease::Linear : Ease::InOutQuad);
}

void PassMainView::SplashItemButton(int startLevel, int endLevel) {
    for (int level = startLevel; level <= endLevel; ++level) {
        if (const Ref<PassRewardItem> row = GetPassRewardItem(level)) {
            row->ShowClaimBtnAni();
        }
    }
}

void PassMainView::SplashTopItem() {
    Stagecraft::Show(Node(), "Container/TopBg/Activate", !Pass().IsBuyPass());
}

void PassMainView::JudgeBonusBankOpen() {
    if (!_passBonusBank) {
        _passBonusBank = Stagecraft::Spawn("Pass/PassBonusBank", _content)->Get<PassBonusBank>();
    }
    if (_passBonusBank) {
        _passBonusBank->JudgeBonusBankOpen();
    }
}

void PassMainView::SplashPassSpecialRewardBtn() {
    if (const Ref<PassRewardItem> row = GetPassRewardItem(0)) {
        row->SplashSpecialRewardBtn();
    }
}

void PassMainView::StartInit() {
    BaseView::StartInit();
    _popupStyle = PopupStyle::None;
    _content = Child("Container/PassScrollView/Viewport/Content");
    _scroll = Find<ScrollRect>("Container/PassScrollView");
    BindButton("Container/BtnBg/Close", Bind(this, &PassMainView::OnCloseClicked));
    BindButton("Container/BtnBg/HelpBtn", Bind(this, &PassMainView::OnHelpClicked));
    BindButton("Container/TopBg/PassProgress", Bind(this, &PassMainView::OnHelpClicked));
    BindButton("Container/TopBg/Activate", Bind(this, &PassMainView::OnBuyClicked));
    BindButton("Container/PassScrollView/Viewport/Content/RewardTitle/Pay", Bind(this, &PassMainView::OnBuyClicked));
    if (const Ref<ClockController> clock = Find<ClockController>("Container/TopBg/Time")) {
        clock->OnReload = clock->OnSecTickCallback = Bind(this, &PassMainView::UpdataTimeTxt);
    }
    UpdataTimeTxt();
    SplashTopItem();
    SplashTopProgress();
    InitScrollView();
    ZDEventCenter& bus = ZDEventCenter::Instance();
    bus.AddListener(kBuyPassSuccess, Bind(this, [this] {
                        SplashTopItem();
                        JudgeBonusBankOpen();
                    }));
    bus.AddListener(kSplashSpecial, Bind(this, &PassMainView::SplashPassSpecialRewardBtn));
}

void PassMainView::OnDestroy() {
    ZDEventCenter::Instance().RemoveListeners(*this);
    BaseView::OnDestroy();
}

void PassMainView::InitScrollView() {
    const std::string key = HomePassHelper::GetPassPassRewardItemAddressableKey(Pass().UIType);
    for (int level = 0; level <= U; ++level) {
        const Ref<PassRewardItem> row = Stagecraft::Spawn(key, _content)->Get<PassRewardItem>();
        if (!row) {
            continue;
        }
        // Named by level, so that a row can be found.
        row->Node().SetName(fmt::format("PassRewardItem{}", level));
        row->Init(level, this);
        if (level == 0) {
            row->OpenBuyPassView += Bind(this, &PassMainView::OnBuyClicked);
        }
        _passRewardItems[level] = row;
    }
}

void PassMainView::ReinvokeInOnEnable() {
    BaseView::ReinvokeInOnEnable();
    JudgeBonusBankOpen();
    if (!Cache::Instance().IsShowPassGuide) {
        InitScrollPos();
    }
    _isGuideShow = Cache::Instance().IsShowPassGuide;
    if (Pass().PassDataNoSyn()) {
        UpdateProgress();
    }
}

bool PassMainView::IsNeedEscClick() const {
    return !Cache::Instance().IsShowPassGuide;
}

void PassMainView::InitScrollPos() {
    if (!_scroll) {
        return;
    }
    _scroll->Enable(true);
    LayoutController::ForceRebuildLayoutImmediate(*_content);
    const int level = DisplayLevel();
    _scroll->SetVerticalNormalizedPosition(level >= U ? 0 : std::clamp(GetScrollPosition(level), 0.0f, 1.0f));
}

void PassMainView::OnShowCompleted() {
    // The list is laid out by now, so the row of the shown level can be brought to the top.
    if (!Cache::Instance().IsShowPassGuide && !_isShowAni) {
        InitScrollPos();
    }
    if (Cache::Instance().IsShowPassGuide) {
        EventSystemHelper::SetTouchEnable(false, 10);
        ShowGuide1();
    }
    BaseView::OnShowCompleted();
}

void PassMainView::UpdataTimeTxt() {
    const int64_t left = Pass().GetEndDate() - UtcTimeUtil::Now();
    if (left < 0) {
        Stagecraft::Show(Node(), "Container/TopBg/Time/Text", false);
        Stagecraft::Show(Node(), "Container/TopBg/Time/FinishedTxt", true);
        if (const Ref<ClockController> clock = Find<ClockController>("Container/TopBg/Time")) {
            clock->ResetClock();
        }
    }
    if (const Ref<Text> text = Find<Text>("Container/TopBg/Time/Text")) {
        text->SetText(TimeUtil::SecStringFormat_Activity(left));
    }
}

void PassMainView::OnBuyClicked() {
    if (Pass().IsBuyPass()) {
        return;
    }
    const auto buy = AlertManager::Instance().PopView<BuyPassView>(HomePassHelper::GetPassBuyAlertType(Pass().UIType));
    if (!buy) {
        return;
    }
    if (Cache::Instance().IsShowPassGuide) {
        FinishGuide();
        Cache::Instance().IsShowPassGuide = false;
        if (_scroll) {
            _scroll->Enable(true);
        }
    }
    buy->Init({_payScene, *GameData::ForCurrentLevel()});
    if (_payScene == TAPayScene::HomePass && _homeView) {
        buy->OnPurchaseCompleted +=
            [](const IAPTransactionPtr& transaction) { BuyFlows::PurchaseCompleted(transaction); };
    }
}

void PassMainView::OnHelpClicked() {
    AlertManager::Instance().PopView(HomePassHelper::GetPassHelpAlertType(Pass().UIType));
}

bool PassMainView::OnKeyBackClicked() {
    if (IsAnimating() || _isShowAni || _isGuideShow) {
        return true;
    }
    ZDEventCenter::Instance().PostEvent(kCheckPassTip);
    OnCloseClicked();
    return true;
}

// ---- The progress and its animation.

void PassMainView::SetBar(float progress) {
    SetFill(Node(), "Container/TopBg/PassProgress/Handle", progress);
}

void PassMainView::SetCount(float count, int need) {
    Stagecraft::Write(Node(), "Container/TopBg/PassProgress/ProgressTxt",
                      fmt::format("{}/{}", static_cast<int>(std::nearbyint(count)), need));
}

void PassMainView::SplashTopProgress() {
    const bool bank = Pass().IsUnlockDisplayBonusBank();
    Stagecraft::Show(Node(), "Container/TopBg/PassProgress/Coin", bank);
    Stagecraft::Show(Node(), "Container/TopBg/PassProgress/Target", !bank);
    if (!bank) {
        Stagecraft::Write(Node(), "Container/TopBg/PassProgress/Target/Num",
                          std::to_string(Pass().GetDisplayNextPassLevel()));
    }
    const int need = Pass().GetDisplayNeedMedalNum();
    SetCount(static_cast<float>(Pass().GetDisplayCurrentRemainMedalNum()), need);
    const bool full = Pass().IsDisplayBonusBankMax();
    Stagecraft::Show(Node(), "Container/TopBg/PassProgress/FinishTxt", full);
    Stagecraft::Show(Node(), "Container/TopBg/PassProgress/ProgressTxt", !full);
    SetBar(full || need <= 0 ? (full ? 1.0f : 0.0f)
                             : static_cast<float>(Pass().GetDisplayCurrentRemainMedalNum()) / static_cast<float>(need));
}

void PassMainView::UpdateProgress() {
    SplashTopProgress();
    Log::Info("UpdateProgress");
    const int fromLevel = DisplayLevel();
    const int fromMedals = Pass().GetDisplayCurrentRemainMedalNum();
    const int fromNeed = Pass().GetDisplayNeedMedalNum();
    const bool bankBefore = Pass().IsUnlockDisplayBonusBank();
    Pass().SynPassData();
    DataManager::SaveUserData();
    ZDEventCenter::Instance().PostEvent(kButtonSplash);
    const int toLevel = DisplayLevel();
    const int toMedals = Pass().GetDisplayCurrentRemainMedalNum();
    const int toNeed = Pass().GetDisplayNeedMedalNum();
    const float startProgress = fromNeed > 0 ? static_cast<float>(fromMedals) / static_cast<float>(fromNeed) : 0;
    const float endProgress = toNeed > 0 ? static_cast<float>(toMedals) / static_cast<float>(toNeed) : 1;
    _isShowAni = true;
    if (fromLevel == toLevel) {
        EventSystemHelper::SetTouchEnable(false, 3);
        Tween::Value(this, 0, 1, kStep, [=, this](float t) {
            SetBar(std::lerp(startProgress, endProgress, t));
            SetCount(std::lerp(static_cast<float>(fromMedals), static_cast<float>(toMedals), t), toNeed);
        }).OnComplete(Bind(this, [this] {
            EventSystemHelper::SetTouchEnable(true);
            _isShowAni = false;
        }));
        return;
    }
    EventSystemHelper::SetTouchEnable(false, 30);
    const auto bankAt = [](int level) {
        return static_cast<float>(std::max(0, level - U) * HomePassHelper::PassBonusBankEachLevelCoinNum);
    };
    if (Pass().IsUnlockDisplayBonusBank()) {
        JudgeBonusBankOpen();
        if (_passBonusBank) {
            _passBonusBank->SetDisplayCoins(bankAt(fromLevel));
        }
    }
    if (bankBefore) {
        ShowTopProgressUpdateInBonusBank(fromLevel, toLevel);
        return;
    }
    ShowTopProgressUpdate(fromLevel, std::min(toLevel, U), startProgress, fromMedals, endProgress, toMedals);
}

void PassMainView::ShowTopProgressUpdate(int from, int to, float startProgress, int startMedals, float endProgress,
                                         int endMedals) {
    const int s = from + 1;
    const int e = to + 1;
    // Many levels at once play faster, so that the whole stays within its touch lock.
    const float step = std::min(kStep, 6.0f / static_cast<float>(std::max(1, e - s + 1)));
    Tween sequence = Tween::Sequence(this);
    for (int i = s; i <= e; ++i) {
        const int need = Pass().GetNextMedalNumByLevel(i);
        const int target = i == e ? i : i + 1;
        const float p0 = i == s ? startProgress : 0;
        const float c0 = i == s ? static_cast<float>(startMedals) : 0;
        const float p1 = i == e ? endProgress : 1;
        const float c1 = i == e ? static_cast<float>(endMedals) : static_cast<float>(need);
        if (c1 == 0) {
            sequence.AppendCallback(Bind(this, [this, need, target] {
                SetBar(0);
                SetCount(0, need);
                Stagecraft::Write(Node(), "Container/TopBg/PassProgress/Target/Num", std::to_string(target));
            }));
            continue;
        }
        sequence.Append(Tween::Value(this, 0, 1, step, [=, this](float t) {
            SetBar(std::lerp(p0, p1, t));
            SetCount(std::lerp(c0, c1, t), need);
        }));
        sequence.AppendCallback(Bind(this, [this, target] {
            Stagecraft::Write(Node(), "Container/TopBg/PassProgress/Target/Num", std::to_string(target));
        }));
        sequence.AppendInterval(step);
        if (p1 >= 1) {
            sequence.AppendCallback(Bind(this, [this] {
                Stagecraft::PlayClip(Node(), "Container/TopBg/PassProgress", "Ani_Pass_PassProgress");
                SoundManager::PlayEffect(SoundEffect::PassProgress);
            }));
        }
        if (target > U) {
            sequence.AppendCallback(Bind(this, &PassMainView::SplashTopProgress));
            break;
        }
    }
    if (const Ref<PassRewardItem> lit = GetPassRewardItem(s)) {
        sequence.AppendCallback(Bind(this, [lit] { lit->HideLineAni(); }));
        sequence.AppendInterval(kRowStep);
    }
    const float scroll = static_cast<float>(e - s) * kRowStep;
    sequence.AppendCallback(Bind(this, [this, to, scroll] { SmoothScrollTo(GetScrollPosition(to), scroll); }));
    const int rows = to - s + 1;
    const int first = e - s >= 4 ? static_cast<int>(std::ceil(0.4 * rows)) : rows;
    for (int level = s; level <= to; ++level) {
        const Ref<PassRewardItem> row = GetPassRewardItem(level);
        if (!row) {
            continue;
        }
        float rowStep = kRowStep;
        if (e - s >= 4) {
            rowStep = level - s < first ? 0.4f * scroll / static_cast<float>(first)
                                        : 0.6f * scroll / static_cast<float>(std::max(1, rows - first));
        }
        sequence.AppendCallback(Bind(this, [row, rowStep] { row->ShowProgressUpdate(rowStep); }));
        sequence.AppendInterval(rowStep);
    }
    if (const Ref<PassRewardItem> next = GetPassRewardItem(e)) {
        sequence.AppendCallback(Bind(this, [next] { next->ShowLineAni(); }));
        sequence.AppendInterval(0.75f);
    }
    sequence.AppendCallback(Bind(this, [this, s, to] { SplashItemButton(s, to); }));
    sequence.AppendInterval(kStep);
    const int real = DisplayLevel();
    if (real > U) {
        sequence.AppendCallback(Bind(this, [this, real] { ShowTopProgressUpdateInBonusBank(U, real); }));
        return;
    }
    sequence.OnComplete(Bind(this, &PassMainView::EndAni));
}

void PassMainView::ShowTopProgressUpdateInBonusBank(int from, int to) {
    Tween sequence = Tween::Sequence(this);
    sequence.AppendCallback(Bind(this, [this] { SmoothScrollTo(0, kRowStep); }));
    sequence.AppendInterval(kRowStep);
    for (int level = std::max(from, U) + 1; level <= std::min(to, HomePassHelper::TotalPassLevel); ++level) {
        sequence.AppendCallback(Bind(this, [this] {
            const Ref<GameObject> coin = Find("Container/TopBg/PassProgress/Coin");
            if (_passBonusBank) {
                RewardsEffect::Instance().SetRoot(EffectMgr::GetOverAlertTransform());
                RewardsEffect::Instance().PlayPropListFlyUpFade({static_cast<int>(PropID::Gold), 1},
                                                                Stagecraft::PositionOf(coin));
                _passBonusBank->ShowProgressUpAni();
                _passBonusBank->PlayPassBoxShake();
            }
        }));
        sequence.AppendInterval(kRowStep);
    }
    sequence.AppendCallback(Bind(this, &PassMainView::SplashTopProgress));
    sequence.OnComplete(Bind(this, &PassMainView::EndAni));
}

void PassMainView::EndAni() {
    SplashTopProgress();
    EventSystemHelper::SetTouchEnable(true);
    _isShowAni = false;
}

// ---- The first season's guide.

namespace {

Ref<GuideMainView>& Guide() {
    return Global<Ref<GuideMainView>>();
}

GuideMainView& GuideOverlay() {
    if (!Guide()) {
        Guide() = GuideMainView::Create(EffectMgr::GetTopTransform());
    }
    Guide()->Node().SetActive(true);
    return *Guide();
}

}  // namespace

void PassMainView::ShowGuide1() {
    if (_scroll) {
        _scroll->SetVerticalNormalizedPosition(0);
    }
    Tween::Sequence(this)
        .AppendInterval(0.5f)
        .AppendCallback(Bind(this, [this] { SmoothScrollTo(1, 3); }))
        .AppendInterval(3.3f)
        .OnComplete(Bind(this, [this] {
            EventSystemHelper::SetTouchEnable(true, 30);
            ShowGuide2();
        }));
}

void PassMainView::ShowGuide2() {
    if (_scroll) {
        _scroll->Enable(false);
    }
    GuideMainView& guide = GuideOverlay();
    guide.SetBlackBg();
    const std::string title = HomePassHelper::GetPassTitle(Pass().UIType);
    guide.SetGuideBtnWithArrow(GetPassRewardItem(0)->Child("FreeReward"), {300, 0});
    guide.SetGuideExplainTxt("HomePass.guide_1", HomePassHelper::TextFile, title);
    guide.SetExplainTxtPos({0, 300});
    guide.SetTouchToNextStep(Bind(this, [this] {
        Guide()->GuideOver(true);
        ShowGuide3();
    }));
}

void PassMainView::ShowGuide3() {
    GuideMainView& guide = GuideOverlay();
    guide.SetBlackBg();
    guide.SetGuideBtnWithArrow(Child("Container/TopBg/PassProgress"), {450, 0});
    guide.SetGuideExplainTxt("HomePass.guide_2", HomePassHelper::TextFile, HomePassHelper::GetPassTitle(Pass().UIType));
    guide.SetExplainTxtPos({0, -100});
    guide.SetTouchToNextStep(Bind(this, [this] {
        Guide()->GuideOver(true);
        ShowGuide4();
    }));
}

void PassMainView::ShowGuide4() {
    GuideMainView& guide = GuideOverlay();
    guide.SetBlackBg();
    guide.SetGuideBtnWithArrow(GetPassRewardItem(0)->Child("PayReward"), {-300, 0});
    guide.SetGuideExplainTxt("HomePass.guide_3", HomePassHelper::TextFile, HomePassHelper::GetPassTitle(Pass().UIType));
    guide.SetExplainTxtPos({0, 300});
}

void PassMainView::FinishGuide() {
    Log::Info("FinishGuide!!!!");
    _isGuideShow = false;
    if (Guide()) {
        Guide()->EndGuide(true);
        Guide() = nullptr;
    }
}

}  // namespace Game
