/*
 * Draws and drives the parts of the merge pass's view: the level rows with a free and a paid
 * reward cell each, the box section and its gift bubble. A row hands its level and the view down
 * to its two cells, which read rewards from the level table and progress from the current
 * `MergePassData`. What is claimed or bought stays in that record, so each part must be refreshed
 * after the record changes. A claim runs from the tap to the record, which decides whether to pay,
 * then to the goods, the flying props and the card packs. Purchases come back to the paid cells as
 * events.
 */
#include <cmath>

#include "app/data/DataManager.h"
#include "assets/sound/SoundManager.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/wallet/EventRewards.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/album/CardPackData.h"
#include "events/homepass/PassMainView.h"
#include "events/homepass/PassViewParts.h"
#include "events/mergepass/MergePassConf.h"
#include "events/mergepass/MergePassData.h"
#include "events/mergepass/MergePassMainView.h"
#include "events/mergepass/MergePassViews.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "framework/widgets/input/ZDEventKeyboard.h"

namespace Game {
namespace {

// The last level with a row of its own: no connector leads on from it, and reaching it opens the
// box section.
constexpr int B = MergePassHelper::BoxUnlockLevel;
// The cells listen to the first four names, the two purchases on paid cells alone; the last is
// posted after each claim attempt. Events are matched by these strings, so a change here must be
// made at the other end too.
constexpr const char* kVipBought = "Event_BuyMergeVipPassSuccess";
constexpr const char* kDeluxeBought = "Event_BuyMergeDeluxePassSuccess";
constexpr const char* kCheckTip = "Event_CheckMergePassTip";
constexpr const char* kLanguage = "CustomEvent_UpdatedLanguage";
constexpr const char* kButtonSplashTip = "MergePass_Button_Splash_Tip";

MergePassData& Pass() {
    return MergePassData::Current();
}

int CurrentLevel() {
    return Pass().GetCurrentPassLevel();
}

}  // namespace

// ---- A reward cell.

void MergePassLevelRewardItem::Init(int passLevel, PassRewardType type, MergePassMainView* mainView) {
    // `Init` may run again on the same cell. The click handlers are added the first time only, as
    // a second set would make one tap claim twice.
    if (!std::exchange(_isInit, true)) {
        InitItem();
    }
    _passLevel = passLevel;
    _passRewardType = type;
    _mergePassMainView = mainView;
    // Needs the level and the type set above, since both the prop and the buttons are chosen by
    // them.
    InitProp();
    SplashCliamBtn();
    ZDEventCenter& bus = ZDEventCenter::Instance();
    // Dropping the old listeners first keeps a repeated `Init` from answering an event twice, and
    // frees a cell that turns from paid to free of the purchase events.
    bus.RemoveListeners(*this);
    if (type == PassRewardType::Paid) {
        bus.AddListener(kVipBought, Bind(this, &MergePassLevelRewardItem::BuyVipPassCallBack));
        bus.AddListener(kDeluxeBought, Bind(this, &MergePassLevelRewardItem::BuyDeluxePassCallBack));
    }
    bus.AddListener(kCheckTip, Bind(this, &MergePassLevelRewardItem::HideGiftView));
    bus.AddListener(kLanguage, Bind(this, &MergePassLevelRewardItem::DestroyTip));
}

void MergePassLevelRewardItem::OnDestroy() {
    // The bus is shared and not tied to this cell's life, so the cell has to take its handlers off
    // when it goes.
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void MergePassLevelRewardItem::InitItem() {
    _tipRoot = Find("TipRoot");
    if (const Ref<ZDButton> claim = Find<ZDButton>("ClaimBtn")) {
        claim->OnClickedEvent += Bind(this, &MergePassLevelRewardItem::OnClaimReward);
    }
    // The path "." asks for the button on the cell's own node, so the whole cell takes taps as
    // well as the claim button.
    if (const Ref<ZDButton> cell = Find<ZDButton>(".")) {
        cell->OnClickedEvent += Bind(this, &MergePassLevelRewardItem::ClickRewardItem);
    }
}

std::vector<int> MergePassLevelRewardItem::Rewards() const {
    const MergePassConf& table = MergePassHelper::Table();
    return _passRewardType == PassRewardType::Free ? table.GetFreeReward(_passLevel) : table.GetPaidReward(_passLevel);
}

bool MergePassLevelRewardItem::IsReached() const {
    return CurrentLevel() >= _passLevel;
}

bool MergePassLevelRewardItem::IsClaimed() const {
    return _passRewardType == PassRewardType::Free ? Pass().IsFreeRewardClaimed(_passLevel)
                                                   : Pass().IsPaidRewardClaimed(_passLevel);
}

void MergePassLevelRewardItem::InitProp() {
    const Ref<GameObject> root = Find("RewardRoot");
    const std::vector<int> rewards = Rewards();
    // One prop needs an id and a count. With less than that the cell keeps what it showed before.
    if (!root || rewards.size() < 2) {
        return;
    }
    // Clears the prop of an earlier `Init`, or the two would lie on top of each other.
    root->DestroyChildren();
    const bool paid = _passRewardType == PassRewardType::Paid;
    const Ref<GameObject> prop =
        Stagecraft::Spawn(paid ? "Other/MergePassPaidReward" : "Other/MergePassFreeReward", root);
    prop->SetLocalPosition({paid ? 10.0f : -10.0f, 10, 0});
    // The cell shows the first pair, and "More" hints at the rest: {1213, 1, 1, 1000} shows one of
    // prop 1213 with the hint on.
    PropFactory::NewUIPropView(prop, static_cast<PropID>(rewards[0]), rewards[1])->SetActive(true);
    Stagecraft::Show(Node(), "More", rewards.size() > 2);
}

void MergePassLevelRewardItem::SplashCliamBtn() {
    const bool reached = IsReached();
    // A claim mark counts once the level is reached. At level 5 with the paid track, an unclaimed
    // level 3 shows its button, while level 6 shows neither the button nor the claimed sign.
    const bool claimed = reached && IsClaimed();
    if (_passRewardType == PassRewardType::Paid) {
        const bool bought = Pass().IsBuyPass();
        Stagecraft::Show(Node(), "Lock", !bought);
        Stagecraft::Show(Node(), "Get", bought && claimed);
        Stagecraft::Show(Node(), "ClaimBtn", bought && reached && !claimed);
        Stagecraft::Show(Node(), "BgLight", !(bought && claimed));
        return;
    }
    Stagecraft::Show(Node(), "Get", claimed);
    Stagecraft::Show(Node(), "ClaimBtn", reached && !claimed);
}

void MergePassLevelRewardItem::ShowClaimBtnAni() {
    const Ref<GameObject> claim = Find("ClaimBtn");
    // Plays the opening for a button that is still hidden, so a second call does not restart it.
    // `SplashCliamBtn` would show the button at once, so it has to run after this.
    if (!IsReached() || IsClaimed() || !Find("Get") || !claim || claim->IsActiveSelf()) {
        return;
    }
    if (_passRewardType == PassRewardType::Paid && !Pass().IsBuyPass()) {
        return;
    }
    claim->SetActive(true);
    Stagecraft::PlayClip(*claim, ".", "Ani_Pass_ClaimBtn_Open");
    PlayEffect();
}

void MergePassLevelRewardItem::PlayEffect() {
    // Rows scrolled out of view get no effect, which nobody would see.
    if (_mergePassMainView && _mergePassMainView->IsRectTransformVisible(Find("EffectRoot"))) {
        Stagecraft::Spawn("Other/Effect_MergePassStart", Find("EffectRoot"));
    }
}

void MergePassLevelRewardItem::HideLock() {
    if (Pass().IsBuyPass() || Pass().IsBuyDeluxePass()) {
        Stagecraft::Show(Node(), "Lock", false);
    }
}

void MergePassLevelRewardItem::PlayLockShake() {
    if (_passRewardType != PassRewardType::Paid || Pass().IsBuyPass()) {
        return;
    }
    Stagecraft::PlayClip(Node(), "Lock", "Ani_Pass_PayReward_LockShake");
    SoundManager::PlayEffect(SoundEffect::PassLock);
}

void MergePassLevelRewardItem::BuyVipPassCallBack() {
    // The animation must come before `SplashCliamBtn`: once that has shown the button,
    // `ShowClaimBtnAni` finds it active and does nothing.
    ShowClaimBtnAni();
    HideLock();
    SplashCliamBtn();
    DestroyTip();
}

void MergePassLevelRewardItem::BuyDeluxePassCallBack() {
    // No opening is played for this purchase; a button that is due appears at once through
    // `SplashCliamBtn`.
    HideLock();
    SplashCliamBtn();
    DestroyTip();
}

void MergePassLevelRewardItem::OnClaimReward() {
    _passRewardType == PassRewardType::Paid ? OnClaimPaidReward() : OnClaimFreeReward();
    // Runs whether or not the claim was paid, since a reward that the season had already paid is
    // marked claimed all the same and the button must go.
    SplashCliamBtn();
    ZDEventCenter::Instance().PostEvent(kButtonSplashTip);
}

void MergePassLevelRewardItem::OnClaimFreeReward() {
    if (Pass().IsFreeRewardClaimed(_passLevel)) {
        Log::Error("FreeRewardAlreadyClaimed");
        return;
    }
    // Without its table a level's rewards are unknown: the claim waits rather than being spent on nothing.
    if (MergePassHelper::Table().ListItems().empty()) {
        return;
    }
    const std::vector<int> rewards = Rewards();
    Log::Info("ClaimFreeReward");
    // The record marks and saves before it answers. On false nothing is granted, though the level
    // may now read as claimed.
    if (Pass().ClaimFreeReward(_passLevel)) {
        // The album's state is taken at the moment of the claim: if it is closed now, the view
        // will not close itself after the packs, even if an album opens in between.
        Claim(rewards, CardPackData::Current().IsOpen);
    }
}

void MergePassLevelRewardItem::OnClaimPaidReward() {
    if (!Pass().IsBuyPass() || Pass().IsPaidRewardClaimed(_passLevel) || MergePassHelper::Table().ListItems().empty()) {
        return;
    }
    const std::vector<int> rewards = Rewards();
    Log::Info("ClaimPaidReward");
    if (Pass().ClaimPaidReward(_passLevel)) {
        // Passing true leaves the decision to the check made after the packs are shown.
        Claim(rewards, true);
    }
}

void MergePassLevelRewardItem::Claim(const std::vector<int>& rewards, bool closeWhenAlbumDone) {
    // The claim is saved first and the goods right after, in one step of the main thread: a kill loses neither.
    GrantPassRewards(rewards, true);
    if (!rewards.empty()) {
        ZDEventCenter::Instance().PostEvent("MergeEvent_SplashTopRewards");
    }
    RewardsEffect& layer = RewardsEffect::Instance();
    // The props fly on a layer above the popups, or the pass's own view would cover them.
    layer.SetRoot(EffectMgr::GetOverAlertTransform());
    layer.PlayPropListFlyUpFade(rewards,
                                Stagecraft::PositionOf(Find(IsShowDownTip() ? "FlyPropUpRootDown" : "FlyPropUpRoot")));
    // Without card packs there is nothing more to show, and the view stays open.
    if (PassHelper::GetCardPackRewards(rewards).empty()) {
        return;
    }
    MergePassMainView* main = _mergePassMainView;
    EventRewards::ShowCardPacks(SelfContained([main, closeWhenAlbumDone] {
        Log::Info("CardPackRewards CallBack!!!!!!!!");
        // Read again after the packs, since they may have completed the album's last group. The
        // view closes when all groups are finished.
        if (closeWhenAlbumDone && main && CardPackData::Current().IsOpen &&
            CardPackData::Current().IsFinishAllCardGroup()) {
            main->OnCloseClicked();
        }
    }));
}

void MergePassLevelRewardItem::ClickRewardItem() {
    const Ref<GameObject> claim = Find("ClaimBtn");
    // The button's visible state decides, so a tap does what the cell shows: claim when the button
    // is there, else open the tip.
    if (claim && claim->IsActiveSelf()) {
        OnClaimReward();
        return;
    }
    OnGiftBtnClick();
}

bool MergePassLevelRewardItem::IsShowDownTip() const {
    // With level 5 as the visible one, cells up to level 5 open their tip downwards and those from
    // level 6 upwards. Without a view the answer is upwards.
    return _mergePassMainView && _mergePassMainView->GetCurrentVisibleItemLevel() >= _passLevel;
}

Vec3 MergePassLevelRewardItem::GetRewardTipPos() const {
    // The bubble shifts by 80 for each reward beyond the third, to the right for free cells and to
    // the left for paid ones. Free: -15 for up to 2 rewards, 65 for 3, 145 for 4. Paid: 40, -35
    // and -115.
    const int c = GetFinishRewardsCount();
    if (_passRewardType == PassRewardType::Free) {
        return {c < 3 ? -15.0f : 80.0f * static_cast<float>(c) - 175, 0, 0};
    }
    return {c < 3 ? 40.0f : c == 3 ? -35.0f : 205 - 80.0f * static_cast<float>(c), 0, 0};
}

Ref<GameObject> MergePassLevelRewardItem::MakeRewardTip(bool down) {
    const bool paid = _passRewardType == PassRewardType::Paid;
    const auto text = [&](std::string_view key) {
        return TextTip(MergePassHelper::TitledText(std::string(key), Pass().UIType, "#FE7314"), paid, down);
    };
    const bool reached = IsReached();
    const bool claimed = reached && IsClaimed();
    const int count = GetFinishRewardsCount();
    // A paid cell with several rewards skips this block and lists them in every state. With one,
    // the text tells why it cannot be taken: claimed, level not reached, or track not bought.
    if (paid && count <= 1) {
        if (claimed) {
            return text("MergePass.main9");
        }
        if (!reached) {
            return text(Pass().IsBuyPass() ? "MergePass.main7" : "MergePass.main8");
        }
        // No bubble for a reward that can be claimed, because the claim button takes the tap.
        return Pass().IsBuyPass() ? nullptr : text("MergePass.main13");
    }
    // Unlike a paid cell, a free one that is claimed shows the text even when it holds several
    // rewards.
    if (!paid && claimed) {
        return text("MergePass.main9");
    }
    if (!paid && count < 2) {
        return reached ? nullptr : text("MergePass.main7");
    }
    return ListTip(Rewards(), paid, down);
}

// ---- A level row.

void MergePassRewardItem::Init(int passLevel, MergePassMainView* passMainView) {
    _passLevel = passLevel;
    _passMainView = passMainView;
    InitItem();
    InitProp();
}

void MergePassRewardItem::InitItem() {
    // Level 0 passes: that row exists and is refreshed by `SplashSpecialRewardBtn`.
    if (_passLevel < 0 || _passLevel > B) {
        return;
    }
    if (!Pass().PassIsOpenAndActive()) {
        Log::Error("PassIsOpenAndActive false");
        return;
    }
    InitIcon();
    InitProgress();
}

void MergePassRewardItem::InitProp() {
    _freeRewardItem = Find<MergePassLevelRewardItem>("FreeReward");
    _paidRewardItem = Find<MergePassLevelRewardItem>("PayReward");
    // Both cells are needed, as every later refresh of the pair relies on the two being set up
    // together.
    if (_freeRewardItem && _paidRewardItem) {
        _freeRewardItem->Init(_passLevel, MergePassLevelRewardItem::PassRewardType::Free, _passMainView);
        _paidRewardItem->Init(_passLevel, MergePassLevelRewardItem::PassRewardType::Paid, _passMainView);
    }
}

void MergePassRewardItem::Reinvoke() {
    // Row 0 is left out, as it stands for no level to reach.
    if (_passLevel > 0) {
        InitIcon();
        InitProgress();
        SplashCliamBtn();
    }
}

void MergePassRewardItem::InitIcon() {
    const bool first = _passLevel == 1;
    // At level 5, row 5 shows the finished icon and row 6 the plain one. Row 1 keeps its own icon
    // either way.
    const bool reached = CurrentLevel() >= _passLevel;
    Stagecraft::Show(Node(), "FirstIcon", first);
    Stagecraft::Show(Node(), "FinishIcon", !first && reached);
    Stagecraft::Show(Node(), "LevelIcon", !first && !reached);
    Stagecraft::Write(Node(), reached ? "FinishIcon/Text" : "LevelIcon/Text", std::to_string(_passLevel));
}

void MergePassRewardItem::SetConnector(float fill) {
    if (const Ref<Image> handle = Find<Image>("Progress/Handle")) {
        handle->FillAmount = std::clamp(fill, 0.0f, 1.0f);
    }
}

void MergePassRewardItem::InitProgress() {
    Stagecraft::Show(Node(), "Progress", _passLevel != B);
    SetConnector(NextLevelFinish() ? 1 : 0);
}

bool MergePassRewardItem::NextLevelFinish() const {
    // A row's connector leads to the next level, so it fills when that one is reached: at level 6,
    // row 5 is full and row 6 empty. Row 0 and the last row answer false.
    return _passLevel > 0 && _passLevel + 1 <= B && CurrentLevel() >= _passLevel + 1;
}

void MergePassRewardItem::SplashCliamBtn() {
    if (_freeRewardItem && _paidRewardItem) {
        _freeRewardItem->SplashCliamBtn();
        _paidRewardItem->SplashCliamBtn();
    }
}

void MergePassRewardItem::ShowClaimBtnAni() {
    if (_freeRewardItem) {
        _freeRewardItem->ShowClaimBtnAni();
    }
    if (_paidRewardItem && Pass().IsBuyPass()) {
        _paidRewardItem->ShowClaimBtnAni();
    }
}

void MergePassRewardItem::ShowProgressUpdate(float duration) {
    // The icon changes at once, then the connector grows from empty to full whatever it showed
    // before. Use it on a row whose next level has been reached, or the next `InitProgress`
    // empties it again.
    InitIcon();
    Tween::Value(this, 0, 1, duration, [this](float fill) { SetConnector(fill); });
}

void MergePassRewardItem::SplashSpecialRewardBtn() {
    if (_passLevel == 0 && _paidRewardItem) {
        _paidRewardItem->SplashCliamBtn();
    }
}

// ---- The box section.

void MergePassTreasureBox::JudgeShowLock() {
    // The boxes belong to the deluxe track, so the ordinary paid track leaves the lock on.
    Stagecraft::Show(Node(), "Lock", !Pass().IsBuyDeluxePass());
}

void MergePassTreasureBox::JudgeShowProgress() {
    const bool open = CurrentLevel() >= B;
    Stagecraft::Show(Node(), "LockRoot", !open);
    Stagecraft::Show(Node(), "UnlockRoot", open);
    if (open) {
        SplashBoxProgress();
    }
}

void MergePassTreasureBox::SplashBoxProgress() {
    const int points = Pass().GetCurrentPointsNum();
    // At level 36 this asks for the points of level 37, the first box level.
    const int need = MergePassHelper::GetNeedPointsNumByPassLevel(CurrentLevel() + 1);
    Stagecraft::Write(Node(), "UnlockRoot/Progress/ProgressTxt", fmt::format("{}/{}", points, need));
    if (const Ref<Image> handle = Find<Image>("UnlockRoot/Progress/Handle")) {
        // 150 of 600 points fill a quarter. The test on `need` avoids a division by zero and draws
        // a full bar when no need is known; the clamp holds points beyond the need at 1.
        handle->FillAmount =
            need > 0 ? std::clamp(static_cast<float>(points) / static_cast<float>(need), 0.0f, 1.0f) : 1.0f;
    }
}

// ---- The box section's gift button.

void MergePassGiftTip::Start() {
    _tipRoot = Find("TipRoot");
    if (_tipRoot) {
        // Place and parent are kept because opening the tip moves it to the top layer, and closing
        // has to bring it back.
        _tipRootPos = _tipRoot->LocalPosition();
        _parentTF = _tipRoot->Parent();
    }
    if (const Ref<ZDButton> button = Node().Get<ZDButton>()) {
        button->OnClickedEvent += Bind(this, &MergePassGiftTip::OnGiftBtnClick);
    }
}

void MergePassGiftTip::OnEnable() {
    // The flag pairs each registration with one removal, so a repeated enable does not make the
    // back key arrive twice.
    if (!std::exchange(_keyboardEnabled, true)) {
        ZDEventKeyboard::Instance().AddListener(this);
    }
}

void MergePassGiftTip::OnDisable() {
    if (std::exchange(_keyboardEnabled, false)) {
        ZDEventKeyboard::TryRemoveListener(this);
    }
}

bool MergePassGiftTip::OnKeyBackClicked() {
    HideGiftView();
    return false;
}

void MergePassGiftTip::OnGiftBtnClick() {
    const Ref<ZDButton> button = Node().Get<ZDButton>();
    // A disabled button is the sign that the bubble is open. The tap catcher calls this same
    // method, so a tap anywhere then closes the bubble.
    if (button && !button->Interactable) {
        HideGiftView();
        return;
    }
    if (!_tipRoot || _tipRoot->IsActiveSelf() || !GetRewardTipGo()) {
        return;
    }
    _tipRoot->SetActive(true);
    if (button) {
        button->Interactable = false;
    }
    // The parent must be known before the move below, or the tip would later be returned to the
    // top layer.
    if (!_parentTF) {
        _parentTF = _tipRoot->Parent();
    }
    // Keeping the world position leaves the tip beside its button while the new parent draws it
    // above the rest.
    _tipRoot->SetParent(EffectMgr::GetTopTransform(), Keep::World);
    EffectMgr::PopViewEffect(_tipRoot);
}

Ref<GameObject> MergePassGiftTip::GetRewardTipGo() {
    // The bubble is made at the first opening and kept, so its tap catcher is set up once.
    if (_rewardTipGo) {
        return _rewardTipGo;
    }
    _rewardTipGo = Stagecraft::Spawn("MergePass/MergePassGiftTip", _tipRoot->Find("TipRoot1"));
    _rewardTipGo->SetLocalPosition({-88, 225, 0});
    // The template's list view lays out the bubble of what a box may hold.
    if (const Ref<UIPropTipView_MergePassGift> list = _rewardTipGo->Get<UIPropTipView_MergePassGift>()) {
        if (const Ref<GameObject> bubble = list->GetTip()) {
            CatchAnyTap(bubble, Bind(this, &MergePassGiftTip::OnGiftBtnClick));
        }
    }
    return _rewardTipGo;
}

void MergePassGiftTip::HideGiftView() {
    if (!_tipRoot || !_tipRoot->IsActiveSelf()) {
        return;
    }
    // The tip is put back and hidden after the closing effect. The button stays disabled until
    // then, so a tap in the meantime cannot open the tip halfway through.
    EffectMgr::CloseViewEffect(_tipRoot, Bind(this, [this] {
                                   ResetTipRootPos();
                                   if (const Ref<ZDButton> button = Node().Get<ZDButton>()) {
                                       button->Interactable = true;
                                   }
                                   _tipRoot->SetActive(false);
                               }));
}

void MergePassGiftTip::ResetTipRootPos() {
    // The parent comes first, since the stored position is measured from it; set under the top
    // layer it would mean another place.
    if (_parentTF) {
        _tipRoot->SetParent(_parentTF);
    }
    _tipRoot->SetLocalPosition(_tipRootPos);
}

}  // namespace Game
