#pragma once

namespace Game {

void RegisterGuideWidgets();

}  // namespace Game
