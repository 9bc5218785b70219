#pragma once

namespace Game {

/// Makes the shared views and widgets known to templates, and connects the framework's widgets to the game.
void RegisterViews();

}  // namespace Game
