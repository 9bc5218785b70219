#pragma once

#include "framework/Prelude.h"

/// Picks and opens the popup that explains a merge item.
namespace Game::ItemInfo {

/// The item's own small view if it has one, and otherwise its chain.
void Open(int chessId);
/// For a producer or ingredient that another view names: always a chain, in the form that suits it.
void OpenSource(int chessId);
/// For an item that an order asks for: a hairy item's own view, and otherwise its chain.
void OpenOrdered(int chessId);
/// For a prize on an event's ladder: a box's own view, and otherwise its chain.
void OpenPrize(int chessId);
/// The plain chain view, on top of those that are open. A fifth is refused.
void OpenChain(int chessId);

/// Whether the item works in a way that its chain does not show.
bool HasSpecialView(int chessId);
void OpenSpecialView(int chessId);

/// Writes an item's name on a label.
void ShowName(const GameObject& label, int chessId);

}  // namespace Game::ItemInfo
