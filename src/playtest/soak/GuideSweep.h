#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "playtest/Driver.h"
#include "playtest/GuideDetours.h"

namespace Playtest {

class Journey;

/// A place at which a new player's sweep is cut: a level, or a time spent at a level that takes the player long (a
/// super hard one, lost again and again, with the lives awaited on the merge board between the tries). The sweep
/// reaches a level's cut at the first look at which the player stands at that level or past it, and a cut inside a
/// level at the first look, once the player has been at the level that many minutes of game time, at which the player
/// is out of the level, between two tries (or stands past it, where the level was won sooner: the cut is taken there).
struct GuideCut {
    int Level = 0;
    /// 0 for the level's own cut.
    int Minutes = 0;

    /// "59" or "59+40": 40 minutes after the player reached level 59. Throws on anything else.
    static GuideCut Parse(const std::string& text);
    /// In words: "level 59", "level 59 after 40 minutes at it".
    std::string ToString() const;
    /// What the start kept for it is called after its sweep's name: "-level-59.txt", "-level-59-after-40-minutes.txt".
    std::string FileEnd() const;
    auto operator<=>(const GuideCut&) const = default;
};

/// Where a new player's sweep is cut into stretches that can run apart. At each cut the game is closed and started
/// again from the saves and clocks as they stood, with the sweep's counts towards a player stuck as they stood; at a
/// level's cut the sweep's player starts afresh, and inside a level it carries on as it stood, so that a stretch
/// started from the start kept for that cut plays on exactly as the whole sweep does from there.
struct GuideStretches {
    /// Where the sweep is cut, rising.
    std::vector<GuideCut> Cuts;
    /// The cut that the stretch to play begins at; level 0 for the first, from a new player. A stretch other than the
    /// last ends at the next cut where the start reached there is the one kept for it, and plays on past it
    /// otherwise, as the sweep from a new player does.
    GuideCut From;
    /// Where the starts are kept, one file for each cut; empty for none, which plays the whole sweep from `From` on.
    std::string Kept;
    /// Where each start reached at a cut is written; empty for nowhere.
    std::string Reached;
    /// What the starts' files are called before "-level-N.txt": the sweep's screen and seed.
    std::string Named = "new-player";
};

/// Starts the guides of the levels, the houses, the home screen and the town from the states that their choice of
/// target can meet, answers each as a player would, and checks that each ends with the player free: no guide left up,
/// and the back key and the screen's buttons answering again.
class GuideSweep {
public:
    struct Case {
        std::string Name;
        /// Empty where the guide ended with the player free.
        std::string Fault;
        /// Where a stretch of a new player's sweep ended short of the sweep's end, at a cut whose kept start goes on
        /// from there; empty where it played to the end.
        std::string EndedAt;
    };

    explicit GuideSweep(Driver& driver) : _driver(driver) {}

    /// Where each case that fails draws the screen on which it did, as case-N.png; empty for none.
    std::string ShotFolder;

    /// Every level with a lesson or a new element's popup: played through, and left between two steps by a restart.
    /// With a `detour`, instead, each step of each lesson is first given that input, and the lesson is then followed
    /// on from what it led to.
    void SweepLessons(int fromLevel, int toLevel, std::optional<Detour> detour = std::nullopt);
    /// A new player who follows every guide up to that level (the rescue's opening and plots, the first builds in
    /// both houses, the start views, the lessons, the merge board, its town and codex), with the game restarted after
    /// each answer to a guide, so that every guide is met again from between two of its steps. With `kills`, the game
    /// is killed there instead of closed, and keeps only what it had saved. Either way the merge board's first guides
    /// must all have been met by that level. With a `detour`, instead of the restarts, each step of each guide is
    /// first given that input, once, and the player then answers on from what it led to.
    void SweepNewPlayer(int untilLevel, uint64_t seed, bool kills = false, std::optional<Detour> detour = std::nullopt,
                        const GuideStretches& stretches = {});
    /// A player from before the rescue house, who is pointed at its tab and shown its first plot: followed through,
    /// and with the game restarted after each answer; with a `detour`, instead, each step first given that input.
    void SweepOldPlayer(uint64_t seed, std::optional<Detour> detour = std::nullopt);

    const std::vector<Case>& Cases() const { return _cases; }
    bool IsSound() const;

private:
    /// Runs one case, and keeps what went wrong as its fault.
    void Try(const std::string& name, const std::function<void()>& play);
    /// At home, with whatever came up on the way answered.
    void ReachHome();
    /// Throws unless no guide is up and a level on show answers the back key.
    void ExpectFreeInLevel();
    /// Throws unless no guide is up and the home screen takes taps and answers the back key.
    void ExpectFreeAtHome();
    /// The same, once the player has answered what comes up as the phone is set down.
    void ExpectFreeAtHomeAfter(Journey& player);
    /// Gives the step on show the detour, each of its kind that the step lets through in turn (each control beside
    /// what it asks for, each point of its shade, each other drag) for as long as the one before left the step as it
    /// was, and those left over at the step's next showing; whether it gave one. In a lesson,
    /// what the detour opened over the level with no guide in it (the quit prompt) is closed again, as a player who
    /// did not mean it closes it, and a player whom it took out of the level goes back in.
    bool DetourOnce(std::set<std::string>& detoured, Detour detour, bool inLesson);

    Driver& _driver;
    std::vector<Case> _cases;
};

}  // namespace Playtest
