#include "match3/view/obstacles/blocks/ElementCandyBarNode.h"

#include "engine/render/SpriteRenderer.h"
#include "match3/model/elements/LineElements.h"

namespace Game {

void ElementCandyBarNode::Expose(Fields& fields) {
    ElementBarNode::Expose(fields);
    fields("MachineSprites", MachineSprites);
}

float ElementCandyBarNode::BodyLength(float cells) const {
    constexpr float kStub = 0.05f;
    return kStub + (cells - 1) * LevelConstant::TileSize;
}

float ElementCandyBarNode::CandyLength() const {
    return BodyLength(static_cast<float>(Bar().Length()));
}

float ElementCandyBarNode::BodyThickness(TileDirection direction) const {
    const bool isUpright = direction == TileDirection::Up || direction == TileDirection::Down;
    return isUpright ? 1.01f : 1.02f;
}

// The picture, its size and the machine are chosen once; the bar keeps the way it lies.
void ElementCandyBarNode::LayBody(TileDirection direction) {
    const bool isFirst = !_bodyRenderer;
    const auto lay = [&](std::string_view candy, size_t machine) {
        if (!isFirst) {
            return;
        }
        _bodyRenderer = Container().Child<SpriteRenderer>(std::string("Animation/LongCandy/") + std::string(candy));
        _machineRenderer = Container().Find<SpriteRenderer>("Animation/Machine");
        if (_machineRenderer && MachineSprites.size() == 3) {
            _machineRenderer->SetSprite(MachineSprites[machine]);
        }
    };
    float rotation = 0;
    switch (direction) {
        case TileDirection::Up:
            lay("CandyToUp", 2);
            rotation = 90;
            break;
        case TileDirection::Down:
            lay("CandyToDown", 1);
            rotation = -90;
            break;
        case TileDirection::Left:
            lay("Candy", 0);
            rotation = 180;
            if (isFirst && _bodyRenderer) {
                // Turned over about its length, so that its shine stays on top, and the machine with it, so that
                // it does not stand on its head.
                _bodyRenderer->Node().SetLocalRotation(Vec3(180, 0, 0));
                if (_machineRenderer) {
                    _machineRenderer->Node().SetLocalRotation(Vec3(180, 0, 0));
                }
            }
            break;
        case TileDirection::Right: lay("Candy", 0); break;
        default: break;
    }
    // The candy pictures of up and down stand upright; the template turns them to lie along the bar.
    _isBodyUpright = direction == TileDirection::Up || direction == TileDirection::Down;
    Container().SetLocalRotation(rotation);
}

}  // namespace Game
