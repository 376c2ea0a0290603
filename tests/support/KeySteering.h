#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "engine/testing/Harness.h"
#include "shell/keys/KeyFingers.h"

namespace duel::testing {

// Drives one side's highlight from its keys alone: the direction key towards
// the target, one press at a time, until the highlight sits on it.
inline bool steerTo(Harness& h, Side side, Vec2 target, int maxPresses = 12) {
  const bool red = side == Side::Red;
  for (int i = 0; i < maxPresses; ++i) {
    const KeyFingers* keys = h.findComponent<KeyFingers>();
    if (!keys || !keys->cursor(side)) {
      h.step();
      continue;
    }
    const Vec2 d = target - *keys->cursor(side);
    if (std::abs(d.x) < 1e-3f && std::abs(d.y) < 1e-3f) return true;
    Key k = std::abs(d.x) >= std::abs(d.y) ? (d.x > 0 ? (red ? Key::D : Key::Right) : (red ? Key::A : Key::Left))
                                           : (d.y > 0 ? (red ? Key::W : Key::Up) : (red ? Key::S : Key::Down));
    h.tapKey(k);
  }
  const KeyFingers* keys = h.findComponent<KeyFingers>();
  return keys && keys->cursor(side) && std::abs(target.x - keys->cursor(side)->x) < 1e-3f &&
         std::abs(target.y - keys->cursor(side)->y) < 1e-3f;
}

inline Key mainKey(Side side) { return side == Side::Red ? Key::Space : Key::Enter; }

}  // namespace duel::testing
