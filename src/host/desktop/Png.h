#pragma once

#include <string>

#include "engine/render/Bitmap.h"

namespace Host {

/// Saves a captured frame. Throws when the file cannot be written.
void WritePng(const std::string& path, const Engine::Bitmap& pixels);

}  // namespace Host
