#pragma once

#include "engine/Core.h"

/// Looks at the running game's objects as a player would see them.
namespace Playtest::Inspector {
using namespace Engine;

/// The active objects whose paths hold these names in this order, and end with the last; a `*` in a name stands for any
/// run of characters, and `|` parts names of which any will do.
std::vector<Ref<GameObject>> Matching(const std::string& path);

std::vector<Ref<Component>> ActiveOfClass(const std::string& className);

/// Where on the screen a finger would reach the object; nothing when it is covered or off screen, or input is locked.
std::optional<Vec2> TapPoint(const GameObject& node);
std::string WhyUntappable(const GameObject& node);
/// What a finger that reaches for the object's middle would touch first, if anything there takes touches.
const GameObject* CoverOf(const GameObject& node);

/// Something that a tap would click, and where.
struct Control {
    Ref<GameObject> Node;
    Vec2 Point;
};
/// All that can be clicked now, in the order of the tree.
std::vector<Control> Controls();

/// Changes when the controls or the texts on show do, but not with running clocks or idle motion.
size_t Fingerprint();

/// One line for each visible object from `root` down: its rectangle, its text, and whether a tap clicks it.
std::string Tree(const GameObject& root);

}  // namespace Playtest::Inspector
