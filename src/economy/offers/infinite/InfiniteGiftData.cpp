/*
 * Runs a weekly chain of gift levels: it checks the level tables, decides when a run may open or
 * close, and pays the levels. OpenInfiniteGift fixes the run's look, dates and week; CurLevel then
 * walks up the table, free levels going through ClaimReward and bought ones through BuySuccess,
 * and both use PayLevel to fill the bag. ClaimRewardLevelList stops a second payment within a run,
 * and the ledger stops a second run or free payment in the same week. CloseInfiniteGift keeps the
 * dates, which bar another opening until the week is over.
 */
#include "economy/offers/infinite/InfiniteGiftData.h"

#include <algorithm>
#include <memory>
#include <set>

#include "app/config/ConfigManager.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/UtcTimeUtil.h"
#include "app/time/WorldClock.h"
#include "economy/wallet/BagData.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/runtime/ZDEventCenter.h"
#include "services/analytics/TAManager.h"

namespace Game {
namespace {

/// A run never opens in the last hour before its Monday: it takes the week after as well.
constexpr int64_t kShortestRun = 3600;
constexpr int64_t kWeek = 7 * UtcTimeUtil::DaySecond;
/// A device clock set back by more than this before the run began has left the run.
constexpr int64_t kClockSlack = 10;

const InfiniteGiftConf& Table(InfiniteGiftType type) {
    return InfiniteGiftHelper::GetInfiniteGiftConfig(type);
}

/// The zone that the player's record keeps, so that moving the phone to another zone does not move the week's end;
/// the phone's own before the record has one.
int PlayerZone() {
    const int saved = DataManager::CurrentUser().LocalZone;
    return UtcTimeUtil::IsZone(saved) ? saved : UtcTimeUtil::LocalZone();
}

}  // namespace

// ---- The tables

void InfiniteGiftItem::Read(const RowReader& read) {
    read("Level", Level);
    read("Type", Type);
    read("Rewards", Rewards);
    read("ProductId", ProductId);
}

std::string InfiniteGiftConf::GetFilePath() const {
    return "Configs/Game/" + InfiniteGiftHelper::GetInfiniteGiftJsonName(_infiniteGiftType) + ".json";
}

// A level without a row, or a free one with product 0, answers None.
IAPProductID InfiniteGiftConf::GetIAPProductID(int level) const {
    const int id = RowOrBlank(level).ProductId;
    return id > 0 ? static_cast<IAPProductID>(id) : IAPProductID::None;
}

// Faults in the table are logged and the rows stay in use, so the rest of the code still meets
// them.
void InfiniteGiftConf::Init() {
    std::set<int> products;
    for (size_t index = 0; index < ListItems().size(); ++index) {
        const InfiniteGiftItem& row = ListItems()[index];
        // GetMaxLevel counts rows, so levels 1, 2, 4 would give a top of 3 and leave level 4 out
        // of reach; here the third row is logged as 4, not 3.
        if (row.Level != static_cast<int>(index) + 1) {
            Log::ContentError("{}: row {} is level {}, not {}", GetFilePath(), index, row.Level, index + 1);
        }
        if (row.Rewards.empty() || row.Rewards.size() % 2 != 0) {
            Log::ContentError("{}: level {} needs (prop, count) pairs", GetFilePath(), row.Level);
        }
        const bool isPaid = row.Type == InfiniteGiftItem::kPaidType;
        const bool namesProduct = kInfiniteGiftProducts.Contains(static_cast<IAPProductID>(row.ProductId));
        // One comparison catches both mistakes: a paid level without a product of the chain, and a
        // free level that names one.
        if (isPaid != namesProduct) {
            Log::ContentError("{}: level {} is paid exactly when it names a product of the chain", GetFilePath(),
                              row.Level);
        }
        // BuySuccess knows a level by its product, so two levels must not share one. Rows that
        // name no product of the chain skip the insert, and their repeated zeros are no
        // duplicates.
        if (namesProduct && !products.insert(row.ProductId).second) {
            Log::ContentError("{}: level {} sells product {}, which another level sells", GetFilePath(), row.Level,
                              row.ProductId);
        }
    }
}

// ---- The record

int64_t InfiniteGiftData::Now() {
    return WorldClock::IsServers() ? WorldClock::Now() : UtcTimeUtil::Now();
}

// EndDate outlives the closing of a run, so a chain finished on Wednesday still counts as joined
// until its Monday. Zero means that no run has opened yet.
bool InfiniteGiftData::ThisWeekJoined() const {
    return EndDate != 0 && Now() < EndDate;
}

// Takes off the same seven days that EndFor adds, so a run is named by the Monday its week starts
// on, even when it opened shortly before that Monday.
int64_t InfiniteGiftData::WeekOf(int64_t end) {
    return end - kWeek;
}

int64_t InfiniteGiftData::EndFor(int64_t now) {
    // Until the servers' time is known the device's own calendar names the week.
    const int64_t end = WorldClock::IsServers() ? UtcTimeUtil::WeekZeroAt(now, DayOfWeek::Monday, PlayerZone()) + kWeek
                                                : UtcTimeUtil::GetMondayZeroByZone(PlayerZone());
    // Opened on Sunday at 23:30, a run would have 1800 seconds left, so it ends a week later and
    // WeekOf names the coming Monday. With exactly 3600 seconds left the near Monday stands.
    return end - now < kShortestRun ? end + kWeek : end;
}

// ThisWeekJoined trusts the stored end alone; the ledger also refuses a week that has run when a
// changed clock leads back to it.
bool InfiniteGiftData::CouldInfiniteGiftOpen() const {
    return InfiniteGiftHelper::IsConfigOpen() && !IsOpen && !ThisWeekJoined() && !Ledger.HasRun(WeekOf(EndFor(Now())));
}

void InfiniteGiftData::OpenInfiniteGift() {
    IsPopView = false;
    IsOpen = true;
    ++JoinNum;
    // JoinNum has just been raised, so the first run is 1 and shows the film week, the second is 2
    // and shows the donut.
    CurType = JoinNum % 2 == 1 ? InfiniteGiftType::FilmWeek : InfiniteGiftType::Donut;
    BeginDate = Now();
    EndDate = EndFor(BeginDate);
    // Needs the new EndDate, since the week's name is derived from it. IsPaid is left as it is:
    // having bought in an earlier run still counts in this one.
    Ledger.Run(WeekOf(EndDate));
    CurLevel = 1;
    ClaimRewardLevelList.clear();
    InitUIType();
    Save();
}

void InfiniteGiftData::InitUIType() {
    UIType =
        InfiniteGiftHelper::IsInChristmasInfiniteGift() ? InfiniteGiftUIType::Christmas : InfiniteGiftUIType::Normal;
}

// A closed run keeps its look, as the next opening chooses one afresh.
void InfiniteGiftData::ResetUIType() {
    if (IsOpen && UIType == InfiniteGiftUIType::Christmas) {
        UIType = InfiniteGiftUIType::Normal;
    }
}

void InfiniteGiftData::PopView() {
    IsPopView = true;
    Save();
}

bool InfiniteGiftData::HasRewardToClaim() const {
    // The bound is needed because IsPayItem answers false for a level without a row: past the top,
    // CurLevel would otherwise pass for a free level.
    return CurLevel <= InfiniteGiftHelper::GetInfiniteGiftMaxLevel(CurType) &&
           !InfiniteGiftHelper::IsPayItem(CurType, CurLevel);
}

bool InfiniteGiftData::IsClaimReward(int level) const {
    return std::ranges::find(ClaimRewardLevelList, level) != ClaimRewardLevelList.end();
}

void InfiniteGiftData::AddClaimRewardLevelList(int level) {
    if (!IsClaimReward(level)) {
        ClaimRewardLevelList.push_back(level);
    }
}

// Answers true only when the goods went into the bag. It neither marks the level nor moves
// CurLevel; both are the caller's part.
bool InfiniteGiftData::PayLevel(int level, bool notify) const {
    const std::vector<int> rewards = Table(CurType).GetRewards(level);
    if (IsClaimReward(level) || rewards.empty()) {
        return false;
    }
    DataManager::GetBagData().Add(rewards, 1, notify);
    DataManager::SaveUserData();
    // Reports the coins among the rewards to analytics. For (prop, count) pairs such as {7, 2,
    // Gold, 50} the second step finds Gold and reports 50; the search stops at the first Gold
    // pair, and a count below 1 is not reported.
    for (size_t at = 0; at + 1 < rewards.size(); at += 2) {
        if (static_cast<PropID>(rewards[at]) == PropID::Gold) {
            if (rewards[at + 1] >= 1) {
                TAManager::CoinsChanged({TACoinBonus::InfiniteGift, rewards[at + 1]});
            }
            break;
        }
    }
    return true;
}

void InfiniteGiftData::ClaimReward(int level, bool notify) {
    // A level without rewards leaves here unmarked, so it enters neither the ledger nor the list.
    if (IsClaimReward(level) || Table(CurType).GetRewards(level).empty()) {
        return;
    }
    // A free level that the week has paid already, in a run that a clock opened again, is taken but pays nothing.
    if (Ledger.Pay(WeekOf(EndDate), level)) {
        PayLevel(level, notify);
    } else {
        Log::Info("InfiniteGiftData level {0} of the week {1} was paid", level, WeekOf(EndDate));
    }
    // Marked after PayLevel, which refuses a level that is already on the list.
    AddClaimRewardLevelList(level);
    Save();
}

void InfiniteGiftData::NextLevel() {
    ++CurLevel;
    Save();
}

// One save for the whole purchase, after the goods: a kill between the two leaves the level bought or not, never
// paid and unmarked, or marked without the player's having paid.
void InfiniteGiftData::BuySuccess(IAPProductID productID) {
    // The product must be that of the current level; another one pays no level and leaves CurLevel
    // where it is.
    if (productID == GetCurIAPProductID()) {
        // What was bought is paid whatever the ledger says; the ledger only keeps it.
        Ledger.Pay(WeekOf(EndDate), CurLevel);
        if (PayLevel(CurLevel, true)) {
            AddClaimRewardLevelList(CurLevel);
        }
        // Moves on even when PayLevel answered false, so a level that was already marked does not
        // hold up the chain.
        ++CurLevel;
    }
    IsPaid = true;
    Save();
}

IAPProductID InfiniteGiftData::GetCurIAPProductID() const {
    return Table(CurType).GetIAPProductID(CurLevel);
}

// From level 4, with 4 and 5 free and 6 paid, it claims 4 and 5, answers their rewards joined in
// that order and leaves CurLevel at 6. Levels already claimed are passed over, and the first
// unclaimed paid level stops it.
std::vector<int> InfiniteGiftData::ClaimRemainReward() {
    std::vector<int> result;
    const InfiniteGiftConf& table = Table(CurType);
    // Levels start at 1, so 0 means that nothing was granted, and CurLevel then stays.
    int lastGranted = 0;
    for (int level = CurLevel; level <= table.GetMaxLevel(); ++level) {
        if (IsClaimReward(level)) {
            continue;
        }
        if (table.IsPayItem(level)) {
            break;
        }
        const std::vector<int> rewards = table.GetRewards(level);
        if (rewards.empty()) {
            continue;
        }
        result.insert(result.end(), rewards.begin(), rewards.end());
        // Claimed without notice, as the caller gets the rewards in one list.
        ClaimReward(level, false);
        lastGranted = level;
    }
    if (lastGranted > 0) {
        CurLevel = lastGranted + 1;
    }
    Save();
    return result;
}

bool InfiniteGiftData::IsExpired() const {
    const int64_t now = Now();
    // The end itself still belongs to the run. With a BeginDate of 1000, a present of 995 is
    // within the slack, while 985 lies before 990 and has expired. The slack matters because Now()
    // can change from the device's clock to the servers'.
    return now > EndDate || now < BeginDate - kClockSlack;
}

// Looks at the top level alone, which suffices while levels are taken in order. An empty table has
// top 0 and never counts as all claimed.
bool InfiniteGiftData::IsClaimAllReward() const {
    const int top = InfiniteGiftHelper::GetInfiniteGiftMaxLevel(CurType);
    return top > 0 && IsClaimReward(top);
}

// HasRewardToClaim reads CurLevel and not the list, so for a player who has paid, a free top level
// holds the run open until CurLevel has moved past it, even once claimed.
bool InfiniteGiftData::CouldInfiniteGiftClose() const {
    if (!IsOpen) {
        return false;
    }
    // A player who has paid keeps a free level that is due, until the end popup hands it out.
    if (HasRewardToClaim() && IsPaid) {
        return false;
    }
    return IsExpired() || IsClaimAllReward();
}

void InfiniteGiftData::CloseInfiniteGift() {
    // Cleared before the event, so that listeners already see the run closed.
    IsOpen = false;
    ZDEventCenter::Instance().PostEvent(DataConstant::InfiniteGiftFinish);
    Save();
}

// The enums are stored as their integers, so renumbering their values would change what saved
// records mean.
void InfiniteGiftData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.EncodeIntForKey(CurLevel, CoderKeyCurLevel);
    coder.EncodeIntForKey(static_cast<int>(CurType), CoderKeyCurType);
    coder.EncodeInt64ForKey(BeginDate, CoderKeyBeginDate);
    coder.EncodeInt64ForKey(EndDate, CoderKeyEndDate);
    coder.EncodeBoolForKey(IsOpen, CoderKeyIsOpen);
    coder.EncodeIntForKey(JoinNum, CoderKeyJoinNum);
    coder.Encode(CoderKeyClaimRewardLevelList, ClaimRewardLevelList);
    coder.EncodeBoolForKey(IsPaid, CoderKeyIsPaid);
    coder.EncodeBoolForKey(IsPopView, CoderKeyIsPopView);
    coder.EncodeIntForKey(static_cast<int>(UIType), CoderKeyUIType);
    coder.Encode(CoderKeyLedger, Ledger);
}

void InfiniteGiftData::InitWithCoder(const ZDDecoder& decoder) {
    // The enums are read through integers that start at the present values, so a Decode that
    // writes nothing leaves them unchanged.
    int type = static_cast<int>(CurType);
    int look = static_cast<int>(UIType);
    decoder.Decode(CoderKeyCurLevel, CurLevel);
    decoder.Decode(CoderKeyCurType, type);
    decoder.Decode(CoderKeyBeginDate, BeginDate);
    decoder.Decode(CoderKeyEndDate, EndDate);
    decoder.Decode(CoderKeyIsOpen, IsOpen);
    decoder.Decode(CoderKeyJoinNum, JoinNum);
    decoder.Decode(CoderKeyClaimRewardLevelList, ClaimRewardLevelList);
    decoder.Decode(CoderKeyIsPaid, IsPaid);
    decoder.Decode(CoderKeyIsPopView, IsPopView);
    decoder.Decode(CoderKeyUIType, look);
    decoder.Decode(CoderKeyLedger, Ledger);
    CurType = static_cast<InfiniteGiftType>(type);
    UIType = static_cast<InfiniteGiftUIType>(look);
    // A record of the builds before keeps no ledger: its run's week, and the levels that it paid, are entered so that
    // the first start of this build neither opens that week again nor pays those levels again.
    if (EndDate != 0) {
        // Runs for records that do have a ledger too, so entering the same week and levels again
        // at each load has to stay harmless.
        Ledger.Run(WeekOf(EndDate));
        for (const int level : ClaimRewardLevelList) {
            Ledger.Pay(WeekOf(EndDate), level);
        }
    }
}

// ---- The rules

bool InfiniteGiftHelper::IsConfigOpen() {
    return DataManager::CurrentUser().CurrentLevelID() >= kOpenLevel;
}

// Types other than Donut, None included, get the film week's table, so a record whose first run
// has not opened can still be asked for its levels.
const InfiniteGiftConf& InfiniteGiftHelper::GetInfiniteGiftConfig(InfiniteGiftType type) {
    return ConfigManager::GetConfig<InfiniteGiftConf>(type == InfiniteGiftType::Donut ? InfiniteGiftType::Donut
                                                                                      : InfiniteGiftType::FilmWeek);
}

std::string InfiniteGiftHelper::GetInfiniteGiftJsonName(InfiniteGiftType type) {
    return type == InfiniteGiftType::Donut ? "InfiniteGiftConf_3" : "InfiniteGiftConf_6";
}

int InfiniteGiftHelper::GetInfiniteGiftMaxLevel(InfiniteGiftType type) {
    return GetInfiniteGiftConfig(type).GetMaxLevel();
}

bool InfiniteGiftHelper::IsPayItem(InfiniteGiftType type, int level) {
    return GetInfiniteGiftConfig(type).IsPayItem(level);
}

// With a top of 20 this holds for 18, 19 and 20; levels above the top pass as well.
bool InfiniteGiftHelper::IsLastThreeDonutItem(int level) {
    return level >= GetInfiniteGiftMaxLevel(InfiniteGiftType::Donut) - 2;
}

// With a top of 30 this holds from 25 upwards.
bool InfiniteGiftHelper::IsLastSixFilmWeekItem(int level) {
    return level >= GetInfiniteGiftMaxLevel(InfiniteGiftType::FilmWeek) - 5;
}

// Reads the device's clock even when the servers' time is known, unlike the rules for the week.
bool InfiniteGiftHelper::IsInChristmasInfiniteGift() {
    const int64_t now = UtcTimeUtil::Now();
    return ChristmasInfiniteGiftStartTime < now && now < ChristmasInfiniteGiftEndTime;
}

std::string InfiniteGiftHelper::GetDonutItemName() {
    return InfiniteGiftData::Current().UIType == InfiniteGiftUIType::Christmas
               ? "Alert/Common/InfiniteGift/DonutItem_Christmas"
               : "Alert/Common/InfiniteGift/DonutItem";
}

// Type None gets the plain film week popup, whatever look is asked for.
AlertType InfiniteGiftHelper::GetInfiniteGiftAlertType(InfiniteGiftType type, InfiniteGiftUIType uiType) {
    const bool isChristmas = uiType == InfiniteGiftUIType::Christmas;
    if (type == InfiniteGiftType::Donut) {
        return isChristmas ? AlertType::InfiniteGiftView_Donut_Christmas : AlertType::InfiniteGiftView_Donut;
    }
    return type == InfiniteGiftType::FilmWeek && isChristmas ? AlertType::InfiniteGiftView_FilmWeek_Christmas
                                                             : AlertType::InfiniteGiftView_FilmWeek;
}

std::string InfiniteGiftHelper::GetInfiniteGiftButtonName(InfiniteGiftType type, InfiniteGiftUIType uiType) {
    const std::string look = type == InfiniteGiftType::Donut ? "Donut" : "FilmWeek";
    const bool isChristmas = type != InfiniteGiftType::None && uiType == InfiniteGiftUIType::Christmas;
    return "Common/Button/InfiniteGiftButton_" + look + (isChristmas ? "_Christmas" : "");
}

// {1, 5, 2, 3, 1, 4} becomes {1, 9, 2, 3}: the second 1 adds its 4 to the first pair. A last prop
// without a count is dropped.
std::vector<int> InfiniteGiftHelper::SortInfiteRewardsList(const std::vector<int>& rewards) {
    std::vector<int> merged;
    for (size_t at = 0; at + 1 < rewards.size(); at += 2) {
        bool isKnown = false;
        for (size_t seen = 0; seen + 1 < merged.size(); seen += 2) {
            if (merged[seen] == rewards[at]) {
                merged[seen + 1] += rewards[at + 1];
                isKnown = true;
                break;
            }
        }
        if (!isKnown) {
            merged.insert(merged.end(), {rewards[at], rewards[at + 1]});
        }
    }
    return merged;
}

}  // namespace Game
