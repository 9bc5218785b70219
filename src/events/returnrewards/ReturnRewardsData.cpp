/*
 * Decides when a player who stayed away gets a welcome back and which of its rewards may be
 * claimed. CheckTask is the entry: it measures the absence from ReturnTime, closes or opens a run,
 * and then stamps ReturnTime again. The next reward's index is the length of ReceivedRewardList
 * plus one, and CouldRewardTime starts its claim window. ReceiveReward notes a claim in the list
 * and the ledger and moves that window on, but it neither fills the bag nor saves, so its caller
 * must do both.
 */
#include "events/returnrewards/ReturnRewardsData.h"

#include <algorithm>

#include "app/config/ConfigManager.h"
#include "app/config/GlobalConf.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/SeasonWindow.h"
#include "app/time/UtcTimeUtil.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/time/ZDDateOnline.h"
#include "services/analytics/TAManager.h"

namespace Game {
ReturnRewardsData& ReturnRewardsData::Current() {
    return DataManager::CurrentUser().Get<ReturnRewardsData>();
}

void ReturnRewardsData::UpdateCurReturnTime() {
    // A check with the clock set back leaves the last one standing, so that putting the clock right again is not an
    // absence of the months it went back.
    ReturnTime = std::max(ReturnTime, UtcTimeUtil::Now());
    Log::Info("UpdateCurReturnTime!!!!!!!");
}

// Measures against the last stamp, so it must run before UpdateCurReturnTime moves that stamp. The
// limit is strict: 1814400 seconds away, exactly 21 days, is still level 1, and one second more is
// level 2.
int ReturnRewardsData::GetRewardLevel() const {
    return UtcTimeUtil::Now() - ReturnTime > LongAbsence ? 2 : 1;
}

bool ReturnRewardsData::CouldOpenReturn() const {
    return UtcTimeUtil::Now() - ReturnTime >= OpenAbsence;
}

// CheckTask calls this before it stamps ReturnTime, because a fresh stamp would hide the absence
// and give level 1. Setting CouldRewardTime to now makes reward 1 due at once, and the same second
// names the new window in the ledger.
void ReturnRewardsData::OpenReturn() {
    IsOpen = true;
    RewardLevel = GetRewardLevel();
    CouldRewardTime = UtcTimeUtil::Now();
    ReceivedRewardList.clear();
    Ledger.Run(CouldRewardTime);
}

bool ReturnRewardsData::CouldCloseRetrun() const {
    return IsOpen && ZDDateOnline::IsUpdated() && UtcTimeUtil::Now() - CouldRewardTime > ClaimWindow;
}

bool ReturnRewardsData::IsReceivedReward(int index) const {
    return std::ranges::find(ReceivedRewardList, index) != ReceivedRewardList.end();
}

bool ReturnRewardsData::CouldClaimReward(int index) const {
    const int64_t now = UtcTimeUtil::Now();
    if (IsReceivedReward(index) || Ledger.HasPaid(Ledger.Newest(), index)) {
        Log::Info("CouldClaimReward!!!!!!!{} IsReceivedReward", index);
        return false;
    }
    if (now < CouldRewardTime) {
        Log::Info("CouldClaimReward!!!!!!!{} UtcTimeUtil.Now < this.CouldRewardTime CouldRewardTime: {}", index,
                  CouldRewardTime);
        return false;
    }
    // Both ends count: with CouldRewardTime at 1000000, a claim passes from 1000000 to 1172800.
    // CouldCloseRetrun tests the other side of the same limit, so the run can close from 1172801
    // on.
    if (now - CouldRewardTime <= ClaimWindow) {
        Log::Info("CouldClaimReward!!!!!!!{} true", index);
        return true;
    }
    Log::Info("CouldClaimReward!!!!!!!{} UtcTimeUtil.Now - this.CouldRewardTime > 2 * 24 * 3600 CouldRewardTime: {}",
              index, CouldRewardTime);
    return false;
}

bool ReturnRewardsData::CouldClaimCurrenReward() const {
    Log::Info("CouldClaimCurrenReward!!!!!!!{}", GetCurrenRewardIndex());
    return CouldClaimReward(GetCurrenRewardIndex());
}

void ReturnRewardsData::ReceiveReward(int index) {
    if (IsReceivedReward(index)) {
        return;
    }
    ReceivedRewardList.push_back(index);
    Ledger.Pay(Ledger.Newest(), index);
    // The next window counts from the midnight after this claim, not from the old due time, so a
    // late claim does not shorten the next reward's two days.
    CouldRewardTime = UtcTimeUtil::GetTomorrowZeroByZone(DataManager::CurrentUser().LocalZone);
    Log::Info("ReceiveReward {} CouldRewardTime: {}", index, CouldRewardTime);
    TAManager::ReturnReward(RewardLevel == 2 ? TAReturnRewardType::Day21 : TAReturnRewardType::Day7, index);
    if (std::ssize(ReceivedRewardList) >= Rewards) {
        IsOpen = false;
        ZDEventCenter::Instance().PostEvent(DataConstant::ReturnRewardsFinish);
    }
}

int64_t ReturnRewardsData::GetShownWait() const {
    return SeasonWindow::Left(CouldRewardTime, LongestShownWait, UtcTimeUtil::Now());
}

bool ReturnRewardsData::CheckTask() {
    // Nothing is measured or stamped until the online date has been updated.
    if (!ZDDateOnline::IsUpdated()) {
        return false;
    }
    ReturnRewardsData& data = Current();
    // The next reward waits until the next midnight; a wait further ahead is one the clock was set back across.
    if (const int64_t now = UtcTimeUtil::Now();
        data.CouldRewardTime > now && !SeasonWindow::Waits(data.CouldRewardTime, LongestWait, now)) {
        data.CouldRewardTime = now;
    }
    if (data.ReturnTime == 0) {
        data.UpdateCurReturnTime();
        DataManager::SaveUserData();
        return false;
    }
    // A run that is still waiting, or was just closed, falls through to the checks below. After
    // ten days away, one check can therefore close the missed run and open a new one.
    if (data.IsOpen) {
        if (data.CouldCloseRetrun()) {
            data.CloseReturn();
            DataManager::SaveUserData();
        } else if (data.CouldClaimCurrenReward()) {
            data.UpdateCurReturnTime();
            DataManager::SaveUserData();
            return true;
        }
    }
    const int openLevel = ConfigManager::GetConfig<GlobalConf>().GetInt(GlobalConfig::ReturnRewardsOpenLevel);
    const bool opens = DataManager::CurrentUser().CurrentLevelID() >= openLevel && data.CouldOpenReturn();
    if (opens) {
        data.OpenReturn();
    }
    data.UpdateCurReturnTime();
    DataManager::SaveUserData();
    return opens;
}

// InitWithCoder reads each field back under the same key, so a key changed on one side alone loses
// that field.
void ReturnRewardsData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyIsOpen, IsOpen);
    coder.Encode(CoderKeyReturnTime, ReturnTime);
    coder.Encode(CoderKeyRewardLevel, RewardLevel);
    coder.Encode(CoderKeyCouldRewardTime, CouldRewardTime);
    coder.Encode(CoderKeyReceivedRewardList, ReceivedRewardList);
    coder.Encode(CoderKeyLedger, Ledger);
}

void ReturnRewardsData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyIsOpen, IsOpen);
    decoder.Decode(CoderKeyReturnTime, ReturnTime);
    decoder.Decode(CoderKeyRewardLevel, RewardLevel);
    decoder.Decode(CoderKeyCouldRewardTime, CouldRewardTime);
    decoder.Decode(CoderKeyReceivedRewardList, ReceivedRewardList);
    decoder.Decode(CoderKeyLedger, Ledger);
    // A record of the builds before keeps no ledger: the welcome back it holds, and the days it paid, are entered so
    // that the first start of this build pays none of them again.
    if (Ledger.IsEmpty() && (IsOpen || !ReceivedRewardList.empty())) {
        // The window is started before its payments are entered. With the list {1, 2}, rewards 1
        // and 2 are marked paid under window 1 and reward 3 is not.
        Ledger.Run(WindowBeforeLedger);
        for (const int index : ReceivedRewardList) {
            Ledger.Pay(WindowBeforeLedger, index);
        }
    }
}

// ---- The table ----

std::optional<std::vector<int>> ReturnRewardsConf::GetRewards(int id) const {
    // The text "7, 2" gives {7, 2}. One bad piece, such as an empty one or "-1", rejects the whole
    // row, since dropping just that piece would shift the pairs after it.
    const ReturnRewardsItem* row = Find(id);
    if (!row) {
        return std::nullopt;
    }
    std::vector<int> pairs;
    for (const std::string& piece : Strings::Split(row->Rewards, ',')) {
        const std::string_view number = Strings::Trim(piece);
        if (number.empty() || !std::ranges::all_of(number, [](char c) { return std::isdigit(c) != 0; })) {
            Log::Error("ReturnRewardsConf Key:{} Str No Int Array", id);
            return std::nullopt;
        }
        pairs.push_back(std::stoi(std::string(number)));
    }
    return pairs;
}

// Each level owns three rows: level 1, reward 3 gives 3 + 3 - 3 = 3, and level 2, reward 1 gives 1
// + 6 - 3 = 4. The literal 3 has to stay equal to ReturnRewardsData::Rewards.
int ReturnRewardsConf::GetRewardIndex(int level, int index) {
    if (level < 1 || index < 1) {
        return 1;
    }
    return index + (3 * level) - 3;
}

void ReturnRewardsConf::Init() {
    for (int id = 1; id <= 2 * ReturnRewardsData::Rewards; ++id) {
        const std::optional<std::vector<int>> pairs = GetRewards(id);
        if (!pairs || pairs->empty() || pairs->size() % 2 != 0) {
            Log::ContentError("{}: row {} pays no whole (prop, count) pairs", GetFilePath(), id);
        }
    }
}

}  // namespace Game
