/*
 * Runs the main window of the merge pass: a column of reward rows with a treasure box under the
 * same content, a progress bar for the current level, the task list and a first-visit guide. On
 * each showing it redraws from the saved pass data, then books the points of finished tasks and
 * plays them in: a popup, a flight of points to a bar, a level-by-level count-up, and lastly box
 * rewards or an offer to buy. Data is saved before the show, so the animations only replay a
 * change between two remembered states. _passLevel, _remainPointsNum and _progress hold the state
 * last handed to the show, and a purchase starts its own run from them. Touch locks are counted,
 * and _isShowAni and _isGuideShow hold off the back key, so a routine cut short must go through
 * StopAnimations to give these back.
 */
#include "events/mergepass/MergePassMainView.h"

#include <cmath>

#include "app/data/DataManager.h"
#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "app/widgets/ClockController.h"
#include "assets/atlases/DynamicAtlasMgr.h"
#include "assets/sound/SoundManager.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "engine/animation/Animation.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutController.h"
#include "events/mergepass/MergePassConf.h"
#include "events/mergepass/MergePassData.h"
#include "events/mergepass/MergePassTaskData.h"
#include "events/mergepass/MergePassViews.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/guides/GuideMainView.h"
#include "home/guides/UIMgr.h"
#include "match3/model/board/GameData.h"

namespace Game {
namespace {

// Below this level points fill the top bar. From it on the top bar is hidden and points fill the
// bar on the treasure box instead. It is also the number of reward rows.
constexpr int B = MergePassHelper::BoxUnlockLevel;
// Used for the fill of one level, for the pause after that fill and for the waits near the end of
// a run, so a level takes two of these in the count-up.
constexpr float kStep = 0.5f;
// The scroll and row run is given this much time per level gained: going from level 2 to level 10
// makes 8 * 0.3 = 2.4.
constexpr float kRowStep = 0.3f;
constexpr const char* kDeluxeBought = "Event_BuyMergeDeluxePassSuccess";
constexpr const char* kUpgradeBought = "Event_BuyMergeUpgradePassSuccess";
constexpr const char* kVipBought = "Event_BuyMergeVipPassSuccess";
constexpr const char* kButtonSplashTip = "MergePass_Button_Splash_Tip";
constexpr const char* kTopBar = "Container/TopProgress";
constexpr const char* kBoxBar = "UnlockRoot/Progress";

MergePassData& Pass() {
    return MergePassData::Current();
}

int CurrentLevel() {
    return Pass().GetCurrentPassLevel();
}

void SetFill(const GameObject& root, std::string_view path, float fill) {
    // A missing image is passed over. The clamp keeps a bar at full when the points exceed the
    // need: 60 of 50 gives 1.2 and is drawn as 1.
    if (const Ref<Image> image = root.Find<Image>(path)) {
        image->FillAmount = std::clamp(fill, 0.0f, 1.0f);
    }
}

std::string Count(float points, int need) {
    // The points come in as fractions while a tween runs, so they are rounded for display: 37.6 of
    // 50 reads "38/50".
    return fmt::format("{}/{}", static_cast<int>(std::nearbyint(points)), need);
}

/// A bar's count-up from the progress and points shown at one level to those of another; each level between fills
/// to the top in a step of its own.
struct CountUp {
    int from = 0;
    int to = 0;
    float fromProgress = 0;
    float toProgress = 0;
    int fromPoints = 0;
    int toPoints = 0;

    // Exact float comparison is enough here: progress comes from ProgressOf, which gives the same
    // value for the same level and points.
    bool IsStill() const { return from == to && fromProgress == toProgress && fromPoints == toPoints; }
};

/// Appends level `level`'s step of `up` to `sequence`, drawn by `setBar(progress, points, need)` and followed by
/// `filled(level)` once the step has run, should it reach the top. A level with nothing to count is drawn empty at once
/// and gives false.
template <class SetBar, class Filled>
bool AppendLevelStep(Component& owner, const Tween& sequence, const CountUp& up, int level, SetBar setBar,
                     Filled filled) {
    // The bar of a level measures the way to the next one, hence level + 1. For a run from level 3
    // with 20 of 50 points to level 5 with 10 of 80, level 3 counts 20 to 50, level 4 counts 0 to
    // its full need, and level 5 counts 0 to 10.
    const int need = MergePassHelper::GetNeedPointsNumByPassLevel(level + 1);
    const float p0 = level == up.from ? up.fromProgress : 0;
    const float c0 = level == up.from ? static_cast<float>(up.fromPoints) : 0;
    const float p1 = level == up.to ? up.toProgress : 1;
    const float c1 = level == up.to ? static_cast<float>(up.toPoints) : static_cast<float>(need);
    // This is met when the run ends exactly on a level with no points left over, or when the level
    // has no need. The empty bar is drawn through a callback so that it appears in its turn, after
    // the earlier levels have filled, and not while the sequence is being built.
    if (c1 <= 0) {
        sequence.AppendCallback(Bind(&owner, [setBar, need] { setBar(0, 0, need); }));
        return false;
    }
    // The drawing function and the end points are captured by value because the tween runs long
    // after this call has returned.
    sequence.Append(Tween::Value(&owner, 0, 1, kStep, [setBar, p0, p1, c0, c1, need](float t) {
        setBar(std::lerp(p0, p1, t), std::lerp(c0, c1, t), need);
    }));
    // The full bar stands for a moment before `filled` changes the target, otherwise the next
    // level's step would empty it at once.
    sequence.AppendInterval(kStep);
    if (p1 >= 1) {
        sequence.AppendCallback(Bind(&owner, [filled, level] { filled(level); }));
    }
    return true;
}

Ref<GuideMainView>& Guide() {
    // One guide view is shared through this global slot, not owned by a single window. FinishGuide
    // empties the slot, so code that runs later has to test it again before use.
    return Global<Ref<GuideMainView>>();
}

}  // namespace

Ref<MergePassRewardItem> MergePassMainView::GetPassRewardItem(int level) const {
    // Levels count from 1 and slots from 0. Level 0, which a new pass can be at, and levels past
    // the last row give null, and callers skip those.
    return level >= 1 && level <= static_cast<int>(_passRewardItems.size()) ? _passRewardItems[level - 1] : nullptr;
}

float MergePassMainView::GetScrollPosition(int level) {
    // Scroll positions run from 1 at the top to 0 at the bottom. The last levels go straight to
    // the bottom, where the treasure box is, and level 1 to the top.
    if (level >= B) {
        return 0;
    }
    if (level <= 1) {
        return 1;
    }
    // The row before the wanted one is brought to the top edge, so the level just passed stays in
    // sight. Level 5 skips three rows: 1 - (3 * RowHeight + RowTop) / PassItemCount. The result is
    // not limited here, which is why InitScrollPos clamps it.
    return 1 - (static_cast<float>(std::max(level - 2, 0)) * RowHeight + RowTop) / PassItemCount;
}

int MergePassMainView::GetCurrentVisibleItemLevel() const {
    if (!_scrollRect) {
        return 0;
    }
    // Turns the scroll position back into a count of rows scrolled past. The cast drops the
    // fraction and RowTop is not taken off, so this is an estimate and not the exact inverse of
    // GetScrollPosition. At the top it gives 0.
    const auto level = static_cast<int>((1 - _scrollRect->VerticalNormalizedPosition()) * PassItemCount / RowHeight);
    return std::clamp(level, 0, B);
}

bool MergePassMainView::IsRectTransformVisible(const Ref<GameObject>& target) const {
    if (!target || !_scrollRect || !target->GetRectTransform()) {
        return false;
    }
    const Rect view = _scrollRect->ViewRect().WorldRect();
    const Rect rect = target->GetRectTransform()->WorldRect();
    // Only the vertical extents are compared, as the list scrolls up and down. A target that is
    // partly in view, or just touches the edge, counts as visible.
    return view.max.y >= rect.min.y && rect.max.y >= view.min.y;
}

void MergePassMainView::SmoothScrollTo(float target, float duration) {
    if (!_scrollRect) {
        return;
    }
    // The start is read when this is called, so it has to be called at the moment the scroll
    // should begin. That is why ShowTopProgressUpdate wraps it in a callback. Short scrolls run
    // evenly, those longer than 1 ease in and out.
    Tween::Value(this, _scrollRect->VerticalNormalizedPosition(), target, duration, [this](float y) {
        _scrollRect->SetVerticalNormalizedPosition(y);
    }).Ease(duration <= 1 ? Ease::Linear : Ease::InOutQuad);
}

void MergePassMainView::StartInit() {
    BaseView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    _contentRoot = Find("Container/PassScrollView/Viewport/Content");
    _scrollRect = Find<ScrollRect>("Container/PassScrollView");
    _taskContentRoot = Find("Container/TaskScrollView/Viewport/Content");
    _taskScrollRect = Find<ScrollRect>("Container/TaskScrollView");
    BindButton("Container/Title/Close", Bind(this, &MergePassMainView::OnCloseClicked));
    BindButton("Container/UnlockPassBtn", Bind(this, &MergePassMainView::PopBuyPassView));
    BindButton("Container/PassScrollView/Viewport/Content/RewardTitle/Pay",
               Bind(this, &MergePassMainView::PopBuyPassView));
    if (const Ref<ClockController> clock = Find<ClockController>("Container/Time")) {
        // The same handler serves the clock's reload and its second tick, so the text is right at
        // once after a reload and does not wait for the next tick.
        clock->OnReload = clock->OnSecTickCallback = Bind(this, &MergePassMainView::UpdataTimeTxt);
    }
    UpdataTimeTxt();
    ZDEventCenter& bus = ZDEventCenter::Instance();
    bus.AddListener(kVipBought, Bind(this, [] {}));
    // Both ways to reach the deluxe pass end here. The buttons are switched before the points
    // play, so the offer to buy is gone while the run is on.
    const auto deluxe = Bind(this, [this] {
        JudgeShowUnlockView();
        JudgeShowWhitchPassBtn();
        PlayDeluxePassPointShow();
    });
    bus.AddListener(kDeluxeBought, deluxe);
    bus.AddListener(kUpgradeBought, deluxe);
}

void MergePassMainView::OnDestroy() {
    // Animations stop first, while the nodes and the base view they refer to still exist and the
    // touch locks can be given back.
    StopAnimations();
    ZDEventCenter::Instance().RemoveListeners(*this);
    BaseView::OnDestroy();
}

void MergePassMainView::OnRecycle() {
    // The view goes back to a pool and is used again. Subscribers left from this showing would
    // otherwise hear of purchases made in the next one.
    OnPurchaseCompleted.Clear();
    StopAnimations();
    Stagecraft::PlayClip(Node(), kTopBar, "Ani_Pass_PassProgressInit");
}

void MergePassMainView::Lock(float timeout) {
    // Each Lock needs one Unlock. The count lets StopAnimations and EndAnimation give back exactly
    // what this view took, and keeps a stray Unlock from switching on touches that somebody else
    // holds off.
    EventSystemHelper::SetTouchEnable(false, timeout);
    ++_touchLocks;
}

void MergePassMainView::Unlock() {
    if (_touchLocks > 0) {
        --_touchLocks;
        EventSystemHelper::SetTouchEnable(true);
    }
}

void MergePassMainView::StopAnimations() {
    // A restart or the pool can stop a routine halfway: what it held is given back here, not at its end.
    _topProgressCoroutine.Kill();
    _boxProgressCoroutine.Kill();
    _flight.Kill();
    while (_touchLocks > 0) {
        Unlock();
    }
    _isShowAni = false;
    // The guide switches off scrolling and occupies the shared guide slot, so it must be closed
    // along with the rest when the view goes away.
    if (_isGuideShow) {
        FinishGuide();
    }
}

void MergePassMainView::UpdataTimeTxt() {
    const int64_t left = Pass().GetShownSecondsLeft(UtcTimeUtil::Now());
    // Zero still counts as running: the finished text replaces the countdown only once the time
    // left is below zero, and the clock is reset then.
    if (left < 0) {
        Stagecraft::Show(Node(), "Container/Time/Text", false);
        Stagecraft::Show(Node(), "Container/Time/FinishedTxt", true);
        if (const Ref<ClockController> clock = Find<ClockController>("Container/Time")) {
            clock->ResetClock();
        }
    }
    Stagecraft::Write(Node(), "Container/Time/Text", TimeUtil::SecStringFormat_Activity(left));
}

void MergePassMainView::ReinvokeInOnEnable() {
    BaseView::ReinvokeInOnEnable();
    SplashScrollView();
    SplashTopProgress();
    JudgeShowUnlockView();
    JudgeBonusBankOpen();
    JudgeShowWhitchPassBtn();
    // Comes after the rows and the treasure box have been put into the content, since the scroll
    // position depends on the full height.
    InitScrollPos();
    // The first visit's guide starts once the view is up: the day's new tasks and the points of tasks finished before
    // it wait for the next showing, so that their popups do not open under the guide and their run does not scroll
    // its gold track away. Both are kept in the task record until then.
    if (!Pass().IsFinishGuide) {
        SplashTaskScrollView();
        return;
    }
    MergePassTaskData& tasks = MergePassTaskData::Current();
    if (Pass().PassIsOpenAndActive() && tasks.IsRefreshDue()) {
        // The new day's popup goes first and the points wait for its dismissal, so that two popups
        // do not open over each other. If the popup cannot be opened, the points are handled at
        // once and are not left waiting.
        tasks.InitTaskList();
        const auto start = AlertManager::Instance().PopView<MergePassTaskStartView>(
            MergePassHelper::GetMergePassTaskStartViewAlertType(Pass().UIType));
        if (start) {
            start->InitTask(tasks.CurPassTaskList);
            start->OnAlertDidDismiss += Bind(this, [this](BaseView*) { UpdateDataAndShowAni(); });
        } else {
            UpdateDataAndShowAni();
        }
    } else {
        UpdateDataAndShowAni();
    }
    SplashTaskScrollView();
}

void MergePassMainView::SplashScrollView() {
    // An empty first slot means the rows have not been built. On later showings the rows are kept
    // and only told to refresh.
    if (!_passRewardItems[0]) {
        InitScrollView();
        return;
    }
    for (const Ref<MergePassRewardItem>& row : _passRewardItems) {
        if (row) {
            row->Reinvoke();
        }
    }
}

void MergePassMainView::InitScrollView() {
    const Ref<GameObject> inView = Find("Container/MergePassRewardItem");
    const std::string key = MergePassHelper::GetMergePassRewardItemAddressableKey(Pass().UIType);
    for (int level = 1; level <= B; ++level) {
        // A template inside the view is preferred; otherwise the row is spawned by the key for the
        // current look. The row is then switched on, which matters when the template itself is
        // kept inactive.
        const Ref<GameObject> object = inView ? inView->Clone(_contentRoot) : Stagecraft::Spawn(key, _contentRoot);
        object->SetActive(true);
        object->SetName(fmt::format("MergePassRewardItem{}", level));
        if (const Ref<MergePassRewardItem> row = object->Get<MergePassRewardItem>()) {
            row->Init(level, this);
            _passRewardItems[level - 1] = row;
        }
    }
}

void MergePassMainView::SetTopBar(float progress, float points, int need) {
    SetFill(Node(), "Container/TopProgress/Handle", progress);
    Stagecraft::Write(Node(), "Container/TopProgress/ProgressTxt", Count(points, need));
}

void MergePassMainView::SetBoxBar(float progress, float points, int need) {
    // The box is spawned on demand by JudgeBonusBankOpen, so a bar update may come when there is
    // none and is then dropped.
    if (_passBonusBank) {
        SetFill(_passBonusBank->Node(), "UnlockRoot/Progress/Handle", progress);
        Stagecraft::Write(_passBonusBank->Node(), "UnlockRoot/Progress/ProgressTxt", Count(points, need));
    }
}

float MergePassMainView::ProgressOf(int level, int points) const {
    const int need = MergePassHelper::GetNeedPointsNumByPassLevel(level + 1);
    // A level without a need gives 0, which avoids a division by zero. 20 points of 50 give 0.4.
    return need > 0 ? static_cast<float>(points) / static_cast<float>(need) : 0.0f;
}

void MergePassMainView::SplashTopProgress() {
    const int level = CurrentLevel();
    // Past the last row level there is no next row to aim for, so the top bar is hidden and the
    // treasure box shows the progress.
    if (level >= B) {
        Stagecraft::Show(Node(), kTopBar, false);
        JudgeBonusBankOpen();
        return;
    }
    Stagecraft::Show(Node(), kTopBar, true);
    Stagecraft::Write(Node(), "Container/TopProgress/Target/Num", std::to_string(level + 1));
    const int points = Pass().GetCurrentPointsNum();
    SetTopBar(ProgressOf(level, points), static_cast<float>(points),
              MergePassHelper::GetNeedPointsNumByPassLevel(level + 1));
}

void MergePassMainView::JudgeShowUnlockView() {
    Stagecraft::Show(Node(), "Container/UnlockPassBtn", !Pass().IsBuyDeluxePass());
}

void MergePassMainView::JudgeShowWhitchPassBtn() {
    const bool deluxe = Pass().IsBuyDeluxePass();
    Stagecraft::Show(Node(), "Container/PassScrollView/Viewport/Content/RewardTitle/DeluxePay", deluxe);
    Stagecraft::Show(Node(), "Container/PassScrollView/Viewport/Content/RewardTitle/Pay", !deluxe);
}

void MergePassMainView::JudgeBonusBankOpen() {
    // Spawned once and kept: later calls only refresh its lock and its bar, so this may be called
    // as often as needed.
    if (!_passBonusBank) {
        const DynamicAtlasDispose scope;
        _passBonusBank = Stagecraft::Spawn("MergePass/MergePassTreasureBox", _contentRoot)->Get<MergePassTreasureBox>();
    }
    if (_passBonusBank) {
        _passBonusBank->JudgeShowLock();
        _passBonusBank->JudgeShowProgress();
    }
}

void MergePassMainView::InitScrollPos() {
    if (!_scrollRect) {
        return;
    }
    _scrollRect->Enable(true);
    // New rows do not count in the content's height until the layout is rebuilt. A normalized
    // position set before that would land at the wrong row.
    LayoutController::ForceRebuildLayoutImmediate(*_contentRoot);
    const int level = CurrentLevel();
    _scrollRect->SetVerticalNormalizedPosition(level >= B ? 0 : std::clamp(GetScrollPosition(level), 0.0f, 1.0f));
}

void MergePassMainView::OnShowCompleted() {
    BaseView::OnShowCompleted();
    if (!Pass().IsFinishGuide) {
        // Marked as done before the guide starts, so a guide that is interrupted does not come
        // back at the next showing.
        Pass().SetFinishGuide(true);
        ShowGuide1();
    }
}

bool MergePassMainView::OnKeyBackClicked() {
    // Held back while the points play in, and while the guide waits for its touch.
    if (IsAnimating() || _isShowAni || _isGuideShow) {
        return true;
    }
    ZDEventCenter::Instance().PostEvent("Event_CheckMergePassTip");
    OnCloseClicked();
    return true;
}

// ---- Points from finished tasks.

void MergePassMainView::UpdateDataAndShowAni() {
    // The old state has to be read before AddPassPointsNum changes it, as it is where the bar's
    // run begins.
    const int oldLevel = CurrentLevel();
    const int oldPoints = Pass().GetCurrentPointsNum();
    const float oldProgress = ProgressOf(oldLevel, oldPoints);
    MergePassTaskData& tasks = MergePassTaskData::Current();
    const std::vector<MergePassTaskItemData> finished = tasks.GetFinishTaskList();
    // With nothing to play, the remembered state is still brought up to date, since
    // PlayDeluxePassPointShow starts its run from it. Box rewards still waiting from before are
    // shown to a deluxe owner here.
    if (finished.empty() || !Pass().Round) {
        _passLevel = oldLevel;
        _remainPointsNum = oldPoints;
        _progress = oldProgress;
        if (Pass().IsBuyDeluxePass()) {
            JudgeShowBoxReward();
        }
        return;
    }
    const int plain = MergePassHelper::GetPointsNum(finished);
    const int added = MergePassHelper::GetNewPointsNum(finished);
    // The points and the emptied list are saved before anything plays, so that a kill loses only the show.
    Pass().AddPassPointsNum(added);
    tasks.ClearFinishTaskList();
    _passLevel = CurrentLevel();
    _remainPointsNum = Pass().GetCurrentPointsNum();
    _progress = ProgressOf(_passLevel, _remainPointsNum);
    ZDEventCenter::Instance().PostEvent(kButtonSplashTip);
    const auto view = AlertManager::Instance().PopView<MergePassTaskFinishView>(
        MergePassHelper::GetMergePassTaskFinishViewAlertType(Pass().UIType));
    if (!view) {
        // Without the popup there is no dismissal to wait for, so the run starts directly.
        PlayFromOld(oldLevel, oldProgress, oldPoints);
        return;
    }
    view->InitPointData(plain, added, Pass().IsBuyDeluxePass());
    view->InitView(finished);
    // The old values travel with the callback because the fields already hold the new ones by now.
    view->OnAlertDidDismiss += Bind(
        this, [this, oldLevel, oldProgress, oldPoints](BaseView*) { PlayFromOld(oldLevel, oldProgress, oldPoints); });
}

void MergePassMainView::PlayFromOld(int oldLevel, float oldProgress, int oldPoints) {
    // Copied before the flight: a purchase could change the fields before the points land, and the
    // count-up must end at the values this run was started for.
    const int level = _passLevel;
    const float progress = _progress;
    const int points = _remainPointsNum;
    // The starting level picks the bar. A run that begins below B and passes it starts on the top
    // bar, and SplashTopProgress hands over to the treasure box on the way.
    if (oldLevel < B) {
        FlyPointsToProgress(Find("Container/TopProgress/PointImg"),
                            Bind(this, [this, oldLevel, level, oldProgress, progress, oldPoints, points] {
                                ShowTopProgressUpdate(oldLevel, level, oldProgress, progress, oldPoints, points);
                            }));
        return;
    }
    if (!_passBonusBank) {
        ShowBoxProgressUpdate(oldLevel, level, oldProgress, progress, oldPoints, points);
        return;
    }
    FlyPointsToProgress(_passBonusBank->Find("UnlockRoot/Progress/PointImg"),
                        Bind(this, [this, oldLevel, level, oldProgress, progress, oldPoints, points] {
                            ShowBoxProgressUpdate(oldLevel, level, oldProgress, progress, oldPoints, points);
                        }));
}

void MergePassMainView::PlayDeluxePassPointShow() {
    // The last remembered state is the start and the saved data the end. If the purchase left
    // level and points as they were, the count-up finds nothing to do and returns.
    const int oldLevel = _passLevel;
    const int oldPoints = _remainPointsNum;
    const float oldProgress = _progress;
    _passLevel = CurrentLevel();
    _remainPointsNum = Pass().GetCurrentPointsNum();
    _progress = ProgressOf(_passLevel, _remainPointsNum);
    PlayFromOld(oldLevel, oldProgress, oldPoints);
}

void MergePassMainView::FlyPointsToProgress(const Ref<GameObject>& endFlyTF, Action<> callBack) {
    if (!endFlyTF) {
        callBack();
        return;
    }
    const Ref<GameObject> start = Find("Container/PointFlyStart");
    if (!start) {
        return;
    }
    // The lock's timeout is 2 longer than the flight, so the Unlock on landing comes before it.
    Lock(TotalTime + 2);
    _isShowAni = true;
    const Ref<GameObject> token = Stagecraft::Spawn(MergePassHelper::GetMergePassTaskItemAddressableKey(Pass().UIType),
                                                    Find("Container"), start->Position());
    const Vec3 from = start->Position();
    const Vec3 to = endFlyTF->Position();
    // The path bows towards the middle of the screen: right when the start lies left of x = 0,
    // else left. From (-2, 3) to (1, 5), s is 1 and the control points are (-1, 3) and (1.5, 4).
    const float s = from.x < 0 ? 1.0f : -1.0f;
    const Vec3 first{from.x + s, from.y, 0};
    const Vec3 second{from.x + (to.x - from.x) / 2 + 2 * s, from.y + (to.y - from.y) / 2, 0};
    SoundManager::PlayEffect(SoundEffect::PassBonusBankCoinFly);
    // The points grow thirtyfold on the way: the template starts them at a thirtieth of their size, so that they
    // arrive as large as the bar's own points picture.
    constexpr float kGrowth = 30;
    if (const Ref<GameObject> points = token->Find("Points")) {
        Tween::Scale(points, points->LocalScale() * kGrowth, TotalTime);
    }
    // The end point stands first in the list, followed by the two control points. Putting them in
    // travelling order would change the curve.
    _flight = Tween::Path(token, {to, first, second}, TotalTime, PathType::CubicBezier)
                  .Ease(Ease::OutSine)
                  .OnComplete(Bind(this, [this, endFlyTF, callBack = std::move(callBack)] {
                      RewardsEffect::Instance().SetRoot(EffectMgr::GetTopTransform());
                      RewardsEffect::Instance().CreateTopLargeSparks(endFlyTF);
                      // The lock and the flag are released before callBack, because the count-up
                      // it starts takes its own. Released afterwards, they would undo those of the
                      // new run.
                      Unlock();
                      _isShowAni = false;
                      callBack();
                  }));
    // The token removes itself on its own sequence, which is not one that StopAnimations kills. It
    // therefore goes away even if the flight is cut short, and otherwise lingers 0.3 after
    // landing.
    Tween::Sequence(token).AppendInterval(TotalTime + 0.3f).AppendCallback(SelfContained([token] {
        token->Destroy();
    }));
}

void MergePassMainView::ShowTopProgressUpdate(int displayLevel, int realLevel, float startProgress, float endProgress,
                                              int startPoints, int endPoints) {
    const CountUp up{displayLevel, realLevel, startProgress, endProgress, startPoints, endPoints};
    if (up.IsStill()) {
        return;
    }
    const Tween sequence = StartCountUp(_topProgressCoroutine);
    const auto setBar = [this](float progress, float points, int need) { SetTopBar(progress, points, need); };
    const auto filled = [this](int level) {
        Stagecraft::PlayClip(Node(), kTopBar, "Ani_Pass_PassProgress");
        SoundManager::PlayEffect(SoundEffect::PassProgress);
        // Filling the bar of a level reaches level + 1, so the next target is level + 2: once
        // level 3's bar is full, the target reads 5.
        Stagecraft::Write(Node(), "Container/TopProgress/Target/Num", std::to_string(level + 2));
    };
    for (int i = displayLevel; i <= realLevel; ++i) {
        if (!AppendLevelStep(*this, sequence, up, i, setBar, filled)) {
            // An empty level was reached but has nothing to count, so only its target is written,
            // which is the level after it.
            sequence.AppendCallback(Bind(this, [this, i] {
                Stagecraft::Write(Node(), "Container/TopProgress/Target/Num", std::to_string(i + 1));
            }));
            continue;
        }
        if (i + 1 >= B) {
            // The last row level ends the top bar's part. SplashTopProgress reads the saved level
            // again: if B was reached it hides the bar and shows the box, otherwise it draws the
            // bar as it stands.
            sequence.AppendCallback(Bind(this, &MergePassMainView::SplashTopProgress));
            break;
        }
    }
    const int rows = realLevel - displayLevel + 1;
    const float scroll = static_cast<float>(realLevel - displayLevel) * kRowStep;
    sequence.AppendCallback(
        Bind(this, [this, realLevel, scroll] { SmoothScrollTo(GetScrollPosition(realLevel), scroll); }));
    // On a jump of four levels or more, the first 40 percent of the rows share 40 percent of the
    // scroll time and the others 60. From level 2 to 10 there are 9 rows and a scroll of 2.4: four
    // rows take 0.24 each, and the later ones 2.4 * 0.6 / 5 = 0.288.
    const int first = realLevel - displayLevel >= 4 ? static_cast<int>(std::ceil(rows * 0.4)) : rows;
    for (int level = displayLevel; level <= realLevel; ++level) {
        const Ref<MergePassRewardItem> row = GetPassRewardItem(level);
        if (!row) {
            continue;
        }
        // The row of the level reached has no finished stretch to draw, so it only refreshes its
        // icon and takes a short fixed wait.
        if (level == realLevel) {
            sequence.AppendCallback(Bind(this, [row] { row->SplashIcon(); }));
            sequence.AppendInterval(0.1f);
            continue;
        }
        float step = kRowStep;
        if (realLevel - displayLevel >= 4) {
            step = level - displayLevel < first ? scroll * 0.4f / static_cast<float>(first)
                                                : scroll * 0.6f / static_cast<float>(std::max(1, rows - first));
        }
        sequence.AppendCallback(Bind(this, [row, step] { row->ShowProgressUpdate(step); }));
        sequence.AppendInterval(step);
    }
    // The claim buttons appear after the rows have been run through, so that a reward is not
    // offered before its row is shown as reached.
    sequence.AppendCallback(Bind(this, [this, displayLevel, realLevel] { SplashItemButton(displayLevel, realLevel); }));
    sequence.AppendInterval(kStep);
    sequence.AppendCallback(Bind(this, [this, displayLevel, realLevel] {
        EndAnimation();
        if (Pass().IsBuyDeluxePass()) {
            // The offer comes only when this run crosses the tip level or B, not each time the
            // window opens above them. A deluxe owner gets the box rewards instead.
            JudgeShowBoxReward();
        } else if ((displayLevel < MergePassHelper::BuyTipLevel && realLevel >= MergePassHelper::BuyTipLevel) ||
                   (displayLevel < B && realLevel >= B)) {
            PopBuyTipView();
        }
    }));
}

void MergePassMainView::ShowBoxProgressUpdate(int displayLevel, int realLevel, float startProgress, float endProgress,
                                              int startPoints, int endPoints) {
    const CountUp up{displayLevel, realLevel, startProgress, endProgress, startPoints, endPoints};
    if (!_passBonusBank || up.IsStill()) {
        return;
    }
    const Tween sequence = StartCountUp(_boxProgressCoroutine);
    const auto setBar = [this](float progress, float points, int need) { SetBoxBar(progress, points, need); };
    const auto filled = [this](int /*level*/) {
        if (_passBonusBank) {
            Stagecraft::PlayClip(_passBonusBank->Node(), kBoxBar, "Ani_Pass_PassProgress");
            SoundManager::PlayEffect(SoundEffect::PassProgress);
        }
    };
    for (int i = displayLevel; i <= realLevel; ++i) {
        // The result is not needed here, since the box's bar has no target number to bring up to
        // date.
        AppendLevelStep(*this, sequence, up, i, setBar, filled);
    }
    sequence.AppendInterval(kStep);
    sequence.AppendCallback(Bind(this, [this] {
        SplashItemButton(1, B);
        // Touches and the back key are given back before the gift popup opens, or the player could
        // not use it.
        EndAnimation();
        JudgeShowBoxReward();
    }));
}

Tween MergePassMainView::StartCountUp(Tween& running) {
    // A new run replaces one still going on the same bar. The killed run does not reach its
    // EndAnimation, so a lock it took stays counted until the new run ends.
    running.Kill();
    // Touches are held only when a box reward waits to be handed out. In other runs the player can
    // still touch the window, and _isShowAni alone holds the back key.
    if (Pass().IsHaveWaitClaimBoxReward()) {
        Lock(30);
    }
    _isShowAni = true;
    running = Tween::Sequence(this);
    return running;
}

void MergePassMainView::EndAnimation() {
    // Releases every lock counted, not just one, because a replaced run may have left its own
    // behind. The tweens and the guide are left alone, unlike in StopAnimations, as this is called
    // from inside a running sequence.
    while (_touchLocks > 0) {
        Unlock();
    }
    _isShowAni = false;
}

void MergePassMainView::SplashItemButton(int startLevel, int endLevel) {
    for (int level = startLevel; level <= endLevel; ++level) {
        if (const Ref<MergePassRewardItem> row = GetPassRewardItem(level)) {
            row->ShowClaimBtnAni();
        }
    }
}

void MergePassMainView::JudgeShowBoxReward() {
    if (!Pass().IsHaveWaitClaimBoxReward()) {
        return;
    }
    // The list must be taken before ClaimBoxReward, which empties the waiting rewards.
    const std::vector<int> boxes = Pass().GetWaitCliamBoxRewards();
    // Paid and forgotten before the popup shows them.
    Pass().ClaimBoxReward();
    if (const auto gift = AlertManager::Instance().PopView<MergePassGiftView>(AlertType::MergePassGiftView)) {
        gift->Init(boxes);
    }
    ZDEventCenter::Instance().PostEvent(kButtonSplashTip);
}

void MergePassMainView::PopBuyPassView() {
    // Pressing the unlock button is the guide's last step, so the guide closes before the purchase
    // view opens above it.
    if (_isGuideShow) {
        FinishGuide();
    }
    if (Pass().IsBuyDeluxePass()) {
        return;
    }
    const MergePassUIType look = Pass().UIType;
    const Ref<MergePassSellingView> view =
        Pass().IsBuyPass() ? Ref<MergePassSellingView>(AlertManager::Instance().PopView<MergePassBuyUpgradeView>(
                                 MergePassHelper::GetMergePassBuyUpgradeViewAlertType(look)))
                           : Ref<MergePassSellingView>(AlertManager::Instance().PopView<MergePassBuyView>(
                                 MergePassHelper::GetMergePassBuyViewAlertType(look)));
    if (!view) {
        return;
    }
    view->Init({_payScene, *GameData::ForCurrentLevel()});
    // Purchases are passed on to this window's own subscribers, so whoever opened it hears of them
    // without knowing which popup made the sale.
    view->OnPurchaseCompleted +=
        Bind(this, [this](const IAPTransactionPtr& transaction) { OnPurchaseCompleted.Run(transaction); });
}

void MergePassMainView::PopBuyTipView() {
    const MergePassUIType look = Pass().UIType;
    if (Pass().IsBuyDeluxePass()) {
        return;
    }
    // Someone who already has the plain pass gets the upgrade view. The tip with the list of
    // missed paid rewards is for players without a pass, and is skipped when that list is empty.
    if (Pass().IsBuyPass()) {
        PopBuyPassView();
        return;
    }
    const std::vector<int> paid = Pass().GetAllRemainPaidRewards();
    if (paid.empty()) {
        return;
    }
    const auto view =
        AlertManager::Instance().PopView<MergePassBuyTipView>(MergePassHelper::GetMergePassBuyTipViewAlertType(look));
    if (!view) {
        return;
    }
    view->Init({_payScene, *GameData::ForCurrentLevel()});
    view->InitRewards(MergePassHelper::SortPassRewardsList(paid));
    view->OnPurchaseCompleted +=
        Bind(this, [this](const IAPTransactionPtr& transaction) { OnPurchaseCompleted.Run(transaction); });
}

// ---- The task list.

void MergePassMainView::InitTaskScrollView() {
    const DynamicAtlasDispose scope;
    const std::string key = MergePassHelper::GetMergePassTaskIconAddressableKey(Pass().UIType);
    for (const MergePassTaskItemData& task : MergePassTaskData::Current().GetSortTaskList()) {
        if (const Ref<MergePassTask> row = Stagecraft::Spawn(key, _taskContentRoot)->Get<MergePassTask>()) {
            row->Init(task);
            // Rows are kept in the order of the sorted list, which SplashTaskScrollView relies on
            // when it refills them by index.
            _taskItems.push_back(row);
        }
    }
}

void MergePassMainView::SplashTaskScrollView() {
    if (_taskItems.empty()) {
        InitTaskScrollView();
        return;
    }
    const std::vector<MergePassTaskItemData> tasks = MergePassTaskData::Current().GetSortTaskList();
    if (tasks.size() != _taskItems.size()) {
        // Another day's list: the rows are laid anew.
        _taskContentRoot->DestroyChildren();
        _taskItems.clear();
        InitTaskScrollView();
        return;
    }
    for (size_t at = 0; at < tasks.size(); ++at) {
        if (_taskItems[at]) {
            // With an equal count the rows are reused and filled again one by one, which also
            // covers a new order or other tasks of the same number.
            _taskItems[at]->Init(tasks[at]);
        }
    }
    if (_taskScrollRect) {
        _taskScrollRect->SetNormalizedPosition({0, 0});
    }
}

// ---- The first visit's guide.

void MergePassMainView::ShowGuide1() {
    if (_scrollRect) {
        // The list is held still so that the button the guide points at does not move away.
        // FinishGuide switches scrolling on again.
        _scrollRect->Enable(false);
    }
    Log::Info("ShowGuide1!!!!");
    _isGuideShow = true;
    if (!Guide()) {
        Guide() = UIMgr::AddGuideView(EffectMgr::GetTopTransform());
    }
    GuideMainView& guide = *Guide();
    guide.Node().SetActive(true);
    guide.SetBlackBg();
    const Ref<GameObject> pay = Find("Container/PassScrollView/Viewport/Content/RewardTitle/Pay");
    Stagecraft::Show(*pay, "NormalBg", true);
    guide.SetGuideBtnWithArrow(pay, {0, -200});
    guide.SetGuideExplainTxt("TownGuide.MergePass1", "TownGuide/TownGuide.xml");
    guide.SetExplainTxtPos({0, -100});
    // The touch for the next step is accepted only after a short wait, so the tap that opened the
    // window does not skip the first step. The guide may have been closed by then, hence the
    // second test.
    Tween::Sequence(this).AppendInterval(0.2f).AppendCallback(Bind(this, [this] {
        if (Guide()) {
            Guide()->SetTouchToNextStep(Bind(this, [this] {
                Guide()->GuideOver(true);
                ShowGuide2();
            }));
        }
    }));
}

void MergePassMainView::ShowGuide2() {
    Stagecraft::Show(Node(), "Container/PassScrollView/Viewport/Content/RewardTitle/Pay/NormalBg", false);
    // The unlock button is hidden for a deluxe owner, and a step pointing at it could not be
    // completed, so the guide ends here.
    if (!Guide() || !Find("Container/UnlockPassBtn")->IsActiveSelf()) {
        FinishGuide();
        return;
    }
    GuideMainView& guide = *Guide();
    guide.Node().SetActive(true);
    guide.SetBlackBg();
    guide.SetGuideBtnWithArrow(Child("Container/UnlockPassBtn"), {0, 250});
    guide.SetGuideExplainTxt("TownGuide.MergePass2", "TownGuide/TownGuide.xml");
    guide.SetExplainTxtPos({0, 200});
    // The last step waits for the unlock button itself: opening the purchase view ends the guide.
}

void MergePassMainView::FinishGuide() {
    Log::Info("FinishGuide!!!!");
    // Undoes what the two steps set up: the back key hold, the shared guide view, the scroll lock
    // and the highlight behind the pay button. It can be called from either step, since each part
    // is tested or can be repeated without effect.
    _isGuideShow = false;
    if (Guide()) {
        Guide()->EndGuide(true);
        Guide() = nullptr;
    }
    if (_scrollRect) {
        _scrollRect->Enable(true);
    }
    Stagecraft::Show(Node(), "Container/PassScrollView/Viewport/Content/RewardTitle/Pay/NormalBg", false);
}

}  // namespace Game
