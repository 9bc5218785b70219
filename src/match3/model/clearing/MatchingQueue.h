#pragma once

#include <optional>
#include <vector>

#include "match3/model/Vocabulary.h"

namespace Game {

/// One hit on a cover or wall that is yet to be applied.
struct MatchingData {
    float DelayTime = 0;
    MatchType Type = MatchType::None;
};

/// The hits waiting on one cover or wall, and how many of its levels no hit has claimed yet.
class MatchingQueue {
public:
    explicit MatchingQueue(int level) : _level(level) {}

    /// Whether there is a level left for one more hit.
    bool CheckMatchingValid() const { return static_cast<int>(_matchingDatas.size()) < _level; }
    void AddMatchingData(MatchingData hit) { _matchingDatas.push_back(hit); }

    std::optional<MatchingData> GetFirstMatchData() const {
        return _matchingDatas.empty() ? std::nullopt : std::optional(_matchingDatas.front());
    }

    void RemoveMatchingData() {
        if (!_matchingDatas.empty()) {
            _matchingDatas.erase(_matchingDatas.begin());
        }
    }

    void AddActioningRef() { ++_actioningRef; }
    void SubActioningRef() { --_actioningRef; }
    void AddWaitingActionRef() { ++_waitingActionRef; }
    void SubWaitingActionRef() { --_waitingActionRef; }
    /// True while no hit is playing.
    bool CheckActioningRef() const { return _actioningRef == 0; }

protected:
    int _level;

private:
    int _actioningRef = 0;
    int _waitingActionRef = 0;
    std::vector<MatchingData> _matchingDatas;
};

class MatchingCoverQueue : public MatchingQueue {
public:
    TileCoverType CoverType;

    MatchingCoverQueue(TileCoverType type, int level) : MatchingQueue(level), CoverType(type) {}

    int CoverLevel() const { return _level; }
    void ReduceCoverLevel() { --_level; }
    void AddCoverLevel() { ++_level; }
    void Reset(int level) { *this = MatchingCoverQueue(CoverType, level); }
};

class MatchingWallQueue : public MatchingQueue {
public:
    TileWallType WallType;

    MatchingWallQueue(TileWallType type, int level) : MatchingQueue(level), WallType(type) {}

    int WallLevel() const { return _level; }
    void ReduceWallLevel() { --_level; }
};

}  // namespace Game
