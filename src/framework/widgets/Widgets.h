#pragma once

namespace Zendal3D {

/// Makes the framework's widgets, and the engine's interface under them, known to templates.
void RegisterWidgets();

}  // namespace Zendal3D
