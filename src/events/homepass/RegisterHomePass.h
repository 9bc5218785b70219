#pragma once

namespace Game {

/// The home pass: its record in the user record, the medals of won levels, the season's extra lives, its popup
/// tasks, its button, its views, its product with the shop row and the continue offer's panel.
void RegisterHomePass();

}  // namespace Game
