#pragma once

#include "framework/Prelude.h"

namespace Game {

/// Colours the words between pairs of "#" marks, and drops the marks and any emoji. A lone mark stays as it is.
std::string Highlighted(std::string_view text, std::string_view color);

}  // namespace Game
