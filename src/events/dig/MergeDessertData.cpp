#include "events/dig/MergeDessertData.h"

#include <algorithm>
#include <utility>

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/FileConfig.h"
#include "app/data/LoadData.h"
#include "app/data/MissionProgress.h"
#include "app/data/UserData.h"
#include "app/time/SeasonWindow.h"
#include "app/time/UtcTimeUtil.h"
#include "app/time/WorldClock.h"
#include "events/dig/DessertHelper.h"
#include "events/dig/MergeDessertConf.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/runtime/ZDEventCenter.h"
#include "services/analytics/TAManager.h"

namespace Game {
namespace {

/// Shovels that a new week starts with, in place of any left from the last.
constexpr int kStartShovels = 2;

std::unique_ptr<MergeDessertData>& Slot() {
    return Global<std::unique_ptr<MergeDessertData>>();
}

DayOfWeek Today() {
    return UtcTimeUtil::GetTodayZeroDateTimeByZone(MergeDessertData::Zone()).GetDayOfWeek();
}

/// The weekday three hours from now: the window opens and closes at 21:00.
DayOfWeek InThreeHours() {
    return UtcTimeUtil::GetTodayZeroDateTimeByZone(MergeDessertData::Zone()).AddHours(3).GetDayOfWeek();
}

}  // namespace

MergeDessertData& MergeDessertData::Current() {
    if (!Slot()) {
        InitMergeDessertData();
    }
    return *Slot();
}

void MergeDessertData::InitMergeDessertData() {
    Log::Info("DataManager InitMergeDessertData!!!!");
    Slot() = LoadData<MergeDessertData>();
}

void MergeDessertData::Unload() {
    Slot().reset();
}

void MergeDessertData::SaveIfLoaded() {
    if (Slot()) {
        Slot()->Save();
    }
}

int MergeDessertData::Zone() {
    const int saved = DataManager::CurrentUser().LocalZone;
    return UtcTimeUtil::IsZone(saved) ? saved : UtcTimeUtil::LocalZone();
}

std::string MergeDessertData::DataFileName() const {
    return FileConfig::File("mergedessertdata");
}

std::string MergeDessertData::BackupFileName() const {
    return FileConfig::BackupFile("mergedessertdata");
}

bool MergeDessertData::IsInOpenTime_BTest() const {
    switch (Today()) {
        case DayOfWeek::Monday:
        case DayOfWeek::Tuesday: return true;
        case DayOfWeek::Wednesday: return InThreeHours() != DayOfWeek::Thursday;
        case DayOfWeek::Sunday: return InThreeHours() == DayOfWeek::Monday && !IsDuelOpen();
        default: return false;
    }
}

bool MergeDessertData::IsInOpenTime() const {
    switch (Today()) {
        case DayOfWeek::Monday:
        case DayOfWeek::Tuesday:
        case DayOfWeek::Wednesday: return true;
        case DayOfWeek::Thursday: return InThreeHours() == DayOfWeek::Thursday;
        default: return IsInOpenTime_BTest();
    }
}

bool MergeDessertData::ThisWeekJoined() const {
    // Kept by the week on the world's clock: no clock, set back, ahead or put right, online or off, opens a second
    // dig in one week. An end more than a week after the world's time was written by a clock ahead of the world: it
    // holds no dig back once the clock is right.
    return Ledger.HasRun(PresentWindow()) ||
           (EndDate != 0 && UtcTimeUtil::Now() < EndDate && EndDate - WorldClock::Now() <= SeasonWindow::WeekLength);
}

int64_t MergeDessertData::PresentWindow() {
    return UtcTimeUtil::WeekZeroAt(WorldClock::Now(), DayOfWeek::Thursday, Zone());
}

bool MergeDessertData::PayLevel() {
    if (!Ledger.Pay(Window, DessertLevel)) {
        return false;
    }
    Save();
    return true;
}

bool MergeDessertData::IsActivityTime() const {
    const int64_t now = UtcTimeUtil::Now();
    return EndDate != 0 && BeginDate <= now && now < EndDate;
}

bool MergeDessertData::CouldDessertOpen() const {
    return DessertHelper::IsOpenMergeDessert() && !IsOpen && !ThisWeekJoined() && IsInOpenTime_BTest();
}

void MergeDessertData::DessertOpen() {
    DessertLevel = 1;
    IsOpen = true;
    Window = PresentWindow();
    Ledger.Run(Window);
    BeginDate = UtcTimeUtil::Now();
    EndDate = UtcTimeUtil::GetThursdayZeroByZone(Zone());
    FinishLevelList.emplace();
    InitDessertBoard();
    ShovelNum = kStartShovels;
    ++TriggerNum;
    // A free pack that last week's purchase earned is the player's: it is paid before the new week forgets it.
    if (DessertGiftData.HaveRemainFreeRewards() && DessertGiftData.PayFreePack()) {
        Log::Info("DessertOpen pays the free pack left from last week");
        DessertHelper::ClaimRewards(DessertGiftData.GetRemainFreeRewards());
    }
    // The week's gift starts afresh; what the gifts before paid is still known.
    WindowLedger ledger = std::move(DessertGiftData.Ledger);
    DessertGiftData = {};
    DessertGiftData.Ledger = std::move(ledger);
    TAManager::MergeDessertStart(TriggerNum);
    Save();
}

bool MergeDessertData::CouldDessertEnd() const {
    // A dig of a later week than the world's was opened by a clock ahead of it, and ends once the clock is known.
    return IsOpen && (EndDate < UtcTimeUtil::Now() || IsFinishAllLevel() || Window > PresentWindow());
}

bool MergeDessertData::IsFinishAllLevel() const {
    return DessertLevel > DessertHelper::MaxDessertLevel;
}

void MergeDessertData::DessertEnd() {
    IsOpen = false;
    Save();
    ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_JudgeShowMergeDessert);
    ZDEventCenter::Instance().PostEvent(kMergeDessertSplashOrder);
}

bool MergeDessertData::ShowRemainView() const {
    if (IsFinishAllLevel()) {
        return false;
    }
    return EndDate < UtcTimeUtil::Now() && (ShovelNum > 0 || HaveRemainFreeRewards());
}

void MergeDessertData::FinishDessertGuide() {
    IsFinishGuide = true;
    Save();
}

void MergeDessertData::AddShovelNum(int num) {
    ShovelNum += num;
    Save();
}

bool MergeDessertData::UseShovel() {
    if (ShovelNum < 1) {
        return false;
    }
    --ShovelNum;
    Save();
    return true;
}

void MergeDessertData::ClearShovelNum() {
    ShovelNum = 0;
    Save();
}

void MergeDessertData::InitDessertBoard() {
    const MergeDessertConf& table = MergeDessertConf::Get();
    // Each week and level deals its own layout, and the same one again should the deal be repeated.
    const auto seed = static_cast<uint64_t>(BeginDate) * 1000 + static_cast<uint64_t>(TriggerNum) * 10 + DessertLevel;
    ::Game::DessertBoard& board = DessertBoard.emplace(table.GetBoardSize(DessertLevel), seed);
    const std::vector<int> target = table.GetTarget(DessertLevel);
    if (target.empty()) {
        return;
    }
    for (size_t index = 0; index + 1 < target.size(); index += 2) {
        board.AddTargetShape(target[index], target[index + 1]);
    }
    if (DessertLevel == 1 && !IsFinishGuide) {
        board.PlaceTargetByConfig(1);
    } else if (!board.PlaceAllTargets()) {
        board.PlaceTargetByConfig(DessertLevel);
    }
    // Neither placement may leave a shape without its cells, or the level could never be finished.
    if (const int lost = board.SecureAllTargets(); lost > 0) {
        Log::ContentError("MergeDessertConf: {} shapes of level {} found no room on the board", lost, DessertLevel);
    }
    Save();
}

void MergeDessertData::NextLevel() {
    ++DessertLevel;
    Save();
    if (DessertLevel < 9) {
        InitDessertBoard();
    } else {
        DessertEnd();
    }
}

std::vector<int> MergeDessertData::GetCurLevelRewards() const {
    return DessertHelper::GetLevelRewards(DessertLevel);
}

bool MergeDessertData::IsLevelRewardsClaimed() const {
    return FinishLevelList && std::ranges::find(*FinishLevelList, DessertLevel) != FinishLevelList->end();
}

void MergeDessertData::CliamLevelRewards() {
    if (!FinishLevelList) {
        FinishLevelList.emplace();
    }
    FinishLevelList->push_back(DessertLevel);
    Save();
    if (IsActivityTime()) {
        WeeklyMission::MissionProgress::Report(WeeklyMission::WeeklyMissionTaskType::CompleteMining);
    }
    TAManager::MergeDessertLevelUp(DessertLevel);
}

void MergeDessertData::CloseDessertGift() {
    DessertGiftData.FinishFestivalGift();
    Save();
}

void MergeDessertData::OpenDessertGift() {
    DessertGiftData.OpenFestivalGift();
    Save();
}

void MergeDessertData::BuyDessertGift() {
    DessertGiftData.BuyGift1();
    Save();
}

void MergeDessertData::GetDessertFreeGift() {
    DessertGiftData.GetGift2();
    Save();
}

int MergeDessertData::RevealCell(int cellId) {
    if (!DessertBoard) {
        return -1;
    }
    int shapeId = 0;
    DessertBoard->RevealCell(cellId, shapeId);
    Save();
    if (shapeId == 0) {
        return -1;
    }
    const int index = DessertBoard->CheckTargetCollected(shapeId, cellId);
    Save();
    return index;
}

void MergeDessertData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode("1", IsOpen);
    if (DessertBoard) {
        coder.Encode("2", *DessertBoard);
    }
    coder.Encode("3", IsFinishGuide);
    coder.Encode("4", TriggerNum);
    coder.Encode("5", DessertLevel);
    if (FinishLevelList) {
        coder.Encode("6", *FinishLevelList);
    }
    coder.Encode("7", ShovelNum);
    coder.Encode("8", BeginDate);
    coder.Encode("9", EndDate);
    coder.Encode("10", DessertGiftData);
    coder.Encode("11", Ledger);
    coder.Encode("12", Window);
}

void MergeDessertData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", IsOpen);
    decoder.Decode("2", DessertBoard);
    decoder.Decode("3", IsFinishGuide);
    decoder.Decode("4", TriggerNum);
    decoder.Decode("5", DessertLevel);
    decoder.Decode("6", FinishLevelList);
    decoder.Decode("7", ShovelNum);
    decoder.Decode("8", BeginDate);
    decoder.Decode("9", EndDate);
    decoder.Decode("10", DessertGiftData);
    decoder.Decode("11", Ledger);
    decoder.Decode("12", Window);
    if (Ledger.IsEmpty() && EndDate != 0) {
        // A save of the builds that kept no ledger: its last week began seven days before its end, and had paid the
        // levels that it lists as claimed.
        Window = EndDate - SeasonWindow::WeekLength;
        Ledger.Run(Window);
        for (const int level : FinishLevelList.value_or(std::vector<int>{})) {
            Ledger.Pay(Window, level);
        }
    }
}

}  // namespace Game
