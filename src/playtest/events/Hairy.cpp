// The Thursday hairy orders: the driver opens the week's event, starts its rounds and stages its popups over the
// merge board.

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/UtcTimeUtil.h"
#include "app/views/AlertManager.h"
#include "events/hairy/HairyData.h"
#include "events/hairy/HairyHelper.h"
#include "events/hairy/HairyOrders.h"
#include "events/hairy/HairyViews.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/state/MergeData.h"
#include "playtest/Inspector.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {
namespace {

using namespace Game;

// The player level handed to OnMergeBoard for each popup staged below.
constexpr int kLevel = 60;

// Looked up at each call, so the callbacks stored in the plugin act on the record current when
// they run, not on the one current when they were built.
HairyData& Hairy() {
    return HairyData::Current();
}

/// A player at the event's merge level.
void Qualify() {
    MergeData& merge = MergeData::Current();
    // The level is only ever raised: a player already above HairyOpenLevel keeps their own.
    merge.MergeLevel = std::max(merge.MergeLevel, HairyHelper::HairyOpenLevel);
    DataManager::SaveMergeData();
}

/// The week's event open now at a level, its round running or not, with its special order on the bar.
void StageLevel(int level, bool running) {
    Qualify();
    HairyData& hairy = Hairy();
    // The flag is cleared first so that the opening starts from a closed event, even when an
    // earlier popup left one open. Level and round flag are written after OpenHairy, so the staged
    // values are the ones that get saved.
    hairy.IsOpen = false;
    hairy.OpenHairy();
    hairy.Level = level;
    hairy.IsInHairyRound = running;
    hairy.Save();
    // An order left from an earlier stage is dropped before the event asks for a new one, so the
    // bar does not keep an order made for another level.
    MergeData::Current().DeleteHairyOrder();
    ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_JudgeAddHairyOrder);
}

AlertManager& Popups() {
    return AlertManager::Instance();
}

// Queues a popup without opening anything: `open` runs later, when the driver shows the popup.
// `settle` is passed on as the wait after it, two seconds unless a caller needs longer.
void Add(Exhibits& popups, std::string name, std::function<void()> open, float settle = 2) {
    popups.push_back(OnMergeBoard(std::move(name), std::move(open), kLevel, settle));
}

void AddPopups(Exhibits& popups) {
    Add(popups, "HairyStartView", [] {
        StageLevel(1, false);
        Popups().PopView<HairyStartView>(AlertType::HairyStartView)->SetAutoShowTip();
    });
    Add(popups, "HairyStartView_Level3", [] {
        StageLevel(3, true);
        Popups().PopView(AlertType::HairyStartView);
    });
    // The week is over but for the last seconds, which the view counts down to its end.
    Add(
        popups, "HairyStartView_Ended",
        [] {
            StageLevel(2, false);
            // The end lies one second ahead while the popup settles for three, so the countdown
            // runs out before the settling is over. It has to follow StageLevel, which opens the
            // event anew.
            Hairy().EndDate = UtcTimeUtil::Now() + 1;
            Hairy().Save();
            Popups().PopView(AlertType::HairyStartView);
        },
        3);
    Add(
        popups, "HairyGiftView",
        [] {
            StageLevel(2, true);
            // The reward is looked up for the same level that was staged, so the two numbers must
            // be changed together.
            Popups().PopView<HairyGiftView>(AlertType::HairyGiftView)->Init(HairyHelper::GetHairyReward(2));
        },
        3);
    Add(
        popups, "HairyGiftView_Level4",
        [] {
            StageLevel(4, true);
            Popups().PopView<HairyGiftView>(AlertType::HairyGiftView)->Init(HairyHelper::GetHairyReward(4));
        },
        3);
    Add(popups, "HairyFinishView", [] {
        StageLevel(4, false);
        // The event is opened at level 4 and then closed through its own CloseHairy, so the finish
        // view comes up over a record that has been through a real closing.
        Hairy().CloseHairy();
        Popups().PopView(AlertType::HairyFinishView);
    });
    for (const int chessId : {HairyHelper::CHESS_PIECE_LEVEL_1, HairyHelper::CHESS_PIECE_LEVEL_4}) {
        // The piece is captured by value because the callback runs long after this loop has ended.
        Add(popups, chessId == HairyHelper::CHESS_PIECE_LEVEL_1 ? "HairyChessInfoView" : "HairyChessInfoView_Kitten",
            [chessId] {
                StageLevel(1, true);
                Popups().PopView<HairyChessInfoView>(AlertType::HairyChessInfoView)->Init(chessId);
            });
    }
}

}  // namespace

EventPlugin HairyPlugin() {
    EventPlugin plugin{.Name = "hairy"};
    // Each counter receives the number given by the driver; those that need none ignore it. `open`
    // clamps before narrowing to int, so 0 opens level 1, and 9 or a number too big for an int
    // opens level 4.
    plugin.Counters = {
        // The player reaches the event's merge level.
        {"qualify", [](int64_t) { Qualify(); }},
        // Opens the week's event now at a level, 1 to 4, with its round not started.
        {"open", [](int64_t level) { StageLevel(static_cast<int>(std::clamp<int64_t>(level, 1, 4)), false); }},
        // Lets the week's time run out.
        {"expire",
         [](int64_t) {
             // Only the end date moves, to a second ago. IsOpen stays as it was, so the closing
             // itself is left to the event's own code.
             Hairy().EndDate = UtcTimeUtil::Now() - 1;
             Hairy().Save();
         }},
    };
    AddPopups(plugin.Popups);
    plugin.MainViews = {"HairyStartView"};
    plugin.Holdings = [](const std::function<void(std::string, std::string)>& add) {
        const HairyData& hairy = Hairy();
        add("hairy open", std::to_string(hairy.IsOpen));
        std::string paid;
        // Gathers the levels the ledger holds as paid for the current window, with a comma before
        // each but the first: levels 1 and 3 give "1,3 in" and the window, no level gives "none
        // in" and the window.
        for (int level = 1; level <= HairyHelper::MAX_LEVEL; ++level) {
            if (hairy.Ledger.HasPaid(hairy.Window, level)) {
                paid += (paid.empty() ? "" : ",") + std::to_string(level);
            }
        }
        add("hairy paid", fmt::format("{} in {}", paid.empty() ? "none" : paid, hairy.Window));
        add("hairy level", std::to_string(hairy.Level));
        add("hairy joins", std::to_string(hairy.JoinNum));
        const MergeData& merge = MergeData::Current();
        add("hairy orders", std::to_string(merge.IsHaveHairyOrder()));
        // Both maps hold items by pointer, so their ids are read through the value. The third list
        // holds bare ids and is counted with the predicate directly. Two, none and one read as
        // "2+0+1".
        const auto hairyItems = [](const MergeData::ItemMap& items) {
            return std::ranges::count_if(items,
                                         [](const auto& item) { return HairyHelper::IsHairyChessId(item.second->Id); });
        };
        add("hairy items",
            fmt::format("{}+{}+{}", hairyItems(merge.ChessMap), hairyItems(merge.StoreChessDic),
                        std::ranges::count_if(merge.TopRewardsListSpecialChess, HairyHelper::IsHairyChessId)));
    };
    // Between a delivery and the rewards' presentation, and while the start view shows.
    plugin.Step = [] {
        // The gift is looked for first, so it names the step when both views are up. An empty
        // string means that neither is up, or that the popups have no root yet.
        const Ref<GameObject>& popups = AlertManager::Instance().AlertTransform();
        if (!popups) {
            return std::string();
        }
        if (!popups->GetAllInChildren<HairyGiftView>().empty()) {
            return std::string("hairy gift");
        }
        return popups->GetAllInChildren<HairyStartView>().empty() ? std::string() : std::string("hairy start");
    };
    // The special order's start button, or its portrait.
    plugin.Poke = [](Driver& driver) {
        // Taps once at most: the first part with a reachable point wins, and on each card the
        // start button is tried before the portrait. With no card or no reachable part, nothing is
        // tapped.
        for (const Ref<GameObject>& card : Inspector::Matching("OrderItem_Hairy")) {
            for (const char* part : {"StartBtn", "Roleroot/Role"}) {
                const Ref<GameObject> button = card->Child(part);
                if (const std::optional<Vec2> point = button ? Inspector::TapPoint(*button) : std::nullopt) {
                    driver.Tap(*point);
                    return;
                }
            }
        }
    };
    // `seen` keeps the join count and the levels served at the previous call, starting from zeros.
    // It is a shared pointer, so copies of this callback go on from the same figures. The first
    // call therefore counts a past join as a run, even when the event is closed by then.
    plugin.TakeDay = [seen = std::make_shared<std::pair<int, int>>()] {
        const HairyData& hairy = Hairy();
        const int served = std::max(hairy.Level - 1, 0);
        EventPlugin::Day day{.Ran = hairy.IsOpen || hairy.JoinNum > seen->first};
        day.Figures["level"] = hairy.Level;
        // A new join starts the levels over, so all of its served levels belong to this day;
        // otherwise only the increase does. With {3, 1} seen, join 3 at level 4 gives 3 - 1 = 2,
        // while join 4 at level 2 gives 1.
        day.Figures["served"] = hairy.JoinNum > seen->first ? served : served - seen->second;
        *seen = {hairy.JoinNum, served};
        if (hairy.IsOpen) {
            day.Running = DatedRound(hairy.BeginDate, hairy.EndDate);
            // The round's progress is its whole count of served levels, unlike the day's figure
            // above.
            day.Running->Progress = served;
        }
        return day;
    };
    plugin.RecordSize = [] {
        ZDEncoder record;
        Hairy().EncodeWithCoder(record);
        return record.Text().size();
    };
    return plugin;
}

}  // namespace Playtest
