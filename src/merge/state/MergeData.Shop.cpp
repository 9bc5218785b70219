/*
 * Keeps the state of the merge shop, of half-price energy and of bubbles. ShopSellItemList and
 * ShopSellNumList run side by side: one index gives an offer in the first and how many of it were
 * bought in the second. InitShopSellData is the way in: it fills whichever list is empty, then
 * renews both once SplashSellTime has passed and sets the next deadline. The energy and bubble
 * parts work the same way, comparing a stored time with the present when they are asked, so no
 * timer runs here.
 */
#include "merge/state/MergeData.h"

#include "app/time/SeasonWindow.h"
#include "app/time/TimeUtil.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/config/ChessConf.h"
#include "merge/config/ChessIds.h"
#include "merge/config/Lists.h"
#include "merge/config/MergeConstant.h"
#include "merge/state/MergeChessManager.h"
#include "merge/state/MergeController.h"
#include "merge/state/MergeEvents.h"
#include "merge/state/MergeHelper.h"

namespace Game {
namespace {

constexpr int kShopSlots = 6;
/// The slots after the tool and the chest.
constexpr int kOrderSlots = 4;

bool IsIndexOf(const MergeData::Ids& list, int index) {
    return index >= 0 && index < Lists::Count(list);
}

// Narrows what GetLessThanLevelChess gives to ids that may be sold, so the result can be empty;
// RandomShopChessByChessId then answers -1.
MergeData::Ids SellableUpTo(int chessId) {
    return MergeData::ReturnPowerMoreThan10ChessList(ChessConf::Get().GetLessThanLevelChess(chessId));
}

}  // namespace

void MergeData::InitShopSellData() {
    if (ShopSellItemList.empty()) {
        InitShopSellItemlist();
    }
    if (ShopSellNumList.empty()) {
        InitChessInMergeShop();
    }
    if (TimeUtil::Now() > SplashSellTime) {
        // A deadline of 0 means none was ever set. The lists filled just above are then fresh, so
        // they are kept and the deadline alone is set.
        if (SplashSellTime != 0) {
            SplashSellItemData();
        }
        SetSplashSellTime();
        MergeController::Instance().ResetMergeShop();
    }
}

// Slot 0 gets a tool and slot 1 a chest. The others come from items that orders ask for, and the
// list is rebuilt from nothing on each call.
void MergeData::InitShopSellItemlist() {
    using namespace ChessIds;
    constexpr int kTools[] = {kBuildBox, kBigBuildBox, kScissors, kStone};
    constexpr int kChests[] = {kTreasurePot, kTreasurePot + 1, kTreasurePot + 2};
    ShopSellItemList = {Random::Rules().Pick(kTools), Random::Rules().Pick(kChests)};

    const Ids missing = ReturnPowerMoreThan10ChessList(GetUnfinishedOrderChessInShop());
    const Ids ordered = ReturnPowerMoreThan10ChessList(GetAllOrderChessInShopChess());
    // The missing items are used if they can fill all four slots by themselves. With three of
    // them, the draw is made from all ordered items instead.
    for (const int chessId : Lists::Draw(Lists::Count(missing) >= kOrderSlots ? missing : ordered, kOrderSlots)) {
        ShopSellItemList.push_back(RandomShopChessByChessId(chessId));
    }
    // With four offers in the list, 6 - 4 leaves two places to fill from the wider pool.
    if (const int vacant = kShopSlots - Lists::Count(ShopSellItemList); vacant > 0) {
        const Ids pool = GetShopChessPool(ordered, ShopSellItemList);
        if (pool.empty()) {
            return;
        }
        Lists::Append(ShopSellItemList, Lists::Draw(pool, vacant));
    }
    ZDEventCenter::Instance().PostEvent(MergeEvents::kRestoreRefresh);
}

void MergeData::InitChessInMergeShop() {
    ShopSellNumList.assign(kShopSlots, 0);
}

void MergeData::SplashSellItemData() {
    // The stock comes first, since drawing the offers tells the order bar to look at it.
    InitChessInMergeShop();
    InitShopSellItemlist();
}

// Gives the day two renewal points. Before Today12th the deadline is Today12th; from that very
// moment on it is Tomorrow.
void MergeData::SetSplashSellTime() {
    SplashSellTime = TimeUtil::Now() < TimeUtil::Today12th() ? TimeUtil::Today12th() : TimeUtil::Tomorrow();
}

int64_t MergeData::SplashSellShownLeft(int64_t now) const {
    return SeasonWindow::Left(SplashSellTime, SplashSellLength, now);
}

int MergeData::GetChessItemInMergeShop(int index) const {
    const int chessId = IsIndexOf(ShopSellItemList, index) ? ShopSellItemList[index] : -1;
    if (chessId <= 0) {
        Log::Warning("GetChessItemInMergeShop Error!!!");
    }
    return chessId;
}

// Returns the first slot that holds the id, or -1 if it is not on offer; IsStoreSell tests for
// that -1 before it asks about stock.
int MergeData::GetChessIndexInMergeShop(int chessId) const {
    const auto offer = std::ranges::find(ShopSellItemList, chessId);
    return offer == ShopSellItemList.end() ? -1 : static_cast<int>(offer - ShopSellItemList.begin());
}

// Counts the purchase and nothing more: payment and remaining stock are not looked at here.
void MergeData::BuyChessInMergeShop(int index) {
    if (!IsIndexOf(ShopSellItemList, index)) {
        Log::Warning("No Index!!!");
        return;
    }
    // The counts may be fewer than the offers. Two counts with six offers grow to six, the new
    // ones 0, and taking the larger size means a longer list is never cut.
    ShopSellNumList.resize(std::max(ShopSellNumList.size(), ShopSellItemList.size()));
    ++ShopSellNumList[index];
}

int MergeData::GetBuyChessNumInMergeShop(int index) const {
    return IsIndexOf(ShopSellNumList, index) ? ShopSellNumList[index] : 0;
}

int MergeData::GetRemainNumInMergeShop(int index) const {
    return std::max(MergeHelper::GetChessNumInMergeShop(index) - GetBuyChessNumInMergeShop(index), 0);
}

bool MergeData::IsStoreSell(int chessId) const {
    const int index = GetChessIndexInMergeShop(chessId);
    return index != -1 && IsHaveBuyNumInMergeShop(index);
}

// The lower bound is MinShopPowerCost itself and is inclusive. An id without a positive shop price
// is dropped whatever its power.
MergeData::Ids MergeData::ReturnPowerMoreThan10ChessList(const Ids& chessList) {
    return Lists::Where(chessList, [](int chessId) {
        return PowerOf(chessId) >= MergeConstant::MinShopPowerCost && ChessConf::Get().GetShopPrice(chessId) > 0;
    });
}

int MergeData::RandomShopChessByChessId(int chessID) {
    return Lists::PickOr(SellableUpTo(chessID), -1);
}

// Ids in exceptList are left out, so filling the vacant slots cannot repeat an offer already made.
MergeData::Ids MergeData::GetShopChessPool(const Ids& chessList, const Ids& exceptList) {
    Ids pool;
    for (const int chessId : chessList) {
        Lists::Append(pool, Lists::Where(SellableUpTo(chessId), [&](int id) { return !Lists::Has(exceptList, id); }));
    }
    return pool;
}

bool MergeData::CouldShowShopRedPoint() const {
    return TimeUtil::Now() >= ShowShopRedPointTime;
}

void MergeData::SetNextHalfPriceTime() {
    NextHalfPriceEnergyTime = TimeUtil::Tomorrow();
}

bool MergeData::IsHaveHalfPriceEnergy() const {
    return MergeHelper::IsOpenHalfBuyEnergy() && TimeUtil::Now() >= NextHalfPriceEnergyTime;
}

int MergeData::GetEnergy100Price() const {
    return IsHaveHalfPriceEnergy() ? MergeConstant::Buy100MergeEnergyHalfCost : MergeConstant::Buy100MergeEnergyCost;
}

// The cooldown is looked at when the round's quota is spent and the board still has room. That
// check also resets the used count, so this question can change state.
bool MergeData::IsProduceBubble() {
    return BubbleChessNumInBoard < MergeHelper::MaxInBoardBubbleNum &&
           (BubbleCurUseNum < MergeHelper::MaxBubbleProduceNum || CheckBubbleCdFinish());
}

// A spent count makes this return without adding anything. IsProduceBubble should be asked first,
// as it clears the count once the cooldown is over.
void MergeData::AddBubbleChessNum() {
    if (BubbleChessNumInBoard >= MergeHelper::MaxInBoardBubbleNum ||
        BubbleCurUseNum >= MergeHelper::MaxBubbleProduceNum) {
        return;
    }
    // The cooldown runs from the first bubble of a round, not from the last.
    if (BubbleCurUseNum == 0) {
        SetBubbleDeadLineTime();
    }
    ++BubbleChessNumInBoard;
    // If the deadline has already passed when the last bubble of the round is made, the count goes
    // back to 0 at once and the next bubble opens a new round.
    if (++BubbleCurUseNum == MergeHelper::MaxBubbleProduceNum) {
        CheckBubbleCdFinish();
    }
}

void MergeData::SubInBoardBubbleNum() {
    BubbleChessNumInBoard = std::max(BubbleChessNumInBoard - 1, 0);
}

void MergeData::SetBubbleDeadLineTime() {
    BubbleSplashTime = TimeUtil::Now() + MergeHelper::BubbleProduceCD;
}

// Returning true also starts a new round by clearing the used count; the bubbles on the board stay
// counted.
bool MergeData::CheckBubbleCdFinish() {
    if (TimeUtil::Now() < BubbleSplashTime) {
        return false;
    }
    BubbleCurUseNum = 0;
    return true;
}

bool MergeData::CouldFreeBuyBubble() const {
    return !MergeHelper::IsOldMergePlayerNoFuncGuide() && !IsFreeBuyBubble;
}

}  // namespace Game
