/*
 * Draws a bar that shrinks towards its head, keeping the element and the picture as two separate
 * lengths. A hit shortens the element at once, while _shownCells drops its last cell only when a
 * half-second step ends. Steps run one after another until both lengths agree, and only then is
 * the explosion reported as finished. Subclasses supply the body's picture, measurements and clip;
 * LayBody must run before the body is shown, since it sets the renderer.
 */
#include "match3/view/obstacles/blocks/ElementBarNode.h"

#include "engine/animation/Animation.h"
#include "match3/model/TileConvert.h"
#include "match3/model/elements/LineElements.h"
#include "match3/view/board/BoardFeedback.h"

namespace Game {

ElementCandyBar& ElementBarNode::Bar() const {
    return *Data().As<ElementCandyBar>();
}

bool ElementBarNode::IsClearAll() const {
    return Bar().Length() < 2;
}

Vec2 ElementBarNode::GetExplodeOffset() const {
    return TileConvert::GetDirectionVector(Data().Direction) * LevelConstant::HalfTileSize;
}

void ElementBarNode::InitPosition(Vec2 pageContentSize) {
    // The span is one by one whatever the bar's length, because the node stands on the head cell.
    SetPosition2D(TilePos::GetTilePosition(Cell(), 1, 1, pageContentSize));
}

void ElementBarNode::InitElementNode() {
    // A view always holds an element here; one of another kind is left undrawn.
    if (!Data().As<ElementCandyBar>()) {
        return;
    }
    ContentSize = Vec2(1, Bar().Length()) * LevelConstant::TileSize;
    LayBody(Data().Direction);
    _shownCells = Bar().Points();
    if (_bodyRenderer) {
        _bodyRenderer->DrawMode = SpriteDrawMode::Sliced;
        _bodyRenderer->Node().SetActive(true);
        ShowCells(static_cast<float>(_shownCells.size()));
    }
}

// The body is laid from the head along the bar, which the turn of the bar points along its x axis.
void ElementBarNode::ShowCells(float cells) const {
    if (!_bodyRenderer) {
        return;
    }
    const float length = BodyLength(cells);
    const float thickness = BodyThickness(Data().Direction);
    _bodyRenderer->SetSize(_isBodyUpright ? Vec2(thickness, length) : Vec2(length, thickness));
    // The body is placed by its centre, so half its length is added to keep the near end fixed
    // while the far end draws in.
    _bodyRenderer->Node().SetLocalPosition(Vec2(BodyStart() + length / 2, 0));
}

void ElementBarNode::Explode() {
    Bar().Explode();
    Data().SubExplodeNum(1);
    if (IsClearAll()) {
        Data().Level = ElementLevel::None;
    }
    // A hit during a step only shortens the element; EndStep makes up the difference. With 4 cells
    // and two quick hits, the element has 2 while 4 are shown: the first step leaves 3, a second
    // leaves 2, and then it finishes.
    if (!_isPlaying) {
        PlayExplodeOnce();
    }
}

void ElementBarNode::PlayExplodeOnce() {
    constexpr float kStepSeconds = 0.5f;
    const auto cells = static_cast<float>(_shownCells.size());
    _isPlaying = true;
    BoardFeedback::Play(GetSoundEffect());
    Container().Child<Animation>("Animation")->Play(GrindClip());
    Tween::Value(this, cells, cells - 1, kStepSeconds, [this](float shown) { ShowCells(shown); })
        .Ease(Ease::Linear)
        .OnComplete(Bind(this, &ElementBarNode::EndStep));
}

void ElementBarNode::EndStep() {
    const TilePos freed = _shownCells.back();
    _shownCells.pop_back();
    // The flag is still set here, so IsPlayExploding answers true to whoever receives the freed
    // cell.
    OnRemoveCellFinish(freed);
    _isPlaying = false;
    Bar().Length() < std::ssize(_shownCells) ? PlayExplodeOnce() : DoExplodeFinish();
}

}  // namespace Game
