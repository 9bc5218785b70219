/*
 * Plain compile-time constants without logic: each spells out a material's path as a string
 * literal, so moving or renaming a material means changing it here too.
 */
#pragma once

/// The catalogue keys of the shared materials.
namespace Game::ResourceConstant {

constexpr const char* BrightMaterial = "Materials/Bright/ZDImage_ImageBright";
constexpr const char* GrayMaterial = "Materials/Common/GrayMaterial";
constexpr const char* ColorMask = "Materials/Common/M_ColorMask";
constexpr const char* ElementDissolveRight = "Materials/Elements/ElementDissolveRight";
constexpr const char* ElementDissolveLeft = "Materials/Elements/ElementDissolveLeft";

}  // namespace Game::ResourceConstant
