#pragma once

namespace Game {

void RegisterItemInfo();

}  // namespace Game
