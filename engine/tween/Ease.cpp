/*
 * Computes easing curves from a small set of base formulas. applyEase pins both ends and leaves
 * the rest to curve, which picks the formula. Most Out and InOut forms are made from an In curve
 * by outOf and inOutOf, so changing an In curve changes the forms built on it. Bounce goes the
 * other way: bounceOut is written out and bounceIn mirrors it.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace duel {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;             // overshoot of the Back curves (about 10 %)
// inOutOf halves the curve and its overshoot with it, so this larger value makes backInHalf dip to
// about -0.2, which ends up as 10 % again.
constexpr float kBackInOut = kBack * 1.525f;  // the same overshoot for each half

float bounceOut(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.f / d) return n * t * t;
  if (t < 2.f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Builds the Out and InOut forms from an In curve.
template <class F>
float outOf(F in, float t) {
  // Turns the curve half a turn about (0.5, 0.5): with t squared, 0.25 gives 1 - 0.75 * 0.75 =
  // 0.4375.
  return 1.f - in(1.f - t);
}
template <class F>
float inOutOf(F in, float t) {
  // The In curve at double speed and half height, then its mirror image: with t squared, 0.25
  // gives 0.125 and 0.75 gives 0.875. The halves meet at 0.5 because in(1) is 1.
  return t < 0.5f ? in(2.f * t) * 0.5f : 1.f - in(2.f - 2.f * t) * 0.5f;
}

float power(float t, int n) {
  float r = 1.f;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

float sineIn(float t) { return 1.f - std::cos(t * kPi * 0.5f); }
// The power alone would give 2^-10, about 0.001, at t = 0.
float expoIn(float t) { return t <= 0.f ? 0.f : std::pow(2.f, 10.f * t - 10.f); }
float circIn(float t) { return 1.f - std::sqrt(std::fmax(0.f, 1.f - t * t)); }
float backIn(float t) { return t * t * ((kBack + 1.f) * t - kBack); }
float backInHalf(float t) { return t * t * ((kBackInOut + 1.f) * t - kBackInOut); }
float elasticIn(float t) {
  if (t <= 0.f) return 0.f;
  if (t >= 1.f) return 1.f;
  return -std::pow(2.f, 10.f * t - 10.f) * std::sin((t * 10.f - 10.75f) * (2.f * kPi / 3.f));
}
// The sine's period is 0.45 of t instead of 0.3, since inOutOf plays the curve twice as fast. The
// shift of 11.125 goes with it: at t = 1 the angle is -1.125 * 2π / 4.5 = -π/2, so the curve ends
// at 1.
float elasticInHalf(float t) {
  if (t <= 0.f) return 0.f;
  if (t >= 1.f) return 1.f;
  return -std::pow(2.f, 10.f * t - 10.f) * std::sin((t * 10.f - 11.125f) * (2.f * kPi / 4.5f));
}
float bounceIn(float t) { return 1.f - bounceOut(1.f - t); }

float curve(Ease e, float t) {
  auto pw = [](int n) { return [n](float x) { return power(x, n); }; };
  switch (e) {
    case Ease::Linear: return t;
    case Ease::SineIn: return sineIn(t);
    case Ease::SineOut: return outOf(sineIn, t);
    case Ease::SineInOut: return inOutOf(sineIn, t);
    case Ease::QuadIn: return power(t, 2);
    case Ease::QuadOut: return outOf(pw(2), t);
    case Ease::QuadInOut: return inOutOf(pw(2), t);
    case Ease::CubicIn: return power(t, 3);
    case Ease::CubicOut: return outOf(pw(3), t);
    case Ease::CubicInOut: return inOutOf(pw(3), t);
    case Ease::QuartIn: return power(t, 4);
    case Ease::QuartOut: return outOf(pw(4), t);
    case Ease::QuartInOut: return inOutOf(pw(4), t);
    case Ease::QuintIn: return power(t, 5);
    case Ease::QuintOut: return outOf(pw(5), t);
    case Ease::QuintInOut: return inOutOf(pw(5), t);
    case Ease::ExpoIn: return expoIn(t);
    case Ease::ExpoOut: return outOf(expoIn, t);
    case Ease::ExpoInOut: return inOutOf(expoIn, t);
    case Ease::CircIn: return circIn(t);
    case Ease::CircOut: return outOf(circIn, t);
    case Ease::CircInOut: return inOutOf(circIn, t);
    case Ease::BackIn: return backIn(t);
    case Ease::BackOut: return outOf(backIn, t);
    case Ease::BackInOut: return inOutOf(backInHalf, t);
    case Ease::ElasticIn: return elasticIn(t);
    case Ease::ElasticOut: return outOf(elasticIn, t);
    case Ease::ElasticInOut: return inOutOf(elasticInHalf, t);
    case Ease::BounceIn: return bounceIn(t);
    case Ease::BounceOut: return bounceOut(t);
    case Ease::BounceInOut: return inOutOf(bounceIn, t);
  }
  // Reached only by a value outside the enum, which then eases linearly.
  return t;
}

}  // namespace

float applyEase(Ease e, float t) {
  // The ends are pinned so that a tween lands exactly on its target whatever
  // rounding the curve's formula has.
  if (!(t > 0.f)) return 0.f;  // also NaN
  if (t >= 1.f) return 1.f;
  return curve(e, t);
}

const char* easeName(Ease e) {
  // Indexed by the enum's value, so the names must stay in the enum's order, and a new curve needs
  // its name at the same place.
  static const char* const names[kEaseCount] = {
      "Linear",     "SineIn",    "SineOut",      "SineInOut", "QuadIn",     "QuadOut",      "QuadInOut",
      "CubicIn",    "CubicOut",  "CubicInOut",   "QuartIn",   "QuartOut",   "QuartInOut",   "QuintIn",
      "QuintOut",   "QuintInOut", "ExpoIn",      "ExpoOut",   "ExpoInOut",  "CircIn",       "CircOut",
      "CircInOut",  "BackIn",    "BackOut",      "BackInOut", "ElasticIn",  "ElasticOut",   "ElasticInOut",
      "BounceIn",   "BounceOut", "BounceInOut",
  };
  int i = static_cast<int>(e);
  return i >= 0 && i < kEaseCount ? names[i] : "Unknown";
}

}  // namespace duel
