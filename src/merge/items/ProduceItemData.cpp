/*
 * Runs a producer's uses, cooldowns, requirement and random products. ConfInit loads the limits
 * and products from the item table, and the progress is saved. In AddUseNum, the first use of a
 * batch sets the deadline and the last one checks whether it has already passed. Whenever Id
 * changes, LevelUpUpdate must follow, or the old level's limits stay in force.
 */
#include "merge/items/ProduceItemData.h"

#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "app/util/RandomHelper.h"
#include "framework/coding/Coding.h"
#include "framework/time/ZDDateOnline.h"
#include "merge/config/ChessConf.h"
#include "merge/config/ChessIds.h"
#include "merge/config/Lists.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeHelper.h"

namespace Game {

ProduceItemData::ProduceItemData(int chessId) : ChessBaseData(chessId) {
    // During construction a derived class's ConfInit is out of reach, so a class that overrides it
    // has to load its own settings.
    ProduceItemData::ConfInit();
}

void ProduceItemData::ConfInit() {
    const ChessConf& table = ChessConf::Get();
    _maxProduce = table.GetChessMaxProduce(Id);
    _product = table.GetChessProduct(Id);
    _weights = table.GetChessWeights(Id);
    SetCd(table.GetChessCd(Id));
}

void ProduceItemData::SetCd(const std::vector<int>& seconds) {
    // One number is a plain cooldown. Three are the long wait, the short wait and how many short
    // ones come before the long: {3600, 60, 5} sets _cd 3600, _eachCd 60 and _maxCdNum 5. A list
    // of another length changes nothing.
    const bool hasShortCooldowns = seconds.size() == 3;
    if (seconds.size() == 1 || hasShortCooldowns) {
        _cd = seconds[0];
        _eachCd = hasShortCooldowns ? seconds[1] : 0;
        _maxCdNum = hasShortCooldowns ? seconds[2] : 0;
    }
}

void ProduceItemData::SetRequirementType(const std::vector<int>& requirements) {
    if (!requirements.empty()) {
        _requirementType = requirements.front();
    }
}

// DeadLine is set from this clock, so anything compared with it has to use the same one.
int64_t ProduceItemData::Now() const {
    return IsUtcTime() ? UtcTimeUtil::Now() : TimeUtil::Now();
}

bool ProduceItemData::SpendUse() {
    // A limit below 1 means that uses are not counted, so such a producer returns false and
    // CurUseNum stays as it is.
    if (_maxProduce < 1 || !IsHaveUseNum()) {
        return false;
    }
    // The wait runs from the first use of a batch and not from the last. The test must come before
    // the increment, which would hide the first use.
    if (CurUseNum == 0) {
        SetDeadLineTime();
    }
    ++CurUseNum;
    return true;
}

void ProduceItemData::AddUseNum() {
    // Only the use that exhausts the batch gets here. If the wait begun at the first use is over
    // by then, the producer is ready again at once.
    if (SpendUse() && !IsHaveUseNum()) {
        CheckCdFinish();
    }
}

// Picks the next wait and moves the count of short waits on, so call it once for each deadline.
// With _eachCd 60, _maxCdNum 5 and _cd 3600, a CurCdNum of 4 gives 60, while 5 gives 3600 and
// clears the count.
int ProduceItemData::ReturnCdTime() {
    if (CurCdNum < _maxCdNum) {
        AddCdNum();
        return _eachCd;
    }
    ClearCdNum();
    return _cd;
}

void ProduceItemData::SetDeadLineTime() {
    CurCD = ReturnCdTime();
    DeadLine = Now() + CurCD;
}

bool ProduceItemData::CheckCdFinish() {
    const bool isOver = ReturnCdFinish();
    // A producer without a cooldown reports that it is over, but its use count is left alone.
    if (isOver && _cd != 0) {
        SplashCurUseNum();
    }
    return isOver;
}

void ProduceItemData::RefreshCooling() {
    SplashCurUseNum();
    FinishCdTime();
}

void ProduceItemData::ClickProductSetCd() {
    SetDeadLineTime();
    CheckCdFinish();
}

void ProduceItemData::TaskProductEnterCD() {
    // Marks the whole batch as used, so the producer has to wait although it has paid out nothing.
    CurUseNum = _maxProduce;
    SetDeadLineTime();
}

void ProduceItemData::OpenTreasure() {
    TaskProductEnterCD();
    IsFinishTask = true;
}

int ProduceItemData::ReturnRandomParoduct() const {
    const size_t index = RandomHelper::RandomByArray(_weights);
    // 0 stands for no item, and is returned when there are more weights than products and the draw
    // lands past the end.
    return index < _product.size() ? _product[index] : 0;
}

// Entry 0 of the list is not a candidate, so a list with fewer than two entries gives 0.
int ProduceItemData::ReturnRandomProductExceptFirst(const std::vector<int>& ids) {
    if (ids.size() < 2) {
        return 0;
    }
    // With the energy assist on, producers skip their lowest levels, so those are not asked for.
    const int skipped = MergeHelper::LevelsSkippedBy(MergeData::Current().EnergyAssistType);
    const std::vector<int> candidates = Lists::Where(std::vector(ids.begin() + 1, ids.end()), [skipped](int id) {
        return skipped == 0 || ChessConf::Get().GetChessLevel(id) > skipped;
    });
    // If the assist filters out every candidate, the last id of the list is asked for.
    return candidates.empty() ? ids.back() : candidates[RandomHelper::RandomByArray(candidates)];
}

void ProduceItemData::InitRequirement() {
    // A request once drawn is kept, so repeated calls don't change what the player is asked for.
    if (CurNeedRequirement == 0) {
        CurNeedRequirement = ReturnRandomProductExceptFirst(ChessConf::Get().GetRequireMent(Id));
    }
}

void ProduceItemData::LevelUpUpdate() {
    RefreshCooling();
    IsFinishTask = false;
    ClearCdNum();
    // Reads the table by the current Id, so Id must already be the new one when LevelUpUpdate is
    // called.
    ConfInit();
}

void ProduceItemData::LevelDonw(int chessId) {
    // Keeps the same record and changes its id, type and level; Status and Phase stay as they
    // were.
    Become(chessId);
    LevelUpUpdate();
    MergeData::Current().SaveChessInfo(chessId, ChessStatus::Created);
}

bool ProduceItemData::IsNeedCostPower() const {
    return !MergeHelper::IsFreeBox(Type);
}

void ProduceItemData::EncodeWithCoder(ZDEncoder& coder) const {
    ChessBaseData::EncodeWithCoder(coder);
    coder.Encode(CoderKeyDeadLine, DeadLine);
    coder.Encode(CoderKeyCurUseNum, CurUseNum);
    coder.Encode(CoderKeyCurCdNum, CurCdNum);
    coder.Encode(CoderKeyIsFinishTask, IsFinishTask);
    coder.Encode(CoderKeyCurCD, CurCD);
    coder.Encode(CoderKeyIsGetRequirement, IsGetRequirement);
    coder.Encode(CoderKeyCurNeedRequirement, CurNeedRequirement);
}

void ProduceItemData::InitWithCoder(const ZDDecoder& decoder) {
    // Restores progress only. The limits, products and weights for the decoded Id need a call to
    // ConfInit.
    ChessBaseData::InitWithCoder(decoder);
    decoder.Decode(CoderKeyDeadLine, DeadLine);
    decoder.Decode(CoderKeyCurUseNum, CurUseNum);
    decoder.Decode(CoderKeyCurCdNum, CurCdNum);
    decoder.Decode(CoderKeyIsFinishTask, IsFinishTask);
    decoder.Decode(CoderKeyCurCD, CurCD);
    decoder.Decode(CoderKeyIsGetRequirement, IsGetRequirement);
    decoder.Decode(CoderKeyCurNeedRequirement, CurNeedRequirement);
}

bool AutoProduceData::ReturnCdFinish() const {
    // Until ZDDateOnline has been updated, a cooldown counts as unfinished even if its deadline
    // has passed. A producer without a cooldown needs no online time.
    return _cd == 0 || (ZDDateOnline::IsUpdated() && ProduceItemData::ReturnCdFinish());
}

int ConsumeProductData::ReturnRandomParoduct() const {
    if (Id == ChessIds::kBuildBox || Id == ChessIds::kBigBuildBox) {
        // The two build boxes ask MergeData for a material. If it has none, given as -1, the error
        // is logged and the weighted table draw below decides instead.
        if (const int material = MergeData::Current().GetRandomBuildObjId(Id); material != -1) {
            return material;
        }
        Log::Error("ConsumeProductData ReturnRandomParoduct Error!!!!");
    }
    return ProduceItemData::ReturnRandomParoduct();
}

}  // namespace Game
