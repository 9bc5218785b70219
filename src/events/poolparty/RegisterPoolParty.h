#pragma once

namespace Game {

/// The daily pool party: its record, its popup task, its home button and its product.
void RegisterPoolParty();

}  // namespace Game
