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
    SetPosition2D(TilePos::GetTilePosition(Cell(), 1, 1, pageContentSize));
}

// The template lies to the right. It is mirrored for the other ways, so that its light always comes from above or left.
void ElementBarNode::InitElementNode() {
    const Ref<GameObject> arm = Container().Child("Animation/Arm");
    const bool isMirrored = Data().Direction == TileDirection::Left || Data().Direction == TileDirection::Down;
    arm->SetLocalRotation(AngleOf(GetExplodeOffset()));
    arm->SetLocalScale(Vec3(1, isMirrored ? -1 : 1, 1));
    _bodyRenderer = arm->Child<SpriteRenderer>("Body");
    _bodyRenderer->DrawMode = SpriteDrawMode::Sliced;
    _shownCells = Bar().Points();
    ShowCells(static_cast<float>(_shownCells.size()));
}

void ElementBarNode::ShowCells(float cells) const {
    constexpr float kStub = 0.5f;
    const float length = kStub + (cells - 1) * LevelConstant::TileSize;
    _bodyRenderer->SetSize({length, _bodyRenderer->GetSprite()->Size().y});
    _bodyRenderer->Node().SetLocalPosition(Vec2(length / 2, 0));
}

void ElementBarNode::Explode() {
    Bar().Explode();
    Data().SubExplodeNum(1);
    if (IsClearAll()) {
        Data().Level = ElementLevel::None;
    }
    if (!_isPlaying) {
        PlayExplodeOnce();
    }
}

void ElementBarNode::PlayExplodeOnce() {
    constexpr float kStepSeconds = 0.5f;
    const auto cells = static_cast<float>(_shownCells.size());
    _isPlaying = true;
    BoardFeedback::Play(GetSoundEffect());
    Container().Child<Animation>("Animation")->Play("Grind");
    Tween::Value(this, cells, cells - 1, kStepSeconds, [this](float shown) { ShowCells(shown); })
        .Ease(Ease::Linear)
        .OnComplete(Bind(this, &ElementBarNode::EndStep));
}

void ElementBarNode::EndStep() {
    const TilePos freed = _shownCells.back();
    _shownCells.pop_back();
    OnRemoveCellFinish(freed);
    _isPlaying = false;
    Bar().Length() < std::ssize(_shownCells) ? PlayExplodeOnce() : DoExplodeFinish();
}

}  // namespace Game
