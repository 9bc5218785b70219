#pragma once

namespace Engine {

/// Makes the components of the interface known to templates.
void RegisterUi();

}  // namespace Engine
