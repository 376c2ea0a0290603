/*
 * Checks how events keep and call their handlers, which values the random helpers may return, and
 * the output of the noise and angle functions. Every Event is local to its test, while the Rand
 * functions are static and share state, so the random tests seed before drawing. The noise and
 * angle tests feed fixed inputs and need no seed.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

using namespace duel;

TEST(Event, RaisesInOrderAndReplacesAndClears) {
  Event<int> e;
  std::vector<int> seen;
  EXPECT_FALSE(e.hasHandlers());
  e.add([&](int v) { seen.push_back(v); });
  e.add([&](int v) { seen.push_back(v * 10); });
  e.raise(2);
  EXPECT_EQ(seen, (std::vector<int>{2, 20}));
  // Setting a handler drops the two added before it, which is why the count below is 1 and not 3.
  e.set([&](int v) { seen.push_back(-v); });
  e.raise(3);
  EXPECT_EQ(seen.back(), -3);
  EXPECT_EQ(e.handlerCount(), 1u);
  e.clear();
  EXPECT_FALSE(e.hasHandlers());
}

TEST(Event, HandlersAddedOrRemovedDuringARaiseCountFromTheNextRaise) {
  Event<> e;
  int a = 0, b = 0, c = 0;
  // Declared before the first handler because that handler captures it by reference, while its
  // value is known only after the second add.
  std::size_t idB = 0;
  const std::size_t idA = e.add([&] {
    // Only the first raise changes the list. Without this guard each later raise would add one
    // more C handler and spoil the counts.
    if (++a > 1) return;
    e.add([&] { ++c; });
    e.remove(idB);
  });
  idB = e.add([&] { ++b; });
  e.raise();  // B was removed during this raise but still hears it; C waits
  EXPECT_EQ(std::vector<int>({a, b, c}), std::vector<int>({1, 1, 0}));
  e.raise();  // now C is in and B is out
  EXPECT_EQ(std::vector<int>({a, b, c}), std::vector<int>({2, 1, 1}));
  e.remove(idA);
  e.remove(12345);  // an id never given: nothing happens
  e.raise();
  EXPECT_EQ(std::vector<int>({a, b, c}), std::vector<int>({2, 1, 2}));
  EXPECT_EQ(e.handlerCount(), 1u);
}

TEST(Random, IntegerRangeExcludesItsUpperBoundFloatIncludesBoth) {
  Rand::seed(42);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(Rand::range(0, 3));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
  // An empty range gives back its bound.
  EXPECT_EQ(Rand::range(5, 5), 5);
  for (int i = 0; i < 2000; ++i) {
    float f = Rand::range(-1.f, 1.f);
    ASSERT_GE(f, -1.f);
    ASSERT_LE(f, 1.f);
  }
  for (int i = 0; i < 500; ++i) {
    ASSERT_LE(glm::length(Rand::insideUnitCircle()), 1.f);
    ASSERT_LE(glm::length(Rand::insideUnitBall()), 1.f);
  }
}

TEST(Random, SameSeedSameSequence) {
  Rand::seed(7);
  std::vector<int> a, b;
  for (int i = 0; i < 20; ++i) a.push_back(Rand::range(0, 1000));
  Rand::seed(7);
  for (int i = 0; i < 20; ++i) b.push_back(Rand::range(0, 1000));
  EXPECT_EQ(a, b);
}

TEST(Random, PercentChanceClampsToOneAndAHundred) {
  Rand::seed(3);
  int zero = 0, full = 0, neg = 0;
  const int n = 100000;
  for (int i = 0; i < n; ++i) {
    zero += PercentChance(0);
    full += PercentChance(100);
    neg += PercentChance(-50);
  }
  EXPECT_EQ(full, n);
  // With 100000 draws the standard deviation of the share is about 0.0003, so the tolerance of
  // 0.002 leaves room for more than six of them.
  EXPECT_NEAR(zero / double(n), 0.01, 0.002);  // a chance of 0 still comes true once in a hundred
  EXPECT_NEAR(neg / double(n), 0.01, 0.002);
}

TEST(Noise, StaysWithinZeroAndOne) {
  float lo = 1, hi = 0;
  for (int i = 0; i < 5000; ++i) {
    float v = perlinNoise(i * 0.37f, (i % 97) * 0.53f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_GE(lo, 0.f);
  EXPECT_LE(hi, 1.f);
  EXPECT_LT(lo, 0.3f);
  EXPECT_GT(hi, 0.7f);
}

TEST(Angles, TurnTowardsTakesTheShortWay) {
  struct Case {
    float from, to, f, expect;
  };
  // From 350 to 10 the short way is +20, and the result 370 is not wrapped back to 10. From 10 to
  // 350 it is -20, and half of that lands on 0. Factors of 2 and -1 act as 1 and 0.
  for (Case c : {Case{350, 10, 1, 370}, Case{10, 350, 0.5f, 0}, Case{0, 90, 2, 90}, Case{0, 90, -1, 0}})
    EXPECT_NEAR(turnTowards(c.from, c.to, c.f), c.expect, 1e-4) << c.from << "->" << c.to;
}
