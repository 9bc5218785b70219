/*
 * Runs the main view of the pass: the list with its rows and bank, the top bar, the purchase, the
 * animation of new medals and the first guide. StartInit binds the buttons and builds the rows; at
 * each showing the bank is redrawn, the list is scrolled to the displayed level, and unsynced
 * medals go through UpdateProgress. That method notes the old display values, syncs and saves, and
 * then plays a run over the rows or into the bank, both ending in EndAni. While a run plays,
 * _isShowAni is set and touch is held. The guide takes the place of scroll and run as long as the
 * cache's guide flag is set, and the buy tap ends it.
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
#include "home/guides/UIMgr.h"
#include "home/screen/HomeView.h"
#include "match3/model/board/GameData.h"
#include "services/analytics/TAManager.h"

namespace Game {

using namespace PassViewParts;

void PassMainView::Init(const Ref<HomeView>& homeView, TAPayScene payScene) {
    _homeView = homeView;
    _payScene = payScene;
}

Ref<PassRewardItem> PassMainView::GetPassRewardItem(int level) const {
    // Null stands for a level out of range and also for a row that could not be spawned.
    return level >= 0 && level < static_cast<int>(_passRewardItems.size()) ? _passRewardItems[level] : nullptr;
}

float PassMainView::ScrollRange() const {
    if (_scroll && _scroll->Content) {
        // Content height less viewport height is the distance that the scroll position 0 to 1
        // covers. Before the list is laid out it is too small to use, and the fallback also keeps
        // the callers from dividing by zero.
        const float range = _scroll->Content->LocalRect().Height() - _scroll->ViewRect().LocalRect().Height();
        if (range > RowHeight) {
            return range;
        }
    }
    return PassItemCount;
}

float PassMainView::GetScrollPosition(int level) const {
    // Position 1 is the top of the list and 0 the bottom. With rows of 100, a top offset of 50 and
    // a range of 1000, level 3 gives 1 - 350 / 1000 = 0.65. Levels near the end can come out below
    // 0, so InitScrollPos clamps the result.
    return level >= U ? 0 : 1 - (RowHeight * static_cast<float>(level) + RowTop) / ScrollRange();
}

int PassMainView::VisibleLevelAt(float y) const {
    // The reverse of GetScrollPosition: with the same sizes, position 0.6 gives (400 - 50) / 100 =
    // 3.5, cut to level 3. The clamp covers positions beyond either end of the list.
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
        // Starts from wherever the list stands now. Short moves run at even speed so that they
        // keep pace with the rows filling beside them; longer ones ease in and out.
        _scroll->SetVerticalNormalizedPosition(y);
    }).Ease(duration <= 1 ? Ease::Linear : Ease::InOutQuad);
}

void PassMainView::SplashItemButton(int startLevel, int endLevel) {
    // Both ends are included, and levels without a row are passed over.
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
    // The bank is spawned at the first call and kept. StartInit must have set _content by then,
    // since the bank is placed in it.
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
        // One handler serves both the reload and the second tick; the direct call below fills in
        // the text before the first tick.
        clock->OnReload = clock->OnSecTickCallback = Bind(this, &PassMainView::UpdataTimeTxt);
    }
    UpdataTimeTxt();
    SplashTopItem();
    SplashTopProgress();
    InitScrollView();
    ZDEventCenter& bus = ZDEventCenter::Instance();
    // A purchase hides the activate button and changes the bank's text, so both are redrawn.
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

void PassMainView::OnDisable() {
    BaseView::OnDisable();
    // The reward cells fetch their box sprites again in OnEnable, which is what makes it possible
    // to release the atlas here.
    WebpAtlasManager::Instance().ReleaseAtlasRef("PassAtlas", true);
}

void PassMainView::InitScrollView() {
    const std::string key = HomePassHelper::GetPassPassRewardItemAddressableKey(Pass().UIType);
    for (int level = 0; level <= U; ++level) {
        const Ref<PassRewardItem> row = Stagecraft::Spawn(key, _content)->Get<PassRewardItem>();
        // A row that fails to spawn leaves its slot null, which GetPassRewardItem hands on and the
        // animations skip.
        if (!row) {
            continue;
        }
        // Named by level, so that a row can be found.
        row->Node().SetName(fmt::format("PassRewardItem{}", level));
        row->Init(level, this);
        // Level 0 is the one row whose paid cell asks for the purchase, so no other row needs the
        // handler.
        if (level == 0) {
            row->OpenBuyPassView += Bind(this, &PassMainView::OnBuyClicked);
        }
        _passRewardItems[level] = row;
    }
}

void PassMainView::ReinvokeInOnEnable() {
    BaseView::ReinvokeInOnEnable();
    JudgeBonusBankOpen();
    // The guide scrolls the list itself, so the position is left to it.
    if (!Cache::Instance().IsShowPassGuide) {
        InitScrollPos();
    }
    // This copy keeps the back key blocked until FinishGuide clears it, and it has to be set
    // before the test below reads it.
    _isGuideShow = Cache::Instance().IsShowPassGuide;
    // The first tour scrolls the list and points into it: medals won before it play into the bar at the next showing,
    // not under the tour, where their run would scroll its rows away and hold the taps that it asks for.
    if (Pass().PassDataNoSyn() && !_isGuideShow) {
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
    // The scroll range comes from the content's height, so the layout must be rebuilt before a
    // position is worked out from it.
    LayoutController::ForceRebuildLayoutImmediate(*_content);
    const int level = DisplayLevel();
    _scroll->SetVerticalNormalizedPosition(level >= U ? 0 : std::clamp(GetScrollPosition(level), 0.0f, 1.0f));
}

// Places the list a second time, unless a progress run is already scrolling it. With the guide
// pending, touch is held instead and ShowGuide1 gives it back after its opening scroll.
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
    const int64_t left = Pass().GetShownSecondsLeft();
    // Zero seconds left still shows as a countdown; below zero the finished text replaces it and
    // the clock is reset. The text written further down is then hidden.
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
    // A season that ended while the view was up is not for sale: the tour that asked for this tap lets the player go,
    // and the season's end is told at home.
    if (IsSeasonOver()) {
        Log::Info("PassMainView: the season is over, its pass is not sold");
        EndGuideFlag();
        return;
    }
    const auto buy = AlertManager::Instance().PopView<BuyPassView>(HomePassHelper::GetPassBuyAlertType(Pass().UIType));
    // If the buy view does not open, the guide stays up and the tap can be repeated.
    if (!buy) {
        return;
    }
    EndGuideFlag();
    buy->Init({_payScene, *GameData::ForCurrentLevel()});
    // The purchase result is handed to BuyFlows from here just for the home pass scene with a home
    // view; for other scenes no handler is added.
    if (_payScene == TAPayScene::HomePass && _homeView) {
        buy->OnPurchaseCompleted +=
            [](const IAPTransactionPtr& transaction) { BuyFlows::PurchaseCompleted(transaction); };
    }
}

bool PassMainView::IsSeasonOver() {
    return !Pass().PassIsOpenAndActive() || Pass().CouldPassEnd();
}

// Safe to call at any time, as it does nothing once the flag is off. It also switches the list
// back on, which ShowGuide2 had frozen.
void PassMainView::EndGuideFlag() {
    if (Cache::Instance().IsShowPassGuide) {
        FinishGuide();
        Cache::Instance().IsShowPassGuide = false;
        if (_scroll) {
            _scroll->Enable(true);
        }
    }
}

void PassMainView::OnHelpClicked() {
    AlertManager::Instance().PopView(HomePassHelper::GetPassHelpAlertType(Pass().UIType));
}

bool PassMainView::OnKeyBackClicked() {
    // The key is reported as handled but does nothing during an animation or the guide, so neither
    // can be left half done.
    if (IsAnimating() || _isShowAni || _isGuideShow) {
        return true;
    }
    // Reward cells listen for this event and put their open tips away before the view closes.
    ZDEventCenter::Instance().PostEvent(kCheckPassTip);
    OnCloseClicked();
    return true;
}

// ---- The progress and its animation.

void PassMainView::SetBar(float progress) {
    SetFill(Node(), "Container/TopBg/PassProgress/Handle", progress);
}

// Tweens pass fractions, so the count is rounded to the nearest whole medal: 7.6 of 20 reads 8/20.
void PassMainView::SetCount(float count, int need) {
    Stagecraft::Write(Node(), "Container/TopBg/PassProgress/ProgressTxt",
                      fmt::format("{}/{}", static_cast<int>(std::nearbyint(count)), need));
}

// Draws the top bar from the displayed state: the coin icon once the bank is open, before that the
// number of the next level. A full bank shows the finish text and a full bar. Otherwise 30 medals
// of 40 fill 0.75, and a need of zero leaves the bar empty instead of dividing by it.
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
    // These four values must be read before SynPassData, which moves the displayed state forward;
    // afterwards the start of the animation would be lost.
    const int fromLevel = DisplayLevel();
    const int fromMedals = Pass().GetDisplayCurrentRemainMedalNum();
    const int fromNeed = Pass().GetDisplayNeedMedalNum();
    const bool bankBefore = Pass().IsUnlockDisplayBonusBank();
    Pass().SynPassData();
    // The synced state is saved before any tween starts, so a run that is cut short loses nothing
    // but its picture.
    DataManager::SaveUserData();
    ZDEventCenter::Instance().PostEvent(kButtonSplash);
    const int toLevel = DisplayLevel();
    const int toMedals = Pass().GetDisplayCurrentRemainMedalNum();
    const int toNeed = Pass().GetDisplayNeedMedalNum();
    // A missing need counts as empty at the start and as full at the end. Going from 10 of 20 to
    // 15 of 20 gives 0.5 and 0.75.
    const float startProgress = fromNeed > 0 ? static_cast<float>(fromMedals) / static_cast<float>(fromNeed) : 0;
    const float endProgress = toNeed > 0 ? static_cast<float>(toMedals) / static_cast<float>(toNeed) : 1;
    _isShowAni = true;
    // Without a new level one tween moves the bar and the count, and it gives touch back itself
    // instead of going through EndAni.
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
    // The state before the sync decides: a run that starts below the bank goes over the rows even
    // if it ends inside it.
    if (bankBefore) {
        ShowTopProgressUpdateInBonusBank(fromLevel, toLevel, startProgress, fromMedals, endProgress, toMedals);
        return;
    }
    if (Pass().IsUnlockDisplayBonusBank()) {
        // Crossed into the bank: it shows its unlocked look and its count at once.
        JudgeBonusBankOpen();
    }
    ShowTopProgressUpdate(fromLevel, std::min(toLevel, U), startProgress, fromMedals, endProgress, toMedals);
}

void PassMainView::ShowTopProgressUpdate(int from, int to, float startProgress, int startMedals, float endProgress,
                                         int endMedals) {
    // s is the level being worked toward at the start and e the one at the end. Going from level 2
    // to 4 gives s = 3 and e = 5: steps 3 and 4 fill the bar to the end, and step 5 stops at
    // endProgress.
    const int s = from + 1;
    const int e = to + 1;
    // Many levels at once play faster, so that the whole stays within its touch lock.
    const float step = std::min(kStep, 6.0f / static_cast<float>(std::max(1, e - s + 1)));
    Tween sequence = Tween::Sequence(this);
    for (int i = s; i <= e; ++i) {
        const int need = Pass().GetNextMedalNumByLevel(i);
        // The level number to show after the step: the next one when the bar was filled, the same
        // one on the last step.
        const int target = i == e ? i : i + 1;
        const float p0 = i == s ? startProgress : 0;
        const float c0 = i == s ? static_cast<float>(startMedals) : 0;
        const float p1 = i == e ? endProgress : 1;
        const float c1 = i == e ? static_cast<float>(endMedals) : static_cast<float>(need);
        // Nothing to fill, as when the medals end exactly on a level. The bar is set to empty at
        // once, without a tween or a wait.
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
        // The clip and the sound mark a filled bar, so a last step that stops partway stays quiet.
        if (p1 >= 1) {
            sequence.AppendCallback(Bind(this, [this] {
                Stagecraft::PlayClip(Node(), "Container/TopBg/PassProgress", "Ani_Pass_PassProgress");
                SoundManager::PlayEffect(SoundEffect::PassProgress);
            }));
        }
        // Past level U there is no further number to show, so the top bar is redrawn from the pass
        // data and the remaining steps are dropped.
        if (target > U) {
            sequence.AppendCallback(Bind(this, &PassMainView::SplashTopProgress));
            break;
        }
    }
    // Row s carried the highlight until now; it closes before the list moves on, and row e takes
    // it at the end.
    if (const Ref<PassRewardItem> lit = GetPassRewardItem(s)) {
        sequence.AppendCallback(Bind(this, [lit] { lit->HideLineAni(); }));
        sequence.AppendInterval(kRowStep);
    }
    const float scroll = static_cast<float>(e - s) * kRowStep;
    // The target is worked out when the callback runs, and the scroll lasts as long as all the row
    // fills below together, so both move side by side.
    sequence.AppendCallback(Bind(this, [this, to, scroll] { SmoothScrollTo(GetScrollPosition(to), scroll); }));
    const int rows = to - s + 1;
    // From four rows on, the first 40 percent of them, rounded up, share 40 percent of the time
    // and the rest share 60. With four rows, two take 0.8 of kRowStep and two take 1.2, which
    // still adds up to four steps.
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
        // The callback starts the fill and the interval waits for it, so the rows fill one after
        // another.
        sequence.AppendCallback(Bind(this, [row, rowStep] { row->ShowProgressUpdate(rowStep); }));
        sequence.AppendInterval(rowStep);
    }
    // There is no row after the last level, and then no highlight opens.
    if (const Ref<PassRewardItem> next = GetPassRewardItem(e)) {
        sequence.AppendCallback(Bind(this, [next] { next->ShowLineAni(); }));
        sequence.AppendInterval(0.75f);
    }
    // Claim buttons open after the rows have filled. The sync has already raised the displayed
    // level, so the cells count as reached.
    sequence.AppendCallback(Bind(this, [this, s, to] { SplashItemButton(s, to); }));
    sequence.AppendInterval(kStep);
    sequence.OnComplete(Bind(this, &PassMainView::EndAni));
}

// The run used once the bank is open. No rows are touched here: a filled bar sends a star to the
// bank, and its landing adds one level's coins there. The steps and the stars end at different
// times, so both report to the shared BankRun, which outlives this call in their callbacks.
void PassMainView::ShowTopProgressUpdateInBonusBank(int from, int to, float startProgress, int startMedals,
                                                    float endProgress, int endMedals) {
    const int s = from + 1;
    const int e = to + 1;
    // Each step's bar and wait; many levels at once play faster, so that the whole stays within its touch lock.
    const float step = std::min(kStep, 6.0f / static_cast<float>(std::max(1, e - s + 1)));
    // The last level reached, the stars still on their way, and whether the run has finished.
    auto run = std::make_shared<BankRun>();
    Tween sequence = Tween::Sequence(this);
    for (int i = s; i <= e; ++i) {
        const int need = Pass().GetNextMedalNumByLevel(i);
        const float p0 = i == s ? startProgress : 0;
        const float c0 = i == s ? static_cast<float>(startMedals) : 0;
        const float p1 = i == e ? endProgress : 1;
        const float c1 = i == e ? static_cast<float>(endMedals) : static_cast<float>(need);
        // Exact comparison works because filled steps are given the literal 1; a last step sends a
        // star just when endProgress is 1 as well.
        const bool star = p1 == 1;
        // Marked ahead of the last step's own callbacks. Until then FinishBankRun returns at once,
        // so a star that lands early cannot end the run.
        if (i == e) {
            sequence.AppendCallback(Bind(this, [run] { run->Last = true; }));
        }
        // No medals to count up: the bar is set directly, with the finish text if the bank is
        // full. The sequence's OnComplete below then sees to the end of the run.
        if (c1 == 0) {
            sequence.AppendCallback(Bind(this, [this, need] {
                const bool full = Pass().IsDisplayBonusBankMax();
                Stagecraft::Show(Node(), "Container/TopBg/PassProgress/FinishTxt", full);
                Stagecraft::Show(Node(), "Container/TopBg/PassProgress/ProgressTxt", !full);
                SetBar(full ? 1 : 0);
                if (!full) {
                    SetCount(0, need);
                }
            }));
            continue;
        }
        sequence.Append(Tween::Value(this, 0, 1, step, [=, this](float t) {
            SetBar(std::lerp(p0, p1, t));
            SetCount(std::lerp(c0, c1, t), need);
        }));
        sequence.AppendInterval(step);
        sequence.AppendCallback(Bind(this, [this, run, star] {
            if (star) {
                Stagecraft::PlayClip(Node(), "Container/TopBg/PassProgress", "Ani_Pass_PassProgress");
                SoundManager::PlayEffect(SoundEffect::PassProgress);
                FlyBankStar(run);
            } else if (run->Last) {
                FinishBankRun(run);
            }
        }));
    }
    // Nothing left in flight when the steps end: the run is over.
    sequence.OnComplete(Bind(this, [this, run] {
        // With stars still in flight the run is left open, and a landing star closes it.
        if (run->Flying == 0) {
            FinishBankRun(run);
        }
    }));
}

void PassMainView::FinishBankRun(const std::shared_ptr<BankRun>& run) {
    // Several callbacks can get here, and the exchange lets EndAni run once. It is reached only
    // after Last is set, so an early call does not use up the flag.
    if (!run->Last || std::exchange(run->Done, true)) {
        return;
    }
    EndAni();
}

void PassMainView::FlyBankStar(const std::shared_ptr<BankRun>& run) {
    const Vec3 start = Stagecraft::PositionOf(Child("Container/TopBg/PassProgress/Coin"));
    // Without a bank or its end point the star flies to the origin, and the sparks are left out on
    // landing.
    const Ref<GameObject> flyEnd = _passBonusBank ? _passBonusBank->Child("UnlockRoot/FlyEnd") : nullptr;
    const Vec3 end = flyEnd ? flyEnd->Position() : Vec3(0);
    const Ref<GameObject> star = Stagecraft::Spawn("Common/UI/PassBankFlyStar", Child("Container"));
    // Returning before the counter is raised means that a missing star does not hold up the end of
    // the run.
    if (!star) {
        return;
    }
    star->SetPosition(start);
    // The curve bows toward the middle of the screen.
    const float shift = start.x < 0 ? 1.0f : -1.0f;
    // The target stands first and the two bending points after it. From (-2, 3) to (4, -1) the
    // shift is 1, which gives the points (-1, 3) and (3, 1).
    const std::vector<Vec3> path{{end.x, end.y, 0},
                                 {start.x + shift, start.y, 0},
                                 {(start.x + end.x) / 2 + 2 * shift, (start.y + end.y) / 2, 0}};
    star->SetActive(true);
    SoundManager::PlayEffect(SoundEffect::PassBonusBankCoinFly);
    // Counted up before the flight and down on landing; the two must stay paired, or the run would
    // end too soon or too late.
    ++run->Flying;
    Tween::Path(star, path, TotalTime, PathModeType).Ease(PathEaseType).OnComplete(Bind(this, [this, run, flyEnd] {
        --run->Flying;
        if (_passBonusBank) {
            _passBonusBank->PlayPassBoxShake();
            _passBonusBank->ShowProgressUpAni();
        }
        if (flyEnd) {
            RewardsEffect::Instance().SetRoot(EffectMgr::GetTopTransform());
            RewardsEffect::Instance().CreateTopLargeSparks(flyEnd);
        }
        FinishBankRun(run);
    }));
    // A sequence of its own removes the star 0.3 after the end of its path.
    Tween::Sequence(this).AppendInterval(TotalTime + 0.3f).AppendCallback(Bind(this, [star] { star->Destroy(); }));
}

void PassMainView::EndAni() {
    // Redraws the bar from the pass data, which replaces the last values that the tweens wrote,
    // before taps are let through again.
    SplashTopProgress();
    EventSystemHelper::SetTouchEnable(true);
    _isShowAni = false;
}

// ---- The first season's guide.

namespace {

// One shared reference serves the guide steps; FinishGuide empties it, so that a later guide gets
// a new overlay.
Ref<GuideMainView>& Guide() {
    return Global<Ref<GuideMainView>>();
}

GuideMainView& GuideOverlay() {
    if (!Guide()) {
        Guide() = UIMgr::AddGuideView(EffectMgr::GetTopTransform());
    }
    // A later step finds the overlay already built and merely switches it on again.
    Guide()->Node().SetActive(true);
    return *Guide();
}

}  // namespace

// Jumps to the bottom, waits 0.5 and scrolls to the top over 3. The wait of 3.3 outlasts the
// scroll a little, so the list is at rest before touch returns and the first step points into it.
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
        // The list is frozen so that the row stays under the arrow; EndGuideFlag releases it.
        _scroll->Enable(false);
    }
    GuideMainView& guide = GuideOverlay();
    guide.SetBlackBg();
    const std::string title = HomePassHelper::GetPassTitle(Pass().UIType);
    // Needs the row of level 0, which the last step points into as well.
    const Ref<GameObject> row = GetPassRewardItem(0)->Node();
    guide.SetGuideBtnWithArrow(row->Child("FreeReward"), {300, 0});
    guide.SetGuideExplainTxt("HomePass.guide_1", HomePassHelper::TextFile, title);
    // Above the middle, as on a classic phone; a tall screen brings the first row up there, and the words go under it.
    constexpr float kExplainY = 300;
    constexpr float kRowAndExplainHalves = 300;
    const float rowY = guide.Node().ToLocal(Vec2(row->Position())).y;
    constexpr float kGap = 20;
    // The text and the row collide when their centres are closer than 300. With the row at 100 the
    // distance is 200, so the text goes to 100 - 300 - 20 = -220; with the row at -50 it is 350,
    // and the text stays at 300.
    const bool isOnTheRow = std::abs(kExplainY - rowY) < kRowAndExplainHalves;
    guide.SetExplainTxtPos({0, isOnTheRow ? rowY - kRowAndExplainHalves - kGap : kExplainY});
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
    // This step sets no tap to go on: it points at the paid cell of level 0, whose tap asks for
    // the purchase, and OnBuyClicked then ends the guide.
    guide.SetGuideBtnWithArrow(GetPassRewardItem(0)->Child("PayReward"), {-300, 0});
    guide.SetGuideExplainTxt("HomePass.guide_3", HomePassHelper::TextFile, HomePassHelper::GetPassTitle(Pass().UIType));
    guide.SetExplainTxtPos({0, 300});
}

void PassMainView::FinishGuide() {
    Log::Info("FinishGuide!!!!");
    // Clearing this lets the back key work again, even if no overlay was ever built.
    _isGuideShow = false;
    if (Guide()) {
        Guide()->EndGuide(true);
        Guide() = nullptr;
    }
}

}  // namespace Game
