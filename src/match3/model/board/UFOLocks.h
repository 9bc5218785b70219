#pragma once

#include <algorithm>
#include <vector>

namespace Game {

/// The flying effects that have chosen an element or a cover as their target.
class UFOLocks {
public:
    /// A second claim by the same flight is ignored.
    void UFOLockElement(int ufoID) { TryLock(ufoID); }

    void RemoveUFO(int ufoID) { std::erase(_ufoSet, ufoID); }
    void ClearUFO() { _ufoSet.clear(); }
    bool IsUFOLock(int ufoID) const { return std::ranges::find(_ufoSet, ufoID) != _ufoSet.end(); }
    int GetLockUFOCount() const { return static_cast<int>(_ufoSet.size()); }

protected:
    /// Answers whether the claim is new.
    bool TryLock(int ufoID) {
        if (IsUFOLock(ufoID)) {
            return false;
        }
        _ufoSet.push_back(ufoID);
        return true;
    }

private:
    std::vector<int> _ufoSet;
};

}  // namespace Game
