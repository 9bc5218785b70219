#pragma once

namespace Game {

void RegisterAds();

}  // namespace Game
