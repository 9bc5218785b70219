#pragma once

#include <span>

#include "home/guides/MergeGuideCfg.h"
#include "playtest/merge/MergePlanner.h"
#include "playtest/merge/MergePlayer.h"

namespace Game {
class MergeGuideLayer;
}

namespace Playtest {

/// Plays the merge game and its town by real input, from the first guide on, and moves the clock on when it has to
/// wait. It throws when it is stranded, when an order is unfair, or when the save would not give its state back.
class MergeBot {
public:
    /// What it has taken to get this far.
    struct Tally {
        int Moves = 0;
        int Orders = 0;
        int Sold = 0;
        int Energy = 0;
        int MinutesWaited = 0;
    };

    explicit MergeBot(Driver& driver) : _driver(driver), _player(driver) {}

    /// Kills and restarts the game after so many moves; 0 for never.
    int RestartEvery = 0;
    /// Buys energy in the energy store that a guided tap has brought up; true when it did. Unset for a player who
    /// never pays and waits for it instead.
    std::function<bool()> BuysEnergy;
    /// Runs whenever a step of a guide is about to be followed.
    std::function<void(const Game::GuideStepConfig&)> OnGuideStep;

    /// Whether the board is on show and free to be played.
    static bool IsAtBoard();

    /// Starts the game as a player for whom the merge game has just opened.
    void Begin();
    void PlayUntil(const std::function<bool()>& isDone);
    /// Does the one thing that the screen asks for; false if it is busy.
    bool Act();
    /// Acts, and then checks that the files hold what the game holds.
    bool ActAndCheck();
    const Tally& Score() const { return _tally; }

private:
    /// Answers the guide's step as a player would, and throws when the guide does not move on.
    bool FollowGuide();
    bool AnswerGuideStep(Game::MergeGuideLayer& layer, const Game::GuideStepConfig& step);
    /// A popup has come up over the guide, which waits until it is answered.
    static bool IsAskedOverGuide();
    bool PressAnyOf(std::span<const char* const> paths);
    bool PressInside(const GameObject& node);
    bool AnswerPopup();
    bool RunErrandsInTown();

    void PutTipAway(int cell);
    void Make(const MergeMove& move);
    void PressOnOrderBar(const std::string& path);
    void FetchFromStorehouse(int slot);
    void FetchFromShelf(int shelf);
    void WaitForEnergy();
    void CheckOrders() const;
    static void CheckRoundTrip();
    void KillAndResume();

    Driver& _driver;
    MergePlayer _player;
    Tally _tally;
    int _actsSinceProgress = 0;
    /// The guide's step that was answered last, by its guide and the steps it had left, and how often running.
    std::pair<const void*, size_t> _answeredStep;
    int _answersOfStep = 0;
};

}  // namespace Playtest
