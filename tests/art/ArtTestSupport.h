#pragma once
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

#include "engine/render/Image.h"
#include "engine/render/art/Painter.h"

namespace duel::art::testing {

// The pixel under a painter point (origin bottom-left, y up).
inline Color at(const Image& img, Vec2 p) {
  return img.pixel(static_cast<int>(std::floor(p.x)), img.height - 1 - static_cast<int>(std::floor(p.y)));
}

inline Image painted(const Shape& shape, Color color, int w = 64, int h = 64) {
  Image img(w, h);
  Painter(img).fill(shape, color);
  return img;
}

inline bool sameRgb(Color a, Color b, float tolerance = 1.5f / 255.f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Whether some debug log line holds `text`.
inline bool logged(const std::string& text) {
  const auto& lines = DebugLog::lines();
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace duel::art::testing
