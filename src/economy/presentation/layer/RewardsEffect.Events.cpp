// What the live events show on the layer: their titles over the many-rewards panel, their tokens, and the air drop.
#include "economy/presentation/layer/RewardsEffect.h"
#include "app/data/DataConstant.h"
#include "app/views/AlertType.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/layer/EventLooks.h"
#include "economy/presentation/props/PropFactory.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/board/BoardSlot.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/chess/ChessBase.h"
#include "merge/orderbar/OrderLayer.h"
#include "merge/scene/MergeScene.h"
#include "services/analytics/TAEnums.h"

namespace Game {

namespace {

// The key names the title prefab that PlayManyRewards spawns over the panel: "Card" gives
// "Other/GetPropRewardTextRoot_Card".
std::string TitleKey(std::string_view event) {
    return fmt::format("Other/GetPropRewardTextRoot_{}", event);
}

// Posted in three cases: a merge event panel has finished, a dropped item has no cell to show
// itself in, or a landing point has no place yet.
void RefreshRewardBox() {
    ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_SplashTopRewards);
}

/// The origin stands for a reward box that is not on show yet.
std::vector<Vec3> LandingPoints(const std::vector<int>& slotIds) {
    // Without a merge scene the list is empty. FlyAirDropReward then counts no origin in it and
    // flies at once instead of waiting a frame.
    const Ref<MergeScene>& scene = MergeScene::Current();
    if (!scene) {
        return {};
    }
    return scene->GetBoardSlotPage()->GetRewardPosListBySlotIdList(slotIds, scene->GetOrderLayer()->GetRewardItemPos());
}

// The page and the cell are looked up when the item lands, not when it takes off, because the
// board may have changed during the flight. If either is gone, the reward box is refreshed
// instead.
void ShowDroppedItem(int slotId) {
    const Ref<BoardSlotPage>& page = BoardSlotPageMgr::Page();
    BoardSlot* cell = page ? page->GetBoardSlot(slotId) : nullptr;
    if (!cell) {
        return RefreshRewardBox();
    }
    page->SplashChessMapBySlotId(slotId);
    cell->SHowMergeCreate();
    // A cell can be empty here; then the cell's own effect plays without the shake.
    if (cell->Chess()) {
        cell->Chess()->PlayShakeAni();
    }
}

}  // namespace

// Shared route of the merge events. The box is refreshed before callBack runs, so whatever the
// caller opens next comes after that event. The callback is moved into the closure because the
// panel ends long after this method has returned.
void RewardsEffect::PlayMergeEventRewards(const Pairs& rewards, std::string_view event, Action<> callBack) {
    PlayManyRewards(rewards, TitleKey(event), SelfContained([callBack = std::move(callBack)] {
                        RefreshRewardBox();
                        callBack();
                    }));
}

// The caller's callback ends up wrapped twice. When the panel is done, the reward box is refreshed
// first, then the board's reward list, and callBack comes last.
void RewardsEffect::PlayMergeMiniPackRewards(const Pairs& rewards, AlertType alertType, Action<> callBack) {
    Action<> refreshBoard = SelfContained([callBack = std::move(callBack)] {
        ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_ActivityMergeSplashRewardChessList);
        callBack();
    });
    // Any alert type other than SailingPackView gets the mushroom title.
    const bool isSailing = alertType == AlertType::SailingPackView;
    PlayMergeEventRewards(rewards, isSailing ? "MergeMiniPack_Sailing" : "MergeMiniPack_Mushroom",
                          std::move(refreshBoard));
}

void RewardsEffect::PlayInfiniteGiftRewards(const Pairs& rewards, InfiniteGiftType type, Action<> callBack) {
    // Any type other than FilmWeek gets the donut title.
    const bool isFilmWeek = type == InfiniteGiftType::FilmWeek;
    PlayMergeEventRewards(rewards, isFilmWeek ? "InfiniteGift_FilmWeek" : "InfiniteGift_Donut", std::move(callBack));
}

void RewardsEffect::PlayMergeHamburgerRewards(const Pairs& rewards, Action<> callBack) {
    PlayMergeEventRewards(rewards, "Hamburger", std::move(callBack));
}

void RewardsEffect::PlayMergeDessertRewards(const Pairs& rewards, Action<> callBack) {
    PlayMergeEventRewards(rewards, "Dessert", std::move(callBack));
}

void RewardsEffect::PlayMushroomGalleryRewards(const Pairs& rewards, Action<> callBack) {
    PlayMergeEventRewards(rewards, "MushroomGallery", std::move(callBack));
}

void RewardsEffect::PlayMushroomGalleryFinalRewards(const Pairs& rewards, Action<> callBack) {
    PlayMergeEventRewards(rewards, "MushroomGallery_Final", std::move(callBack));
}

void RewardsEffect::PlaySailingGalleryRewards(const Pairs& rewards, Action<> callBack) {
    PlayMergeEventRewards(rewards, "SailingGallery", std::move(callBack));
}

void RewardsEffect::PlaySailingGalleryFinalRewards(const Pairs& rewards, Action<> callBack) {
    PlayMergeEventRewards(rewards, "SailingGallery_Final", std::move(callBack));
}

void RewardsEffect::PlayMergePassBuyInEndRewards(const Pairs& rewards, Action<> callBack) {
    PlayMergeEventRewards(rewards, "MergePass_1", std::move(callBack));
}

void RewardsEffect::PlayMergePassRemainRewards(const Pairs& rewards, Action<> callBack) {
    PlayMergeEventRewards(rewards, "MergePass_2", std::move(callBack));
}

// Goes to PlayManyRewards directly, so no reward box refresh is posted at the end, unlike the
// merge events above. Looks other than Christmas use the plain title without a suffix.
void RewardsEffect::PlayPassEndRewards(const Pairs& rewards, PassUIType look, Action<> callBack) {
    PlayManyRewards(rewards, look == PassUIType::Christmas ? TitleKey("ChristmasPass") : "Other/GetPropRewardTextRoot",
                    std::move(callBack));
}

void RewardsEffect::PlayPoolPartyRewards(const Pairs& rewards, Action<> callBack) {
    PlayManyRewards(rewards, TitleKey("PoolParty"), std::move(callBack));
}

void RewardsEffect::PlayReturnRewards(const Pairs& rewards, Action<> callBack) {
    PlayManyRewards(rewards, TitleKey("ReturnRewards"), std::move(callBack));
}

// The rewards pass through GetThreePropsSplittingRewards first, so the panel lays out the list
// that call returns and not the one handed in.
void RewardsEffect::PlayCardFinalRewards(const Pairs& rewards, Action<> callBack) {
    PlayManyRewards(PropFactory::GetThreePropsSplittingRewards(rewards), TitleKey("Card"), std::move(callBack));
}

// Types without a case of their own share the red icon.
std::string_view RewardsEffect::GetCollectIconPrefab(CollectType collectType) {
    switch (collectType) {
        case CollectType::Bomb: return "Other/CollectObj_Bomb";
        case CollectType::Top: return "Other/CollectObj_Top";
        case CollectType::Rainbow: return "Other/CollectObj_Rainbow";
        default: return "Other/CollectObj_Red";
    }
}

void RewardsEffect::PlayGetCollectIcon(CollectType collectType, Vec3 startPos, const Ref<GameObject>& endGo, int num,
                                       Action<> complete, bool isJump) {
    // One icon stands for the whole amount, and the text carries the number: for num 5 a single
    // icon flies and "+5" rises. For num 0 the row is empty, so complete runs at once, and the
    // text still appears.
    PlayGetRewardJumpLastCallBack(GetCollectIconPrefab(collectType), startPos, endGo, std::min(num, 1), kJumpSpacing,
                                  std::move(complete), isJump);
    CreateFadeTxt_Collect(num, startPos);
}

void RewardsEffect::PlayGetPassIcon(PassUIType look, Vec3 startPos, const Ref<GameObject>& endGo, int num,
                                    Action<> complete, bool isJump) {
    // The negative spacing lays the row out towards the left, where the other icons go to the
    // right. The callback travels with the last icon.
    PlayGetRewardJumpLastCallBack(look == PassUIType::Christmas ? "Other/OnePassMedal_Christmas" : "Other/OnePassMedal",
                                  startPos, endGo, std::min(num, kLongestJumpRow), -kJumpSpacing, std::move(complete),
                                  isJump);
}

void RewardsEffect::PlayGetRaceIcon(RaceChallengeType race, Vec3 startPos, const Ref<GameObject>& endGo, int num,
                                    Action<> complete, bool isJump) {
    // For None the count is 0, so no icon is spawned and complete runs at once; the balloon key
    // picked for it is never used. For a real race the callback travels with the first icon.
    PlayGetRewardJump(race == RaceChallengeType::AirShip ? "Other/OneAirShip" : "Other/OneBalloon", startPos, endGo,
                      race == RaceChallengeType::None ? 0 : std::min(num, kLongestJumpRow), kJumpSpacing,
                      std::move(complete), isJump);
}

void RewardsEffect::FlyAirDropReward(const std::vector<int>& rewardChessList, const std::vector<int>& slotIdList,
                                     Vec3 startPos, const Action<>& callBack) {
    // Landing points are computed inside fly and not passed in, so a delayed flight uses the
    // positions of that later moment. The two lists and both callbacks are captured by value, as
    // the caller's references may be gone by then.
    const Action<> fly = Bind(this, [=, this] {
        // The index counts the landing items and is used directly on slotIdList, so the reward
        // list must not be longer than the slot list.
        const Action<int> onLanded = SelfContained([slotIdList](int index) { ShowDroppedItem(slotIdList[index]); });
        FlyAirDropRewardWithPositions(LandingPoints(slotIdList), startPos, rewardChessList, onLanded, callBack);
    });
    // One landing point at the origin is enough to hold back the whole flight, since the items
    // leave together.
    if (std::ranges::count(LandingPoints(slotIdList), Vec3()) == 0) {
        return fly();
    }
    // The box appears with its first item, and has its place a frame later.
    RefreshRewardBox();
    Schedule().InsertCallback(Stagecraft::Frames(1), fly);
}

}  // namespace Game
