/*
 * Sets up a game for merge tests and gives them short names for acting on the board and looking at
 * it. Put writes items straight into the merge data, while Use, Drag and Press act through the
 * controls and then let the game settle. Enter lays out items and opens the merge screen, which
 * comes before taps on its cells.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/MergeEnergyData.h"
#include "merge/state/MergeData.h"
#include "playtest/Progress.h"
#include "playtest/events/EventPlugins.h"
#include "playtest/merge/MergePlayer.h"

namespace Game {

/// The whole game, with a player who is past the merge guides and has an empty board.
class MergeTest : public testing::Test {
protected:
    using Layout = std::map<int, int>;

    explicit MergeTest(Playtest::Options options = {}) : Play(std::move(options)) {
        constexpr int kLevelWithVideos = 30;
        Playtest::Progress::SkipTo(kLevelWithVideos);
        // What the events that run at this level first show is behind the player.
        Playtest::RegisterEventPlugins();
        // The plugins have to be registered first, as this goes through them.
        Playtest::EventPlugins::SettleAll();
        Play.UntilScene(SceneType::Room);
        Playtest::MergePlayer::ClearBoard();
    }

    static MergeData& Merge() { return MergeData::Current(); }
    static int At(int cell) { return Merge().GetChessIdBySlotId(cell); }
    static int Held(PropID prop) { return DataManager::GetBagData().GetPropCount(prop); }
    static int Energy() { return DataManager::CurrentUser().GetMergeEnergyData().RealMergeEnergy(); }
    static void Give(PropID prop, int count) { DataManager::GetBagData().Add(prop, count, true); }

    static Layout Board() {
        Layout layout;
        for (const auto& [cell, item] : Merge().ChessMap) {
            layout[cell] = item->Id;
        }
        return layout;
    }

    void Put(const Layout& items, ChessItemStatus status = ChessItemStatus::Normal) {
        constexpr int kBubbleSeconds = 30;
        for (const auto& [cell, chessId] : items) {
            Playtest::MergePlayer::Put(cell, chessId);
            Merge().GetChessData(cell)->Status = status;
            // The deadline is set whatever the status, 30 seconds from now, so Pass(31) goes
            // beyond it.
            Merge().GetChessData(cell)->BubbleDeadLine = TimeUtil::Now() + kBubbleSeconds;
        }
    }

    void Enter(const Layout& items = {}) {
        // Done before the screen opens, so that it starts with the items already in place.
        Put(items);
        Player.Enter();
        Settle();
    }

    void Settle() { Play.Wait(1); }

    void Use(int cell, int times = 1) {
        for (int tap = 0; tap < times; ++tap) {
            Player.UseCell(cell);
            Settle();
        }
    }

    void Drag(int from, int to) {
        Player.DragCell(from, to);
        Settle();
    }

    void Press(const std::string& path) {
        Play.Tap(path);
        Settle();
    }

    void Pass(int seconds) {
        // Moves the clock in one jump; the two seconds of play after it let the game act on the
        // new time.
        Play.GetHost().Clock.Advance(seconds);
        Play.Wait(2);
    }

    /// What was not saved is gone afterwards.
    void Crash() {
        Play.Kill();
        Play.Restart();
        Play.UntilScene(SceneType::Room);
    }

    Playtest::Driver Play;
    // Declared after Play because it is built on it, and members are made in the order they are
    // declared.
    Playtest::MergePlayer Player{Play};
};

}  // namespace Game
