/*
 * Prices, pays and rewards a building's task for the views that offer one. The table lists a
 * task's needs as pairs of prop and count; they are joined with what the bag holds at that moment,
 * and the result serves both the price cells and the check before payment. `Complete` changes the
 * player's state, while `FlyRewards` and `AnnounceUpgrade` present what came of it, so they belong
 * after a completion that was not refused.
 */
#include "merge/town/tasks/BuildTask.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/wallet/BagData.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/screen/HomeView.h"
#include "merge/config/MergeBuildingTaskConf.h"
#include "merge/state/MergeData.h"
#include "merge/view/ChessWebpImage.h"
#include "services/analytics/TAManager.h"

namespace Game {
namespace {

using namespace Stagecraft;

const MergeBuildingTaskConf& Tasks() {
    return MergeBuildingTaskConf::Get();
}

int Held(PropID prop) {
    return DataManager::GetBagData().GetPropCount(prop);
}

void QueueReward(int taskId) {
    // The tutorial has the player fetch this part, so it goes to the front of the reward box.
    constexpr int kTutorialPart = 200103;
    // An id of 0 or less stands for a task without an item, and nothing is queued.
    const int chessId = Tasks().GetRewards(taskId);
    if (chessId == kTutorialPart && Tasks().GetLevel(taskId) == 1) {
        MergeData::Current().SaveRewardToTopListTopGuide(chessId);
    } else if (chessId > 0) {
        MergeData::Current().SaveRewardToTopListB(chessId);
    }
}

void ShowNeed(const GameObject& cell, const BuildTask::Need& need, int fontSize, float shortShift) {
    constexpr size_t kLongText = 8;
    constexpr int kShrink = 10;
    const std::string held = BuildTask::Amount(std::min(need.Held, need.Count));
    const std::string needed = "/" + BuildTask::Amount(need.Count);
    const auto write = [&](std::string_view path, const std::string& text) {
        Write(cell, path, text);
        // Both texts are measured together, so that the two labels of an unmet need shrink alike.
        // "500" and "/1200" make 8 characters, which turns a size of 30 into 20; "50" and "/100"
        // make 6 and keep 30.
        SetFontSize(cell, path, held.size() + needed.size() < kLongText ? fontSize : fontSize - kShrink);
    };
    Paint(cell, "Icon", PropFactory::GetPropInfo(need.Prop).Sprite);
    if (need.IsMet()) {
        write("FinishTxt", held + needed);
        Show(cell, "GetIt");
    } else {
        Show(cell, "NoEnoughTxt");
        // The added 1 makes up for the slash in `needed`. 5 of 20 is shifted, having fewer digits
        // than the price; 15 of 20 is not.
        cell.Child("NoEnoughTxt")->SetLocalX(held.size() + 1 < needed.size() ? shortShift : 0);
        write("NoEnoughTxt/CurNum", held);
        write("NoEnoughTxt/NeedNum", needed);
    }
}

}  // namespace

std::vector<BuildTask::Need> BuildTask::NeedsOf(int taskId) {
    const std::vector<int>& pairs = Tasks().GetRequirement(taskId);
    std::vector<Need> needs;
    // Testing `index + 1` drops an unpaired number at the end and is also sound for an empty list,
    // where `size() - 1` would wrap round.
    for (size_t index = 0; index + 1 < pairs.size(); index += 2) {
        const auto prop = static_cast<PropID>(pairs[index]);
        needs.push_back({prop, pairs[index + 1], Held(prop)});
    }
    return needs;
}

bool BuildTask::IsCanFinishRequire(int taskId) {
    const std::vector<Need> needs = NeedsOf(taskId);
    if (needs.empty()) {
        Log::Info("Require is Null");
    }
    // `all_of` is true for an empty list, so emptiness has to be tested apart.
    return !needs.empty() && std::ranges::all_of(needs, &Need::IsMet);
}

BuildTask::Outcome BuildTask::Complete(int taskId) {
    MergeData& merge = MergeData::Current();
    const int buildId = Tasks().GetBuildId(taskId);
    // The order matters: `Sub` takes the payment and runs last, once the task is known to be
    // unfinished and its needs met. If it fails, nothing has been recorded yet.
    if (merge.IsFinishBuildTask(buildId, taskId) || !IsCanFinishRequire(taskId) ||
        !DataManager::GetBagData().Sub(Tasks().GetRequirement(taskId))) {
        return Outcome::Refused;
    }
    // The player has paid, so a listener that fails must not cost them the rewards.
    Log::Guard("FinishBuildTask crash", [&] { merge.FinishBuildTask(buildId, taskId); });
    QueueReward(taskId);
    merge.AddMergeExp(Tasks().GetTaskXp(taskId));
    // Saved after the reward and the experience are added, so that they are stored along with the
    // finished task.
    merge.SaveWithUser();
    // The building's level is read after the task is recorded. For a task of level 3, a building
    // now at 4 means `Upgraded`, and one still at 3 means `Done`.
    return merge.GetBuildLevelById(buildId) > Tasks().GetLevel(taskId) ? Outcome::Upgraded : Outcome::Done;
}

void BuildTask::FlyRewards(int taskId, const Ref<GameObject>& layer, Action<> onExpLanded) {
    constexpr float kItemDelay = 0.5f;
    const Ref<HomeView> home = HomeView::Instance();
    RewardsEffect& effects = RewardsEffect::Instance();
    effects.SetRoot(layer);
    const Vec3 start = home->ExpFlyStartTF()->LocalPosition();
    effects.FlyExpStartPos = start;
    // `onExpLanded` goes with the experience alone; it does not wait for the item, which sets out
    // half a second later from the same start.
    effects.PlayExpFly(Tasks().GetTaskXp(taskId), home->ExpLayer(), std::move(onExpLanded));
    if (const int chessId = Tasks().GetRewards(taskId); chessId > 0) {
        Tween::Sequence(home).AppendInterval(kItemDelay).OnComplete(Bind(home, [home, start, chessId] {
            RewardsEffect::Instance().ChessRewardFlyToMergeGame(start, home->MergeFlyTF(), chessId, {});
        }));
    }
}

void BuildTask::AnnounceUpgrade(int taskId) {
    using enum PropID;
    const int buildId = Tasks().GetBuildId(taskId);
    ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_BuildUpgrade, taskId, 0);
    // The counts are read now, so after a completed task they are what is left once its price was
    // paid.
    TAManager::TownBuildCompleted(buildId, MergeData::Current().GetBuildLevelById(buildId), Held(Build_Wood),
                                  Held(Build_Saw), Held(Build_Color), Held(Build_Hammer), Held(BuildGold));
}

std::string BuildTask::Text(std::string_view key) {
    return ZDLocalizedString::Localized(key, "BuildingTaskText/BuildingTaskText.xml");
}

std::string BuildTask::Title(int buildId, int level) {
    return fmt::format("{}({}/{})", Text(fmt::format("BuildingTask.title{}", buildId)), level,
                       Tasks().GetTaskMaxLevelByBuildId(buildId));
}

std::string BuildTask::FinishedTitle(int buildId) {
    return Text(fmt::format("BuildingTask.title{}_finish", buildId));
}

std::string BuildTask::Amount(int count) {
    constexpr int kLongCount = 10000;
    // Thousands are cut, not rounded: 9999 stays as it is, and 12999 becomes 12k.
    return count < kLongCount ? std::to_string(count) : fmt::format("{}k", count / 1000);
}

void BuildTask::ShowRewards(int taskId, const Ref<GameObject>& list) {
    list->DestroyChildren();
    if (const int chessId = Tasks().GetRewards(taskId); chessId > 0) {
        Spawn("Merge/UI/TaskRewardItem", list)->Child<ChessWebpImage>("Icon")->SetChessId(chessId);
    }
    if (const int experience = Tasks().GetTaskXp(taskId); experience > 0) {
        Write(*Spawn("Merge/UI/ExpRewardItem", list), "Num", std::to_string(experience));
    }
}

void BuildTask::ShowNeeds(int taskId, std::string_view cellKey, const Ref<GameObject>& list, int fontSize,
                          float shortShift) {
    // Cells are added to whatever the list already holds, unlike in `ShowRewards`, which empties
    // it first. A caller that refills a list must clear it.
    for (const Need& need : NeedsOf(taskId)) {
        ShowNeed(*Spawn(cellKey, list), need, fontSize, shortShift);
    }
}

void BuildTask::ShowShortageTip(const GameObject& button) {
    constexpr Vec2 kAbove{0, 2};
    RewardsEffect& effects = RewardsEffect::Instance();
    // The effects object is shared, and `FlyRewards` may have left its root on another layer, so
    // the root is set before the tip is made.
    effects.SetRoot(EffectMgr::GetTopTransform());
    effects.CreateMergeTipTxt(Text("BuildingTask.nobuildObj"), MergeTextType::Green, Vec2(button.Position()) + kAbove);
}

}  // namespace Game
