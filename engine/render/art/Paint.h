#pragma once
#include <functional>
#include <optional>
#include <type_traits>

#include "engine/core/Math.h"

namespace duel::art {

// The colour of a fill at each painter pixel (gradients, patterns): any
// function of the point, or one of the gradients below. A linear gradient
// also tells the painter how it runs, so a row of it is worked out without a
// call per pixel.
class Paint {
 public:
  Paint() = default;
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Paint> && std::is_invocable_r_v<Color, F&, Vec2>)
  Paint(F colorAt) : colorAt_(std::move(colorAt)) {}

  Color operator()(Vec2 p) const { return colorAt_(p); }
  explicit operator bool() const { return static_cast<bool>(colorAt_); }
  // The colours of `count` pixels of a row, the first at `first`, each one
  // pixel to the right of the one before; the same as calling the paint on each.
  void row(Vec2 first, int count, Color* out) const;

 private:
  friend Paint linearGradient(Vec2 from, Color atFrom, Vec2 to, Color atTo);
  struct Linear {
    Vec2 from, axis;
    float lengthSq;
    Color atFrom, atTo;
  };

  std::function<Color(Vec2)> colorAt_;
  std::optional<Linear> linear_;
};

// Colours of the flat look that are neither red nor blue.
namespace palette {
inline constexpr Color gold = Color::hex(0xFFC107);
inline constexpr Color green = Color::hex(0x43A047);
inline constexpr Color ink = Color::hex(0x263238);     // eyes, clock hands, pips
inline constexpr Color paper = Color::hex(0xFAFAFA);   // clock faces, dice
inline constexpr Color skin = Color::hex(0xFFCC80);    // hands
inline constexpr Color sunny = Color::hex(0xFFD54F);   // faces
}  // namespace palette

// Blends two colours as light does: through premultiplied alpha, so a fade
// into transparent keeps its hue instead of darkening.
Color mix(Color a, Color b, float t);
// Towards white (amount > 0) or black (amount < 0), -1 … 1; alpha kept.
Color shade(Color c, float amount);

Paint linearGradient(Vec2 from, Color atFrom, Vec2 to, Color atTo);
Paint radialGradient(Vec2 centre, float radius, Color inner, Color outer);

}  // namespace duel::art
