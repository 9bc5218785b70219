#pragma once

#include <cstdint>

/// Frame time, in seconds. Game time runs at `Scale()`; real time is the same clock unscaled.
namespace Engine::Time {

inline constexpr float kFixedStep = 0.02f;

float Delta();
float RealDelta();
/// Since the run began, as of this frame's start.
double Now();
double RealNow();
int64_t Frame();

float Scale();
/// Takes effect with the next frame.
void SetScale(float scale);

/// Begins a frame; the world calls this.
void Advance(float realSeconds);

}  // namespace Engine::Time
