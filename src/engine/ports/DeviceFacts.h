#pragma once

#include <string>

namespace Engine {

/// What the device says about itself.
struct DeviceFacts {
    int MemoryMegabytes = 6000;
    /// Whether the GPU reads ASTC textures of every block size.
    bool SupportsAstc = true;
    /// A language code such as "en" or "pt"; empty when unknown.
    std::string Language = "en";
    /// A country code such as "US" or "TW"; empty when unknown.
    std::string Country = "US";
    std::string Model = "Desktop";
    std::string OperatingSystem = "Linux";
    /// The Android API level that the device behaves like.
    int ApiLevel = 33;
};

}  // namespace Engine
