#include "tools/RegisterTools.h"

namespace Game {

void RegisterTools() {}

}  // namespace Game
