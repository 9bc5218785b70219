// The weekly activity boards: the driver opens either theme, ends it, fills its queue, and shows every popup in both
// looks.

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "app/views/AlertManager.h"
#include "events/activity/ActivityMergeData.h"
#include "events/activity/ActivityTheme.h"
#include "events/activity/views/ActivityMainView.h"
#include "events/activity/views/ActivityViews.h"
#include "events/activity/views/MergeTipView.h"
#include "framework/coding/ZDEncoder.h"
#include "home/guides/GuideData.h"
#include "merge/state/MergeData.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {

using namespace Game;

namespace {

constexpr int kOpenMergeLevel = 8;

ActivityMergeData& Sailing() {
    return ActivityMergeData::Sailing();
}

ActivityMergeData& Mushroom() {
    return ActivityMergeData::Mushroom();
}

/// Closes whatever runs, paid, and opens the theme's event now, past its guide and help when `seen`.
void OpenTheme(const ActivityTheme& theme, bool seen) {
    MergeData& merge = MergeData::Current();
    merge.MergeLevel = std::max(merge.MergeLevel, kOpenMergeLevel);
    for (ActivityMergeData* record : {&Sailing(), &Mushroom()}) {
        if (record->IsOpen) {
            record->IsOpen = false;
            record->IsGetRewards = true;
        }
    }
    if ((merge.ActivityMergeJoinNum % 2 == 0) != theme.IsSailing) {
        ++merge.ActivityMergeJoinNum;
    }
    ActivityMergeData& record = theme.Record();
    record.OpenActivity();
    record.IsPopStartView = true;
    if (seen) {
        record.FinishGuide();
        GuideData& guides = DataManager::CurrentUser().GetGuideData();
        for (const GuideID guide : {theme.EntryGuide, theme.InAlertGuide}) {
            if (!guides.IsFinishMergeFuncGuide(guide)) {
                guides.FinishMergeFuncGuide(guide);
            }
        }
    }
    merge.SaveWithUser();
}

/// `event activity open 1` opens Sailing, 2 Mushroom, 0 closes both as paid.
void Open(int64_t theme) {
    if (theme == 1 || theme == 2) {
        OpenTheme(theme == 1 ? ActivityTheme::Sailing() : ActivityTheme::Mushroom(), true);
        return;
    }
    for (ActivityMergeData* record : {&Sailing(), &Mushroom()}) {
        record->IsOpen = false;
        record->IsGetRewards = true;
    }
    DataManager::SaveMergeData();
}

/// `event activity seen 1`: the boards' guides are behind the player, as for one who has played a board before.
void Seen(int64_t) {
    GuideData& guides = DataManager::CurrentUser().GetGuideData();
    for (const GuideID guide :
         {GuideID::MergeSailing, GuideID::MergeSailingInAlert, GuideID::MergeMushroom, GuideID::MergeMushroomInAlert}) {
        if (!guides.IsFinishMergeFuncGuide(guide)) {
            guides.FinishMergeFuncGuide(guide);
        }
    }
    DataManager::SaveUserData();
}

/// `event activity unseen 1`: the boards' guides wait, as for a player new to them.
void Unseen(int64_t) {
    GuideData& guides = DataManager::CurrentUser().GetGuideData();
    for (const GuideID guide :
         {GuideID::MergeSailing, GuideID::MergeSailingInAlert, GuideID::MergeMushroom, GuideID::MergeMushroomInAlert}) {
        guides.RemoveFinishMergeGuide(guide);
    }
    DataManager::SaveUserData();
}

/// `event activity fresh 1`: as `open`, for a player who has not seen the board's guide.
void Fresh(int64_t theme) {
    OpenTheme(theme == 2 ? ActivityTheme::Mushroom() : ActivityTheme::Sailing(), false);
}

ActivityMergeData* Running() {
    return ActivityMergeData::Open();
}

/// `event activity joins 1`: so many events have been played, which picks the next theme.
void Joins(int64_t count) {
    MergeData::Current().ActivityMergeJoinNum = static_cast<int>(count);
    DataManager::SaveMergeData();
}

/// `event activity queue 5`: so many of the first item wait for the open board.
void Queue(int64_t count) {
    if (ActivityMergeData* record = Running()) {
        record->RewardsChessList.insert(record->RewardsChessList.end(), count, record->GetMainChessType() * 100 + 1);
        DataManager::SaveMergeData();
    }
}

/// `event activity left 60`: the open event ends in so many seconds.
void Left(int64_t seconds) {
    if (ActivityMergeData* record = Running()) {
        record->EndTime = TimeUtil::Now() + seconds;
        DataManager::SaveMergeData();
    }
}

/// `event activity chain 6`: the main chain has reached that level, as its gallery and strip show it.
void Chain(int64_t level) {
    if (ActivityMergeData* record = Running()) {
        const int type = record->GetMainChessType();
        record->GetMainChessId = type * 100 + static_cast<int>(level);
        for (int each = 1; each <= level; ++each) {
            record->SaveChessInfo(type * 100 + each, each + 1 < level ? ChessStatus::Finish : ChessStatus::Created);
        }
        DataManager::SaveMergeData();
    }
}

void AddPopups(Exhibits& popups) {
    for (const ActivityTheme* theme : {&ActivityTheme::Sailing(), &ActivityTheme::Mushroom()}) {
        const std::string look = theme->IsSailing ? "_Sailing" : "_Mushroom";
        const auto add = [&popups, theme](std::string name, bool open, const std::function<void()>& show) {
            popups.push_back({.Name = std::move(name),
                              .Open =
                                  [theme, open, show](Driver&) {
                                      if (open) {
                                          OpenTheme(*theme, true);
                                      }
                                      show();
                                  },
                              .SettleSeconds = 3});
        };
        const auto pop = [](AlertType type) { return [type] { AlertManager::Instance().PopView(type); }; };
        add(std::string(EnumName(theme->MainView)), true, pop(theme->MainView));
        add(std::string(EnumName(theme->MainView)) + "_Played", true, [theme] {
            ActivityMergeData& record = theme->Record();
            Queue(4);
            Chain(6);
            for (int cell = 12; cell < 24; ++cell) {
                if (const ActivityChessPtr item = record.GetActivityChessData(cell)) {
                    item->Status = ChessItemStatus::Lock;
                }
            }
            AlertManager::Instance().PopView(theme->MainView);
        });
        add(std::string(EnumName(theme->StartView)), false, [theme] {
            Open(0);
            MergeData::Current().MergeLevel = std::max(MergeData::Current().MergeLevel, kOpenMergeLevel);
            AlertManager::Instance().PopView(theme->StartView);
        });
        add(std::string(EnumName(theme->HelpView)), true, pop(theme->HelpView));
        add(std::string(EnumName(theme->GalleryView)), true, [theme] {
            Chain(7);
            AlertManager::Instance().PopView(theme->GalleryView);
        });
        add(std::string(EnumName(theme->PackView)), true, pop(theme->PackView));
        add("MergeTipView" + look, true, pop(AlertType::MergeTipView));
        add("MergeSailingRemainView" + look, true, pop(AlertType::MergeSailingRemainView));
        const AlertType rewards =
            theme->IsSailing ? AlertType::MergeSailingEndView : AlertType::MushroomRemainRewardsView;
        add(std::string(EnumName(rewards)), true, [rewards] {
            OrderedMap<int, int> paid;
            for (const auto& [id, count] :
                 {std::pair(1, 120), std::pair(1002, 14), std::pair(203, 1), std::pair(100601, 1)}) {
                paid[id] = count;
            }
            AlertManager::Instance().PopView<ActivityRewardsView>(rewards)->InitRewards(paid);
        });
        if (theme->IsSailing) {
            add("MergeSailingEndView_Empty", true, [] {
                AlertManager::Instance().PopView<ActivityRewardsView>(AlertType::MergeSailingEndView)->InitRewards({});
            });
        } else {
            add("MushroomEndView", true, pop(AlertType::MushroomEndView));
        }
    }
}

/// What a kill must not change: each theme's state, its board, its queue, its gallery and its pack.
void AddHoldings(const std::function<void(std::string, std::string)>& add) {
    add("activity joins", std::to_string(MergeData::Current().ActivityMergeJoinNum));
    for (const auto& [name, record] : {std::pair("sailing", &Sailing()), std::pair("mushroom", &Mushroom())}) {
        add(fmt::format("{} open, paid, round", name),
            fmt::format("{} {} {}", record->IsOpen, record->IsGetRewards, record->RoundId));
        std::string board;
        for (const auto& [cell, item] : record->ActivityChessMap) {
            board += fmt::format("{}:{}/{}/{} ", cell, item->Id, ToInt(item->Status), item->ProductChess.size());
        }
        add(fmt::format("{} board", name), board);
        add(fmt::format("{} queue", name), Strings::Join(record->RewardsChessList, ","));
        add(fmt::format("{} chain", name), std::to_string(record->GetMainChessId));
        add(fmt::format("{} gallery", name),
            fmt::format("{} made, {} claimed, final {}", record->GetCurCreateChessNum(), record->GetCurFinishChessNum(),
                        record->IsGetFinalGalleryRewards));
        if (const auto& pack = record->MergeMiniPackData_) {
            add(fmt::format("{} pack", name),
                fmt::format("level {} claimed {} paid {}", pack->CurLevel,
                            Strings::Join(pack->ClaimRewardLevelList, ","), pack->IsPaid));
        }
    }
}

}  // namespace

EventPlugin ActivityPlugin() {
    EventPlugin plugin{.Name = "activity"};
    plugin.Counters["open"] = &Open;
    plugin.Counters["fresh"] = &Fresh;
    plugin.Counters["seen"] = &Seen;
    plugin.Counters["joins"] = &Joins;
    plugin.Counters["unseen"] = &Unseen;
    plugin.Counters["queue"] = &Queue;
    plugin.Counters["left"] = &Left;
    plugin.Counters["chain"] = &Chain;
    AddPopups(plugin.Popups);
    plugin.MainViews = {"MergeSailingView", "MushroomView"};
    plugin.Holdings = &AddHoldings;
    plugin.Poke = [](Driver&) {
        if (const ActivityMergeData* record = Running(); record && !AlertManager::Instance().IsHavePopView()) {
            AlertManager::Instance().PopView(ActivityTheme::Of(*record).MainView);
        }
    };
    plugin.TakeDay = [] {
        static int lastRound = -1;
        const ActivityMergeData* record = Running();
        const int round = Sailing().RoundId + Mushroom().RoundId;
        const bool ran = record != nullptr || round != std::exchange(lastRound, round);
        return EventPlugin::Day{.Ran = ran};
    };
    plugin.RecordSize = [] {
        ZDEncoder coder;
        Sailing().EncodeWithCoder(coder);
        Mushroom().EncodeWithCoder(coder);
        return coder.Text().size();
    };
    // Flows written before the boards came meet neither their guides nor their start.
    plugin.Settle = [] { Seen(1); };
    // A player put past the board's opening level has met its guides.
    plugin.SettlesOnSkip = true;
    return plugin;
}

}  // namespace Playtest
