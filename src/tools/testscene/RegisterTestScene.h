#pragma once

namespace Game::Tests {

/// Plugs the test scene into a build with the tools: its components, and the developer's button on home.
void RegisterTestScene();

}  // namespace Game::Tests
