#include "main/Features.h"

namespace Game {

void RegisterFeatures() {}

}  // namespace Game
