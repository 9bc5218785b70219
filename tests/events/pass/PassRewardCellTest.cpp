#include <gtest/gtest.h>

#include <vector>

#include "events/pass/PassRewardCell.h"

namespace Game {
namespace {

// Opens the placement of a cell's tip to the test.
template <bool Paid>
class TipProbe final : public UIPropTipView_Pass {
public:
    TipProbe() : UIPropTipView_Pass(Paid) {}
    using UIPropTipView_Pass::GetRewardTipImgPos;
    using UIPropTipView_Pass::GetRewardTipPos;
};

std::vector<int> Rewards(int count) {
    const std::vector<int> ids = {1, 3, 11, 12, 13, 21};
    std::vector<int> flat;
    for (int at = 0; at < count; ++at) {
        flat.insert(flat.end(), {ids[at], 1});
    }
    return flat;
}

// A free cell's tip lies to its right and a paid cell's to its left, one row per four rewards, the pointer under the
// cell; a side other than up or down has no place.
TEST(PassRewardCellTest, ATipLiesBesideItsCellByTrackSideAndRows) {
    struct Case {
        bool paid;
        UIPropTipType type;
        int rewards;
        Vec3 tip;
        Vec3 pointer;
    };
    const std::vector<Case> cases = {
        {false, UIPropTipType::Up, 3, {125, 0, 0}, {-125, -92.1f, 0}},
        {true, UIPropTipType::Down, 6, {-125, -67.2f, 0}, {125, 159.7f, 0}},
        {false, UIPropTipType::Down, 4, {211.7f, 0, 0}, {-211.7f, 93.2f, 0}},
        {true, UIPropTipType::Up, 5, {-125, 67.2f, 0}, {125, -159.4f, 0}},
        {false, UIPropTipType::Left, 3, {}, {}},
        {true, UIPropTipType::Right, 6, {}, {}},
    };
    const auto check = [](const auto& tip, const Case& c) {
        tip->SetRewards(Rewards(c.rewards));
        tip->SetTipType(c.type);
        const Vec3 at = tip->GetRewardTipPos();
        const Vec3 pointer = tip->GetRewardTipImgPos();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(at[axis], c.tip[axis], 0.01f) << c.rewards << " rewards, axis " << axis;
            EXPECT_NEAR(pointer[axis], c.pointer[axis], 0.01f) << c.rewards << " rewards, axis " << axis;
        }
    };
    for (const Case& c : cases) {
        const Ref<GameObject> cell = GameObject::CreateRect("Cell");
        if (c.paid) {
            check(cell->Add<TipProbe<true>>(), c);
        } else {
            check(cell->Add<TipProbe<false>>(), c);
        }
    }
}

}  // namespace
}  // namespace Game
