#pragma once

#include "match3/view/elements/ElementNode.h"

namespace Game {

/// An obstacle that is one picture for each level. It wobbles when it is hit, and vanishes with its last level.
class ElementWobblingNode : public ElementNode {
public:
    void PlayExplode() override;

protected:
    /// Asked after a hit that leaves a level.
    virtual std::string_view GetHitClipName() const { return "Hit"; }
    bool IsOpen() const { return Data().Level == ElementLevel::Lv1; }
    /// Plays a clip of the container.
    void PlayAnimation(std::string_view clip) const;
    /// Plays a clip of the container when those before it have ended.
    void QueueAnimation(std::string_view clip) const;
    void ShowPicture(const std::string& name) const;
    /// The entry for the present level in a list that starts at level 0.
    template <class T>
    T ByLevel(std::initializer_list<T> entries, T otherwise) const {
        return std::cmp_less(Data().Level, entries.size()) ? entries.begin()[Data().Level] : otherwise;
    }
};

}  // namespace Game
