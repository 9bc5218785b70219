#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "playtest/Driver.h"

namespace Playtest {

/// One step of a walk, as a row prints it: "back 3d", "ahead 6h", "right", "halfway", "hold", "answer",
/// "zone +13", "pass 2d", "start", "start returning", "reboot", "play 1".
struct ClockWalkStep {
    std::string Word;
    /// Seconds for a move or a wait, the zone's hours, or the play's number; 0 where the word takes none.
    double Amount = 0;

    std::string ToText() const;
    bool operator==(const ClockWalkStep&) const = default;
};

/// A walk of the clock over one timed thing, from its save once it has been played and paid: the device's clock moved
/// back or ahead and put right in one step or two, the servers held, answering or coming back during a start, the zone
/// moved, real time passing, the game started again (or the device) and the thing's own play between. After each start
/// every record is read; at the end the clock is put right, the servers answer and the game starts once more, and what
/// it holds is held to the same play without the moves: no more paid, no progress lost, no window run or paid twice, no
/// later window's round running, no countdown past its round or below zero.
struct ClockWalk {
    std::string Thing;
    std::vector<ClockWalkStep> Steps;

    /// "dungeon: back 1d, start, start, right, start, start, play 1", as the tests keep it.
    std::string ToRow() const;
    /// Throws std::runtime_error for a row that names no thing or step of the sweep.
    static ClockWalk FromRow(const std::string& row);
    /// Three to eight steps drawn from the seed, over the thing drawn from it among `things` (all when empty); a step
    /// may be a block: an offline boot (`hold`, `reboot`), or the thing's play made three times, to its day's cap.
    static ClockWalk Draw(uint64_t seed, const std::vector<std::string>& things);
    /// The same walk without its moves of the clocks and the servers, which its end is held against.
    ClockWalk WithoutMoves() const;
    /// Shorter walks to try in its place: each with a step left out, then each with a move made shorter.
    std::vector<ClockWalk> Shorter() const;
};

/// The walks of a run: drawn from seeds for a length of time on a number of processes, or given as rows.
struct ClockWalkRun {
    /// Only over these things; all when empty.
    std::vector<std::string> Things;
    /// Wall-clock minutes for which new walks are started; with `Count`, whichever comes first.
    double Minutes = 0;
    /// Walks to draw; 0 for as many as the minutes hold.
    int Count = 0;
    /// Processes, each walking its own seeds: the run's seed, then each that many further on.
    int Jobs = 1;
    /// Rows to walk instead of drawing, each as `ClockWalk::ToRow` prints it.
    std::vector<std::string> Rows;
    /// Whether a failing row is shrunk too, as a drawn walk always is.
    bool Shrinks = false;
    /// Rows told as skipped, from a list of known failures (lines that begin with "#" are comments).
    std::vector<std::string> Without;

    /// Prints a line for each walk, a failing one with its faults and its shortest failing row, and a closing one;
    /// throws when any walk failed.
    void Play(const Options& options) const;
};

/// What a walk found wrong: empty where it held. What it met that its rules allow goes into `told`.
std::vector<std::string> WalkFaults(const Options& options, const ClockWalk& walk,
                                    std::vector<std::string>* told = nullptr);

/// The lines of a file of rows, without comments and blank lines.
std::vector<std::string> ReadWalkRows(const std::string& file);

}  // namespace Playtest
