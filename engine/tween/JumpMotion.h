#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/TweenMotion.h"

namespace duel {

// Travels to a point while hopping: `hops` arcs of `height` (world or local
// up, whichever space the getter and setter use) along the way. The ease
// shapes the travel; the arcs keep an even beat so each one looks like a hop.
class JumpMotion : public TweenMotion {
 public:
  using Getter = std::function<Vec3()>;
  using Setter = std::function<void(Vec3)>;

  JumpMotion(Getter get, Setter set, Vec3 to, float height, int hops);

  void begin() override;
  void apply(float eased, float raw, int cycle) override;
  float span() const override;

 private:
  Getter get_;
  Setter set_;
  Vec3 to_;
  Vec3 from_;
  float height_;
  int hops_;
};

}  // namespace duel
