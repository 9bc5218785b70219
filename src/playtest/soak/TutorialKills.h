#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <set>
#include <string>

namespace Playtest {

class Driver;

/// Kills the game at moments inside each step of the merge board's and the town's tutorial (as the building's view
/// opens, as the gift flies to the board), and checks after each restart that the tutorial still shows the way: the
/// next of its steps that shows is the one killed in, one before it in its guide, the one after it, or, once the step
/// killed in was answered or ended its guide, the first of the guide after. The first merges may go on from any
/// later guide, as the board's own ways on carry a player whose first merges were cut short.
class TutorialKills {
public:
    /// Thrown out of the player's play at the moment of a kill; not an error of the game.
    struct Due {};

    /// Seconds after an answer at which the game is killed, each once for each step that comes again; the seed picks
    /// the one tried first, as a step whose work the kill finds done does not come again.
    static constexpr float kMoments[] = {0.3f, 0.6f, 1.0f};

    /// With `killsInside` false it only checks what each restart of the caller's left due.
    TutorialKills(Driver& driver, uint64_t seed, bool killsInside)
        : _driver(driver), _firstMoment(seed % std::size(kMoments)), _killsInside(killsInside) {}

    /// Called where the player is about to answer the step on show: when it is a step of the tutorial with a moment
    /// not yet tried, and it kills inside steps, answers it, plays on to that moment and throws `Due`. Else false, and
    /// the player answers on.
    /// Throws where the step on show breaks what the last kill left due.
    bool BeforeAnswer();
    /// After each of the player's deeds: whether a step of the tutorial has moved on or come.
    void AfterDeed();
    /// After the kill and the restart (`inside` where it was this one's, at a moment inside a step): what the next
    /// step shown must be.
    void Killed(bool inside);
    /// At the end of the run: throws where a kill left a step due that never came.
    void ExpectNoneDue() const;

    /// How many kills it made inside the steps.
    int KillsMade() const { return _kills; }

private:
    struct Seen {
        /// Its place in the tutorial, from 0.
        int Step = -1;
        bool Answered = false;
    };

    Driver& _driver;
    size_t _firstMoment;
    bool _killsInside;
    std::set<std::string> _tried;
    /// The last step of the tutorial seen before the kill, while its next has not shown.
    std::optional<Seen> _due;
    Seen _last;
    int _kills = 0;
};

}  // namespace Playtest
