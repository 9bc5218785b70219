/*
 * Shows a scarf as a row of animated cells and shortens it from the front. CellNodes runs from the
 * ending at index 0 to the front at the back, and Explode relies on that order when it removes the
 * last cell and makes its neighbour the new front.
 */
#include "match3/view/covers/ScarfNode.h"

#include "engine/tween/Tween.h"
#include "match3/model/TileConvert.h"

namespace Game {

using enum ScarfCellNode::CellID;

Ref<ScarfCellNode> ScarfCellNode::Create(CellID id) {
    const Ref<ScarfCellNode> cell = CreateWidget<ScarfCellNode>({}, "ScarfCellNode");
    cell->ID = id;
    cell->_scarfAnimationNode = AnimationPools::Instance().Spawn(AnimationType::Scarf);
    cell->_scarfAnimationNode->Node().SetParent(cell->Node());
    cell->_scarfAnimationNode->SetPosition2D({});
    cell->Play(id == Front ? "front_idle" : id == Ending ? "ending_idle1" : "loop_idle");
    return cell;
}

void ScarfCellNode::Leave(std::string_view clip) {
    constexpr float kLeaveSeconds = 0.4f;
    Play(clip);
    Tween::After(kLeaveSeconds, Bind(this, [this] {
                     // The animation node belongs to a pool and is a child of this cell, so it
                     // must be handed back before the cell is destroyed.
                     AnimationPools::Instance().Recycle(_scarfAnimationNode);
                     Node().Destroy();
                 }));
}

Ref<ScarfNode> ScarfNode::Create(std::shared_ptr<ScarfData> scarf) {
    const Ref<ScarfNode> node = CreateWidget<ScarfNode>({}, "ScarfNode");
    const int length = scarf->Length();
    node->ContentSize = Vec2(1, length) * LevelConstant::TileSize;
    for (int i = 0; i < length; ++i) {
        const Ref<ScarfCellNode> cell = ScarfCellNode::Create(i == 0 ? Ending : i == length - 1 ? Front : Loop);
        cell->Node().SetParent(node->Node());
        // Centres the cells on the node: with a length of 3 they lie at 2, 0 and -2 half tiles.
        // The ending gets order 3, above the others at 0 and 1.
        cell->SetPosition2D({0, static_cast<float>(length - 1 - 2 * i) * LevelConstant::HalfTileSize});
        cell->SetOrder(i == 0 ? length : i - 1);
        node->CellNodes.push_back(cell);
    }
    // The cells are laid out downwards, which is an angle of -90, so 90 is added to the scarf's
    // direction.
    node->SetRotation2D(AngleOf(TileConvert::GetDirectionVector(scarf->Direction)) + 90);
    node->Scarf = std::move(scarf);
    return node;
}

void ScarfNode::Explode() {
    Scarf->Explode();
    if (CellNodes.empty()) {
        return;
    }
    const Ref<ScarfCellNode> front = CellNodes.back();
    CellNodes.pop_back();
    // Counted after the front is gone. From three cells two remain and the long clips play; from
    // two only the ending remains and the short ones play.
    const bool isLong = CellNodes.size() > 1;
    front->Leave(CellNodes.empty() ? "ending_leave" : isLong ? "front_move1" : "front_move2");
    for (const Ref<ScarfCellNode>& cell : CellNodes) {
        // The ending is tested first, so that a last remaining cell keeps its ID instead of
        // turning into a front.
        if (cell->ID == Ending) {
            cell->Play(isLong ? "ending_move1" : "ending_move2");
        } else if (cell == CellNodes.back()) {
            cell->ID = Front;
            cell->Play("loop_move2");
        } else {
            cell->Play("loop_move1");
        }
    }
}

}  // namespace Game
