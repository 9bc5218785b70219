#pragma once

#include <string_view>

/// The named layers that everything is drawn in, back to front.
namespace Engine::SortingLayer {

inline constexpr std::string_view kDefault = "Default";
inline constexpr std::string_view kNames[] = {
    "Background",     kDefault, "BuildingLayer", "TilePageLayer", "TileLayer",     "ElementLayer", "CoverLayer",
    "AnimationLayer", "GameUI", "OverGameUI",    "GameAlert",     "OverGameAlert", "TopLayer",
};

/// The place of a layer in the drawing order; an unknown name stands for the default layer.
constexpr int Rank(std::string_view name) {
    for (int rank = 0; const std::string_view known : kNames) {
        if (known == name) {
            return rank;
        }
        ++rank;
    }
    return Rank(kDefault);
}

}  // namespace Engine::SortingLayer
