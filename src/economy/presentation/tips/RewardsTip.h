#pragma once

#include "framework/Prelude.h"

namespace Game {

NAMED_ENUM(PropTipType, Middle = 0, Left, Right);

/// A bubble that makes one slot for each reward, out of its "Rewards/1", and has its owner fill them. The owner sets
/// the two callbacks before the bubble's first frame.
class RewardsTip final : public Component {
public:
    /// Where the bubble's arrow is.
    PropTipType TipType = PropTipType::Right;
    Callback<int()> FuncGetCount;
    /// Gets the parent of the slots, which are named "1", "2" and so on.
    Action<const Ref<GameObject>&> FuncUpdateRewards;

    /// What the owner of a bubble answers: how many rewards, the filling of their slots, and the tap that follows.
    struct Owner {
        Callback<int()> Count;
        Action<const Ref<GameObject>&> Fill;
        /// The first tap anywhere once the bubble is up.
        Callback<bool()> Tapped;
    };

    /// A bubble from a template under `root` (its "TipRoot1" where it has one), at `position` there, with its arrow
    /// on the `type` side.
    static Ref<GameObject> Make(std::string_view key, const Ref<GameObject>& root, Vec3 position, PropTipType type,
                                Owner owner);

    void SetPropTipType(PropTipType type) { TipType = type; }
    /// Makes the slots fit the current count, and has them filled again.
    void ResetRewards();

    void Expose(Fields& fields) override { fields("tipType", TipType); }

protected:
    void Start() override { ResetRewards(); }

private:
    std::vector<Ref<GameObject>> _nodes;
};

}  // namespace Game
