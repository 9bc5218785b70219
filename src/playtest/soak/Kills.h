#pragma once

#include "playtest/Driver.h"

namespace Playtest {

/// Plays the journey in a child process and kills it (SIGKILL) at random moments, again and again on one data folder.
/// Each restart must load, play on, and hold what the save held before the deed in hand, or what one of the frames of
/// that deed held, with the lives and energy that have grown back since: never a mixture of two frames, and never less.
struct KillRun {
    int Kills = 200;
    /// The journey starts again from an empty folder once it reaches this level.
    int UntilLevel = 100;
    /// The longest life of a child, in seconds of real time.
    float LongestLife = 4;
    /// The share of the events' steps (a card pack drawn, its opening shown) in which the game is killed as well.
    float StepKills = 0.5f;
    /// The share of the disk's renames at which the game is killed as well, so that kills land between the files of one
    /// save.
    float RenameKills = 0;
    /// Whether a folder stands at the journal's name at each start, as one can put there.
    bool FolderAtJournal = false;
    /// Whether the player also opens the events from their buttons, buys what they sell and claims what they pay, so
    /// that kills land in the events' purchases and claims too.
    bool Spends = false;
    /// How often that player buys on a popup that sells, and opens an event when free at home: often, so that a
    /// share of the kills lands in the store's purchases, which a player who mostly plays levels reaches rarely.
    float SpendChance = 0.9f;
    /// A folder with a save that each journey starts from, instead of a new player's empty one. It is not changed.
    std::string From;
    /// When above 0, a journey from `From` ends after so many lives, so that what the save's events sell once (a
    /// season's pass) is on sale again.
    int LivesPerJourney = 0;

    /// Prints a line of JSON for each fault found, and one for the whole run; throws when any was found.
    void Play(const Options& options) const;
};

}  // namespace Playtest
