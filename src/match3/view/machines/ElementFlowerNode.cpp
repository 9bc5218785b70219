/*
 * Moves a flower from bud to bloom. The inherited hit is handled first, and if that leaves the
 * flower open, the colour waiting in MatchingColor goes into the element, its sprite and the
 * opening clip.
 */
#include "match3/view/machines/ElementFlowerNode.h"

namespace Game {

NodeType ElementFlowerNode::GetNodeType() const {
    const ElementColor color = Data().Color;
    if (color < ElementColor::Red || color > ElementColor::Purple) {
        // The sum below is meant for red to purple; another colour would land on an unrelated
        // type.
        return NodeType::None;
    }
    return static_cast<NodeType>(ToInt(NodeType::ExplodeFlower_Red) + ToInt(color) - ToInt(ElementColor::Red));
}

void ElementFlowerNode::InitElementNode() {
    ElementWobblingNode::InitElementNode();
    MatchingColor = ElementColor::None;
    PlayAnimation(IsRealColor(Data().Color) ? Defalut_Open_ClipName : Defalut_ClipName);
}

void ElementFlowerNode::DoExplode(float delayTime) {
    ElementNode::DoExplode(delayTime);
    if (IsOpen()) {
        Coloring();
    }
}

void ElementFlowerNode::Coloring() {
    if (MatchingColor != ElementColor::None) {
        // Emptying MatchingColor makes a second call do nothing.
        Data().Color = std::exchange(MatchingColor, ElementColor::None);
        UpdateElementSprite();
        PlayAnimation(Open_ClipName);
    }
}

}  // namespace Game
