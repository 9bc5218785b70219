/*
 * Forwards a family's calls to the board that it is attached to. Attach has to come before them,
 * since the board pointer is null until then; handlers go on to the board's clear controller.
 */
#include "match3/view/board/BoardFamily.h"

#include "match3/view/board/TilePageLayer.h"

namespace Game {

GameData& BoardFamily::Play() const {
    return _board->Play();
}

TilePage& BoardFamily::Page() const {
    return _board->Page();
}

ElementLayer& BoardFamily::Elements() const {
    return _board->Elements();
}

AnimationLayer& BoardFamily::Animations() const {
    return _board->Animations();
}

ClearController& BoardFamily::Clearing() const {
    return _board->Clearing();
}

Tween BoardFamily::Sequence() const {
    return Tween::Sequence(_board);
}

void BoardFamily::SetHandler(ElementType type, Action<const Ref<ElementNode>&> handler) {
    Clearing().SetHandler(type, std::move(handler));
}

}  // namespace Game
