#pragma once

#include "match3/model/elements/ElementData.h"

/// Makes elements of the class that their kind needs.
namespace Game::ElementFactory {

/// A kind that no level can hold gives a plain piece, which keeps the record's type.
ElementPtr Create(const ElementCfg& cfg);
ElementPtr CreateNormal(TilePos cell, ElementColor color);
/// Stands in for the partner when a piece is swapped into an empty cell.
ElementPtr CreateEmpty(TilePos cell);
/// What obstacles and machines produce during play; an empty element for kinds that none produces.
ElementPtr CreateElement(ElementType type, TilePos cell);

}  // namespace Game::ElementFactory
