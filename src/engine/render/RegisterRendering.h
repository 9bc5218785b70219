#pragma once

namespace Engine {

/// Lets templates use cameras, renderers, masks and world text.
void RegisterRendering();

}  // namespace Engine
