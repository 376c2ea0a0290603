/*
 * Blends colours and builds paints that give a colour for each point. The gradients turn a point
 * into a fraction and pass it to mix, which clamps it, so points beyond either end take that end's
 * colour. A linear gradient also keeps its numbers in linear_, and row reads them to fill a run
 * without going through the callable.
 */
#include "engine/render/art/Paint.h"

#include <algorithm>
#include <cmath>

namespace duel::art {

Color mix(Color a, Color b, float t) {
  t = std::isfinite(t) ? std::clamp(t, 0.f, 1.f) : 0.f;
  if (a.a == b.a) return Color::lerp(a, b, t);  // the same weight on both sides: a plain blend
  float alpha = a.a + (b.a - a.a) * t;
  if (alpha <= 0.f) return Color::lerp(a, b, t).withAlpha(0.f);
  // Weights each channel by its alpha, then divides by the blended alpha: opaque white to
  // transparent black at t = 0.5 gives (1 + (0 - 1) * 0.5) / 0.5 = 1, still white.
  auto channel = [&](float x, float y) { return (x * a.a + (y * b.a - x * a.a) * t) / alpha; };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), alpha};
}

Color shade(Color c, float amount) {
  amount = std::isfinite(amount) ? std::clamp(amount, -1.f, 1.f) : 0.f;
  Color towards = amount > 0.f ? colors::white : colors::black;
  return Color::lerp(c, towards.withAlpha(c.a), std::abs(amount));
}

void Paint::row(Vec2 first, int count, Color* out) const {
  if (!linear_) {
    for (int i = 0; i < count; ++i) out[i] = colorAt_(Vec2(first.x + i, first.y));
    return;
  }
  const Linear& g = *linear_;
  if (g.axis.x == 0.f) {  // across the gradient: one colour for the whole row
    std::fill(out, out + count, mix(g.atFrom, g.atTo, glm::dot(first - g.from, g.axis) / g.lengthSq));
    return;
  }
  for (int i = 0; i < count; ++i)
    out[i] = mix(g.atFrom, g.atTo, glm::dot(Vec2(first.x + i, first.y) - g.from, g.axis) / g.lengthSq);
}

Paint linearGradient(Vec2 from, Color atFrom, Vec2 to, Color atTo) {
  Vec2 axis = to - from;
  float lengthSq = glm::dot(axis, axis);
  // Equal ends leave no direction to measure along, so the paint is one colour; linear_ stays
  // unset and row calls it per pixel.
  if (!(lengthSq > 0.f) || !std::isfinite(lengthSq)) return [atFrom](Vec2) { return atFrom; };
  Paint paint = [=](Vec2 p) { return mix(atFrom, atTo, glm::dot(p - from, axis) / lengthSq); };
  paint.linear_ = Paint::Linear{from, axis, lengthSq, atFrom, atTo};
  return paint;
}

Paint radialGradient(Vec2 centre, float radius, Color inner, Color outer) {
  if (!(radius > 0.f) || !std::isfinite(radius)) return [outer](Vec2) { return outer; };
  return [=](Vec2 p) { return mix(inner, outer, glm::length(p - centre) / radius); };
}

}  // namespace duel::art
