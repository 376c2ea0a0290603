#pragma once
#include <functional>

#include "engine/core/Math.h"

namespace duel::art {

// The colour of a fill at each painter pixel (gradients, patterns).
using Paint = std::function<Color(Vec2)>;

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
