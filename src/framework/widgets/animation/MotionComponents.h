#pragma once

namespace Zendal3D {

/// Registers the clip players, puppets, particles and colliders, and the widgets that stand on them.
void RegisterMotion();

}  // namespace Zendal3D
