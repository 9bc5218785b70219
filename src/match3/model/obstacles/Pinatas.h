#pragma once

#include "match3/view/board/BoardFamily.h"

namespace Game {

/// A pinata and a hidden cat hold something for the goals. A match beside either clears it like a plain piece: a
/// pinata bursts and lets out its three candies, and a cat house that shows its cat sends the cat home.
class Pinatas final : public BoardFamily {
public:
    static constexpr int kCandies = 3;

    void Init() override;

private:
    void ClearPinata(const Ref<ElementNode>& node);
    void ClearCatHouse(const Ref<ElementNode>& node);
    /// Clears the node as a plain piece; answers false when it was already on its way out.
    bool ClearOnce(const Ref<ElementNode>& node);
};

}  // namespace Game
