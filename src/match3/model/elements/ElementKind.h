#pragma once

#include "match3/model/Vocabulary.h"

namespace Game {

/// The rules that most kinds of element differ in. A kind with state of its own also has a class (see ElementFactory).
struct ElementKind {
    enum Trait : unsigned {
        /// Neither falls nor can be swapped.
        Fixed = 1 << 0,
        /// A match beside it hits it.
        Near = 1 << 1,
        /// Takes a hit whatever its status, while fewer are pending than it can take.
        HitCount = 1 << 2,
        /// Takes a hit at any time.
        AlwaysHit = 1 << 3,
        /// Clearing never takes it off the board.
        Permanent = 1 << 4,
        /// Leaves through an exit tile, and nothing can hit it on the way.
        Traveller = 1 << 5,
        /// Every cover but jam spreads under it.
        StopsJam = 1 << 6,
        /// Flying effects come to it last of all.
        PoorTarget = 1 << 7,
        /// Takes its size from the level file; every other kind without a size of its own is one cell.
        Sized = 1 << 8,
    };

    ElementType Type = ElementType::None;
    unsigned Traits = 0;
    /// Its urgency as a target when one more hit finishes it.
    EliminatePriority LastHitPriority = EliminatePriority::Lv4;
    /// These replace what the level file says, unless 0.
    int Width = 0;
    int Height = 0;
    int Level = 0;
    int Hits = 0;

    static const ElementKind& Of(ElementType type);
    /// The most levels that an element of this kind can have in a level file; its looks go no further.
    static int TopLevel(ElementType type);
    bool Has(Trait trait) const { return (Traits & trait) != 0; }
};

}  // namespace Game
