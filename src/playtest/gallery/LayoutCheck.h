#pragma once

#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace Playtest {

/// What is wrong with the views on show: labels that overflow their boxes or show a raw key, buttons that lie off
/// screen, texts covered by a control or by another text of their view, whatever a view draws partly off the
/// screen, a column of the screen over one of its buttons and, given a `frame` drawn of the screen, texts too close
/// in colour to what lies under them.
std::vector<std::string> LayoutProblems(const Engine::Bitmap* frame = nullptr);

}  // namespace Playtest
