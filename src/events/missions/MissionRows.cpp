#include "events/missions/MissionRows.h"

#include "app/widgets/PaticleHelper.h"
#include "assets/atlases/WebpAtlasManager.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "engine/animation/Animation.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/missions/WeeklyMissionHelper.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/widgets/buttons/ZDButton.h"

namespace Game::WeeklyMission {
namespace {

constexpr const char* kAtlas = "MissionAtlas";
constexpr float kFillSeconds = 0.5f;
constexpr float kBarInset = 10;

SpritePtr MissionSprite(const std::string& name) {
    return WebpAtlasManager::Instance().GetSprite(kAtlas, name);
}

std::string Fraction(int progress, int target) {
    return fmt::format("{}/{}", progress, target);
}

}  // namespace

std::string GemSpriteName(int stage) {
    return fmt::format("MissionAtlas-Mission2-mission_icon_{:02}", 11 - stage);
}

void MissionTaskRow::Bind(const WeeklyMissionTask& task, int taskIndex, int stage, std::function<void(int)> onClicked) {
    _task = task;
    _taskIndex = taskIndex;
    _stage = stage;
    _onClicked = std::move(onClicked);
    if (!_isBound) {
        _isBound = true;
        if (const auto button = Get<ZDButton>()) {
            button->OnClickedEvent += Game::Bind(this, [this] {
                if (_onClicked && IsTapTaken()) {
                    _onClicked(_taskIndex);
                }
            });
        }
    }
    RefreshUI();
}

bool MissionTaskRow::IsRewardShown(WeeklyMissionTaskStatus status) const {
    return status != WeeklyMissionTaskStatus::Completed;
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

void MissionTaskRow::Paint(bool completed) const {
    if (const auto image = Get<Image>()) {
        image->SetSprite(MissionSprite(GetBgSpriteName(completed)));
    }
    if (const auto panel = Find<Image>("TaskBg")) {
        panel->SetSprite(MissionSprite(GetTaskBgSpriteName(completed)));
    }
}

void MissionTaskRow::SetBar(float progress) const {
    const auto fill = Find<RectTransform>("TaskRoot/Task/Progress");
    const auto track = Find<RectTransform>("TaskRoot/Task");
    if (!fill || !track) {
        return;
    }
    const int target = _task->GetTaskTarget(_stage);
    const float full = track->Width();
    float width = 0;
    if (target >= 1 && progress >= static_cast<float>(target)) {
        width = full;
    } else if (target >= 1 && progress >= 1) {
        width = kBarInset + std::clamp(progress / static_cast<float>(target), 0.f, 1.f) * (full - 2 * kBarInset);
    }
    fill->SetWidth(width);
}

void MissionTaskRow::RefreshUI() {
    if (!_task) {
        return;
    }
    using enum WeeklyMissionTaskStatus;
    const WeeklyMissionTaskStatus status = _task->GetTaskStatus(_stage);
    const GameObject& row = Node();
    // Texts first: writing one shows its node.
    UpdateTaskText();
    const int target = _task->GetTaskTarget(_stage);
    Stagecraft::Write(row, "TaskRoot/Task/ProgressText", target < 1 ? "" : Fraction(_task->CurrentProgress, target));
    Paint(status != NotCompleted);
    if (const auto icon = Find<Image>("TaskBg/TaskIcon") ? Find<Image>("TaskBg/TaskIcon") : Find<Image>("TaskIcon")) {
        icon->SetSprite(MissionSprite(GetTaskIconSpriteName()));
    }
    Stagecraft::Show(row, "Complete", status != NotCompleted);
    Stagecraft::Show(row, "OK", status == Completed);
    Stagecraft::Show(row, "Shader", status == Completed);
    Stagecraft::Show(row, RewardPath(), IsRewardShown(status));
    Stagecraft::Show(row, "TaskRoot", status == NotCompleted);
    if (status == NotCompleted) {
        SetBar(static_cast<float>(_task->CurrentProgress));
    }
    OnRefreshed(status);
}

void MissionTaskRow::UpdateTaskText() {
    if (!_task) {
        return;
    }
    const std::string text = WeeklyMissionHelper::GetTaskDescriptionKey(_task->TaskType, _task->GetTaskTarget(_stage));
    Stagecraft::Write(Node(), "TaskRoot/TaskText", text);
    Stagecraft::Write(Node(), "Complete", text);
}

void MissionTaskRow::ShowCompletedEnd() {
    Paint(true);
    Stagecraft::Show(Node(), "OK", true);
    Stagecraft::Show(Node(), RewardPath(), false);
}

void MissionTaskRow::PlayCompleteEffect(Action<> onComplete) {
    const auto fill = Find<RectTransform>("TaskRoot/Task/Progress");
    const auto track = Find<RectTransform>("TaskRoot/Task");
    const auto finish = [onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete();
        }
    };
    if (!fill || !track || !_task) {
        finish();
        return;
    }
    Tween::KillOf(fill);
    const int target = _task->GetTaskTarget(_stage);
    const float full = track->Width();
    if (target < 1 || std::abs(fill->Width() - full) < 0.5f) {
        ShowCompletedEnd();
        finish();
        return;
    }
    const int from = _task->CurrentProgress;
    Tween::Sequence(fill)
        .Append(Tween::Value(fill, fill->Width(), full, kFillSeconds, [fill](float width) { fill->SetWidth(width); })
                    .Ease(Ease::OutQuad))
        .Join(Stagecraft::Count(this, from, target,
                                [this, target](int count) {
                                    Stagecraft::Write(Node(), "TaskRoot/Task/ProgressText", Fraction(count, target));
                                })
                  .Ease(Ease::OutQuad))
        .OnComplete(Game::Bind(this, [this, fill, full, target, finish] {
            fill->SetWidth(full);
            Stagecraft::Write(Node(), "TaskRoot/Task/ProgressText", Fraction(target, target));
            ShowCompletedEnd();
            finish();
        }));
}

void WeeklyMissionTaskItem::Init(const WeeklyMissionTask& task, int taskIndex, int stage,
                                 std::function<void(int)> onClicked) {
    Bind(task, taskIndex, stage, std::move(onClicked));
}

void WeeklyMissionTaskItem::OnRefreshed(WeeklyMissionTaskStatus status) {
    if (status != WeeklyMissionTaskStatus::Completed) {
        if (const auto gem = Find<Image>("GemBg/Gem")) {
            gem->SetSprite(MissionSprite(GemSpriteName(_stage)));
        }
    }
}

Ref<GameObject> WeeklyMissionTaskItem::GemObj() const {
    return Child("GemBg") ? Child("GemBg/Gem") : nullptr;
}

void WeeklyMissionTaskItem::OnShowCompleted() {
    if (const Ref<GameObject> gem = GemObj()) {
        GemStartPos = gem->Position();
    }
}

void WeeklyMission2TaskItem::Init(const WeeklyMissionTask& task, int taskIndex, int stage, bool isLocked,
                                  std::function<void(int)> onClicked) {
    _isLocked = isLocked;
    Bind(task, taskIndex, stage, std::move(onClicked));
}

bool WeeklyMission2TaskItem::IsRewardShown(WeeklyMissionTaskStatus status) const {
    return status != WeeklyMissionTaskStatus::Completed && !_isLocked;
}

void WeeklyMission2TaskItem::OnRefreshed(WeeklyMissionTaskStatus) {
    Stagecraft::Show(Node(), "Locked", _isLocked);
    Stagecraft::Write(Node(), "Score/Text", std::to_string(GetScore()));
}

bool WeeklyMission2TaskItem::IsTapTaken() const {
    if (!_isLocked) {
        return true;
    }
    const_cast<WeeklyMission2TaskItem*>(this)->ShakeLock();
    RewardsEffect& layer = RewardsEffect::Instance();
    layer.SetRoot(EffectMgr::GetTopTransform());
    layer.CreateFadeTxt(ZDLocalizedString::Localized("MissionText.Unlock", "MissionText/MissionText.xml"));
    return false;
}

int WeeklyMission2TaskItem::GetScore() const {
    return _task ? WeeklyMissionHelper::GetPuzzleTaskScore(_stage, _taskIndex) : 0;
}

void WeeklyMission2TaskItem::ShakeLock() {
    Stagecraft::PlayClip(Node(), "Locked");
}

void WeeklyMission2TaskItem::PlayOKEffect(const Action<>& onComplete) {
    const Ref<GameObject> ok = Child("OK");
    if (!ok) {
        return;
    }
    constexpr float kSparkScale = 60;
    constexpr float kSparkSeconds = 0.4f;
    ok->SetActive(true);
    Stagecraft::Show(Node(), "Score", false);
    Stagecraft::PlayClip(Node(), "OK");
    PaticleHelper::DelayDestroy(PaticleHelper::CreateUIPaticle(ok, Vec3(0), "Other/GetSparks_MediumUI", kSparkScale),
                                kSparkSeconds);
    if (onComplete) {
        onComplete();
    }
}

void WeeklyMission2TaskItem::PlayUnlockEffect() {
    const Ref<GameObject> lock = Child("Locked");
    if (!lock) {
        return;
    }
    _isLocked = false;
    RewardsEffect& layer = RewardsEffect::Instance();
    layer.SetRoot(EffectMgr::GetOverAlertTransform());
    layer.ShowUnlockEffect(lock->Position());
    lock->SetActive(false);
    RefreshUI();
}

}  // namespace Game::WeeklyMission
