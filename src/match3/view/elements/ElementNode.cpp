/*
 * Shows an element's picture, lock and selection, and follows its movement and its hits. Init
 * readies the view for each new element, and OnRecycle clears what the last use left behind. A hit
 * lowers the element's level at once, while ExplodingLevel comes down only as each hit's delay
 * runs out; the run of hits ends when it has caught up. Listeners hear of both moments through
 * OnPlayExplode and OnExplodeFinish.
 */
#include "match3/view/elements/ElementNode.h"

#include "engine/render/Pictures.h"
#include "match3/model/TileConvert.h"
#include "match3/view/board/BoardFeedback.h"

namespace Game {
namespace {

// Sprites added here for the picture get order 0, so the lock lies above them and the selection
// below.
constexpr int kLockOrder = 100;
constexpr int kSelectionOrder = -1;

}  // namespace

void ElementNode::Init(ElementPtr element) {
    // OnRecycle leaves an empty element rather than null, so this holds once in a view's life. The
    // rest position is therefore read before any crop has shifted the sprite.
    const bool isFirstUse = !SharedData();
    ElementAction::Init(std::move(element));
    if (isFirstUse) {
        for (const Ref<SpriteRenderer>& sprite : Container().GetAllInChildren<SpriteRenderer>(Search::All)) {
            if (!_elementSprite && sprite->Node().Name() == "ElementSprite") {
                _elementSprite = sprite;
                _spriteRest = sprite->Node().LocalPosition();
            }
        }
    }
    ExplodingLevel = ElementLevel::None;
    ReOrderNormal();
    Show();
    InitElementNode();
    ReloadLock();
    // Comes last so that a kind's own order wins over the normal one set above.
    ReOrder();
}

void ElementNode::InitElementNode() {
    UpdateElementSprite();
}

SoundEffect ElementNode::GetSoundEffect() const {
    Log::Warning("{0} no override GetSoundEffect!", EnumName(Data().Type));
    return SoundEffect::None;
}

void ElementNode::OnRecycle() {
    ElementAction::OnRecycle();
    // Named in full so that this version runs even where a kind overrides it.
    ElementNode::SetElementOpacity(1);
    ClearExplodeAction();
    ReloadLock();
    Unselect();
    ReplaceNode = nullptr;
}

void ElementNode::InitPosition(Vec2 pageContentSize) {
    SetPosition2D(TilePos::GetTilePosition(Cell(), Data().Width, Data().Height, pageContentSize));
}

Ref<SpriteRenderer> ElementNode::AddSprite(const std::string& name, GameObject& parent, int order) const {
    const Ref<SpriteRenderer> sprite = GameObject::Create(name, parent)->Add<SpriteRenderer>();
    sprite->SetSortingOrder(order);
    return sprite;
}

void ElementNode::UpdateElementSprite() {
    const std::string name = ElementRes::GetElementAlatsName(Data());
    // Without a sprite in the template one is made on demand, but a kind that has no picture name
    // stays without.
    if (!_elementSprite && !name.empty()) {
        _elementSprite = AddSprite("ElementSprite", Container(), 0);
    }
    if (_elementSprite) {
        _elementSprite->SetSprite(ElementRes::GetElementSprite(name));
    }
}

void ElementNode::ReloadLock() {
    if (!_lockSprite && Data().IsLocked()) {
        _lockSprite = AddSprite("Lock", Node(), kLockOrder);
    }
    // Once made, the lock sprite is kept, so it must be refreshed even when the element is no
    // longer locked.
    if (_lockSprite) {
        _lockSprite->SetSprite(Pictures::Get(ElementRes::GetElementLockAlatsName(Data().Lock, Data().LockStrength)));
    }
}

void ElementNode::Select() {
    if (!_selectedSprite) {
        _selectedSprite = AddSprite("Selected", Node(), kSelectionOrder);
        _selectedSprite->SetSprite(Pictures::Get("Elements-selected"));
    }
    _selectedSprite->Node().SetActive(true);
}

void ElementNode::Unselect() {
    if (_selectedSprite) {
        _selectedSprite->Node().SetActive(false);
    }
}

void ElementNode::UpdateMove(float dt) {
    if (Data().Move) {
        SetPosition2D(Data().Move->Advance(Position2D(), dt));
    }
}

void ElementNode::UpdateEnteringOpacity() {
    const std::optional<MoveInfo>& move = Data().Move;
    if (Data().Motion != MoveStatus::Entering || !move || move->IsEmpty()) {
        SetElementOpacity(1);
        return;
    }
    // The distance left to the first path point, in tiles, is the part still hidden: a quarter of
    // a tile to go gives 0.75.
    const float remaining = glm::distance(move->MovePaths.front().Position, Position2D());
    SetElementOpacity(Clamp01(1 - remaining / LevelConstant::TileSize));
}

void ElementNode::SetElementOpacity(float opacity) {
    if (!_elementSprite || !_elementSprite->GetSprite()) {
        return;
    }
    GameObject& picture = _elementSprite->Node();
    const bool isWhole = opacity >= 1;
    const bool fallsDown = !Data().Move || Data().Move->MoveDirection == TileDirection::Down;
    // The crop only works from the top, so a piece that comes in any other way fades in instead.
    _elementSprite->SetColor(Color::White().WithAlpha(fallsDown ? 1 : opacity));
    _elementSprite->DrawMode = isWhole || !fallsDown ? SpriteDrawMode::Simple : SpriteDrawMode::Tiled;
    const Vec2 whole = _elementSprite->GetSprite()->Size();
    const float shown = fallsDown ? whole.y * opacity : whole.y;
    // A covered element stays at height 0 until it is whole.
    _elementSprite->SetSize({whole.x, Data().IsCovered() && !isWhole ? 0 : shown});
    // Half of the hidden height is taken off the position to keep the lower edge in place. A
    // picture 1 high at 0.75 moves down by 0.125.
    picture.SetLocalPosition(_spriteRest - Vec2(0, (whole.y - shown) / 2));
    // Runs on every call with a full opacity, not just on the first, so overrides must bear
    // repetition.
    if (isWhole && !IsEmpty()) {
        OnChangeSimpleSprite();
    }
}

bool ElementNode::TakeHit() {
    if (IsExplodeFinish()) {
        Log::Warning("DoExplode Is Finish: {0}", EnumName(Data().Type));
        return false;
    }
    // Outside a run the level may have gone up again, so every run takes its own starting level.
    if (!IsPlayExploding() || ExplodingLevel == ElementLevel::None) {
        ExplodingLevel = Data().Level;
    }
    Data().SubExplodeNum(1);
    // The level drops before the sound and PlayExplode, so the hooks they call see the new level.
    if (--Data().Level == ElementLevel::None) {
        SetStatus(MatchStatus::Clearing);
    }
    BoardFeedback::Play(GetSoundEffect());
    return true;
}

void ElementNode::DoExplode(float delayTime) {
    if (!TakeHit()) {
        return;
    }
    PlayExplode();
    // A broken element keeps its last picture while its final hit plays out.
    if (_elementSprite && Data().Level > ElementLevel::None) {
        UpdateElementSprite();
    }
    After(delayTime, [this] { PlayExplodeFinish(1); });
}

// Hits may overlap. Two hits on level 3 leave the level at 1 and ExplodingLevel at 3; the first
// finish brings it to 2, the second to 1, and only then does the run end.
void ElementNode::PlayExplodeFinish(int explodeNum) {
    ExplodingLevel -= explodeNum;
    if (ExplodingLevel <= Data().Level) {
        DoExplodeFinish();
    }
}

// The lists are emptied first, since a listener may well start the next run.
void ElementNode::DoExplodeFinish() {
    const Event<> listeners = OnExplodeFinish;
    ClearExplodeAction();
    listeners.Run();
}

void ElementNode::ClearExplodeAction() {
    OnPlayExplode.Clear();
    OnExplodeFinish.Clear();
}

}  // namespace Game
