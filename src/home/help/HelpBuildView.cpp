/*
 * Carries a paid task through its build: the new look is selected and confirmed, the task is
 * completed, the old look leaves and the new one arrives. The Build routine keeps this order
 * across its waits, and two cue tables decide which scripted event a room and task post before and
 * after. Once the view has opened, it may also point the player at the first task.
 */
#include "home/help/HelpBuildView.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/Cache.h"
#include "assets/sound/SoundManager.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/guides/GuideMainData.h"
#include "home/guides/GuideMainView.h"
#include "home/help/HelpData.h"
#include "home/rooms/build/BuildItem.h"
#include "home/rooms/scene/RoomResources.h"

namespace Game {

namespace {

constexpr int kOnlySkin = 1;

/// An event that building one of a run of tasks posts. The first row that fits counts.
struct SceneCue {
    // The task range includes both ends, and the delay is handed to the event centre with the
    // event.
    int room{};
    int firstTask{};
    int lastTask{};
    const char* event{};
    float delay = 0;
};

constexpr SceneCue kBeforeBuild[] = {
    {5, 2, 2, "HelpScene5_ClearShark"}, {5, 11, 11, "HelpScene5_StopAnimation", 1},
    {7, 1, 1, "HelpScene7_Step1"},      {7, 2, 2, "HelpScene7_Step2"},
    {7, 4, 4, "HelpScene7_Step4"},      {7, 10, 10, "HelpScene7_Step10"},
    {8, 20, 20, "HelpScene8_Step20"},   {10, 7, 7, "HelpScene10_Step7"},
};

// Order matters in room 1: task 6 fits the first two rows and posts HelpScene_KidLayToSit, while
// task 7 fits only the second and posts HelpScene_AnneHappy.
constexpr SceneCue kAfterBuild[] = {
    {1, 6, 6, "HelpScene_KidLayToSit"},   {1, 1, 11, "HelpScene_AnneHappy"},    {2, 1, 1, "HelpScene2_KidLayToSit"},
    {2, 2, 99, "HelpScene2_RoleHappy"},   {4, 1, 1, "HelpScene4_AnneLayToSit"}, {5, 1, 1, "HelpScene5_RubyLayToSit"},
    {6, 1, 1, "HelpScene6_RoleLayToSit"}, {6, 11, 11, "HelpScene6_RoleChange"}, {6, 22, 22, "HelpScene6_HideRain"},
    {7, 4, 4, "HelpScene7_ShowRoleAni"},  {8, 1, 1, "HelpScene8_ShowRole"},     {10, 1, 1, "HelpScene10_ShowRole"},
    {10, 6, 6, "HelpScene10_Step6"},      {11, 1, 1, "HelpScene11_ShowRole"},   {12, 4, 4, "HelpScene12_ShowRole"},
    {13, 1, 1, "HelpScene13_ShowRole"},   {14, 1, 1, "HelpScene14_ShowRole"},   {15, 1, 1, "HelpScene15_ShowRole"},
};

void PostCue(std::span<const SceneCue> cues, int room, int task) {
    const auto cue = std::ranges::find_if(cues, [&](const SceneCue& each) {
        return each.room == room && task >= each.firstTask && task <= each.lastTask;
    });
    // A room and task without a row post nothing.
    if (cue != cues.end()) {
        ZDEventCenter::Instance().PostEvent(cue->event, cue->delay);
    }
}

}  // namespace

RoomData& HelpBuildView::CurrentRoom() const {
    return DataManager::GetHelpCurRoom();
}

void HelpBuildView::OnShowCompleted() {
    DecorationView::OnShowCompleted();
    HelpData& help = DataManager::GetHelpData();
    if (help.GuideID != HelpGuideID::HelpBuild) {
        return;
    }
    Cache::Instance().IsInHelpBuildGuide = true;
    // The step is spent and saved before the overlay goes up, and is spent even when there is no
    // task to point at.
    help.NextGuide();
    DataManager::SaveUserData();
    if (!_taskItems.empty()) {
        GuideOverlay().SetBlackBg();
        GuideOverlay().SetGuideBtnWithArrow(_taskItems.front()->Node(), {0, 280});
    }
}

Routine HelpBuildView::Build(int taskId) {
    auto& room = static_cast<HelpResources&>(*RoomResources::Current());
    const SkinBuildType kind = _roomData->GetRoomConfig().GetSkinBuildType(taskId);
    const bool hasFarewell = kind == SkinBuildType::OldNodeAni || kind == SkinBuildType::OldAndNewAni;
    // The default node is kept for now, because its farewell clip may still have to play.
    room.SelectNodeSkinNoDeleteDefault(taskId, kOnlySkin);
    room.ConfirmSkin(taskId, kOnlySkin);
    const Ref<RoomNodeInfo> node = room.GetRoomNode(taskId, kOnlySkin);
    if (const auto effectRoot = node ? node->Find("EffectRoot") : nullptr) {
        Instantiate("Other/FX_UI_ChangeAttire", effectRoot);
        SoundManager::PlayEffect(SoundEffect::BuildSlotParticle);
    }
    PostCue(kBeforeBuild, _roomData->RoomID, taskId);
    // Comes before the first wait, so it has run even if the routine is stopped during the
    // animations.
    CompleteTask(taskId, kOnlySkin);
    // A first build here, before the first level, stands for the main house's build guide.
    if (GuideMainData::HasGuide(GuideID::Buid) && DataManager::CurrentUser().CurrentLevelID() == 1) {
        GuideMainData::NextGuide();
    }

    const Ref<GameObject> oldLook = room.GetDefaultNode(taskId);
    // Without a farewell the old look is released before the arrival. With OldNodeAni its clip is
    // waited out first; with OldAndNewAni the clip and the arrival overlap, and the release comes
    // after the arrival.
    if (!hasFarewell || !oldLook) {
        room.TryReleaseDefault(taskId);
    } else if (const float seconds = room.PlayNodeClip(*oldLook, {"_old"}); kind == SkinBuildType::OldNodeAni) {
        co_await Seconds(seconds);
    }
    co_await PlayArrival(taskId, kOnlySkin);
    room.TryReleaseDefault(taskId);
    if (node) {
        room.PlayNodeClip(node->Node(), {"_Loop", "_Loop_1"});
    }
    PostCue(kAfterBuild, _roomData->RoomID, taskId);
    // Posted for every build, on top of any cue from the table.
    ZDEventCenter::Instance().PostEvent("HelpScene_RoleHappy");
    co_await Seconds(kAdmireSeconds);
    co_await FinishBuild(taskId);
}

}  // namespace Game
