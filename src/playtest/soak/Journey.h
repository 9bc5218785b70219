#pragma once

#include "playtest/level/LevelBot.h"
#include "playtest/merge/MergeBot.h"

namespace Playtest {

/// A player who starts from whatever the save holds and uses only a finger: follows the guides, wins levels, builds
/// both houses, visits the merge board, and comes back later when out of lives.
class Journey : public Trackable {
public:
    /// What a save has to show for itself.
    struct Standing {
        int Level = 0;
        int MergeLevel = 0;
        int TasksBuilt = 0;

        static Standing Now();
        bool operator==(const Standing&) const = default;
    };

    /// What the player holds from one look at the screen to the next, beside the save: a seed for the dice drawn from
    /// them, when the merge board is visited next and for how many moves, whether the lives are awaited there, the
    /// looks without a deed, and the offers of more moves that the level has made. A player given it goes on as this
    /// one does after giving it.
    struct Carried {
        uint64_t Dice = 0;
        int LevelOfNextMergeVisit = 0;
        int MergeMovesLeft = 0;
        bool IsAwaitingLives = false;
        int IdleActs = 0;
        int OutOfMovesOn = 0;
        int OffersOfMoves = 0;

        bool operator==(const Carried&) const = default;
    };

    Journey(Driver& driver, uint64_t seed);

    /// What this player carries on, its dice seeded again from the seed that it draws.
    Carried Carry();
    void GoOnFrom(const Carried& carried);

    /// Hears of each thing that the player does, before it is done.
    std::function<void(std::string_view deed)> OnDeed = [](std::string_view) {};
    /// Hears of a guide's step on show before the player answers it; true where it did something else instead,
    /// after which the player looks at the screen again.
    std::function<bool()> BeforeGuideAnswer;
    /// A player who also spends: now and then opens an event from its button, and buys what the events' popups sell
    /// through the store as well as claiming what they pay.
    bool IsSpending = false;
    /// How often a spender buys on a popup that sells, and opens an event when free at home.
    float BuyChance = 0.5f;
    float PokeChance = 0.5f;

    /// Until that level is the next to play, or the player is stuck.
    void PlayUntil(int level);
    /// For so many seconds of game time, or until the player is stuck or the driver's bedtime has come.
    void PlayFor(double seconds);
    /// Until the home screen shows without a popup or a guide, as where a player puts the phone down, for at most so
    /// many seconds of game time.
    void PlayUntilHome(double mostSeconds);

    bool IsSound() const { return !_isStuck && _errors.empty(); }
    /// How often a level that this player played has run out of moves with its goals unmet.
    int LevelsOutOfMoves() const { return _levelsOutOfMoves; }
    /// What the player could still do now without a life, as the save reads: a move on the merge board (a merge, an
    /// order to serve, a producer that the energy left can tap), or a task that the funds pay for; empty when there is
    /// nothing.
    static std::string LeftToDo();
    /// The errors met since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    std::string ToJson() const;

private:
    /// Plays until `isDone` holds, or the player is stuck or meets a failure.
    void PlayWhile(const std::function<bool()>& isDone);
    void Act();
    void PlayLevel(Game::GameScene& scene);
    void AnswerPopup();
    void ChooseAtHome();
    /// False when nothing in the room on show can be paid for.
    bool Build();
    void VisitMergeBoard();
    void Leave();
    void WaitForLives();
    /// Whether the lives are out while the merge board is open, where a player passes the time until they are back.
    bool HasBoardToPassTheTime() const;
    /// Taps, for a spender, one of the buttons on show that open an event or the shop: on the home screen's two
    /// columns and its coin bar, or on a scene's own board (the air drop, the duel, the hairy orders, the super light
    /// ball, the music hall, the win streak). False when none is on show.
    bool OpenAnEvent();
    /// Taps, for a spender, one of the controls on the popup that sell (its buy buttons, a card or row that buys)
    /// or open what sells (a gift's or pack's button, the coupon's activation), and now and then scrolls a list that
    /// holds more. False when the popup has none.
    bool Spend(const GameObject& popup);

    /// Presses the first of these that a finger can reach.
    bool Press(std::span<const char* const> paths);
    bool Press(const char* path) { return Press({&path, 1}); }
    /// What a player does who sees no way on: tries something.
    void Fumble();
    /// Buys the offer of more moves with coins, as a player does who has run out of moves on the same level time and
    /// again and can pay for them; false otherwise.
    bool KeepGoing(const GameObject& offer);

    Driver& _driver;
    MergeBot _mergeBot;
    Random _dice;
    std::vector<std::string> _errors;
    int _levelOfNextMergeVisit = 0;
    int _mergeMovesLeft = 0;
    /// The player is on the merge board for as long as the lives take to grow back.
    bool _isAwaitingLives = false;
    /// Set while the player makes for the home screen, where no new turn on the board begins.
    bool _isHeadingHome = false;
    int _idleActs = 0;
    /// The popup that the spender last bought on, and how often.
    std::string _spentOn;
    int _salesOnPopup = 0;
    bool _isStuck = false;
    int _levelsOutOfMoves = 0;
    /// The level whose moves last ran out, and how many offers of more moves it has made since it was reached.
    int _outOfMovesOn = 0;
    int _offersOfMoves = 0;
};

}  // namespace Playtest
