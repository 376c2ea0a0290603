/*
 * Checks the easing curves, which turn progress from 0 to 1 into an eased fraction. One
 * parameterised suite puts every curve through the same end-point, continuity and range checks,
 * while the plain tests compare related curves with each other and a few curves with values worked
 * out by hand. The helpers at the top supply the list of curves and sort them by behaviour, so a
 * new curve joins the general checks by itself but may have to be classed there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/tween/Ease.h"

using namespace duel;

namespace {

// Casts each number from 0 to kEaseCount - 1, so the enum must stay gap-free and the count in step
// with it.
std::vector<Ease> allEases() {
  std::vector<Ease> out;
  for (int i = 0; i < kEaseCount; ++i) out.push_back(static_cast<Ease>(i));
  return out;
}

// Kept by hand: a curve that leaves 0 … 1 but is not listed here fails the strict range check.
// Bounce curves are absent because they stay inside.
bool overshoots(Ease e) {
  return e == Ease::BackIn || e == Ease::BackOut || e == Ease::BackInOut || e == Ease::ElasticIn ||
         e == Ease::ElasticOut || e == Ease::ElasticInOut;
}

// Goes by the end of the name, so an in-out curve named otherwise would drop out of the symmetry
// test unnoticed.
bool isInOut(Ease e) { return std::string(easeName(e)).ends_with("InOut"); }

class EveryEase : public ::testing::TestWithParam<Ease> {};

}  // namespace

// The ends are compared exactly, not nearly, because a tween's resting value depends on them.
// Progress that is not a number counts as 0.
TEST_P(EveryEase, StartsAtZeroAndEndsAtOneExactly) {
  Ease e = GetParam();
  EXPECT_EQ(applyEase(e, 0.f), 0.f);
  EXPECT_EQ(applyEase(e, 1.f), 1.f);
  // Progress outside 0 … 1 (a long frame, rounding) is held at the ends.
  EXPECT_EQ(applyEase(e, -0.5f), 0.f);
  EXPECT_EQ(applyEase(e, 1.5f), 1.f);
  EXPECT_EQ(applyEase(e, std::nanf("")), 0.f);
}

TEST_P(EveryEase, IsContinuousAndStaysInItsRange) {
  Ease e = GetParam();
  // The extremes begin at the curve's own end values, so they move only if the curve goes below 0
  // or above 1.
  float prev = 0.f, lo = 0.f, hi = 1.f;
  for (int i = 1; i <= 10000; ++i) {
    float v = applyEase(e, i / 10000.f);
    ASSERT_TRUE(std::isfinite(v)) << easeName(e) << " at " << i;
    // The bound leaves room for steep but unbroken curves: a circular ease-out in its usual form
    // climbs √(2 · 0.0001) ≈ 0.014 in its first step.
    ASSERT_LT(std::fabs(v - prev), 0.02f) << easeName(e) << " jumps at t = " << i / 10000.f;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    prev = v;
  }
  if (overshoots(e)) {
    EXPECT_TRUE(lo < -0.01f || hi > 1.01f) << easeName(e) << " should overshoot";
    EXPECT_GT(lo, -0.5f);
    EXPECT_LT(hi, 1.5f);
  } else {
    EXPECT_GE(lo, 0.f) << easeName(e);
    EXPECT_LE(hi, 1.f) << easeName(e);
  }
}

// The curve's name becomes part of the test name, so a failure shows which curve broke; the names
// must be unique and made of characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Ease, EveryEase, ::testing::ValuesIn(allEases()),
                         [](const auto& info) { return std::string(easeName(info.param)); });

// Symmetry here means that the values at t and 1 - t add up to 1, as a half turn about the middle
// point demands.
TEST(Ease, InOutCurvesAreHalfWayAtHalfTimeAndSymmetric) {
  for (Ease e : allEases()) {
    if (!isInOut(e)) continue;
    EXPECT_NEAR(applyEase(e, 0.5f), 0.5f, 1e-5f) << easeName(e);
    for (float t : {0.1f, 0.23f, 0.4f})
      EXPECT_NEAR(applyEase(e, t) + applyEase(e, 1.f - t), 1.f, 1e-4f) << easeName(e) << " at " << t;
  }
}

// An out curve is its in curve run backwards and upside down: QuadOut(0.3) = 1 - 0.7² = 0.51.
TEST(Ease, OutIsTheMirrorOfIn) {
  const std::pair<Ease, Ease> pairs[] = {
      {Ease::SineIn, Ease::SineOut},   {Ease::QuadIn, Ease::QuadOut},       {Ease::CubicIn, Ease::CubicOut},
      {Ease::QuartIn, Ease::QuartOut}, {Ease::QuintIn, Ease::QuintOut},     {Ease::ExpoIn, Ease::ExpoOut},
      {Ease::CircIn, Ease::CircOut},   {Ease::BackIn, Ease::BackOut},       {Ease::ElasticIn, Ease::ElasticOut},
      {Ease::BounceIn, Ease::BounceOut},
  };
  for (auto [in, out] : pairs)
    for (float t : {0.1f, 0.3f, 0.5f, 0.8f})
      EXPECT_NEAR(applyEase(out, t), 1.f - applyEase(in, 1.f - t), 1e-5f) << easeName(out) << " at " << t;
}

// Worked from the usual formulas: QuadIn is 0.5² = 0.25, ExpoIn is 2^(10 · 0.5 - 10) = 1/32, and
// SineOut is sin 45° = √0.5.
TEST(Ease, KnownValues) {
  EXPECT_FLOAT_EQ(applyEase(Ease::Linear, 0.3f), 0.3f);
  EXPECT_FLOAT_EQ(applyEase(Ease::QuadIn, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(applyEase(Ease::QuadOut, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(applyEase(Ease::CubicIn, 0.5f), 0.125f);
  EXPECT_FLOAT_EQ(applyEase(Ease::QuintIn, 0.5f), 0.03125f);
  EXPECT_NEAR(applyEase(Ease::SineOut, 0.5f), std::sqrt(0.5f), 1e-6f);
  EXPECT_NEAR(applyEase(Ease::ExpoIn, 0.5f), 1.f / 32.f, 1e-6f);
  EXPECT_NEAR(applyEase(Ease::BounceOut, 1.f / 2.75f), 1.f, 1e-5f);  // the first landing
  EXPECT_LT(applyEase(Ease::BackIn, 0.3f), 0.f);                     // pulls back before it goes
}
