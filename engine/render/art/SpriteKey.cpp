/*
 * Joins a sprite's kind and parameters into one text key, each part behind a '|', so requests
 * whose parts print alike share a key.
 */
#include "engine/render/art/SpriteKey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace duel::art {

void SpriteKey::append(int v) { text_ += '|' + std::to_string(v); }

void SpriteKey::append(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "|%g", v);
  text_ += buf;
}

// Channels are held to 0 … 1 and rounded to bytes, so 0.5 gives 80 in hex; NaN and infinity count
// as 0.
void SpriteKey::append(const Color& c) {
  auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(std::isfinite(v) ? v : 0.f, 0.f, 1.f) * 255.f)); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "|#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  text_ += buf;
}

void SpriteKey::append(const std::string& s) { text_ += '|' + s; }

}  // namespace duel::art
