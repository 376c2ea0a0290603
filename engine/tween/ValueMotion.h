#pragma once
#include <cmath>
#include <concepts>
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/TweenMotion.h"

namespace duel {

// The value types a tween can drive through a getter and a setter.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
                     std::same_as<T, Color>;

namespace tweenmath {

inline Vec4 toVec(Color c) { return {c.r, c.g, c.b, c.a}; }
inline Color toColor(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

// a·(1−t) + b·t gives a exactly at t = 0 and b exactly at t = 1.
template <class T>
T mix(const T& a, const T& b, float t) {
  if constexpr (std::same_as<T, Color>)
    return toColor(toVec(a) * (1.f - t) + toVec(b) * t);
  else
    return a * (1.f - t) + b * t;
}

// from + (to − from)·k: the start of the k-th step of an incremental loop.
template <class T>
T step(const T& from, const T& to, int k) {
  if (k == 0) return from;
  if (k == 1) return to;
  if constexpr (std::same_as<T, Color>)
    return toColor(toVec(from) + (toVec(to) - toVec(from)) * static_cast<float>(k));
  else
    return from + (to - from) * static_cast<float>(k);
}

template <class T>
float distance(const T& a, const T& b) {
  if constexpr (std::same_as<T, float>)
    return std::fabs(b - a);
  else if constexpr (std::same_as<T, Color>)
    return glm::length(toVec(b) - toVec(a));
  else
    return glm::length(b - a);
}

template <class T>
bool finite(const T& v) {
  if constexpr (std::same_as<T, float>)
    return std::isfinite(v);
  else if constexpr (std::same_as<T, Color>)
    return finite(toVec(v));
  else {
    for (int i = 0; i < T::length(); ++i)
      if (!std::isfinite(v[i])) return false;
    return true;
  }
}

}  // namespace tweenmath

// Drives one value from wherever it is when the tween starts to `to`.
template <TweenValue T>
class ValueMotion : public TweenMotion {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  // Lets a motion pick another start that means the same (the shortest turn
  // writes 350° as −10° so that it can go +20° to 10°).
  using StartFix = std::function<T(T start, T to)>;

  ValueMotion(Getter get, Setter set, T to, StartFix fix = nullptr)
      : get_(std::move(get)), set_(std::move(set)), fix_(std::move(fix)), to_(to), from_(to) {}

  void begin() override {
    from_ = get_();
    if (fix_) from_ = fix_(from_, to_);
  }
  void apply(float eased, float, int cycle) override {
    set_(tweenmath::mix(tweenmath::step(from_, to_, cycle), tweenmath::step(from_, to_, cycle + 1), eased));
  }
  float span() const override { return tweenmath::distance(from_, to_); }

 private:
  Getter get_;
  Setter set_;
  StartFix fix_;
  T to_;
  T from_;
};

}  // namespace duel
