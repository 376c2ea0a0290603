#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace duel {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// A colour with straight (not premultiplied) alpha, components 0 … 1.
struct Color {
  float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
  // 0xRRGGBB
  static constexpr Color hex(unsigned rgb, float alpha = 1.f) {
    return Color(((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha);
  }
  constexpr Color withAlpha(float alpha) const { return Color(r, g, b, alpha); }
  friend constexpr bool operator==(const Color&, const Color&) = default;
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static Color lerp(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
};

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color red = Color::hex(0xE53935);   // player one
inline constexpr Color blue = Color::hex(0x1E88E5);  // player two or the bot
}  // namespace colors

// Brings an angle in degrees into -180 … 180.
float wrapAngle(float degrees);
// Turning towards an angle with a factor: the difference is wrapped into
// -180 … 180 and the new angle is current + clamp(f, 0, 1) * difference.
float turnTowards(float current, float target, float factor);
// Moves a value towards a target by at most maxDelta.
float moveTowards(float current, float target, float maxDelta);
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance);
// Spherical interpolation of two vectors (direction and length interpolated).
Vec3 slerpVectors(Vec3 a, Vec3 b, float t);

}  // namespace duel
