#pragma once

namespace duel {

// Easing curves: how a tween's progress (0 … 1 in time) becomes progress in
// value. Every curve maps 0 to 0 and 1 to 1 exactly; Back and Elastic
// overshoot in between, Bounce settles with bounces.
enum class Ease {
  Linear,
  SineIn, SineOut, SineInOut,
  QuadIn, QuadOut, QuadInOut,
  CubicIn, CubicOut, CubicInOut,
  QuartIn, QuartOut, QuartInOut,
  QuintIn, QuintOut, QuintInOut,
  ExpoIn, ExpoOut, ExpoInOut,
  CircIn, CircOut, CircInOut,
  BackIn, BackOut, BackInOut,
  ElasticIn, ElasticOut, ElasticInOut,
  BounceIn, BounceOut, BounceInOut,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::BounceInOut) + 1;

// The curve's value at t; t is clamped to 0 … 1.
float applyEase(Ease ease, float t);

const char* easeName(Ease ease);

}  // namespace duel
