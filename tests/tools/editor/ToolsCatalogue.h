#pragma once

#include "engine/render/RegisterRendering.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/widgets/animation/MotionComponents.h"
#include "support/DrawingTest.h"
#include "tools/editor/view/EditElementNode.h"

namespace LevelEditor {

/// Drawn off screen, from the catalogue that parlow-tools reads, with the components of drawing and motion.
class ToolsCatalogue : public Game::DrawingTest {
protected:
    ToolsCatalogue() {
        Engine::Catalogue::Open([](const std::string& path) -> std::optional<std::string> {
            const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "catalogue-tools";
            std::ifstream file(folder / path, std::ios::binary);
            return (std::ostringstream() << file.rdbuf()).str();
        });
        Engine::RegisterRendering();
        Game::RegisterMotion();
        Engine::RegisterComponents<EditElementCandyBarNode>();
    }
};

}  // namespace LevelEditor
