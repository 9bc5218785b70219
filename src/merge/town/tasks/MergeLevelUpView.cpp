/*
 * Fills a level-up popup with reward items, plays it in and out, and sends the rewards flying to
 * targets on the home screen. Init spawns the items hidden and under fixed names; the popup
 * animation reveals them, and the dismissal looks them up by name to learn where each flight
 * starts, so Init has to come before both. A shared count ties the end together: the listeners of
 * OnCheckPlayLevelUp run once the view and the last flight have both reported.
 */
#include "merge/town/tasks/MergeLevelUpView.h"

#include "app/data/DataConstant.h"
#include "assets/sound/SoundManager.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "engine/ui/Image.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/screen/HomeView.h"
#include "merge/view/ChessWebpImage.h"

namespace Game {
namespace {

using namespace Stagecraft;

// The items whose pictures stand for coins and for energy.
constexpr int kCoinPicture = 100104;
constexpr int kEnergyPicture = 100304;

// AddItem names an item with this and FlyRewards finds it by the same name, so index 0 is
// chessReward0 in both.
std::string ChessItemName(size_t index) {
    return fmt::format("chessReward{}", index);
}

}  // namespace

void MergeLevelUpView::Init(int nextLevel, std::vector<int> rewards, int energyNum, int goldNum) {
    _rewards = std::move(rewards);
    _energyNum = energyNum;
    _goldNum = goldNum;
    Write(Node(), "LevelImg/LevelTxt", std::to_string(nextLevel));
    // The old items go before new ones are spawned, so that sibling indices start at 0 again and a
    // fixed name finds the new item.
    for (const Ref<GameObject>& item : List()->Children()) {
        item->DestroyNow();
    }
    for (size_t index = 0; index < _rewards.size(); ++index) {
        AddItem(ChessItemName(index), _rewards[index], 1);
    }
    AddItem("coinReward", kCoinPicture, goldNum);
    AddItem("energyReward", kEnergyPicture, energyNum);
}

// An amount of zero or less gets no item, so FlyRewards has to test the amount before it asks for
// that item's place.
void MergeLevelUpView::AddItem(std::string name, int chessId, int num) const {
    if (num > 0) {
        const Ref<GameObject> item = Spawn("Merge/UI/MergeLevelUpItem", List());
        item->SetName(std::move(name));
        item->Child<ChessWebpImage>("Bg/Icon")->SetChessId(chessId);
        Write(*item, "Bg/Icon/Num", fmt::format("x{}", num));
        // The item stays in the list with its Bg hidden until ShowItems turns it on.
        Show(*item, "Bg", false);
    }
}

/// The first item leads, and the others follow together.
void MergeLevelUpView::ShowItems() {
    Log::Info("_rewardsRoot.childCount:{0}", List()->ChildCount());
    for (const Ref<GameObject>& item : List()->Children()) {
        Tween::Sequence(this).InsertCallback(item->SiblingIndex() == 0 ? 0 : Frames(5), Bind(item, [item] {
                                                 Show(*item, "Bg");
                                                 PlayClip(*item, ".", "Ani_MergeLevelUpItem_Start");
                                             }));
    }
}

void MergeLevelUpView::HideItems() {
    for (const Ref<GameObject>& item : List()->Children()) {
        PlayClip(*item, ".", "Ani_MergeLevelUpItem_End");
    }
}

void MergeLevelUpView::PlayPopupAnimation() {
    _isShowing = true;
    const Ref<Image> mask = _blackMask ? _blackMask->Get<Image>() : nullptr;
    if (!mask) {
        return OnShowCompleted();
    }
    mask->SetColor(Color::Bytes(0, 0, 0, 210));
    PlayClip(Node(), "Continueroot", "Ani_Continue_Open");
    PlayClip(Node(), ".", "MergeLevelUpView_Start");
    SoundManager::PlayEffect(SoundEffect::Merge_LevelUp);
    // ShowItems runs at frame 55 and reveals the later items 5 frames on, at 60, one frame before
    // the loop clip takes over.
    Tween::Sequence(this)
        .InsertCallback(Frames(55), Bind(this, &MergeLevelUpView::ShowItems))
        .InsertCallback(Frames(61), Bind(this, [this] {
                            PlayClip(Node(), ".", "MergeLevelUpView_Loop");
                            OnShowCompleted();
                        }));
}

void MergeLevelUpView::PlayDismissAnimaton() {
    if (IsAnimating()) {
        return;
    }
    _isDismissing = true;
    ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_SplashLevelLayer);
    PlayClip(Node(), "Continueroot", "Ani_Continue_Push");
    PlayClip(Node(), ".", "MergeLevelUpView_End");

    // The next level may need this very view, so the town hears only when it has gone too. The flights outlive it.
    const auto pending = std::make_shared<int>(1);
    // The count starts at 1 for the view itself. With 50 coins, no energy and two items,
    // FlyRewards adds 3, so the fourth call runs the listeners. They are moved out of the event
    // into this closure, which therefore needs no member of the view.
    const Action<> onEnded = SelfContained([pending, listeners = std::exchange(OnCheckPlayLevelUp, {})] {
        if (--*pending == 0) {
            listeners.Run();
        }
    });
    *pending += FlyRewards(onEnded);
    Tween::Sequence(this)
        .InsertCallback(Frames(24), Bind(this, &MergeLevelUpView::HideItems))
        .InsertCallback(Frames(35), Bind(this, [this, onEnded] {
                            OnDismissCompleted();
                            Tween::After(Frames(1), onEnded);
                        }));
}

// The answer must match the number of flights given onLanded: too low a number would run the
// listeners early, too high a one would leave them waiting.
int MergeLevelUpView::FlyRewards(const Action<>& onLanded) const {
    constexpr float kItemDelay = 0.2f;
    const Ref<HomeView> home = HomeView::Instance();
    RewardsEffect& effects = RewardsEffect::Instance();
    effects.SetRoot(EffectMgr::GetTopTransform());
    const auto placeOf = [this](std::string_view item) { return List()->Child(item)->Position(); };
    if (_goldNum > 0) {
        effects.PlayMergePropFlyTopLayer(PropID::Gold, placeOf("coinReward"), home->GoldIconTF(), _goldNum, onLanded);
    }
    if (_energyNum > 0) {
        effects.PlayMergePropFlyTopLayer(PropID::MergeEnergy, placeOf("energyReward"), home->EnergyIconTF(), _energyNum,
                                         onLanded);
    }
    for (size_t index = 0; index < _rewards.size(); ++index) {
        const Vec3 start = effects.GetRewardPanelLocalPos(placeOf(ChessItemName(index)));
        // The start is worked out before the delay, while the item is still in the list. The
        // callback is bound to the home screen and captures nothing of the view.
        Tween::After(kItemDelay, Bind(home, [home, start, chessId = _rewards[index], onLanded] {
                         RewardsEffect::Instance().ChessRewardFlyToMergeGame(start, home->MergeFlyTF(), chessId,
                                                                             onLanded);
                     }));
    }
    return (_goldNum > 0) + (_energyNum > 0) + static_cast<int>(_rewards.size());
}

}  // namespace Game
