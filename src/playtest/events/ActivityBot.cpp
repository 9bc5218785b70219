// A bot for the activity board: it plays a week of one theme by real taps and drags, from the start view to the end
// view, and fails when the board leaves it without a move while finds still wait.

#include "playtest/events/ActivityBot.h"

#include <map>

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "app/views/AlertManager.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/EventRewards.h"
#include "engine/core/Random.h"
#include "engine/ui/RectUtility.h"
#include "events/activity/ActivityMergeData.h"
#include "events/activity/ActivityTheme.h"
#include "events/activity/SailingMergeHelper.h"
#include "home/guides/GuideData.h"
#include "merge/state/MergeData.h"
#include "playtest/GuideAnswer.h"
#include "playtest/Progress.h"
#include "playtest/merge/MergePlayer.h"

namespace Playtest {
using namespace Game;

namespace {

constexpr int kMergeLevel = 8;
// Bounds the loop in Play. Reaching it isn't a failure: the loop just stops and the bot goes on to
// End.
constexpr int kMostActions = 6000;

// Play calls Begin once, then Act until something stops the week, then End, then Json. Act takes a
// single action per call and chooses it from the record as it stands, so no plan outlives a change
// of the board. The counters exist for Json and steer nothing.
class ActivityBot {
public:
    ActivityBot(Driver& driver, const ActivityTheme& theme) : _driver(driver), _theme(theme) {}

    std::string ViewName() const { return _theme.IsSailing ? "MergeSailingView" : "MushroomView"; }
    // Asked of the theme on every call instead of being kept, so that the reads in End, after the
    // restart, go through the theme again.
    ActivityMergeData& Record() const { return _theme.Record(); }

    /// From the order bar's item, as its guide points, through the start view into the board and its guide, past its
    /// help. The board's guide is answered as a player answers it, and fails the week where it stays at a step.
    void Begin() {
        Progress::SkipTo(40);
        _driver.UntilScene(SceneType::Room);
        GuideData& guides = DataManager::CurrentUser().GetGuideData();
        for (const GuideID guide : {_theme.EntryGuide, _theme.InAlertGuide}) {
            guides.RemoveFinishMergeGuide(guide);
        }
        // These fields must be set and saved before the board is entered below, where the bot
        // looks for the theme's item. The join number goes with the theme: 0 for Sailing, 1 for
        // Mushroom.
        MergeData::Current().MergeLevel = kMergeLevel;
        MergeData::Current().ActivityMergeJoinNum = _theme.IsSailing ? 0 : 1;
        MergeData::Current().SaveWithUser();
        MergePlayer(_driver).Enter();
        _driver.Wait(2);
        _driver.Tap(_theme.IsSailing ? "TopSailingItem" : "TopMushroomItem");
        _driver.UntilView(_theme.IsSailing ? "MergeSailingStartView" : "MushroomStartView");
        _driver.Wait(1);
        _driver.Tap(_theme.IsSailing ? "MergeSailingStartView/Container/BG/OpenButton"
                                     : "MushroomStartView/Container/OpenButton");
        _driver.UntilView(ViewName());
        AnswerGuidesThrough(_driver);
        _driver.UntilView(_theme.IsSailing ? "HelpMergeSailingView" : "HelpMushroomView");
        _driver.Wait(3);
        _driver.Back();
        _driver.Wait(1);
    }

    /// One action; false when there is none left to take.
    bool Act(int& ordersLeft) {
        // The order of the branches is the bot's strategy: place a waiting find, merge, tap a
        // producer, collect, and deliver a new order when none of these can be done. With a full
        // board, placing and producing are both skipped, so merging and collecting come first.
        if (!Record().RewardsChessList.empty() && EmptyCell() >= 0) {
            _driver.Tap(ViewName() + (_theme.IsSailing ? "/Container/RewardChess/ChessIcon"
                                                       : "/Container/Bottom/RewardChess/ChessIcon"));
            ++_placed;
            return Settle();
        }
        // The first cell of the pair is a free item, and it is the one dragged. The second may be
        // locked, so the two must not be swapped.
        if (const auto pair = MergePair()) {
            _driver.Drag(CellPoint(pair->first), CellPoint(pair->second));
            ++_merges;
            return Settle();
        }
        if (const int cell = Producer(); cell >= 0 && EmptyCell() >= 0) {
            TapTwice(cell);
            return true;
        }
        if (const int cell = Collectable(); cell >= 0) {
            TapTwice(cell);
            ++_collected;
            return true;
        }
        // The count belongs to the caller and drops by one per delivery. At 0, with no other
        // action possible, Act returns false and the week is over.
        if (ordersLeft > 0) {
            DeliverOrder();
            --ordersLeft;
            return true;
        }
        return false;
    }

    /// The main board's delivery of one order: the items it carries for the board, by a power drawn as orders have.
    void DeliverOrder() {
        const int power = Random::Rules().Between(20, 700);
        const auto reward = _theme.IsSailing ? SailingMergeHelper::GetSailingOrderReward(power)
                                             : SailingMergeHelper::GetMushroomOrderReward(power);
        // An order may carry nothing for the board. It still counts as an order and uses up one of
        // those left, so the orders can outnumber the deliveries.
        if (reward) {
            EventRewards::Deliver(reward->first, reward->second, false);
            _finds += reward->second;
        }
        ++_orders;
        _driver.Wait(0.2f);
    }

    /// A stranded board: finds wait, and nothing on the board can move.
    bool IsStranded() const { return !Record().RewardsChessList.empty() && EmptyCell() < 0; }

    // Saves before the restart, so that the week's play is written first, then moves the clock
    // past the event's end and enters the merge board again to meet the closing views.
    void End() {
        _driver.Back();
        _driver.Wait(1);
        MergeData::Current().SaveWithUser();
        _driver.Restart();
        _driver.UntilScene(SceneType::Room);
        // Aims 60 past the end rather than at it: with 1000 left to run, the clock is moved by
        // 1060.
        _driver.MoveDeviceClock(static_cast<double>(Record().EndTime - TimeUtil::Now() + 60));
        MergePlayer(_driver).Enter();
        const std::string ended = _theme.IsSailing ? "MergeSailingEndView" : "MushroomRemainRewardsView";
        // The condition also does the work: a pass that finds no end view closes one thing and
        // returns false, so that the next pass looks at the screen afresh.
        _driver.Until(
            "the event's end",
            [&] {
                if (const Ref<GameObject> view = Driver::Find(ended)) {
                    return true;
                }
                for (const std::string& button :
                     {ViewName() + (_theme.IsSailing ? "/Container/Title/Close" : "/Container/BG/CloseBtn"),
                      std::string("MergeSailingRemainView/Container/ConfirmBtn")}) {
                    if (Driver::Find(button)) {
                        _driver.Tap(button);
                        _driver.Wait(1);
                        return false;
                    }
                }
                // Looked for after the two buttons, so this view counts as the end once neither of
                // them is found.
                if (Driver::Find("MushroomEndView")) {
                    return true;
                }
                _driver.Back();
                _driver.Wait(1);
                return false;
            },
            120);
        _driver.Wait(2);
        _driver.Back();
        _driver.Wait(2);
        // Both must hold: the event closed and its rewards marked as taken. A throw here also
        // keeps Play from printing its line of JSON.
        if (Record().IsOpen || !Record().IsGetRewards) {
            throw std::runtime_error("the ended event is still open or unpaid");
        }
    }

    std::string Json() const {
        const ActivityMergeData& record = Record();
        int hidden = 0;
        int locked = 0;
        for (const auto& [cell, item] : record.ActivityChessMap) {
            hidden += item->Status == ChessItemStatus::Hide;
            locked += item->Status == ChessItemStatus::Lock;
        }
        // Doubled braces print as single ones. The arguments fill the placeholders by position, so
        // a new figure needs its place in both lists.
        return fmt::format(
            R"({{"theme":"{}","orders":{},"finds":{},"placed":{},"merges":{},"collected":{},"chain":{},"hidden":{},"locked":{},"gallery_made":{},"joins":{}}})",
            _theme.IsSailing ? "Sailing" : "Mushroom", _orders, _finds, _placed, _merges, _collected,
            record.Table().GetChessLevel(record.GetMainChessId), hidden, locked,
            record.GetCurCreateChessNum() + record.GetCurFinishChessNum(), MergeData::Current().ActivityMergeJoinNum);
    }

private:
    // Always true, so that Act can return it directly as "an action was taken".
    bool Settle() {
        _driver.Wait(0.7f);
        // A merge that gives up pending items asks first; the bot always merges.
        if (Driver::Find("MergeTipView/Container/MergeBtn")) {
            _driver.Tap("MergeTipView/Container/MergeBtn");
            _driver.Wait(0.7f);
        }
        return true;
    }

    void TapTwice(int cell) {
        _driver.Tap(CellPoint(cell));
        _driver.Wait(0.3f);
        _driver.Tap(CellPoint(cell));
        _driver.Wait(0.8f);
    }

    // The theme's board view must be on screen, since the slot is found by its path and used at
    // once. Cell 5 of Sailing is "MergeSailingView/Container/BoardRoot/BoardSlotPage/BoardSlot
    // (5)".
    Vec2 CellPoint(int cell) const {
        const Ref<GameObject> node =
            Driver::Find(fmt::format("{}/Container/BoardRoot/BoardSlotPage/BoardSlot ({})", ViewName(), cell));
        return RectUtility::ScreenBounds(*node).Center();
    }

    // The lowest empty cell, or -1 for a full board. Cell 0 is valid, so callers test for >= 0.
    int EmptyCell() const {
        for (int cell = 0; cell < SailingMergeHelper::kSlotCount; ++cell) {
            if (Record().IsEmptySlotId(cell)) {
                return cell;
            }
        }
        return -1;
    }

    /// A free item onto its twin, free or locked; the lowest level first, so that the board opens up.
    std::optional<std::pair<int, int>> MergePair() const {
        // Cells grouped by item id, since twins share an id. Whatever is neither normal nor hidden
        // goes into the locked group.
        std::map<int, std::vector<int>> free;
        std::map<int, std::vector<int>> locked;
        for (const auto& [cell, item] : Record().ActivityChessMap) {
            // Null for an item of another kind, hence the check of the pointer before the special
            // finds are ruled out.
            const auto* collect = dynamic_cast<const ActivityCollectItemData*>(item.get());
            if (item->IsMaxLevel() || (collect && collect->IsSpecialCollect()) ||
                item->Status == ChessItemStatus::Hide) {
                continue;
            }
            (item->IsNormal() ? free : locked)[item->Id].push_back(cell);
        }
        std::optional<std::pair<int, int>> best;
        int bestLevel = 1000;
        for (const auto& [id, cells] : free) {
            const int level = Record().GetActivityChessData(cells.front())->Level;
            // On equal levels the earlier group stays, which is the lower id, as the map is
            // sorted. If id 12 at level 2 has two free cells and id 30 at level 1 has one free and
            // one locked, 30 replaces 12.
            if (level >= bestLevel) {
                continue;
            }
            // Two free twins are preferred to a free and a locked one of the same id. A lone free
            // item leaves the best pair as it was.
            if (cells.size() >= 2) {
                best = std::pair(cells[0], cells[1]);
                bestLevel = level;
            } else if (locked.contains(id)) {
                best = std::pair(cells[0], locked.at(id).front());
                bestLevel = level;
            }
        }
        return best;
    }

    int Producer() const {
        for (const auto& [cell, item] : Record().ActivityChessMap) {
            if (item->IsNormal() && item->HaveProductChess()) {
                return cell;
            }
        }
        return -1;
    }

    /// A coin, brick or spark with no twin to merge with, or a special find.
    int Collectable() const {
        // Doesn't look for twins itself: Act gets here after MergePair has found nothing, so
        // calling it earlier would collect items that could still merge.
        for (const auto& [cell, item] : Record().ActivityChessMap) {
            if (item->IsNormal() && dynamic_cast<const ActivityCollectItemData*>(item.get())) {
                return cell;
            }
        }
        return -1;
    }

    Driver& _driver;
    const ActivityTheme& _theme;
    int _orders = 0;
    // Adds up the amounts delivered, whereas the counter below it goes up by one per tap on the
    // waiting find.
    int _finds = 0;
    int _placed = 0;
    int _merges = 0;
    int _collected = 0;
};

}  // namespace

void ActivityRun::Play(const Options& options) const {
    Driver driver(options);
    // Any theme number other than 2 plays Sailing. The driver is declared first because the bot
    // keeps a reference to it.
    ActivityBot bot(driver, Theme == 2 ? ActivityTheme::Mushroom() : ActivityTheme::Sailing());
    bot.Begin();
    // A copy, because Act counts it down and Play is const.
    int ordersLeft = Orders;
    for (int action = 0; action < kMostActions; ++action) {
        if (!bot.Act(ordersLeft)) {
            break;
        }
        if (bot.IsStranded()) {
            throw std::runtime_error("stranded: finds wait and the board has no free cell nor move: " + bot.Json());
        }
        const ActivityMergeData& record = bot.Record();
        // The main chain has reached its top level, so the week ends early, even with orders left.
        if (record.Table().GetChessLevel(record.GetMainChessId) >=
            record.Table().GetMaxLevel(record.GetMainChessType())) {
            break;
        }
    }
    bot.End();
    fmt::print("{}\n", bot.Json());
}

}  // namespace Playtest
