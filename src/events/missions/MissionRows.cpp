/*
 * Fills the task rows of the two weekly missions and plays their completion and unlock effects.
 * Bind is the way in: it stores the task, looks up the child nodes, wires the tap and ends in
 * RefreshUI, which shows the row by its status. The two item classes go through Bind from their
 * Init and add their gem, score or lock by overriding steps of that sequence. Child nodes may be
 * missing from a layout, so they are checked before use.
 */
#include "events/missions/MissionRows.h"

#include "app/widgets/PaticleHelper.h"
#include "assets/atlases/WebpAtlasManager.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "engine/tween/Tween.h"
#include "events/missions/WeeklyMissionHelper.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/widgets/buttons/ZDButton.h"

namespace Game::WeeklyMission {
namespace {

constexpr const char* kAtlas = "MissionAtlas";
// Shared by the bar and the counter in PlayCompleteEffect, so both arrive together.
constexpr float kFillSeconds = 0.5f;
constexpr float kBarInset = 10;

SpritePtr MissionSprite(const std::string& name) {
    return WebpAtlasManager::Instance().GetSprite(kAtlas, name);
}

std::string Fraction(int progress, int target) {
    return fmt::format("{}/{}", progress, target);
}

// Show and Write skip a null node, which lets RefreshUI run unchanged on layouts that lack some of
// the parts.
void Show(const Ref<GameObject>& node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

void Write(const Ref<Text>& text, std::string_view words) {
    if (text) {
        text->SetText(words);
    }
}

}  // namespace

std::string GemSpriteName(int stage) {
    // The numbering runs backwards: stage 1 uses icon 10, stage 5 uses icon 06 and stage 10 uses
    // icon 01.
    return fmt::format("MissionAtlas-Mission2-mission_icon_{:02}", 11 - stage);
}

std::string MissionTaskRow::GetBgSpriteName(bool completed) {
    return completed ? "MissionAtlas-Mission1-mission_bg_12" : "MissionAtlas-Mission1-mission_bg_11";
}

std::string MissionTaskRow::GetTaskBgSpriteName(bool completed) {
    return completed ? "MissionAtlas-Mission1-mission_bg_10" : "MissionAtlas-Mission1-mission_bg_09";
}

std::string MissionTaskRow::GetTaskIconSpriteName() const {
    return fmt::format("MissionAtlas-Icon-mission_icon_{}", _task ? static_cast<int>(_task->TaskType) : 0);
}

void MissionTaskRow::Bind(const WeeklyMissionTask& task, int taskIndex, int stage, std::function<void(int)> onClicked) {
    // The fields are set first because RefreshUI reads the task and the stage, and the nodes are
    // looked up before it so that it has something to write to.
    _task = task;
    _taskIndex = taskIndex;
    _stage = stage;
    _onClicked = std::move(onClicked);
    BindUIComponents();
    BindButtonEvents();
    RefreshUI();
}

void MissionTaskRow::BindUIComponents() {
    _bgImage = Get<Image>();
    _completeTextObj = Child("Complete");
    _completeText = Find<Text>("Complete");
    _taskBgImage = Find<Image>("TaskBg");
    _taskIconImage = Find<Image>("TaskBg/TaskIcon");
    // Layouts place the icon either inside the background or directly under the row.
    if (!_taskIconImage) {
        _taskIconImage = Find<Image>("TaskIcon");
    }
    _taskObj = Child("TaskRoot");
    _taskProgressRect = Find<RectTransform>("TaskRoot/Task/Progress");
    _progressText = Find<Text>("TaskRoot/Task/ProgressText");
    _taskText = Find<Text>("TaskRoot/TaskText");
    _okObj = Child("OK");
    _shaderObj = Child("Shader");
}

void MissionTaskRow::BindButtonEvents() {
    if (const auto button = Get<ZDButton>()) {
        // Bind may run again on the same row. Without the clear, each run would add another
        // handler and one tap would be reported several times.
        button->OnClickedEvent.Clear();
        // The qualifier is needed, as the row's own Bind method hides the free function.
        button->OnClickedEvent += Game::Bind(this, [this] { OnTapped(); });
    }
}

void MissionTaskRow::OnTapped() {
    if (_onClicked) {
        _onClicked(_taskIndex);
    }
}

bool MissionTaskRow::IsRewardShown(WeeklyMissionTaskStatus status) const {
    return status != WeeklyMissionTaskStatus::Completed;
}

void MissionTaskRow::Paint(bool completed) const {
    if (_bgImage) {
        _bgImage->SetSprite(MissionSprite(GetBgSpriteName(completed)));
    }
    if (_taskBgImage) {
        _taskBgImage->SetSprite(MissionSprite(GetTaskBgSpriteName(completed)));
    }
}

// A full bar is as wide as its parent, the track. Without a track there is no length, and callers
// leave the bar's width alone.
std::optional<float> MissionTaskRow::BarLength() const {
    const GameObject* track = _taskProgressRect ? _taskProgressRect->Node().Parent() : nullptr;
    const auto rect = track ? track->Get<RectTransform>() : nullptr;
    return rect ? std::optional(rect->Width()) : std::nullopt;
}

void MissionTaskRow::SetBar(float progress) const {
    if (!_taskProgressRect) {
        return;
    }
    // Relies on a bound task, which RefreshUI has checked before it calls this.
    const int target = _task->GetTaskTarget(_stage);
    if (target < 1 || progress < 1) {
        _taskProgressRect->SetWidth(0);
        return;
    }
    const std::optional<float> full = BarLength();
    if (!full) {
        return;
    }
    // A partial bar keeps the inset at both ends: on a track of 200 with a target of 10, progress
    // 1 gives 10 + 0.1 * 180 = 28 and progress 5 gives 100. Reaching the target fills all 200.
    _taskProgressRect->SetWidth(progress >= static_cast<float>(target)
                                    ? *full
                                    : kBarInset + std::clamp(progress / static_cast<float>(target), 0.f, 1.f) *
                                                      (*full - 2 * kBarInset));
}

void MissionTaskRow::RefreshUI() {
    if (!_task) {
        return;
    }
    using enum WeeklyMissionTaskStatus;
    const WeeklyMissionTaskStatus status = _task->GetTaskStatus(_stage);
    UpdateTaskText();
    const int target = _task->GetTaskTarget(_stage);
    // A target below 1 has no meaningful fraction, and a completed task no longer needs one, so
    // both leave the text blank.
    Write(_progressText, target < 1 || status == Completed ? "" : Fraction(_task->CurrentProgress, target));
    // Any status but NotCompleted is painted as done. Only Completed also gets the OK mark and the
    // shade and loses its reward, so a finished task that is not yet claimed still shows what it
    // pays.
    Paint(status != NotCompleted);
    if (_taskIconImage) {
        _taskIconImage->SetSprite(MissionSprite(GetTaskIconSpriteName()));
    }
    Show(_completeTextObj, status != NotCompleted);
    Show(_okObj, status == Completed);
    Show(_shaderObj, status == Completed);
    Show(RewardObj(), IsRewardShown(status));
    Show(_taskObj, status == NotCompleted);
    // The bar lies under TaskRoot, which is hidden in the other states, so its width matters only
    // here.
    if (status == NotCompleted) {
        SetBar(static_cast<float>(_task->CurrentProgress));
    }
    // Called last, so an item class can add to or override what was just shown.
    OnRefreshed(status);
}

void MissionTaskRow::UpdateTaskText() {
    if (!_task) {
        return;
    }
    const std::string text = WeeklyMissionHelper::GetTaskDescriptionKey(_task->TaskType, _task->GetTaskTarget(_stage));
    // Both texts get the same words, since one is visible while the task is open and the other
    // once it is done.
    Write(_taskText, text);
    Write(_completeText, text);
}

// Sets only the background, the OK mark and the reward; the shade and the texts are left to the
// next RefreshUI.
void MissionTaskRow::ShowCompletedEnd() const {
    Paint(true);
    Show(_okObj, true);
    Show(RewardObj(), false);
}

void MissionTaskRow::PlayCompleteEffect(Action<> onComplete) {
    // Each way out of this method ends in finish, including those with nothing to animate, so a
    // caller waiting for the effect is not left hanging.
    const auto finish = [onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete();
        }
    };
    if (!_taskProgressRect || !_task || !_taskObj) {
        finish();
        return;
    }
    const Ref<RectTransform> fill = _taskProgressRect;
    // Only this row's effect: another row may be filling under the same id.
    Tween::KillOf(fill);
    const int target = _task->GetTaskTarget(_stage);
    if (target < 1) {
        ShowCompletedEnd();
        finish();
        return;
    }
    const std::optional<float> full = BarLength();
    if (!full) {
        finish();
        return;
    }
    // A bar within half a unit of full has no visible way to go, so the end state is shown at once
    // instead of half a second later.
    if (std::abs(fill->Width() - *full) < 0.5f) {
        ShowCompletedEnd();
        finish();
        return;
    }
    // The bar starts from its present width and the number from the present progress, over the
    // same time and easing. A row at 3 of 10 thus counts from 3/10 to 10/10 while its bar fills.
    Tween::Sequence(fill)
        .Id(CompleteEffectId())
        .Append(Tween::Value(fill, fill->Width(), *full, kFillSeconds, [fill](float width) { fill->SetWidth(width); })
                    .Ease(Ease::OutQuad))
        .Join(Stagecraft::Count(this, _task->CurrentProgress, target, kFillSeconds,
                                [this, target](int count) { Write(_progressText, Fraction(count, target)); })
                  .Ease(Ease::OutQuad))
        .OnComplete(Game::Bind(this, [this, fill, full = *full, target, finish] {
            // Sets the exact end values, so the final look does not depend on where the last
            // animation step landed.
            fill->SetWidth(full);
            Write(_progressText, Fraction(target, target));
            ShowCompletedEnd();
            finish();
        }));
}

void WeeklyMissionTaskItem::Init(const WeeklyMissionTask& task, int taskIndex, int stage,
                                 std::function<void(int)> onClicked) {
    Bind(task, taskIndex, stage, std::move(onClicked));
}

void WeeklyMissionTaskItem::BindUIComponents() {
    MissionTaskRow::BindUIComponents();
    _gemBgObj = Child("GemBg");
    // Looked up anew on each bind, and cleared when this layout has no GemBg.
    _gemImage = _gemBgObj ? Find<Image>("GemBg/Gem") : nullptr;
}

void WeeklyMissionTaskItem::OnRefreshed(WeeklyMissionTaskStatus status) {
    // A completed row no longer shows its reward, so its gem sprite is left as it was.
    if (status != WeeklyMissionTaskStatus::Completed && _gemImage) {
        _gemImage->SetSprite(MissionSprite(GemSpriteName(_stage)));
    }
}

void WeeklyMissionTaskItem::OnShowCompleted() {
    // Without a gem node, GemStartPos keeps its earlier value.
    if (const Ref<GameObject> gem = GemObj()) {
        GemStartPos = gem->Position();
    }
}

void WeeklyMission2TaskItem::Init(const WeeklyMissionTask& task, int taskIndex, int stage, bool isLocked,
                                  std::function<void(int)> onClicked) {
    // Must be set before Bind, which ends in a refresh that reads it; otherwise a reused row would
    // be drawn with the lock state of its previous task.
    _isLocked = isLocked;
    Bind(task, taskIndex, stage, std::move(onClicked));
}

void WeeklyMission2TaskItem::BindUIComponents() {
    MissionTaskRow::BindUIComponents();
    _scoreObj = Child("Score");
    _scoreText = Find<Text>("Score/Text");
    _lockedObj = Child("Locked");
}

bool WeeklyMission2TaskItem::IsRewardShown(WeeklyMissionTaskStatus status) const {
    // A locked row hides its score too, until PlayUnlockEffect clears the flag.
    return status != WeeklyMissionTaskStatus::Completed && !_isLocked;
}

void WeeklyMission2TaskItem::OnRefreshed(WeeklyMissionTaskStatus) {
    Show(_lockedObj, _isLocked);
    Write(_scoreText, std::to_string(GetScore()));
}

void WeeklyMission2TaskItem::OnTapped() {
    // A tap on a locked row never reaches the click callback; it shakes the lock and shows a short
    // text instead.
    if (!_isLocked) {
        MissionTaskRow::OnTapped();
        return;
    }
    ShakeLock();
    RewardsEffect& layer = RewardsEffect::Instance();
    // The effects layer is shared, so each use sets the root it needs first: the top one here, the
    // one over alerts in PlayUnlockEffect.
    layer.SetRoot(EffectMgr::GetTopTransform());
    layer.CreateFadeTxt(ZDLocalizedString::Localized("MissionText.Unlock", "MissionText/MissionText.xml"));
}

int WeeklyMission2TaskItem::GetScore() const {
    // The score depends on the stage and the row's place in the list, not on the task itself. An
    // unbound row scores 0.
    return _task ? WeeklyMissionHelper::GetPuzzleTaskScore(_stage, _taskIndex) : 0;
}

void WeeklyMission2TaskItem::ShakeLock() {
    // Tries once more in case the lookup during binding found no lock node.
    if (!_lockedObj) {
        _lockedObj = Child("Locked");
    }
    if (_lockedObj) {
        Stagecraft::PlayClip(Node(), "Locked");
    }
}

void WeeklyMission2TaskItem::PlayOKEffect(const Action<>& onComplete) {
    constexpr float kSparkScale = 60;
    constexpr float kSparkSeconds = 0.4f;
    if (!_okObj) {
        return;
    }
    // The mark must be active before the clip starts and the sparks are attached to it. The score
    // makes way for it.
    _okObj->SetActive(true);
    Show(_scoreObj, false);
    Stagecraft::PlayClip(Node(), "OK");
    PaticleHelper::DelayDestroy(
        PaticleHelper::CreateUIPaticle(_okObj, Vec3(0), "Other/GetSparks_MediumUI", kSparkScale), kSparkSeconds);
    // Called right after the clip is started, without waiting for it or for the sparks, which last
    // 0.4 seconds.
    if (onComplete) {
        onComplete();
    }
}

void WeeklyMission2TaskItem::PlayUnlockEffect() {
    if (!_lockedObj) {
        return;
    }
    // Cleared before RefreshUI, which would otherwise show the lock again and keep the reward
    // hidden.
    _isLocked = false;
    RewardsEffect& layer = RewardsEffect::Instance();
    layer.SetRoot(EffectMgr::GetOverAlertTransform());
    // The effect is placed where the lock is, so this comes before the lock is hidden.
    layer.ShowUnlockEffect(_lockedObj->Position());
    _lockedObj->SetActive(false);
    RefreshUI();
}

}  // namespace Game::WeeklyMission
