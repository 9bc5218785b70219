/*
 * Carries the behaviour that the gem and puzzle views have in common: stage tabs, countdown, row
 * effects, guide, reward presentation and closing. The derived views supply what differs through
 * virtual calls such as IsClaimable, IsTimeOver and Leave. Tabs, rows and the clock path are kept
 * as members when a view binds its content, and the later refreshes work from them. The animation
 * flag and the controller's guide flag both block closing, so whoever raises one has to lower it
 * again. Row tweens are grouped by id, so that an effect can be stopped as a whole and its rows
 * put back to full size.
 */
#include "events/missions/MissionViews.h"

#include "app/data/DataConstant.h"
#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "app/views/AlertManager.h"
#include "app/widgets/ClockController.h"
#include "app/widgets/PaticleHelper.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "events/dig/DessertViews.h"
#include "events/missions/MissionButtons.h"
#include "events/missions/MissionRows.h"
#include "events/missions/WeeklyMissionController.h"
#include "framework/language/ZDLanguageManager.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/animation/AnimationCurvePools.h"
#include "home/guides/GuideMainData.h"
#include "home/screen/HomeButtonType.h"
#include "home/screen/HomeView.h"
#include "merge/guides/MergeGuideLayer.h"
#include "services/analytics/TAManager.h"

namespace Game::WeeklyMission {

namespace {

// A row starts 1/15 s after the one before and takes 1/6 s to show, so neighbours overlap: the row
// at index 3 starts at 0.2 s and is done at about 0.37 s.
constexpr float kRowStep = 1.0f / 15;
constexpr float kRowShow = 1.0f / 6;
constexpr float kArc = 500;
constexpr float kBreath = 1.02f;
constexpr float kBreathSeconds = 1.5f;

}  // namespace

void MissionViewBase::DispatchUpdateHotButton() const {
    // The payload holds a HomeButtonType, so a listener has to any_cast to exactly that type.
    ZDEventCenter::Instance().PostEvent(DataConstant::UpdateHotButton, std::any(ButtonType()), 0);
}

void MissionViewBase::ShowRows(Component& view, const std::vector<Ref<GameObject>>& rows, std::string_view id,
                               Action<> shown) {
    // Stops a showing that still runs under this id before the rows are made invisible again.
    Tween::KillById(id);
    Tween sequence = Tween::Sequence(&view).Id(id);
    for (size_t at = 0; at < rows.size(); ++at) {
        const Ref<GameObject>& row = rows[at];
        if (!row || !row->IsActiveSelf()) {
            continue;
        }
        Stagecraft::SetOpacity(*row, 0);
        row->SetLocalScale(0.f);
        // The start comes from the index in the list, so a hidden or missing row leaves its time
        // slot empty and the others keep theirs.
        const float start = static_cast<float>(at) * kRowStep;
        sequence = sequence.Insert(start, Tween::Fade(row, 1, kRowShow).Ease(Ease::Linear))
                       .Insert(start, Tween::Scale(row, 1, kRowShow).Ease(Ease::OutSine));
    }
    // An interrupted showing would leave rows half faded and small, so the kill handler puts
    // opacity and scale back to full.
    sequence.OnComplete(std::move(shown)).OnKill(Game::Bind(&view, [rows] {
        for (const Ref<GameObject>& row : rows) {
            if (row) {
                Stagecraft::SetOpacity(*row, 1);
                row->SetLocalScale(1.f);
            }
        }
    }));
}

// The path lists the end point first and then its two control points: the start itself and a point
// 500 below the middle in local y. A flight from (0, 0) to (200, 100) bends towards (100, -450).
// The copy must already stand at its starting position, as that is read here.
Tween MissionViewBase::Fly(const Ref<GameObject>& copy, Vec3 target, float seconds) {
    const Vec3 start = copy->LocalPosition();
    const Vec3 bend((start.x + target.x) / 2, (start.y + target.y) / 2 - kArc, 0);
    return Tween::LocalPath(copy, {target, start, bend}, seconds, PathType::CubicBezier)
        .Ease(AnimationCurvePools::Instance().NodeFlyCurve);
}

void MissionViewBase::Spark(const Ref<GameObject>& at) {
    constexpr float kSparkScale = 60;
    constexpr float kSparkSeconds = 0.4f;
    if (!at) {
        return;
    }
    // The node is shown first because the sparks are created on it.
    at->SetActive(true);
    const Ref<GameObject> spark = PaticleHelper::CreateUIPaticle(at, Vec3(0), "Other/GetSparks_MediumUI", kSparkScale);
    // The removal runs under the shared id, which lets a hiding view take the sparks away early.
    PaticleHelper::DelayDestroy(spark, kSparkSeconds, _weeklyMissionDoTweenId);
}

void MissionViewBase::WriteStageTexts() const {
    if (!_stagesRoot) {
        return;
    }
    // Both the On and the Off tab have their own label, so each number is written twice. The count
    // must be set before this runs, as BindStages does.
    const std::string stage = ZDLocalizedString::Localized("Common.Stage", "CommonText/CommonText.xml");
    for (int n = 1; n <= _stageCount; ++n) {
        const std::string text = Strings::Format(stage, n);
        Stagecraft::Write(*_stagesRoot, fmt::format("Stage{}On/Text", n), text);
        Stagecraft::Write(*_stagesRoot, fmt::format("Stage{}Off/Text", n), text);
    }
}

void MissionViewBase::RefreshLanguage() {
    const ZDLanguageType language = ZDLanguageManager::CurrentGameLanguage();
    // The remembered language starts as None, so the first call writes the texts in any case.
    // While the game reports None, nothing is skipped either.
    if (language == _currentLanguageType && language != ZDLanguageType::None) {
        return;
    }
    _currentLanguageType = language;
    WriteStageTexts();
    for (const Ref<GameObject>& row : _missionsNodes) {
        if (const auto item = row->Get<MissionTaskRow>()) {
            item->UpdateTaskText();
        }
    }
}

// Appends to the two lists without clearing them, so they must be empty when a view binds again. A
// pair is added only when both nodes exist, which keeps the lists equally long; index n - 1 means
// stage n as long as no earlier pair is missing.
void MissionViewBase::BindStages(int count) {
    _stagesRoot = Child("Container/Stages");
    _stageCount = count;
    WriteStageTexts();
    for (int n = 1; n <= count; ++n) {
        const std::string on = fmt::format("Container/Stages/Stage{}On", n);
        const std::string off = fmt::format("Container/Stages/Stage{}Off", n);
        if (const Ref<GameObject> onNode = Child(on), offNode = Child(off); onNode && offNode) {
            _stagesOnList.push_back(onNode);
            _stagesOffList.push_back(offNode);
            // Only the Off tab takes a tap, so the stage on display cannot be chosen again.
            BindButton(off, Game::Bind(this, [this, n] { OnStageToggleChanged(n); }));
        }
    }
    BindButton("Container/Helper", Game::Bind(this, [this] { OnClickHelper(); }));
}

// With four stages, stage 2 and isOn true, tab 2 shows its On node and tabs 1, 3 and 4 their Off
// nodes. With isOn false every tab shows Off. A stage outside the list changes nothing.
void MissionViewBase::SetStageState(int stage, bool isOn) const {
    const int count = static_cast<int>(_stagesOnList.size());
    if (stage < 1 || stage > count || _stagesOffList.size() != _stagesOnList.size()) {
        return;
    }
    for (int n = 1; n <= count; ++n) {
        const bool shown = n == stage && isOn;
        _stagesOnList[n - 1]->SetActive(shown);
        _stagesOffList[n - 1]->SetActive(!shown);
    }
}

void MissionViewBase::BindClock(std::string_view path) {
    // Kept because UpdataTimeTxt builds the names of the clock's texts from it.
    _clockPath = path;
    if (const auto clock = Find<ClockController>(path)) {
        // Reload and second tick share one handler, so the time is worked out afresh from the end
        // time and not counted down.
        clock->OnReload = clock->OnSecTickCallback = Game::Bind(this, [this] {
            if (_controller && _controller->Data()) {
                const WeeklyMissionData& data = *_controller->Data();
                UpdataTimeTxt(data.ShownRemain(data.EndTime - UtcTimeUtil::Now()));
            }
        });
    }
}

void MissionViewBase::UpdataTimeTxt(int64_t remain) const {
    // The form decides the limit: at 0 seconds the puzzle view already shows the finished text,
    // while the gem view still shows the time until the value is negative.
    const bool running = !IsTimeOver(remain);
    Stagecraft::Show(Node(), _clockPath + "/Text", running);
    Stagecraft::Show(Node(), _clockPath + "/FinishedTxt", !running);
    if (running) {
        Stagecraft::Write(Node(), _clockPath + "/Text", TimeUtil::SecStringFormat_Activity(remain));
    } else if (const auto clock = Find<ClockController>(_clockPath)) {
        clock->ResetClock();
    }
}

void MissionViewBase::StartGuide(const std::function<MergeGuideCfgPtr()>& steps) {
    WeeklyMissionData* data = _controller ? _controller->Data() : nullptr;
    if (!data || data->IsFinishPlayGuide()) {
        // A hot-button guide leaves the flag for this guide to clear; when this one has played already (the guide
        // was the other form's, or its view never opened), nothing guides here and the view must still close.
        if (_controller && !_mergeGuideLayer) {
            _controller->SetIsInGuide(false);
        }
        return;
    }
    _controller->SetIsInGuide(true);
    // Marked as played before the layer is built, so the guide is not tried again even if no layer
    // comes back.
    data->SetFinishPlayGuide();
    const Ref<GameObject> missions = Child("Container/MissionRoot/Missions");
    // Only the first step's button id is given a node, the mission rows; other ids get none.
    _mergeGuideLayer =
        MergeGuideLayer::Run(steps(), SelfContained([missions](GuideButtonID id) {
                                 return id == GuideButtonID::WeeklyMission_Step1 ? missions : Ref<GameObject>();
                             }));
    if (!_mergeGuideLayer) {
        _controller->SetIsInGuide(false);
        return;
    }
    _mergeGuideLayer->SetGuideLocalizedFile("MissionText/MissionText.xml");
    // Ending the guide drops the layer and lowers the flag together; with the flag still up,
    // CloseExpired would go on refusing.
    _mergeGuideLayer->OnDidEndGuide += Game::Bind(this, [this] {
        _mergeGuideLayer = nullptr;
        _controller->SetIsInGuide(false);
    });
}

// False means the caller must not close now. During an animation or a guide, finish is dropped and
// the player has to ask again; with the warning up, finish runs on its confirmation. On true,
// finish is not used and the caller closes by itself.
bool MissionViewBase::CloseExpired(Action<> finish) {
    if (_isPlayingAnimation || (_controller && _controller->IsInGuide())) {
        return false;
    }
    if (_controller && _controller->IsNeedRemain()) {
        // The dig's leave-anyway popup, worded for the missions by its template.
        if (const auto remain = AlertManager::Instance().PopView<DessertRemainView>(AlertType::MissionRemainView)) {
            remain->OnConfirmAction += std::move(finish);
        }
        return false;
    }
    return true;
}

void MissionViewBase::ReportCoins(const std::optional<RewardResult>& result, bool gem) {
    if (!result) {
        return;
    }
    // Rewards is a flat list of id and amount pairs: Gold, 50, another id, 2 reports 50 coins. The
    // at + 1 bound copes with an empty list and leaves out an id without an amount.
    for (size_t at = 0; at + 1 < result->Rewards.size(); at += 2) {
        if (result->Rewards[at] == static_cast<int>(PropID::Gold) && result->Rewards[at + 1] > 0) {
            TAManager::CoinsChanged(
                TAEventCoins(gem ? TACoinBonus::WeeklyMission1 : TACoinBonus::WeeklyMission2, result->Rewards[at + 1]));
        }
    }
}

void MissionViewBase::PresentRewards(const std::optional<RewardResult>& result, const char* title, Action<> done) {
    // Nothing to show still has to run done, or the caller's next step would never come.
    if (!result || result->Rewards.empty()) {
        done();
        return;
    }
    RewardsEffect& layer = RewardsEffect::Instance();
    // Moves the reward layer above the popups and clears its flight target; the callback asks the
    // home view to set the target again before done runs. Without a home view, done runs all the
    // same.
    layer.SetRoot(EffectMgr::GetOverAlertTransform());
    layer.ClearGetPropFlyTF();
    layer.NoResetRoot();
    layer.PlayManyRewardsAndCardPackOpen(*result, title, SelfContained([done = std::move(done)] {
        if (const Ref<HomeView> home = HomeView::Instance()) {
            home->ResetRewardEffectGetPropFlyTF();
        }
        done();
    }));
}

void MissionViewBase::PlayBreathingEffectForCompletedTasks(std::string_view id) {
    // Also puts the rows back to scale 1, so the 1.02 below is taken from full size and does not
    // build up over repeated calls.
    KillBreathingEffect(id);
    for (size_t at = 0; at < _missionsNodes.size(); ++at) {
        const Ref<GameObject>& row = _missionsNodes[at];
        // The row's index serves as the task index, so the rows must stand in task order.
        if (row->IsActiveSelf() && IsClaimable(static_cast<int>(at))) {
            _breathingTweens.push_back(Tween::Scale(row, row->LocalScale() * kBreath, kBreathSeconds)
                                           .Ease(Ease::InOutSine)
                                           .Loops(-1, LoopType::Yoyo)
                                           .Id(id));
        }
    }
}

void MissionViewBase::KillBreathingEffect(std::string_view id) {
    Tween::KillById(id);
    _breathingTweens.clear();
    for (const Ref<GameObject>& row : _missionsNodes) {
        row->SetLocalScale(1.f);
    }
}

void MissionViewBase::UpdateSingleTaskBreathing(int taskIndex) {
    if (taskIndex >= 0 && taskIndex < static_cast<int>(_missionsNodes.size())) {
        // Kills by target and not by id, since the id is shared and would stop the other rows too.
        // This ends whatever other tween runs on the row as well.
        Tween::KillOf(_missionsNodes[taskIndex]);
        _missionsNodes[taskIndex]->SetLocalScale(1.f);
    }
}

void MissionViewBase::OnCloseClicked() {
    if (!CloseExpired(Game::Bind(this, [this] { Leave(); }))) {
        return;
    }
    // A mission without time left goes through Leave, so that its rewards are claimed; one that
    // still runs closes the ordinary way.
    if (_controller && _controller->Data() && _controller->Data()->GetRemainTime() == 0) {
        Leave();
        return;
    }
    BaseView::OnCloseClicked();
}

}  // namespace Game::WeeklyMission
