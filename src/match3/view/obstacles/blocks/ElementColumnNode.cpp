/*
 * Lays out the marble column for the bar steps of ElementBarNode: it picks one of two body
 * renderers, sets its turn and mirror, and turns the whole column to its direction. The body's own
 * transform and the column's turn combine, so neither can be changed alone.
 */
#include "match3/view/obstacles/blocks/ElementColumnNode.h"

#include "engine/render/SpriteRenderer.h"
#include "match3/model/elements/LineElements.h"

namespace Game {

float ElementColumnNode::BodyLength(float cells) const {
    // The head cell adds only the stub. Three cells give 0.41 plus two tiles, and halfway through
    // a step, at 2.5 cells, 0.41 plus one and a half.
    constexpr float kStub = 0.41f;
    return kStub + (cells - 1) * LevelConstant::TileSize;
}

float ElementColumnNode::Length() const {
    return BodyLength(static_cast<float>(Bar().Length()));
}

Ref<SpriteRenderer> ElementColumnNode::GetBodyRenderer(TileDirection direction) {
    if (_bodyRenderer) {
        return _bodyRenderer;
    }
    switch (direction) {
        case TileDirection::Up:
        case TileDirection::Down:
            _bodyRenderer = Container().Child<SpriteRenderer>("Animation/Columnroot/ColumnCol");
            break;
        case TileDirection::Left:
        case TileDirection::Right:
            _bodyRenderer = Container().Child<SpriteRenderer>("Animation/Columnroot/ColumnRow");
            break;
        default: break;
    }
    return _bodyRenderer;
}

void ElementColumnNode::LayBody(TileDirection direction) {
    struct Lay {
        bool IsUpright;
        /// The body's own turn about z, its mirror, and the turn of the whole column.
        float BodyTurn;
        Vec3 BodyScale;
        float Rotation;
    };
    Lay lay{false, 0, Vec3(1), 0};
    switch (direction) {
        // The turns add up: Down has 90 and -90, which leaves the picture as drawn, while Up has
        // 90 and 90 with a mirror, which flips it top to bottom. For Left, the double mirror
        // cancels the 180 turn.
        case TileDirection::Up: lay = {true, 90, Vec3(-1, 1, 1), 90}; break;
        case TileDirection::Down: lay = {true, 90, Vec3(1, 1, 1), -90}; break;
        case TileDirection::Left: lay = {false, 0, Vec3(-1, -1, 1), 180}; break;
        case TileDirection::Right: lay = {false, 0, Vec3(-1, 1, 1), 0}; break;
        default: break;
    }
    _isBodyUpright = lay.IsUpright;
    if (const Ref<SpriteRenderer> body = GetBodyRenderer(direction)) {
        if (lay.IsUpright) {
            body->Node().SetLocalRotation(lay.BodyTurn);
        }
        body->Node().SetLocalScale(lay.BodyScale);
    }
    SetRotation2D(lay.Rotation);
    if (const Ref<GameObject> capital = Container().Find("Animation/Upright")) {
        // The opposite turn cancels the column's own, so the capital stays upright.
        capital->SetLocalRotation(-lay.Rotation);
    }
}

}  // namespace Game
