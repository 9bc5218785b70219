/*
 * Picks a numbered picture for each corner of a cell from its neighbours, and redraws just the
 * corners whose number changed. The style makes the choice, and the pieces keep the last numbers
 * and sprites between calls.
 */
#include "match3/view/covers/CornerPieces.h"

#include "engine/render/Pictures.h"
#include "engine/render/SpriteRenderer.h"

namespace Game {

CornerStyle::Pieces CornerStyle::Choose(const std::function<bool(TilePos)>& isJoined) const {
    Pieces pieces{};
    for (size_t corner = 0; corner < pieces.size(); ++corner) {
        const TilePos toward = Corners[corner];
        const bool vertical = isJoined({toward.Row, 0});
        const bool diagonal = isJoined(toward);
        // With both sides joined, the diagonal decides between Middle and Inner. With one side
        // joined, a joined diagonal leaves 0.
        if (vertical == isJoined({0, toward.Col})) {
            pieces[corner] = (!vertical ? Outer : diagonal ? Middle : Inner)[corner];
        } else if (!diagonal) {
            pieces[corner] = (vertical ? Side : End)[corner];
        }
    }
    return pieces;
}

void CornerPieces::Show(GameObject& parent, const CornerStyle::Pieces& indices, const Naming& nameOf, int order) {
    for (size_t corner = 0; corner < indices.size(); ++corner) {
        const int index = indices[corner];
        // Numbers start at 0, so a corner that has never needed a picture gets no sprite object.
        if (std::exchange(_indices[corner], index) == index) {
            continue;
        }
        Ref<SpriteRenderer>& sprite = _sprites[corner];
        if (!sprite) {
            sprite = GameObject::Create("Corner", parent)->Add<SpriteRenderer>();
            sprite->SetSortingOrder(order);
        }
        sprite->SetSprite(index > 0 ? Pictures::Get(nameOf(index)) : nullptr);
        if (const SpritePtr& picture = sprite->GetSprite()) {
            const TilePos toward = CornerStyle::Corners[corner];
            // Rows grow downward but y grows upward, hence the minus sign.
            sprite->Node().SetLocalPosition(Vec2(toward.Col, -toward.Row) * picture->Size() / 2.f);
        }
    }
}

}  // namespace Game
