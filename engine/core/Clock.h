#pragma once
#include <cstdint>

namespace duel {

// Frame timing of the running engine.
struct Clock {
  static constexpr float kFixedStep = 0.02f;     // physics and fixed hooks
  static constexpr float kMaxFrameTime = 1.f / 3.f;  // a longer hitch is clamped
  static constexpr int kMaxFixedStepsPerFrame = 17;

  float frameTime = 0.f;          // scaled, clamped seconds of this frame
  float unscaledFrameTime = 0.f;  // clamped, ignores timeScale
  float timeScale = 1.f;
  double sceneTime = 0.0;          // scaled seconds since the active scene started
  double unscaledSceneTime = 0.0;
  double runTime = 0.0;            // scaled seconds since the engine started
  std::uint64_t frameCount = 0;

  // Tiny tolerance for comparing accumulated times with a target time, so that
  // a wait of 0.2 s at 60 frames a second ends on frame 12 and not on 13.
  static constexpr double kTimeEpsilon = 1e-4;
};

// The running engine's clock (one engine runs at a time).
Clock& gameClock();

}  // namespace duel
