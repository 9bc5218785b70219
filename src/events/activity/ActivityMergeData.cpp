/*
 * Runs the weekly merge event, which has a sailing and a mushroom theme with a record each.
 * Opening clears the record, enters the week in its ledger, sets the times, picks the tables and
 * lays out the board; closing ends the event but keeps the board, so that what it owes can be paid
 * later. The world's clock names the week in Window, which limits events and payments, while
 * BeginTime and EndTime come from TimeUtil. The last two methods save and restore all this, and
 * give older saves a ledger.
 */
#include "events/activity/ActivityMergeData.h"

#include "app/config/ConfigManager.h"
#include "app/config/GlobalConfig.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/SeasonWindow.h"
#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "app/time/WorldClock.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/time/ZDDate.h"
#include "home/guides/GuideData.h"
#include "home/guides/GuideID.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeHelper.h"
#include "services/analytics/TAManager.h"

namespace Game {

ActivityMergeData& ActivityMergeData::Sailing() {
    return MergeData::Current().Get<SailingMergeData>();
}

ActivityMergeData& ActivityMergeData::Mushroom() {
    return MergeData::Current().Get<MushroomData>();
}

// Sailing is asked first, and the result is null when neither theme is open.
ActivityMergeData* ActivityMergeData::Open() {
    if (Sailing().IsOpen) {
        return &Sailing();
    }
    return Mushroom().IsOpen ? &Mushroom() : nullptr;
}

// Maps a gallery chain to the record of its theme, open or not. Other chains give null, which
// callers must handle.
ActivityMergeData* ActivityMergeData::OfChessType(int chessType) {
    switch (chessType) {
        case 10001:
        case 10002: return &Sailing();
        case 20001:
        case 20002: return &Mushroom();
        default: return nullptr;
    }
}

// With no event open this still names a table, ActivityChess_2, so the result does not show that
// an event runs.
ConfigID ActivityMergeData::GetCurMergeActivityChessConfId() {
    if (Sailing().IsOpen) {
        return Sailing().ActivityChessConfId;
    }
    return Mushroom().IsOpen ? Mushroom().ActivityChessConfId : ConfigID::ActivityChess_2;
}

std::string ActivityMergeData::GetCurMergeActivityChessLockName() {
    return Mushroom().IsOpen && !Sailing().IsOpen ? "Merge/UIMerge/UIChess_Lock_Mushroom"
                                                  : "Merge/UIMerge/UIChess_Lock";
}

namespace {

/// The zone that names the weeks: the one the user record keeps, so that a flight across zones renames no week.
int NamingZone() {
    // Before the user record is loaded, or if its zone is not valid, the local zone stands in.
    const int saved = DataManager::IsLoaded() ? DataManager::CurrentUser().LocalZone : UtcTimeUtil::LocalZone();
    return UtcTimeUtil::IsZone(saved) ? saved : UtcTimeUtil::LocalZone();
}

}  // namespace

int64_t ActivityMergeData::PresentWindow() {
    return UtcTimeUtil::WeekZeroAt(WorldClock::Now(), DayOfWeek::Monday, NamingZone());
}

// True means that the reward was not yet paid and is now marked. It is booked on the event's own
// Window and not on the present week, so a claim made after the week has turned still counts for
// the week of the event.
bool ActivityMergeData::PayOnce(int reward) {
    return Ledger.Pay(Window, reward);
}

bool ActivityMergeData::IsAbleToOpen() const {
    // A week of the world's clock has one event, of either theme, whatever the device's clock says.
    const int64_t week = PresentWindow();
    // Both ledgers are asked, so a week used by one theme is closed to the other. Opening also
    // needs the theme's turn and the town level.
    return CouldOpenCurActivityType() && !Sailing().Ledger.HasRun(week) && !Mushroom().Ledger.HasRun(week) &&
           MergeData::Current().MergeLevel >=
               ConfigManager::GetGlobalConfigInt(GlobalConfig::MergeSailingAndMushroomOpenTownLv) &&
           !IsOpen;
}

// Gives the local midnight that ends the week's Sunday. Sunday is day 0: Monday gives 6 + 1 = 7
// days, Saturday 1 + 1 = 2 and Sunday 0 + 1 = 1, and each lands on the next Monday.
int64_t ActivityMergeData::WeekEnd(int64_t now) {
    const DateTime local = ZDDate::DateLocalFromTimestamp(static_cast<double>(now));
    const int day = static_cast<int>(local.GetDayOfWeek());
    constexpr int kDaysOfWeek = 7;
    constexpr int kLastHour = 23;
    int days = (kDaysOfWeek - day) % kDaysOfWeek + 1;
    // An event opened in the last hour of Sunday would end within the hour, so it gets the
    // following week too: 1 + 7 = 8 days.
    if (day == 0 && local.Hour == kLastHour) {
        days += kDaysOfWeek;
    }
    // Date() drops the time of day, so the days are counted from midnight.
    return ZDDate::TimestampFromLocal(local.Date().AddDays(days));
}

// The order matters. The reset lowers IsInitMap, without which the layout would be skipped; Window
// must be set before the ledger notes it, and BeginTime before the end is worked out from it; both
// table numbers must be known before the board is filled.
void ActivityMergeData::OpenActivity() {
    ResetActivityMergeData();
    IsOpen = true;
    ++RoundId;
    Window = PresentWindow();
    Ledger.Run(Window);
    BeginTime = TimeUtil::Now();
    EndTime = WeekEnd(BeginTime);
    IsPopStartView = false;
    IsGetRewards = false;
    InitActivityChessConfId();
    InitInitMapConfId();
    InitializateChessMap();
    InitRewardChessList();
    // A new object, so nothing of the last event's pack carries over.
    MergeMiniPackData_ = std::make_unique<MergeMiniPackData>();
    OpenMergeMiniPack();
}

// Clears what belongs to one event. RoundId, Ledger and Window stay: a cleared ledger would let
// the same week run and pay again.
void ActivityMergeData::ResetActivityMergeData() {
    ActivityChessMap.clear();
    RewardsChessList.clear();
    ChessInfoDic.clear();
    CliamGalleryRewardChessList.clear();
    IsInitMap = false;
    HideGallery = false;
    IsGetFinalGalleryRewards = false;
    GetMainChessId = 1;
}

bool ActivityMergeData::TakeOwnEndBack() {
    // An end before the week's begin is one that an earlier version moved to the week of a clock set back.
    const int64_t end = SeasonWindow::OwnEnd(BeginTime, EndTime, WeekEnd(BeginTime));
    // Returns true only when the end was changed. A closed record keeps the end it has.
    if (!IsOpen || end == EndTime) {
        return false;
    }
    Log::Info("ActivityMergeData week from {0}: its end {1} is its own {2} again", BeginTime, EndTime, end);
    EndTime = end;
    return true;
}

int64_t ActivityMergeData::GetShownLeft() const {
    return SeasonWindow::Left(EndTime, WeekEnd(BeginTime) - BeginTime, TimeUtil::Now());
}

bool ActivityMergeData::IsAbleToClose() const {
    // An event of a later week than the world's was opened by a clock ahead of it, and ends once the clock is known.
    return IsOpen && (TimeUtil::Now() >= EndTime || Window > PresentWindow());
}

// Unlike IsAbleToClose, this is true for a record that is not open, and it looks at the end time
// alone.
bool ActivityMergeData::IsExpired() const {
    return !IsOpen || TimeUtil::Now() >= EndTime;
}

// The part of closing that both themes share. The board, the gallery and IsGetRewards are left
// untouched, because CliamRemainRewards works out the unpaid rewards from them.
void ActivityMergeData::CloseSteps() {
    if (MergeMiniPackData_) {
        MergeMiniPackData_->CloseMergeMiniPack();
    }
    IsPopStartView = false;
    IsOpen = false;
    IsFinishGuide = false;
    GuideData& guides = DataManager::CurrentUser().GetGuideData();
    // The finished marks of both guides go, whichever theme is closing.
    guides.RemoveFinishMergeGuide(GuideID::MergeSailing);
    guides.RemoveFinishMergeGuide(GuideID::MergeMushroom);
    // The score is read from the board, so this must come before anything clears it.
    TAManager::MergeMiniEnd(RoundId, GetBoardSlotPageAllChessLevel(), GetTAType());
    // The parity of this number decides whose turn is next, so raising it passes the turn to the
    // other theme. The save follows, to store the closed state and the new number together.
    MergeData::Current().AddActivityMergeJoinNum();
    DataManager::SaveMergeData();
}

void ActivityMergeData::CloseActivity() {
    CloseSteps();
}

void ActivityMergeData::SetHideGallery(bool isHideGallery) {
    // A closed record keeps its choice, since a hidden gallery owes nothing when the rest is paid.
    if (IsOpen) {
        HideGallery = isHideGallery;
    }
}

// The themes take turns by the number of events joined: even numbers are sailing's, odd ones
// mushroom's. While mushroom is not available, sailing has every turn.
bool SailingMergeData::CouldOpenCurActivityType() const {
    return !Mushroom().IsOpen &&
           (!MergeHelper::IsOpenMergeMushroom() || MergeData::Current().ActivityMergeJoinNum % 2 == 0);
}

// The events go out after CloseSteps, so listeners find the record closed and the turn already
// passed on. Mushroom is told too, as it may be next.
void SailingMergeData::CloseActivity() {
    CloseSteps();
    ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_JudgeShowSailing);
    if (MergeHelper::IsOpenMergeMushroom()) {
        ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_JudgeShowMushroom);
    }
}

bool MushroomData::CouldOpenCurActivityType() const {
    return !Sailing().IsOpen && MergeHelper::IsOpenMergeMushroom() &&
           MergeData::Current().ActivityMergeJoinNum % 2 == 1;
}

void MushroomData::CloseActivity() {
    CloseSteps();
    ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_JudgeShowMushroom);
    if (MergeHelper::IsOpenMergeMushroom()) {
        ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_JudgeShowSailing);
    }
}

// Ends the event without CloseSteps: the joined number is not raised, so the turn does not pass,
// and the board and gallery are emptied at once instead of being kept for a later payment.
void MushroomData::CloseMushroomActivity() {
    IsPopStartView = false;
    IsOpen = false;
    IsFinishGuide = false;
    ResetActivityMergeData();
    ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_JudgeShowMushroom);
    ZDEventCenter::Instance().PostEvent(kActivityMergeCheckSplashOrder);
}

// ---- The mini pack

void ActivityMergeData::OpenMergeMiniPack() {
    // A record restored from a save may have no pack, so one is made here when needed. The methods
    // below treat a missing pack as nothing to claim, buy or close.
    if (!MergeMiniPackData_) {
        MergeMiniPackData_ = std::make_unique<MergeMiniPackData>();
    }
    MergeMiniPackData_->OpenMergeMiniPack();
}

void ActivityMergeData::CloseMergeMiniPack() {
    if (MergeMiniPackData_) {
        MergeMiniPackData_->CloseMergeMiniPack();
    }
}

bool ActivityMergeData::IsMergeMiniPackClaimReward(int level) const {
    return MergeMiniPackData_ && MergeMiniPackData_->IsClaimReward(level);
}

void ActivityMergeData::ClaimMergeMiniPackReward(int level) {
    if (MergeMiniPackData_) {
        MergeMiniPackData_->ClaimReward(level, true);
    }
}

void ActivityMergeData::MergeMiniPackNextLevel() {
    if (MergeMiniPackData_) {
        MergeMiniPackData_->NextLevel();
    }
}

bool ActivityMergeData::IsMergeMiniPackClaimAllReward() const {
    return MergeMiniPackData_ && MergeMiniPackData_->IsClaimAllReward();
}

int ActivityMergeData::GetMergeMiniPackCurIAPProductID() const {
    return MergeMiniPackData_ ? MergeMiniPackData_->GetCurIAPProductID() : 0;
}

void ActivityMergeData::BuyMergeMiniPackSuccess(int productId) {
    if (MergeMiniPackData_) {
        MergeMiniPackData_->BuySuccess(productId);
    }
}

bool ActivityMergeData::MergeMiniPackHasRewardToClaim() const {
    // The pack is used without a null check of its own, so MergeMiniPackIsOpen must be false when
    // there is no pack.
    return MergeMiniPackIsOpen() && MergeMiniPackData_->HasRewardToClaim();
}

bool ActivityMergeData::MergeMiniPackHasRewardToClaimAndPaid() const {
    return MergeMiniPackHasRewardToClaim() && MergeMiniPackData_->IsPaid;
}

std::vector<int> ActivityMergeData::MergeMiniPackClaimRemainReward() {
    return MergeMiniPackData_ ? MergeMiniPackData_->ClaimRemainReward() : std::vector<int>{};
}

// ---- Saving

void ActivityMergeData::EncodeWithCoder(Zendal3D::ZDEncoder& coder) const {
    // Each key written here is read back in InitWithCoder, so a new field has to be added to both.
    coder.Encode(CoderKeyBeginTime, BeginTime);
    coder.Encode(CoderKeyEndTime, EndTime);
    coder.Encode(CoderKeyIsOpen, IsOpen);
    coder.Encode(CoderKeyIsFinishGuide, IsFinishGuide);
    coder.Encode(CoderKeyIsPopView, IsPopStartView);
    coder.Encode(CoderKeyActivityChessMap, ActivityChessMap);
    coder.Encode(CoderKeyIsInitMap, IsInitMap);
    coder.Encode(CoderKeyRewardsChessList, RewardsChessList);
    coder.Encode(CoderKeyGetMainChessId, GetMainChessId);
    coder.Encode(CoderKeyIsGetRewards, IsGetRewards);
    coder.Encode(CoderKeyActivityChessConfId, ActivityChessConfId);
    coder.Encode(CoderKeyInitMapConfId, InitMapConfId);
    coder.Encode(CoderKeyRoundId, RoundId);
    coder.Encode(CoderKeyChessInfoDic, ChessInfoDic);
    coder.Encode(CoderKeyCliamGalleryRewardChessList, CliamGalleryRewardChessList);
    coder.Encode(CoderKeyIsGetFinalGalleryRewards, IsGetFinalGalleryRewards);
    // Without a pack its key is left out of the save.
    if (MergeMiniPackData_) {
        coder.Encode(CoderKeyMergeMiniPackData, *MergeMiniPackData_);
    }
    coder.Encode(CoderKeyHideGallery, HideGallery);
    coder.Encode(CoderKeyLedger, Ledger);
    coder.Encode(CoderKeyWindow, Window);
}

// The table numbers come before the board, whose items are rebuilt from the table.
void ActivityMergeData::InitWithCoder(const Zendal3D::ZDDecoder& decoder) {
    decoder.Decode(CoderKeyBeginTime, BeginTime);
    decoder.Decode(CoderKeyEndTime, EndTime);
    decoder.Decode(CoderKeyIsOpen, IsOpen);
    decoder.Decode(CoderKeyIsFinishGuide, IsFinishGuide);
    decoder.Decode(CoderKeyIsPopView, IsPopStartView);
    decoder.Decode(CoderKeyActivityChessConfId, ActivityChessConfId);
    decoder.Decode(CoderKeyInitMapConfId, InitMapConfId);
    ActivityChessMap.clear();
    for (const auto& [slot, saved] : decoder.GetDecoderIntDictionary(CoderKeyActivityChessMap)) {
        // The id is read ahead of the rest because the factory needs it, with the table number, to
        // make the right kind of item; the item then restores its own state. If the factory gives
        // none, the cell stays empty.
        const int id = saved.DecodeIntForKey(ActivityChessBaseData::CoderKeyId);
        if (const ActivityChessPtr item = ChessFactory::CreateActivityChessData(id, ActivityChessConfId)) {
            item->InitWithCoder(saved);
            ActivityChessMap[slot] = item;
        }
    }
    decoder.Decode(CoderKeyIsInitMap, IsInitMap);
    decoder.Decode(CoderKeyRewardsChessList, RewardsChessList);
    decoder.Decode(CoderKeyGetMainChessId, GetMainChessId);
    decoder.Decode(CoderKeyIsGetRewards, IsGetRewards);
    decoder.Decode(CoderKeyRoundId, RoundId);
    decoder.Decode(CoderKeyChessInfoDic, ChessInfoDic);
    decoder.Decode(CoderKeyCliamGalleryRewardChessList, CliamGalleryRewardChessList);
    decoder.Decode(CoderKeyIsGetFinalGalleryRewards, IsGetFinalGalleryRewards);
    decoder.Decode(CoderKeyMergeMiniPackData, MergeMiniPackData_);
    decoder.Decode(CoderKeyHideGallery, HideGallery);
    decoder.Decode(CoderKeyLedger, Ledger);
    decoder.Decode(CoderKeyWindow, Window);
    // BeginTime 0 means that no event was ever opened, so there is nothing to enter. Once filled,
    // the ledger is no longer empty, and a later save and load skips this step.
    if (Ledger.IsEmpty() && BeginTime != 0) {
        // A save of the builds that kept no ledger: its last event's week is the one it opened in, and it paid the
        // gallery rewards that it lists, its final one if marked, and what it owed at its end once closed and paid.
        Window = UtcTimeUtil::WeekZeroAt(BeginTime, DayOfWeek::Monday, NamingZone());
        Ledger.Run(Window);
        // A chain's number serves as the ledger's number for its gallery reward, next to
        // FinalGalleryReward and EndReward, so those must differ from the chain numbers.
        for (const int chessType : CliamGalleryRewardChessList) {
            Ledger.Pay(Window, chessType);
        }
        if (IsGetFinalGalleryRewards) {
            Ledger.Pay(Window, FinalGalleryReward);
        }
        if (!IsOpen && IsGetRewards) {
            Ledger.Pay(Window, EndReward);
        }
    }
}

}  // namespace Game
